// The print button of either PPh 23/26 return window, clicked as a user
// would, through the real dispatcher: the return of the period opens in the
// preview window of its own layout, and the preview's print writes that one
// page.

#include <QDir>
#include <QTemporaryDir>

#include "Quillet.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmF113203.h"
#include "forms/pph23/frmF113203_2009.h"
#include "mv/report/PreviewWindow.h"
#include "mv/report/PrintSink.h"

namespace {

using namespace windows2326;
using mv::report::PreviewWindow;

// Fixture that steers reports to places the test can inspect: previews open as real windows, found
// again among the application's top-level widgets, and prints go as PDF files into a temporary
// folder.
class ReturnWindowPrint : public WindowTest {
  protected:
    std::shared_ptr<mv::report::WindowOutput> windows = std::make_shared<mv::report::WindowOutput>();
    // Must stay declared before `folder`, whose initialiser takes this path; members are
    // initialised in order of declaration. The folder is removed with the fixture.
    QTemporaryDir pdfDir;
    std::shared_ptr<mv::report::PdfFolderSink> folder =
        std::make_shared<mv::report::PdfFolderSink>(pdfDir.path());

    ReturnWindowPrint() {
        Quillet::init();
        mv::report::setOutput(windows);
        mv::report::setPrintSink(folder);
        // The signers' names come from this row; the test expects the proxy's name in the
        // signature field.
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                           "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, ?, ?, 'Jakarta', "
                           "'Budi Santoso', 'Direktur', 'Siti Aminah', 'Kuasa')"),
            {kNpwp, kName, kAddress});
    }
    // A failed ASSERT leaves the test at once with its preview still open, so what is left is
    // deleted here, before the output and the sink are reset for later tests.
    ~ReturnWindowPrint() override {
        for (PreviewWindow* p : previews()) delete p;
        mv::report::setOutput(nullptr);
        mv::report::setPrintSink(nullptr);
    }
    // The list is a snapshot, so a caller may delete the windows while walking through it.
    static QList<PreviewWindow*> previews() {
        QList<PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) out << p;
        return out;
    }
    // The marker tells an item missing from the document apart from one that is there but empty.
    // An item of several lines is joined with line breaks.
    static QString field(const PreviewWindow* p, const char* name) {
        const mv::report::Item* i = p->document().find(QLatin1String(name));
        return i ? i->lines.join(u'\n') : QStringLiteral("<absent>");
    }
};

TEST_F(ReturnWindowPrint, EachLayoutsWindowPreviewsItsStoredReturnAndThePreviewPrintsItsPage) {
    struct Case {
        const char* window;
        int month, year;
        bool older;
        const char* designer;
        const char* title;  // a label only this layout has
        const char* titleText;
    } cases[] = {
        {"frmF113203", 5, 2007, true, "rptF113203", "Label667", "No. PER-70/PJ./2007 : ***)"},
        {"frmF113203_2009", 1, 2009, false, "rptF113203_2009", "Label738", "411124/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Line 1: 1,000,000 at 15% gives the period's whole tax of 150,000,
        // stored as the window would save it.
        const QVariantMap cells{{QStringLiteral("B113"), 1000000},
                                {QStringLiteral("B116"), 150000},
                                {QStringLiteral("JMLB16"), 150000},
                                {QStringLiteral("CHKC2"), 1}};
        if (c.older)
            createOlderReturn(c.month, c.year, cells);
        else
            createReturn(c.month, c.year, cells);
        // Set before the window is opened, which is to find the return just stored for this
        // period.
        setPeriod(c.month, c.year);
        auto w = open(c.window);
        ASSERT_TRUE(w);
        QPushButton* print = button(w.get(), "cmdCetak");
        // A click on a disabled button does nothing, so this fails here rather than later as a
        // missing preview.
        ASSERT_TRUE(print->isEnabled());
        // Checks the figure the window loaded before anything is printed, which separates a
        // loading error from one in the report.
        const double total = static_cast<ReturnWindow2326*>(w.get())
                                 ->returnObject()
                                 ->record()
                                 .value(QStringLiteral("JMLB16"))
                                 .toDouble();
        ASSERT_EQ(total, 150000);

        QTest::mouseClick(print, Qt::LeftButton);

        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        // From here on `open` is this list and hides the fixture's function of the same name.
        const QList<PreviewWindow*> open = previews();
        ASSERT_EQ(open.size(), 1);
        PreviewWindow* p = open.first();
        EXPECT_EQ(p->document().pageCount(), 1);
        EXPECT_EQ(p->document().title(), QLatin1String(c.designer));
        EXPECT_EQ(field(p, "JmlB16"), QStringLiteral("150.000"));
        EXPECT_EQ(field(p, "B113"), QStringLiteral("1.000.000"));
        // The other layout lacks this label and would give "<absent>", so the text shows that the
        // right layout was used.
        EXPECT_EQ(field(p, c.title), QLatin1String(c.titleText));
        EXPECT_EQ(field(p, "NMWP"), kName);
        // The proxy signs: the return's power-of-attorney tick.
        EXPECT_EQ(field(p, "ttdPJBT"), QStringLiteral("Siti Aminah"));

        // Its print writes the page into the PDF folder.
        const QStringList before = QDir(pdfDir.path()).entryList({QStringLiteral("*.pdf")});
        // Both cases print into one folder, so the test compares counts: 0 to 1 for the first, 1
        // to 2 for the second.
        QTest::mouseClick(button(p, "cmdCetak"), Qt::LeftButton);
        const QStringList after = QDir(pdfDir.path()).entryList({QStringLiteral("*.pdf")});
        ASSERT_EQ(after.size(), before.size() + 1);
        // entryList sorts by name, not by time, so last() is the new file as long as its name
        // sorts after the earlier one.
        EXPECT_TRUE(after.last().endsWith(QStringLiteral("-%1.pdf").arg(QLatin1String(c.designer))))
            << after.last().toStdString();
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        // The next case expects exactly one preview, so this one must be gone before the loop goes
        // on.
        delete p;
        w.reset();
    }
}

}  // namespace
