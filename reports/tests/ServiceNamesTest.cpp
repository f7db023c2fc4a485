// The names of the services an other-services entry names by code: which
// list by the period and the code's last digit, what names no service, and
// what fails (each list shows all its rows again afterwards).

#include <gtest/gtest.h>

#include "ServiceNames.h"
#include "mv/Error.h"

namespace {

// Builds a list in memory. A nullptr name is stored as a null value rather than an empty string,
// which the tests use for a code that exists but has no name.
mv::Recordset listOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    mv::Recordset rs = mv::Recordset::fromFields(
        {{QStringLiteral("KODE_KOMODITI"), mv::FieldType::Text, 2}, {QStringLiteral("NAMA_KOMODITI")}});
    for (const auto& [code, name] : rows) {
        rs.addNew();
        rs.setValue(QStringLiteral("KODE_KOMODITI"), QString::fromUtf8(code));
        rs.setValue(QStringLiteral("NAMA_KOMODITI"), name ? QVariant(QString::fromUtf8(name)) : QVariant());
        rs.update();
    }
    // Adding rows leaves the last one current, so the list is put back on its first row before it
    // is handed over.
    rs.moveFirst();
    return rs;
}

}  // namespace

// For March 2007 the whole code is sought in inForce, so "012" is not found. From April the last
// digit picks the list and the rest is the code: "011" seeks "01" in byDigit[1], and "01" seeks
// "0" there. Digits 3 and 9 have no list and give an empty name, while "0A" fails because its last
// character is no digit.
TEST(ServiceNames, TheCodeAndThePeriodChooseTheListAndTheName) {
    services::EntryLists lists;
    lists.inForce = listOf({{"05", "in force five"}, {"99", nullptr}});
    lists.byDigit[0] = listOf({{"01", "kep one"}});
    lists.byDigit[1] = listOf({{"01", "  per178 one  "}, {"0", "per178 zero"}});
    lists.byDigit[2] = listOf({{"01", "per70 one"}});
    struct Case {
        QDate firstDay;
        QVariant cell;
        const char* name;  // nullptr: the lookup fails
        long error = 0;
    };
    const QDate march2007(2007, 3, 1), april2007(2007, 4, 1);
    const Case cases[] = {
        {march2007, QStringLiteral("05"), "in force five"},
        {march2007, QStringLiteral("99"), ""},  // an empty name
        {march2007, QStringLiteral("012"), nullptr, mv::err::NoCurrentRecord},
        {march2007, QStringLiteral("00"), ""},
        {march2007, QVariant(), ""},
        {april2007, QStringLiteral("010"), "kep one"},
        {april2007, QStringLiteral("011"), "per178 one"},
        {april2007, QStringLiteral("012"), "per70 one"},
        {april2007, QStringLiteral("013"), ""},
        {april2007, QStringLiteral("019"), ""},
        {april2007, QStringLiteral("01"), "per178 zero"},
        {april2007, QStringLiteral("02"), nullptr, mv::err::NoCurrentRecord},
        {april2007, QStringLiteral("0A"), nullptr, mv::err::TypeMismatch},
        {april2007, QStringLiteral(""), ""},
        {april2007, QStringLiteral("00"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toString().toStdString() + " " + c.firstDay.toString().toStdString());
        lists.firstDay = c.firstDay;
        if (c.name) {
            EXPECT_EQ(services::nameOfEntry(c.cell, lists), QString::fromUtf8(c.name));
        } else {
            try {
                services::nameOfEntry(c.cell, lists);
                // Reached only when nothing was thrown, so a lookup that wrongly succeeds is
                // reported.
                ADD_FAILURE() << "no failure";
            } catch (const mv::Error& e) {
                EXPECT_EQ(e.number(), c.error);
            }
        }
        // The cases share these lists, so rows left hidden by one lookup, even a failed one, would
        // spoil the next.
        EXPECT_EQ(lists.inForce.recordCount(), 2);
        EXPECT_EQ(lists.byDigit[1].recordCount(), 2);
    }
}

// A list never obtained gives ObjectRequired, which keeps it apart from the NoCurrentRecord of a
// code missing from a real list.
TEST(ServiceNames, AListThatWasNotObtainedIsAFailure) {
    mv::Recordset none;
    try {
        services::nameIn(none, QStringLiteral("01"));
        ADD_FAILURE() << "no failure";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::ObjectRequired);
    }
}
