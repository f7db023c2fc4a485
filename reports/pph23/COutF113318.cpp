#include "COutF113318.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"
#include "mv/Vb.h"
#include "rptF113318.h"

namespace vb = mv::vb;

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113318"),
                                                      [] { return std::make_unique<COutF113318>(); });

// The texts and dates as the record holds them, the article and the
// not-withheld tick.
void attachmentSteps(SlipPrintout::FillSteps& s) {
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    auto set = [&s](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    for (const char* date : {"e1", "f1", "g1"})
        s.step([&] { set(date, fill::date(cell(date), mv::Settings::shortDatePatternInUse())); });
    // Only a stored 0 is a PPh 23 slip's attachment; an empty one ticks Pasal 26.
    s.step([&] {
        const bool ps23 = vb::IsTrue(vb::Equal(cell("OPTPPH"), 0));
        s.report.checkBox(ps23 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2")).checked = true;
    });
    s.step([&] {
        const QVariant tick = cell("OPTPPHPS23");
        if (!tick.isNull())
            s.report.checkBox(QStringLiteral("optPPhFinTdkDiptg")).checked = fill::notZero(tick);
    });
    s.step([&] { set("a1", fill::text(cell("a1"))); });
    s.step([&] { set("c1", fill::text(cell("c1"))); });
}

}  // namespace

const SlipPrintout::Shape& COutF113318::shape() {
    static const Shape s{{{"b1", {{"b1", "b1", F::Amount}}},
                          {"d1", {{"d1", "d1", F::Rate}}},
                          {"h1", {{"h1", "h1", F::Amount}}},
                          {"i1", {{"i1", "i1", F::Amount}}},
                          {"j2", {{"j2", "j2", F::Amount}}},
                          {"k2", {{"k2", "k2", F::Amount}}}},
                         "jml",
                         "JML",
                         nullptr,
                         23,
                         "TGL_POTONG",
                         "",
                         true,
                         attachmentSteps,
                         {"e1", "f1", "g1", "a1", "c1"}};
    return s;
}

COutF113318::COutF113318() : SlipPrintout(std::make_shared<rptF113318>(), shape()) {}

void COutF113318::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113318Induk(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113318"), QStringLiteral("06"),
                           iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"));
}
