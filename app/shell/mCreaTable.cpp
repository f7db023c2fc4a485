#include "mCreaTable.h"

#include <QDate>
#include <QStringList>
#include <initializer_list>

#include "CGeneralClass.h"
#include "CPBK.h"
#include "KomoditiCode.h"
#include "mv/MessageService.h"

namespace {

// Builds a schema text: "Shape Append NEW <type> AS <name>, ...".
class SchemaText {
  public:
    SchemaText& add(const char* type, std::initializer_list<const char*> names) {
        for (const char* n : names)
            items_ << QStringLiteral("NEW %1 AS %2").arg(QLatin1StringView(type), QLatin1StringView(n));
        return *this;
    }
    QString text() const { return QStringLiteral("Shape Append ") + items_.join(QStringLiteral(", ")); }

  private:
    QStringList items_;
};

}  // namespace

mCreaTable::mCreaTable() = default;
mCreaTable::~mCreaTable() = default;

CGeneralClass& mCreaTable::general() {
    if (!general_) general_ = std::make_unique<CGeneralClass>();
    return *general_;
}

void mCreaTable::pCreateTarif17UU36() {
    CGeneralClass& g = general();
    const mv::Recordset rs = g.pGetRecordDbase(QStringLiteral("SELECT * FROM SETTING_PS_17_UU36"));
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
    if (!rs2009 || !rs2009.isEmpty()) return;
    g.pExecQuery(
        QStringLiteral("INSERT INTO RefPTKP (PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (?, ?, ?, ?)"),
        {15840000.0, 1320000.0, QDate(2009, 1, 1), QDate(2016, 12, 31)});
}

void mCreaTable::pAddKomoditiPPh22() {
    try {
        KomoditiCode::addDefaults(mv::Connection::current());
    } catch (const mv::Error&) {
        // Left for the next start.
    }
}

void mCreaTable::pMendTarifRokok() {
    general().pExecQuery(
        QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 0.15 WHERE PASAL = 22 AND "
                       "KODE_FORM = 'F113305' AND ITEM_PENGHASILAN = 'B2' AND TARIF_JML_BRUTO = 1.5"));
}

void mCreaTable::pMendTarifPPh15() {
    general().pExecQuery(QStringLiteral(
        "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = CASE KODE_FORM WHEN 'F113313' THEN 1.2 "
        "WHEN 'F113314' THEN 2.64 ELSE 1.8 END WHERE PASAL = 15 AND ITEM_PENGHASILAN = 'Tarif' "
        "AND KODE_FORM IN ('F113313', 'F113314', 'F113315') AND TARIF_JML_BRUTO = 0"));
}

void mCreaTable::addSchema(const QString& name, const QString& schema) {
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
    g.pExecQuery(QStringLiteral("DROP INDEX IF EXISTS datSSP_SLIP"));
}

void mCreaTable::pMendJasaPMK244() {
    // A table not made yet has nothing to mend; the refusal is silent.
    general().pExecQuery(
        QStringLiteral("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 2 WHERE PASAL = 23 AND "
                       "KODE_KOMODITI IN ('01', '02', '03') AND TARIF_NETTO = 30"));
}

QString mCreaTable::schemaF113306_2009() {
    SchemaText s;
    s.add("adVarChar(15)", {"NPWP"})
        .add("adVarChar(50)", {"NMWP"})
        .add("adVarChar(255)", {"ALM"})
        .add("adInteger", {"MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE"})
        .add("adDate", {"TGL_POTONG"})
        .add("adVarChar(30)", {"NOBUKTI"})
        .add("adVarChar(15)", {"NPWPLT"})
        .add("adVarChar(50)", {"NMWPLT"})
        .add("adVarChar(255)", {"ALMLT"})
        .add("adDouble",
             {"A13",  "A15",  "A16",  "A23",  "A25",  "A26",  "A33",  "A35",  "A36",  "A43",  "A45",  "A46",
              "A53",  "A55",  "A56",  "A63a", "A64a", "A65a", "A66a", "A63b", "A64b", "A65b", "A66b", "A73a",
              "A74a", "A75a", "A76a", "A73b", "A74b", "A75b", "A76b", "A73c", "A74c", "A75c", "A76c"})
        .add("adVarChar(5)", {"A8a2"})
        .add("adDouble", {"A8a3", "A8a4", "A8a5", "A8a6"})
        .add("adVarChar(5)", {"A8b2"})
        .add("adDouble", {"A8b3", "A8b4", "A8b5", "A8b6"})
        .add("adVarChar(5)", {"A8c2"})
        .add("adDouble", {"A8c3", "A8c4", "A8c5", "A8c6", "JMLA6"})
        .add("adVarChar(100)", {"INVOICE"});
    return s.text();
}

QString mCreaTable::schemaF113203_2009() {
    SchemaText s;
    s.add("adVarChar(15)", {"NPWP"})
        .add("adVarChar(50)", {"NMWP"})
        .add("adVarChar(255)", {"ALM"})
        .add("adInteger", {"MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE"})
        .add("adDate", {"TGL_SETOR", "TGL_LAPOR"})
        .add("adDouble",
             {"B113",  "B115",  "B116",  "B123",  "B125",  "B126",  "B133",  "B135",  "B136",  "B143",
              "B145",  "B146",  "B153",  "B155",  "B156",  "B163",  "B165",  "B166",  "B173a", "B174a",
              "B175a", "B176a", "B173b", "B174b", "B175b", "B176b", "B183a", "B184a", "B185a", "B186a",
              "B183b", "B184b", "B185b", "B186b", "B183c", "B184c", "B185c", "B186c"})
        .add("adVarChar(255)", {"B19A1"})
        .add("adVarChar(10)", {"B19A2"})
        .add("adDouble", {"B19A3", "B19A4", "B19A5", "B19A6"})
        .add("adVarChar(255)", {"B19B1"})
        .add("adVarChar(10)", {"B19B2"})
        .add("adDouble", {"B19B3", "B19B4", "B19B5", "B19B6"})
        .add("adVarChar(255)", {"B19C1"})
        .add("adVarChar(10)", {"B19C2"})
        .add("adDouble", {"B19C3", "B19C4", "B19C5", "B19C6"})
        .add("adVarChar(255)", {"B1101"})
        .add("adVarChar(10)", {"B1102"})
        .add("adDouble",
             {"B1103", "B1104", "B1105", "B1106", "JMLB16", "B213",  "B215",  "B216",   "B223",  "B225",
              "B226",  "B233",  "B235",  "B236",  "B243",   "B245",  "B246",  "B253",   "B255",  "B256",
              "B263",  "B265",  "B266",  "B273",  "B275",   "B276",  "B283",  "B284",   "B285",  "B286",
              "B293",  "B294",  "B295",  "B296",  "B2103",  "B2105", "B2106", "JMLB26", "CHKC1", "C1",
              "CHKC2", "CHKC3", "CHKC4", "C4",    "CHKC5",  "C5",    "CHKC6", "B176a2", "B176b2"});
    return s.text();
}

QString mCreaTable::schemaF113204_2009() {
    SchemaText s;
    s.add("adVarChar(15)", {"NPWP"})
        .add("adVarChar(50)", {"NmWP"})
        .add("adVarChar(255)", {"ALM"})
        .add("adInteger", {"MS_PAJAK", "TH_PAJAK"})
        .add("adDate", {"TGL_SETOR", "TGL_LAPOR"})
        .add("adInteger", {"KD_PEMBETULAN_KE"})
        .add("adDouble",
             {"B1a31", "B1a41", "B1a51", "B1a32", "B1a42", "B1a52", "B1b3", "B1b4", "B1b5", "B2a3",
              "B2a4",  "B2a5",  "B2b3",  "B2b4",  "B2b5",  "B33",   "B34",  "B35",  "B43",  "B44",
              "B45",   "B53",   "B54",   "B55",   "B6a3",  "B6a4",  "B6a5", "B6b3", "B6b4", "B6b5",
              "B73",   "B74",   "B75",   "B8a3",  "B8a4",  "B8a5",  "B8b3", "B8b4", "B8b5", "JmlB5"})
        .add("adInteger", {"CHKC1", "CHKC2", "CHKC3", "CHKC4", "CHKC5", "CHKC6"})
        .add("adDouble",
             {"C1",     "C4",     "B1a31_2", "B1a41_2", "B1a51_2", "B1a32_2", "B1a42_2", "B1a52_2", "B1b3_2",
              "B1b4_2", "B1b5_2", "B1C3_2",  "B1C4_2",  "B1C5_2",  "B7A3",    "B7A4",    "B7A5",    "B7B3",
              "B7B4",   "B7B5",   "B7C3",    "B7C4",    "B7C5",    "B8A31",   "B8A41",   "B8A51",   "B8A32",
              "B8A42",  "B8A52",  "B8B31",   "B8B41",   "B8B51",   "B8B32",   "B8B42",   "B8B52",   "B8C31",
              "B8C41",  "B8C51",  "B8C32",   "B8C42",   "B8C52"})
        .add("adVarChar(100)", {"B9A2"})
        .add("adDouble", {"B9A3", "B9A4", "B9A5"})
        .add("adVarChar(100)", {"B9B2"})
        .add("adDouble", {"B9B3", "B9B4", "B9B5"})
        .add("adVarChar(100)", {"B9C2"})
        .add("adDouble", {"B9C3", "B9C4", "B9C5"});
    return s.text();
}

void mCreaTable::pUniquePBKNumbers() {
    CPBK pbk;
    const auto doubled = pbk.pUniqueNumbers();
    if (!doubled || doubled->isEmpty()) return;
    // A long list is cut: the message must still fit on the screen.
    constexpr int kShown = 20;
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
