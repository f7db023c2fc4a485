#include "COutF113202.h"

#include "CF113202.h"
#include "Cells22.h"
#include "FillFormats.h"
#include "ReturnHeading.h"
#include "TaxOffice.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113202"),
                                                      [] { return std::make_unique<COutF113202>(); });

// The lines of part B are the return's: base, rate and tax cells, whose
// fields bear their names; lines 6a and 6b have no rate.
using Family22::Line;

const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}

// The sector text of line 1 prints unless it is empty or the number 0: a
// text that is no number is not 0.
bool sectorPrinted(const QVariant& v) {
    if (vb::CStr(present(v)).isEmpty()) return false;
    return !vb::IsNumeric(v) || vb::CDbl(v) != 0;
}

// The count of payment slips the return attaches.
const char* paymentCount() {
    return cells::attachedCell(Family22::cellsF113202(), cells::Attached::Payments);
}

}  // namespace

const QStringList& COutF113202::codeLabels() {
    static const QStringList labels = {QStringLiteral("Label556"), QStringLiteral("Label571"),
                                       QStringLiteral("Label576"), QStringLiteral("Label579"),
                                       QStringLiteral("Label580"), QStringLiteral("Label581"),
                                       QStringLiteral("Label582"), QStringLiteral("Label577")};
    return labels;
}

QStringList COutF113202::paymentCodes(qint16 taxYear) {
    // Account 0112/0113 until 2006, 411122/411123 from 2007. Line 3 took
    // its own kind (900) with the new accounts; before, it paid as line 1.
    if (taxYear > 2006)
        return {QStringLiteral("411122/100"), QStringLiteral("411122/402"), QStringLiteral("411122/900"),
                QStringLiteral("411123/100"), QStringLiteral("411123/100"), QStringLiteral("411122/100"),
                QStringLiteral("411122/401"), QStringLiteral("411122/100")};
    return {QStringLiteral("0112/100"), QStringLiteral("0112/402"), QStringLiteral("0112/100"),
            QStringLiteral("0113/100"), QStringLiteral("0113/100"), QStringLiteral("0112/100"),
            QStringLiteral("0112/401"), QStringLiteral("0112/100")};
}

QStringList COutF113202::writtenNames() {
    QStringList names = codeLabels();
    names << returnHeadingFields() << QStringLiteral("DtB") << QStringLiteral("B12");
    for (const Line& l : Family22::returnLines()) {
        names << QLatin1String(l.base);
        if (l.rate) names << QLatin1String(l.rate);
        names << QLatin1String(l.tax);
    }
    names << QLatin1String(Family22::returnTotal());
    for (int i = 1; i <= 8; ++i) names << QStringLiteral("chkC%1").arg(i);
    names << QLatin1String(Family22::sspCount()) << QLatin1String(paymentCount())
          << QStringLiteral("terbilang");
    return names;
}

void COutF113202::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}

void COutF113202::entry(const ReturnCall& call) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    ReturnSources s;
    s.taxOffice = taxOffice();
    mv::report::Report& r = *designer_;
    bool stored = false;
    runReturnEntry<CF113202>(
        call, designer_, FillRunner::SkipEmpty, s,
        [&](CF113202& ret) {
            stored = ret.pGetF113202(ctx.gCetakNPWP, call.month, QString::number(call.year),
                                     QString::number(call.correction));
            return ret.rs22Form();
        },
        [](FillRunner&) {},
        [&](FillRunner& step) {
            const QStringList codes = paymentCodes(call.year);
            for (int i = 0; i < codes.size(); ++i) step([&] { r.label(codeLabels()[i]).text = codes[i]; });
            // The loader has said that the period has no return: the form
            // keeps its codes alone and is not printed.
            if (!stored) return step.end();
            const auto cell = [&](const char* name) { return s.ret.value(QLatin1String(name)); };
            const auto write = [&](const char* field, const QString& text) {
                r.field(QLatin1String(field)).text = text;
            };
            fillReturnHeading(r, s, 22, mdlGeneral::GetNmPenandatangan, mdlGeneral::GetJbtnPenandatangan,
                              step);
            step([&] { write("DtB", fill::date(cell("TGL_SETOR"), QStringLiteral("DD MMMM YYYY"))); });
            step([&] {
                if (sectorPrinted(cell("B11"))) write("B12", fill::amount(cell("B11")));
            });
            // A line prints its columns only when its base is a number other
            // than 0; the tax is not tested.
            for (const Line& l : Family22::returnLines()) {
                if (!step.test([&] { return fill::notZero(present(cell(l.base))); })) continue;
                step([&] { write(l.base, fill::amount(cell(l.base))); });
                if (l.rate) step([&] { write(l.rate, fill::rate(cell(l.rate))); });
                step([&] { write(l.tax, fill::amount(cell(l.tax))); });
            }
            const char* total = Family22::returnTotal();
            step([&] { write(total, fill::amount(cell(total))); });
            // Ticked for a value other than 0; an empty cell leaves its box
            // as laid out.
            for (int i = 1; i <= 8; ++i)
                step([&] {
                    const QByteArray box = "chkC" + QByteArray::number(i);
                    r.checkBox(QLatin1String(box)).checked =
                        fill::notZero(present(cell(("CHKC" + QByteArray::number(i)).constData())));
                });
            step([&] { write(Family22::sspCount(), fill::amount(cell(Family22::sspCount()))); });
            step([&] { write(paymentCount(), fill::amount(cell(paymentCount()))); });
            step([&] {
                const QVariant sum = cell(total);
                if (fill::notZero(sum)) write("terbilang", fill::words(*s.util, sum));
            });
        });
}
