// Every layout of the library: readable, unique names, controls inside their
// section, fonts that resolve, captions and the widest values that fit, and
// every field a printout writes present.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFontInfo>
#include <QTemporaryDir>

#include "COutF113301.h"
#include "COutF113302.h"
#include "COutF113308_A.h"
#include "Quillet.h"
#include "mv/report/Fonts.h"
#include "mv/report/Layout.h"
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
