/*
 * Registers this slip window by name and gives SlipWindow15 the parts that differ for it: a layout
 * with four variants, the calls that create and read a CF113313, and the form in which the gross
 * is handed over. The identity of the taxpayer and the dates come from the shell, the period from
 * the inherited month(), year() and correction().
 */
#include "frmF113313.h"

#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113313"), [](QWidget* parent) {
    return std::make_unique<frmF113313>(parent);
});

using Counterparty = PayeeSlipWindow::Counterparty;

// Built on the first call and kept, so the reference given to the base stays valid. Variant 4
// alone puts the counterparty on the left and uses the other-party chapter.
const Layout15& windowLayout() {
    static const Layout15 l{
        QString(Family15::kDomesticShippingSlip),
        QStringLiteral("02"),
        QStringLiteral("BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN "
                       "PELAYARAN DALAM NEGERI (FINAL)"),
        frmF113313::kHelpContext,
        PayeeSlipWindow::Boxes{10, 1, 27, 13, 16, 17, 4, 5, 2, -1, 34,
                               Family15::cellByNorm(Family15::cellsF113313(), cells::Norm::Tax)->field()},
        Layout15::Groups{4, 5, 1, 27},
        {{1,
          "BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN PELAYARAN DN (FINAL)",
          Counterparty::Right, Family15::kSlipChapter},
         {2,
          "BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN (FINAL) (Dari "
          "Indonesia)",
          Counterparty::Right, Family15::kSlipChapter},
         {3,
          "BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN (FINAL) (Dari "
          "Luar Indonesia)",
          Counterparty::Right, Family15::kSlipChapter},
         {4,
          "BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN (FINAL) "
          "(DIPOTONG PIHAK LAIN)",
          Counterparty::Left, Family15::kOtherPartyChapter}}};
    return l;
}

}  // namespace

// gJenisBP must be set before the window is created, since it is passed on here.
frmF113313::frmF113313(QWidget* parent) : SlipWindow15(windowLayout(), shell().gJenisBP, parent) {}

frmF113313::~frmF113313() = default;

bool frmF113313::createSlip(CF113313& slip, const QString& provisional, const QString& text) {
    const Shell& s = shell();
    return slip.pCreateF113313Hdr(s.gNPWP, s.gNamaWP, month(), year(), correction(), provisional, text,
                                  s.gTglSetor, s.gTglSetor, QStringLiteral("-"));
}

bool frmF113313::readSlip(CF113313& slip, const QString& number) {
    // Same NPWP and period as createSlip(), so a slip just created is found by its provisional
    // number.
    return slip.pGetF113313(shell().gNPWP, number, month(), year(), correction());
}

// The gross as a number.
QVariant frmF113313::grossOf(mv::AmountBox* box) const {
    return box->enteredValue().toDouble();
}
