/*
 * Gives window tests a temporary database, scripted answers to messages, a fixed clock and a
 * filled-in shell, and undoes the process-wide parts afterwards. The constructor creates no
 * return: a test or derived fixture calls createReturn first if its windows or slips need one.
 * Slips are then entered either through a window, with open and type, or directly through the slip
 * classes with the save members. Results are read back from the store with stored, returnRow and
 * lineTexts, and from the screen with texts and focus.
 */
#pragma once
// A PPh 4(2) period as its windows meet it: a fresh installation, the
// agent's returns set up through the family's return class as the set-up
// makes them, today 10 April 2009 and the display in Indonesian.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CF113309.h"
#include "CF113311.h"
#include "CF113312.h"
#include "CF113317.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// Kept in the global namespace because GoogleTest finds it by the namespace of QString. Without it
// a failed comparison would print the string as a container of characters.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace windows4_2 {

// The shell, the returns, the slips and the payments all use this number as their key, so what one
// member stores another can find.
inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT CONTOH");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
// Has no space before the question mark, unlike the question the slip windows ask. Messages are
// compared whole, so the two are not interchangeable.
inline const QString kAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan?");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");
inline const QString kRateTooHigh = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");

class WindowTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Members are initialised in the order declared, so this must stay below db, which it is taken
    // from. Destruction runs the other way and releases the connection first.
    mv::Connection cn = db.connection();

    WindowTest() {
        // Code that asks mv::clock() for today gets 10 April 2009 on every run, including the
        // set-up date createReturn passes on.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        s.gKdForm = QStringLiteral("F113204");
        setPeriod(3, 2009);
    }
    // Derived destructors run before this one, so a fixture that owns a window can close it while
    // the clock and the form mode are still those of the test.
    ~WindowTest() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // Changes only what the shell tells the windows; the return of that period has to be created
    // separately. The parts are held as text, the month with two digits, so 3 becomes "03".
    static void setPeriod(int month, int year, int corr = 0, bool active = true) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh4_2).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        s.period(CodeSets::Article::PPh4_2).year = QString::number(year);
        s.period(CodeSets::Article::PPh4_2).correction = QString::number(corr);
        s.period(CodeSets::Article::PPh4_2).active = active;
    }

    // The return of a period as the set-up makes it (created, loaded,
    // totalled, given its rates, stored) in the layout of `key`
    // ("F113204_2009" or "F113204"), then the cells given stored over it.
    void createReturn(const char* key, int month, int year, const QVariantMap& cells = {}) {
        // A failed ASSERT leaves only this function. The caller goes on with the failure recorded,
        // so a constructor may call it too.
        auto ret = ReturnClasses::instance().create(QString::fromLatin1(key));
        ASSERT_TRUE(ret);
        // The first date is the first day of the following month: 1 April 2009 for 03/2009, and 1
        // January of the next year for a December period.
        ASSERT_TRUE(ret->createReturn(kNpwp, month, year, 0, kName, kAddress,
                                      QDate(year, month, 1).addMonths(1), mv::clock().today()));
        // The steps after this one work on the loaded record, and nothing they change reaches the
        // database until store().
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        if (!cells.isEmpty()) storeCells(key, cells, month, year);
    }
    // Cells written into the stored return, as another program would.
    static void storeCells(const char* key, const QVariantMap& cells, int month = 3, int year = 2009) {
        auto ret = ReturnClasses::instance().create(QString::fromLatin1(key));
        ASSERT_TRUE(ret);
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        // The edits count only because rs writes into the record that ret holds; total() then
        // brings the sums into line before the row is stored.
        mv::Recordset rs = ret->record();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->store());
    }
    // The row is looked up under "F113204" for both layouts; the period tells them apart, not the
    // key that picked the class.
    QString returnRow(int month = 3, int year = 2009) {
        return mv::test::datForm(cn, {kNpwp, QStringLiteral("F113204"), month, year, 0, QStringLiteral("-")});
    }
    // Counts separators plus one, empty items included, so an empty row gives 1 and not 0.
    int storedItems(int month = 3, int year = 2009) { return returnRow(month, year).split(u';').size(); }
    mv::Recordset stored(const char* key = "F113204_2009", int month = 3, int year = 2009) {
        auto ret = ReturnClasses::instance().create(QString::fromLatin1(key));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; an
        // unknown key fails the test and gives an empty record.
        EXPECT_TRUE(ret && ret->load(kNpwp, month, year, 0));
        return ret ? ret->record() : mv::Recordset();
    }

    // Payment slips of article 4 in the period, and transfers of payment.
    void addPayments(int month, int year, int slips, int transfers) {
        // Payment slips hold the period as one text, "032009" for 03/2009, while the transfers
        // below hold month and year apart.
        const QString period = QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
        for (int i = 0; i < slips; ++i)
            cn.execute(
                QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, "
                               "TglSSP, NTPP, JmlByr) VALUES (1, 4, ?, ?, '0118', '409', ?, "
                               "'0000000000000000', 1000)"),
                {kNpwp, period, QDate(year, month, 5)});
        for (int i = 0; i < transfers; ++i)
            cn.execute(
                QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                               "JumlahPBK, KodeJnsPjk) VALUES (4, ?, ?, ?, ?, 1000, '411128')"),
                {QStringLiteral("PBK-%1").arg(i + 1), month, year, kNpwp});
    }
    // Adds the document without a slip class, so no tax is worked out and no pUpdate runs. It
    // suits cases where only the number being taken matters.
    void addSlip(const char* form, const char* kind, const char* number, int month = 3, int year = 2009) {
        mv::test::addDocument(cn,
                              {kNpwp, QString::fromLatin1(form), month, year, 0, QString::fromLatin1(number)},
                              QString::fromLatin1(kind), QStringLiteral("113"), QString());
    }

    // ---- Slips of 03/2009 saved as their windows save them: started, the
    // payee, the number and the amounts set, stored in one action. The
    // save members give whether the save landed.
    template <class Slip>
    static void startSlip(Slip& slip, const QString& number,
                          const QString& payeeNpwp = QStringLiteral("098765432123000")) {
        EXPECT_TRUE(slip.getTaxRate());
        slip.pAssignStatus(true, false, false);
        // Comes before the setters, so the old values are those of the slip as loaded, not the
        // ones set below.
        EXPECT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(number);
        slip.aNPWPLT(payeeNpwp);
        slip.aNMWPLT(QStringLiteral("PT PENERIMA"));
        slip.aALMLT(QStringLiteral("JL B"));
    }
    template <class Slip>
    static bool store(Slip& slip) {
        // The tax is worked out from the amounts already set, so callers set them before calling
        // this.
        EXPECT_TRUE(slip.pHitPjk(1));
        mv::ActionScope scope;
        const bool saved = slip.pUpdate();
        // commit() stands first so that it is called even when pUpdate() failed; the result is
        // true only if both succeeded.
        return scope.commit() && saved;
    }
    static QDate withheld() { return QDate(2009, 3, 15); }
    bool savePrize(const QString& number, double gross) {
        CF113309 slip;
        const QString f = QStringLiteral("F113309"), k = QStringLiteral("02"), t = QStringLiteral("113");
        // The header is created under the number "-" and loaded back under that same key.
        // startSlip then gives the slip its real number, which pUpdate stores. The other save
        // members follow the same order.
        EXPECT_TRUE(slip.pCreateF113309Hdr(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-"), t, kName, kAddress,
                                           withheld()));
        EXPECT_TRUE(slip.pGetF113309(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-")));
        startSlip(slip, number);
        slip.aB13(gross);
        return store(slip);
    }
    bool saveRent(const QString& number, double gross, int mode = 1) {
        CF113312 slip;
        const QString f = QStringLiteral("F113312"), k = QStringLiteral("05"), t = QStringLiteral("113");
        EXPECT_TRUE(slip.pCreateF113312Hdr(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-"), t, mode, kName,
                                           kAddress, withheld()));
        EXPECT_TRUE(slip.pGetF113312(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-")));
        startSlip(slip, number);
        slip.ajmlBruto(gross);
        return store(slip);
    }
    bool saveBond(const QString& number, double interest) {
        CF113317 slip;
        const QString f = QStringLiteral("F113317"), k = QStringLiteral("07"), t = QStringLiteral("113");
        EXPECT_TRUE(slip.pCreateF113317Hdr(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-"), t, {}, kName,
                                           kAddress, withheld()));
        EXPECT_TRUE(slip.pGetF113317(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-")));
        startSlip(slip, number);
        slip.aI1(interest);
        slip.aOPTPPhFINTdkDiptg(qint16(0));
        return store(slip);
    }
    // The broker takes the payee's place in startSlip, and founder goes in through the same setter
    // name that savePrize uses for its gross amount.
    bool saveShare(const QString& number, const QString& exchange, double founder,
                   const QString& brokerNpwp = QStringLiteral("098765432123000")) {
        CF113311 slip;
        const QString f = QStringLiteral("F113311"), k = QStringLiteral("04"), t = QStringLiteral("113");
        EXPECT_TRUE(slip.pCreateF113311Hdr(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-"), t, {}, kName,
                                           kAddress, withheld()));
        EXPECT_TRUE(slip.pGetF113311(kNpwp, f, k, 3, 2009, 0, QStringLiteral("-")));
        startSlip(slip, number, brokerNpwp);
        slip.aBursa(exchange);
        slip.aB13(founder);
        return store(slip);
    }
    // The rows of the period's lines of a list (and collection), in storage
    // order, as their texts.
    QStringList lineTexts(const char* form, int collNo = 0) {
        // Fixed to 03/2009, the period the save members write to. Without the ORDER BY the
        // database could return the rows in any order, and a comparison of whole lists would not
        // be reliable.
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND "
                                     "MS_PAJAK = 3 AND TH_PAJAK = 2009 AND COLLNO = ? ORDER BY rowid"),
                      {QString::fromLatin1(form), collNo});
        while (c.next()) out << c.value(0).toString();
        return out;
    }

    // The window as the menu item opens it.
    // The window opened in a main window's area as the menu opens it.
    static QWidget* openInArea(QMdiArea& area, const QString& window) {
        // The form mode is reset first, so an edit mode left by an earlier window does not carry
        // over; "-" then stands for no listed slip, where the list's edit button would pass a
        // number.
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        return mv::test::openInArea(area, window);
    }
    // The caller owns the window. If the name is not registered the test is marked failed and null
    // comes back, so the check below is needed to avoid using it.
    std::unique_ptr<QWidget> open(const QString& window) {
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        shell().gKdForm = QStringLiteral("F113204");
        auto w = mv::WindowRegistry::create(window);
        EXPECT_TRUE(w);
        if (w) {
            EXPECT_TRUE(mv::test::showActive(*w));
        }
        return w;
    }

    template <typename T = QLineEdit>
    static T* fld(QWidget* w, int index) {
        return mv::test::child<T>(w, QStringLiteral("txtfld_%1").arg(index));
    }
    // Types into a box (emptied first), then presses `key`.
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        // Focus arrives as if by Tab, so the window's own focus handling runs as it does for a
        // user.
        box->setFocus(Qt::TabFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        // The key goes to whatever has the focus by then, which need not be the box: it may be
        // made of inner widgets or have passed the focus on. Qt::Key_unknown leaves the text typed
        // but not confirmed.
        if (key != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), key);
    }
    // Sets a box's text as pasted, then presses Enter.
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        // setText sends no key events and does not emit textEdited, so filters on single keys are
        // bypassed and the text meets the checks made on Enter.
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // Empty when no widget has the focus, so a comparison fails instead of crashing.
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    // Gives the messages gathered since the last clear(), so tests clear them just before the step
    // they check.
    QStringList texts() { return messages->texts(); }
};

}  // namespace windows4_2
