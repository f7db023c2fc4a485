/*
 * Lists the services of one return period in a read-only grid, with two stored totals below it.
 * The constructor builds the widgets and fills in no figures; the caller hands over a return
 * record through rs(), and activate() then empties the grid and fills it anew from that record's
 * stored list. Each service slot gets its name by position or by code, depending on the period's
 * regulation, and the same stored list is bound to the total boxes. Printing takes its period from
 * the shell, not from the record.
 */
#include "forms/pph23/frmListJasa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CListJasaPs23.h"
#include "Cells2326.h"
#include "Regulations2326.h"
#include "ServiceNames.h"
#include "ServicesList.h"
#include "Shell.h"
#include "forms/common/ReturnFooter.h"
#include "mv/AmountBox.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/ReadOnlyList.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Static objects of one source file are initialised in order, so kListCode below does not exist
// yet at this point and the name is spelled out.
const mv::WindowRegistration registration(QStringLiteral("frmListJasa"), [](QWidget* parent) {
    return std::make_unique<frmListJasa>(parent);
});

const QString kListCode = QStringLiteral("frmListJasa");

// Text that is not an integer, empty text included, becomes 0; " 05 " becomes 5.
int number(const QString& text) {
    return text.trimmed().toInt();
}

// The three tests form one condition: a null, unset or empty cell counts as 0 and does not reach
// CDbl.
double amountOf(const QVariant& v) {
    return mv::vb::IsNull(v) || !v.isValid() || v.toString().isEmpty() ? 0.0 : mv::vb::CDbl(v);
}

}  // namespace

// The two totals below the slots.
const forms::BoxCells& frmListJasa::boxCells() {
    // The index is also the suffix of the box's object name: txtFld_0 shows JmlPhsl, txtFld_1
    // shows JmlPjk. activate() finds the boxes by those names.
    static const forms::BoxCells boxes{{0, "JmlPhsl"}, {1, "JmlPjk"}};
    return boxes;
}

frmListJasa::frmListJasa(QWidget* parent) : QWidget(parent), list_(std::make_unique<CListJasaPs23>()) {
    setObjectName(kListCode);
    setWindowTitle(QStringLiteral("Daftar Jasa lain ex. PER Orvenda No. PER-178/PJ./2006"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    binding_ = new mv::RecordBinding(this);

    auto* outer = new QVBoxLayout(this);
    lvJasa_ = mv::readOnlyList(
        this, "lvJasa",
        {QStringLiteral("No."), QStringLiteral("Uraian Jasa"), QStringLiteral("Jumlah Penghasilan (Rp)"),
         QStringLiteral("Jumlah Objek Pajak (Rp)")});
    lvJasa_->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lvJasa_->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The description takes the width that the three fixed columns leave.
    lvJasa_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lvJasa_->setColumnWidth(0, 45);
    lvJasa_->setColumnWidth(2, 170);
    lvJasa_->setColumnWidth(3, 170);
    outer->addWidget(lvJasa_, 1);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    for (int i = 0; i < 2; ++i) {
        auto* box = new mv::AmountBox(this);
        box->setObjectName(QStringLiteral("txtFld_%1").arg(i));
        box->setFixedWidth(170);
        // Locked because the boxes show stored totals; nothing here adds up the lines.
        mv::setEntryLocked(box, true);
        binding_->bind(box, QString::fromLatin1(boxCells().cellAt(i)), mv::RecordBinding::Amount);
        totals->addWidget(box);
    }
    outer->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCetak_ = mv::addButton(buttons, this, "cmdCetak", QStringLiteral("&Cetak"));
    QPushButton* cmdTutup = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    QPushButton* cmdHelp = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    outer->addLayout(buttons);
    // Asked once, while the window is built; a later change of the answer does not reach the
    // button.
    cmdCetak_->setEnabled(mv::canPrintAll({kListCode}));
    setFixedSize(mv::twipsToPixels(10950), mv::twipsToPixels(4395));

    connect(cmdCetak_, &QPushButton::clicked, this, [this] { mv::guarded([this] { print(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
    mv::Help::bindKey(this, kHelpContext);
}

// Defined here, where CListJasaPs23 is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
frmListJasa::~frmListJasa() = default;

void frmListJasa::activate() {
    // Emptied before any early return, so a repeated activation neither doubles the lines nor
    // keeps those of an earlier record.
    lvJasa_->setRowCount(0);
    if (rs_.isNull() || rs_.position() < 0) return;
    const int month = number(rs_.value(QStringLiteral("MS_PAJAK")).toString());
    const int year = number(rs_.value(QStringLiteral("TH_PAJAK")).toString());
    // The record's own month and year choose the regulation and the list in force; the shell's PPh
    // 23 year serves the lists by digit and the caption of a period kept by code.
    const int year23 = number(shell().period(CodeSets::Article::PPh23).year);
    const QDate firstDay(year, month, 1);
    const services::Regulation& regulation = services::regulationOfPeriod(month, year);

    // The reference lists: by the code's last digit, and the list in force on
    // the period's first day for the services named by their position.
    mv::Recordset byDigit[3];
    // The tags are the characters '0', '1' and '2', and each list sits at the index of its digit.
    for (int d = 0; d < 3; ++d)
        byDigit[d] = services::listOf(*list_, *services::regulationTagged(QChar(u'0' + d), year23));
    mv::Recordset inForce = list_->rsListJasa(1, month, year);

    // The window only reads: a period without a list shows none.
    const std::optional<bool> exists = list_->pCheckRecord(rs_);
    // Three outcomes: no value ends the fill here, false goes on with a null list to the zero
    // totals below, and true reads the stored list.
    if (!exists) return;
    mv::Recordset s;
    if (*exists) {
        s = list_->rsGetJasaInduk(rs_);
        if (s.isNull()) return;
    }

    // A period that keeps its services by number shows as many as its list
    // numbers; one that keeps them by code names its regulation by the tax
    // year and shows every slot.
    const bool byPosition = regulation.numbered;
    const int services = byPosition ? regulation.services : ServicesList::kSlots;
    setWindowTitle(QString::fromLatin1(byPosition ? regulation.listCaption
                                                  : services::regulationOfYear(year23).listCaption));

    const QLocale locale = mv::vb::displayLocale();
    // The item has no owner until setItem hands it to the table.
    const auto cell = [](const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(align | Qt::AlignVCenter);
        return item;
    };
    bool told = false;
    // Counts the lines shown, not the slots: if only slots 2 and 5 qualify, they are numbered 1
    // and 2.
    int n = 1;
    if (s.isNull() || s.recordCount() == 0) {
        // Detaches the boxes from the list of an earlier activation before they are set to 0.
        binding_->setRecord(mv::Recordset());
        for (const char* name : {"txtFld_0", "txtFld_1"})
            findChild<mv::AmountBox*>(QLatin1StringView(name))->setValue(0.0);
        lvJasa_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!inForce.isNull() && inForce.recordCount() > 0) inForce.moveFirst();
    for (int i = 1; i <= services; ++i) {
        const QVariant code = s.value(ServicesList::codeField(i));
        const double gross = amountOf(s.value(ServicesList::grossField(i)));
        const double tax = amountOf(s.value(ServicesList::taxField(i)));
        QString name;
        // Both amounts must be non-zero: a slot with a gross of 500,000 and a tax of 0 gets no
        // line.
        bool shown = gross != 0 && tax != 0;
        try {
            if (byPosition) {
                // Service i is the i-th entry of the list in force; a shorter
                // list names nothing beyond its end.
                shown = shown && number(code.toString()) == i;
                if (shown && !inForce.isNull() && !inForce.eof())
                    name = inForce.value(QStringLiteral("NAMA_KOMODITI")).toString();
                // Moves on for a hidden slot too, which keeps the list in step with i: with slot 1
                // hidden, slot 2 still takes the second entry.
                if (!inForce.isNull() && !inForce.eof()) inForce.moveNext();
            } else if (shown) {
                services::EntryLists lists;
                lists.firstDay = firstDay;
                for (int d = 0; d < 3; ++d) lists.byDigit[d] = byDigit[d];
                // The name is looked up from the slot's code, so here the slot's position plays no
                // part.
                name = services::nameOfEntry(code, lists);
            }
        } catch (const mv::Error& e) {
            // A code its list lacks names nothing; a list that could not be
            // read is told once.
            if (!told && (byDigit[0].isNull() || byDigit[1].isNull() || byDigit[2].isNull())) {
                // After an error the slot is still listed with its amounts, only without a name;
                // `told` keeps further slots from repeating the message.
                mv::showError(e);
                told = true;
            }
        }
        if (!shown) continue;
        // The row count before the insertion is the index of the new last row.
        const int row = lvJasa_->rowCount();
        lvJasa_->insertRow(row);
        lvJasa_->setItem(row, 0, cell(QString::number(n++), Qt::AlignLeft));
        QTableWidgetItem* nameItem = cell(name, Qt::AlignLeft);
        // Shows the whole name where the column cuts it off.
        nameItem->setToolTip(name);
        lvJasa_->setItem(row, 1, nameItem);
        lvJasa_->setItem(row, 2,
                         cell(mv::vb::Format(gross, QStringLiteral("#,##0"), locale), Qt::AlignRight));
        lvJasa_->setItem(row, 3, cell(mv::vb::Format(tax, QStringLiteral("#,##0"), locale), Qt::AlignRight));
    }
    // The totals come from the same stored record as the lines, slots left out of the grid
    // notwithstanding.
    binding_->setRecord(s);
    lvJasa_->setFocus(Qt::OtherFocusReason);
}

// Sends one print request under this window's list code. Month, year and correction are the
// shell's current PPh 23 period, so rs_ has no say in what is printed.
void frmListJasa::print() {
    const Shell& s = shell();
    ReturnFooter::print({{s.gNPWP, kListCode, number(s.period(CodeSets::Article::PPh23).month),
                          number(s.period(CodeSets::Article::PPh23).year), QStringLiteral("-"),
                          number(s.period(CodeSets::Article::PPh23).correction), QString(), true, 1}});
}
