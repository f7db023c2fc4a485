/*
 * Registers this slip window by name and gives SlipWindow15 its three-variant layout, the calls
 * that create and read a CF113314, and the gross as text. The variant is taken from gJenisBP2, a
 * different shell field from the one frmF113313 uses, and it must be set before construction.
 */
#include "frmF113314.h"

#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113314"), [](QWidget* parent) {
    return std::make_unique<frmF113314>(parent);
});

using Counterparty = PayeeSlipWindow::Counterparty;

const Layout15& windowLayout() {
    // The tax box is looked up by its norm in the cell table, while the other boxes are given by
    // number. Variants 1 and 2 put the counterparty on the right; variant 3 puts it on the left
    // with the other-party chapter.
    static const Layout15 l{
        QString(Family15::kForeignShippingSlip),
        QStringLiteral("03"),
        QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KPD PERUSAHAAN PELAYARAN DAN/ATAU "
                       "PENERBANGAN LUAR NEGERI (FINAL)"),
        frmF113314::kHelpContext,
        PayeeSlipWindow::Boxes{1, 2, 18, 13, 16, 17, 4, 5, 11, -1, 14,
                               Family15::cellByNorm(Family15::cellsF113314(), cells::Norm::Tax)->field()},
        Layout15::Groups{4, 5, 2, 18},
        {{1,
          "BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KEPADA PERUSAHAAN PELAYARAN DAN/ATAU "
          "PENERBANGAN LN (FINAL)",
          Counterparty::Right, Family15::kSlipChapter},
         {2,
          "BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DAN/ATAU "
          "PENERBANGAN LN (FINAL) (DISETOR SENDIRI)",
          Counterparty::Right, Family15::kSlipChapter},
         {3,
          "BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DAN/ATAU "
          "PENERBANGAN LN (FINAL) (DIPOTONG PIHAK LAIN)",
          Counterparty::Left, Family15::kOtherPartyChapter}}};
    return l;
}

}  // namespace

frmF113314::frmF113314(QWidget* parent) : SlipWindow15(windowLayout(), shell().gJenisBP2, parent) {}

frmF113314::~frmF113314() = default;

bool frmF113314::createSlip(CF113314& slip, const QString& provisional, const QString& text) {
    const Shell& s = shell();
    // gTglSetor fills two arguments in a row, and the result goes back to the caller unchanged.
    return slip.pCreateF113314Hdr(s.gNPWP, s.gNamaWP, month(), year(), correction(), provisional, text,
                                  s.gTglSetor, s.gTglSetor, QStringLiteral("-"));
}

bool frmF113314::readSlip(CF113314& slip, const QString& number) {
    return slip.pGetF113314(shell().gNPWP, number, month(), year(), correction());
}

// The gross as the box's text, which the class reads.
QVariant frmF113314::grossOf(mv::AmountBox* box) const {
    return box->text();
}
