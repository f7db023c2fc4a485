// The PPh 4(2) slip and list layouts as the forms give them: their counts,
// section heights, print widths and margins, the page they fit on, and every
// name their fills write.

#include <gtest/gtest.h>

#include <QHash>

#include "COutF113309.h"
#include "COutF113310.h"
#include "COutF113311.h"
#include "COutF113312.h"
#include "COutF113316.h"
#include "COutF113317.h"
#include "LayoutGrid.h"
#include "Quillet.h"
#include "mv/report/Layout.h"
#include "rptD113206.h"
#include "rptF113309.h"
#include "rptF113310.h"
#include "rptF113311.h"
#include "rptF113312.h"
#include "rptF113316.h"
#include "rptF113317.h"

using namespace mv::report;

namespace {

TEST(Layout4_2Lint, SlipLayoutsHaveTheFormsControlsOnOneLegalPage) {
    Quillet::init();
    // The last three members have defaults, so a row states them only where it differs. They are
    // filled by position: rptF113317 has to give designed before it can set its left margin of 720
    // and its one tick box.
    const struct {
        QString file;
        int height, width, labels, fields, shapes, lines;
        QStringList written;
        bool designed = false;
        int left = 1080, checks = 0;
    } cases[] = {
        {rptF113309::layoutFile(), 14895, 9975, 70, 33, 7, 6,
         SlipPrintout::filledFields(COutF113309::shape())},
        {rptF113310::layoutFile(), 15840, 9750, 84, 41, 7, 5,
         SlipPrintout::filledFields(COutF113310::shape())},
        {rptF113311::layoutFile(), 13140, 9675, 48, 20, 6, 5,
         SlipPrintout::filledFields(COutF113311::shape()), true},
        {rptF113317::layoutFile(), 17550, 11085, 91, 32, 4, 8,
         SlipPrintout::filledFields(COutF113317::shape()), true, 720, 1},
        {rptF113312::layoutFile(), 14940, 10005, 52, 19, 4, 8,
         SlipPrintout::filledFields(COutF113312::shape())},
        {rptF113316::layoutFile(), 15825, 9990, 68, 25, 4, 11,
         SlipPrintout::filledFields(COutF113316::shape())},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        const Layout l = Layout::load(k.file);
        EXPECT_EQ(l.designed, k.designed);
        // front() needs a section to exist, and the counts below are taken from this one alone, so
        // a second section would hide controls from them.
        ASSERT_EQ(l.sections.size(), 1u);
        const Section& d = l.sections.front();
        EXPECT_EQ(d.height, k.height);
        EXPECT_EQ(d.printWidth, k.width);
        // Counts the controls by kind. value() gives zero for a kind that does not occur, which is
        // what the slips without a tick box expect.
        QHash<ControlKind, int> count;
        for (const Control& c : d.controls) ++count[c.kind];
        EXPECT_EQ(count.value(ControlKind::Label), k.labels);
        EXPECT_EQ(count.value(ControlKind::Field), k.fields);
        EXPECT_EQ(count.value(ControlKind::Check), k.checks);
        EXPECT_EQ(count.value(ControlKind::Shape), k.shapes);
        EXPECT_EQ(count.value(ControlKind::Line), k.lines);
        EXPECT_EQ(count.value(ControlKind::Image), 1);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({720, k.left, 0, 0}));
        EXPECT_TRUE(l.page.previewMaximized);
        // The widest slip is the one with the narrower margin: 720 + 11085 = 11805 of 12240 twips.
        // It is also the tallest, 720 + 17550 = 18270 of 20160.
        EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
        EXPECT_LE(l.page.marginTop + d.height, 20160);
        // The fill writes every field of the form, and only fields.
        QStringList fields, written;
        for (const Control& c : d.controls)
            if (c.kind == ControlKind::Field) fields << c.name.toUpper();
        for (const QString& name : k.written) written << name.toUpper();
        fields.sort();
        written.sort();
        // Both lists are in upper case and sorted, so only the names themselves matter. A field
        // the fill misses, a name without a field and a name listed twice each make them differ;
        // the count of fields above guards against a field lost from both.
        EXPECT_EQ(written, fields);
    }
    // The lottery slip's words go into a label.
    const Layout lottery = Layout::load(rptF113309::layoutFile());
    // Terbilang needs a check of its own, because the comparison above looks at fields only and a
    // label takes no part in it.
    const Control* words = lottery.find(QStringLiteral("Terbilang"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->kind, ControlKind::Label);
}

// The share-sale and bond slips: the fields where the forms place them, the
// captions and the rules the forms leave to the design on the fields' grid.
TEST(Layout4_2Lint, DesignedSlipsKeepTheirGrid) {
    Quillet::init();
    using layoutgrid::Band;
    // A band is a top, a bottom and the x positions of its column edges; a table whose columns
    // change on the way down needs one band for each arrangement. In rptF113311 the upper band has
    // six edges and so five columns, while the lower one drops the edge at 540 and has four.
    const struct {
        QString file;
        std::vector<Band> table;
    } cases[] = {
        {rptF113311::layoutFile(),
         {{5820, 7335, {0, 540, 2565, 5835, 6975, 9630}}, {7350, 7845, {0, 2565, 5835, 6975, 9630}}}},
        {rptF113317::layoutFile(), {{5595, 10995, {0, 7875, 11015}}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        const Layout l = Layout::load(k.file);
        layoutgrid::expectGrid(l.sections.front(), k.table, layoutgrid::OnGrid::CaptionsAndTicks);
    }
    // The bond's not-withheld tick, cleared as laid out.
    const Layout bond = Layout::load(rptF113317::layoutFile());
    const Control* tick = bond.find(QStringLiteral("optPPhFinTdkDiptg"));
    // The pointer is asserted first, since both its kind and its state are read below.
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->kind, ControlKind::Check);
    EXPECT_FALSE(tick->checked);
}

TEST(Layout4_2Lint, TheSlipListHasItsSectionsInLandscape) {
    Quillet::init();
    // The master holds the page's head and foot and two places for subreports; the two row layouts
    // are loaded and checked further down in this test.
    const Layout master = Layout::load(rptD113206::layoutFile());
    EXPECT_TRUE(master.page.landscape);
    EXPECT_EQ(QList<int>({master.page.marginTop, master.page.marginLeft, master.page.marginBottom,
                          master.page.marginRight}),
              QList<int>({720, 2520, 720, 0}));
    EXPECT_TRUE(master.page.previewMaximized);
    QList<int> heights;
    for (const Section& s : master.sections) {
        heights << s.height;
        EXPECT_EQ(s.printWidth, 16005);
        // Each band ends at 2520 + 16005 = 18525 twips from the paper's left side. The limit comes
        // from pageWidth() because this page is landscape.
        EXPECT_LE(master.page.marginLeft + s.printWidth, master.page.pageWidth());
    }
    // The whole list is compared, so the number and order of the five sections are held together
    // with their heights.
    EXPECT_EQ(heights, QList<int>({1440, 810, 1800, 285, 3540}));
    // These must be fields and not merely exist: a label of the same name would pass a check for
    // presence alone.
    for (const char* name : {"MS_PAJAK", "TH_PAJAK", "NMWP", "NPWP", "ttdPJBT", "JbtnPjbt", "KOTA_WP",
                             "TGLCTK", "BLNCTK", "THNCTK"}) {
        const Control* c = master.find(QLatin1String(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind, ControlKind::Field) << name;
    }
    for (const char* name : {"SubReport1", "SubReport2", "LineHeader", "LineFooter"})
        EXPECT_NE(master.find(QLatin1String(name)), nullptr) << name;
    // The two layouts differ here only in the names of their totals; the section heights, the
    // eight rules and the row fields are the same for both. The braces hold pairs of one type, so
    // an added layout must come as a file name and a QStringList too.
    for (const auto& [file, totals] :
         {std::pair{rptD113206a::layoutFile(), QStringList{u"A6"_qs, u"A7"_qs}},
          std::pair{rptD113206b::layoutFile(), QStringList{u"B6"_qs, u"B7"_qs}}}) {
        SCOPED_TRACE(file.toStdString());
        const Layout l = Layout::load(file);
        QList<int> h;
        for (const Section& s : l.sections) h << s.height;
        EXPECT_EQ(h, QList<int>({300, 270, 405}));
        const Section* detail = l.section(SectionKind::Detail);
        ASSERT_NE(detail, nullptr);
        // Eight rules go with the seven fields DA1 to DA7. Each has to stretch, because DA2, DA3
        // and DA5 may grow and a rule that kept its length would break off above the bottom of the
        // taller row.
        int rules = 0;
        for (const Control& c : detail->controls)
            if (c.kind == ControlKind::Line) {
                ++rules;
                EXPECT_TRUE(c.stretch) << c.name.toStdString();
            }
        EXPECT_EQ(rules, 8);
        for (const char* grows : {"DA2", "DA3", "DA5"})
            EXPECT_TRUE(l.find(QLatin1String(grows))->canGrow) << grows;
        // Totals and row fields are looked up in the whole layout, not in the detail section, so
        // this proves that the names exist as fields but not in which section they stand.
        for (const QString& name : totals + QStringList{u"DA1"_qs, u"DA2"_qs, u"DA3"_qs, u"DA4"_qs, u"DA5"_qs,
                                                        u"DA6"_qs, u"DA7"_qs}) {
            const Control* c = l.find(name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            EXPECT_EQ(c->kind, ControlKind::Field);
        }
    }
}

TEST(Layout4_2Lint, TheOneLayoutListsHaveTheirSectionsAndPage) {
    Quillet::init();
    // One row for each list that prints from a single layout. Only the first is landscape, which
    // goes with its left margin of 2520 and its width of 17370.
    const struct {
        const char* file;
        QList<int> heights;
        int width, left, rowRules;
        bool landscape;
    } cases[] = {
        {":/layouts/pph4/rptD113208.json", {1920, 1170, 255, 285, 4200}, 17370, 2520, 7, true},
        {":/layouts/pph4/rptDSewaTnhBgn.json", {1260, 855, 285, 15, 4245}, 10140, 1080, 7, false},
        {":/layouts/pph4/rptDJasaKonstruksi.json", {1275, 855, 285, 15, 4245}, 10140, 1080, 6, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const Layout l = Layout::load(QLatin1String(k.file));
        EXPECT_EQ(l.page.landscape, k.landscape);
        EXPECT_TRUE(l.page.previewMaximized);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({720, k.left, 720, 0}));
        QList<int> heights;
        for (const Section& s : l.sections) {
            heights << s.height;
            EXPECT_EQ(s.printWidth, k.width);
            // The landscape list ends at 2520 + 17370 = 19890 twips and the two portrait ones at
            // 1080 + 10140 = 11220, so each is measured against the width of its own page.
            EXPECT_LE(l.page.marginLeft + s.printWidth, l.page.pageWidth());
        }
        EXPECT_EQ(heights, k.heights);
        // The number of rules differs from list to list, but the demand to stretch does not: A2
        // may grow in all three, and the rules have to reach the bottom of the grown row.
        int rules = 0;
        for (const Control& c : l.section(SectionKind::Detail)->controls)
            if (c.kind == ControlKind::Line) {
                ++rules;
                EXPECT_TRUE(c.stretch) << c.name.toStdString();
            }
        EXPECT_EQ(rules, k.rowRules);
        EXPECT_TRUE(l.find(QStringLiteral("A2"))->canGrow);
        for (const char* name : {"MS_PAJAK", "TH_PAJAK", "NMWP", "NPWP", "ttdPJBT", "JbtnPjbt", "KOTA_WP",
                                 "TGLCTK", "BLNCTK", "THNCTK", "A1", "LineHeader", "LineFooter"})
            EXPECT_NE(l.find(QLatin1String(name)), nullptr) << name;
    }
}

TEST(Layout4_2Lint, TheDailyListKeepsItsWholeHeadInThePageHeader) {
    Quillet::init();
    const Layout l = Layout::load(QStringLiteral(":/layouts/pph4/rptD113207.json"));
    EXPECT_FALSE(l.page.landscape);
    EXPECT_TRUE(l.page.previewMaximized);
    EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
              QList<int>({720, 1080, 720, 0}));
    QList<int> heights;
    for (const Section& s : l.sections) {
        heights << s.height;
        EXPECT_EQ(s.printWidth, 10740);
    }
    // The two sections of height zero must still be present, since the list is compared entry by
    // entry. The sum checked next repeats these heights as plain numbers, 720 + 3315 + 8835 + 4425
    // + 720 = 18015, so a changed height has to be entered in both places.
    EXPECT_EQ(heights, QList<int>({0, 3315, 285, 0, 4425}));
    // The head, the 31 day rows and the signature fit one Legal page.
    EXPECT_LE(720 + 3315 + 31 * 285 + 4425 + 720, 20160);
    // The names are gathered from the page header alone. A search of the whole layout would also
    // pass if one of them had moved to another section and no longer stood in the head.
    QStringList head;
    for (const Control& c : l.section(SectionKind::PageHeader)->controls) head << c.name;
    for (const char* name : {"BURSA", "MS_PAJAK", "TH_PAJAK", "Image1"})
        EXPECT_TRUE(head.contains(QLatin1String(name))) << name;
}

}  // namespace
