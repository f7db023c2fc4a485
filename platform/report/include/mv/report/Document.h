#pragma once
// The result of one run of a report: its pages and, on each, the items laid
// out in page twips (margins included). A Document cannot be changed; the
// preview, the printer and the PDF all draw it, so they show the same lines.

#include <QLine>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "mv/report/Layout.h"

class QPainter;

namespace mv::report {

struct Item {
    int page = 1;  // from 1
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect rect;         // page twips; for a line the box of its two points
    QLine line;         // lines only, page twips
    QStringList lines;  // laid-out text lines (labels, fields, check boxes)
    Style style;
    bool checked = false;
    QString image;        // pictures: the resource or file drawn
    double shrunkTo = 0;  // points: drawn smaller than its style to fit its box; 0 when not
    int insetLeft = 0;    // the inner margins of a text, twips (kTextInset clear of a rule beside it, else 0)
    int insetRight = 0;
};

// Where a check box's caption starts, from the control's left.
inline constexpr int kCheckTextLeft = 225;

// One laid-out line of a text as it is drawn: its start on the baseline and
// the box of its ink (capitals' top to descenders' bottom, trailing blanks
// left out), in page twips.
struct TextRun {
    QString text;
    QPointF origin;
    QRectF ink;
};

// The lines of a label, field or check box where they are drawn. A text
// keeps its inner margins (insetLeft, insetRight) where the box has the
// room, and shares what room there is otherwise, a left- or right-aligned
// field never less than keptInset of them; a box that holds one line sets it with its capitals centred
// on the box's height, so a value and its caption in boxes side by side share one baseline; a taller box sets
// its lines from the top, each centred in its line's height, and centres them when it is less than a line
// taller.
std::vector<TextRun> textRuns(const Item& item);
// The part of each inner margin that the item's text keeps even where it
// needs the room (keptInset for a left- or right-aligned field, else none).
std::pair<int, int> keptInsets(const Item& item);

struct DocumentData {
    QString title;  // the designer's name
    PageSetup page;
    std::vector<std::vector<Item>> pages;
};

class Document {
  public:
    Document();
    explicit Document(std::shared_ptr<const DocumentData> data);

    const QString& title() const { return d_->title; }
    const PageSetup& pageSetup() const { return d_->page; }
    int pageCount() const { return static_cast<int>(d_->pages.size()); }
    const std::vector<Item>& items(int page) const;
    // The first item of that name on the page (0: any page), without regard
    // to case; null when there is none.
    const Item* find(const QString& name, int page = 0) const;
    std::vector<const Item*> findAll(const QString& name) const;

    // Draws a page; the painter's unit must be the twip.
    void paint(QPainter& painter, int page) const;
    // Writes every page to a PDF at 1440 dpi, whole and for its owner only
    // (mv::writeOwnerOnly); false with the reason.
    bool writePdf(const QString& path, QString* error = nullptr) const;
    // One item per line, for golden files.
    QString dump() const;

  private:
    std::shared_ptr<const DocumentData> d_;
};

}  // namespace mv::report
