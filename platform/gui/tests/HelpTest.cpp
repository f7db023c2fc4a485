#include "mv/HelpService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "mv/HelpViewer.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

TEST(HelpTest, WindowsCallsReachTheServiceInForce) {
    auto recording = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(recording);
    QWidget window;
    auto* box = new QLineEdit(&window);
    mv::Help::bindKey(&window, 10028);
    ASSERT_TRUE(mv::test::showActive(window));
    box->setFocus();

    mv::Help::show(10030);
    mv::Help::contents();
    mv::Help::search();
    QTest::keyClick(box, Qt::Key_F1);
    mv::setHelpService(previous);

    using Call = mv::RecordingHelp::Call;
    ASSERT_EQ(recording->calls.size(), 4);
    EXPECT_EQ(recording->calls[0].kind, Call::Topic);
    EXPECT_EQ(recording->calls[0].context, 10030);
    EXPECT_EQ(recording->calls[1].kind, Call::Contents);
    EXPECT_EQ(recording->calls[2].kind, Call::Search);
    EXPECT_EQ(recording->calls[2].keyword, QString());
    EXPECT_EQ(recording->calls[3].kind, Call::Topic);
    EXPECT_EQ(recording->calls[3].context, 10028);
}

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(app.path() + QStringLiteral("/Help File")));
        page(QStringLiteral("index.html"), QStringLiteral("Daftar Isi"),
             QStringLiteral("<a href='10030.html'>Ekspor</a>"));
        page(QStringLiteral("10030.html"), QStringLiteral("Ekspor Tabel Partner"),
             QStringLiteral("<p>Menulis <b>NPWP</b> partner ke file.</p>"));
        page(QStringLiteral("10028.html"), QStringLiteral("Impor Tabel Partner"),
             QStringLiteral("<p>Membaca npwp partner.</p>"));
        qputenv("MORVANE_APP_FOLDER", app.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("MORVANE_APP_FOLDER"); }

    void page(const QString& file, const QString& title, const QString& body) {
        QFile f(app.path() + QStringLiteral("/Help File/") + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                    .arg(title, body)
                    .toUtf8());
    }
    QString shownFile(const mv::ViewerHelp& help) const {
        auto* viewer = qobject_cast<mv::HelpViewer*>(help.viewer());
        return viewer ? viewer->browser()->source().fileName() : QString();
    }

    QTemporaryDir app{mv::test::scratchFolder() + QStringLiteral("/app-XXXXXX")};
    mv::ScopedScriptedMessages messages;
};

TEST_F(HelpViewerTest, ShowsTheTopicOrTheContentsAndReportsAMissingPage) {
    mv::ViewerHelp help;
    help.showTopic(10030);
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_TRUE(help.viewer()->isVisible());
    EXPECT_EQ(shownFile(help), QStringLiteral("10030.html"));
    EXPECT_TRUE(messages->shown().isEmpty());

    help.showContents();
    EXPECT_EQ(shownFile(help), QStringLiteral("index.html"));

    help.showTopic(99999);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("99999.html")));
    EXPECT_EQ(shownFile(help), QStringLiteral("index.html"));  // the page shown stays

    mv::ViewerHelp fresh;
    fresh.showTopic(12345);
    EXPECT_TRUE(fresh.viewer() == nullptr || !fresh.viewer()->isVisible());
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(HelpViewerTest, EscapeClosesItWhereverTheFocusIs) {
    mv::ViewerHelp help;
    for (const bool inSearch : {false, true}) {
        SCOPED_TRACE(inSearch);
        help.showTopic(10030);
        auto* viewer = qobject_cast<mv::HelpViewer*>(help.viewer());
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(mv::test::showActive(*viewer));
        if (inSearch) viewer->showSearch(QStringLiteral("npwp"));
        QWidget* focus = inSearch ? static_cast<QWidget*>(viewer->searchBox()) : viewer->browser();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    }
}

TEST_F(HelpViewerTest, OpensOverTheWindowItWasAskedFrom) {
    // A window and a viewer that both fit the test screen, so that the
    // viewer can stand over the middle of the window.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(area.left() + area.width() / 8, area.top() + area.height() / 8, area.width() * 5 / 8,
                     area.height() * 5 / 8);
    ASSERT_TRUE(mv::test::showActive(main));
    mv::ViewerHelp help;
    help.showTopic(10030);
    ASSERT_NE(help.viewer(), nullptr);
    help.viewer()->hide();
    help.viewer()->resize(area.width() / 2, area.height() / 2);
    ASSERT_TRUE(mv::test::showActive(main));
    help.showTopic(10030);
    const QPoint offset = help.viewer()->frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
}

// The viewer opens wholly on the screen: over a small window in a corner, and
// larger than the screen, it is moved and cut to the screen's free area.
TEST_F(HelpViewerTest, OpensWhollyOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget corner;
    corner.setGeometry(area.right() - 250, area.bottom() - 200, 200, 150);
    ASSERT_TRUE(mv::test::showActive(corner));
    mv::ViewerHelp help;
    help.showTopic(10030);
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_TRUE(area.contains(help.viewer()->frameGeometry())) << area.width() << "x" << area.height();

    help.viewer()->hide();
    help.viewer()->resize(area.width() + 300, area.height() + 200);
    ASSERT_TRUE(mv::test::showActive(corner));
    help.showContents();
    EXPECT_TRUE(area.contains(help.viewer()->frameGeometry()));
}

// Opened, closed and opened again, however often, and shown again after it
// was left past the screen's edge, the viewer lies wholly on the screen.
TEST_F(HelpViewerTest, OpenedAgainAndAgainItLiesWhollyOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    main.setGeometry(area);
    ASSERT_TRUE(mv::test::showActive(main));
    mv::ViewerHelp help;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        help.showTopic(round % 2 ? 10028 : 10030);
        QWidget* viewer = help.viewer();
        ASSERT_NE(viewer, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(viewer->frameGeometry()))
            << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y() << " in " << area.width()
            << "x" << area.height();
        viewer->close();
        ASSERT_FALSE(viewer->isVisible());
        // Where a window manager framing it anew once put it: its corner at
        // the middle of the screen.
        if (round % 2) viewer->move(area.center());
        ASSERT_TRUE(mv::test::showActive(main));
    }
}

// While a window shown again is framed anew, the window manager reports for
// a moment a frame of one pixel, or one whose corner is still the contents'
// own: the viewer waits for the frame itself. A frame it reports, settled,
// past the screen's edges or larger than the screen, goes wholly inside the
// screen's free area, over the middle asked for where it fits.
TEST(HelpViewerPlacement, TheFrameGoesInsideTheAreaAndReportsThatAreNoFrameAreLeft) {
    const QRect area(0, 0, 1280, 800);
    const QPoint centre(639, 399);
    struct Case {
        const char* name;
        QRect inner;
        QRect outer;
        bool frame;
    };
    const Case cases[] = {
        {"settled", {240, 107, 800, 600}, {239, 87, 802, 625}, true},
        {"before its contents were placed in it", {0, 0, 800, 600}, {-1, -20, 802, 625}, true},
        {"past the right and bottom edges", {640, 419, 800, 600}, {639, 399, 802, 625}, true},
        {"larger than the screen", {1, 20, 1400, 900}, {0, 0, 1402, 925}, true},
        {"a frame of one pixel", {0, 0, 800, 600}, {0, 0, 1, 1}, false},
        {"its corner the contents' own", {0, 0, 800, 600}, {0, 0, 802, 625}, false},
        {"a frame of one pixel past the middle", {639, 399, 800, 600}, {639, 399, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRect> placed = mv::HelpViewer::onScreen(c.inner, c.outer, area, centre);
        ASSERT_EQ(placed.has_value(), c.frame);
        if (!placed) continue;
        EXPECT_TRUE(area.contains(*placed))
            << placed->x() << "," << placed->y() << " " << placed->width() << "x" << placed->height();
        EXPECT_EQ(placed->size(), c.outer.size().boundedTo(area.size()));
        if (c.outer.width() <= area.width() && c.outer.height() <= area.height()) {
            EXPECT_LE((placed->center() - centre).manhattanLength(), 2);
        }
    }
}

// Asked from a modal dialog, the viewer belongs to that dialog: shown apart
// from it, it would be blocked by it, left behind the main window, out of
// reach of the mouse and the keys until the program ends.
TEST_F(HelpViewerTest, AskedFromAModalDialogItOpensUsableOverIt) {
    QMainWindow main;
    main.setGeometry(300, 200, 1000, 700);
    ASSERT_TRUE(mv::test::showActive(main));
    mv::ViewerHelp help;
    auto blocked = [&](QWidget* modal) {
        QWidget* viewer = help.viewer();
        return !viewer->windowHandle() ||
               !modal->windowHandle()->isAncestorOf(viewer->windowHandle(), QWindow::IncludeTransients);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* dialog = new QDialog(&main);
        dialog->setWindowModality(Qt::ApplicationModal);
        ASSERT_TRUE(mv::test::showActive(*dialog));
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        help.showTopic(10030);
        ASSERT_NE(help.viewer(), nullptr);
        EXPECT_TRUE(help.viewer()->isVisible());
        EXPECT_FALSE(blocked(dialog));
        EXPECT_TRUE(QTest::qWaitForWindowActive(help.viewer()));
        delete dialog;
        QApplication::processEvents();
    }
    // Once the dialog is gone, help asked from the main window shows again.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    help.showTopic(10028);
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_TRUE(help.viewer()->isVisible());
    EXPECT_EQ(shownFile(help), QStringLiteral("10028.html"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(help.viewer()));
}

TEST_F(HelpViewerTest, SearchFindsTheKeywordInThePagesTextsNotInTheirMarkup) {
    mv::HelpViewer viewer(mv::ViewerHelp::folder());
    const QStringList both{QStringLiteral("10030.html"), QStringLiteral("10028.html")};  // by title
    EXPECT_EQ(viewer.search(QStringLiteral("NPWP")), both);
    EXPECT_EQ(viewer.search(QStringLiteral(" npwp ")), both);
    EXPECT_EQ(viewer.search(QStringLiteral("daftar")), QStringList{QStringLiteral("index.html")});
    EXPECT_TRUE(viewer.search(QStringLiteral("href")).isEmpty());
    EXPECT_TRUE(viewer.search(QString()).isEmpty());

    viewer.showSearch(QStringLiteral("impor"));
    ASSERT_EQ(viewer.results()->count(), 1);
    EXPECT_EQ(viewer.results()->item(0)->text(), QStringLiteral("Impor Tabel Partner"));
    emit viewer.results()->itemActivated(viewer.results()->item(0));
    EXPECT_EQ(viewer.browser()->source().fileName(), QStringLiteral("10028.html"));
}

}  // namespace
