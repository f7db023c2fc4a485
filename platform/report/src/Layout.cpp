/*
 * Turns a JSON report layout into a Layout value: the page, the styles, and the sections with
 * their controls, with positions in twips and font sizes in points. load() reads the bytes and
 * parse() checks them, throwing LayoutError at the first thing it refuses, so a caller gets a
 * whole layout or none. The order inside parse() counts: a section may borrow the page's content
 * width, and a control's style name must already be known. styleOf(), section() and find() then
 * answer questions about the finished value.
 */
#include "mv/report/Layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace mv::report {

// The short form jumps from %1 to %3, which works because arg() with several strings fills the
// markers present in rising order. One call for all strings also keeps a percent sign in a file
// name from being read as a marker.
LayoutError::LayoutError(const QString& file, const QString& control, const QString& reason)
    : std::runtime_error((control.isEmpty()
                              ? QStringLiteral("Layout %1: %3").arg(file, reason)
                              : QStringLiteral("Layout %1, control %2: %3").arg(file, control, reason))
                             .toStdString()),
      file_(file),
      control_(control) {}

// These words are both the spelling in layout files, matched by controlKind(), and the keys of the
// kind styles that styleOf() looks up. Changing one means changing defaultStyles() and the layouts
// with it.
QString kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return QStringLiteral("label");
        case ControlKind::Field:
            return QStringLiteral("field");
        case ControlKind::Check:
            return QStringLiteral("check");
        case ControlKind::Shape:
            return QStringLiteral("shape");
        case ControlKind::Line:
            return QStringLiteral("line");
        case ControlKind::Image:
            return QStringLiteral("image");
        case ControlKind::SubReport:
            return QStringLiteral("subreport");
        case ControlKind::PageBreak:
            return QStringLiteral("pagebreak");
    }
    return {};
}

QString sectionName(SectionKind kind) {
    switch (kind) {
        case SectionKind::ReportHeader:
            return QStringLiteral("reportHeader");
        case SectionKind::PageHeader:
            return QStringLiteral("pageHeader");
        case SectionKind::Detail:
            return QStringLiteral("detail");
        case SectionKind::PageFooter:
            return QStringLiteral("pageFooter");
        case SectionKind::ReportFooter:
            return QStringLiteral("reportFooter");
    }
    return {};
}

namespace {

// Sizes are in twips, 1440 to the inch, and upright: Letter's 12240 by 15840 is 8.5 by 11 inches.
// Landscape is kept as a separate flag on the page.
struct Paper {
    const char* name;
    int code, width, height;
};
constexpr Paper kPapers[] = {
    {"Letter", 1, 12240, 15840}, {"Legal", 5, 12240, 20160}, {"A4", 9, 11906, 16838}};

// Searches by the words of kindName(), case included, so "Label" is refused. A new kind must be
// added to this list as well, or layouts that use it fail as unknown.
ControlKind controlKind(const QString& s, const QString& file, const QString& name) {
    for (auto k : {ControlKind::Label, ControlKind::Field, ControlKind::Check, ControlKind::Shape,
                   ControlKind::Line, ControlKind::Image, ControlKind::SubReport, ControlKind::PageBreak})
        if (kindName(k) == s) return k;
    throw LayoutError(file, name, QStringLiteral("unknown control kind \"%1\"").arg(s));
}

SectionKind sectionKind(const QString& s, const QString& file) {
    for (auto k : {SectionKind::ReportHeader, SectionKind::PageHeader, SectionKind::Detail,
                   SectionKind::PageFooter, SectionKind::ReportFooter})
        if (sectionName(k) == s) return k;
    throw LayoutError(file, {}, QStringLiteral("unknown section kind \"%1\"").arg(s));
}

// Far beyond any paper (a Legal page is 20,160 twips tall), and small
// enough that sums of positions, sizes and margins stay whole numbers.
constexpr int kMaxTwips = 1'000'000;
// Points; a Legal page is 1,008 points tall.
constexpr double kMaxFontSize = 1000;

// A position, size or margin in twips.
int integer(const QJsonValue& v, const QString& file, const QString& name, const char* what) {
    // A missing key arrives as an undefined value and fails isDouble(), so what is read here is
    // required unless the caller tests for it first. toInt() gives 0 for 12.5 or for a number too
    // big for an int, so the comparison refuses both, while 12.0 passes as 12.
    if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt()))
        throw LayoutError(file, name, QStringLiteral("%1 is not a whole number").arg(QLatin1String(what)));
    // Both limits are themselves allowed, and so are negative values; lineWidth and a control's
    // size get their own sign check.
    if (v.toInt() < -kMaxTwips || v.toInt() > kMaxTwips)
        throw LayoutError(file, name,
                          QStringLiteral("%1 %2 is outside what a page holds (-%3 to %3 twips)")
                              .arg(QLatin1String(what))
                              .arg(v.toInt())
                              .arg(kMaxTwips));
    return v.toInt();
}

// Sets just the keys present in the object and leaves the rest of the style as it came in, which
// is how one style builds on another. A null fill stores an invalid QColor and so takes back an
// inherited fill.
void readStyle(Style& s, const QJsonObject& o, const QString& file, const QString& styleName) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == u"font")
            s.font = v.toString();
        else if (key == u"size") {
            s.size = v.toDouble();
            // A value that is not a number reads as 0 and is refused here too, as with "size": "9"
            // in quotes.
            if (!(s.size > 0 && s.size <= kMaxFontSize))
                throw LayoutError(file, {},
                                  QStringLiteral("style %1: size %2 is not between 0 and %3 points")
                                      .arg(styleName)
                                      .arg(s.size)
                                      .arg(kMaxFontSize));
        } else if (key == u"bold")
            s.bold = v.toBool();
        else if (key == u"italic")
            s.italic = v.toBool();
        else if (key == u"outline")
            s.outline = v.toBool();
        else if (key == u"lineWidth") {
            s.lineWidth = integer(v, file, {}, "lineWidth");
            if (s.lineWidth < 0)
                throw LayoutError(file, {}, QStringLiteral("style %1: negative lineWidth").arg(styleName));
        } else if (key == u"color")
            s.color = QColor(v.toString());
        else if (key == u"fill")
            s.fill = v.isNull() ? QColor() : QColor(v.toString());
        else if (key == u"align") {
            const QString a = v.toString();
            if (a == u"left")
                s.align = Align::Left;
            else if (a == u"center")
                s.align = Align::Center;
            else if (a == u"right")
                s.align = Align::Right;
            else
                throw LayoutError(file, {},
                                  QStringLiteral("style %1: unknown alignment \"%2\"").arg(styleName, a));
        } else {
            // Refusing unknown keys makes a misspelt one fail at load instead of silently leaving
            // the inherited value.
            throw LayoutError(file, {}, QStringLiteral("style %1: unknown key \"%2\"").arg(styleName, key));
        }
    }
}

// The defaults of the kind-named styles: captions in a serif face, filled-in
// values in a sans face, as the official forms print them.
QHash<QString, Style> defaultStyles() {
    QHash<QString, Style> styles;
    Style label;
    styles.insert(QStringLiteral("label"), label);
    styles.insert(QStringLiteral("check"), label);
    Style field;
    field.font = QStringLiteral("Tahoma");
    field.size = 8.5;
    styles.insert(QStringLiteral("field"), field);
    // Every kind needs an entry under its kindName() word, because parse() tells kind styles from
    // named styles by whether the key is in this table.
    for (auto k : {"shape", "line", "image", "subreport", "pagebreak"})
        styles.insert(QLatin1String(k), label);
    return styles;
}

}  // namespace

Layout Layout::load(const QString& file) {
    // Layouts in the resources never change while the program runs: each is
    // read once, and every designer gets its own copy to fill.
    static QHash<QString, Layout> resources;
    const bool resource = file.startsWith(u':');
    if (resource) {
        auto it = resources.constFind(file);
        if (it != resources.constEnd()) return *it;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw LayoutError(file, {}, QStringLiteral("cannot be read: %1").arg(f.errorString()));
    // If this throws, nothing has been cached, so the next load of the same resource tries again.
    // Files outside the resources are read anew on each call.
    Layout l = parse(f.readAll(), file);
    if (resource) resources.insert(file, l);
    return l;
}

Layout Layout::parse(const QByteArray& json, const QString& file) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError)
        throw LayoutError(file, {},
                          QStringLiteral("not JSON at offset %1: %2").arg(pe.offset).arg(pe.errorString()));
    // A root that is not an object, such as an array, gives an empty object here and is then
    // refused for its format.
    const QJsonObject root = doc.object();
    if (root.value(u"format").toString() != u"morvane-layout/1")
        throw LayoutError(file, {}, QStringLiteral("format is not \"morvane-layout/1\""));

    Layout l;
    l.file = file;
    l.name = root.value(u"name").toString();
    if (l.name.isEmpty()) throw LayoutError(file, {}, QStringLiteral("no name"));
    l.caption = root.value(u"caption").toString();
    l.designed = root.value(u"designed").toBool();

    const QJsonObject page = root.value(u"page").toObject();
    // Legal stands in when the key is absent or not a string; a string that names no known paper
    // is an error.
    const QString paper = page.value(u"paper").toString(QStringLiteral("Legal"));
    bool found = false;
    for (const Paper& p : kPapers) {
        if (paper == QLatin1String(p.name)) {
            l.page.paper = p.code;
            l.page.paperWidth = p.width;
            l.page.paperHeight = p.height;
            found = true;
        }
    }
    if (!found) throw LayoutError(file, {}, QStringLiteral("unknown paper \"%1\"").arg(paper));
    const QString orientation = page.value(u"orientation").toString(QStringLiteral("portrait"));
    if (orientation != u"portrait" && orientation != u"landscape")
        throw LayoutError(file, {}, QStringLiteral("unknown orientation \"%1\"").arg(orientation));
    l.page.landscape = orientation == u"landscape";
    const QJsonObject m = page.value(u"margins").toObject();
    // All four margins must be given: without a "margins" object each lookup is undefined and
    // integer() throws.
    l.page.marginLeft = integer(m.value(u"left"), file, {}, "margin left");
    l.page.marginTop = integer(m.value(u"top"), file, {}, "margin top");
    l.page.marginRight = integer(m.value(u"right"), file, {}, "margin right");
    l.page.marginBottom = integer(m.value(u"bottom"), file, {}, "margin bottom");
    l.page.previewMaximized = page.value(u"previewMaximized").toBool();

    l.styles = defaultStyles();
    const QJsonObject styles = root.value(u"styles").toObject();
    // Kind-named styles first, so that the others start from them.
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QString key = it.key().toLower();
        // Read on top of the built-in style, so a file that sets just the size of "field" keeps
        // Tahoma.
        if (l.styles.contains(key)) readStyle(l.styles[key], it.value().toObject(), file, key);
    }
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QString key = it.key().toLower();
        if (l.styles.contains(key)) continue;
        Style probe;  // checked now, overlaid on a control's kind style in styleOf()
        readStyle(probe, it.value().toObject(), file, key);
        // Kept as JSON because the result depends on the control that uses it: {"bold": true}
        // gives a field bold Tahoma at 8.5 points, but a label its own face and size in bold.
        l.namedStyles.insert(key, it.value().toObject());
    }

    // Shared by all sections and in lower case, since find() searches the whole layout without
    // regard to case: "Total" in the detail and "total" in a footer clash.
    QSet<QString> names;
    const QJsonArray sections = root.value(u"sections").toArray();
    for (const QJsonValue& sv : sections) {
        const QJsonObject so = sv.toObject();
        Section s;
        s.kind = sectionKind(so.value(u"kind").toString(), file);
        s.height = integer(so.value(u"height"), file, {}, "section height");
        s.repeat = so.value(u"repeat").toBool();
        s.printWidth = so.contains(u"printWidth") ? integer(so.value(u"printWidth"), file, {}, "printWidth")
                                                  : l.page.contentWidth();
        for (const QJsonValue& cv : so.value(u"controls").toArray()) {
            const QJsonArray a = cv.toArray();
            // Taken before the length check so that the errors below can name the control.
            const QString name = a.size() > 1 ? a.at(1).toString() : QString();
            if (a.size() < 2 || name.isEmpty())
                throw LayoutError(file, name, QStringLiteral("control without a name"));
            Control c;
            c.kind = controlKind(a.at(0).toString(), file, name);
            c.name = name;
            if (!names.contains(name.toLower()))
                names.insert(name.toLower());
            else
                throw LayoutError(file, name, QStringLiteral("name used twice"));
            if (c.kind == ControlKind::PageBreak) {
                if (a.size() != 3)
                    throw LayoutError(file, name, QStringLiteral("a page break is [kind, name, top]"));
                c.top = integer(a.at(2), file, name, "top");
                s.controls.push_back(std::move(c));
                continue;
            }
            if (a.size() != 8 && a.size() != 9)
                throw LayoutError(file, name, QStringLiteral("a control has 8 elements (or 9 with flags)"));
            c.left = integer(a.at(2), file, name, "left");
            c.top = integer(a.at(3), file, name, "top");
            if (c.kind == ControlKind::Line) {
                // A line is given by its two end points, and its width and height are signed
                // distances: from x 1000 to x2 400 the width is -600. So the negative size check
                // applies to the other kinds alone. With both ends within a million twips, the
                // difference fits an int.
                c.width = integer(a.at(4), file, name, "x2") - c.left;
                c.height = integer(a.at(5), file, name, "y2") - c.top;
            } else {
                c.width = integer(a.at(4), file, name, "width");
                c.height = integer(a.at(5), file, name, "height");
                if (c.width < 0 || c.height < 0)
                    throw LayoutError(file, name, QStringLiteral("negative size"));
            }
            if (!a.at(6).isString()) throw LayoutError(file, name, QStringLiteral("text is not a string"));
            c.text = a.at(6).toString();
            c.styleName = a.at(7).toString();
            // Checked here so that styleOf() can count on finding the name.
            if (!c.styleName.isEmpty() && !l.styles.contains(c.styleName.toLower()) &&
                !l.namedStyles.contains(c.styleName.toLower()))
                throw LayoutError(file, name, QStringLiteral("unknown style \"%1\"").arg(c.styleName));
            if (a.size() == 9) {
                const QJsonObject flags = a.at(8).toObject();
                for (auto it = flags.begin(); it != flags.end(); ++it) {
                    if (it.key() == u"canGrow")
                        c.canGrow = it.value().toBool();
                    else if (it.key() == u"stretch")
                        c.stretch = it.value().toBool();
                    else if (it.key() == u"visible")
                        c.visible = it.value().toBool();
                    else if (it.key() == u"checked")
                        c.checked = it.value().toBool();
                    else
                        throw LayoutError(file, name, QStringLiteral("unknown flag \"%1\"").arg(it.key()));
                }
            }
            s.controls.push_back(std::move(c));
        }
        // section() returns the first match, so a second section of the same kind could never be
        // reached through it.
        for (const Section& other : l.sections)
            if (other.kind == s.kind)
                throw LayoutError(file, {}, QStringLiteral("section %1 twice").arg(sectionName(s.kind)));
        l.sections.push_back(std::move(s));
    }
    return l;
}

// Without a style name the control gets its kind's style. A kind-named style replaces that
// entirely, so a label styled "field" looks just like a field. Other names are laid over the
// kind's style, from JSON that parse() has already tried out.
Style Layout::styleOf(const Control& control) const {
    Style s = styles.value(kindName(control.kind));
    if (!control.styleName.isEmpty()) {
        const QString key = control.styleName.toLower();
        if (styles.contains(key))
            s = styles.value(key);
        else
            readStyle(s, namedStyles.value(key), file, key);
    }
    return s;
}

// The pointer leads into this layout's own sections and is null if the layout has none of that
// kind. Adding or removing sections may invalidate it.
Section* Layout::section(SectionKind kind) {
    for (Section& s : sections)
        if (s.kind == kind) return &s;
    return nullptr;
}

const Section* Layout::section(SectionKind kind) const {
    return const_cast<Layout*>(this)->section(kind);
}

// At most one control of a parsed layout can match, as parse() refuses names that differ only in
// case.
Control* Layout::find(const QString& name) {
    for (Section& s : sections)
        for (Control& c : s.controls)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const Control* Layout::find(const QString& name) const {
    return const_cast<Layout*>(this)->find(name);
}

}  // namespace mv::report
