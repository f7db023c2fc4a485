/*
 * Lists the provincial minimum wage periods and lets the user add, change or delete them. There is
 * no mode flag: the enabled fields and buttons are the state, and RefreshList() sets the resting
 * one. A single ticked row is copied into the locked fields by ShowSelectedRow(); cmdAdd_Click()
 * or cmdEd_Click() then opens them and locks the list, so the entry cannot be swapped underneath.
 * cmdUpdate_Click() checks the dates, stores and ends in RefreshList(). Each database step makes
 * its own clsSettingUMP.
 */
#include "frmSettingUMP.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "DatePicker.h"
#include "ListColumns.h"
#include "PeriodFields.h"
#include "clsSettingUMP.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace vb = mv::vb;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmSettingUMP"), [](QWidget* parent) {
    return std::make_unique<frmSettingUMP>(parent);
});

using PeriodFields::label;

}  // namespace

frmSettingUMP::frmSettingUMP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSettingUMP"));
    setWindowTitle(QStringLiteral("Setting Upah Minimum Provinsi"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    auto* root = new QVBoxLayout(this);

    root->addWidget(label(this, "lblLabels_3", QStringLiteral("Daftar Upah Minimum Provinsi")));
    lvPTKP = new mv::CheckListView(this);
    lvPTKP->setObjectName(QStringLiteral("lvPTKP"));
    lvPTKP->setTickMode(mv::CheckListView::TickMode::Window);
    lvPTKP->setHeaders({QString(), QStringLiteral("Kode UMP."), QStringLiteral("UMP (Rp.)"),
                        QStringLiteral("Tgl Awal Berlaku"), QStringLiteral("Tgl Akhir Berlaku")});
    const int total = ListColumns::setWidths(lvPTKP, {300, 600, 3000, 2000, 2000});
    lvPTKP->setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvPTKP->setMinimumSize(total + 2 * lvPTKP->frameWidth() + 20, mv::twipsToPixels(2800));
    root->addWidget(lvPTKP);
    Check1 = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    root->addWidget(Check1);

    auto* grid = new QGridLayout;
    txtFields_0 = new QLineEdit(this);
    txtFields_0->setObjectName(QStringLiteral("txtFields_0"));
    txtFields_0->setEnabled(false);
    txtFields_1 = PeriodFields::amountBox(this, "txtFields_1");
    DTPicker1_0 = DatePicker::create("DTPicker1_0", this);
    DTPicker1_1 = DatePicker::create("DTPicker1_1", this);
    QWidget* boxes[] = {txtFields_0, txtFields_1, DTPicker1_0, DTPicker1_1};
    const char* names[] = {"lblLabels_0", "lblLabels_1", "lblLabels_4", "lblLabels_5"};
    const QString captions[] = {
        QStringLiteral("Kode UMP                      :"), QStringLiteral("UMP Per Bulan               :"),
        QStringLiteral("Tanggal Awal Berlaku   :"), QStringLiteral("Tanggal Akhir Berlaku  :")};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = label(this, names[i], captions[i]);
        l->setBuddy(boxes[i]);
        grid->addWidget(l, i, 0);
        grid->addWidget(boxes[i], i, 1);
        boxes[i]->setFixedWidth(mv::twipsToPixels(i == 0 ? 900 : 2000));
    }
    grid->setColumnStretch(2, 1);
    root->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdAdd = mv::addButton(buttons, this, "cmdAdd", QStringLiteral("&Baru"));
    cmdEd = mv::addButton(buttons, this, "cmdEd", QStringLiteral("&Ubah"));
    cmdUpdate = mv::addButton(buttons, this, "cmdUpdate", QStringLiteral("&Simpan"));
    cmdDelete = mv::addButton(buttons, this, "cmdDelete", QStringLiteral("&Hapus"));
    buttons->addStretch();
    cmdClose = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    // Leaving a picker for this button runs no date check, so a refused date cannot keep the
    // window open.
    mv::Validation::setCausesValidation(cmdClose, false);

    txtFields_1->installEventFilter(this);
    // startRule() shows the message; this only sends the user back to the picker and reports the
    // refusal. The end picker below does the same with endRule().
    mv::Validation::attach(DTPicker1_0, [this] {
        if (startRule()) return true;
        mv::Validation::redirect(DTPicker1_0);
        return false;
    });
    mv::Validation::attach(DTPicker1_1, [this] {
        if (endRule()) return true;
        mv::Validation::redirect(DTPicker1_1);
        return false;
    });
    mv::Validation::enterMovesTo(DTPicker1_0, DTPicker1_1);
    mv::Validation::enterMovesTo(DTPicker1_1, cmdUpdate);
    mv::Validation::setTabActsAsEnter(DTPicker1_0);
    mv::Validation::setTabActsAsEnter(DTPicker1_1);

    connect(lvPTKP, &mv::CheckListView::rowClicked, this,
            [this](int row) { mv::guarded([this, row] { rowClicked(row); }); });
    connect(Check1, &QCheckBox::clicked, this, [this] { mv::guarded([this] { selectAllClicked(); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdAdd_Click(); }); });
    connect(cmdEd, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdEd_Click(); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUpdate_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdDelete_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });

    // Fills the list and puts fields and buttons in their resting state. The guard keeps an error
    // in the read from leaving the constructor.
    mv::guarded([this] { RefreshList(); });
}

bool frmSettingUMP::event(QEvent* event) {
    // Qt sends this event once the new parent is set, so the call is repeated for every later
    // parent as well.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Enter in the amount box: an empty box becomes 0, then the start picker.
bool frmSettingUMP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFields_1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Tested before the focus moves on. The box is emptied of blanks too: text of spaces
            // only counts as empty and becomes 0.
            if (txtFields_1->text().trimmed().isEmpty()) txtFields_1->setValue(0.0);
            DTPicker1_0->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the periods and returns the window to rest: fields cleared and locked, only adding
// allowed, the list open. It also discards an entry in progress, which cmdUpdate_Click() uses when
// the user answers no.
void frmSettingUMP::RefreshList() {
    QList<mv::CheckListView::Row> rows;
    {
        clsSettingUMP ump;
        mv::Recordset rs = ump.pGetData();
        for (; rs && !rs.eof(); rs.moveNext()) {
            // The code is both the row's key and its first visible cell; the delete works on the
            // keys, ShowSelectedRow() on the cell.
            const QString code = vb::CStr(rs.value(0));
            rows.append({code,
                         {code, PeriodFields::amountCell(rs.value(1)), PeriodFields::dayCell(rs.value(2)),
                          PeriodFields::dayCell(rs.value(3))}});
        }
        lvPTKP->setRows(rows);
        // The message is for a read that worked and found nothing. After a failed read rs tests
        // false, and the list is merely empty.
        if (rs && rows.isEmpty()) PeriodFields::tellOnScreen(this, QStringLiteral("Daftar UMP Belum Terisi"));
    }
    ClearFields();
    EnableFields(false, false, false, false);
    EnableButtons(true, false, false, false);
    EnableList(true, true);
}

// Copies a ticked row into the fields, or clears them when the tick was taken away. The fields
// stay locked; only the buttons change, with edit and delete allowed while a row is shown.
void frmSettingUMP::ShowSelectedRow(bool ticked, int row) {
    if (ticked) {
        txtFields_0->setText(lvPTKP->item(row, 1)->text().trimmed());
        bool ok = false;
        // The amount is read back from the text in the list, not from the database. The form
        // amountCell() writes must therefore stay one the display locale can parse; otherwise the
        // box gets no value.
        const double amount = vb::displayLocale().toDouble(lvPTKP->item(row, 2)->text().trimmed(), &ok);
        txtFields_1->setValue(ok ? QVariant(amount) : QVariant());
        DTPicker1_0->setDate(PeriodFields::dayOfCell(lvPTKP->item(row, 3)->text()));
        DTPicker1_1->setDate(PeriodFields::dayOfCell(lvPTKP->item(row, 4)->text()));
        EnableButtons(true, true, false, true);
    } else {
        ClearFields();
        EnableButtons(true, false, false, false);
    }
}

void frmSettingUMP::ClearFields() {
    txtFields_0->clear();
    txtFields_1->setValue(QVariant());
    // Read once, so both pickers get the same day even around midnight.
    const QDate today = mv::clock().today();
    DTPicker1_0->setDate(today);
    DTPicker1_1->setDate(today);
}

void frmSettingUMP::EnableFields(bool code, bool amount, bool start, bool end) {
    txtFields_0->setEnabled(code);
    txtFields_1->setEnabled(amount);
    DTPicker1_0->setEnabled(start);
    DTPicker1_1->setEnabled(end);
}

// Save is on exactly when the fields are open. Callers pass all four states each time, so no
// button keeps one from an earlier step.
void frmSettingUMP::EnableButtons(bool add, bool edit, bool save, bool del) {
    cmdAdd->setEnabled(add);
    cmdEd->setEnabled(edit);
    cmdUpdate->setEnabled(save);
    cmdDelete->setEnabled(del);
}

void frmSettingUMP::EnableList(bool list, bool selectAll) {
    lvPTKP->setEnabled(list);
    Check1->setEnabled(selectAll);
}

// Takes back "Pilih Semua" together with the ticks it set; does nothing when it is not checked.
void frmSettingUMP::untickSelectAll() {
    if (!Check1->isChecked()) return;
    Check1->setChecked(false);
    // setChecked() does not emit clicked(), the signal this handler is connected to, so it has to
    // be called by hand to untick the rows.
    selectAllClicked();
}

void frmSettingUMP::rowClicked(int row) {
    // Has to come before the tick is read. With all three rows ticked through the check box, a
    // click on row 1 first clears all of them, then finds row 1 unticked and leaves it as the only
    // one ticked.
    untickSelectAll();
    if (lvPTKP->rowTotal() == 0) return;
    const bool tick = !lvPTKP->isTickedRow(row);
    for (int r = 0; r < lvPTKP->rowTotal(); ++r) lvPTKP->setTickedRow(r, r == row && tick);
    ShowSelectedRow(tick, row);
}

void frmSettingUMP::selectAllClicked() {
    // With nothing to select the check box springs back, so it is not left checked over an empty
    // list.
    if (lvPTKP->rowTotal() == 0) {
        Check1->setChecked(false);
        return;
    }
    const bool on = Check1->isChecked();
    for (int r = 0; r < lvPTKP->rowTotal(); ++r) lvPTKP->setTickedRow(r, on);
    // Several periods can be deleted together but not edited together, so edit is off even when
    // all rows are ticked.
    EnableButtons(true, false, false, on);
}

// Proposes the next code and its dates, then opens the fields. If the read fails it returns before
// any field or button has changed.
void frmSettingUMP::cmdAdd_Click() {
    untickSelectAll();
    {
        clsSettingUMP ump;
        mv::Recordset rs = ump.pBaru();
        if (!rs) return;  // its message was shown
        if (rs.eof()) {
            // No period yet: the first one gets code 1 and today in both pickers.
            txtFields_0->setText(QStringLiteral("1"));
            DTPicker1_0->setDate(mv::clock().today());
            DTPicker1_1->setDate(mv::clock().today());
        } else {
            // One above the code that was read: 4 gives 5. startRule() later looks for code minus
            // 1 and so finds that period again.
            txtFields_0->setText(QString::number(vb::CLng(vb::CDbl(rs.value(0))) + 1));
            const QDate end = rs.value(QStringLiteral("TANGGAL_AKHIR")).toDate();
            // The new period begins on the day the last one ends, which startRule() accepts, and
            // runs to the end of the following year. An end of 31 December 2005 gives 31 December
            // 2005 to 31 December 2006.
            DTPicker1_0->setDate(end);
            DTPicker1_1->setDate(QDate(end.year() + 1, 12, 31));
        }
    }
    EnableFields(false, true, true, true);
    EnableButtons(false, false, true, false);
    EnableList(false, false);
    txtFields_1->setFocus();
}

void frmSettingUMP::cmdEd_Click() {
    untickSelectAll();
    // Nothing is loaded here: ShowSelectedRow() filled the fields when the row was ticked. The
    // code stays locked, so the save goes to the same period.
    EnableFields(false, true, true, true);
    EnableButtons(false, false, true, false);
    EnableList(false, false);
    txtFields_1->setFocus();
}

// The start of a period is never before the end of the period of code - 1
// (any start when there is none).
bool frmSettingUMP::startRule() {
    // For code 5 the end of code 4 counts. For code 1 the search is for 0, and if no period has it
    // any start passes.
    const int previous = txtFields_0->text().trimmed().toInt() - 1;
    clsSettingUMP ump;
    mv::Recordset rs = ump.pGetData();
    if (!rs) return false;  // a read that failed (its message shown) passes nothing
    for (; !rs.eof(); rs.moveNext()) {
        if (vb::CLng(rs.value(0)) != previous) continue;
        // Both dates may be the same day; only an earlier start is refused. The table is read
        // again at each check, so periods changed in the meantime are taken into account.
        if (DTPicker1_0->date() < rs.value(3).toDate()) {
            mv::info(QStringLiteral(
                "Tanggal Awal Berlaku Tidak Boleh Kurang Dari Tanggal Akhir Berlaku Zuvu Sebelumnya"));
            return false;
        }
    }
    return true;
}

bool frmSettingUMP::endRule() {
    // Stricter than the start rule: the end must come after the start, and the same day for both
    // is refused.
    if (DTPicker1_1->date() > DTPicker1_0->date()) return true;
    mv::info(QStringLiteral("Tanggal Akhir Berlaku Tidak Boleh Kurang Dari Tanggal Awal Berlaku"));
    return false;
}

void frmSettingUMP::cmdUpdate_Click() {
    if (!PeriodFields::ask(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"))) {
        RefreshList();
        return;
    }
    // Both rules run again at the save, because the pickers check only when they are left. The
    // rules have shown their message already, so only the focus is set here.
    if (!startRule()) {
        DTPicker1_0->setFocus();
        return;
    }
    if (!endRule()) {
        DTPicker1_1->setFocus();
        return;
    }
    if (txtFields_1->text().isEmpty() || txtFields_0->text().isEmpty()) {
        mv::info(QStringLiteral("Anda Tidak Lengkap Mengisi Data"));
        return;
    }
    const QVariant amount = txtFields_1->value();
    // The box has text but no readable amount. The error goes to the guard around the click, and
    // the entry stays open.
    if (!amount.isValid()) throw mv::typeMismatchError();
    const qint16 code = vb::CInt(txtFields_0->text().trimmed());
    const bool landed = PeriodFields::inOneAction([&] {
        clsSettingUMP ump;
        // The same call stores a new and a changed period; the code alone tells them apart.
        return ump.pSimpan(code, amount.toDouble(), DTPicker1_0->date(), DTPicker1_1->date());
    });
    if (!landed) return;  // one message was shown; the entry stays
    mv::info(QStringLiteral("Data Berhasil Disimpan"));
    RefreshList();
}

void frmSettingUMP::cmdDelete_Click() {
    // The codes are taken before the question, so the delete acts on what was ticked when the
    // button was pressed.
    const QStringList codes = lvPTKP->tickedKeys();
    if (codes.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        return;
    }
    if (!PeriodFields::ask(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"))) return;
    const bool landed = PeriodFields::inOneAction(
        [&codes] {
            clsSettingUMP ump;
            // The first failure ends the loop with false, which fails the action for all the
            // codes.
            for (const QString& code : codes)
                if (!ump.pHapusData(code.toInt())) return false;
            return true;
        },
        mv::ActionKind::Delete);
    if (!landed) return;  // one message was shown; the ticks stay
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    // RefreshList() enables the check box but does not uncheck it; without this it would stay
    // checked over the new, unticked rows.
    untickSelectAll();
    RefreshList();
}
