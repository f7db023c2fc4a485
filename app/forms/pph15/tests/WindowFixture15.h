/*
 * Gives each test a temporary database with one stored return, scripted answers to message boxes,
 * a recording printer and a fixed clock. The constructor fills the process-wide shell and the
 * settings tables, then builds the return through ReturnClasses. A test opens one window at a time
 * into `w`. The openers set mode, slip number and variant in the shell first, because a window is
 * created by its name alone and gets no such arguments. Tests then drive the window's children by
 * object name and check the result in the database through `cn`, not only on screen.
 */
#pragma once
// The PPh 15 windows' cases: the agent's return of 03/2009 set up through
// the family's return class, with the rates 1.2 / 2.64 / 1.8 of the three
// slips; the profile "012345674123000" PT PELAYARAN NUSANTARA, the partner
// "987654324012000" PT KAPAL, JL LAUT 1, the article-15 counter "000012"
// "/PPH15", today 10 April 2009, the display in Indonesian, and the windows
// opened from the menu or from the list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CD113209.h"
#include "CF113205.h"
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

// GoogleTest finds this by argument-dependent lookup, so it must stand in QString's own namespace,
// the global one, and not in windows15. Without it a failed comparison would not print as readable
// text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace windows15 {

// Works at run time, so unlike QStringLiteral it also accepts the `const char*` parameters of the
// helpers below.
inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT PELAYARAN NUSANTARA");
inline const QString kAddress = QStringLiteral("JL PELABUHAN 1");
inline const QString kPartner = QStringLiteral("987654324012000");
inline const QString kNil = QStringLiteral("000000000000000");
// The blank before the question mark belongs to the text. The return window asks the same question
// without it, so its test spells that text out.
inline const QString kAsk = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");

class WindowTest15 : public ::testing::Test {
  protected:
    // Must be declared before `cn`, which is initialised from it. Members are destroyed in reverse
    // order, so the database also outlives the connection.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();
    mv::RecordingReportDispatcher::Installed printer;
    // Owns the open window. Pointers got from child() die with it, so fetch them again after each
    // open.
    std::unique_ptr<QWidget> w;

    // createReturn() comes last because it reads the clock and works on the settings put in place
    // here. It is a method of its own because GoogleTest's ASSERT macros cannot be used in a
    // constructor.
    WindowTest15() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        s.gTglSetor = QDate(2009, 4, 1);
        setPeriod(3, 2009);
        cn.execute(
            q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
              "VALUES ('987654324012000', 'PT KAPAL', 'JL LAUT 1')"));
        // The article's rows are removed before the insert, so the test's counter stands alone
        // whether or not the database comes with one. The rates below are handled the same way.
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
        cn.execute(
            q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (15, '000012', "
              "'/PPH15')"));
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
        // The rates are percentages: at 1.2 a gross amount of 1,000,000 gives 12,000. Only the
        // first entry names std::pair; the others take their type from it.
        for (auto [form, rate] : {std::pair{"F113313", 1.2}, {"F113314", 2.64}, {"F113315", 1.8}})
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, 'Tarif', ?, 0, ?)"),
                       {rate, q(form)});
        createReturn(3, 2009);
    }
    ~WindowTest15() override {
        // Members are destroyed only after this body, so the window is dropped by hand while the
        // clock and the form mode it ran under are still in place.
        w.reset();
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // Changes the shell only. A test that moves to another period must also store a return for it
    // with createReturn(). The month is padded to two digits, so 3 becomes "03". With `active`
    // false the windows open for viewing.
    static void setPeriod(int month, int year, int corr = 0, bool active = true) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh15).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        s.period(CodeSets::Article::PPh15).year = QString::number(year);
        s.period(CodeSets::Article::PPh15).correction = QString::number(corr);
        s.period(CodeSets::Article::PPh15).active = active;
    }
    // The return of a period as the set-up makes it.
    void createReturn(int month, int year) {
        auto ret = ReturnClasses::instance().create(q("F113205"));
        ASSERT_TRUE(ret);
        mv::ActionScope scope;
        // The first date is day one of the following month, 1 April 2009 for 03/2009; the second
        // is the fixed clock's day. The new return is then loaded back, totalled, given its
        // default rates and stored, and a step that fails leaves before the commit.
        ASSERT_TRUE(ret->createReturn(kNpwp, month, year, 0, kName, kAddress,
                                      QDate(year, month, 1).addMonths(1), mv::clock().today()));
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        ASSERT_TRUE(scope.commit());
    }
    // Queries the database at each call, so a test sees what was stored and not what a window
    // still holds. The key is fixed to 03/2009, correction 0.
    mv::Recordset storedReturn() { return mv::test::stored(cn, {kNpwp, q("F113205"), 3, 2009, 0}); }
    double returnCell(const char* name) { return mv::vb::CDbl(storedReturn().value(q(name))); }
    mv::Recordset storedList() { return mv::test::stored(cn, {kNpwp, q("D113209"), 3, 2009, 0}); }
    double listCell(const char* name) { return mv::vb::CDbl(storedList().value(q(name))); }
    // A document row stored as another program would.
    void addDocument(const char* form, const char* kind, const QString& number, int month = 3,
                     const QString& text = {}) {
        mv::test::addDocument(cn, {kNpwp, q(form), month, 2009, 0, number}, q(kind), q("118"), text);
    }
    // Takes the full number, such as "000001/PPH15", and does not filter by period.
    int rows(const char* form, const QString& number) {
        return cn
            .scalar(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {q(form), number})
            .toInt();
    }
    // The lines of a chapter of the list of 03/2009, as stored.
    QStringList listLines(int chapter) {
        // Chapter 0 is shown in lvPPh, 1 in lvPPhLain and 2 in lvPPh24. Each line is one text with
        // its fields parted by semicolons.
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND "
                                   "COLLNO = ? AND MS_PAJAK = 3 AND TH_PAJAK = 2009 ORDER BY SEQ"),
                                 {chapter});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    int partnerRows() { return cn.scalar(q("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(); }

    // The window as its menu item opens it (with the variant of F113313 or
    // F113314).
    void open(const char* window, int variant = 1) {
        w.reset();
        // The reset comes before the fields are set, so that it cannot undo them, and both come
        // before create(), since a window may read the shell while it is built.
        mCommon::InitFormMode();
        shell().gNoBukti = q("-");
        // Both variant fields get the value, so the caller need not know which one the window
        // uses.
        shell().gJenisBP = variant;
        shell().gJenisBP2 = variant;
        w = mv::WindowRegistry::create(q(window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }
    // The PPh 24 entry window as the list opens it: a new entry, or entry
    // `number`.
    void openPPh24(const QString& number = {}) {
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        // Without a number the mode stays as InitFormMode() left it, which is a new entry, and
        // gNoBukti is empty rather than "-".
        if (!number.isEmpty()) {
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
        }
        s.gNoBukti = number;
        w = mv::WindowRegistry::create(q("frmPPhPs24"));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }
    // The window as the list's "&Ubah" opens it for `number`.
    void openListed(const char* window, const QString& number, int variant = 1) {
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        // These three fields together mean editing an existing slip chosen in the list; `number`
        // must then be its full stored number.
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        s.gJenisBP = variant;
        s.gJenisBP2 = variant;
        w = mv::WindowRegistry::create(q(window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
    }

    template <typename T = QPushButton>
    T* child(const QString& name) {
        return mv::test::child<T>(w.get(), name);
    }
    template <typename T = QPushButton>
    T* child(const char* name) {
        return child<T>(q(name));
    }
    // Ends with Return by default, which leaves the box and so runs its check and moves the focus
    // on. A plain setText() does neither.
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        mv::test::typeInto(box, text, key);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return mv::test::focusName(); }
    QStringList texts() { return messages->texts(); }
};

}  // namespace windows15
