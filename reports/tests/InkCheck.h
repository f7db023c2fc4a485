#pragma once
// Where the texts of a laid-out document put their ink, and what a reader
// would call a fault: a text cut at its box's side or below it, a line of a
// field that is not drawn, a rule or a box's border through a text, a field's
// text run into a label beside it.

#include <QFontMetricsF>
#include <QStringList>

#include "mv/report/Document.h"
#include "mv/report/Fonts.h"

namespace inkcheck {

inline QString where(const mv::report::Item& i) {
    return QStringLiteral("%1 (page %2, %3,%4 %5x%6)")
        .arg(i.name)
        .arg(i.page)
        .arg(i.rect.x())
        .arg(i.rect.y())
        .arg(i.rect.width())
        .arg(i.rect.height());
}

// The rules of a page: its lines and the borders of its boxes, each as a
// thin rectangle.
inline std::vector<std::pair<QString, QRectF>> rules(const std::vector<mv::report::Item>& items) {
    using mv::report::ControlKind;
    std::vector<std::pair<QString, QRectF>> out;
    for (const auto& i : items) {
        const double w = std::max(i.style.lineWidth, 1) / 2.0;
        if (i.kind == ControlKind::Line) {
            out.push_back({i.name, QRectF(QPointF(std::min(i.line.x1(), i.line.x2()) - w,
                                                  std::min(i.line.y1(), i.line.y2()) - w),
                                          QPointF(std::max(i.line.x1(), i.line.x2()) + w,
                                                  std::max(i.line.y1(), i.line.y2()) + w))});
        } else if (i.kind == ControlKind::Shape && i.style.outline) {
            const QRectF r(i.rect);
            out.push_back({i.name, QRectF(r.left() - w, r.top() - w, r.width() + 2 * w, 2 * w)});
            out.push_back({i.name, QRectF(r.left() - w, r.bottom() - w, r.width() + 2 * w, 2 * w)});
            out.push_back({i.name, QRectF(r.left() - w, r.top() - w, 2 * w, r.height() + 2 * w)});
            out.push_back({i.name, QRectF(r.right() - w, r.top() - w, 2 * w, r.height() + 2 * w)});
        }
    }
    return out;
}

// Every fault of the document, one text each; empty when it reads clean.
inline QStringList faults(const mv::report::Document& doc) {
    using mv::report::ControlKind;
    QStringList out;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        const auto& items = doc.items(p);
        const auto pageRules = rules(items);
        std::vector<std::pair<QString, QRectF>> pageLabels;  // the ink of every label
        for (const auto& i : items)
            if (i.kind == ControlKind::Label)
                for (const auto& run : mv::report::textRuns(i))
                    if (!run.text.trimmed().isEmpty()) pageLabels.push_back({i.name, run.ink});
        for (const auto& i : items) {
            if (i.kind != ControlKind::Label && i.kind != ControlKind::Field && i.kind != ControlKind::Check)
                continue;
            const auto runs = mv::report::textRuns(i);
            if (static_cast<qsizetype>(runs.size()) < i.lines.size())
                out << QStringLiteral("%1: %2 of its %3 lines are not drawn")
                           .arg(where(i))
                           .arg(i.lines.size() - static_cast<qsizetype>(runs.size()))
                           .arg(i.lines.size());
            for (const auto& run : runs) {
                if (run.text.trimmed().isEmpty()) continue;
                const QRectF& ink = run.ink;
                const QRectF box(i.rect);
                if (ink.left() < box.left() - 1 || ink.right() > box.right() + 1 ||
                    ink.bottom() > box.bottom() + 30 || ink.top() < box.top() - 30)
                    out << QStringLiteral("%1: \"%2\" leaves its box").arg(where(i), run.text);
                for (const auto& [rule, r] : pageRules)
                    if (r.intersects(ink))
                        out << QStringLiteral("%1: \"%2\" is crossed by %3").arg(where(i), run.text, rule);
                if (i.kind != ControlKind::Field) continue;
                for (const auto& [label, r] : pageLabels)
                    if (r.intersects(ink))
                        out << QStringLiteral("%1: \"%2\" runs into %3").arg(where(i), run.text, label);
            }
        }
    }
    return out;
}

}  // namespace inkcheck
