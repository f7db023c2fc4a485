#pragma once
// The grid of a designed layout's section: its coordinates on the 15-twip
// grid (the captions and ticks, or every control), every column rule on a
// column edge of the table, no text crossing a column edge of its band by
// more than 15 twips, and no two texts overlapping.

#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <vector>

#include "mv/report/Layout.h"

namespace layoutgrid {

constexpr int kTolerance = 15;

struct Band {
    int top, bottom;
    QList<int> edges;
};

inline bool isText(const mv::report::Control& c) {
    using mv::report::ControlKind;
    return (c.kind == ControlKind::Label && !c.text.isEmpty()) || c.kind == ControlKind::Field ||
           c.kind == ControlKind::Check;
}

enum class OnGrid { CaptionsAndTicks, EveryControl };

inline void expectGrid(const mv::report::Section& d, const std::vector<Band>& table, OnGrid onGrid) {
    using mv::report::Control;
    using mv::report::ControlKind;
    QList<int> ruleEdges;
    for (const Band& b : table) ruleEdges += b.edges;
    for (const Control& c : d.controls) {
        SCOPED_TRACE(c.name.toStdString());
        if (onGrid == OnGrid::EveryControl || c.kind == ControlKind::Label || c.kind == ControlKind::Check) {
            for (int v : {c.left, c.top, c.width, c.height}) EXPECT_EQ(v % 15, 0) << v;
        }
        // Every column rule stands on a column edge.
        if (c.kind == ControlKind::Line && c.left == c.x2()) {
            EXPECT_TRUE(ruleEdges.contains(c.left)) << c.left;
        }
        if (!isText(c)) continue;
        // No text crosses a column edge of its row by more than 15 twips.
        for (const Band& b : table) {
            if (c.top < b.top || c.top >= b.bottom) continue;
            for (int edge : b.edges)
                EXPECT_FALSE(c.left < edge - kTolerance && c.left + c.width > edge + kTolerance)
                    << "crosses " << edge;
        }
        // No two texts overlap.
        for (const Control& o : d.controls) {
            if (&o == &c || !isText(o)) continue;
            const QRect both =
                QRect(c.left, c.top, c.width, c.height).intersected(QRect(o.left, o.top, o.width, o.height));
            EXPECT_FALSE(both.width() > kTolerance && both.height() > kTolerance)
                << "overlaps " << o.name.toStdString();
        }
    }
}

}  // namespace layoutgrid
