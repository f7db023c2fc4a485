/*
 * Adds missing tables, rows, form schemas and indexes to a database and corrects old rates, in
 * separate steps. A step can be repeated because it looks first, relies on a key that refuses a
 * second row, matches only the old value in its WHERE, or uses IF NOT EXISTS. The steps that run
 * SQL here share the CGeneralClass from general() and read failure from its result, mostly
 * dropping it so that a later run tries again. The brackets of pCreateTarif17UU36 and the rates of
 * pAddTarifUU36 belong together.
 */
#include "mCreaTable.h"

#include <QDate>
#include <QStringList>

#include "CGeneralClass.h"
#include "CPBK.h"
#include "KomoditiCode.h"
#include "ShippedSchema.h"
#include "mv/MessageService.h"

// Constructor and destructor are defined here because the header only forward-declares
// CGeneralClass, and the unique_ptr needs the complete type to delete it.
mCreaTable::mCreaTable() = default;
mCreaTable::~mCreaTable() = default;

CGeneralClass& mCreaTable::general() {
    if (!general_) general_ = std::make_unique<CGeneralClass>();
    return *general_;
}

void mCreaTable::pCreateTarif17UU36() {
    CGeneralClass& g = general();
    const mv::Recordset rs = g.pGetRecordDbase(QStringLiteral("SELECT * FROM SETTING_PS_17_UU36"));
    // Three outcomes: rows mean the work is done, a false recordset leads to the CREATE below, and
    // an existing but empty table goes straight to the INSERT.
    if (rs && !rs.isEmpty()) return;
    if (!rs) {
        // A query that fails is taken for a missing table; but the row goes in
        // only when the table was made now, so that a table that is merely
        // out of reach never gets a second row.
        const auto created =
            g.pExecQuery(QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 "
                                        "DOUBLE, LAPISAN_2 DOUBLE, LAPISAN_3 DOUBLE)"));
        if (!created) return;
    }
    // The values are the lower bounds of the four brackets: 5 percent applies from 0, 15 from 50
    // million, 25 from 250 million and 30 from 500 million, the rates pAddTarifUU36 stores as
    // Lapisan1 to Lapisan4.
    g.pExecQuery(QStringLiteral("INSERT INTO SETTING_PS_17_UU36 (LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3) "
                                "VALUES (?, ?, ?, ?)"),
                 {0.0, 50000000.0, 250000000.0, 500000000.0});
}

void mCreaTable::pAddTarifUU36() {
    struct Rate {
        int pasal;
        const char* item;
        double rate;
        const char* form;
        const char* note;
    };
    static const char* const law = "Perhitungan PPh Pasal 17 UU PPh No. 36 2008";
    // The same four percentages are stored twice, under 1736 for the brackets themselves and under
    // 2136 for the form items, whose note names the bracket. A change to one group needs the same
    // change in the other.
    const Rate rates[] = {
        {1736, "Lapisan1", 5, "-", law},
        {1736, "Lapisan2", 15, "-", law},
        {1736, "Lapisan3", 25, "-", law},
        {1736, "Lapisan4", 30, "-", law},
        {2136, "B14_1", 5, "F113302", "Lapisan1"},
        {2136, "B14_2", 15, "F113302", "Lapisan2"},
        {2136, "B14_3", 25, "F113302", "Lapisan3"},
        {2136, "B14_4", 30, "F113302", "Lapisan4"},
    };
    CGeneralClass& g = general();
    // One INSERT for each row, with its result ignored, so a database that holds some of the rows
    // still gets the others.
    for (const Rate& r : rates) {
        // The rate table's key refuses a second copy; a refusal is the
        // normal case at every later start.
        g.pExecQuery(
            QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                           "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
            {r.pasal, QString::fromLatin1(r.item), r.rate, 0.0, QString::fromLatin1(r.form),
             QString::fromLatin1(r.note)});
    }
}

// Ends the older amounts at the close of 2008 before adding those from 2009. A failure in the
// first half leaves the method, so the new row is not added while the old period may still run on.
void mCreaTable::pUpdatePTKP2009() {
    CGeneralClass& g = general();
    const QDate endOf2008(2008, 12, 31);
    mv::Recordset rs =
        g.pGetRecordDbase(QStringLiteral("SELECT * FROM RefPTKP WHERE PTKP = ? AND PTKPTanggungan = ?"),
                          {13200000.0, 1200000.0});
    if (!rs) return;
    try {
        if (!rs.isEmpty()) {
            rs.moveFirst();
            const QVariant end = rs.value(QStringLiteral("TglAkhir"));
            // An end date that is null stays null; only a date other than 31 December 2008 is
            // moved. Just the first matching row is looked at.
            if (!end.isNull() && end.isValid() && end.toDate() != endOf2008) {
                if (!g.pExecQuery(QStringLiteral("UPDATE RefPTKP SET TglAkhir = ? WHERE KdPTKP = ?"),
                                  {endOf2008, rs.value(QStringLiteral("KdPTKP"))}))
                    return;
            }
        }
    } catch (const mv::Error&) {
        return;
    }
    const mv::Recordset rs2009 =
        g.pGetRecordDbase(QStringLiteral("SELECT * FROM RefPTKP WHERE PTKP = ? AND PTKPTanggungan = ?"),
                          {15840000.0, 1320000.0});
    // The row is recognised by its two amounts, not its dates, so one whose period was edited is
    // not added again. A failed query also stops here, since it cannot show that the row is
    // missing.
    if (!rs2009 || !rs2009.isEmpty()) return;
    g.pExecQuery(
        QStringLiteral("INSERT INTO RefPTKP (PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (?, ?, ?, ?)"),
        {15840000.0, 1320000.0, QDate(2009, 1, 1), QDate(2016, 12, 31)});
}

void mCreaTable::pAddKomoditiPPh22() {
    try {
        // Works on the current connection and reports failure by exception, unlike the steps that
        // test a result from general().
        KomoditiCode::addDefaults(mv::Connection::current());
    } catch (const mv::Error&) {
        // Left for the next start.
    }
}

void mCreaTable::pMendTarifRokok() {
    // The old value in the WHERE makes this repeatable: 1.5 becomes 0.15, and the next run matches
    // nothing.
    general().pExecQuery(
        QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 0.15 WHERE PASAL = 22 AND "
                       "KODE_FORM = 'F113305' AND ITEM_PENGHASILAN = 'B2' AND TARIF_JML_BRUTO = 1.5"));
}

void mCreaTable::pMendTarifPPh15() {
    // ELSE reaches only F113315, because the IN list admits just the three forms. A form added to
    // that list needs its own WHEN or it would take 1.8.
    general().pExecQuery(QStringLiteral(
        "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = CASE KODE_FORM WHEN 'F113313' THEN 1.2 "
        "WHEN 'F113314' THEN 2.64 ELSE 1.8 END WHERE PASAL = 15 AND ITEM_PENGHASILAN = 'Tarif' "
        "AND KODE_FORM IN ('F113313', 'F113314', 'F113315') AND TARIF_JML_BRUTO = 0"));
}

// Only inserts: a name already stored keeps its old text, so a changed shipped schema does not
// reach a database that has the row.
void mCreaTable::addSchema(const QString& name, const QString& schema) {
    if (schema.isEmpty()) return;  // never a row that no form could be read by
    // The schema table's unique name refuses a second row.
    general().pExecQuery(QStringLiteral("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                         {name, schema});
}

void mCreaTable::pAddSchemaF113306_2009() {
    addSchema(QStringLiteral("F113306_2009"), schemaF113306_2009());
}

void mCreaTable::pAddSchemaF113203_2009() {
    addSchema(QStringLiteral("F113203_2009"), schemaF113203_2009());
}

void mCreaTable::pAddSchemaF113204_2009() {
    addSchema(QStringLiteral("F113204_2009"), schemaF113204_2009());
}

void mCreaTable::pAddLookupIndexes() {
    CGeneralClass& g = general();
    // IF NOT EXISTS goes by the index name alone: an index already there counts as success and
    // lets the chain go on, but new columns under an old name would not be applied.
    if (!g.pExecQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS DS_FORM_INDUK_NUMBER ON DS_FORM_INDUK "
                                     "(NPWP, KD_JENIS_PAJAK, TH_PAJAK, NOBUKTI, KD_PEMBETULAN_KE)")))
        return;
    if (!g.pExecQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS datSSP_RECEIPT ON datSSP "
                                     "(NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP)")))
        return;
    if (!g.pExecQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS DS_FORM_LAMPIRAN_NEXT ON DS_FORM_LAMPIRAN "
                                     "(KD_FORM, MS_PAJAK, TH_PAJAK, SEQ)")))
        return;
    if (!g.pExecQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS DAT_SSP_PPh22_NUMBER ON DAT_SSP_PPh22 "
                                     "(NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI)")))
        return;
    // Reached only when all four indexes stand, so datSSP_SLIP is not dropped before
    // datSSP_RECEIPT has taken its place.
    g.pExecQuery(QStringLiteral("DROP INDEX IF EXISTS datSSP_SLIP"));
}

void mCreaTable::pMendJasaPMK244() {
    // A table not made yet has nothing to mend; the refusal is silent.
    general().pExecQuery(
        QStringLiteral("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 2 WHERE PASAL = 23 AND "
                       "KODE_KOMODITI IN ('01', '02', '03') AND TARIF_NETTO = 30"));
}

QString mCreaTable::schemaF113306_2009() {
    return FormSchema::shipped(QStringLiteral("F113306_2009"));
}

QString mCreaTable::schemaF113203_2009() {
    return FormSchema::shipped(QStringLiteral("F113203_2009"));
}

QString mCreaTable::schemaF113204_2009() {
    return FormSchema::shipped(QStringLiteral("F113204_2009"));
}

void mCreaTable::pUniquePBKNumbers() {
    CPBK pbk;
    const auto doubled = pbk.pUniqueNumbers();
    // A check that failed and one that found no doubled number both end without a message.
    if (!doubled || doubled->isEmpty()) return;
    // A long list is cut: the message must still fit on the screen.
    constexpr int kShown = 20;
    // With 23 doubled numbers the list shows 20 and then "... Dan 3 Nomor Lainnya"; with 20 or
    // fewer it is shown whole, without that last line.
    QStringList shown = doubled->mid(0, kShown);
    if (doubled->size() > kShown)
        shown << QStringLiteral("... Dan %1 Nomor Lainnya").arg(doubled->size() - kShown);
    mv::msgBox(QStringLiteral("Nomor Bukti PemindahBukuan Berikut Tersimpan Lebih Dari Sekali, Sehingga PBK "
                              "Tersebut Terhitung Lebih Dari Sekali Dalam SPT:\r\n\r\n") +
                   shown.join(QStringLiteral("\r\n")) +
                   QStringLiteral("\r\n\r\nHapus PBK Yang Berlebih Atau Ganti Nomornya Melalui Daftar PBK. "
                                  "Setelah Tidak Ada Lagi Nomor Ganda, Program Menjaga Setiap Nomor Bukti "
                                  "Tetap Tunggal Sejak Dijalankan Kembali."),
               mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
}
