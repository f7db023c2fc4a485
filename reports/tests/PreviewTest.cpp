// The preview window over a printed slip: opened at once, filled after it
// opened, independent of the printout, driven by keyboard.

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "PrintFixture.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/Services.h"
#include "mv/report/PreviewWindow.h"
#include "mv/test/Windows.h"

using namespace printfixture;
using mv::report::PreviewWindow;

namespace {

// Drives real preview windows over a stored slip and over reports made in the tests. The fixture
// puts a WindowOutput in place of the recording one and stores a profile, a return and a slip;
// previewSlip sends a request for that slip through the dispatcher, and previews() finds the
// resulting windows among the application's top-level widgets. Closing a window only schedules its
// deletion, so tests that count windows after a plain close first deliver the deferred deletes.
const QString kNo = QStringLiteral("000001/PPH21");

class Preview : public PrintTest {
  protected:
    // Kept as a member so that tests can also hand it a report directly, without the dispatcher.
    std::shared_ptr<mv::report::WindowOutput> windows = std::make_shared<mv::report::WindowOutput>();
    // The output is set after the base class's constructor has run, so this one stays in force.
    // The slip is stored under kNo, the number previewSlip asks for.
    Preview() {
        mv::report::setOutput(windows);
        addProfile();
        addReturn(0);
        addPayeeSlip(QStringLiteral("F113301"), kNo,
                     {{QStringLiteral("B13"), 1000000}, {QStringLiteral("JmlB6"), 0}});
    }
    // Removes windows still open at the end of a test, while the base fixture still stands. The
    // loop runs over a copy of the widget list, so deleting on the way is harmless to it.
    ~Preview() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<PreviewWindow*>(w)) delete w;
    }
    // A closed window stays in this list until its deferred delete is delivered. The order is that
    // of the application's widget list and says nothing about which preview opened first.
    static QList<PreviewWindow*> previews() {
        QList<PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) out << p;
        return out;
    }
    void previewSlip() {
        auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
        mv::PrintRequest r;
        r.npwp = fixture2126::kNpwp;
        r.formCode = QStringLiteral("F113301");
        r.month = 3;
        r.year = 2009;
        r.slipNumber = kNo;
        out->pCetakSPT(r);
    }
    // An absent item and an empty one both give an empty string, so a test that must tell them
    // apart cannot use this.
    static QString field(const PreviewWindow* w, const char* name) {
        const mv::report::Item* i = w->document().find(QLatin1String(name));
        return i ? i->lines.join(u'\n') : QString();
    }
};

}  // namespace

TEST_F(Preview, OpensAtOnceAndShowsTheFill) {
    previewSlip();
    const auto open = previews();
    ASSERT_EQ(open.size(), 1);
    PreviewWindow* w = open.first();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Bukti Pemotongan PPh Pasal 21"));  // the form, not its layout file
    // Checked before the fields are read, because an unfilled document would give empty strings
    // rather than a clear failure.
    ASSERT_TRUE(w->hasRun());
    // The stored 1000000 appears with the dots of Indonesian digit grouping.
    EXPECT_EQ(field(w, "B13"), QStringLiteral("1.000.000"));
    EXPECT_EQ(mv::test::child<QLabel>(w, "lblHalaman")->text(), QStringLiteral("Halaman 1 Dari 1"));
}

TEST_F(Preview, TwoPreviewsOfOneSlipAreIndependent) {
    previewSlip();
    // With the profile gone, the second printout has no city, while the first window must keep the
    // one it was filled with.
    cn.execute(QStringLiteral("DELETE FROM PROFILE"));
    previewSlip();
    const auto open = previews();
    ASSERT_EQ(open.size(), 2);
    QStringList cities;
    for (PreviewWindow* w : open) cities << field(w, "KOTA_WP");
    // Sorted because the windows come in no fixed order; the empty string sorts before JAKARTA.
    cities.sort();
    EXPECT_EQ(cities, (QStringList{QString(), QStringLiteral("JAKARTA")}));
    open.first()->close();
    // close() on a window with WA_DeleteOnClose only posts the deletion; sending the event here
    // makes the window go before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->document().pageCount(), 1);
}

TEST_F(Preview, ComingBackFromAPreviewIsNoActivation) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));
    auto* form = new QWidget;
    int activations = 0;
    // Counts activations of the form. The first showing must bring the count to 1, the baseline
    // for the check after the preview.
    mv::FormActivation::attach(form, [&] { ++activations; });
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->show();
    area->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    ASSERT_EQ(activations, 1);

    previewSlip();
    PreviewWindow* w = previews().first();
    // The preview belongs to the main window, which is how coming back from it can be told from a
    // real change of form.
    EXPECT_EQ(w->parentWidget(), &main);
    ASSERT_TRUE(mv::test::showActive(*w));
    w->close();
    ASSERT_TRUE(mv::test::showActive(main));
    // Selects the same form once more, as a return to the main window would; the count has to stay
    // at 1.
    area->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
}

TEST_F(Preview, KeyboardTurnsPagesZoomsPrintsSavesAndCloses) {
    // Help and file dialogs are replaced by recorders, so F1 and Ctrl+S can be checked without
    // real windows. Both are put back at the end of the test.
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previousHelp = mv::setHelpService(help);
    auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    mv::setFileDialogs(dialogs);
    QTemporaryDir dir;
    dialogs->answer(dir.filePath(QStringLiteral("slip.pdf")));

    // A report of three pages, and its events counted.
    struct Pages : mv::report::Report {
        // Legal is 20160 twips high and the margins are zero. A detail of 15000 fits once, and two
        // would need 30000, so every row takes a page of its own.
        Pages()
            : Report(mv::report::Layout::parse(R"({"format":"morvane-layout/1","name":"rptPages",
            "page":{"paper":"Legal","margins":{"left":0,"top":0,"right":0,"bottom":0}},
            "sections":[{"kind":"detail","height":15000,"repeat":true,"controls":[["field","N",0,0,2000,285,"",""]]}]})",
                                               QStringLiteral("pages"))) {}
        int starts = 0, rows = 0;
        void reportStart() override { ++starts; }
        // The first three calls set N to 1, 2 and 3 and ask for another pass. The next finds rows
        // at 3 and asks for none, which ends the report.
        void format(mv::report::SectionEvent& e) override {
            if (rows == 3) return;
            field(QStringLiteral("N")).text = QString::number(++rows);
            e.printAgain();
        }
    };
    // The test keeps its own share of the report, so the counters can be read after the window has
    // used it.
    auto report = std::make_shared<Pages>();
    windows->preview(report);
    // The fill is still pending after preview(); run here, it gives the window its three pages
    // before the status is read.
    mv::report::runPendingPreviews();
    PreviewWindow* w = previews().first();
    ASSERT_TRUE(mv::test::showActive(*w));
    auto* status = mv::test::child<QLabel>(w, "lblHalaman");
    EXPECT_EQ(status->text(), QStringLiteral("Halaman 1 Dari 3"));
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(status->text(), QStringLiteral("Halaman 2 Dari 3"));
    QTest::keyClick(w, Qt::Key_End);
    EXPECT_EQ(w->currentPage(), 3);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->currentPage(), 1);
    const double before = w->zoom();
    QTest::keyClick(w, Qt::Key_Plus);
    QTest::keyClick(w, Qt::Key_Plus);
    // Only a change of zoom is required, not a certain step.
    EXPECT_NE(w->zoom(), before);
    QTest::keyClick(w, Qt::Key_Minus);
    // Paints at once, so that the count of report starts below covers a repaint too.
    w->repaint();
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(sink->printed.size(), 1);
    // Ctrl+P has to ask for the printer dialog, and the sink receives the whole document, not just
    // the page in view.
    EXPECT_TRUE(sink->withDialog.first());
    EXPECT_EQ(sink->printed.first().pageCount(), 3);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("slip.pdf"))));
    ASSERT_EQ(dialogs->requests().size(), 1);
    EXPECT_EQ(dialogs->requests().first().kind, mv::FileDialogRequest::Save);
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls.first().kind, mv::RecordingHelp::Call::Contents);
    // Repaints, zooms and a print never run the report again.
    EXPECT_EQ(report->starts, 1);
    EXPECT_EQ(report->rows, 3);
    // Access keys and the tab order of the buttons.
    auto* print = mv::test::child<QPushButton>(w, "cmdCetak");
    auto* pdf = mv::test::child<QPushButton>(w, "cmdPdf");
    auto* zoomBox = mv::test::child<QComboBox>(w, "cboZoom");
    print->setFocus();
    EXPECT_EQ(print->nextInFocusChain(), pdf);
    EXPECT_EQ(pdf->nextInFocusChain(), zoomBox);
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTest::qWait(250);  // an access key clicks with a short press animation
    // The wait lets the animated click close the window; only then is there a deferred delete to
    // deliver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(previews().isEmpty());
    mv::setHelpService(previousHelp);
    mv::setFileDialogs(nullptr);
}

TEST_F(Preview, EscapeCloses) {
    previewSlip();
    PreviewWindow* w = previews().first();
    // The window must be active before the key is sent, as in the keyboard test above.
    ASSERT_TRUE(mv::test::showActive(*w));
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(Preview, ModalPreviewReturnsOnceClosed) {
    auto report = std::make_shared<mv::report::Report>(QStringLiteral(":/layouts/pph21/rptF113301.json"));
    bool shown = false;
    // Registered beforehand, because the modal preview() below does not return until the window is
    // closed. The checks on the open window therefore happen inside this callback, which also
    // closes it.
    mv::test::whenModal([&](QWidget* w) {
        auto* p = qobject_cast<PreviewWindow*>(w);
        ASSERT_TRUE(p);
        shown = p->hasRun() && p->isVisible();
        p->close();
    });
    windows->preview(report, mv::report::Modality::Modal);
    // Stays false if the callback never ran or met another kind of window, so the test fails in
    // those cases too.
    EXPECT_TRUE(shown);
    // No deferred deletes are delivered here: after a modal preview the window must be gone as
    // soon as the call returns.
    EXPECT_TRUE(previews().isEmpty());
}
