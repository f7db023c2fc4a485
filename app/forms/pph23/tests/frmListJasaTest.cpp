// The services list window: its lines by position or by code, its caption
// and totals, a period without a list, and its print.

#include <QTableWidget>

#include "WindowFixture2326.h"
#include "forms/pph23/frmListJasa.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2326;

class ServicesListWindow : public WindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed recording;
    std::unique_ptr<QWidget> w;

    // The window as the return window's button opens it for a period.
    void openFor(int month, int year) {
        // The period is set and the return handed over before the window is shown, because the
        // lines are built on activation. The old window is dropped first so that two never stand
        // side by side.
        setPeriod(month, year);
        w.reset();
        auto list = std::make_unique<frmListJasa>();
        list->rs(stored(month, year));
        w = std::move(list);
        ASSERT_TRUE(mv::test::showActive(*w));
    }
    QTableWidget* lines() { return mv::test::child<QTableWidget>(w.get(), "lvJasa"); }
    // Reads the four columns: running number, service name, gross and tax. The row must exist,
    // with an item in each column.
    QStringList line(int row) {
        QStringList out;
        for (int c = 0; c < 4; ++c) out << lines()->item(row, c)->text();
        return out;
    }
    QString total(int i) { return fld(w.get(), i)->text(); }
};

// The same code names different services: 052 is "Jasa Aktuaris" in 1/2009, where the code counts,
// but in 11/2008 its position 1 gives "Jasa perencanaan konstruksi". The list itself changes too:
// position 3 has one name in 12/2006 and another in 2/2007.
TEST_F(ServicesListWindow, LinesNameTheirServicesByPositionOrByCode) {
    struct Case {
        int month, year;
        // Position in the list, service code, gross and tax of each filled row.
        QList<std::tuple<int, QString, double, double>> filled;
        double gross, tax;
        const char* caption;
        QList<QStringList> lines;
        const char* totalGross;
        const char* totalTax;
    };
    const Case cases[] = {
        {2,
         2007,
         {{3, QStringLiteral("03"), 1000000, 150000},
          {7, QStringLiteral("07"), 500000, 0},
          {20, QStringLiteral("20"), 200000, 30000}},
         1700000,
         180000,
         "Daftar Jasa lain ex. PER Orvenda No. PER-178/PJ./2006",
         {{"1", "Jasa pengawasan konstruksi", "1.000.000", "150.000"}},
         "1.700.000",
         "180.000"},
        {1,
         2009,
         {{1, QStringLiteral("052"), 2000000, 40000},
          {2, QStringLiteral("121"), 1000000, 20000},
          {3, QStringLiteral("010"), 500000, 0}},
         3500000,
         60000,
         "Daftar Jasa lain ex. Peraturan Velmara No. 244/PMK.03/2008",
         {{"1", "Jasa Aktuaris", "2.000.000", "40.000"}, {"2", "Jasa maklon", "1.000.000", "20.000"}},
         "3.500.000",
         "60.000"},
        {11,
         2008,
         {{1, QStringLiteral("052"), 2000000, 40000}},
         2000000,
         40000,
         "Daftar Jasa lain ex. PER Orvenda No. PER-70/PJ./2007",
         {{"1", "Jasa perencanaan konstruksi", "2.000.000", "40.000"}},
         "2.000.000",
         "40.000"},
        {12,
         2006,
         {{3, QStringLiteral("03"), 100000, 15000}},
         100000,
         15000,
         "Daftar Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002",
         {{"1", "Jasa akuntansi dan pembukuan", "100.000", "15.000"}},
         "100.000",
         "15.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.year).toStdString());
        createReturn(c.month, c.year);
        addServicesList(c.month, c.year, c.filled, c.gross, c.tax);
        openFor(c.month, c.year);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption));
        // Fatal on a mismatch, because line(r) would otherwise reach for rows that are not there.
        ASSERT_EQ(lines()->rowCount(), c.lines.size());
        for (int r = 0; r < c.lines.size(); ++r) EXPECT_EQ(line(r), c.lines[r]);
        EXPECT_EQ(total(0), QLatin1String(c.totalGross));
        EXPECT_EQ(total(1), QLatin1String(c.totalTax));
        EXPECT_EQ(focusName(), QStringLiteral("lvJasa"));
    }
}

TEST_F(ServicesListWindow, APeriodWithoutAListShowsNoneAndMakesNone) {
    createReturn(1, 2009);
    // Taken before the window opens, so that equality afterwards shows that looking at a period
    // creates no row for it.
    const QStringList before = mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")});
    openFor(1, 2009);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(lines()->rowCount(), 0);
    EXPECT_EQ(total(0), QStringLiteral("0"));
    EXPECT_EQ(total(1), QStringLiteral("0"));
    EXPECT_EQ(mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}), before);

    // A list that cannot be looked up is told once and never shown as an
    // empty one.
    addServicesList(1, 2009, {{1, QStringLiteral("052"), 2000000, 40000}}, 2000000, 40000);
    w.reset();
    // Done by hand instead of through openFor, because the fault must be set after the return has
    // been read and before the window is shown. The period set by openFor above still holds.
    auto list = std::make_unique<frmListJasa>();
    list->rs(stored(1, 2009));
    w = std::move(list);
    messages->clear();
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    ASSERT_TRUE(mv::test::showActive(*w));
    // Lifted right after the activation, so that no later read fails with it.
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1) << texts().join(u'|').toStdString();
    EXPECT_EQ(lines()->rowCount(), 0);
    // A "0" here would look just like a period without a list, which is the state tested above.
    EXPECT_NE(total(0), QStringLiteral("0"));
    EXPECT_NE(total(1), QStringLiteral("0"));
}

TEST_F(ServicesListWindow, ACodeItsListLacksNamesNothingAndAnActivationShowsEachLineOnce) {
    createReturn(1, 2009);
    // 992 is not in the list for 2009. Its line keeps its amounts with an empty name, and the
    // total still counts it: 2,000,000 + 100 = 2,000,100.
    addServicesList(1, 2009, {{1, QStringLiteral("992"), 2000000, 40000}, {2, QStringLiteral("052"), 100, 2}},
                    2000100, 40002);
    openFor(1, 2009);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    ASSERT_EQ(lines()->rowCount(), 2);
    EXPECT_EQ(line(0), (QStringList{"1", "", "2.000.000", "40.000"}));
    EXPECT_EQ(total(0), QStringLiteral("2.000.100"));

    // Coming back from another window builds the list anew.
    QWidget other;
    ASSERT_TRUE(mv::test::showActive(other));
    ASSERT_TRUE(mv::test::showActive(*w));
    // Two lines and not four: the old ones are cleared before the rebuild.
    EXPECT_EQ(lines()->rowCount(), 2);
}

TEST_F(ServicesListWindow, PrintSendsThePeriodsListAndHelpShowsItsPage) {
    createReturn(1, 2009);
    // No list was added for this period, and the print request goes out all the same.
    openFor(1, 2009);
    WindowTest::button(w.get(), "cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    EXPECT_EQ(recording.calls()[0].request, (mv::PrintRequest{kNpwp, QStringLiteral("frmListJasa"), 1, 2009,
                                                              QStringLiteral("-"), 0, QString(), true, 1}));
    auto help = std::make_shared<mv::RecordingHelp>();
    // Kept so that the shared help service can be put back once F1 has been tested.
    const auto previous = mv::setHelpService(help);
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10110);
    mv::setHelpService(previous);
}

}  // namespace
