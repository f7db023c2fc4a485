/*
 * Fills and outputs one PPh 15 return form. runReturnEntry is given three callbacks: the first
 * loads the return and notes whether it is stored, the last writes the form, and the source bundle
 * captured by both carries that answer between them. Values are written in small steps under
 * SkipEmpty, so an empty cell leaves its own field blank and the rest goes on.
 */
#include "COutF113205.h"

#include <array>

#include "Cells15.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "ReturnHeading.h"
#include "TaxOffice.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113205"),
                                                      [] { return std::make_unique<COutF113205>(); });

// Paired by position with the five codes of paymentCodes(): the first label takes the first code,
// so a code added there needs a label here.
constexpr const char* kCodeLabels[] = {"Label556", "Label571", "Label579", "Label580", "Label581"};

// Turns Null into an error, so the step ends before its target is assigned. The reference returned
// is the argument's own: used on a temporary, it is good only within that expression.
const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}

// The counts of payment slips and of withholding slips, each printed into
// the field of its name.
std::array<const char*, 2> counts() {
    const auto& t = Family15::cellsF113205();
    return {cells::attachedCell(t, cells::Attached::Payments),
            cells::attachedCell(t, cells::Attached::Slips)};
}

}  // namespace

QStringList COutF113205::paymentCodes(qint16 taxYear) {
    // Account 0118 until 2006, 411128 from 2007.
    static const char* const kTypes[] = {"410", "410", "411", "411", "412"};
    // For 2009 the codes are 411128/410 twice, 411128/411 twice and 411128/412; for 2006 the first
    // is 0118/410.
    const QString account = taxYear >= 2007 ? QStringLiteral("411128/") : QStringLiteral("0118/");
    QStringList codes;
    for (const char* t : kTypes) codes << account + QLatin1String(t);
    return codes;
}

// Names fields, labels and check boxes alike, and has to follow entry() when that writes something
// new.
QStringList COutF113205::writtenNames() {
    QStringList names = returnHeadingFields();
    names << QStringLiteral("DtB") << QStringLiteral("JmlB5") << QStringLiteral("Terbilang");
    for (const char* count : counts()) names << QLatin1String(count);
    for (const char* label : kCodeLabels) names << QLatin1String(label);
    for (const Family15::ReturnRow15& row : Family15::returnRowsF113205())
        for (const char* f : {row.gross, row.rate, row.tax})
            if (f) names << QLatin1String(f);
    for (int i = 1; i <= 5; ++i) names << QStringLiteral("chkC%1").arg(i);
    return names;
}

void COutF113205::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code, TaxOfficeWrites::EachOnItsOwn);
}

void COutF113205::entry(const ReturnCall& call) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    ReturnSources s;
    s.taxOffice = taxOffice();
    mv::report::Report& r = *designer_;
    runReturnEntry<CF113205>(
        call, designer_, FillRunner::SkipEmpty, s,
        [&](CF113205& ret) {
            // A return that is not stored has said so here.
            s.printable = ret.pGetF113205(ctx.gCetakNPWP, call.month, call.year, call.correction);
            return ret.rs15Form();
        },
        [](FillRunner&) {},
        [&](FillRunner& step) {
            const auto cell = [&](const char* name) { return s.ret.value(QLatin1String(name)); };
            // Takes formatters of one argument only; the date with its pattern and the words with
            // their helper have steps of their own.
            const auto write = [&](const char* field, const char* name, QString (*format)(const QVariant&)) {
                step([&] { r.field(QLatin1String(field)).text = format(cell(name)); });
            };
            const QStringList codes = paymentCodes(call.year);
            for (int i = 0; i < codes.size(); ++i)
                step([&] { r.label(QLatin1String(kCodeLabels[i])).text = codes[i]; });
            // Its one message said; the preview shows the captions and codes.
            if (!s.printable) return;
            fillReturnHeading(r, s, 15, mdlGeneral::GetNmPenandatangan, mdlGeneral::GetJbtnPenandatangan,
                              step, "DtL");
            step([&] {
                r.field(QStringLiteral("DtB")).text = fill::date(cell("dtb"), QStringLiteral("DD MMMM YYYY"));
            });
            // A row prints only when its first cell is a number other than
            // 0; each cell in the field of its name.
            for (const Family15::ReturnRow15& row : Family15::returnRowsF113205()) {
                // A row without a gross cell is judged by its tax: tax 0 skips the row, tax 150000
                // prints it.
                const char* key = row.gross ? row.gross : row.tax;
                if (!step.test([&] { return fill::notZero(cell(key)); })) continue;
                if (row.gross) write(row.gross, row.gross, fill::amount);
                if (row.rate) write(row.rate, row.rate, fill::rate);
                if (row.tax) write(row.tax, row.tax, fill::amount);
            }
            write("JmlB5", "JmlB5", fill::amount);
            step([&] {
                const QVariant total = cell("JmlB5");
                if (!fill::notZero(total)) return;
                r.field(QStringLiteral("Terbilang")).text = fill::words(*s.util, total);
            });
            for (int i = 1; i <= 5; ++i)
                step([&] {
                    // The cell is spelled CHKC1, the box chkC1. The byte array is a named local so
                    // that its constData() stays valid during the read.
                    const QByteArray tick = "CHKC" + QByteArray::number(i);
                    r.checkBox(QStringLiteral("chkC%1").arg(i)).checked =
                        fill::notZero(present(cell(tick.constData())));
                });
            // Counts are written without a test for zero, unlike the rows above.
            for (const char* count : counts()) write(count, count, fill::text);
        });
}
