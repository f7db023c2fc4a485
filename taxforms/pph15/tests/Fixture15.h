/*
 * Gives each test its own temporary database and a stopped clock, then lets it fill a month in two
 * ways: through the return's class (setUp) or by filing documents and lines straight into the
 * tables (the add helpers). Most add helpers put a form's cells in a map, have textOf turn it into
 * the stored text and file that under the period's key. The reading helpers then fetch rows by the
 * same key. Unless told otherwise, they all work on kNpwp, March 2009, correction 0, so data and
 * queries meet without naming the period.
 */
#pragma once
// A period of the PPh 15 family in a fresh database: the agent, a fixed
// today (10/04/2009), the article-15 rates of the worked examples, and
// helpers that store documents and lines and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>

#include "CF113205.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// GoogleTest finds this by the namespace of its argument, so it stays beside QString in the global
// one; moved into fixture15 it would not be found when a failed comparison prints its strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture15 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kOldNpwp = QStringLiteral("098765432123000");
inline const QString kName = QStringLiteral("PT PELAYARAN NUSANTARA");
inline const QString kAddress = QStringLiteral("JL PELABUHAN 1");
// Falls in the month after the default period, March 2009, so that period is already over when a
// test starts.
inline const QDate kToday(2009, 4, 10);

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

class Family15Fixture : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Opened from db, so it has to stay declared below it: members are built in this order and
    // destroyed in reverse, which also closes the connection before the database goes.
    mv::Connection cn = db.connection();

    Family15Fixture() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        setRates({{"F113313", 1.2}, {"F113314", 2.64}, {"F113315", 1.8}});
    }
    ~Family15Fixture() override {
        // Faults and the clock are set outside the fixture object and would outlive it; both are
        // reset here so that one test's settings don't reach the next.
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    void addSchema(const char* form, const char* schema) {
        // Deleting first makes this a replacement: a form that already has a schema ends with the
        // new one alone, not with two rows.
        cn.execute(q("DELETE FROM refSchForm WHERE NmForm = ?"), {q(form)});
        cn.execute(q("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"), {q(form), q(schema)});
    }
    struct Rate {
        const char* form;
        QVariant rate;
        const char* item = "Tarif";
    };
    // The article-15 rows of the rate settings, in this order.
    void setRates(std::initializer_list<Rate> rates) {
        // A call replaces the whole article-15 set. After setRates({{"F113313", 1.2}}) the other
        // two forms have no rate row, so a test that changes one rate has to list the others
        // again.
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
        for (const Rate& r : rates)
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, ?, ?, 0, ?)"),
                       {q(r.item), r.rate, q(r.form)});
    }

    // The set-up's sequence through the registry, in one action.
    bool setUp(int month = 3, int year = 2009, const QString& npwp = kNpwp) {
        // The steps are chained with &&, so the first that fails skips the rest and the commit,
        // and the caller gets false. The date handed to createReturn is the first of the following
        // month: 1 April 2009 for March 2009, and 1 January 2010 for December 2009.
        auto ret = ReturnClasses::instance().create(q("F113205"));
        if (!ret) return false;
        mv::ActionScope scope;
        return ret->createReturn(npwp, month, year, 0, kName, kAddress, QDate(year, month, 1).addMonths(1),
                                 kToday) &&
               ret->load(npwp, month, year, 0) && ret->total() && ret->defaultRates() && ret->store() &&
               scope.commit();
    }
    bool load(CF113205& ret, int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        return ret.pGetF113205(npwp, month, year, corr);
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        // The braced key runs taxpayer, form, month, year, correction, number. Month, year and
        // correction are all ints, so swapping two would still compile and file the document under
        // another period.
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, q("118"), text);
    }
    // A slip of the three forms with its option, gross and tax.
    // The airline slip has no option: it is given for the shipping slips.
    void addSlip(const char* form, const QString& number, int option, const QVariant& gross,
                 const QVariant& tax, int corr = 0) {
        // F113313 gives 02, F113314 gives 03 and any other name 04, so form has to be one of the
        // three slips. The period cells below repeat the key given to addDocument and have to
        // agree with it.
        const QString kind = q(form) == u"F113313" ? q("02") : q(form) == u"F113314" ? q("03") : q("04");
        QVariantMap cells{{q("npwp"), kNpwp},
                          {q("NoBukti"), number},
                          {q("NPWPLT"), q("987654324012000")},
                          {q("NMWPLT"), q("PT KAPAL")},
                          {q("MS_PAJAK"), 3},
                          {q("TH_PAJAK"), 2009},
                          {q("KD_PEMBETULAN_KE"), corr},
                          {q("JMLBRUTO"), gross},
                          {q("PPHDIPTG"), tax}};
        // For kind 04 the option argument is ignored: slip 000008/PPH15 below passes 1 and its
        // text gets no KD_PEMOTONG.
        if (kind != u"04") cells.insert(q("KD_PEMOTONG"), option);
        addDocument(q(form), kind, number, textOf(q(form), cells), 3, 2009, corr);
    }
    void addPPh24(const QString& number, double gross, double foreignTax, const QVariant& credit,
                  int corr = 0) {
        // The number is written twice, as the SEQ cell and in the document's key, and so is the
        // correction; both pairs have to agree.
        addDocument(q("PPh24"), q("05"), number,
                    textOf(q("PPh24"), {{q("MS_PAJAK"), 3},
                                        {q("TH_PAJAK"), 2009},
                                        {q("SEQ"), number},
                                        {q("NPWP"), kNpwp},
                                        {q("NmWP"), kName},
                                        {q("ALMP"), kAddress},
                                        {q("KD_PEMBETULAN_KE"), corr},
                                        {q("NegSP"), q("JEPANG")},
                                        {q("JmlBruto"), gross},
                                        {q("JmlPjkLN"), foreignTax},
                                        {q("PPh24"), credit}}),
                    3, 2009, corr);
    }
    void addSsp(const QString& form, const QString& kind, const QString& number, const QString& text,
                int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        // Self-paid payments go to DAT_SSP_PPh22, not to DS_FORM_INDUK where storedReturn looks,
        // so read them back with stored and this table's name.
        cn.execute(q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                     "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, '118', ?, '01/04/2009', '02/04/2009', '')"),
                   {npwp, form, kind, month, year, corr, number, text});
    }
    // A stored self-paid payment (its line number 1 unless given).
    void addSelfPaid(const char* form, const QString& number, double gross, double tax, int corr = 0,
                     double seq = 1) {
        // The two forms name the same things differently, so this one flag picks the document kind
        // as well as the date, gross and tax cells: TGL_POTONG, JMLBRUTO and PPH for the fees,
        // TGLBAYAR, JMLPHSL and JMLPPH otherwise.
        const bool fees = q(form) == u"FImblnPelPenLN";
        addSsp(q(form), fees ? q("08") : q("10"), number,
               textOf(q(form), {{q("npwp"), kNpwp},
                                {q("NMWP"), kName},
                                {q("ALM"), kAddress},
                                {q("MS_PAJAK"), 3},
                                {q("TH_PAJAK"), 2009},
                                {q("KD_PEMBETULAN_KE"), corr},
                                {fees ? q("TGL_POTONG") : q("TGLBAYAR"), QDate(2009, 3, 15)},
                                {q("NTTP"), number},
                                {q("SEQ"), seq},
                                {fees ? q("JMLBRUTO") : q("JMLPHSL"), gross},
                                {fees ? q("PPH") : q("JMLPPH"), tax}}),
               3, 2009, corr);
    }
    // The documents of the worked rebuild: the eight slips of the three
    // forms by option, a PPh 24 entry, a self-paid payment, and a document
    // of each kind being entered.
    void addRebuildDocuments() {
        // Each slip's tax is its gross at the constructor's rate in percent: 1'000'000 at 1.2 is
        // 12'000, 3'000'000 at 2.64 is 79'200, 1'000'000 at 1.8 is 18'000. Change a rate there and
        // these amounts no longer follow from it.
        addSlip("F113313", q("000001/PPH15"), 1, 1'000'000.0, 12'000.0);
        addSlip("F113313", q("000002/PPH15"), 2, 2'000'000.0, 24'000.0);
        addSlip("F113313", q("000003/PPH15"), 3, 500'000.0, 6'000.0);
        addSlip("F113313", q("000004/PPH15"), 4, 800'000.0, 9'600.0);
        addSlip("F113314", q("000005/PPH15"), 1, 3'000'000.0, 79'200.0);
        addSlip("F113314", q("000006/PPH15"), 2, 1'000'000.0, 26'400.0);
        addSlip("F113314", q("000007/PPH15"), 3, 2'000'000.0, 52'800.0);
        addSlip("F113315", q("000008/PPH15"), 1, 1'000'000.0, 18'000.0);
        addPPh24(q("1"), 100'000, 20'000, 10'000.0);
        addSelfPaid("FImblnPelPenLN", q("NTPP-1"), 4'700'000, 130'000);
        // Documents being entered: never counted.
        addDocument(q("F113313"), q("02"), q(""),
                    kNpwp + q(";PT PELAYARAN NUSANTARA;JL PELABUHAN 1;;;;3;2009;0;;1;;0;0;0;"));
        addDocument(q("PPh24"), q("05"), q(""),
                    q("3;2009;;") + kNpwp + q(";PT PELAYARAN NUSANTARA;JL PELABUHAN 1;0"));
        // Amounts unlike those above, so that a total which wrongly took in this payment would
        // stand out.
        addSelfPaid("FImblnPelPenLN", q("-"), 9'999'999, 9'999);
    }
    void addLine(const QString& table, const QString& form, int seq, const QString& number,
                 const QString& text, int month = 3, int year = 2009, int corr = 0, int coll = 0) {
        // The table name is put in with arg because a placeholder can't stand for a name; the
        // values are bound. COLLNO holds the chapter of a slip list line.
        cn.execute(q("INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                     "DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(table),
                   {form, month, year, corr, coll, seq, number, text});
    }
    // The stored text of the period's row of that form (and kind, when
    // given) in that table.
    QString stored(const QString& table, const QString& form, const QString& kind = {}, int corr = 0,
                   const QString& npwp = kNpwp, int month = 3, int year = 2009) {
        // The values follow the placeholders, with the correction before month and year, unlike
        // the document key above. The kind comes last and is added under the same condition as its
        // clause; one without the other would leave the counts unequal.
        mv::Params p{npwp, form, corr, month, year};
        if (!kind.isEmpty()) p << kind;
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND KD_PEMBETULAN_KE = ? AND "
                      "MS_PAJAK = ? AND TH_PAJAK = ?%2 ORDER BY rowid")
                        .arg(table, kind.isEmpty() ? QString() : q(" AND JENIS_DOKUMEN = ?")),
                    p)
            .toString();
    }
    QString storedReturn(int corr = 0, const QString& npwp = kNpwp) {
        return stored(q("DS_FORM_INDUK"), q("F113205"), {}, corr, npwp);
    }
    qint64 count(const QString& sql, const mv::Params& p = {}) { return cn.scalar(sql, p).toLongLong(); }
    // Every table the family writes, for before-and-after comparisons.
    QStringList snapshot() {
        // The same four tables are named in clearFamily; a table added to one list belongs in the
        // other too, or its changes go unseen or its rows stay behind.
        return mv::test::snapshot(
            cn, {q("DS_FORM_INDUK"), q("DAT_SSP_PPh22"), q("DS_FORM_LAMPIRAN"), q("LAMPIRAN_SSP_PPh22")});
    }
    void clearFamily() {
        // Empties the tables for all taxpayers and periods, but leaves the rates and schemas, so
        // documents can be added again at once.
        for (const char* t : {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22"})
            cn.execute(q("DELETE FROM ") + q(t));
    }
};

// The item (from 1) of a stored text.
inline QString itemOf(const QString& text, int item) {
    // itemOf("a;b;c", 2) is "b". value() gives an empty string past the end, so item 4 of that
    // text looks the same as an item stored empty.
    return text.split(u';').value(item - 1);
}

}  // namespace fixture15
