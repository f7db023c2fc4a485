#include "rptD113202.h"

#include "ListRows22.h"
#include "SspLists22.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"

using mv::report::SectionKind;

// The footer rule goes from the page on which the sections end.
rptD113202::rptD113202(bool listStored)
    : SlipListHost(
          layoutFile(), listStored, [](bool stored) { return std::make_shared<rptD113202a>(stored); },
          [](bool stored) { return std::make_shared<rptD113202b>(stored); }, SectionKind::Detail) {}

rptD113202a::rptD113202a(bool listStored) : D113202SectionReport(layoutFile(), listStored, 0) {}
rptD113202b::rptD113202b(bool listStored) : D113202SectionReport(layoutFile(), listStored, 1) {}

D113202SectionReport::D113202SectionReport(const QString& layoutFile, bool listStored, int coll)
    : SlipListSection(layoutFile, listStored, "NO", {}), coll_(coll) {}

// The lines of the printed correction only (the list class reads those of
// the correction asked for). Lines that cannot be read print no rows and the
// loader's message stands alone; the totals are the header's.
std::pair<mv::Recordset, mv::Recordset> D113202SectionReport::load() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    CD113202 list;
    const int month = mv::vb::CInt(ctx.gCetakZuvu);
    const bool final = coll_ == 0;
    const bool rows = final
                          ? list.pGetLampiran1(month, ctx.gCetakTahun, ctx.gCetakPembetulan, ctx.gCetakTemp)
                          : list.pGetLampiran2(month, ctx.gCetakTahun, ctx.gCetakPembetulan, ctx.gCetakTemp);
    if (!list.pGetD113202Induk(ctx.gCetakNPWP, month, ctx.gCetakTahun, ctx.gCetakPembetulan, ctx.gCetakTemp))
        return {};
    const mv::Recordset header = list.rs22Form();
    const char* const finalTotals[] = {"I5", "I6"};
    const char* const otherTotals[] = {"II5", "II6"};
    for (const char* total : final ? finalTotals : otherTotals)
        field(QLatin1String(total)).text = rows22::amount(header, total);
    if (!rows) return {};
    return {final ? list.rs22FormColl1() : list.rs22FormColl2(), header};
}

SlipListSection::Row D113202SectionReport::row(const mv::Recordset& line) const {
    const bool final = coll_ == 0;
    return {{"A1", rows22::npwp(line, "NPWPLT")},
            {"A2", rows22::text(line, "NMWPLT")},
            {"A3", rows22::date(line, "TGL_PUNGUT")},
            {"A4", rows22::amount(line, final ? "A5" : "B5")},
            {"A5", rows22::amount(line, final ? "A6" : "B6")}};
}
