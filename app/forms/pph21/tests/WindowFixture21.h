/*
 * Rebuilds the whole working state before each test: the tables, the shared shell record, the
 * clock and the help service. SetUp fills the settings first and creates the return last, through
 * the same CF113201 calls a test can make itself. TearDown resets the process-wide parts, while
 * the database and the message recorder end with the fixture object. Tests drive widgets with type
 * and enter, then judge the outcome by texts, focusName, provisionalRows and storeSnapshot.
 */
#pragma once
// The PPh 21/26 return of 05/2009 in a fresh database, as a user meets it
// after setting it up: the rows start-up writes (the 2008 law's brackets),
// the 2009 PTKP amounts, one registered partner and the slip counter at
// 000041, with today 10/06/2009. Helpers type into boxes and answer boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <ostream>

#include "CF113201.h"
#include "Shell.h"
#include "mv/Database.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// GoogleTest finds this by the argument's type, so it has to stand in the global namespace, where
// QString lives. A failed comparison then prints quoted text. The other fixture header defines the
// same function, so a source file can include only one of the two.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class Window21Test : public ::testing::Test {
  public:
    static inline const QString kAgent = QStringLiteral("012345674123000");
    static inline const QString kPartner = QStringLiteral("987654324012000");
    // provisionalRows compares NOBUKTI with exactly this text, so the spelling has to match what
    // is stored.
    static inline const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");

    void SetUp() override {
        // A fault still armed from an earlier test would hit the inserts below, so this comes
        // first.
        mv::FaultInjection::clear();
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0))));
        help = std::make_shared<mv::RecordingHelp>();
        mv::setHelpService(help);
        Shell& s = shell();
        // The shell outlives a test. Assigning a fresh one through the reference drops what the
        // last test left there.
        s = Shell{};
        s.gNPWP = kAgent;
        s.gNamaWP = QStringLiteral("PT PEMOTONG");
        s.gAlamatWP = QStringLiteral("JL PEMOTONG");
        setPeriod(5, 2009);
        cn().execute(
            QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, "
                           "LAPISAN_2 DOUBLE, LAPISAN_3 DOUBLE)"));
        // Lower limits of the four brackets, matched by position with Lapisan1 to Lapisan4 below:
        // 0 with 5 percent, 50000000 with 15, 250000000 with 25 and 500000000 with 30.
        cn().execute(
            QStringLiteral("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
        cn().execute(QStringLiteral(
            "INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
            "KODE_FORM, KETERANGAN) VALUES (1736, 'Lapisan1', 5, 0, '-', ''), (1736, 'Lapisan2', 15, 0, '-', "
            "''), "
            "(1736, 'Lapisan3', 25, 0, '-', ''), (1736, 'Lapisan4', 30, 0, '-', '')"));
        // The validity range covers both the tax period, May 2009, and the fixed date of 10 June
        // 2009.
        cn().execute(
            QStringLiteral("INSERT INTO RefPTKP (KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir) "
                           "VALUES (4, 15840000, 1320000, '2009-01-01', '2012-12-31')"));
        cn().execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, "
                           "JENIS_WP_PARTNER, ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, "
                           "MEREK_USAHA_PARTNER) VALUES (?, 'PT TEST', '-', 2, 'JL TEST', '', '', '')"),
            {kPartner});
        cn().execute(
            QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, "
                           "'000041', '/PPH21')"));
        // A fatal failure in here only leaves the helper, but GoogleTest then skips the test body
        // because SetUp has failed.
        createReturn(5, 2009);
    }
    void TearDown() override {
        mv::FaultInjection::clear();
        mv::setHelpService(nullptr);
        mv::setClock(nullptr);
        shell() = Shell{};
    }

    mv::Connection cn() const { return db.connection(); }
    int count(const QString& sql, const mv::Params& params = {}) const {
        return cn().scalar(sql, params).toInt();
    }

    // Stores the period as text with a two-digit month: 5 and 2009 become "05" and "2009", with
    // correction "0".
    static void setPeriod(int month, int year) {
        Shell& s = shell();
        s.period(CodeSets::Article::PPh21).month = QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'));
        s.period(CodeSets::Article::PPh21).year = QString::number(year);
        s.period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
        s.period(CodeSets::Article::PPh21).active = true;
    }
    // The return and its list header, as the set-up creates them.
    void createReturn(int month, int year) {
        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(kAgent, QStringLiteral("F113201"), QStringLiteral("01"), month,
                                          year, 0, QStringLiteral("-"), QStringLiteral("111"),
                                          shell().gNamaWP, shell().gAlamatWP,
                                          QDate(year, month, 1).addMonths(1), QDate(2009, 6, 10)));
        ASSERT_TRUE(ret.pGetF113201(kAgent, month, year, 0));
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    int provisionalRows() const {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = ?"), {kProvisional});
    }
    // Two snapshots that are equal show that an action changed nothing in these four tables;
    // changes elsewhere go unseen.
    QStringList storeSnapshot() const {
        return mv::test::snapshot(cn(),
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    }

    // Types `text` into `box`, replacing what it holds.
    static void type(QWidget* box, const QString& text) {
        box->setFocus();
        // Widgets that are not a QLineEdit give null here; for them the Ctrl+A below does the
        // selecting.
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box, text);
    }
    // The same, then Enter.
    static void enter(QWidget* box, const QString& text) {
        type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusName() { return focused() ? focused()->objectName() : QString(); }

    QStringList texts() {
        QStringList out;
        for (const mv::Message& m : messages->shown()) out << m.text;
        return out;
    }

    // Declared first and so destroyed last, after the message recorder and the help pointer.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::RecordingHelp> help;
};
