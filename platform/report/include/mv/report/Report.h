#pragma once
// A report designer: a layout and the events its printout handles. A
// designer subclasses Report, loads its layout in its constructor and
// overrides the events it needs; it reaches its controls by name.
//
//     class rptF113301 : public mv::report::Report {
//       public:
//         rptF113301() : Report(QStringLiteral(":/layouts/pph21/rptF113301.json")) {}
//     };
//     auto r = std::make_shared<rptF113301>();
//     r->field("B13").text = "1.000.000";
//     mv::report::Document doc = r->run();
//
// Rows come only from code: a repeated detail band asks for each further row
// with SectionEvent::printAgain() in its format event. An exception leaving
// an event shows its description once (OK only, no title of its own) and
// ends that event; a failing format also ends its band.

#include <QString>
#include <memory>

#include "mv/report/Document.h"
#include "mv/report/Layout.h"

namespace mv::report {

class SectionEvent {
  public:
    SectionEvent(SectionKind section, int page) : section_(section), page_(page) {}
    SectionKind section() const { return section_; }
    int pageNumber() const { return page_; }
    // In a repeated detail's format: print this pass's row and come back
    // for another.
    void printAgain() { again_ = true; }
    bool printAgainRequested() const { return again_; }

  private:
    SectionKind section_;
    int page_;
    bool again_ = false;
};

class Report {
  public:
    explicit Report(const QString& layoutFile);
    explicit Report(Layout layout);
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return layout_.name; }
    // The title of the document's preview: its caption, else its name.
    const QString& caption() const { return layout_.caption.isEmpty() ? layout_.name : layout_.caption; }
    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    PageSetup& pageSetup() { return layout_.page; }

    // Controls by name, without regard to case. A name the layout does not
    // hold, or one of another kind, raises mv::Error.
    Control& control(const QString& name);
    Control& field(const QString& name);
    Control& label(const QString& name);
    Control& checkBox(const QString& name);
    Control& line(const QString& name);
    Control& subReport(const QString& name);

    // Lays the report out once and gives its pages.
    Document run();

  protected:
    virtual void reportStart() {}
    virtual void reportEnd() {}
    virtual void format(SectionEvent&) {}
    virtual void beforePrint(SectionEvent&) {}
    virtual void afterPrint(SectionEvent&) {}

  private:
    friend class Engine;
    Control& ofKind(const QString& name, ControlKind kind);
    Layout layout_;
};

// The picture drawn for an image control: the emblem resource is replaced
// by "emblem.png" of the application folder when there is one.
QString imageSource(const QString& text);

}  // namespace mv::report
