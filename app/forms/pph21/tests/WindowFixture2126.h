/*
 * Does its set-up in the constructor and not in SetUp, so a derived fixture can already open a
 * window in a member initializer. The windows get their input through the shared shell record:
 * open and openFromList fill it and then create the window by name. The typing helpers drive that
 * window, and texts, returnCell, chapterBLine and slipTables tell what it showed or stored. Shell
 * and clock belong to the whole process, so they are set for each test object.
 */
#pragma once
// A PPh 21/26 period as the work windows meet it: a fresh installation with
// the rows start-up adds, the agent's return of May 2009 set up, a partner,
// the slip counter at 41, today 10 June 2009, and the windows opened the way
// the menu opens them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CF113201.h"
#include "Shell.h"
#include "mCommon.h"
#include "mCreaTable.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace windows2126 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT AGEN");
inline const QString kAddress = QStringLiteral("JL AGEN 1");
inline const QString kPartner = QStringLiteral("987654324012000");
inline const QString kLow = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
// The blank at the end is part of the message; tests compare the full text, so it has to stay.
inline const QString kHigh =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
inline const QString kAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");

class WindowTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Initialized from db, so it must stay declared below it.
    mv::Connection cn = db.connection();

    WindowTest() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0))));
        {
            // The table has to exist before the rates are added. Running the program's own
            // start-up calls keeps the test in step with them, and the block ends the object
            // before the shell is filled.
            mCreaTable startUp;
            startUp.pCreateTarif17UU36();
            startUp.pAddTarifUU36();
        }
        Shell& s = shell();
        // Only these fields and the PPh 21 period are written here. Other shell fields keep their
        // values, so a test that depends on one has to set it.
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        setPeriod(5, 2009);
        cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                                  "VALUES (?, 'PT TEST', 'JL TEST')"),
                   {kPartner});
        cn.execute(
            QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (21, '000041', '/PPH21')"));
        createReturn(5, 2009);
    }
    // A derived fixture's members, such as an open window, are already destroyed when this runs,
    // while db and cn still exist. The window therefore closes with the fixed clock still in
    // place.
    ~WindowTest() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // Changes the shell only and creates no return: a period without one needs createReturn as
    // well. With active false the return window opens view-only.
    void setPeriod(int month, int year, int corr = 0, bool active = true) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh21).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        s.period(CodeSets::Article::PPh21).year = QString::number(year);
        s.period(CodeSets::Article::PPh21).correction = QString::number(corr);
        s.period(CodeSets::Article::PPh21).active = active;
    }

    // Creates the header, loads it back into the same object, computes and stores it. The ASSERT
    // macros need a function returning void, so the constructor calls this helper and could not
    // hold them itself. The first date passed is the first day of the next month: 5/2009 gives 1
    // June 2009, and month 12 runs into January.
    void createReturn(int month, int year, int corr = 0) {
        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), month, year,
                                          corr, QStringLiteral("-"), QStringLiteral("111"), kName, kAddress,
                                          QDate(year, month, 1).addMonths(1), mv::clock().today()));
        ASSERT_TRUE(ret.pGetF113201(kNpwp, month, year, corr));
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }

    // The window as the menu item opens it (new document, no slip chosen).
    std::unique_ptr<QWidget> open(const char* window, bool staysOpen = true) {
        // The shell is filled before the window is created, because the registry is given nothing
        // but the window's name.
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        auto w = mv::WindowRegistry::create(QString::fromLatin1(window));
        // EXPECT and not ASSERT, since this function returns a value. A window that could not be
        // created is reported here and comes back as null.
        EXPECT_TRUE(w);
        if (w) {
            w->resize(1200, 900);
            if (staysOpen) {
                // The typing helpers work through QApplication::focusWidget, which needs an active
                // window.
                EXPECT_TRUE(mv::test::showActive(*w));
            } else {
                w->show();  // closes itself at once: it never becomes active
            }
        }
        return w;
    }

    // The window as the slip list's edit button opens it.
    std::unique_ptr<QWidget> openFromList(const char* window, const QString& number) {
        Shell& s = shell();
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        auto w = mv::WindowRegistry::create(QString::fromLatin1(window));
        // The && keeps a null window from being dereferenced.
        EXPECT_TRUE(w && mv::test::showActive(*w));
        return w;
    }

    // Index 5 finds "txtfld_5". Another widget class can be named as T when the numbered box is
    // not a QLineEdit.
    template <typename T = QLineEdit>
    static T* fld(QWidget* w, int index) {
        return mv::test::child<T>(w, QStringLiteral("txtfld_%1").arg(index));
    }

    // Types into a box that has the focus, then presses `key` (Tab, Enter).
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Tab) {
        box->setFocus(Qt::TabFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        // Typing replaces the selection, but an empty text sends no keys, so Delete has to clear
        // the box.
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        // The key goes to whatever holds the focus after typing, which need not be `box` itself.
        // Key_unknown sends none and leaves the box unchecked by any focus change.
        if (key != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), key);
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }

    QStringList texts() { return messages->texts(); }

    // ---- Slip windows.
    // The payee's NPWP typed and left by Tab; for a payee without NPWP also
    // its name and address.
    static void payee(QWidget* w, const QString& digits, int nameBox = -1, const QString& name = {},
                      int addressBox = -1, const QString& address = {}) {
        type(mv::test::child<QWidget>(w, "mskNPWPLT"), digits);
        // An index of -1, the default, leaves the box untouched; the same holds for the address.
        if (nameBox >= 0) type(fld(w, nameBox), name);
        if (addressBox >= 0) type(fld(w, addressBox), address);
    }
    static QPushButton* button(QWidget* w, const char* name) { return mv::test::child<QPushButton>(w, name); }
    int provisionalSlips(const QString& form) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = "
                                    "'TempleteKodeNoBukti'"),
                     {form});
    }
    QString chapterBLine(const QString& number) {
        return cn
            .scalar(QStringLiteral(
                        "SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND COLLNO = 1 "
                        "AND NOBUKTI = ?"),
                    {number})
            .toString();
    }
    // Loads the return into a new object, so the value comes from the database and not from an
    // open window.
    double returnCell(const char* field, int month = 5, int year = 2009) {
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(kNpwp, month, year, 0));
        return ret.rs2126Form().value(QString::fromLatin1(field)).toDouble();
    }
    // Fails each statement of a slip's save in turn (Yes to the question);
    // `kept` checks the window after each failure. The count of statements.
    int sweepSave(QWidget* w, const std::function<void()>& kept) {
        return mv::test::sweepFaults(
            *messages, [this] { return slipTables(); },
            [&] {
                // Queued before the click, because the question comes up while click() is still
                // running.
                messages->answer(mv::Answer::Yes);
                button(w, "cmdSimpan")->click();
                const bool ok = texts().contains(QStringLiteral("Data Berhasil Disimpan"));
                // The success message decides the outcome. Returning false tells the sweep that
                // this attempt failed, and `kept` runs for those attempts only.
                if (!ok) kept();
                return ok;
            },
            true);
    }
    QStringList slipTables() {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }
};

}  // namespace windows2126
