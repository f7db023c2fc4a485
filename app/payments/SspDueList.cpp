/*
 * Works out the payment lines of one return and their total. `ofReturn` finds the layout, creates
 * and loads the return class, then passes its record to `fill`, which sums the cells named by
 * `DueLines::of`. Errors raised in the `try` block of `ofReturn` are shown there and give an empty
 * result; a direct caller of `fill` receives them itself.
 */
#include "SspDueList.h"

#include <algorithm>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "DueLines.h"
#include "ReturnClasses.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace SspDueList {

namespace {

namespace vb = mv::vb;

struct Held {
    QString oldPair;
    QString newPair;
    double amount = 0;
};

double number(const mv::Recordset& record, const char* cell) {
    return vb::CDbl(record.value(QLatin1StringView(cell)));
}

}  // namespace

Result fill(const QString& formCode, CodeSets::Layout layout, const mv::Recordset& record) {
    QList<Held> held;
    const DueLines::OfReturn due = DueLines::of(formCode, layout);
    for (const DueLines::Line& line : due.lines) {
        double amount = 0;
        for (const char* cell : line.cells) {
            const double v = number(record, cell);
            // Negative cells are left out, not netted: 500, -200 and 300 give 800.
            if (v > 0) amount += v;
        }
        held.append({QLatin1StringView(line.oldPair), QLatin1StringView(line.newPair), amount});
    }
    // Runs after the fixed lines are held, so a code can find them. Two free lines with the same
    // unmatched code end up as one line.
    for (const auto& [codeCell, amountCell] : due.free) {
        const QString code = vb::CStr(record.value(QLatin1StringView(codeCell))).trimmed();
        const double amount = number(record, amountCell);
        // Only the old pairs are compared: a code of the new set makes
        // a due line of its own.
        auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.oldPair == code; });
        if (it != held.end())
            it->amount += amount;
        else
            held.append({code, code, amount});
    }
    Result r;
    for (const Held& h : held) r.total += h.amount;
    // Lines of 500 and -500 cancel to 0, so even the positive one goes unlisted.
    if (r.total == 0) return {};
    int counter = 0;
    // Held amounts of 300, -100 and 200 give rows 1 and 2, with a total of 400.
    for (const Held& h : held)
        if (h.amount > 0) r.rows.append({++counter, h.oldPair, h.newPair, h.amount});
    return r;
}

Result ofReturn(const QString& formCode, const QString& npwp, int month, int year, int correction) {
    const ReturnClasses& registry = ReturnClasses::instance();
    if (DueLines::of(formCode, {}).lines.empty()) return {};
    if (!CodeSets::holdsAnyLayout(registry, formCode)) return {};
    try {
        CodeSets::Layout layout;
        if (CodeSets::hasLayouts(formCode)) {
            CGeneralClass general;
            layout = general.LayoutOf(QString::number(month), QString::number(year),
                                      QString::number(correction), npwp, formCode);
        }
        const auto ret = registry.create(CodeSets::registeredKey(registry, formCode, layout));
        if (!ret) return {};
        if (!ret->load(npwp, month, year, correction)) return {};
        // Must come before `record()` is read, because `fill` expects normalised values.
        ret->total();
        return fill(formCode, layout, ret->record());
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

QString amountText(double amount, const QLocale& locale) {
    return vb::Format(amount, QStringLiteral("#,##0"), locale);
}

}  // namespace SspDueList
