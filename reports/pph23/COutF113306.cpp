#include "COutF113306.h"

#include "CGeneralClass.h"
#include "Cells2326.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "SlipServiceNames.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "rptF113306.h"

namespace vb = mv::vb;

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113306"),
                                                      [] { return std::make_unique<COutF113306>(); });

// The captions of the other-services line by the withholding date (an empty
// date takes the last), then the names from the list in force on the
// withholding day within the tax period's month and year.
void captionsAndServices(SlipPrintout::FillSteps& s) {
    const QVariant withheld = s.record.value(QStringLiteral("TGL_POTONG"));
    const QDate day = withheld.isNull() ? QDate() : withheld.toDate();
    const bool kep170 = day.isValid() && day < QDate(2007, 1, 1);
    const bool per178 = day.isValid() && !kep170 && day < QDate(2007, 4, 9);
    s.step([&] {
        s.report.label(QStringLiteral("Label680")).text =
            kep170 ? QStringLiteral("Jasa lain ex. SK Orvenda") : QStringLiteral("Jasa lain ex. PER Orvenda");
        s.report.label(QStringLiteral("Label681")).text = kep170   ? QStringLiteral("No.KEP 170/PJ/2002:")
                                                          : per178 ? QStringLiteral("No.PER 178/PJ/2006:")
                                                                   : QStringLiteral("No.PER 70/PJ/2007:");
    });
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    CGeneralClass general;
    // An empty date gives no list; a day the tax month lacks has said so.
    mv::Recordset list;
    if (day.isValid())
        list = general.rsListJasa(day.day(), vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun));
    services::writeSlipNames(s.step, s.report, s.record, list);
}

}  // namespace

const SlipPrintout::Shape& COutF113306::shape() {
    static const Shape s{
        rowsOf(Family2326::cellsF113306(), {cells::Norm::Gross, cells::Norm::Net, cells::Norm::Tax}),
        "A6",
        "JMLA6",
        "Terbilang",
        23,
        "TGL_POTONG",
        " Rupiah ",
        false,
        captionsAndServices,
        {"A8a2", "A8b2", "A8c2"}};
    return s;
}

COutF113306::COutF113306() : SlipPrintout(std::make_shared<rptF113306>(), shape()) {}

void COutF113306::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113306(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113306"), QStringLiteral("03"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 10, 22));
}
