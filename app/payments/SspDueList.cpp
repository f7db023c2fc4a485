#include "SspDueList.h"

#include <array>
#include <span>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "ReturnClasses.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace SspDueList {

namespace {

namespace vb = mv::vb;

struct DueLine {
    std::initializer_list<const char*> cells;
    const char* oldPair;
    const char* newPair;
};

// clang-format off
const DueLine k21[] = {
    {{"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95", "B105", "B115", "B125", "B135", "B145"}, "0111/100", "411121/100"},
    {{"B155"}, "0117/100", "411127/100"},
    {{"B195"}, "0111/401", "411121/401"},
    {{"B205"}, "0119/100", "411129/100"},
};
const DueLine k22[] = {
    {{"B15", "B35", "B55", "B6b5"}, "0112/100", "411122/100"},
    {{"B6a5"}, "0112/401", "411122/401"},
    {{"B25"}, "0112/402", "411122/402"},
    {{"B4a5", "B4b5"}, "0113/100", "411123/100"},
};
const DueLine k15[] = {
    {{"B15", "B2D1"}, "0118/410", "411128/410"},
    {{"B35", "B4a5"}, "0118/411", "411128/411"},
    {{"B55"}, "0118/412", "411128/412"},
    // A payment type of the return that no cell feeds: it never lists a row.
    {{}, "0118/413", "411128/413"},
};
const DueLine k23[] = {
    {{"B166", "B176"}, "0114/100", "411124/100"},
    {{"B116"}, "0114/101", "411124/101"},
    {{"B126", "B146"}, "0114/102", "411124/102"},
    {{"B156"}, "0114/103", "411124/103"},
    {{"B186"}, "0114/104", "411124/104"},
    {{"B136"}, "0114/401", "411124/401"},
    {{"B246", "B266", "B276", "B286", "B296"}, "0117/100", "411127/100"},
    {{"B216"}, "0117/101", "411127/101"},
    {{"B226"}, "0117/102", "411127/102"},
    {{"B236"}, "0117/103", "411127/103"},
    {{"B256"}, "0117/104", "411127/104"},
    {{"B2106"}, "0117/105", "411127/105"},
};
// The 2009 layout splits lines 1 and 5 of the PPh 23/26 return; its other
// due lines are those of the older layout.
const DueLine k23Split2009[] = {
    {{"B166", "B176a", "B176b"}, "0114/100", "411124/100"},
    {{"B186a", "B186b", "B186c"}, "0114/104", "411124/104"},
};
const DueLine k4[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51", "B1a52", "B1b5"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B2b5", "B35"}, "0118/406", "411128/406"},
    {{"B75", "B8a5"}, "0118/409", "411128/409"},
};
const DueLine k4_2009[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51_2"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B35"}, "0118/406", "411128/406"},
    {{"B7A5", "B7B5", "B7C5"}, "0118/409", "411128/409"},
};
// The free lines of the PPh 23/26 return, A to D: code cell, amount cell.
const std::array<std::pair<const char*, const char*>, 4> kFree23{{
    {"B19A2", "B19A6"}, {"B19B2", "B19B6"}, {"B19C2", "B19C6"}, {"B1102", "B1106"}}};
// clang-format on

std::span<const DueLine> tableOf(const QString& formCode, bool layout2009) {
    if (formCode == u"F113201") return k21;
    if (formCode == u"F113202") return k22;
    if (formCode == u"F113203") return k23;
    if (formCode == u"F113204") return layout2009 ? std::span<const DueLine>(k4_2009) : k4;
    if (formCode == u"F113205") return k15;
    return {};
}

struct Held {
    QString oldPair;
    QString newPair;
    double amount = 0;
};

double number(const mv::Recordset& record, const char* cell) {
    return vb::CDbl(record.value(QLatin1StringView(cell)));
}

}  // namespace

Result fill(const QString& formCode, bool layout2009, const mv::Recordset& record) {
    QList<Held> held;
    const bool split23 = layout2009 && formCode == u"F113203";
    for (const DueLine& fixed : tableOf(formCode, layout2009)) {
        const DueLine* own = &fixed;
        if (split23)
            for (const DueLine& s : k23Split2009)
                if (qstrcmp(s.oldPair, fixed.oldPair) == 0) own = &s;
        const DueLine& line = *own;
        double amount = 0;
        for (const char* cell : line.cells) {
            const double v = number(record, cell);
            if (v > 0) amount += v;
        }
        held.append({QLatin1StringView(line.oldPair), QLatin1StringView(line.newPair), amount});
    }
    if (formCode == u"F113203") {
        for (const auto& [codeCell, amountCell] : kFree23) {
            const QString code = vb::CStr(record.value(QLatin1StringView(codeCell))).trimmed();
            const double amount = number(record, amountCell);
            // Only the old pairs are compared: a code of the new set makes
            // a due line of its own.
            auto it =
                std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.oldPair == code; });
            if (it != held.end())
                it->amount += amount;
            else
                held.append({code, code, amount});
        }
    }
    Result r;
    for (const Held& h : held) r.total += h.amount;
    if (r.total == 0) return {};
    int counter = 0;
    for (const Held& h : held)
        if (h.amount > 0) r.rows.append({++counter, h.oldPair, h.newPair, h.amount});
    return r;
}

Result ofReturn(const QString& formCode, const QString& npwp, int month, int year, int correction) {
    const ReturnClasses& registry = ReturnClasses::instance();
    const bool twoLayouts = CodeSets::has2009Layout(formCode);
    if (tableOf(formCode, false).empty()) return {};
    if (!registry.contains(formCode) &&
        !(twoLayouts && registry.contains(CodeSets::schemaName(formCode, true))))
        return {};
    try {
        bool layout2009 = false;
        if (twoLayouts) {
            CGeneralClass general;
            layout2009 = general.IsNewSchema(QString::number(month), QString::number(year),
                                             QString::number(correction), npwp, formCode);
        }
        const auto ret = registry.create(CodeSets::schemaName(formCode, layout2009));
        if (!ret) return {};
        if (!ret->load(npwp, month, year, correction)) return {};
        ret->total();
        return fill(formCode, layout2009, ret->record());
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

QString amountText(double amount, const QLocale& locale) {
    return vb::Format(amount, QStringLiteral("#,##0"), locale);
}

}  // namespace SspDueList
