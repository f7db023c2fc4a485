/*
 * Gives the slip-window tests a ready environment: building the fixture fills a temporary
 * database, fixes the clock and sets the process-wide shell state. A test then opens a window
 * through open or openListed, types into boxes found by index, queues the answer to the save
 * question and clicks Simpan. The results are read back as message texts, stored rows or cells of
 * the return. The helpers act on the one window held in w, so a pointer from box or child is good
 * only until the next open. The three slip-saving helpers chain open, fillHead, the amounts and
 * saveYes, and judge success by the message shown.
 */
#pragma once
// The PPh 22 collection-slip windows' cases: the collector's returns of
// 03/2009, 12/2008 and 06/2006 set up through the family's return class,
// the partner "987654324012000" PT TEST, JL TEST, the article-22 counter at
// "000041" "/PPH22", today 10 April 2009, the display in Indonesian, and the
// window opened from the menu or from its list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CF113202.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/ReportDispatcher.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the global namespace
// beside QString and not in windows22. A failed comparison then shows the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace windows22 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT MAJU JAYA");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
inline const QString kPartner = QStringLiteral("987654324012000");
inline const QString kNil = QStringLiteral("000000000000000");
// This text and the ones below are compared for exact equality, so a change of wording in a window
// must be made here too.
inline const QString kAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");
inline const QString kLow = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
inline const QString kRateLow = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
inline const QString kRateHigh = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");

class SlipWindowTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Initialised from db, so db must stay declared above it.
    mv::Connection cn = db.connection();
    mv::RecordingReportDispatcher::Installed printer;
    // The single window under test. Being declared last, it is destroyed before the connection and
    // the message script it may still use.
    std::unique_ptr<QWidget> w;

    // A failed assertion in createReturn ends only that call and the constructor goes on, but
    // GoogleTest skips the test body after a fatal failure here.
    SlipWindowTest() {
        // The clock comes before the returns, because createReturn passes today's date from it.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
        // The typed rates and the expected texts depend on this locale: a comma for decimals, as
        // in "1,5", and dots between thousands, as in "45.000".
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        s.gJenisWP = QStringLiteral("Pemungut");
        s.gTglSetor = QDate(2009, 4, 10);
        // Only the current period of the shell is set here. The returns made below for 12/2008 and
        // 06/2006 do not change it, so a case on those months calls setPeriod itself.
        setPeriod(3, 2009);
        cn.execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
        // The counter holds the last number used, so the first number proposed is 000042/PPH22. OR
        // REPLACE lets the row take the place of one already stored for the article.
        cn.execute(
            QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (22, '000041', '/PPH22')"));
        createReturn(3, 2009);
        createReturn(12, 2008);
        createReturn(6, 2006);
    }
    // The window goes first, while the fixed clock and the database are still there. The faults,
    // the clock and the form mode belong to the process and would otherwise reach the next test.
    ~SlipWindowTest() override {
        w.reset();
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // The shell keeps the period as text, with the month padded to two digits: setPeriod(3, 2009)
    // stores "03", "2009" and "0".
    static void setPeriod(int month, int year, int corr = 0, bool active = true) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh22).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        s.period(CodeSets::Article::PPh22).year = QString::number(year);
        s.period(CodeSets::Article::PPh22).correction = QString::number(corr);
        s.period(CodeSets::Article::PPh22).active = active;
    }
    // The return of a period as the set-up makes it.
    void createReturn(int month, int year) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
        ASSERT_TRUE(ret);
        // The steps below run in one scope that is committed last; a step that fails leaves the
        // function before the commit.
        mv::ActionScope scope;
        ret->setAgentKind(QStringLiteral("Pemungut"));
        // The first date is the first day of the following month, and addMonths carries the year
        // over: 12/2008 gives 1 January 2009.
        ASSERT_TRUE(ret->createReturn(kNpwp, month, year, 0, kName, kAddress,
                                      QDate(year, month, 1).addMonths(1), mv::clock().today()));
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        ASSERT_TRUE(scope.commit());
    }
    // A cell of the stored return of 03/2009.
    double returnCell(const char* name) {
        // A fresh object loads the return from the store, so the value is what was saved and not
        // what an open window holds. The period is fixed and does not follow setPeriod. EXPECT is
        // used because ASSERT needs a function returning void.
        CF113202 ret;
        EXPECT_TRUE(ret.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        return mv::vb::CDbl(ret.rs22Form().value(QString::fromLatin1(name)));
    }
    // A slip row stored as another program would.
    void addSlip(const char* form, const char* kind, const char* number, int month = 3, int year = 2009) {
        // Bypasses the windows and stores an empty text, so the row takes up a number without
        // carrying amounts.
        mv::test::addDocument(cn,
                              {kNpwp, QString::fromLatin1(form), month, year, 0, QString::fromLatin1(number)},
                              QString::fromLatin1(kind), QStringLiteral("112"), QString());
    }
    // Counts over all periods and taxpayers. The number "-" counts provisional slips.
    int formRows(const char* form, const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {QString::fromLatin1(form), number})
            .toInt();
    }
    // The lines of collection 0 of the slip list of 03/2009, as stored.
    QStringList listLines() {
        QStringList out;
        // Ordering by rowid keeps the lines in a fixed order, so that whole lists can be compared.
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113204' AND COLLNO = 0 "
                           "AND MS_PAJAK = 3 AND TH_PAJAK = 2009 ORDER BY rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }

    // The window as the menu item opens it.
    void open(const char* window) {
        // The old window is destroyed before the mode and number are reset, so its teardown still
        // runs under its own state. A failed assertion here ends only this helper, and the caller
        // goes on with w possibly null.
        w.reset();
        mCommon::InitFormMode();
        // "-" is the number of the provisional slip, which a new slip works on until it is saved.
        shell().gNoBukti = QStringLiteral("-");
        w = mv::WindowRegistry::create(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }
    // The window as its list's edit button opens it for `number`.
    void openListed(const char* window, const QString& number) {
        w.reset();
        // The mode is reset first and the flags for editing a listed slip are set on top of it,
        // all before the window is created. The number is given in full as stored, such as
        // 000007/PPH22.
        mCommon::InitFormMode();
        Shell& s = shell();
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        w = mv::WindowRegistry::create(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }

    // Boxes 0, 2 and 3 are the number, name and address in the slip windows used here. The higher
    // indices differ by window: the price is box 7 in frmF113304, while frmF113305 takes its sales
    // in box 4.
    QLineEdit* box(int index) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(index));
    }
    QString text(int index) { return box(index)->text(); }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker2"); }
    QString words() { return mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(); }
    template <typename T = QPushButton>
    T* child(const QString& name) {
        return mv::test::child<T>(w.get(), name);
    }

    // The collectee: from the partner table, or without NPWP with a name
    // and address typed.
    void collectee(const QString& digits) {
        type(npwp(), digits);
        // The partner lookup fills and locks the name and address, so they are typed only for
        // other digits. Pass kPartner or a number without NPWP such as kNil; an unregistered NPWP
        // would bring up the new-partner dialog instead.
        if (digits != kPartner) {
            type(box(2), QStringLiteral("TOKO ROKOK"));
            type(box(3), QStringLiteral("JL PASAR 3"));
        }
    }
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        mv::test::typeInto(box, text, key);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return mv::test::focusName(); }
    QStringList texts() { return messages->texts(); }

    void save(mv::Answer a) {
        // The answer is queued before the click, because the question is asked while click is
        // still running.
        messages->answer(a);
        child(QStringLiteral("cmdSimpan"))->click();
    }
    // Every statement of a save made to fail in turn leaves the store as it
    // was, with one message.
    void sweepTheSave() {
        // Needs a window already open and filled. The snapshot covers the four tables named here,
        // so a change elsewhere would not show.
        const auto state = [this] {
            return mv::test::snapshot(
                cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                     QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
        };
        // The sweep must return more than 4, so that a save stopping early cannot pass with almost
        // nothing tried.
        EXPECT_GT(mv::test::sweepFaults(
                      *messages, state,
                      [this] {
                          save(mv::Answer::Yes);
                          return texts().contains(kSaved);
                      },
                      true),
                  4);
    }

    // Slips saved through their windows as a user saves them: PT TEST, the
    // number typed, 15/03/2009. True when the save landed.
    bool saveImport(const QString& number, const QString& api, const QString& tax) {
        open("frmF113303");
        fillHead(number);
        // Value and tax are both typed here, whereas saveIndustry types a rate and leaves the tax
        // to the window.
        type(box(27), api);
        type(box(47), tax);
        return saveYes();
    }
    bool saveIndustry(const QString& number, const QString& price) {
        open("frmF113304");
        fillHead(number);
        type(box(7), price);
        // The window computes the tax from price and rate: 3000000 at 1,5 % gives 45.000.
        type(box(8), QStringLiteral("1,5"));
        return saveYes();
    }
    bool saveCigarette(const QString& number, const QString& sales, const QString& tax) {
        open("frmF113305");
        fillHead(number);
        type(box(4), sales);
        type(box(6), tax);
        return saveYes();
    }
    void fillHead(const QString& number) {
        // The NPWP comes first, because its box keeps the focus until it holds an acceptable one.
        type(npwp(), kPartner);
        type(box(0), number);
        date()->setDate(QDate(2009, 3, 15));
        // setDate alone only changes the value; the Return key leaves the box as a user would.
        QTest::keyClick(date(), Qt::Key_Return);
    }
    bool saveYes() {
        // Cleared first, so that the success message of an earlier save cannot be taken for this
        // one.
        messages->clear();
        save(mv::Answer::Yes);
        return texts().contains(kSaved);
    }

    // The collectee and number cases, alike in every slip window of the
    // family: `window` opened fresh for each NPWP, `date` the number's next
    // focus.
    void payeeAndNumberCases(const char* window) {
        // An empty message means that none may appear. The refused entries cover 12 and 14 digits,
        // a bad office code and a wrong check digit: 012345675123000 is kNpwp with its ninth digit
        // changed from 4 to 5. The registered partner must stay last, since the checks after the
        // loop read the window it leaves open.
        struct Case {
            const char* typed;
            const char* message;
            int focus;  // -1: the NPWP box
            bool open;  // name and address typed, not taken from the partner
        } cases[] = {
            {"000000000000000", "", 2, true},
            {"000000000123456", "", 2, true},
            {"000000000123", "Data NPWP Harus 15 Karakter", -1, false},
            {"00000000012345", "Data NPWP Harus 15 Karakter", -1, false},
            {"000000000000123", "Kode KPP Tidak Valid", -1, false},
            {"012345675123000", "NPWP Tersebut Tidak Valid", -1, false},
            {"987654324012000", "", 0, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            open(window);
            messages->clear();
            type(npwp(), QString::fromLatin1(c.typed));
            EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
            EXPECT_EQ(focus(), c.focus < 0 ? npwp() : box(c.focus));
            EXPECT_EQ(mv::isEntryLocked(box(2)), !c.open);
        }
        EXPECT_EQ(text(2), QStringLiteral("PT TEST"));
        EXPECT_EQ(text(3), QStringLiteral("JL TEST"));

        // An empty box takes the counter's next number, 000041 plus one. A short number is padded
        // to six digits and given the suffix, while seven digits or text with a letter stay as
        // typed.
        struct Number {
            const char* typed;
            const char* shown;
        } numbers[] = {{"", "000042/PPH22"}, {"5", "000005/PPH22"}, {"1234567", "1234567"}, {"12A", "12A"}};
        for (const Number& n : numbers) {
            SCOPED_TRACE(n.typed);
            messages->clear();
            type(box(0), QString::fromLatin1(n.typed));
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_EQ(text(0), QLatin1StringView(n.shown));
            EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));
        }
        // A number a cigarette slip of July holds is taken, in every window.
        addSlip("F113305", "04", "000009/PPH22", 7, 2009);
        messages->clear();
        type(box(0), QStringLiteral("9"));
        EXPECT_EQ(texts().join(u'|'),
                  QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        // The typed 9 becomes 000009/PPH22, which is in use although under another month, and the
        // refused number is wiped from the box.
        EXPECT_EQ(text(0), QString());

        // The collectee's own boxes must be filled.
        type(npwp(), kNil);
        messages->clear();
        type(box(2), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Nama WP Harus Diisi"));
        box(2)->setText(QStringLiteral("BUDI"));
        QTest::keyClick(box(2), Qt::Key_Return);
        // Cleared after the name box is left, so that only the address box's message is compared.
        messages->clear();
        type(box(3), QString());
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Alamat WP Harus Diisi"));
    }
};

}  // namespace windows22
