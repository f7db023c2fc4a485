// The one table of the services regulations: which applies on a day, in a
// period and in a tax year, to the forms of either layout.

#include <gtest/gtest.h>

#include "Regulations2326.h"

using services::Forms;

namespace {

QString nameOf(const services::Regulation& r) {
    return QString::fromLatin1(r.name);
}

}  // namespace

// A day on either side of each change: a wrong first day shows a slip, a
// return and a printout another regulation's list and caption; the older
// layout's forms never take the one of the 2009 layout.
TEST(Regulations2326, EachDayTakesTheRegulationInForceForItsForms) {
    struct Case {
        QDate day;
        const char* all;
        const char* older;
    } cases[] = {
        {QDate(2006, 12, 31), "KEP-170/PJ./2002", "KEP-170/PJ./2002"},
        {QDate(2007, 1, 1), "PER-178/PJ./2006", "PER-178/PJ./2006"},
        {QDate(2007, 4, 8), "PER-178/PJ./2006", "PER-178/PJ./2006"},
        {QDate(2007, 4, 9), "PER-70/PJ./2007", "PER-70/PJ./2007"},
        {QDate(2008, 12, 31), "PER-70/PJ./2007", "PER-70/PJ./2007"},
        {QDate(2009, 1, 1), "244/PMK.03/2008", "PER-70/PJ./2007"},
        {QDate(), "KEP-170/PJ./2002", "KEP-170/PJ./2002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(nameOf(services::regulationOn(c.day)), QLatin1String(c.all));
        EXPECT_EQ(nameOf(services::regulationOn(c.day, Forms::Older)), QLatin1String(c.older));
    }
    EXPECT_EQ(nameOf(services::latest()), QLatin1String("244/PMK.03/2008"));
    EXPECT_EQ(nameOf(services::latest(Forms::Older)), QLatin1String("PER-70/PJ./2007"));
    EXPECT_EQ(services::formsOf(CodeSets::Layout{}), Forms::Older);
}

// A period takes the regulation of its ninth day: March 2007 keeps its
// services by number under PER-178, April 2007 by code under PER-70.
TEST(Regulations2326, APeriodTakesTheRegulationOfItsNinthDay) {
    struct Case {
        int month, year;
        const char* name;
        bool numbered;
        int services;
    } cases[] = {
        {12, 2006, "KEP-170/PJ./2002", true, 37},
        {3, 2007, "PER-178/PJ./2006", true, 18},
        {4, 2007, "PER-70/PJ./2007", false, 33},
        {1, 2009, "244/PMK.03/2008", false, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 10000 + c.year);
        const services::Regulation& r = services::regulationOfPeriod(c.month, c.year);
        EXPECT_EQ(nameOf(r), QLatin1String(c.name));
        EXPECT_EQ(r.numbered, c.numbered);
        EXPECT_EQ(r.services, c.services);
    }
}

// A return whose period keeps its services by code names them from the
// lists of its tax year; the digit after a stored code names its list, the
// last digit the list of the tax year.
TEST(Regulations2326, ATaxYearAndAStoredDigitNameTheirList) {
    EXPECT_EQ(nameOf(services::regulationOfYear(2006)), QLatin1String("PER-70/PJ./2007"));
    EXPECT_EQ(nameOf(services::regulationOfYear(2008)), QLatin1String("PER-70/PJ./2007"));
    EXPECT_EQ(nameOf(services::regulationOfYear(2009)), QLatin1String("244/PMK.03/2008"));
    EXPECT_EQ(nameOf(services::regulationOfYear(2009, Forms::Older)), QLatin1String("PER-70/PJ./2007"));
    struct Case {
        char16_t tag;
        int year;
        const char* table;
    } cases[] = {
        {u'0', 2009, "JENIS_KOMODITI"},
        {u'1', 2008, "REF_JASA_PER178_2006"},
        {u'2', 2008, "REF_JASA_PER70_2007"},
        {u'2', 2009, "REF_JASA_PMK244"},
    };
    for (const Case& c : cases) {
        const services::Regulation* r = services::regulationTagged(QChar(c.tag), c.year);
        ASSERT_TRUE(r) << c.year;
        EXPECT_STREQ(r->table, c.table);
    }
    EXPECT_EQ(services::regulationTagged(u'3', 2009), nullptr);
}
