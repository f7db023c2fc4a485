#pragma once
// Where the texts of a laid-out document put their ink, and what a reader
// would call a fault: a text cut at its box's side or below it, a line of a
// field that is not drawn, a rule or a box's border through a text or
// touching it (nearer than the room the engine keeps beside a rule), a
// field's text run into a label beside it, two fields on one line with less
// than a blank between them (the day, month and year of a date read as one
// word).

#include <QFontMetricsF>
#include <QStringList>
#include <tuple>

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
// How near a text's ink may come to a rule's ink: the room a field keeps
// beside its column's rule even where it needs the room, less a twip of
// rounding.
inline constexpr double kTouch = mv::report::kRuleClear - 1;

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

// The width of a blank in the font a text is drawn in.
inline double blankOf(const mv::report::Item& i) {
    const double size = i.shrunkTo > 0 ? i.shrunkTo : i.style.size;
    const QFont f = mv::report::reportFont(i.style.font, size, i.style.bold, i.style.italic);
    return mv::report::textWidth(f, QStringLiteral(" "));
}

// Whether a text's ink comes nearer a rule than the room the engine keeps:
// a rule beside it (the inner margins of its box), or, for a value at its
// own size, a rule above its capitals or below its baseline (a row's first
// line under the heading's rule). A value drawn smaller to fit is already
// squeezed into its box; its side margins still count.
inline bool touches(const QRectF& ink, double baseline, const QRectF& rule, bool value) {
    if (rule.height() > rule.width()) {
        if (rule.top() >= ink.bottom() || rule.bottom() <= ink.top()) return false;
        const double room = std::max(rule.left() - ink.right(), ink.left() - rule.right());
        return room >= 0 && room < kTouch;
    }
    if (!value || rule.left() >= ink.right() || rule.right() <= ink.left()) return false;
    const double room = std::max(rule.top() - baseline, ink.top() - rule.bottom());
    return room >= 0 && room < kTouch;
}

// Whether `b` stands on the line of `a` (their capitals overlap by half the
// smaller) less than `blank` beside it, with no rule between them.
inline bool nextOnOneLine(const QRectF& a, const QRectF& b, double blank,
                          const std::vector<std::pair<QString, QRectF>>& rules) {
    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (shared < std::min(a.height(), b.height()) / 2) return false;
    const double from = std::min(a.right(), b.right()), to = std::max(a.left(), b.left());
    if (to - from >= blank) return false;
    for (const auto& rule : rules) {
        const QRectF& r = rule.second;
        if (r.width() < r.height() && r.left() >= from && r.right() <= to && r.top() < a.bottom() &&
            r.bottom() > a.top())
            return false;
    }
    return true;
}

// Every fault of the document, one text each; empty when it reads clean.
inline QStringList faults(const mv::report::Document& doc) {
    using mv::report::ControlKind;
    QStringList out;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        const auto& items = doc.items(p);
        const auto pageRules = rules(items);
        std::vector<std::pair<QString, QRectF>> pageLabels;           // the ink of every label
        std::vector<std::tuple<QString, QRectF, double>> pageFields;  // every field's, with its blank
        for (const auto& i : items) {
            if (i.kind != ControlKind::Label && i.kind != ControlKind::Field) continue;
            for (const auto& run : mv::report::textRuns(i)) {
                if (run.text.trimmed().isEmpty()) continue;
                if (i.kind == ControlKind::Label)
                    pageLabels.push_back({i.name, run.ink});
                else
                    pageFields.push_back({i.name, run.ink, blankOf(i)});
            }
        }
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
                for (const auto& [rule, r] : pageRules) {
                    if (r.intersects(ink))
                        out << QStringLiteral("%1: \"%2\" is crossed by %3").arg(where(i), run.text, rule);
                    else if (touches(ink, run.origin.y(), r, i.kind == ControlKind::Field && i.shrunkTo == 0))
                        out << QStringLiteral("%1: \"%2\" touches %3").arg(where(i), run.text, rule);
                }
                if (i.kind != ControlKind::Field) continue;
                for (const auto& [label, r] : pageLabels)
                    if (r.intersects(ink))
                        out << QStringLiteral("%1: \"%2\" runs into %3").arg(where(i), run.text, label);
                for (const auto& [field, r, blank] : pageFields)
                    if (field != i.name && ink.left() <= r.left() &&
                        nextOnOneLine(ink, r, std::min(blank, blankOf(i)), pageRules))
                        out << QStringLiteral("%1: \"%2\" runs into %3").arg(where(i), run.text, field);
            }
        }
    }
    return out;
}

}  // namespace inkcheck
