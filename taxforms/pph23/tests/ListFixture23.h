/*
 * Gives each test a temporary database and a fixed clock, and lets it store and read back
 * documents and attachment lines without going through the classes under test. Documents go in
 * through addDocument, which addHeader uses for the list header, and come back through datForm and
 * totals; lines go in through addLine and come back through lines. The helpers share the
 * connection cn and default to May 2009, correction 0, so a test that names no period writes and
 * reads the same one. The reference tables of the services are filled only when a test calls
 * loadServiceTables. The destructor undoes the injected faults and the clock, which would
 * otherwise reach the next test.
 */
#pragma once
// A PPh 23/26 period in a fresh database for the tests of the slip list
// and the services list: the agent, a fixed today, the list header as the
// return stores it, and helpers that store and read documents and lines.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QVariantMap>
#include <memory>

#include "CGeneralClass.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

// Lets gtest print a QString as quoted text in failure messages. It stands in the global namespace
// because gtest finds it by argument-dependent lookup, in the namespace of QString.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture23 {

using mv::test::q;

inline const QString kNpwp = QStringLiteral("012345678901000");
inline const QString kName = QStringLiteral("PT MAJU MUNDUR");
inline const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1, JAKARTA");
// Lies in the month after the default period of the helpers, May 2009.
inline const QDate kToday(2009, 6, 10);

class Period23Test : public ::testing::Test {
  protected:
    // Declaration order matters: cn is made from db, so db must be constructed before it and
    // destroyed after it.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    Period23Test() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~Period23Test() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    // The key takes the number "-" unless one is given, and the tax code is 114 for whatever is
    // stored here.
    void addDocument(const QString& form, const QString& kind, const QString& text, int month = 5,
                     int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& number = QStringLiteral("-")) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, q("114"), text);
    }
    // The list header as the return creates it: the agent and four zero totals.
    void addHeader(int month = 5, int year = 2009, int corr = 0) {
        // Month, year and correction go into the text as well as into the key, so the two agree
        // for any period passed in.
        addDocument(q("D113205"), q("08"),
                    textOf(q("D113205"), {{q("NPWP"), kNpwp},
                                          {q("NMWP"), kName},
                                          {q("ALM"), kAddress},
                                          {q("MS_PAJAK"), month},
                                          {q("TH_PAJAK"), year},
                                          {q("KD_PEMBETULAN_KE"), corr},
                                          {q("TOTA6"), 0},
                                          {q("TOTA7"), 0},
                                          {q("TOTB6"), 0},
                                          {q("TOTB7"), 0}}),
                    month, year, corr);
    }
    QString datForm(const QString& form, int month = 5, int year = 2009, int corr = 0,
                    const QString& npwp = kNpwp) {
        return mv::test::datForm(cn, {npwp, form, month, year, corr, q("-")});
    }
    // The last four items of the stored header.
    QString totals(int month = 5, int year = 2009, int corr = 0) {
        // Skips the agent, name, address, month, year and correction, so a new header gives
        // "0;0;0;0". The split counts semicolons, so a name or address holding one would shift the
        // result. An empty text gives an empty string.
        return datForm(q("D113205"), month, year, corr).split(u';').mid(6).join(u';');
    }
    // The lines of a collection in storage order, as "NOBUKTI:SEQ:DAT_FORM".
    QStringList lines(int collNo, int month = 5, int year = 2009, int corr = 0) {
        QStringList out;
        // Ordered by rowid and not by SEQ, so a test sees the order in which lines were inserted
        // even when their numbers disagree with it. There is no condition on an NPWP.
        mv::Cursor c = cn.cursor(
            q("SELECT NOBUKTI || ':' || SEQ || ':' || DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = "
              "'D113205' "
              "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND COLLNO = ? ORDER BY rowid"),
            {month, year, corr, collNo});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    void addLine(int collNo, int seq, const QString& number, const QString& text, int month = 5,
                 int year = 2009, int corr = 0) {
        // SEQ is stored as given; the caller can leave gaps or repeat a number to build the state
        // a test needs.
        cn.execute(
            q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
              "NOBUKTI, DAT_FORM) VALUES ('D113205', ?, ?, ?, ?, ?, ?, ?)"),
            {month, year, corr, collNo, seq, number, text});
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    // Covers documents and lines only; a change to another table does not show when two snapshots
    // are compared.
    QStringList snapshot() { return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")}); }

    // The four service reference tables, from the application folder's
    // files as start-up loads them (JENIS_KOMODITI ships with the database).
    void loadServiceTables() {
        CGeneralClass g;
        struct Table {
            const char* file;
            bool (CGeneralClass::*create)();
            bool (CGeneralClass::*insert)(const QString&);
        } tables[] = {
            {"REF_JASA_PER178_2006.csv", &CGeneralClass::CreateNewRefJasa,
             &CGeneralClass::InsertDataNewRefJasa},
            {"REF_JASA_PER70_2007.csv", &CGeneralClass::CreateNewRefJasaPer70_2007,
             &CGeneralClass::InsertDataNewRefJasaPer70_2007},
            {"REF_JASA_PMK244.csv", &CGeneralClass::CreateNewRefJasaPMK244,
             &CGeneralClass::InsertDataNewRefJasaPMK244},
        };
        // Each table is created before its rows go in. The assertions end this method but not the
        // test that called it, so a caller that must stop has to check for a fatal failure itself.
        for (const Table& t : tables) {
            QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QString::fromLatin1(t.file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t.file;
            ASSERT_TRUE((g.*t.create)());
            for (const QByteArray& line : f.readAll().split('\n')) {
                // Trimming drops the carriage return of Windows line ends, and the empty piece
                // after the last newline is then skipped.
                const QString l = QString::fromLatin1(line).trimmed();
                if (!l.isEmpty()) {
                    ASSERT_TRUE((g.*t.insert)(l)) << t.file << " " << l.toStdString();
                }
            }
        }
    }
};

}  // namespace fixture23
