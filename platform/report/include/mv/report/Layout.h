#pragma once
// A printed form's layout, read from a JSON file ("morvane-layout/1"):
// page set-up, styles and sections of controls, all in twips (1440 to the
// inch). One control per line:
//
//     [kind, name, left, top, width, height, text, style]
//     ["line", name, x1, y1, x2, y2, "", style]
//     ["pagebreak", name, top]
//
// An optional ninth element holds flags: {"canGrow": true},
// {"stretch": true}, {"visible": false}, {"checked": true}.
// Captions are kept exactly: "\n" breaks the line and every blank counts.
// Names are unique within a file and found without regard to case.

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mv::report {

inline constexpr int kTwipsPerInch = 1440;

// A layout that cannot be read: names the file and, where known, the control.
class LayoutError : public std::runtime_error {
  public:
    LayoutError(const QString& file, const QString& control, const QString& reason);
    const QString& file() const { return file_; }
    const QString& control() const { return control_; }
    QString description() const { return QString::fromUtf8(what()); }

  private:
    QString file_;
    QString control_;
};

enum class ControlKind { Label, Field, Check, Shape, Line, Image, SubReport, PageBreak };
enum class SectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
enum class Align { Left, Center, Right };

QString kindName(ControlKind kind);
QString sectionName(SectionKind kind);

// What a control looks like. A control's style is the style named after its
// kind ("label", "field", ...) overlaid with its own named style.
struct Style {
    QString font = QStringLiteral("Times New Roman");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    QColor color = Qt::black;
    QColor fill;          // shapes and text boxes; invalid: no fill
    bool outline = true;  // shapes
    int lineWidth = 15;   // twips, lines and outlines
};

class Report;

struct Control {
    ControlKind kind = ControlKind::Label;
    QString name;
    // Box in section twips; a line runs from (left, top) to (right(), bottom()).
    int left = 0, top = 0, width = 0, height = 0;
    QString text;  // caption, field text, picture resource
    QString styleName;
    bool canGrow = false;
    bool stretch = false;
    bool visible = true;
    bool checked = false;
    std::shared_ptr<Report> report;  // sub-reports: set in the host's reportStart

    // A line's end point.
    int x2() const { return left + width; }
    int y2() const { return top + height; }
};

struct Section {
    SectionKind kind = SectionKind::Detail;
    int height = 0;
    bool repeat = false;
    int printWidth = 0;
    std::vector<Control> controls;
};

struct PageSetup {
    int paper = 5;  // the printer paper code; 5 is Legal
    int paperWidth = 12240;
    int paperHeight = 20160;
    bool landscape = false;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    bool previewMaximized = false;

    // The page as laid out: a landscape page swaps width and height.
    int pageWidth() const { return landscape ? paperHeight : paperWidth; }
    int pageHeight() const { return landscape ? paperWidth : paperHeight; }
    int contentWidth() const { return pageWidth() - marginLeft - marginRight; }
    int contentHeight() const { return pageHeight() - marginTop - marginBottom; }
};

struct Layout {
    QString file;
    QString name;
    QString caption;  // the document's name as its users know it; the name when empty
    bool designed = false;
    PageSetup page;
    QHash<QString, Style> styles;             // the kind-named styles, resolved
    QHash<QString, QJsonObject> namedStyles;  // the others as written, keys lower case
    std::vector<Section> sections;

    // Reads a layout file (a path or a ":/..." resource).
    static Layout load(const QString& file);
    static Layout parse(const QByteArray& json, const QString& file);

    // The resolved style of a control.
    Style styleOf(const Control& control) const;
    Section* section(SectionKind kind);
    const Section* section(SectionKind kind) const;
    // A control of any section, found without regard to case; null when absent.
    Control* find(const QString& name);
    const Control* find(const QString& name) const;
};

}  // namespace mv::report
