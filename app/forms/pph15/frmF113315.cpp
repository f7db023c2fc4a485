/*
 * Registers this slip window by name and gives SlipWindow15 a layout without variants, the calls
 * that create and read a cf113315, and the starting text of a new slip. That text is built here
 * from the shell and the period.
 */
#include "frmF113315.h"

#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113315"), [](QWidget* parent) {
    return std::make_unique<frmF113315>(parent);
});

const Layout15& windowLayout() {
    static const Layout15 l{
        QString(Family15::kDomesticAirlineSlip),
        QStringLiteral("04"),
        QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA "
                       "PERUSAHAAN PENERBANGAN DALAM NEGERI"),
        frmF113315::kHelpContext,
        PayeeSlipWindow::Boxes{9, 10, 18, 13, 16, 17, 2, 3, 11, -1, 19,
                               Family15::cellByNorm(Family15::cellsF113315(), cells::Norm::Tax)->field()},
        Layout15::Groups{-1, -1, -1, -1},
        {}};
    return l;
}

}  // namespace

frmF113315::frmF113315(QWidget* parent) : SlipWindow15(windowLayout(), 0, parent) {}

frmF113315::~frmF113315() = default;

bool frmF113315::createSlip(cf113315& slip, const QString& provisional, const QString& text) {
    const Shell& s = shell();
    return slip.pCreateF113315Hdr(s.gNPWP, s.gNamaWP, month(), year(), correction(), provisional, text,
                                  s.gTglSetor, s.gTglSetor, QStringLiteral("-"));
}

bool frmF113315::readSlip(cf113315& slip, const QString& number) {
    return slip.pGetF113315(shell().gNPWP, number, month(), year(), correction());
}

QVariant frmF113315::grossOf(mv::AmountBox* box) const {
    return box->enteredValue().toDouble();
}

// The agent, no airline, the period, the set-up's date, no number, the
// amounts 0 and the agent's address last.
QString frmF113315::defaultText() const {
    const Shell& s = shell();
    // The fields are told apart by position alone: the empty strings hold the places of values not
    // yet known, so none may be dropped or moved.
    return mv::stored::join({s.gNPWP, s.gNamaWP, QString(), QString(), QString(), month(), year(),
                             correction(), s.gTglSetor, QString(), 0, 0, 0, s.gAlamatWP});
}
