/*
 * Gives each test its own temporary database and holds the clock at 9:30 on 10 June 2009. A test
 * puts a return in place with create and load, or with the whole setUpReturn sequence, adds slips
 * and list lines through the add helpers, and reads the outcome back as raw text, as a record or
 * as a snapshot of both document tables. The clock and the fault injection are set through free
 * functions and outlive the fixture object, so the destructor has to reset them for the next test.
 */
#pragma once
// A period of the PPh 23/26 family in a fresh database: the agent, a fixed
// today, the service reference tables loaded from the shipped files as
// start-up loads them, schemas for the slip forms whose own schemas come
// with their classes, and helpers that store documents and list lines by
// field name and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QVariantMap>

#include "CGeneralClass.h"
#include "cf113203_2009.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// GoogleTest finds a printer by argument-dependent lookup, so this has to stand in the namespace
// of QString itself, outside fixture2326. Without it a failed comparison would not show the text
// in readable form.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture2326 {

inline const QString kNpwp = QStringLiteral("012345678901000");
inline const QString kOldNpwp = QStringLiteral("098765432123000");
inline const QString kName = QStringLiteral("PT MAJU MUNDUR");
inline const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1, JAKARTA");
inline const QDate kToday(2009, 6, 10);

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

class Family2326Test : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the database has to come before the
    // connection that is taken from it.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    Family2326Test() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        // The slip forms whose schemas come with their own classes.
        for (const char* form : {"F113307", "F113308", "F113318"})
            cn.execute(q("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                       {q(form), q("Shape Append NEW adVarChar(15) AS NPWP, NEW adInteger AS MS_PAJAK, "
                                   "NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, "
                                   "NEW adVarChar(15) AS NPWPLT, NEW adDouble AS A12")});
        // The tables must exist before their rows go in. Each shipped line is inserted and checked
        // by itself, so a failure points at a single row.
        CGeneralClass g;
        EXPECT_TRUE(g.CreateNewRefJasaPer70_2007());
        EXPECT_TRUE(g.CreateNewRefJasaPMK244());
        for (const QString& line : shippedLines("REF_JASA_PER70_2007.csv"))
            EXPECT_TRUE(g.InsertDataNewRefJasaPer70_2007(line));
        for (const QString& line : shippedLines("REF_JASA_PMK244.csv"))
            EXPECT_TRUE(g.InsertDataNewRefJasaPMK244(line));
    }
    ~Family2326Test() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    // The files end their lines with CR LF. Splitting leaves an empty piece after the last line,
    // which removeAll drops so that it is not inserted as a row. A file that cannot be opened
    // gives an empty list.
    static QStringList shippedLines(const char* file) {
        QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(file));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }

    // Creates the return of a period as the set-up does it.
    bool create(cf113203_2009& ret, int month, int year, int corr = 0, const QString& npwp = kNpwp) {
        // The last argument is the first day of the month after the period; addMonths carries the
        // year, so 12/2008 gives 1 January 2009.
        return ret.pCreateF113203Hdr(npwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"), kToday,
                                     kName, kAddress, QDate(year, month, 1).addMonths(1));
    }
    bool load(cf113203_2009& ret, int month, int year, int corr = 0, const QString& npwp = kNpwp) {
        return ret.pGetF113203(npwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"));
    }
    // The set-up's whole sequence: create, load, compute, rates, store.
    void setUpReturn(int month = 5, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        // The steps depend on their order: load needs the stored return, and the computing and the
        // rates work on the loaded record before pUpdate stores it. An ASSERT that fails here
        // leaves this helper only; the calling test goes on.
        cf113203_2009 ret;
        ASSERT_TRUE(create(ret, month, year, corr, npwp));
        ASSERT_TRUE(load(ret, month, year, corr, npwp));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.getTaxRate());
        ASSERT_TRUE(ret.pUpdate());
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 5, int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& taxKind = q("114")) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, taxKind, text);
    }
    // A slip of a form with the agent, payee and period filled in.
    void addSlip(const QString& form, const QString& number, QVariantMap values = {}, int month = 5,
                 int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        // The map is taken by value, and these inserts replace entries of the same name, so a
        // caller cannot override the agent, payee or period through values.
        values.insert(q("NPWP"), npwp);
        values.insert(q("NPWPLT"), q("011111111111000"));
        values.insert(q("MS_PAJAK"), month);
        values.insert(q("TH_PAJAK"), year);
        values.insert(q("KD_PEMBETULAN_KE"), corr);
        // Only F113306 gets the number as a field as well. The small schemas given to the other
        // forms in the constructor have no NOBUKTI.
        if (form == u"F113306") values.insert(q("NOBUKTI"), number);
        const QString schema = form == u"F113306" ? q("F113306_2009") : form;
        const QString kind = form == u"F113306"   ? q("03")
                             : form == u"F113307" ? q("04")
                             : form == u"F113308" ? q("05")
                                                  : q("06");
        addDocument(form, kind, number, textOf(schema, values), month, year, corr, npwp);
    }
    void addLine(const QString& form, int collNo, int seq, const QString& number, const QString& text,
                 int month = 5, int year = 2009, int corr = 0) {
        cn.execute(
            q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
              "NOBUKTI, DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {form, month, year, corr, collNo, seq, number, text});
    }

    QString stored(const QString& form, int month = 5, int year = 2009, int corr = 0,
                   const QString& number = q("-"), const QString& npwp = kNpwp) {
        // Returns the stored text as it is, for a document of whatever form; record() below reads
        // the return alone, split into fields by the 2009 schema.
        return mv::test::datForm(cn, {npwp, form, month, year, corr, number});
    }
    mv::Recordset record(int month = 5, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        return mv::test::stored(cn, {npwp, q("F113203"), month, year, corr, q("-")}, q("F113203_2009"));
    }
    qint64 count(const QString& sql, const mv::Params& p = {}) { return cn.scalar(sql, p).toLongLong(); }
    // The document store's rows, for before-and-after comparisons.
    QStringList snapshot() { return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")}); }
};

}  // namespace fixture2326
