// Every layout of the library: readable, unique names, controls inside their
// section, fonts that resolve, captions and the widest values that fit,
// every field filled with the longest value its column allows inside its box
// and off the rules, and every field a printout writes present.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFontInfo>
#include <QTemporaryDir>

#include "COutF113301.h"
#include "COutF113302.h"
#include "COutF113308_A.h"
#include "FillFormats.h"
#include "InkCheck.h"
#include "Quillet.h"
#include "clsUtility.h"
#include "mv/report/Fonts.h"
#include "mv/report/Layout.h"
#include "mv/report/Report.h"
#include "rptF113203.h"
#include "rptF113203_2009.h"
#include "rptF113301.h"
#include "rptF113302.h"
#include "rptF113308.h"

using namespace mv::report;

namespace {

constexpr int kTolerance = 15;

QStringList layoutFiles() {
    Quillet::init();
    QStringList out;
    QDirIterator it(QStringLiteral(":/layouts"), {QStringLiteral("*.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

QString faceOf(const QString& family) {
    return QFontInfo(reportFont(family, 9)).family();
}

// A text of `n` characters as a long name or address is written: capitals,
// figures and blanks between words.
QString longText(int n) {
    static const QString words = QStringLiteral("KELURAHAN SLIPI 0765-94531 KAV. 109 BLOK B03 MANDAU ");
    QString out;
    while (out.size() < n) out += words;
    out.truncate(n);
    if (out.endsWith(u' ')) out[n - 1] = u'X';
    return out;
}

// The longest value each field can be given: by the field's style, else by
// its name in its layout, else by its name, from the width of the column or
// table cell the printouts fill it from. Empty: the field is not known.
QString longestValue(const Layout& l, const Control& c) {
    const QString kNpwp = QStringLiteral("99.999.999.9-999.999");
    const QString kAmount = QStringLiteral("-999.999.999.999");
    const QString kCount = QStringLiteral("-2.147.483.648");  // a whole number of the store
    const QString kWords = fill::words(clsUtility(), -999999999999.0);
    if (c.styleName == u"amount") return kAmount;
    if (c.styleName == u"rate") return QStringLiteral("100,00");
    if (c.styleName == u"npwp") return kNpwp;
    if (c.styleName == u"count") return kCount;
    // The list's chapters: number, NPWP with address, name, slip number, date.
    const QString row = QStringLiteral("99999"), payee = kNpwp + QStringLiteral(" / ") + longText(255);
    const QString name = longText(50), slip = longText(50), day = QStringLiteral("30/09/2026");
    const QHash<QString, QHash<QString, QString>> byLayout = {
        {QStringLiteral("rptD113201a"),
         {{QStringLiteral("NO"), row},
          {QStringLiteral("A1"), payee},
          {QStringLiteral("A2"), name},
          {QStringLiteral("A3"), slip},
          {QStringLiteral("A4"), day}}},
        {QStringLiteral("rptD113201b"),
         {{QStringLiteral("A1"), row},
          {QStringLiteral("A2"), payee},
          {QStringLiteral("A3"), name},
          {QStringLiteral("A4"), slip},
          {QStringLiteral("A5"), day}}},
    };
    const QString field = c.name.toUpper();
    const auto own = byLayout.value(l.name);
    if (own.contains(field)) return own.value(field);
    static const QHash<QString, QString> byName = {
        {QStringLiteral("NPWP"), kNpwp},
        {QStringLiteral("NPWPLT"), kNpwp},
        {QStringLiteral("NMWP"), longText(50)},
        {QStringLiteral("NMWPLT"), longText(50)},
        {QStringLiteral("ALAMAT"), longText(255)},
        {QStringLiteral("ALMLT"), longText(255)},
        {QStringLiteral("NKKPP"), longText(50)},
        {QStringLiteral("KOTA_WP"), longText(50)},
        {QStringLiteral("TTDPJBT"), longText(50)},
        {QStringLiteral("JBTNPJBT"), longText(50)},
        {QStringLiteral("NM_KPP"), longText(50)},
        // The tax office's address has no width: the longest of the shipped table.
        {QStringLiteral("ALAMATKPP"), longText(376)},
        {QStringLiteral("NOBUKTI"), longText(50)},
        {QStringLiteral("INVOICE"), longText(255)},
        {QStringLiteral("TERBILANG"), QString()},
        {QStringLiteral("TGLCTK"), QStringLiteral("30")},
        {QStringLiteral("BLNCTK"), QStringLiteral("September")},
        {QStringLiteral("THNCTK"), QStringLiteral("2026")},
        {QStringLiteral("MS_PAJAK"), QStringLiteral("September")},
        {QStringLiteral("TH_PAJAK"), QStringLiteral("2026")},
        {QStringLiteral("DTB"), QStringLiteral("30 September 2026")},
        {QStringLiteral("C1"), kCount},
        {QStringLiteral("C4"), kCount},
        // The PPh 23/26 return: the service names and the free line's
        // description (255 characters), the tax-account codes (10).
        {QStringLiteral("B19A1"), longText(255)},
        {QStringLiteral("B19B1"), longText(255)},
        {QStringLiteral("B19C1"), longText(255)},
        {QStringLiteral("B1101"), longText(255)},
        {QStringLiteral("B19A2"), longText(10)},
        {QStringLiteral("B19B2"), longText(10)},
        {QStringLiteral("B19C2"), longText(10)},
        {QStringLiteral("B1102"), longText(10)},
    };
    if (field.startsWith(QStringLiteral("TERBILANG"))) return kWords;
    return byName.value(field);
}

// A layout run as it stands, a repeated detail printing one row.
class OneRow : public Report {
  public:
    explicit OneRow(const QString& file) : Report(file) {}

  protected:
    void format(SectionEvent& e) override {
        if (e.section() == SectionKind::Detail && rows_++ == 0) e.printAgain();
    }

  private:
    int rows_ = 0;
};

}  // namespace

TEST(LayoutLint, ReportFontsResolveToTheirMetricTwins) {
    registerReportFonts();
    EXPECT_EQ(faceOf(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(faceOf(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(faceOf(QStringLiteral("Tahoma")), QStringLiteral("Tahoma")) << "install fonts-wine";
}

TEST(LayoutLint, EveryLayoutKeepsTheRules) {
    const QStringList files = layoutFiles();
    ASSERT_GE(files.size(), 3);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Layout l = Layout::load(file);
        for (const Section& s : l.sections) {
            for (const Control& c : s.controls) {
                SCOPED_TRACE(c.name.toStdString());
                const int x1 = std::min(c.left, c.left + c.width), x2 = std::max(c.left, c.left + c.width);
                const int y1 = std::min(c.top, c.top + c.height), y2 = std::max(c.top, c.top + c.height);
                EXPECT_GE(x1, -kTolerance);
                EXPECT_GE(y1, -kTolerance);
                EXPECT_LE(x2, s.printWidth + kTolerance);
                EXPECT_LE(y2, s.height + kTolerance);
                const Style st = l.styleOf(c);
                if (c.kind != ControlKind::Label && c.kind != ControlKind::Field &&
                    c.kind != ControlKind::Check)
                    continue;
                const QFont f = reportFont(st.font, st.size, st.bold, st.italic);
                const QString face = QFontInfo(f).family();
                EXPECT_TRUE(face == u"Liberation Serif" || face == u"Liberation Sans" || face == u"Tahoma")
                    << face.toStdString();
                if (c.kind == ControlKind::Label) {
                    const QStringList lines = breakLines(c.text, f, c.width, true);
                    EXPECT_LE(lines.size() * lineSpacing(f), c.height + kTolerance)
                        << lines.join(u'|').toStdString();
                    for (const QString& line : lines)
                        EXPECT_LE(textWidth(f, line), c.width + kTolerance) << line.toStdString();
                }
                if (c.styleName == u"amount") {
                    EXPECT_LE(textWidth(f, QStringLiteral("-999.999.999.999")), c.width);
                }
                if (c.styleName == u"npwp") {
                    EXPECT_LE(textWidth(f, QStringLiteral("99.999.999.9-999.999")), c.width);
                }
            }
        }
    }
}

TEST(LayoutLint, EveryFieldHoldsTheLongestValueOfItsColumnInsideItsBoxAndOffTheRules) {
    const QStringList files = layoutFiles();
    ASSERT_GE(files.size(), 3);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        OneRow report(file);
        double smallest = 0;
        QString smallestName;
        for (Section& s : report.layout().sections)
            for (Control& c : s.controls) {
                if (c.kind != ControlKind::Field) continue;
                c.text = longestValue(report.layout(), c);
                EXPECT_FALSE(c.text.isEmpty()) << c.name.toStdString() << ": no longest value is known";
            }
        const Document doc = report.run();
        EXPECT_GE(doc.pageCount(), 1);
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        for (int p = 1; p <= doc.pageCount(); ++p)
            for (const Item& i : doc.items(p)) {
                if (i.kind != ControlKind::Field) continue;
                EXPECT_FALSE(i.lines.isEmpty()) << i.name.toStdString();
                if (i.shrunkTo > 0 && (smallest == 0 || i.shrunkTo < smallest)) {
                    smallest = i.shrunkTo;
                    smallestName = i.name;
                }
            }
        // Shrinking is how the longest values fit; the record shows how far.
        if (smallest > 0)
            std::printf("%s: smallest size %.2f pt (%s)\n", qPrintable(report.layout().name), smallest,
                        qPrintable(smallestName));
    }
}

TEST(LayoutLint, TheOverflowCheckSeesWhatAReaderWouldCallAFault) {
    // A value on a rule, one drawn across its neighbour's border, one run
    // into the label after it, and a clean one beside them.
    const QByteArray json = R"({"format": "morvane-layout/1", "name": "rptFaults",
      "page": {"paper": "Legal", "margins": {"left": 0, "top": 0, "right": 0, "bottom": 0}},
      "styles": {"fieldRight": {"align": "right"}},
      "sections": [{"kind": "detail", "height": 1000, "controls": [
        ["field", "OnRule", 100, 100, 2000, 285, "", ""],
        ["line", "Rule", 0, 240, 3000, 240, "", ""],
        ["field", "Across", 100, 500, 2000, 285, "", ""],
        ["shape", "Box", 1000, 450, 2000, 400, "", ""],
        ["field", "Clean", 4000, 500, 2000, 285, "", ""],
        ["field", "City", 100, 700, 1500, 285, "", "fieldRight"],
        ["label", "Comma", 1550, 700, 180, 285, ",  ", ""]
      ]}]})";
    Report r(Layout::parse(json, QStringLiteral("rptFaults.json")));
    for (const char* name : {"OnRule", "Across", "Clean"})
        r.field(QLatin1String(name)).text = QStringLiteral("ABC DEF");
    r.field(QStringLiteral("Across")).text = QStringLiteral("JALAN MERDEKA NOMOR SATU");
    r.field(QStringLiteral("City")).text = QStringLiteral("JAKARTA SELATAN");
    const QString faults = inkcheck::faults(r.run()).join(u'\n');
    EXPECT_TRUE(faults.contains(QStringLiteral("OnRule (page 1")) &&
                faults.contains(QStringLiteral("by Rule")))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("Across (page 1")) &&
                faults.contains(QStringLiteral("by Box")))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("City (page 1")) &&
                faults.contains(QStringLiteral("runs into Comma")))
        << faults.toStdString();
    EXPECT_FALSE(faults.contains(QStringLiteral("Clean"))) << faults.toStdString();
}

TEST(LayoutLint, EveryFieldAPrintoutWritesIsInItsLayout) {
    Quillet::init();
    struct Case {
        QString layout;
        QStringList fields;
    };
    const Case cases[] = {
        {rptF113301::layoutFile(), SlipPrintout::filledFields(COutF113301::shape())},
        {rptF113302::layoutFile(), SlipPrintout::filledFields(COutF113302::shape())},
        {rptF113308::layoutFile(), SlipPrintout::filledFields(COutF113308_A::shape())},
    };
    for (const Case& c : cases) {
        const Layout l = Layout::load(c.layout);
        for (const QString& name : c.fields) {
            const Control* control = l.find(name);
            ASSERT_NE(control, nullptr) << c.layout.toStdString() << " " << name.toStdString();
            EXPECT_EQ(control->kind, ControlKind::Field) << name.toStdString();
            EXPECT_TRUE(control->text.isEmpty()) << name.toStdString();
        }
    }
}

TEST(LayoutLint, Pph26SlipLayoutHasTheFormsControls) {
    Quillet::init();
    const Layout l = Layout::load(rptF113308::layoutFile());
    ASSERT_EQ(l.sections.size(), 1u);
    const Section& d = l.sections.front();
    EXPECT_EQ(d.height, 15975);
    EXPECT_EQ(d.printWidth, 10410);
    EXPECT_TRUE(l.designed);
    QHash<ControlKind, int> count;
    for (const Control& c : d.controls) ++count[c.kind];
    EXPECT_EQ(count.value(ControlKind::Field), 48);
    EXPECT_EQ(count.value(ControlKind::Label), 104);
    EXPECT_EQ(count.value(ControlKind::Line), 10);
    EXPECT_EQ(count.value(ControlKind::Shape), 8);
    EXPECT_EQ(count.value(ControlKind::Image), 1);
    EXPECT_EQ(d.controls.size(), 171u);
}

TEST(LayoutLint, SlipLayoutsHaveTheirSetUp) {
    Quillet::init();
    for (const QString& file :
         {rptF113301::layoutFile(), rptF113302::layoutFile(), rptF113308::layoutFile()}) {
        const Layout l = Layout::load(file);
        EXPECT_EQ(l.page.paper, 5);
        EXPECT_FALSE(l.page.landscape);
        EXPECT_EQ(l.page.marginTop, 720);
        EXPECT_EQ(l.page.marginLeft, 1080);
        EXPECT_EQ(l.page.marginBottom, 0);
        EXPECT_EQ(l.page.marginRight, 0);
        EXPECT_TRUE(l.page.previewMaximized);
    }
}

TEST(LayoutLint, Pph2326ReturnLayoutsHaveTheFormsControlsOnOneLegalPage) {
    Quillet::init();
    struct Case {
        QString file;
        bool designed;
        int height, width, fields, labels, checks, lines, shapes;
    };
    const Case cases[] = {
        {rptF113203::layoutFile(), false, 17865, 10320, 92, 147, 6, 18, 12},
        {rptF113203_2009::layoutFile(), true, 18030, 10365, 101, 157, 6, 18, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Layout l = Layout::load(c.file);
        EXPECT_EQ(l.designed, c.designed);
        ASSERT_EQ(l.sections.size(), 1u);
        const Section& d = l.sections.front();
        EXPECT_EQ(d.kind, SectionKind::Detail);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.printWidth, c.width);
        QHash<ControlKind, int> count;
        for (const Control& control : d.controls) ++count[control.kind];
        EXPECT_EQ(count.value(ControlKind::Field), c.fields);
        EXPECT_EQ(count.value(ControlKind::Label), c.labels);
        EXPECT_EQ(count.value(ControlKind::Check), c.checks);
        EXPECT_EQ(count.value(ControlKind::Line), c.lines);
        EXPECT_EQ(count.value(ControlKind::Shape), c.shapes);
        EXPECT_EQ(count.value(ControlKind::Image), 1);
        EXPECT_EQ(l.page.paper, 5);
        EXPECT_FALSE(l.page.landscape);
        EXPECT_EQ(l.page.marginTop, 360);
        EXPECT_EQ(l.page.marginLeft, 1080);
        EXPECT_EQ(l.page.marginBottom, 0);
        EXPECT_EQ(l.page.marginRight, 0);
        EXPECT_TRUE(l.page.previewMaximized);
        EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
        EXPECT_LE(l.page.marginTop + d.height, 20160);
    }
}

namespace {

bool isText(const Control& c) {
    return c.kind == ControlKind::Label || c.kind == ControlKind::Field || c.kind == ControlKind::Check;
}

// The rows of table 1 that the 2009 form lays out again: lines 7 to 8d-3.
constexpr int kNewRowsTop = 6075, kNewRowsBottom = 9015;
bool inNewRows(const Control& c) {
    return isText(c) && c.top >= kNewRowsTop && c.top < kNewRowsBottom;
}

}  // namespace

TEST(LayoutLint, The2009ReturnIsDesignedOnTheGridOfTheOlderOne) {
    Quillet::init();
    const Layout older = Layout::load(rptF113203::layoutFile());
    const Layout designed = Layout::load(rptF113203_2009::layoutFile());
    const Section& d = designed.sections.front();
    // Derivation: a control of both files keeps its place, look and text,
    // but for the changes the design makes.
    // (B1105 moves into column (5): the older form's box crosses its rule.)
    const QStringList changed = {QStringLiteral("Shape7"), QStringLiteral("Shape12"),
                                 QStringLiteral("Label719"), QStringLiteral("B1105")};
    for (const Control& c : d.controls) {
        const Control* o = older.find(c.name);
        if (!o || changed.contains(c.name) || inNewRows(c) || inNewRows(*o)) continue;
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.kind, o->kind);
        EXPECT_EQ(QList<int>({c.left, c.top, c.width, c.height}),
                  QList<int>({o->left, o->top, o->width, o->height}));
        EXPECT_EQ(c.styleName, o->styleName);
        if (c.name != u"Label649") {
            EXPECT_EQ(c.text, o->text);
        }
    }
    EXPECT_EQ(designed.find(QStringLiteral("Label649"))->text, QStringLiteral("9."));
    // The shadow draws under the grey title box.
    int shadow = -1, title = -1;
    for (size_t i = 0; i < d.controls.size(); ++i) {
        if (d.controls[i].name == u"Shape7") shadow = static_cast<int>(i);
        if (d.controls[i].name == u"Shape1") title = static_cast<int>(i);
    }
    EXPECT_LT(shadow, title);
    EXPECT_EQ(designed.styleOf(d.controls[shadow]).fill, QColor(Qt::black));
    for (const char* gone : {"Label653", "Label665", "Label666", "Label667", "Label678", "Label679",
                             "Label680", "Label687", "Label689", "Label720"})
        EXPECT_EQ(designed.find(QLatin1String(gone)), nullptr) << gone;

    // Column rules: no text crosses one by more than 15 twips.
    const QList<int> table1 = {30, 4230, 5085, 6735, 7710, 8385, 10080};
    const QList<int> table2 = {30, 4230, 5085, 6735, 7740, 8385, 10080};
    QList<const Control*> rows;
    for (const Control& c : d.controls) {
        if (!isText(c)) continue;
        const bool in1 = c.top >= 4725 && c.top < 9255, in2 = c.top >= 10950 && c.top < 13920;
        if (!in1 && !in2) continue;
        for (int edge : in1 ? table1 : table2)
            EXPECT_FALSE(c.left < edge - kTolerance && c.left + c.width > edge + kTolerance)
                << c.name.toStdString() << " crosses " << edge;
        if (inNewRows(c)) rows << &c;
    }
    ASSERT_FALSE(rows.isEmpty());
    QSet<int> labelTops;
    for (const Control* c : rows)
        if (c->kind == ControlKind::Label) labelTops << c->top;
    for (const Control* c : rows) {
        SCOPED_TRACE(c->name.toStdString());
        // Every coordinate the design introduces is on the 15-twip grid.
        for (int v : {c->left, c->top, c->width, c->height}) EXPECT_EQ(v % 15, 0);
        // Fields stand 15 above their row's labels.
        if (c->kind == ControlKind::Field) {
            EXPECT_TRUE(labelTops.contains(c->top + 15));
        }
        // Neighbouring rows share at most the 15 twips of a field's rise.
        for (const Control* other : rows) {
            if (other == c) continue;
            const QRect a(c->left, c->top, c->width, c->height),
                b(other->left, other->top, other->width, other->height);
            const QRect both = a.intersected(b);
            EXPECT_FALSE(both.width() > 0 && both.height() > kTolerance)
                << "overlaps " << other->name.toStdString();
        }
    }
}

TEST(LayoutLint, BrokenFileIsNamed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rptBroken.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"format\": \"morvane-layout/1\", \"name\": \"rptBroken\", ");
    f.close();
    try {
        Layout::load(path);
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_TRUE(e.description().contains(QStringLiteral("rptBroken.json")));
    }
}
