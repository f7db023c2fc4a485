// The PPh 22 layouts as the forms give them: section heights, print widths,
// margins and the page they fit on, the designed flag, every name the fills
// write, the designed slips on the grid and on the cigarette slip's blocks.

#include <gtest/gtest.h>

#include <QHash>

#include "COutF113202.h"
#include "COutF113303.h"
#include "COutF113304.h"
#include "COutF113305.h"
#include "Quillet.h"
#include "mv/report/Layout.h"
#include "rptF113202.h"
#include "rptF113303.h"
#include "rptF113304.h"
#include "rptF113305.h"

using namespace mv::report;

namespace {

// Gives a sorted copy in upper case, so that two lists of names compare equal whatever their order
// or case. Repeated names stay in the copy, so a name that occurs twice on one side only still
// makes the comparison fail.
QStringList upper(const QStringList& names) {
    QStringList out;
    for (const QString& n : names) out << n.toUpper();
    out.sort();
    return out;
}

TEST(Layout22Lint, TheReturnAndSlipsHaveTheirSectionOnOneLegalPage) {
    Quillet::init();
    // One row for each slip. The number of fields is given apart from the written names, which
    // come from the same shape the fill uses.
    const struct {
        QString file;
        int height, width, fields;
        QStringList written;
        bool designed;
    } cases[] = {
        {rptF113305::layoutFile(), 13815, 9345, 18, SlipPrintout::filledFields(COutF113305::shape()), true},
        {rptF113303::layoutFile(), 16770, 9345, 45, SlipPrintout::filledFields(COutF113303::shape()), true},
        {rptF113304::layoutFile(), 15600, 9345, 40, SlipPrintout::filledFields(COutF113304::shape()), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        const Layout l = Layout::load(k.file);
        EXPECT_EQ(l.designed, k.designed);
        // The single section is asserted before front() is called, which is undefined on an empty
        // list. A failure here ends the whole test, so the slips after this one are not checked in
        // that run.
        ASSERT_EQ(l.sections.size(), 1u);
        const Section& d = l.sections.front();
        EXPECT_EQ(d.height, k.height);
        EXPECT_EQ(d.printWidth, k.width);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({720, 1080, 0, 0}));
        EXPECT_FALSE(l.page.landscape);
        EXPECT_TRUE(l.page.previewMaximized);
        EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
        // The tallest slip is 16770 high and ends at 720 + 16770 = 17490 of the 20160 twips of a
        // Legal page. All three are 9345 wide and end at 1080 + 9345 = 10425 of 12240.
        EXPECT_LE(l.page.marginTop + d.height, 20160);
        // The fill writes every field of the form, and only fields.
        QStringList fields;
        for (const Control& c : d.controls)
            if (c.kind == ControlKind::Field) fields << c.name;
        // The fixed count catches what the comparison below cannot: a field taken out of both the
        // layout and the fill would leave the two lists equal, but one short of the form.
        EXPECT_EQ(fields.size(), k.fields);
        EXPECT_EQ(upper(k.written), upper(fields));
        for (const char* name : {"Image2", "Shape1", "Shape8", "Label273"})
            EXPECT_NE(l.find(QLatin1String(name)), nullptr) << name;
    }
}

TEST(Layout22Lint, TheReturnHasEveryControlItsFillWrites) {
    const Layout l = Layout::load(rptF113202::layoutFile());
    EXPECT_FALSE(l.designed);
    ASSERT_EQ(l.sections.size(), 1u);
    const Section& d = l.sections.front();
    EXPECT_EQ(d.height, 18075);
    EXPECT_EQ(d.printWidth, 10395);
    // An exact sum, not a limit: 720 + 18075 = 18795, which leaves 1365 twips of the 20160 of a
    // Legal page. A change of the top margin or the height has to be carried over to this figure.
    EXPECT_EQ(l.page.marginTop + d.height, 18795);
    EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
    EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
              QList<int>({720, 1080, 0, 0}));
    // The subscript adds a kind at zero when it is first met, and value() gives zero for a kind
    // that never occurs, so a missing kind shows up as a wrong number.
    QHash<ControlKind, int> count;
    for (const Control& c : d.controls) ++count[c.kind];
    EXPECT_EQ(count.value(ControlKind::Check), 8);
    EXPECT_EQ(count.value(ControlKind::Image), 1);
    for (const QString& name : COutF113202::writtenNames()) {
        const Control* c = l.find(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        // The kind expected of a written name is settled in this order: a name among the code
        // labels must be a label, else one that begins with chkC must be a tick box, and whatever
        // remains must be a field.
        const bool label = COutF113202::codeLabels().contains(name);
        const bool check = name.startsWith(u"chkC");
        EXPECT_EQ(c->kind, label   ? ControlKind::Label
                           : check ? ControlKind::Check
                                   : ControlKind::Field)
            << name.toStdString();
    }
    // Sizes and counts would not notice a control that has moved, so two controls are pinned by
    // their left and top.
    const Control* npwp = l.find(QStringLiteral("NPWP"));
    EXPECT_EQ(QList<int>({npwp->left, npwp->top}), QList<int>({2610, 3585}));
    const Control* copies = l.find(QStringLiteral("Label2"));
    EXPECT_EQ(QList<int>({copies->left, copies->top}), QList<int>({6945, 30}));
}

// The import and industry slips keep the cigarette slip's blocks: above its
// table at the same offsets from the top, from the words down at the same
// offsets from the bottom; only the table between them differs.
TEST(Layout22Lint, TheDesignedSlipsKeepTheCigaretteSlipsBlocks) {
    const Layout base = Layout::load(rptF113305::layoutFile());
    // A reference into base, which therefore has to stay alive through the loop below.
    const Section& b = base.sections.front();
    // Both bounds are tops in the cigarette slip, never in the slip compared with it. The range
    // skipped is half open: a control at 6225 belongs to the table, one at 8145 already to the
    // words.
    constexpr int kTableTop = 6225, kWordsTop = 8145;
    for (const QString& file : {rptF113303::layoutFile(), rptF113304::layoutFile()}) {
        SCOPED_TRACE(file.toStdString());
        const Layout l = Layout::load(file);
        const Section& d = l.sections.front();
        // The difference in height is how far the lower blocks move down. For rptF113303 it is
        // 16770 - 13815 = 2955, so a control at 8145 is expected at 11100; for rptF113304 it is
        // 1785, which gives 9930.
        const int shift = d.height - b.height;
        int shared = 0;
        for (const Control& c : b.controls) {
            if (c.top >= kTableTop && c.top < kWordsTop) continue;
            const Control* o = l.find(c.name);
            // Only a label may be absent from the other slip. One that is present under the same
            // name goes on to the comparison of its place and size, and a missing control of
            // another kind fails at the ASSERT.
            if (c.name == u"Label273" || c.kind == ControlKind::Label) {
                // Captions of the same role keep their place; the titles and
                // the copy lines differ in their words only.
                if (!o) continue;
            }
            ASSERT_NE(o, nullptr) << c.name.toStdString();
            const int top = c.top < kTableTop ? c.top : c.top + shift;
            EXPECT_EQ(QList<int>({o->left, o->top, o->width, o->height}),
                      QList<int>({c.left, top, c.width, c.height}))
                << c.name.toStdString();
            ++shared;
        }
        // Absent labels are passed over in silence, so this floor keeps the test from passing when
        // hardly anything was compared: at least 61 controls must have been matched in each slip.
        EXPECT_GT(shared, 60);
    }
}

// Every coordinate of the designed slips on the 15-twip grid, but for the
// fields the cigarette form places itself.
TEST(Layout22Lint, TheDesignedSlipsStandOnTheGrid) {
    // Names listed here are left out altogether, size as well as position, in all three slips.
    const QStringList placed = {QStringLiteral("KOTA_WP")};
    for (const QString& file :
         {rptF113303::layoutFile(), rptF113304::layoutFile(), rptF113305::layoutFile()}) {
        SCOPED_TRACE(file.toStdString());
        const Layout l = Layout::load(file);
        for (const Control& c : l.sections.front().controls) {
            if (placed.contains(c.name)) continue;
            // With left, top, width and height all multiples of 15, the right and bottom edges
            // fall on the grid too. 15 twips are a ninety-sixth of an inch.
            for (int v : {c.left, c.top, c.width, c.height}) EXPECT_EQ(v % 15, 0) << c.name.toStdString();
        }
    }
}

}  // namespace

namespace {

TEST(Layout22Lint, TheListsHaveTheirSectionsAndPage) {
    Quillet::init();
    // The heights are listed in the order of the sections, and left and bottom are page margins.
    // rowRules counts the vertical lines of a detail row, and growing names the fields that may
    // make the row taller.
    const struct {
        const char* file;
        QList<int> heights;
        int width, left, bottom, rowRules;
        bool landscape;
        QStringList growing;
    } cases[] = {
        {":/layouts/pph22/rptD113204.json",
         {2190, 1425, 345, 360, 4305},
         10395,
         1080,
         0,
         8,
         false,
         {"A2", "A3"}},
        {":/layouts/pph22/rptD113203.json",
         {2865, 855, 285, 315, 4305},
         10365,
         1080,
         0,
         6,
         false,
         {"A2", "A3"}},
        {":/layouts/pph22/rptDImporDbyrSdr.json",
         {1245, 855, 285, 15, 4245},
         10065,
         1080,
         720,
         6,
         false,
         {"A2"}},
        {":/layouts/pph22/rptD113202a.json", {315, 285, 405}, 16035, 720, 0, 7, true, {"A2"}},
        {":/layouts/pph22/rptD113202b.json", {345, 285, 405}, 16035, 720, 0, 7, true, {"A2"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const Layout l = Layout::load(QLatin1String(k.file));
        EXPECT_FALSE(l.designed);
        EXPECT_EQ(l.page.landscape, k.landscape);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({720, k.left, k.bottom, 0}));
        // Comparing the list as a whole fixes the number and order of the sections along with
        // their heights, so a section added, dropped or moved fails even when the other heights
        // are right.
        QList<int> heights;
        for (const Section& s : l.sections) {
            heights << s.height;
            EXPECT_EQ(s.printWidth, k.width);
            // The limit is asked of the page, because these cases are partly portrait and partly
            // landscape and no single width would serve for both.
            EXPECT_LE(l.page.marginLeft + s.printWidth, l.page.pageWidth());
        }
        EXPECT_EQ(heights, k.heights);
        // Each line of the row must stretch, since a growing field makes the row taller and a
        // fixed rule would end above its bottom. The count then catches a rule that is missing or
        // one too many.
        int rules = 0;
        for (const Control& c : l.section(SectionKind::Detail)->controls)
            if (c.kind == ControlKind::Line) {
                ++rules;
                EXPECT_TRUE(c.stretch) << c.name.toStdString();
            }
        EXPECT_EQ(rules, k.rowRules);
        for (const QString& name : k.growing) EXPECT_TRUE(l.find(name)->canGrow) << name.toStdString();
    }
    // The host of the oil and gas list: landscape, every band within the
    // page's width less its margins.
    const Layout host = Layout::load(QStringLiteral(":/layouts/pph22/rptD113202.json"));
    EXPECT_TRUE(host.page.landscape);
    EXPECT_TRUE(host.page.previewMaximized);
    EXPECT_EQ(QList<int>(
                  {host.page.marginTop, host.page.marginLeft, host.page.marginBottom, host.page.marginRight}),
              QList<int>({720, 2520, 720, 0}));
    QList<int> heights;
    // The bands are 16035 wide, the same as rptD113202a and rptD113202b above. The right end is
    // given exactly, 2520 + 16035 = 18555, so the margin and the width cannot drift against each
    // other unnoticed.
    for (const Section& s : host.sections) {
        heights << s.height;
        EXPECT_EQ(s.printWidth, 16035);
        EXPECT_EQ(host.page.marginLeft + s.printWidth, 18555);
    }
    // The five bands add up to 8955 twips, with the tallest at 3510. The check after this one
    // holds each band by itself to 12240 - 1440 = 10800, the page less its top and bottom margins.
    EXPECT_EQ(heights, QList<int>({2535, 855, 1740, 315, 3510}));
    // Every band fits the landscape page's height less its margins.
    for (const Section& s : host.sections) EXPECT_LE(s.height, 12240 - 1440);
    for (const char* name : {"SubReport1", "SubReport2", "komoditi", "Tarif", "LineHeader", "LineFooter"})
        EXPECT_NE(host.find(QLatin1String(name)), nullptr) << name;
}

}  // namespace
