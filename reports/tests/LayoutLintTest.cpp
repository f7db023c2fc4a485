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
#include "COutF113306.h"
#include "COutF113306_2009.h"
#include "COutF113307.h"
#include "COutF113308.h"
#include "COutF113308_A.h"
#include "COutF113318.h"
#include "FillFormats.h"
#include "InkCheck.h"
#include "Quillet.h"
#include "ReturnFill4_2.h"
#include "clsUtility.h"
#include "mv/Vb.h"
#include "mv/report/Fonts.h"
#include "mv/report/Layout.h"
#include "mv/report/Report.h"
#include "mv/test/Layouts.h"
#include "rptD113205.h"
#include "rptF113203.h"
#include "rptF113203_2009.h"
#include "rptF113204.h"
#include "rptF113204_2009.h"
#include "rptF113301.h"
#include "rptF113302.h"
#include "rptF113306.h"
#include "rptF113306_2009.h"
#include "rptF113307.h"
#include "rptF113308.h"
#include "rptF113318.h"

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

// The widest of `values` in the font of the field.
QString widestIn(const Layout& l, const Control& c, const QStringList& values) {
    const Style st = l.styleOf(c);
    const QFont f = reportFont(st.font, st.size, st.bold, st.italic);
    QString out;
    for (const QString& v : values)
        if (out.isEmpty() || textWidth(f, v) > textWidth(f, out)) out = v;
    return out;
}

// The parts of a date as the printouts write them, in the language they
// print in, over every day of a year: "DD", "MMMM", "YYYY" or the whole.
QStringList dateTexts(const QString& pattern) {
    const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    QStringList out;
    for (QDate d(2008, 1, 1); d.year() == 2008; d = d.addDays(1))
        for (int year : {2000, 2008, 2026, 2099})
            out << mv::vb::Format(QDate(year, d.month(), d.day()), pattern, indonesian);
    out.removeDuplicates();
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
    // The PPh 23/26 list's sections: the same columns, then the remark; the
    // totals row's last cell is never written.
    const QHash<QString, QString> section2326 = {{QStringLiteral("A1"), row},
                                                 {QStringLiteral("A2"), payee},
                                                 {QStringLiteral("A3"), name},
                                                 {QStringLiteral("A4"), slip},
                                                 {QStringLiteral("A5"), day},
                                                 {QStringLiteral("A8"), longText(10)},
                                                 {QStringLiteral("FIELD1"), QStringLiteral(" ")}};
    // The services rows: a number and a name of up to 500 characters; the
    // service kinds: a code and its description.
    // The bond-interest attachment: the bond's name and serial number, its
    // three dates.
    if (l.name == u"rptF113318") {
        if (c.name == u"a1" || c.name == u"c1") return longText(50);
        if (c.name == u"e1" || c.name == u"f1" || c.name == u"g1") return day;
    }
    // The PPh 23 slips' other services: a name of the services tables.
    if (l.name.startsWith(u"rptF113306") && c.name.startsWith(u"A8") && c.name.endsWith(u'2'))
        return longText(255);
    if (l.name == u"rptLampiranJasaA" && c.name == u"NO") return row;
    if (l.name == u"rptListJasaA" && c.name == u"NO") return QStringLiteral("WW");
    if (c.name == u"URAIAN") return longText(500);
    // The PPh 4(2) slips' kinds of income (100 characters); the slip list's
    // columns, its slip numbers of 30.
    if ((l.name == u"rptF113309" && c.name.size() == 3 && c.name.endsWith(u'2')) ||
        (l.name == u"rptF113310" && c.name == u"B62"))
        return longText(100);
    if (l.name == u"rptF113312" && c.name == u"lokasi") return longText(255);
    // The bond slip: the bond's name and serial number, its three dates, the
    // periods in days and the total inside the tax line.
    if (l.name == u"rptF113317") {
        if (c.name == u"a1") return longText(100);
        if (c.name == u"c1") return longText(50);
        if (c.name == u"e1" || c.name == u"f1" || c.name == u"g1") return day;
        if (c.name == u"HoldingPeriode" || c.name == u"TimePeriode") return kCount;
        if (c.name == u"jml2") return kAmount;
    }
    if (l.name == u"rptD113206a" || l.name == u"rptD113206b") {
        const QHash<QString, QString> list4_2 = {{QStringLiteral("DA1"), row},
                                                 {QStringLiteral("DA2"), payee},
                                                 {QStringLiteral("DA3"), name},
                                                 {QStringLiteral("DA4"), day},
                                                 {QStringLiteral("DA5"), longText(30)}};
        if (list4_2.contains(c.name)) return list4_2.value(c.name);
    }
    if (l.name == u"rptD113208" && c.name == u"A1") return row;
    // The PPh 15 self-paid lists: number, receipt number (16) and date, or
    // the importer's name and address; the office's name, the deposit date.
    if (l.name == u"rptDImblnPelPenLN") {
        if (c.name == u"A1") return row;
        if (c.name == u"A2") return longText(16);
        if (c.name == u"A3") return day;
    }
    if (l.name == u"rptDWklDagang") {
        if (c.name == u"A1") return row;
        if (c.name == u"A2") return longText(50) + QStringLiteral(" / ") + longText(255);
        if (c.name == u"KPP") return longText(50);
        if (c.name == u"ALM") return longText(255);
    }
    // The PPh 15 slip list's chapters: number, name (50) or country (50).
    if (l.name.startsWith(u"rptD113209") && l.name.size() == 11) {
        if (c.name == u"A1") return row;
        if (c.name == (l.name.endsWith(u'c') ? u"A2" : u"A3")) return longText(50);
    }
    if (l.name == u"rptD113207") {
        if (c.name == u"A1") return QStringLiteral("31");
        if (c.name == u"A6") return longText(10);
        if (c.name == u"BURSA") return longText(50);
    }
    if (l.name == u"rptDSewaTnhBgn" || l.name == u"rptDJasaKonstruksi") {
        if (c.name == u"A1") return row;
        if (l.name == u"rptDSewaTnhBgn" && c.name == u"A2") return longText(255);
        if (c.name == (l.name == u"rptDSewaTnhBgn" ? u"A3" : u"A2")) return longText(30);
        if ((l.name == u"rptDSewaTnhBgn" && c.name == u"A4") || c.name == u"A3") return day;
    }
    if (l.name == u"rptD113208" && c.name == u"A2") return kNpwp + QStringLiteral(" / ") + longText(50);
    if (l.name == u"rptD113205a" || l.name == u"rptD113205b") {
        if (section2326.contains(c.name.toUpper())) return section2326.value(c.name.toUpper());
    }
    // The PPh 22 lists: the row number, NPWP with address, names (50), slip
    // numbers and NTPP (30), dates, remarks (100), the commodity (100); the
    // return's sector text (50), the slips' goods, units and sectors (100).
    if (l.name == u"rptD113204") {
        if (c.name == u"A1") return row;
        if (c.name == u"A2") return payee;
        if (c.name == u"A3") return name;
        if (c.name == u"A4") return longText(30);
        if (c.name == u"A5") return day;
    }
    if (l.name == u"rptD113203") {
        if (c.name == u"A1") return row;
        if (c.name == u"A2") return payee;
        if (c.name == u"A3") return name;
        if (c.name == u"A5") return longText(100);
        if (c.name == u"BANK") return longText(50);
    }
    if (l.name == u"rptDImporDbyrSdr") {
        if (c.name == u"A1") return row;
        if (c.name == u"A2") return longText(30);
        if (c.name == u"A3") return day;
    }
    if (l.name == u"rptD113202a" || l.name == u"rptD113202b") {
        if (c.name == u"NO") return row;
        if (c.name == u"A1") return kNpwp;
        if (c.name == u"A2") return name;
        if (c.name == u"A3") return day;
    }
    if (l.name == u"rptD113202" && c.name == u"komoditi") return longText(100);
    if (l.name == u"rptF113202" && c.name == u"B12") return longText(50);
    if ((l.name == u"rptF113303" && (c.name == u"JnsBrg" || c.name == u"SatBrg")) ||
        (l.name == u"rptF113304" && (c.name == u"B52" || c.name == u"B62" || c.name == u"B72")))
        return longText(100);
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
        // The PPh 4(2) return: the descriptions of line 9 (100 characters).
        {QStringLiteral("B9A2"), longText(100)},
        {QStringLiteral("B9B2"), longText(100)},
        {QStringLiteral("B9C2"), longText(100)},
    };
    if (field.startsWith(QStringLiteral("TERBILANG"))) return kWords;
    // The parts of the dates: the widest day, month name and year in the
    // field's own font.
    static const QHash<QString, QString> dateParts = {
        {QStringLiteral("TGLCTK"), QStringLiteral("DD")},
        {QStringLiteral("BLNCTK"), QStringLiteral("MMMM")},
        {QStringLiteral("THNCTK"), QStringLiteral("YYYY")},
        {QStringLiteral("MS_PAJAK"), QStringLiteral("MMMM")},
        {QStringLiteral("TH_PAJAK"), QStringLiteral("YYYY")},
        {QStringLiteral("DTB"), QStringLiteral("DD MMMM YYYY")},
        {QStringLiteral("TGL_SETOR"), QStringLiteral("DD MMMM YYYY")}};
    if (dateParts.contains(field)) return widestIn(l, c, dateTexts(dateParts.value(field)));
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
                    EXPECT_LE(linesHeight(f, lines.size()), c.height + kTolerance)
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

// Most printers leave the outer quarter inch of a sheet blank: a text, tick
// or picture standing there prints cut or not at all. Across the sheet for
// every band; down it for the first band's top and, on a form that prints
// once as one band, for its bottom too.
TEST(LayoutLint, EveryTextStaysAQuarterInchInsideTheSheet) {
    constexpr int kUnprinted = kTwipsPerInch / 4;
    for (const QString& file : layoutFiles()) {
        SCOPED_TRACE(file.toStdString());
        const Layout l = Layout::load(file);
        const PageSetup& page = l.page;
        for (const Section& s : l.sections) {
            const bool first = &s == &l.sections.front();
            const bool once = l.sections.size() == 1;
            for (const Control& c : s.controls) {
                if (c.kind != ControlKind::Label && c.kind != ControlKind::Field &&
                    c.kind != ControlKind::Check && c.kind != ControlKind::Image)
                    continue;
                SCOPED_TRACE(c.name.toStdString());
                EXPECT_GE(page.marginLeft + c.left, kUnprinted);
                EXPECT_LE(page.marginLeft + c.x2(), page.pageWidth() - kUnprinted);
                if (first) {
                    EXPECT_GE(page.marginTop + c.top, kUnprinted);
                }
                if (once) {
                    EXPECT_LE(page.marginTop + c.y2(), page.pageHeight() - kUnprinted);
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
        {rptF113308::layoutFile(), SlipPrintout::filledFields(COutF113308::shape())},
        {rptF113318::layoutFile(), SlipPrintout::filledFields(COutF113318::shape())},
        {rptF113307::layoutFile(), SlipPrintout::filledFields(COutF113307::shape())},
        {rptF113306_2009::layoutFile(), SlipPrintout::filledFields(COutF113306_2009::shape())},
        {rptF113306::layoutFile(), SlipPrintout::filledFields(COutF113306::shape())},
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
    // The PPh 23/26 family's slip writes every one of the 48 fields, the 25
    // of the PPh 21/26 family's slip among them.
    QStringList fields;
    for (const Control& c : d.controls)
        if (c.kind == ControlKind::Field) fields << c.name.toUpper();
    QStringList written;
    for (const QString& name : SlipPrintout::filledFields(COutF113308::shape())) written << name.toUpper();
    fields.sort();
    written.sort();
    EXPECT_EQ(written, fields);
    for (const QString& name : SlipPrintout::filledFields(COutF113308_A::shape()))
        EXPECT_TRUE(written.contains(name.toUpper())) << name.toStdString();
    EXPECT_EQ(SlipPrintout::filledFields(COutF113308_A::shape()).size(), 25);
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

TEST(LayoutLint, ReturnLayoutsHaveTheFormsControlsOnOneLegalPage) {
    Quillet::init();
    struct Case {
        QString file;
        bool designed;
        int height, width, fields, labels, checks, lines, shapes, marginTop;
    };
    const Case cases[] = {
        {rptF113203::layoutFile(), false, 17865, 10320, 92, 147, 6, 18, 12, 360},
        {rptF113203_2009::layoutFile(), true, 19575, 10365, 101, 157, 6, 18, 12, 360},
        {rptF113204::layoutFile(), false, 17580, 10185, 55, 76, 6, 9, 3, 720},
        {rptF113204_2009::layoutFile(), true, 19365, 10320, 88, 87, 3, 9, 4, 420},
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
        EXPECT_EQ(l.page.marginTop, c.marginTop);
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

// No two texts of a design overlap by more than the tolerance.
void expectNoOverlap(const QList<const Control*>& texts) {
    for (const Control* a : texts)
        for (const Control* b : texts) {
            if (a == b) continue;
            const QRect both = QRect(a->left, a->top, a->width, a->height)
                                   .intersected(QRect(b->left, b->top, b->width, b->height));
            EXPECT_FALSE(both.width() > kTolerance && both.height() > kTolerance)
                << a->name.toStdString() << " overlaps " << b->name.toStdString();
        }
}

// The rows of table 1 that the 2009 form lays out again: lines 7 to 8d-3.
// Its rows of 8d hold a service name of five lines, so everything below
// them stands lower than on the older form by the room they take.
constexpr int kNewRowsTop = 6075, kNewRowsBottom = 9015, kServiceRowsRoom = 1545;
bool inNewRows(const Control& c, int bottom = kNewRowsBottom) {
    return isText(c) && c.top >= kNewRowsTop && c.top < bottom;
}
// Where a control of the older form stands on the 2009 form outside the
// new rows: lower by the room of the rows of 8d when below them, a rule
// or box that reaches down past them longer by it.
QList<int> placeOn2009(const Control& o) {
    QList<int> r = {o.left, o.top, o.width, o.height};
    if (o.top >= kNewRowsBottom)
        r[1] += kServiceRowsRoom;
    else if (o.top + o.height > kNewRowsBottom)
        r[3] += kServiceRowsRoom;
    return r;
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
        if (!o || changed.contains(c.name) || inNewRows(c, kNewRowsBottom + kServiceRowsRoom) ||
            inNewRows(*o))
            continue;
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.kind, o->kind);
        EXPECT_EQ(QList<int>({c.left, c.top, c.width, c.height}), placeOn2009(*o));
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
        const int room = kServiceRowsRoom;
        const bool in1 = c.top >= 4725 && c.top < 9255 + room,
                   in2 = c.top >= 10950 + room && c.top < 13920 + room;
        if (!in1 && !in2) continue;
        for (int edge : in1 ? table1 : table2)
            EXPECT_FALSE(c.left < edge - kTolerance && c.left + c.width > edge + kTolerance)
                << c.name.toStdString() << " crosses " << edge;
        if (inNewRows(c, kNewRowsBottom + room)) rows << &c;
    }
    ASSERT_FALSE(rows.isEmpty());
    QSet<int> labelTops;
    for (const Control* c : rows)
        if (c->kind == ControlKind::Label) labelTops << c->top;
    for (const Control* c : rows) {
        SCOPED_TRACE(c->name.toStdString());
        // Every coordinate the design introduces is on the 15-twip grid.
        for (int v : {c->left, c->top, c->width, c->height}) EXPECT_EQ(v % 15, 0);
        // Fields stand 15 above their row's labels; a service name's first
        // line stands on its row's baseline, 60 below the label's top.
        if (c->kind == ControlKind::Field) {
            const bool name = c->styleName == u"serviceName";
            EXPECT_TRUE(labelTops.contains(name ? c->top - 60 : c->top + 15));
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

TEST(LayoutLint, Pph2326ListLayoutsAreDesignedOnTheListsColumns) {
    Quillet::init();
    struct Band {
        SectionKind kind;
        int height;
    };
    struct Case {
        QString file;
        int top, left, bottom, right;
        std::vector<Band> bands;
        bool maximized;
    };
    using K = SectionKind;
    const Case cases[] = {
        {rptD113205::layoutFile(),
         720,
         1080,
         720,
         0,
         {{K::ReportHeader, 1875},
          {K::PageHeader, 1365},
          {K::Detail, 1080},
          {K::PageFooter, 300},
          {K::ReportFooter, 3570}},
         true},
        {rptD113205a::layoutFile(),
         720,
         720,
         0,
         0,
         {{K::ReportHeader, 300}, {K::Detail, 255}, {K::ReportFooter, 315}},
         false},
        {rptD113205b::layoutFile(),
         720,
         720,
         0,
         0,
         {{K::ReportHeader, 300}, {K::Detail, 255}, {K::ReportFooter, 315}},
         false},
    };
    // The column edges of the list, from the table's left edge.
    const QList<int> edges = {0, 555, 2985, 4680, 5700, 6690, 8235, 9585, 10245};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Layout l = Layout::load(c.file);
        EXPECT_TRUE(l.designed);
        EXPECT_EQ(l.page.paper, 5);
        EXPECT_FALSE(l.page.landscape);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({c.top, c.left, c.bottom, c.right}));
        EXPECT_EQ(l.page.previewMaximized, c.maximized);
        ASSERT_EQ(l.sections.size(), c.bands.size());
        for (size_t i = 0; i < c.bands.size(); ++i) {
            const Section& s = l.sections[i];
            EXPECT_EQ(s.kind, c.bands[i].kind);
            EXPECT_EQ(s.height, c.bands[i].height);
            EXPECT_EQ(s.printWidth, 10260);
            EXPECT_LE(1080 + s.printWidth, 12240);
            // The page header of the host and every band of a section are
            // the table; the joint headings span the columns they head.
            const bool table = l.name != u"rptD113205" || s.kind == K::PageHeader;
            const QStringList spanning = {QStringLiteral("Label523"), QStringLiteral("Label527"),
                                          QStringLiteral("Label528"), QStringLiteral("Label547"),
                                          QStringLiteral("Label526")};
            QList<const Control*> texts;
            for (const Control& ctl : s.controls) {
                SCOPED_TRACE(ctl.name.toStdString());
                // A2's 250 twips are the form's own.
                for (int v : {ctl.left, ctl.top, ctl.width, ctl.height})
                    if (!(ctl.name == u"A2" && v == 250)) {
                        EXPECT_EQ(v % 15, 0) << v;
                    }
                if (isText(ctl)) texts << &ctl;
                if (!table) continue;
                if (ctl.kind == ControlKind::Line && ctl.left == ctl.x2()) {
                    EXPECT_TRUE(edges.contains(ctl.left)) << ctl.left;
                }
                if (isText(ctl) && !spanning.contains(ctl.name)) {
                    for (int edge : edges)
                        EXPECT_FALSE(ctl.left < edge - kTolerance && ctl.left + ctl.width > edge + kTolerance)
                            << "crosses " << edge;
                }
            }
            expectNoOverlap(texts);
        }
    }
    // Every rule of a row reaches the row's bottom however tall it grows.
    for (const QString& file : {rptD113205a::layoutFile(), rptD113205b::layoutFile()}) {
        const Layout l = Layout::load(file);
        int rules = 0;
        for (const Control& ctl : l.section(SectionKind::Detail)->controls)
            if (ctl.kind == ControlKind::Line) {
                ++rules;
                EXPECT_TRUE(ctl.stretch) << ctl.name.toStdString();
            }
        EXPECT_EQ(rules, 9);
        for (const char* grows : {"A2", "A3", "A4"})
            EXPECT_TRUE(l.find(QLatin1String(grows))->canGrow) << grows;
    }
}

TEST(LayoutLint, DesignedSlipLayoutsHaveTheirControlsOnOneLegalPage) {
    Quillet::init();
    struct Case {
        QString file;
        int height, width, fields, checks;
        QStringList written;
        int top = 720, labels = -1, lines = -1, shapes = -1;  // -1: not counted
        int left = 1080;
    };
    const Case cases[] = {
        // The widest of the slips stands further left, its right edge clear of
        // the quarter inch no printer inks.
        {rptF113318::layoutFile(), 17370, 10890, 26, 3, SlipPrintout::filledFields(COutF113318::shape()), 720,
         -1, -1, -1, 990},
        {rptF113307::layoutFile(), 13875, 10575, 17, 0, SlipPrintout::filledFields(COutF113307::shape())},
        {rptF113306_2009::layoutFile(), 18165, 10410, 53, 0,
         SlipPrintout::filledFields(COutF113306_2009::shape()), 360, 141, 11, 6},
        {rptF113306::layoutFile(), 16140, 10410, 44, 0, SlipPrintout::filledFields(COutF113306::shape()), 360,
         124, 8, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        const Layout l = Layout::load(k.file);
        EXPECT_TRUE(l.designed);
        ASSERT_EQ(l.sections.size(), 1u);
        const Section& d = l.sections.front();
        EXPECT_EQ(d.height, k.height);
        EXPECT_EQ(d.printWidth, k.width);
        QHash<ControlKind, int> count;
        for (const Control& c : d.controls) ++count[c.kind];
        EXPECT_EQ(count.value(ControlKind::Field), k.fields);
        EXPECT_EQ(count.value(ControlKind::Check), k.checks);
        EXPECT_EQ(count.value(ControlKind::Image), 1);
        EXPECT_EQ(QList<int>({l.page.marginTop, l.page.marginLeft, l.page.marginBottom, l.page.marginRight}),
                  QList<int>({k.top, k.left, 0, 0}));
        if (k.labels >= 0) {
            EXPECT_EQ(count.value(ControlKind::Label), k.labels);
            EXPECT_EQ(count.value(ControlKind::Line), k.lines);
            EXPECT_EQ(count.value(ControlKind::Shape), k.shapes);
        }
        EXPECT_LE(l.page.marginLeft + d.printWidth, 12240);
        EXPECT_LE(l.page.marginTop + d.height, 20160);
        for (const char* check : {"CheckBox1", "CheckBox2", "optPPhFinTdkDiptg"}) {
            if (k.checks == 0) break;
            const Control* c = l.find(QLatin1String(check));
            ASSERT_NE(c, nullptr) << check;
            EXPECT_EQ(c->kind, ControlKind::Check);
            EXPECT_FALSE(c->checked);
        }
        // The written fields are all of the form's fields.
        QStringList fields, written;
        for (const Control& c : d.controls)
            if (c.kind == ControlKind::Field) fields << c.name.toUpper();
        for (const QString& name : k.written) written << name.toUpper();
        fields.sort();
        written.sort();
        EXPECT_EQ(written, fields);
        // The design keeps the 15-twip grid, and no two texts overlap.
        QList<const Control*> texts;
        for (const Control& c : d.controls) {
            for (int v : {c.left, c.top, c.width, c.height}) EXPECT_EQ(v % 15, 0) << c.name.toStdString();
            if (isText(c)) texts << &c;
        }
        expectNoOverlap(texts);
    }
}

TEST(LayoutLint, ThePph23SlipsShareTheirBlocksAndRptF113308sOffsets) {
    Quillet::init();
    const Layout older = Layout::load(rptF113306::layoutFile());
    const Layout newer = Layout::load(rptF113306_2009::layoutFile());
    const Layout pph26 = Layout::load(rptF113308::layoutFile());
    auto at = [](const Layout& l, const char* name) {
        const Control* c = l.find(QLatin1String(name));
        EXPECT_NE(c, nullptr) << l.name.toStdString() << " " << name;
        return c ? QList<int>({c->left, c->top, c->width, c->height}) : QList<int>();
    };
    // Header, title box, payee block and table head: the same place.
    for (const char* name :
         {"Image2",   "Label595", "NKKPP",    "Label603", "Shape8",   "Shape1",  "Label273", "Label274",
          "NoBukti",  "Label277", "NPWPLT",   "NMWPLT",   "ALMLT",    "Shape4",  "Shape9",   "Label611",
          "Label520", "Label521", "Label522", "Label523", "Label524", "Label616"})
        EXPECT_EQ(at(older, name), at(newer, name)) << name;
    // The total row and the signature block: the same shape, each where its
    // table ends.
    auto offsets = [&](const Layout& l, const char* anchor, std::initializer_list<const char*> names) {
        QList<QList<int>> out;
        const QList<int> origin = at(l, anchor);
        for (const char* name : names) {
            QList<int> r = at(l, name);
            if (r.size() == 4 && origin.size() == 4) r[1] -= origin[1];
            out << r;
        }
        return out;
    };
    const auto total = {"Shape6", "Label555", "Label676", "A6", "Label570", "Terbilang", "Invoice"};
    EXPECT_EQ(offsets(older, "Line14", total), offsets(newer, "Line14", total));
    const auto signature = {"KOTA_WP",  "Label642", "TGLCTK",   "BLNCTK", "THNCTK",   "Label594",
                            "Label592", "NPWP",     "Label593", "NMWP",   "Label658", "JbtnPjbt"};
    EXPECT_EQ(offsets(older, "KOTA_WP", signature), offsets(newer, "KOTA_WP", signature));
    // Title and signature keep the PPh 26 slip's offsets (on the 15-twip grid).
    auto snapped = [](QList<QList<int>> rows) {
        for (QList<int>& r : rows)
            for (int& v : r) v = (v + 7) / 15 * 15;
        return rows;
    };
    const auto title = {"Shape8", "Shape1", "Label273", "Label274", "NoBukti"};
    EXPECT_EQ(offsets(newer, "Shape1", title), snapped(offsets(pph26, "Shape1", title)));
    EXPECT_EQ(offsets(newer, "KOTA_WP", signature).mid(1, 9),
              snapped(offsets(pph26, "KOTA_WP", signature)).mid(1, 9));
}

TEST(LayoutLint, EveryControlAPph4_2ReturnFillWritesIsInItsLayout) {
    Quillet::init();
    for (const bool layout2009 : {false, true}) {
        const Layout l = Layout::load(layout2009 ? rptF113204_2009::layoutFile() : rptF113204::layoutFile());
        SCOPED_TRACE(l.name.toStdString());
        QStringList fields;
        for (const Control& c : l.sections.front().controls)
            if (c.kind == ControlKind::Field) fields << c.name.toUpper();
        QStringList writtenFields;
        for (const QString& name :
             returnfill4_2::writtenNames(mv::test::layoutOf(QStringLiteral("F113204"), layout2009))) {
            const Control* c = l.find(name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            if (c->kind != ControlKind::Field) continue;
            writtenFields << name.toUpper();
            EXPECT_TRUE(c->text.isEmpty()) << name.toStdString();
        }
        // Every field is written; no field prints a text of its own.
        fields.sort();
        writtenFields.sort();
        EXPECT_EQ(writtenFields, fields);
    }
}

namespace {

// A control's place as the return printouts give it: left, top, width.
struct Place {
    const char* name;
    int left, top, width;
};

// The 2009 form's filled controls where the direct print of the return
// places them.
std::vector<Place> places2009() {
    std::vector<Place> out = {
        {"TGLCTK", 7620, 17880, 255},     {"BLNCTK", 7890, 17880, 1035},   {"THNCTK", 8940, 17880, 930},
        {"TH_PAJAK", 300, 4185, 630},     {"MS_PAJAK", 6975, 3930, 2385},  {"NPWP", 2805, 3015, 7140},
        {"NMWP", 2805, 3315, 7140},       {"ALAMAT", 2805, 3615, 7140},    {"KOTA_WP", 5835, 17880, 1545},
        {"ttdPJBT", 4755, 18840, 5190},   {"JbtnPjbt", 4755, 19035, 5190}, {"NM_KPP", 6600, 1425, 3390},
        {"ALAMATKPP", 6930, 1695, 3060},  {"DTB", 3090, 4185, 2160},       {"JMLB5", 7425, 15540, 2550},
        {"Terbilang", 1005, 15945, 8835}, {"chkC1", 225, 16590, 5460},     {"chkC3", 225, 16845, 9630},
        {"chkC2", 225, 17100, 9630}};
    struct Row {
        const char *base, *rate, *tax;
        int top, taxLeft, taxTop;
    };
    static const Row rows[] = {{"B1a31_2", "B1a41_2", "B1a51_2", 6105, 7425, 6105},
                               {"B1a32_2", "B1a42_2", "B1a52_2", 6375, 7425, 6375},
                               {"B1B3_2", "B1B4_2", "B1B5_2", 6645, 7425, 6645},
                               {"B1C3_2", "B1C4_2", "B1C5_2", 6930, 7455, 6915},
                               {"B2a3", "B2a4", "B2a5", 7455, 7425, 7455},
                               {"B2b3", "B2b4", "B2b5", 7725, 7425, 7725},
                               {"B33", "B34", "B35", 8040, 7425, 8040},
                               {"B43", "B44", "B45", 8310, 7425, 8310},
                               {"B53", "B54", "B55", 8775, 7425, 8775},
                               {"B6a3", "B6a4", "B6a5", 9705, 7425, 9705},
                               {"B6b3", "B6b4", "B6b5", 9975, 7425, 9975},
                               {"B7A3", "B7A4", "B7A5", 10620, 7425, 10620},
                               {"B7B3", "B7B4", "B7B5", 10890, 7425, 10890},
                               {"B7C3", "B7C4", "B7C5", 11160, 7425, 11160},
                               {"B8A31", "B8A41", "B8A51", 12255, 7455, 12240},
                               {"B8A32", "B8A42", "B8A52", 12525, 7425, 12525},
                               {"B8B31", "B8B41", "B8B51", 13020, 7425, 13020},
                               {"B8B32", "B8B42", "B8B52", 13290, 7425, 13290},
                               {"B8C31", "B8C41", "B8C51", 13740, 7425, 13740},
                               {"B8C32", "B8C42", "B8C52", 14010, 7425, 14010},
                               {"B9A3", "B9A4", "B9A5", 14505, 7440, 14490},
                               {"B9B3", "B9B4", "B9B5", 14775, 7425, 14775},
                               {"B9C3", "B9C4", "B9C5", 15045, 7425, 15045}};
    for (const Row& r : rows) {
        out.push_back({r.base, 4695, r.top, 1875});
        out.push_back({r.rate, 6570, r.top, 855});
        out.push_back({r.tax, r.taxLeft, r.taxTop, 2550});
    }
    for (const Place& p :
         {Place{"B9A2", 465, 14520, 3165}, {"B9B2", 465, 14805, 3165}, {"B9C2", 465, 15105, 3165}})
        out.push_back(p);
    return out;
}

}  // namespace

TEST(LayoutLint, The2009Pph4_2ReturnHasItsFilledControlsInPlaceAndTheRestOnTheirGrid) {
    Quillet::init();
    const Layout l = Layout::load(rptF113204_2009::layoutFile());
    const Section& d = l.sections.front();
    QSet<QString> placed;
    for (const Place& p : places2009()) {
        SCOPED_TRACE(p.name);
        const Control* c = l.find(QLatin1String(p.name));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->kind == ControlKind::Field || c->kind == ControlKind::Check);
        EXPECT_EQ(c->left, p.left);
        EXPECT_EQ(c->top, p.top);
        EXPECT_EQ(c->width, p.width);
        placed.insert(c->name.toUpper());
    }
    EXPECT_EQ(placed.size(), 91);

    QList<const Control*> texts, designedTexts, columnRules;
    for (const Control& c : d.controls) {
        if (isText(c)) texts << &c;
        if (placed.contains(c.name.toUpper())) continue;
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_NE(c.kind, ControlKind::Field);  // every field is a filled one
        // Every designed coordinate lies on the 15-twip grid.
        for (int v : {c.left, c.top, c.width, c.height}) EXPECT_EQ(v % 15, 0) << v;
        if (isText(c)) designedTexts << &c;
        if (c.kind == ControlKind::Line && c.width == 0 && c.height > 0) columnRules << &c;
    }
    ASSERT_EQ(columnRules.size(), 4);
    // No designed text crosses a column rule of the table.
    for (const Control* t : designedTexts)
        for (const Control* rule : columnRules) {
            const bool beside = t->top + t->height > rule->top && t->top < rule->top + rule->height;
            const int x = rule->left;
            EXPECT_FALSE(beside && x > t->left + kTolerance && x < t->left + t->width - kTolerance)
                << t->name.toStdString() << " crosses the rule at " << x;
        }
    // No two texts of the form overlap.
    expectNoOverlap(texts);
}

TEST(LayoutLint, TheOlderPph4_2ReturnHasItsRowsAndTicksWhereTheFormHasThem) {
    Quillet::init();
    const Layout l = Layout::load(rptF113204::layoutFile());
    struct Top {
        const char* name;
        int left, top;
    };
    const Top tops[] = {{"B1a31", 4695, 6105},     {"B1a42", 6570, 6375},     {"B1B5", 7425, 6645},
                        {"B2a3", 4695, 7275},      {"B2b3", 4695, 7545},      {"B33", 4695, 7905},
                        {"B43", 4695, 8265},       {"B53", 4695, 8820},       {"B6a3", 4695, 9930},
                        {"B6b3", 4695, 10200},     {"B73", 4695, 10710},      {"B8a3", 4695, 11715},
                        {"B8b5", 7425, 11985},     {"JMLB5", 7425, 12420},    {"Terbilang", 1080, 12870},
                        {"Label556", 3615, 6105},  {"Label597", 3615, 11715}, {"chkC1", 180, 13680},
                        {"chkC2", 180, 13950},     {"chkC3", 180, 14220},     {"CheckBox1", 180, 14490},
                        {"CheckBox2", 180, 14760}, {"CheckBox3", 180, 15030}, {"IsiChk1", 3060, 13680},
                        {"IsiChk4", 5580, 14490},  {"NPWP", 2805, 3015},      {"KOTA_WP", 4785, 16185},
                        {"ttdPJBT", 4290, 17085},  {"JbtnPjbt", 4290, 17280}, {"NM_KPP", 6600, 1425},
                        {"ALAMATKPP", 6930, 1695}};
    for (const Top& t : tops) {
        const Control* c = l.find(QLatin1String(t.name));
        ASSERT_NE(c, nullptr) << t.name;
        EXPECT_EQ(c->left, t.left) << t.name;
        EXPECT_EQ(c->top, t.top) << t.name;
    }
    // The nine code labels carry the codes from 2007 as laid out.
    const QStringList codes = returnfill4_2::paymentCodes(2007);
    for (int i = 0; i < codes.size(); ++i) EXPECT_EQ(l.find(returnfill4_2::codeLabels()[i])->text, codes[i]);
}

namespace {

bool isWords(const Control& c) {
    return (c.kind == ControlKind::Field || c.kind == ControlKind::Label) &&
           c.name.startsWith(QStringLiteral("terbilang"), Qt::CaseInsensitive);
}

QString simplified(const QStringList& lines) {
    return lines.join(u' ').simplified();
}

}  // namespace

// The total in words of every slip and return layout, a long one and a short
// one, with and without the currency word: each prints whole, every word on
// a drawn line of its box, no line past its box's sides.
TEST(LayoutLint, EveryWordsBoxPrintsTheWholeWordsOfALongAndAShortTotal) {
    const clsUtility util;
    const struct {
        double total;
        const char* currency;
    } cases[] = {{987654321987.0, " Rupiah "},
                 {987654321987.0, ""},
                 {1400000.0, " Rupiah "},
                 {1400000.0, ""},
                 {-999999999999.0, " Rupiah "}};
    int boxes = 0;
    for (const QString& file : layoutFiles()) {
        for (const auto& c : cases) {
            const QString text = fill::words(util, c.total, QString::fromLatin1(c.currency));
            SCOPED_TRACE((file + QStringLiteral(": ") + text).toStdString());
            Report report(file);
            QStringList names;
            for (Section& s : report.layout().sections)
                for (Control& control : s.controls)
                    if (isWords(control)) {
                        control.text = text;
                        names << control.name;
                    }
            if (names.isEmpty()) break;
            if (c.total == cases[0].total && *c.currency) boxes += int(names.size());
            const Document doc = report.run();
            for (const QString& fault : inkcheck::faults(doc))
                if (names.contains(fault.section(u' ', 0, 0), Qt::CaseInsensitive))
                    ADD_FAILURE() << fault.toStdString();
            QStringList seen;
            for (int p = 1; p <= doc.pageCount(); ++p)
                for (const Item& i : doc.items(p)) {
                    if (!names.contains(i.name, Qt::CaseInsensitive)) continue;
                    seen << i.name;
                    EXPECT_EQ(simplified(i.lines), text.simplified()) << i.name.toStdString();
                    EXPECT_EQ(textRuns(i).size(), size_t(i.lines.size())) << i.name.toStdString();
                }
            EXPECT_EQ(seen.size(), names.size()) << names.join(u',').toStdString();
        }
    }
    // The slips and returns of the five families.
    EXPECT_GE(boxes, 25);
}
