#include "COutF113306_2009.h"

#include "CGeneralClass.h"
#include "COutF113306.h"
#include "Cells2326.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "SlipServiceNames.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "rptF113306_2009.h"

namespace vb = mv::vb;

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113306_2009"),
                                                      [] { return std::make_unique<COutF113306_2009>(); });

// The names of the other services from the list of the tax year, then the
// thirteen tariff captions.
void servicesAndTariffs(SlipPrintout::FillSteps& s) {
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    CGeneralClass general;
    mv::Recordset list = general.rsJasaLain(vb::CInt(mdlGeneral::context().gCetakTahun));
    services::writeSlipNames(s.step, s.report, s.record, list);
    for (const char* tariff :
         {"A15", "A25", "A35", "A45", "A55", "A65a", "A65b", "A75a", "A75b", "A75c", "A8a5", "A8b5", "A8c5"})
        s.step([&] {
            const QVariant rate = cell(tariff);
            s.report.label(QLatin1String(tariff)).text =
                (rate.isNull() ? QString() : fill::rate(rate)) + QStringLiteral(" %");
        });
}

}  // namespace

// The older slip's shape, but its rows those of the 2009 slip (lines 6 and 7
// divided: 6a and 6b, rent, and 7a to 7c, services), and the services'
// names and the tariffs as its own steps.
const SlipPrintout::Shape& COutF113306_2009::shape() {
    static const Shape s = [] {
        Shape shape = COutF113306::shape();
        shape.rows =
            rowsOf(Family2326::cellsF113306_2009(), {cells::Norm::Gross, cells::Norm::Net, cells::Norm::Tax});
        shape.extra = servicesAndTariffs;
        return shape;
    }();
    return s;
}

COutF113306_2009::COutF113306_2009() : SlipPrintout(std::make_shared<rptF113306_2009>(), shape()) {}

void COutF113306_2009::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113306_2009(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113306"), QStringLiteral("03"),
                           iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"), QStringLiteral("-"),
                           QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 10, 22));
}
