/*
 * Checks how a KeyFilter cleans text, first through clean() alone and then applied to line edits,
 * where typed, pasted and set text pass through it. Text set or inserted by code is cut to the
 * length limit, while a paste by key that is too long is turned away with a message. Those paste
 * tests fill the clipboard and send Ctrl+V, so the form must be active and the box focused first.
 */
#include "mv/KeyFilter.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/test/Windows.h"

using mv::KeyFilter;

namespace {

// The locale decides which separator an amount keeps: the comma for Indonesian, the point for
// English. Naming both here keeps the results independent of the machine's own locale.
const QLocale kIndonesian(QLocale::Indonesian, QLocale::Indonesia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// With stored off a semicolon passes, so "a;b" stays as it is, but characters outside the code
// page are still dropped.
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
    // Cleaned, the text is 9876, but four of the six places are taken, so only 98 goes in at
    // position 2: 12, 98, 34. The cursor ends behind the inserted digits, at 4.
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

    // The cursor stands at the end after setText, so the digits follow XY; the limit of 10 leaves
    // room for eight, and the 9 is dropped.
    QTest::keyClicks(&box, QStringLiteral("123456789"));
    EXPECT_EQ(box.text(), QStringLiteral("XY12345678"));
}

// A paste that does not fit is refused whole, with one message: cutting it
// would keep a value nobody gave. What fits is taken as before.
TEST(KeyFilterTest, APasteLongerThanTheLimitIsRefusedWhole) {
    mv::ScopedScriptedMessages messages;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* digits = new QLineEdit;
    auto* npwp = new mv::NpwpBox;
    layout->addWidget(digits);
    layout->addWidget(npwp);
    KeyFilter::digits(6).apply(digits);
    ASSERT_TRUE(mv::test::showActive(form));
    // Room is counted on the cleaned text plus what stays beside it. "12-34-56" has eight
    // characters but six digits and fits; 567 behind 1234 would make seven and is refused; 987654
    // over the selected 1234 makes six and fits. The NPWP box holds fifteen digits, so sixteen are
    // refused.
    struct Case {
        const char* what;
        QLineEdit* box;
        const char* before;
        int cursor;  // -1: everything selected
        const char* pasted;
        const char* after;  // the box's digits
        int messages;
    } cases[] = {
        {"fits the empty box", digits, "", 0, "12-34-56", "123456", 0},
        {"one too many", digits, "", 0, "1234567", "", 1},
        {"too many beside what stays", digits, "1234", 4, "567", "1234", 1},
        {"replaces the selection", digits, "1234", -1, "987654", "987654", 0},
        {"NPWP of 16 digits", npwp, "", -1, "1234567820130009", "", 1},
        {"NPWP with its points", npwp, "", -1, "98.765.432.4-012.000", "987654324012000", 0},
        {"NPWP over a full box", npwp, "987654324012000", -1, "012345674123000", "012345674123000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes and the message list are shared by all cases, so each case first clears the
        // messages and sets its own text and cursor.
        messages->clear();
        c.box->setFocus();
        c.box->setText(QString::fromLatin1(c.before));
        if (c.cursor < 0)
            c.box->selectAll();
        else
            c.box->setCursorPosition(c.cursor);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        // Only digits are compared, so that the points and the dash of the NPWP mask drop out and
        // one check serves both boxes.
        QString held;
        for (QChar ch : c.box->text())
            if (ch.isDigit()) held += ch;
        EXPECT_EQ(held, QString::fromLatin1(c.after));
        EXPECT_EQ(messages->shown().size(), c.messages);
    }
    // Set by code, a text is still cut to the limit: only a paste is refused.
    messages->clear();
    digits->setText(QStringLiteral("12345678"));
    EXPECT_EQ(digits->text(), QStringLiteral("123456"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Sends the paste key to a box that gives up the focus once it is a line
// edit no more: destroyed while it holds the focus.
class PasteWhileGoing : public QObject {
  public:
    int sent = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once the QLineEdit part is destroyed, the object is only a QWidget and the cast gives
        // null. A live line edit that loses the focus passes the cast, so nothing is sent for it.
        if (event->type() == QEvent::FocusOut && !qobject_cast<QLineEdit*>(watched)) {
            ++sent;
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(watched, &paste);
        }
        return false;
    }
};

// The guard of a box whose destruction has begun checks nothing there: what
// reaches the box then is no paste into a box any more, and no message comes.
TEST(KeyFilterTest, ABoxGoingAwayIsGuardedNoMore) {
    mv::ScopedScriptedMessages messages;
    PasteWhileGoing probe;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = new QLineEdit;
    layout->addWidget(box);
    KeyFilter::digits(6).apply(box);
    ASSERT_TRUE(mv::test::showActive(form));
    box->setFocus();
    // Without the focus, deleting the box would bring no FocusOut and the probe would send
    // nothing.
    ASSERT_TRUE(box->hasFocus());
    // Seven digits against a limit of six: a guard still at work would refuse this paste with a
    // message.
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
    box->installEventFilter(&probe);
    delete box;
    // Proves that the paste key was really sent; otherwise the empty message list below would show
    // nothing.
    EXPECT_EQ(probe.sent, 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace
