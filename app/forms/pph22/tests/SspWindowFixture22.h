/*
 * Runs the oil and gas SSP windows inside a real main window and reads back what they store. The
 * constructor prepares only the clock, the shell and the partners; setUpPeriod must follow before
 * any window helper, because menu is null until then. Windows are looked up by object name among
 * the visible MDI children and handed to box and child as arguments. addSsp stores an SSP through
 * its input class without a window, and the readers at the end return rows, list lines, headers
 * and return cells as stored.
 */
#pragma once
// The oil and gas SSP windows' cases: the return of 03/2009 set up through
// the family's return class for a collector or not (the six seeded
// commodities at 0.3, each with its header), the taxpayer 012345674123000
// PT MAJU JAYA in the profile, the partners PT TEST and PT MIGAS, today
// 10/04/2009, the Indonesian display, and the main window, in which the list
// and its input windows hand over to one another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "CF113202.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/ReportDispatcher.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// Must be in QString's own namespace for GoogleTest to find it. The slip-window fixture defines
// the same function, so one source file cannot include both headers.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace ssp22windows {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT MAJU JAYA");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
inline const QString kBuyer = QStringLiteral("987654324012000");
inline const QString kMigas = QStringLiteral("023456783123000");
// One of these two kinds is passed to setUpPeriod and decides which sort of taxpayer the return is
// made for.
inline const QString kCollector = QStringLiteral("Pemungut");
inline const QString kNotCollector = QStringLiteral("Bukan Pemungut");
inline const QString kNtpp = QStringLiteral("1234567890123456");
inline const QString kSaved = QStringLiteral("Data Berhasil Disimpan");

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

class SspWindowTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();
    mv::RecordingReportDispatcher::Installed printer;
    // Owns the main window and, through its MDI area, the windows opened in it. It stays null
    // until setUpPeriod has succeeded.
    std::unique_ptr<frmMenu> menu;

    SspWindowTest() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        s.gTglSetor = QDate(2009, 4, 10);
        s.period(CodeSets::Article::PPh22).month = q("03");
        s.period(CodeSets::Article::PPh22).year = q("2009");
        s.period(CodeSets::Article::PPh22).correction = q("0");
        s.period(CodeSets::Article::PPh22).active = true;
        cn.execute(
            q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) VALUES "
              "('987654324012000', 'PT TEST', 'JL TEST'), ('023456783123000', 'PT MIGAS', 'JL MINYAK')"));
    }
    ~SspWindowTest() override {
        // Faults are lifted before the windows are destroyed, so that a statement run while they
        // close is not made to fail.
        mv::FaultInjection::clear();
        menu.reset();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // The return of 03/2009 for a taxpayer of that kind, and the main window.
    void setUpPeriod(const QString& kind) {
        // The kind goes to three places that must agree: the shell, the profile row and the
        // return. addSsp later reads it from the shell.
        shell().gJenisWP = kind;
        cn.execute(q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
                   {kNpwp, kName, kAddress, kind});
        auto ret = ReturnClasses::instance().create(q("F113202"));
        ASSERT_TRUE(ret);
        mv::ActionScope scope;
        ret->setAgentKind(kind);
        ASSERT_TRUE(
            ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), QDate(2009, 4, 10)));
        ASSERT_TRUE(ret->load(kNpwp, 3, 2009, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        // The return is committed before the main window is built, so the window starts on a
        // finished period. A failure before this point ends only setUpPeriod and leaves menu null.
        ASSERT_TRUE(scope.commit());
        menu = std::make_unique<frmMenu>();
        menu->resize(1600, 1000);
        ASSERT_TRUE(mv::test::showActive(*menu));
    }

    // The list as its menu item opens it.
    QWidget* openList() {
        mCommon::InitFormMode();
        shell().gNoBukti = q("-");
        // release gives up ownership to the main window. The list is then looked up by name, so
        // the result is null if it did not become visible.
        menu->openChild(mv::WindowRegistry::create(q("frmD113202")).release());
        return window("frmD113202");
    }
    // The open work window of that name, made the active one.
    QWidget* window(const char* name) {
        // processEvents alone does not carry out deleteLater, so deferred deletions are forced
        // first; a window already closed could otherwise still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        for (QMdiSubWindow* sub : menu->mdiArea()->subWindowList()) {
            QWidget* w = sub->widget();
            // A subwindow may have no widget, and a hidden one of the same name is passed over.
            if (w && w->objectName() == QLatin1StringView(name) && sub->isVisible()) {
                menu->mdiArea()->setActiveSubWindow(sub);
                // Lets the activation take effect before the caller types into the window.
                QApplication::processEvents();
                return w;
            }
        }
        // Null tells the caller that no such window is open, so check it before using the result.
        return nullptr;
    }
    int openWindows() {
        // Pending deletions are carried out first here too, and only visible subwindows count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        int n = 0;
        for (QMdiSubWindow* sub : menu->mdiArea()->subWindowList())
            if (sub->isVisible()) ++n;
        return n;
    }

    template <typename T = QPushButton>
    static T* child(QWidget* w, const QString& name) {
        return mv::test::child<T>(w, name);
    }
    static QLineEdit* box(QWidget* w, int index) {
        return mv::test::child<QLineEdit>(w, QStringLiteral("txtfld_%1").arg(index));
    }
    static void type(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        mv::test::typeInto(box, text, key);
    }
    static void choose(QComboBox* box, const QString& text) {
        // The box gets the focus as if by Tab before its value changes. A text that is not in the
        // list makes findText return -1, which clears the selection.
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(box->findText(text));
    }
    QStringList texts() { return messages->texts(); }

    // A stored oil and gas SSP, saved through its class.
    template <class Input>
    void addSsp(const QString& commodity, const QString& ntpp, double gross, double tax,
                const QString& buyer = kBuyer, const QString& name = q("PT TEST")) {
        // Follows the class's own order: create the header, load, set status and old values, fill
        // the fields, take a sequence number, update. Each assertion ends only this helper, so the
        // test goes on after a failure.
        Input ssp;
        const QString kind = shell().gJenisWP;
        ASSERT_TRUE(ssp.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress,
                                   QDate(2009, 4, 1), commodity, kind));
        ASSERT_TRUE(ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1),
                             0, commodity));
        ssp.pAssignStatus(true, false, false);
        ASSERT_TRUE(ssp.pAssignOldValues());
        ASSERT_TRUE(ssp.pHitPjk(1));
        ssp.aPenjualan(commodity);
        // A fixed day inside 03/2009 and before the fixture's today.
        ssp.aTGL_PUNGUT(QDate(2009, 3, 5));
        ssp.aNTTP(ntpp);
        ssp.aNPWPLT(buyer);
        ssp.aNMWPLT(name);
        ssp.aALMLT(q("JL TEST"));
        ssp.ajmlBruto(gross);
        ssp.aPPH(tax);
        // The last argument of the sequence query is 0 for CInputMigasFinal and 1 for any other
        // input class.
        const bool final = std::is_same_v<Input, CInputMigasFinal>;
        const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, final ? 0 : 1);
        ASSERT_TRUE(seq);
        // The number is used as returned, with nothing added here; the optional was checked above,
        // so a failed query is never dereferenced.
        ssp.aSEQ(*seq);
        ASSERT_TRUE(ssp.pUpdate()) << texts().join(u'|').toStdString();
    }

    // The text of a commodity's D113202 header.
    QString header(const QString& commodity) {
        mv::Cursor c =
            cn.cursor(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' ORDER BY rowid"));
        while (c.next()) {
            const QStringList items = c.value(0).toString().split(u';');
            // Item 6, counted from zero, holds the commodity. value gives an empty string for a
            // text with fewer items, and the first match in row order wins.
            if (items.value(6) == commodity) return c.value(0).toString();
        }
        // A commodity without a header gives an empty string, not a failure.
        return {};
    }
    // Counts from zero: item 1 of "a;b;c" is "b". An index past the end gives an empty string.
    static QString item(const QString& text, int i) { return text.split(u';').value(i); }
    // The last n items of a text, joined.
    static QString tail(const QString& text, int n) {
        // Empty items count, including one after a closing semicolon: the last 2 of "a;b;c" are
        // "b;c", but of "a;b;" they are "b;".
        const QStringList items = text.split(u';');
        return items.mid(items.size() - n).join(u';');
    }
    double returnCell(const char* name) {
        // Loads the stored return afresh, so a change still held by a window is not seen.
        CF113202 ret;
        EXPECT_TRUE(ret.pGetF113202(kNpwp, 3, q("2009"), q("0")));
        return mv::vb::CDbl(ret.rs22Form().value(QString::fromLatin1(name)));
    }
    // The SSP rows of a form, as "NOBUKTI|DAT_FORM".
    QStringList rows(const char* form) {
        QStringList out;
        // Row order makes the result comparable as a whole list. A NULL in either column would
        // turn the joined text into NULL and so the entry into an empty string.
        mv::Cursor c = cn.cursor(
            q("SELECT NOBUKTI || '|' || DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? ORDER BY rowid"),
            {QString::fromLatin1(form)});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The list lines of a collection, as "SEQ|NOBUKTI|DAT_FORM".
    QStringList lines(int coll) {
        QStringList out;
        // Reads only the lines of the D113202 list, for one collection number and over all
        // periods.
        mv::Cursor c = cn.cursor(q("SELECT SEQ || '|' || NOBUKTI || '|' || DAT_FORM FROM LAMPIRAN_SSP_PPh22 "
                                   "WHERE KD_FORM = 'D113202' AND COLLNO = ? ORDER BY rowid"),
                                 {coll});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // Taken before and after an action to show that it left these four tables alone. PROFILE, for
    // one, is not covered.
    QStringList state() {
        return mv::test::snapshot(
            cn, {q("DAT_SSP_PPh22"), q("LAMPIRAN_SSP_PPh22"), q("DS_FORM_INDUK"), q("PARTNER_INFO")});
    }
};

}  // namespace ssp22windows
