/*
 * Fills a test database in stages: a stored return, then slips and self-paid entries, then payment
 * rows. The return helpers run the whole sequence of set up, load, set cells, compute and update,
 * so the stored return is what the return classes themselves write. Documents and payments skip
 * those classes: the text builders turn a map of cells into a document's text, and addDocuments
 * files each text under a matching number and period. The stages do not call one another, so a
 * test combines the ones it needs. Dates inside the documents and the period of the payment rows
 * are fixed and do not follow a month or year passed in.
 */
#pragma once
// The PPh 4(2) documents of a reported period: the 2009 return of 03/2009
// with its cells as the carries leave them, the older return of 10/2008, one
// document of each slip and self-paid form with the payee, and the period's
// payments. The construction slip gets its schema here until its class
// brings its own (the shipped one wins).

#include "Fixture4_2.h"
#include "FormSchema.h"

namespace reporting4_2 {

using namespace fixture4_2;

// Fifteen digits, the full width of the NPWPLT column in the schema below.
inline const QString kPayee = QStringLiteral("987654324012000");
inline const QString kPayeeName = QStringLiteral("PT PENERIMA");
inline const QString kPayeeAddress = QStringLiteral("JL TEST 2");
// Shared by every text slipText builds, whatever its period. It is also the day of G1 in bondText,
// where the holding period is counted up to it.
inline const QDate kSlipDate(2009, 3, 15);

class Reporting4_2Fixture : public Family4_2Fixture {
  protected:
    // GoogleTest builds a new fixture object for each test, so this check runs before every test
    // body.
    Reporting4_2Fixture() {
        // A Null or absent schema reads as an empty string here and so takes the replacement path.
        const QString held =
            cn.scalar(q("SELECT FrmSchema FROM refSchForm WHERE NmForm = 'F113316'")).toString();
        // The cell B33 is the marker. The replacement text contains "AS B33" itself, so a second
        // pass over the same database changes nothing. The search is case-sensitive. The UPDATE
        // only alters an existing row; without a F113316 row it has no effect.
        if (!held.contains(q("AS B33")))
            cn.execute(
                q("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = 'F113316'"),
                {q("Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS "
                   "ALM, NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS "
                   "KD_PEMBETULAN_KE, NEW adDate AS Tgl_Potong, NEW adInteger AS KD_PEMOTONG, NEW "
                   "adVarChar(30) AS NoBukti, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW "
                   "adVarChar(255) AS ALMLT, NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, "
                   "NEW adDouble AS B23, NEW adDouble AS B24, NEW adDouble AS B25, NEW adDouble AS B33, NEW "
                   "adDouble AS B34, NEW adDouble AS B35, NEW adDouble AS JmlB5, NEW adVarChar(100) AS "
                   "INVOICE")});
    }

    // The 2009 return of 03/2009 with the cells given, normalised and stored.
    void store2009(const QVariantMap& cells, int corr = 0) {
        // A failing ASSERT_TRUE leaves this helper only, not the test that called it. A test that
        // must not go on with a half-stored return has to check HasFatalFailure after the call.
        setUp2009(corr);
        CF113204_2009 ret;
        ASSERT_TRUE(load(ret, 3, 2009, corr));
        for (auto it = cells.begin(); it != cells.end(); ++it) ret.rs4_2Form().setValue(it.key(), it.value());
        // The computation has to come between the cells and the update: the setters and setValue
        // leave JmlB5 alone, and only this call brings it in line with the tax cells. Updating
        // first would store the old total.
        ASSERT_TRUE(ret.pHitPjk3204(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    // The older return of a period with the cells given.
    void storeOlder(const QVariantMap& cells, int month = 10, int year = 2008) {
        // Same order of steps as store2009, but on the older class and without a correction
        // number.
        setUpReturn<CF113204>(month, year);
        CF113204 ret;
        ASSERT_TRUE(load(ret, month, year));
        for (auto it = cells.begin(); it != cells.end(); ++it) ret.rs4_2Form().setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3204(1));
        ASSERT_TRUE(ret.pUpdate());
    }

    // The 2009 fixture: every line of the return filled, line 9 too, the
    // older cells 7 and 8a kept.
    static QVariantMap cells2009() {
        // Bases, rates in percent and taxes agree line by line: 1,000,000 at 20 gives 200,000, and
        // 500,000,000 at 0.1 gives 500,000. The tax cells, those with a 5 after the line letters,
        // add up to 20,935,000. B73 and B8a3 are bases of the older layout: 17,000,000 is B7A3 +
        // B7B3 + B7C3, and 1,000,000 repeats B8B31. Change an amount together with its partners.
        return {{q("B1a31_2"), 1000000},     {q("B1a41_2"), 20},   {q("B1a51_2"), 200000},
                {q("B1a32_2"), 500000},      {q("B1a42_2"), 20},   {q("B1a52_2"), 100000},
                {q("B1b3_2"), 50000},        {q("B1b4_2"), 20},    {q("B1b5_2"), 10000},
                {q("B1C3_2"), 300000},       {q("B1C4_2"), 15},    {q("B1C5_2"), 45000},
                {q("B2a3"), 2000000000},     {q("B2a4"), 0.5},     {q("B2a5"), 10000000},
                {q("B2b3"), 500000000},      {q("B2b4"), 0.1},     {q("B2b5"), 500000},
                {q("B33"), 10000000},        {q("B34"), 20},       {q("B35"), 2000000},
                {q("B43"), 5000000},         {q("B44"), 25},       {q("B45"), 1250000},
                {q("B53"), 48000000},        {q("B54"), 10},       {q("B55"), 4800000},
                {q("B6a3"), 2000000},        {q("B6a4"), 10},      {q("B6a5"), 200000},
                {q("B6b3"), 12000000},       {q("B6b4"), 10},      {q("B6b5"), 1200000},
                {q("B7A3"), 5000000},        {q("B7A4"), 4},       {q("B7A5"), 200000},
                {q("B7B3"), 10000000},       {q("B7B4"), 2},       {q("B7B5"), 200000},
                {q("B7C3"), 2000000},        {q("B7C4"), 4},       {q("B7C5"), 80000},
                {q("B8B31"), 1000000},       {q("B8B41"), 4},      {q("B8B51"), 40000},
                {q("B8B32"), 3000000},       {q("B8B42"), 2},      {q("B8B52"), 60000},
                {q("B9A2"), q("SEWA ALAT")}, {q("B9A3"), 1000000}, {q("B9A4"), 5},
                {q("B9A5"), 50000},          {q("B73"), 17000000}, {q("B8a3"), 1000000}};
    }
    static QVariantMap cellsOlder() {
        return {{q("B1a31"), 1300000}, {q("B1a32"), 500000}, {q("B2a3"), 2000000000}, {q("B2b3"), 500000000},
                {q("B33"), 10000000},  {q("B43"), 5000000},  {q("B53"), 48000000},    {q("B6a3"), 2000000},
                {q("B6b3"), 12000000}, {q("B73"), 17000000}, {q("B8a3"), 1000000},    {q("B8b3"), 3000000},
                {q("B1a51"), 245000},  {q("B1a52"), 100000}, {q("B2a5"), 10000000},   {q("B2b5"), 500000},
                {q("B35"), 2000000},   {q("B45"), 1250000},  {q("B55"), 4800000},     {q("B6a5"), 200000},
                {q("B6b5"), 1200000},  {q("B75"), 480000},   {q("B8a5"), 40000},      {q("B8b5"), 60000}};
    }

    // A slip's text by its schema: the agent's period, the payee, the
    // number and date, every amount 0 but those given.
    QString slipText(const QString& form, const QString& number, QVariantMap cells, int month = 3,
                     int year = 2009) {
        // Common values go in first so that the caller's cells, inserted last, can replace them.
        QVariantMap v{{q("NPWP"), kNpwp},           {q("NMWP"), kName},         {q("ALM"), kAddress},
                      {q("MS_PAJAK"), month},       {q("TH_PAJAK"), year},      {q("KD_PEMBETULAN_KE"), 0},
                      {q("TGL_POTONG"), kSlipDate}, {q("NOBUKTI"), number},     {q("NPWPLT"), kPayee},
                      {q("NMWPLT"), kPayeeName},    {q("ALMLT"), kPayeeAddress}};
        // The schema supplies the names of the Double fields, so a form that gains an amount gets
        // its 0 without a change here. Fields of other types that nobody gives stay out of the
        // map.
        for (const mv::Field& f : FormSchema::fields(cn, form))
            if (f.type == mv::FieldType::Double && !v.contains(f.name)) v.insert(f.name, 0.0);
        // Map keys are case-sensitive: a cell replaces its 0 only when spelled exactly as in the
        // schema, otherwise both entries stay in the map.
        for (auto it = cells.begin(); it != cells.end(); ++it) v.insert(it.key(), it.value());
        return textOf(form, v);
    }
    // The text of a self-paid entry, identified by its NTTP instead of a slip number. Unlike
    // slipText it names no payee and adds no zeros, so amounts not passed are left out of the map.
    // The date is 10 March 2009 for any period.
    QString entryText(const QString& form, const QString& ntpp, QVariantMap cells, int month = 3,
                      int year = 2009) {
        QVariantMap v{{q("NPWP"), kNpwp},    {q("NMWP"), kName},
                      {q("ALM"), kAddress},  {q("MS_PAJAK"), month},
                      {q("TH_PAJAK"), year}, {q("KD_PEMBETULAN_KE"), 0},
                      {q("NTTP"), ntpp},     {q("Tgl_Potong"), QDate(2009, 3, 10)},
                      {q("SEQ"), 1}};
        for (auto it = cells.begin(); it != cells.end(); ++it) v.insert(it.key(), it.value());
        return textOf(form, v);
    }

    // The documents of the reporting table: one of each form.
    void addDocuments(int month = 3, int year = 2009) {
        // The number and the period are given twice, once for the row and once inside the text;
        // the two must stay equal. The tax is 25 percent of 5,000,000, so 1,250,000, repeated in
        // JmlB5 as the slip's only line.
        addDocument(q("F113309"), q("02"), q("000042/PPH4"),
                    slipText(q("F113309"), q("000042/PPH4"),
                             {{q("B12"), q("UNDIAN BERHADIAH")},
                              {q("B13"), 5000000},
                              {q("B14"), 25},
                              {q("B15"), 1250000},
                              {q("JmlB5"), 1250000}},
                             month, year),
                    month, year);
        // From here to the construction slip only bases are given; the taxes keep the 0 that
        // slipText fills in.
        addDocument(q("F113310"), q("03"), q("000043/PPH4"),
                    slipText(q("F113310"), q("000043/PPH4"),
                             {{q("OPTWP"), 1}, {q("B1A3"), 1000000}, {q("B23"), 500000}, {q("B53"), 300000}},
                             month, year),
                    month, year);
        addDocument(q("F113311"), q("04"), q("000045/PPH4"),
                    slipText(q("F113311"), q("000045/PPH4"),
                             {{q("BURSA"), q("JAKARTA")}, {q("B13"), 2000000000.0}, {q("B23"), 500000000}},
                             month, year),
                    month, year);
        addDocument(q("F113312"), q("05"), q("000046/PPH4"),
                    slipText(q("F113312"), q("000046/PPH4"),
                             {{q("KD_PEMOTONG"), 1}, {q("Lokasi"), q("BLOK A")}, {q("JMLBRUTO"), 1000000}},
                             month, year),
                    month, year);
        addDocument(
            q("F113316"), q("06"), q("000047/PPH4"),
            slipText(q("F113316"), q("000047/PPH4"),
                     {{q("KD_PEMOTONG"), 1}, {q("B13"), 10000000}, {q("B23"), 5000000}, {q("B33"), 2000000}},
                     month, year),
            month, year);
        addDocument(q("F113317"), q("07"), q("000044/PPH4"), bondText(month, year), month, year);
        // The two self-paid entries need different payment numbers, hence the last digit 6 here
        // and 7 below. Their taxes are 10 percent of 2,000,000 and 4 percent of 1,000,000.
        addSelfPaid(q("FSewaTnhBgn"), q("12"), q("1234567890123456"),
                    entryText(q("FSewaTnhBgn"), q("1234567890123456"),
                              {{q("Lokasi"), q("BLOK C")}, {q("JMLBRUTO"), 2000000}, {q("PPH"), 200000}},
                              month, year),
                    month, year);
        addSelfPaid(q("FJasaKonstruksi"), q("14"), q("1234567890123457"),
                    entryText(q("FJasaKonstruksi"), q("1234567890123457"),
                              {{q("JMLBRUTO"), 1000000}, {q("PPH"), 40000}}, month, year),
                    month, year);
    }
    // The amounts hang together. Gain j2 is i1 - h1 = 5,000,000. Interest k2 is 100,000,000 x 12%
    // x 90/365 = 2,958,904. JML is their sum, 7,958,904, and 20 percent of it rounds to 1,591,781.
    // The 90 days run from F1, 15 December 2008, to G1, 15 March 2009, so a changed date or price
    // means recomputing the rest.
    QString bondText(int month = 3, int year = 2009) {
        return slipText(q("F113317"), q("000044/PPH4"),
                        {{q("a1"), q("OBLIGASI X")},
                         {q("b1"), 100000000},
                         {q("d1"), 12},
                         {q("c1"), q("SR-01")},
                         {q("h1"), 90000000},
                         {q("i1"), 95000000},
                         {q("j2"), 5000000},
                         {q("k2"), 2958904},
                         {q("JML"), 7958904},
                         {q("Tarif"), 20},
                         {q("PPhFinal"), 1591781},
                         {q("E1"), QDate(2009, 1, 15)},
                         {q("F1"), QDate(2008, 12, 15)},
                         {q("G1"), QDate(2009, 3, 15)},
                         {q("HoldingPeriode"), 90},
                         {q("TimePeriode"), 365},
                         {q("OptPPhFinTdkDiptg"), 0}},
                        month, year);
    }
    // The period's payments: SSPs 0118/409 and 0118/390, one PBK.
    void addPayments(bool with390 = true) {
        // MsPjk holds month and year as one string, '032009', so these rows match March 2009 only.
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, '032009', 4, '0118', '409', 'N1', '2009-04-05', 19000000)"),
            {kNpwp});
        // With this row the payments come to 19,675,000, without it to 19,000,000.
        if (with390)
            cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) "
                         "VALUES (?, '032009', 4, '0118', '390', 'N2', '2009-04-06', 675000)"),
                       {kNpwp});
    }
    // The amount is 0, so the transfer shows up in a count of transfers but leaves their total
    // unchanged.
    void addTransfer() {
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES ('PBK-1', ?, 4, 3, 2009, 0)"),
                   {kNpwp});
    }
};

}  // namespace reporting4_2
