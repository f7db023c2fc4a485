/*
 * Keeps the PTKP periods: lists them, takes in a new or changed one and deletes the ticked ones.
 * The window is in view, new or edit mode; cmdAdd_Click() and cmdEd_Click() leave the view, and a
 * successful save() returns to it through showView(). Both pGetData() and pBaru() deliver their
 * records in the same cls_.Rs, so it must be read right after the call that filled it. chosenRow_
 * decides whether a change or delete may begin, while the ticked keys say which codes it acts on.
 */
#include "frmSettingPTKP.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DatePicker.h"
#include "ListColumns.h"
#include "PeriodFields.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace vb = mv::vb;
using PeriodFields::label;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmSettingPTKP"), [](QWidget* parent) {
    return std::make_unique<frmSettingPTKP>(parent);
});

const QString kStartRefused =
    QStringLiteral("Awal Zuvu Berlaku Tidak Boleh Kurang Dari Akhir Berlaku Zuvu Sebelumnya");

// The code, the PTKP and the dependant's boxes, in blue.
void blueText(QWidget* box) {
    QPalette p = box->palette();
    // Qt paints a disabled box from the Disabled group. The boxes are disabled outside entry, so
    // setting only the active colour would leave them grey there.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Text, Qt::blue);
    box->setPalette(p);
}

}  // namespace

// Builds the window, then puts it in view mode and fills the list. longDay_ is set in the
// initialiser list because the pickers need it below, and eventFilter() returns to it later.
frmSettingPTKP::frmSettingPTKP(QWidget* parent)
    : QWidget(parent), longDay_(vb::displayLocale().dateFormat(QLocale::LongFormat)) {
    setObjectName(QStringLiteral("frmSettingPTKP"));
    setWindowTitle(QStringLiteral("Setting PTKP"));
    auto* root = new QVBoxLayout(this);

    txtFields_0 = new QLineEdit(this);
    txtFields_0->setObjectName(QStringLiteral("txtFields_0"));
    // Never typed in: on the tooltip background, and disabled.
    mv::setEntryLocked(txtFields_0, true);
    txtFields_0->setEnabled(false);
    txtFields_1 = PeriodFields::amountBox(this, "txtFields_1");
    txtFields_2 = PeriodFields::amountBox(this, "txtFields_2");
    DTPicker1_0 = DatePicker::create("DTPicker1_0", this);
    DTPicker1_1 = DatePicker::create("DTPicker1_1", this);
    // Both pickers start in the long form; the filter installed here switches the form as the
    // focus comes and goes.
    for (QDateEdit* picker : {DTPicker1_0, DTPicker1_1}) {
        picker->setLocale(vb::displayLocale());  // the day and month names too
        picker->setDisplayFormat(longDay_);
        picker->setFixedWidth(mv::twipsToPixels(3300));
        picker->installEventFilter(this);
    }
    // Only starting values. showView() does not touch the pickers, so these dates stay until the
    // user or cmdEd_Click() sets others.
    DTPicker1_0->setDate(QDate(2003, 1, 15));
    DTPicker1_1->setDate(QDate(2099, 12, 31));

    auto* grid = new QGridLayout;
    QWidget* boxes[] = {txtFields_0, txtFields_1, txtFields_2};
    const char* names[] = {"lblLabels_0", "lblLabels_1", "lblLabels_2"};
    const QString captions[] = {QStringLiteral("Kode PTKP              :"),
                                QStringLiteral("PTKP                       :"),
                                QStringLiteral("PTKP Tanggungan  :")};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = label(this, names[i], captions[i]);
        l->setBuddy(boxes[i]);
        blueText(boxes[i]);
        grid->addWidget(l, i, 0);
        grid->addWidget(boxes[i], i, 1, Qt::AlignLeft);
        boxes[i]->setFixedWidth(mv::twipsToPixels(i == 0 ? 900 : 2000));
    }
    // One colon each, as the other labels: a second one after a run of
    // blanks read as a field left empty.
    QLabel* start = label(this, "lblLabels_3", QStringLiteral("Tanggal Awal Berlaku   :"));
    QLabel* end = label(this, "lblLabels_4", QStringLiteral("Tanggal Akhir Berlaku :"));
    start->setBuddy(DTPicker1_0);
    end->setBuddy(DTPicker1_1);
    grid->setColumnMinimumWidth(2, mv::twipsToPixels(300));
    grid->addWidget(start, 1, 3);
    grid->addWidget(DTPicker1_0, 1, 4);
    grid->addWidget(end, 2, 3);
    grid->addWidget(DTPicker1_1, 2, 4);
    grid->setColumnStretch(5, 1);
    root->addLayout(grid);

    root->addWidget(label(this, "lblLabels_5", QStringLiteral("Daftar PTKP")));
    lvPTKP = new mv::CheckListView(this);
    lvPTKP->setObjectName(QStringLiteral("lvPTKP"));
    lvPTKP->setTickMode(mv::CheckListView::TickMode::User);
    lvPTKP->setHeaders({QString(), QStringLiteral("No. "), QStringLiteral("PTKP"),
                        QStringLiteral("PTKP Tanggungan"), QStringLiteral("Tgl Awal Berlaku"),
                        QStringLiteral("Tgl Akhir Berlaku")});
    const int total = ListColumns::setWidths(lvPTKP, {300, 600, 2000, 2000, 1500, 1500});
    lvPTKP->setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvPTKP->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lvPTKP->setMinimumSize(total + 2 * lvPTKP->frameWidth() + 20, mv::twipsToPixels(2800));
    root->addWidget(lvPTKP);

    auto* buttons = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Hapus Semua"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    buttons->addWidget(Check1);
    buttons->addStretch();
    cmdAdd = mv::addButton(buttons, this, "cmdAdd", QStringLiteral("&Baru"));
    cmdEd = mv::addButton(buttons, this, "cmdEd", QStringLiteral("&Ubah"));
    cmdDelete = mv::addButton(buttons, this, "cmdDelete", QStringLiteral("&Hapus"));
    cmdUpdate = mv::addButton(buttons, this, "cmdUpdate", QStringLiteral("&Simpan"));
    cmdClose = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    // Closing must stay possible while a date is refused, so going to this button does not run the
    // pickers' checks. cmdClose_Click() therefore relies on save() to check the dates itself.
    mv::Validation::setCausesValidation(cmdClose, false);

    // The amounts: Enter in a box that is not empty moves on.
    txtFields_1->installEventFilter(this);
    txtFields_2->installEventFilter(this);
    // The date checks, the same from either picker, on leaving it and after
    // Enter or Tab in it.
    for (QDateEdit* picker : {DTPicker1_0, DTPicker1_1})
        mv::Validation::attach(picker, [this] { return mv::guarded([this] { return dateChecks(); }); });
    // With the filter on the amount boxes this makes one path for Enter: PTKP, dependant, start,
    // end, then the save button.
    mv::Validation::enterMovesTo(DTPicker1_0, DTPicker1_1);
    mv::Validation::enterMovesTo(DTPicker1_1, cmdUpdate);
    mv::Validation::setTabActsAsEnter(DTPicker1_0);
    mv::Validation::setTabActsAsEnter(DTPicker1_1);

    // The chosen row: the list's row the user last clicked, moved to with
    // the arrows or ticked with Space (not the first row the list makes
    // current when it takes the focus).
    connect(lvPTKP, &QTableWidget::cellClicked, this, [this](int row, int) { chosenRow_ = row; });
    connect(lvPTKP, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // Qt reports a previous row of -1 when the list had no current cell, which is the case to
        // leave out here. The focus test leaves out changes made while the user is somewhere else.
        if (lvPTKP->hasFocus() && row >= 0 && previous >= 0) chosenRow_ = row;
    });
    lvPTKP->installEventFilter(this);
    connect(Check1, &QCheckBox::clicked, this, [this] { mv::guarded([this] { Check1_Click(); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdAdd_Click(); }); });
    connect(cmdEd, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdEd_Click(); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUpdate_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdDelete_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdClose_Click(); }); });

    showView();
    // Guarded on its own, so an error in the first read does not stop the constructor from
    // finishing.
    mv::guarded([this] { FillListPTKP(); });
    lvPTKP->setFocus();  // where the keyboard starts
}

bool frmSettingPTKP::eventFilter(QObject* watched, QEvent* event) {
    // The pickers show the long form and are typed in the short one, as an
    // amount box is: the weekday in front of the long form takes no digits.
    if (watched == DTPicker1_0 || watched == DTPicker1_1) {
        auto* picker = static_cast<QDateEdit*>(watched);
        if (event->type() == QEvent::FocusIn) picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Opening the calendar takes the focus from the picker with the popup reason. Without this
        // exception the long form would come back while the user is still choosing a day.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            picker->setDisplayFormat(longDay_);
    }
    // Only the row is noted. The key press is not consumed, so the list still gets it and sets the
    // tick itself.
    if (watched == lvPTKP && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && lvPTKP->currentRow() >= 0)
        chosenRow_ = lvPTKP->currentRow();
    if ((watched == txtFields_1 || watched == txtFields_2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* box = static_cast<QLineEdit*>(watched);
            // An empty box keeps the focus: Enter does nothing there, since both amounts are
            // needed before save() accepts the period.
            if (!box->text().trimmed().isEmpty()) {
                QWidget* next = watched == txtFields_1 ? static_cast<QWidget*>(txtFields_2) : DTPicker1_0;
                next->setFocus(Qt::TabFocusReason);
            }
            // Consumed in either case, so Enter goes no further than the box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the periods anew and replaces the rows. A failed read empties the list rather than leaving
// rows that may no longer be true.
void frmSettingPTKP::FillListPTKP() {
    if (!cls_.pGetData()) {
        lvPTKP->setRows({});
        return;  // its message was shown
    }
    QList<mv::CheckListView::Row> rows;
    // A reference, not a copy: the loop moves cls_.Rs itself to its end. Anyone who needs the
    // records again must call pGetData() first.
    for (mv::Recordset& rs = cls_.Rs; !rs.eof(); rs.moveNext()) {
        // The first value is the row's key, the stored code, and is not the number shown. With
        // codes 2 and 5 stored, the list shows 1 and 2, but the keys remain 2 and 5.
        rows.append({vb::CStr(rs.value(0)),
                     {QString::number(rows.size() + 1), PeriodFields::amountCell(rs.value(1)),
                      PeriodFields::amountCell(rs.value(2)), PeriodFields::dayCell(rs.value(3)),
                      PeriodFields::dayCell(rs.value(4))}});
    }
    lvPTKP->setRows(rows);
    if (rows.isEmpty()) PeriodFields::tellOnScreen(this, QStringLiteral("Daftar PTKP Belum Terisi"));
}

// View: nothing to type in, the pickers keeping their dates.
void frmSettingPTKP::showView() {
    newMode_ = false;
    editMode_ = false;
    txtFields_0->clear();
    txtFields_1->setValue(QVariant());
    txtFields_2->setValue(QVariant());
    enableEntry(false);
}

// Entry and the list's actions exclude each other: while the fields are open only save and close
// can be pressed, and the other way round save is locked. The code box is left out, as it is never
// open.
void frmSettingPTKP::enableEntry(bool on) {
    txtFields_1->setEnabled(on);
    txtFields_2->setEnabled(on);
    DTPicker1_0->setEnabled(on);
    DTPicker1_1->setEnabled(on);
    cmdAdd->setEnabled(!on);
    cmdEd->setEnabled(!on);
    cmdDelete->setEnabled(!on);
    cmdUpdate->setEnabled(on);
}

// A new period starts on or after the latest end stored (the day itself
// shared); no period ends before it starts. After a message the start
// picker has the focus.
bool frmSettingPTKP::dateChecks() {
    // The limit is tested here for a new period only; for a changed one save() tests it. An
    // invalid limit_ means there is no limit, and a start on the limit day itself passes.
    const bool startRefused = !editMode_ && limit_.isValid() && DTPicker1_0->date() < limit_;
    if (startRefused || DTPicker1_1->date() < DTPicker1_0->date()) {
        // When both rules are broken the message about the start comes first, because it has to be
        // put right before the end can be judged.
        mv::info(startRefused ? kStartRefused : QStringLiteral("Anda Salah Memasukkan Tanggal Berlaku !"));
        mv::Validation::redirect(DTPicker1_0);
        return false;
    }
    return true;
}

void frmSettingPTKP::cmdAdd_Click() {
    if (!cls_.pBaru()) return;  // its message was shown
    const QVariant highest = cls_.Rs.value(QStringLiteral("MAKSIMAL"));
    // One above the highest code: 7 gives 8, and a table without periods, where the highest is
    // null, gives 1. The addition is done on the long value and only the sum is narrowed to 16
    // bits.
    const qint16 code = vb::IsNull(highest) ? 1 : vb::CInt(vb::CLng(highest) + 1);
    const QVariant latest = cls_.Rs.value(QStringLiteral("MaksTgl"));
    // No stored end gives an invalid date, which dateChecks() and save() take as no limit.
    limit_ = vb::IsNull(latest) ? QDate() : latest.toDate();
    newMode_ = true;
    txtFields_0->setText(QString::number(code));
    enableEntry(true);
    txtFields_1->setFocus();
}

// The first ticked period, by its code.
void frmSettingPTKP::cmdEd_Click() {
    // Without a chosen row nothing happens, not even a message; a chosen row without a tick gets
    // one.
    if (chosenRow_ < 0) return;
    if (!lvPTKP->isTickedRow(chosenRow_)) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Anda Ubah!"));
        return;
    }
    if (!PeriodFields::ask(QStringLiteral("Apakah Data Tersebut Akan Diubah ?"))) return;
    // The chosen row was found ticked above, so there is a first key. It need not be the chosen
    // row's own: with codes 2 and 5 ticked and the row of 5 chosen, 2 is the one changed.
    const int code = lvPTKP->tickedKeys().value(0).toInt();
    if (!cls_.pGetData()) return;  // its message was shown
    bool found = false;
    QDate limit;
    for (mv::Recordset& rs = cls_.Rs; !rs.eof(); rs.moveNext()) {
        const int stored = vb::CLng(rs.value(0));
        // Collects the latest end among the lower codes. If code 1 ends in 2004 and code 2 in
        // 2005, changing code 3 gives the 2005 date. Changing the lowest code leaves no limit, and
        // higher codes are not looked at.
        if (stored < code) {
            const QDate end = rs.value(4).toDate();
            if (!limit.isValid() || end > limit) limit = end;
        } else if (stored == code) {
            found = true;
            // The fields are written only on a match, before any mode is set. If the code is gone,
            // the window is still in view mode with its fields untouched.
            txtFields_1->setValue(rs.value(1));
            txtFields_2->setValue(rs.value(2));
            DTPicker1_0->setDate(rs.value(3).toDate());
            DTPicker1_1->setDate(rs.value(4).toDate());
        }
    }
    if (!found) {
        // Deleted by another program since the list was filled.
        FillListPTKP();
        return;
    }
    limit_ = limit;
    txtFields_0->setText(QString::number(code));
    editMode_ = true;
    // The choice is used up. Until a row is chosen again, a change does nothing and a delete only
    // refills the list.
    chosenRow_ = -1;
    enableEntry(true);
    txtFields_1->setFocus();
}

// Stores the new or edited period in one action; false when it was refused
// or did not land (one message), the mode and the fields as they were.
bool frmSettingPTKP::save() {
    if (!newMode_ && !editMode_) return false;
    // Repeated here although the pickers have their own checks: the close button skips those, and
    // dateChecks() does not test the limit while editing. A start equal to the limit is accepted.
    if (limit_.isValid() && DTPicker1_0->date() < limit_) {
        mv::info(kStartRefused);
        DTPicker1_0->setFocus();
        return false;
    }
    if (DTPicker1_1->date() < DTPicker1_0->date()) {
        mv::info(QStringLiteral("Anda Salah Memasukkan Tanggal Berlaku !"));
        DTPicker1_0->setFocus();
        return false;
    }
    if (txtFields_0->text().trimmed().isEmpty() || txtFields_1->text().trimmed().isEmpty() ||
        txtFields_2->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Anda Tidak Lengkap Mengisi Data"));
        return false;
    }
    const qint16 code = vb::CInt(txtFields_0->text().trimmed());
    const QVariant ptkp = txtFields_1->value();
    const QVariant dependant = txtFields_2->value();
    // The boxes hold text at this point, so an invalid value means the text is not an amount. Both
    // callers run save() under mv::guarded, which receives the error.
    if (!ptkp.isValid() || !dependant.isValid()) throw mv::typeMismatchError();
    const QDate start = DTPicker1_0->date();
    const QDate end = DTPicker1_1->date();
    // The mode picks the call: pUbahData for the code being edited, pSimpan for a new one. A false
    // from either makes the action fail.
    const bool landed = PeriodFields::inOneAction([&] {
        return editMode_ ? cls_.pUbahData(code, ptkp.toDouble(), dependant.toDouble(), start, end)
                         : cls_.pSimpan(code, ptkp.toDouble(), dependant.toDouble(), start, end);
    });
    if (!landed) return false;
    // Only after the store has landed, since this clears the amounts and the mode. On the earlier
    // returns both remain, so the user can correct the entry and save again.
    showView();
    FillListPTKP();
    return true;
}

void frmSettingPTKP::cmdUpdate_Click() {
    save();
}

// The ticked codes, in one action: all of them go, or none.
void frmSettingPTKP::cmdDelete_Click() {
    if (chosenRow_ < 0) {
        FillListPTKP();
        return;
    }
    if (!PeriodFields::ask(QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))) {
        FillListPTKP();
        return;
    }
    const QStringList codes = lvPTKP->tickedKeys();
    const bool landed = PeriodFields::inOneAction(
        [this, &codes] {
            // Stops at the first code that cannot be deleted; the false makes the whole action
            // fail, including the codes before it.
            for (const QString& code : codes)
                if (!cls_.pHapusData(code.toInt())) return false;
            return true;
        },
        mv::ActionKind::Delete);
    if (!landed) return;  // one message was shown; the ticks stay
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    // The rows are about to be replaced, so the old position would point at another period or past
    // the end.
    chosenRow_ = -1;
    FillListPTKP();
}

void frmSettingPTKP::cmdClose_Click() {
    // Asks only when an entry is open. save() has a guard of its own here, so an error it throws
    // is dealt with before the window goes on to close.
    if ((newMode_ || editMode_) && PeriodFields::ask(QStringLiteral("Apakan Data Tersebut Akan Disimpan ?")))
        mv::guarded([this] { save(); });
    mv::CloseQuery::closeWindow(this);
}

void frmSettingPTKP::Check1_Click() {
    const bool on = Check1->isChecked();
    for (int r = 0; r < lvPTKP->rowTotal(); ++r) lvPTKP->setTickedRow(r, on);
    // The last row becomes the chosen one, so a delete can follow without a click on a row: five
    // rows give 4. An empty list gives -1, which means none.
    chosenRow_ = lvPTKP->rowTotal() - 1;
}
