#include "COutF113306.h"

#include "CGeneralClass.h"
#include "Cells2326.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "Regulations2326.h"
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
    const services::Regulation& regulation = day.isValid()
                                                 ? services::regulationOn(day, services::Forms::Older)
                                                 : services::latest(services::Forms::Older);
    s.step([&] {
        s.report.label(QStringLiteral("Label680")).text = QString::fromLatin1(regulation.slipPrint[0]);
        s.report.label(QStringLiteral("Label681")).text = QString::fromLatin1(regulation.slipPrint[1]);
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
