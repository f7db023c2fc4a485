#include "mv/KeyFilter.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "mv/test/Windows.h"

using mv::KeyFilter;

namespace {

const QLocale kIndonesian(QLocale::Indonesian, QLocale::Indonesia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

KeyFilter notStored() {
    KeyFilter f;
    f.stored = false;
    return f;
}

TEST(KeyFilterTest, CleansText) {
    const QString reserved = QStringLiteral(";'*{}");
    struct Case {
        KeyFilter filter;
        QString in;
        QString out;
    } cases[] = {
        {KeyFilter::text(), QStringLiteral("Jl. Merdeka; 1\r\n2"), QStringLiteral("Jl. Merdeka 12")},
        {notStored(), QStringLiteral("a;b"), QStringLiteral("a;b")},
        {KeyFilter::upperText(0, reserved), QStringLiteral("pt. maju; {jaya} 'x*"),
         QStringLiteral("PT. MAJU JAYA X")},
        {KeyFilter::digits(), QStringLiteral("(021) 555-12;34"), QStringLiteral("0215551234")},
        {KeyFilter::digits(6), QStringLiteral("1234567"), QStringLiteral("123456")},
        {KeyFilter::amount(kIndonesian), QStringLiteral("1.234.567,89"), QStringLiteral("1234567,89")},
        {KeyFilter::amount(kIndonesian), QStringLiteral("1,2,3"), QStringLiteral("1,23")},
        {KeyFilter::amount(kIndonesian), QStringLiteral("-12-3 Rp"), QStringLiteral("-123")},
        {KeyFilter::amount(kIndonesian), QStringLiteral("abc"), QString()},
        {KeyFilter::amount(kEnglish), QStringLiteral("1,234.5"), QStringLiteral("1234.5")},
        // Only characters of the code page, whatever their case or kind.
        {KeyFilter::text(), QStringLiteral("Caf\u00E9 \u65E5\u672C \u00DCber \u20AC\U0001F600"),
         QStringLiteral("Caf\u00E9  \u00DCber \u20AC")},
        {KeyFilter::upperText(), QStringLiteral("caf\u00E9 \u00FF \u00B5\u0416"),
         QStringLiteral("CAF\u00C9 \u0178 ")},
        {notStored(), QStringLiteral("a\u65E5;b"), QStringLiteral("a;b")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filter.clean(c.in), c.out) << c.in.toStdString();
}

TEST(KeyFilterTest, PastesAsMuchAsFitsAtTheCursor) {
    QLineEdit box;
    KeyFilter::digits(6).apply(&box);
    box.setText(QStringLiteral("1234"));
    box.setCursorPosition(2);
    box.insert(QStringLiteral("a98-76"));
    EXPECT_EQ(box.text(), QStringLiteral("129834"));
    EXPECT_EQ(box.cursorPosition(), 4);
}

TEST(KeyFilterTest, BoxTakesTypedPastedAndSetTextCleaned) {
    QLineEdit box;
    box.setText(QStringLiteral("a;b"));
    KeyFilter::upperText(10).apply(&box);
    EXPECT_EQ(box.text(), QStringLiteral("AB"));  // the present text too
    ASSERT_TRUE(mv::test::showActive(box));

    box.clear();
    QTest::keyClicks(&box, QStringLiteral("ab;c"));
    EXPECT_EQ(box.text(), QStringLiteral("ABC"));

    QGuiApplication::clipboard()->setText(QStringLiteral("d;e\nf"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("ABCDEF"));

    box.setText(QStringLiteral("x;y"));
    EXPECT_EQ(box.text(), QStringLiteral("XY"));

    QTest::keyClicks(&box, QStringLiteral("123456789"));
    EXPECT_EQ(box.text(), QStringLiteral("XY12345678"));
}

}  // namespace
