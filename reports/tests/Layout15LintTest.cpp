// The PPh 15 layouts as the family's forms give them: section heights,
// print widths and margins, the one Legal page of the return and the slips,
// every name the fills write, and the grid of the designs: coordinates on
// 15 twips, rules on column edges, no text crossing a column edge by more
// than 15 twips, no two texts overlapping.

#include <gtest/gtest.h>

#include "COutF113205.h"
#include "COutF113313.h"
#include "COutF113314.h"
#include "COutF113315.h"
#include "LayoutGrid.h"
#include "Quillet.h"
#include "mv/report/Layout.h"
#include "rptD113209.h"
#include "rptF113205.h"
#include "rptF113313.h"
#include "rptF113314.h"
#include "rptF113315.h"

using namespace mv::report;

namespace {

// Checks that each name a fill writes has a control to receive it. A control that is neither a
// label nor a tick must be laid out with no text of its own. The ASSERT returns from this helper
// alone: the first missing name ends the check of the names after it, while the calling test goes
// on.
void expectWritten(const Layout& l, const QStringList& names) {
    for (const QString& name : names) {
        const Control* c = l.find(name);
        ASSERT_NE(c, nullptr) << l.name.toStdString() << " " << name.toStdString();
        EXPECT_TRUE(c->text.isEmpty() || c->kind == ControlKind::Label || c->kind == ControlKind::Check)
            << name.toStdString();
    }
}

// The order is top, left, bottom, right, so the expected {720, 1080, 0, 0} reads as half an inch
// above, three quarters of an inch at the left and nothing on the other two sides, at 1440 twips
// to the inch.
QList<int> margins(const Layout& l) {
    return {l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight};
}

TEST(Layout15Lint, TheReturnIsOneDesignedLegalPageOnItsTableGrid) {
    Quillet::init();
    const Layout l = Layout::load(rptF113205::layoutFile());
    EXPECT_TRUE(l.designed);
    EXPECT_TRUE(l.page.previewMaximized);
    EXPECT_FALSE(l.page.landscape);
    EXPECT_EQ(margins(l), QList<int>({720, 1080, 0, 0}));
    // An ASSERT, because front() on an empty list of sections is undefined. It also holds the form
    // to a single section, so the height below is that of the whole form.
    ASSERT_EQ(l.sections.size(), 1u);
    const Section& d = l.sections.front();
    EXPECT_EQ(d.height, 17790);
    EXPECT_EQ(d.printWidth, 10020);
    // 12240 by 20160 twips is a Legal sheet, 8.5 by 14 inches. Across, 1080 + 10020 = 11100; down,
    // 720 + 17790 = 18510. Raising a margin or a size uses up what is left.
    EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
    EXPECT_LE(l.page.marginTop + d.height, 20160);
    expectWritten(l, COutF113205::writtenNames());
    for (const char* box : {"chkC1", "chkC2", "chkC3", "chkC4", "chkC5"})
        EXPECT_EQ(l.find(QLatin1String(box))->kind, ControlKind::Check) << box;
    for (const char* name : {"Image2", "Label556", "Label571", "Label579", "Label580", "Label581"})
        EXPECT_NE(l.find(QLatin1String(name)), nullptr) << name;
    // The table's five columns, from the column heads to the total.
    const Control* total = l.find(QStringLiteral("Line8"));
    // The top of Line8 is the lower end of the band handed to the grid check, so a missing line
    // has to stop the test before it is read.
    ASSERT_NE(total, nullptr);
    // The six x positions are column edges and bound five columns: 45 to 3600 is the first, 7425
    // to 9960 the last. The band starts at the fixed 4485 but ends wherever Line8 stands, so
    // moving the total line moves the band with it.
    layoutgrid::expectGrid(d, {{4485, total->top, {45, 3600, 4680, 6570, 7425, 9960}}},
                           layoutgrid::OnGrid::EveryControl);
}

TEST(Layout15Lint, TheSlipsAreDesignedLegalPagesWithTheirNotesAndCaptions) {
    Quillet::init();
    // One row for each slip. The withholder's caption is compared as a whole string, so the comma
    // that the first two have and the third lacks is part of the expectation.
    const struct {
        QString file;
        int height, width;
        QStringList written;
        const char* formNumber;
        const char* withholder;
        int notes;
    } cases[] = {
        {rptF113313::layoutFile(), 15000, 9375, SlipPrintout::filledFields(COutF113313::shape()),
         "F.1.1.33.13", "Pemotong Pajak,", 2},
        {rptF113314::layoutFile(), 14580, 9360, SlipPrintout::filledFields(COutF113314::shape()),
         "F.1.1.33.14", "Pemotong Pajak,", 3},
        {rptF113315::layoutFile(), 14685, 9375, SlipPrintout::filledFields(COutF113315::shape()),
         "F.1.1.33.15", "Pemotong Pajak", 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        const Layout l = Layout::load(k.file);
        EXPECT_TRUE(l.designed);
        EXPECT_TRUE(l.page.previewMaximized);
        EXPECT_EQ(margins(l), QList<int>({720, 1080, 0, 0}));
        ASSERT_EQ(l.sections.size(), 1u);
        const Section& d = l.sections.front();
        EXPECT_EQ(d.height, k.height);
        EXPECT_EQ(d.printWidth, k.width);
        EXPECT_LE(l.page.marginTop + d.height, 20160);
        EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
        // The fill writes every field, and only fields.
        QStringList fields, written;
        // Names are compared in upper case and sorted, because the fill and the layout may differ
        // in case and order. Repeats are kept, so a name listed twice on one side fails as surely
        // as a missing one.
        for (const Control& c : d.controls)
            if (c.kind == ControlKind::Field) fields << c.name.toUpper();
        for (const QString& name : k.written) written << name.toUpper();
        fields.sort();
        written.sort();
        EXPECT_EQ(written, fields);
        QStringList captions;
        int numbers = 0;
        for (const Control& c : d.controls) {
            if (c.kind != ControlKind::Label) continue;
            captions << c.text;
            // A numbered note is recognised by its caption: exactly three characters, the last two
            // a full stop and a blank, as in "1. ". A caption such as "10. " has four characters
            // and would not be counted.
            if (c.text.size() == 3 && c.text.endsWith(u". ")) ++numbers;
        }
        EXPECT_TRUE(captions.contains(QLatin1String(k.formNumber)));
        EXPECT_TRUE(captions.contains(QLatin1String(k.withholder)));
        EXPECT_EQ(numbers, k.notes);
        EXPECT_NE(l.find(QStringLiteral("Image2")), nullptr);
        // The amount table: three columns between its frame's sides.
        const Control* frame = l.find(QStringLiteral("Shape3"));
        ASSERT_NE(frame, nullptr);
        // The band runs from the top to the bottom of the frame Shape3. The last edge follows the
        // print width: 9375 gives 9345 and 9360 gives 9330, which leaves 30 twips at either side.
        layoutgrid::expectGrid(d, {{frame->top, frame->top + frame->height, {30, 4110, 5595, k.width - 30}}},
                               layoutgrid::OnGrid::EveryControl);
    }
}

TEST(Layout15Lint, TheSlipListHostAndItsChapters) {
    Quillet::init();
    const Layout host = Layout::load(rptD113209::layoutFile());
    EXPECT_TRUE(host.designed);
    EXPECT_TRUE(host.page.previewMaximized);
    EXPECT_FALSE(host.page.landscape);
    EXPECT_EQ(margins(host), QList<int>({720, 1080, 720, 0}));
    // All sections share one width, so a band widened on its own fails here. With the left margin
    // the host reaches 1080 + 10050 = 11130 twips.
    for (const Section& s : host.sections) EXPECT_EQ(s.printWidth, 10050);
    for (const char* name : {"SubReport1", "SubReport2", "SubReport3", "LineHeader", "LineFooter", "Image2"})
        EXPECT_NE(host.find(QLatin1String(name)), nullptr) << name;
    expectWritten(host,
                  {u"NM_KPP"_qs, u"ALAMATKPP"_qs, u"MS_PAJAK"_qs, u"TH_PAJAK"_qs, u"KOTA_WP"_qs, u"TGLCTK"_qs,
                   u"BLNCTK"_qs, u"THNCTK"_qs, u"NPWP"_qs, u"NMWP"_qs, u"ttdPJBT"_qs, u"JbtnPjbt"_qs});
    // Here row is the height of the detail section, caption tells whether the chapter has a report
    // header, and grows names the field of the row that may become taller than its layout.
    const struct {
        QString file;
        int row, width;
        bool caption;
        const char* grows;
        QStringList totals;
    } chapters[] = {
        {rptD113209a::layoutFile(), 285, 9990, true, "A3", {u"I4A"_qs, u"I5A"_qs}},
        {rptD113209b::layoutFile(), 270, 10005, true, "A3", {u"I4B"_qs, u"I5B"_qs}},
        {rptD113209c::layoutFile(), 285, 9990, false, "A2", {u"II4"_qs, u"II5"_qs}},
    };
    for (const auto& c : chapters) {
        SCOPED_TRACE(c.file.toStdString());
        const Layout l = Layout::load(c.file);
        EXPECT_TRUE(l.designed);
        EXPECT_EQ(l.section(SectionKind::ReportHeader) != nullptr, c.caption);
        const Section* detail = l.section(SectionKind::Detail);
        // section() can give null, as the caption check just above relies on, so the detail is
        // asserted before its height is read.
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->height, c.row);
        for (const Section& s : l.sections) EXPECT_EQ(s.printWidth, c.width);
        // The column rules must stretch because a long text in the growing field makes the row
        // taller; a rule of fixed length would stop short of the row's bottom and leave a gap
        // before the next row.
        for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE", "LineF"})
            EXPECT_TRUE(l.find(QLatin1String(rule))->stretch) << rule;
        EXPECT_TRUE(l.find(QLatin1String(c.grows))->canGrow);
        expectWritten(l, c.totals + QStringList{u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs});
    }
    // Chapter II's second rule between columns (2) and (3) keeps its length.
    const Layout chapterII = Layout::load(rptD113209c::layoutFile());
    const Control* line80 = chapterII.find(QStringLiteral("Line80"));
    ASSERT_NE(line80, nullptr);
    EXPECT_FALSE(line80->stretch);
}

TEST(Layout15Lint, TheSelfPaidListsHaveTheirSectionsColumnsAndNames) {
    Quillet::init();
    // The second list has neither LineC nor A3, so its row holds one rule and one field fewer. The
    // rules and the written names of a case have to be changed together when a column comes or
    // goes.
    const struct {
        const char* file;
        int width;
        QStringList rules, written;
    } cases[] = {
        {":/layouts/pph15/rptDImblnPelPenLN.json",
         10185,
         {u"LineA"_qs, u"LineB"_qs, u"LineC"_qs, u"LineD"_qs, u"LineE"_qs, u"LineF"_qs},
         {u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs, u"TotPhsl"_qs, u"TotPajak"_qs, u"MS_PAJAK"_qs,
          u"TH_PAJAK"_qs, u"NPWP"_qs, u"NMWP"_qs, u"KOTA_WP"_qs, u"TGLCTK"_qs, u"BLNCTK"_qs, u"THNCTK"_qs,
          u"ttdPJBT"_qs, u"JbtnPjbt"_qs}},
        {":/layouts/pph15/rptDWklDagang.json",
         10155,
         {u"LineA"_qs, u"LineB"_qs, u"LineD"_qs, u"LineE"_qs, u"LineF"_qs},
         {u"A1"_qs, u"A2"_qs, u"A4"_qs, u"A5"_qs, u"TotPhsl"_qs, u"TotPajak"_qs, u"MS_PAJAK"_qs,
          u"TH_PAJAK"_qs, u"NPWP"_qs, u"NMWP"_qs, u"ALM"_qs, u"KPP"_qs, u"TGL_SETOR"_qs, u"KOTA_WP"_qs,
          u"TGLCTK"_qs, u"BLNCTK"_qs, u"THNCTK"_qs, u"ttdPJBT"_qs, u"JbtnPjbt"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Layout l = Layout::load(QLatin1String(c.file));
        EXPECT_TRUE(l.designed);
        EXPECT_TRUE(l.page.previewMaximized);
        EXPECT_EQ(margins(l), QList<int>({720, 1080, 720, 0}));
        for (const Section& s : l.sections) EXPECT_EQ(s.printWidth, c.width);
        const Section* detail = l.section(SectionKind::Detail);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->height, 285);
        // Two checks work together: each line in the row must be one of the named rules, and their
        // number must match. The first catches a stray line, the second a rule that was dropped:
        // six are wanted in the first list, five in the second.
        int stretched = 0;
        for (const Control& ctl : detail->controls)
            if (ctl.kind == ControlKind::Line) {
                EXPECT_TRUE(c.rules.contains(ctl.name)) << ctl.name.toStdString();
                EXPECT_TRUE(ctl.stretch) << ctl.name.toStdString();
                ++stretched;
            }
        EXPECT_EQ(stretched, c.rules.size());
        EXPECT_TRUE(l.find(QStringLiteral("A2"))->canGrow);
        // The column heads stand in the page header, so every page has them.
        const Section* head = l.section(SectionKind::PageHeader);
        ASSERT_NE(head, nullptr);
        // The page header's own controls are searched instead of asking find(), which looks
        // through the layout and would also be content with a LineHeader standing in another
        // section.
        bool rule = false;
        for (const Control& ctl : head->controls) rule = rule || ctl.name == u"LineHeader";
        EXPECT_TRUE(rule);
        EXPECT_NE(l.find(QStringLiteral("LineFooter")), nullptr);
        expectWritten(l, c.written);
    }
}

}  // namespace
