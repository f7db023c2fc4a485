#pragma once
// The result of one run of a report: its pages and, on each, the items laid
// out in page twips (margins included). A Document cannot be changed; the
// preview, the printer and the PDF all draw it, so they show the same lines.

#include <QLine>
#include <QRect>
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
    QString image;         // pictures: the resource or file drawn
    bool oneLine = false;  // a field that does not grow draws its first line only
};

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
