// The PPh 15 layouts as the family's forms give them: section heights,
// print widths and margins, the one Legal page of the return and the slips,
// every name the fills write, and the grid of the designs: coordinates on
// 15 twips, rules on column edges, no text crossing a column edge by more
// than 15 twips, no two texts overlapping.

#include <gtest/gtest.h>

#include "COutF113205.h"
#include "LayoutGrid.h"
#include "Quillet.h"
#include "mv/report/Layout.h"
#include "rptF113205.h"

using namespace mv::report;

namespace {

void expectWritten(const Layout& l, const QStringList& names) {
    for (const QString& name : names) {
        const Control* c = l.find(name);
        ASSERT_NE(c, nullptr) << l.name.toStdString() << " " << name.toStdString();
        EXPECT_TRUE(c->text.isEmpty() || c->kind == ControlKind::Label || c->kind == ControlKind::Check)
            << name.toStdString();
    }
}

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
    ASSERT_EQ(l.sections.size(), 1u);
    const Section& d = l.sections.front();
    EXPECT_EQ(d.height, 17790);
    EXPECT_EQ(d.printWidth, 10020);
    EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
    EXPECT_LE(l.page.marginTop + d.height, 20160);
    expectWritten(l, COutF113205::writtenNames());
    for (const char* box : {"chkC1", "chkC2", "chkC3", "chkC4", "chkC5"})
        EXPECT_EQ(l.find(QLatin1String(box))->kind, ControlKind::Check) << box;
    for (const char* name : {"Image2", "Label556", "Label571", "Label579", "Label580", "Label581"})
        EXPECT_NE(l.find(QLatin1String(name)), nullptr) << name;
    // The table's five columns, from the column heads to the total.
    const Control* total = l.find(QStringLiteral("Line8"));
    ASSERT_NE(total, nullptr);
    layoutgrid::expectGrid(d, {{4485, total->top, {45, 3600, 4680, 6570, 7425, 9960}}},
                           layoutgrid::OnGrid::EveryControl);
}

}  // namespace
