/*
 * Builds the stored state that the family's tests start from and reads results back. The
 * constructor sets the clock and registers schemas before a test body runs. Slips, lines and
 * self-paid entries are then inserted as ready text under their key, while returns are created
 * through the members of the return class given as template argument. The helpers share the
 * connection cn, and most default to March 2009, correction 0 and kNpwp, so a test names just what
 * differs.
 */
#pragma once
// A period of the PPh 4(2) family in a fresh database: the agent, a fixed
// today (10/04/2009), the shipped article-4 rates, fixture schemas for the
// list headers, self-paid records and slips whose own schemas come with
// their classes (a shipped schema of the same name wins), and helpers that
// store documents and lines by field name and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// GoogleTest finds PrintTo through the argument's namespace, so this stands outside fixture4_2,
// next to the global QString. Failed comparisons then show quoted text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture4_2 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kOldNpwp = QStringLiteral("098765432123000");
inline const QString kName = QStringLiteral("PT CONTOH");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
inline const QDate kToday(2009, 4, 10);

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

class Family4_2Fixture : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: the connection needs the database
    // to exist first and is gone before it.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    Family4_2Fixture() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        // Six shared fields open every schema registered here, so a schema's own fields begin at
        // the seventh place.
        const QString head =
            q("Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, "
              "NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, NEW adInteger AS "
              "TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE");
        schema("D113206", head + q(", NEW adDouble AS A6, NEW adDouble AS A7, NEW adDouble AS B6, "
                                   "NEW adDouble AS B7"));
        schema("D113208", head + q(", NEW adDouble AS TotObl, NEW adDouble AS TotPPh, NEW adDouble AS "
                                   "TotSP, NEW adDouble AS TotBSP"));
        schema("D113207", head + q(", NEW adVarChar(50) AS BURSA, NEW adDouble AS TotShmPdr, NEW adDouble "
                                   "AS TotBkShmPdr, NEW adDouble AS TotObl, NEW adDouble AS Total"));
        for (const char* f : {"DSewaTnhBgn", "DJasaKonstruksi"})
            schema(f, head + q(", NEW adDouble AS JmlPHSL, NEW adDouble AS JmlPPh"));
        schema("FSewaTnhBgn",
               head + q(", NEW adVarChar(10) AS X, NEW adDate AS Tgl_Potong, NEW adVarChar(30) "
                        "AS NTTP, NEW adDouble AS SEQ, NEW adDouble AS JMLBRUTO, NEW adDouble "
                        "AS PPH, NEW adVarChar(100) AS keterangan"));
        // There is no X field here, so Tgl_Potong is the seventh field, while in FSewaTnhBgn it is
        // the eighth. Positions from one form don't carry over to the other.
        schema("FJasaKonstruksi", head + q(", NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NTTP, NEW "
                                           "adDouble AS SEQ, NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, "
                                           "NEW adVarChar(100) AS keterangan"));
        for (const char* f : {"F113309", "F113310", "F113311", "F113312", "F113316", "F113317"})
            schema(f, head + q(", NEW adVarChar(15) AS NPWPLT, NEW adDouble AS B13, NEW adDouble AS B15, "
                               "NEW adDouble AS JmlB5"));
    }
    ~Family4_2Fixture() override {
        // Injected faults and the clock are set through static calls and outlive the fixture
        // object. Without this reset the next test in the process would inherit them.
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    // A second call with the same form name leaves the first text in place, so a test can't
    // replace a schema this way.
    void schema(const char* form, const QString& text) {
        cn.execute(q("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"), {q(form), text});
    }

    // Creates the return of a period as the set-up does it.
    template <class Face>
    bool create(Face& ret, int month, int year, int corr = 0, const QString& npwp = kNpwp,
                const QString& name = kName) {
        // The date before kToday is the first day of the month after the period: 3/2009 gives 1
        // April 2009, and 12/2008 carries over into 1 January 2009.
        return ret.pCreateF113204Hdr(npwp, q("F113204"), q("01"), month, year, corr, q("-"), q("113"), name,
                                     kAddress, QDate(year, month, 1).addMonths(1), kToday);
    }
    template <class Face>
    bool load(Face& ret, int month, int year, int corr = 0, const QString& npwp = kNpwp) {
        // Uses the same form, kind "01", number "-" and tax kind as create(); if one of them
        // changed in one place alone, the return would not be found.
        return ret.pGetF113204(npwp, q("F113204"), q("01"), month, year, corr, q("-"), q("113"));
    }
    // The set-up's whole sequence: create, load, compute, rates, store.
    template <class Face>
    void setUpReturn(int month, int year, int corr = 0, const QString& npwp = kNpwp) {
        // A failing ASSERT leaves this helper but not the test that called it, which runs on with
        // a half-made return unless it checks HasFatalFailure(). The steps depend on one another:
        // the computation and rates work on the loaded record, and pUpdate stores the outcome.
        Face ret;
        ASSERT_TRUE(create(ret, month, year, corr, npwp));
        ASSERT_TRUE(load(ret, month, year, corr, npwp));
        ASSERT_TRUE(ret.pHitPjk3204(1));
        ASSERT_TRUE(ret.getTaxRate());
        ASSERT_TRUE(ret.pUpdate());
    }
    void setUp2009(int corr = 0, const QString& npwp = kNpwp) {
        // Class and period belong together: the 2009 class goes with March 2009, the older one
        // with October 2008 in setUpOlder().
        setUpReturn<CF113204_2009>(3, 2009, corr, npwp);
    }
    void setUpOlder(int corr = 0, const QString& npwp = kNpwp) {
        setUpReturn<CF113204>(10, 2008, corr, npwp);
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& taxKind = q("113")) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, taxKind, text);
    }
    // Stores a slip with a payee and a base B13 of 1000, giving no tax fields. No slip class runs,
    // so a test that needs the matching list line adds it with addLine().
    void addSlip(const QString& form, const QString& kind, const QString& number, int month = 3,
                 int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        addDocument(form, kind, number,
                    textOf(form, {{q("NPWP"), npwp},
                                  {q("MS_PAJAK"), month},
                                  {q("TH_PAJAK"), year},
                                  {q("KD_PEMBETULAN_KE"), corr},
                                  {q("NPWPLT"), q("011111111111000")},
                                  {q("B13"), 1000}}),
                    month, year, corr, npwp);
    }
    void addLine(const QString& table, const QString& form, int seq, const QString& number,
                 const QString& text, int month = 3, int year = 2009, int corr = 0) {
        // A table name can't be a bound parameter, so it is put in with arg(); the values are
        // bound. The row names no NPWP, so lines of two taxpayers in one period can't be told
        // apart by it.
        cn.execute(q("INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                     "DAT_FORM) VALUES (?, ?, ?, ?, 0, ?, ?, ?)")
                       .arg(table),
                   {form, month, year, corr, seq, number, text});
    }
    void addSelfPaid(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        // Tax kind, both dates and the empty NIP are literals in the statement, which leaves eight
        // placeholders for the eight values bound below.
        cn.execute(q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                     "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, '113', ?, '01/04/2009', '02/04/2009', '')"),
                   {npwp, form, kind, month, year, corr, number, text});
    }

    QString stored(const QString& form, int month = 3, int year = 2009, int corr = 0,
                   const QString& number = q("-"), const QString& npwp = kNpwp) {
        // The default number "-" reads a return or list header; a numbered slip needs its own
        // number passed.
        return mv::test::datForm(cn, {npwp, form, month, year, corr, number});
    }
    QString storedSelfPaid(const QString& form, int month = 3, int year = 2009, int corr = 0,
                           const QString& npwp = kNpwp) {
        // The number is not part of this filter. If a period holds several entries of the form,
        // the order by rowid settles which one is read: the first row.
        return cn
            .scalar(
                q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND "
                  "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                {npwp, form, month, year, corr})
            .toString();
    }
    // The stored D113207 header texts of a period, by kind.
    QStringList shareHeaders(int month = 3, int year = 2009, int corr = 0) {
        QStringList out;
        // These headers share form, period and number and differ by kind, which stored() has no
        // parameter for. Hence the direct query, sorted by kind so that the list can be compared
        // as a whole. It does not filter by NPWP.
        mv::Cursor c =
            cn.cursor(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207' "
                        "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? ORDER BY "
                        "JENIS_DOKUMEN"),
                      {month, year, corr});
        while (c.next()) out << c.value(0).toString() + u' ' + c.value(1).toString();
        return out;
    }
    qint64 count(const QString& sql, const mv::Params& p = {}) { return cn.scalar(sql, p).toLongLong(); }
    // Every table the family writes, for before-and-after comparisons.
    QStringList snapshot() {
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("DAT_SSP_PPh22"),
                                       q("LAMPIRAN_SSP_PPh22"), q("BURSA")});
    }
};

// The items of a stored text, from 1.
inline QString itemOf(const QString& text, int item) {
    // value() gives an empty string when the position is out of range: for "a;b;c", item 2 is "b"
    // and item 9 is "". A missing item therefore looks the same as an empty one.
    return text.split(u';').value(item - 1);
}

}  // namespace fixture4_2
