/*
 * Compares the reference rows of a new database with the values expected in them: tax offices,
 * rates, layer bounds and the services of one article. The reading tests walk a recordset and
 * check contents as well as counts, so that a lost, doubled or altered row shows up. The key tests
 * try to add rows and send the refusals through expectRefused(), which also compares the error
 * number where one is given. They leave accepted rows behind, which works because googletest
 * builds a new fixture, with its own database object and connection, for each test.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <tuple>

#include "mv/Database.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

class ReferenceRows : public ::testing::Test {
  protected:
    void SetUp() override { conn = db.connection(); }

    // Passes when the statement throws an Error. A number of 0 accepts whichever Error comes, for
    // rules other than the unique key; any other value must match exactly. An accepted statement
    // is recorded as a failure, but the calling test goes on.
    void expectRefused(const QString& sql, const Params& values, long number, const char* what) const {
        try {
            conn.execute(sql, values);
            ADD_FAILURE() << what << ": accepted";
        } catch (const Error& e) {
            if (number != 0) {
                EXPECT_EQ(e.number(), number) << what << ": " << e.description().toStdString();
            }
        }
    }

    // Must stay above the connection, so that the connection is destroyed first.
    test::TempDatabase db;
    Connection conn;
};

// ---------------------------------------------------------------- tax offices

TEST_F(ReferenceRows, TaxOfficesAreEveryOfficeOnceWithNameAndAddress) {
    Recordset kpp = conn.query(QStringLiteral("SELECT KD_KPP, NM_KPP, ALAMAT FROM KPP ORDER BY KD_KPP"));
    // An ASSERT, since checking the rows one by one says little when their number is already
    // wrong.
    ASSERT_EQ(kpp.recordCount(), 341);
    // The profile copies the office name into a box of 50 characters.
    EXPECT_EQ(kpp.field(kpp.fieldIndex(QStringLiteral("NM_KPP"))).size, 50);

    const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    QSet<QString> codes;
    for (kpp.moveFirst(); !kpp.eof(); kpp.moveNext()) {
        const QString code = kpp.value(0).toString();
        EXPECT_TRUE(threeDigits.match(code).hasMatch()) << code.toStdString();
        // The pattern of three digits lets 000 through, so it needs a check of its own.
        EXPECT_NE(code.toStdString(), "000");
        // A set drops repeats: its size equals the 341 records after the loop only if no code
        // occurs twice.
        codes.insert(code);
        // The printouts read name and address and fail on an empty one.
        EXPECT_FALSE(kpp.value(1).toString().trimmed().isEmpty()) << code.toStdString();
        // Trimming makes an address of nothing but spaces count as empty.
        EXPECT_FALSE(kpp.value(2).toString().trimmed().isEmpty()) << code.toStdString();
    }
    EXPECT_EQ(codes.size(), 341);

    // Looked up by the code as the profile and the move to another office
    // do; the texts arrive whole: non-ASCII characters, and ";" inside an
    // address, which must not end the seed statement.
    const struct {
        // Spot checks by code. A null name means that just the address is compared, as for 005,
        // whose address has semicolons in the middle. The entry for 002 holds a dash outside
        // ASCII, which is why the part is decoded as UTF-8 below.
        const char* code;
        const char* name;
        const char* addressPart;
    } offices[] = {
        {"001", "KPP Pratama Jakarta Matraman", "Jalan Matraman Raya No. 43 Jakarta Timur 13140"},
        {"002", "KPP Pratama Jakarta Jatinegara", "8575683 \u2013 8575689"},
        {"005", nullptr, "Telp.021-8090435; 8094122; 8093046 Fax 021-8091753"},
        {"054", "KPP Perusahaan Masuk Bursa", "Fax 021-29026825;"},
        {"956", "KPP Pratama Merauke", "JALAN RAYA MANDALA MULI MERAUKE"},
    };
    for (const auto& o : offices) {
        Recordset row = conn.query(QStringLiteral("SELECT NM_KPP, ALAMAT FROM KPP WHERE KD_KPP = ?"),
                                   {QString::fromLatin1(o.code)});
        // Exactly one record is needed before the values are read, as no move is made on this
        // recordset first.
        ASSERT_EQ(row.recordCount(), 1) << o.code;
        // Guards the comparison, because a std::string must not be compared with a null pointer.
        if (o.name) {
            EXPECT_EQ(row.value(0).toString().toStdString(), o.name) << o.code;
        }
        EXPECT_TRUE(row.value(1).toString().contains(QString::fromUtf8(o.addressPart)))
            << o.code << ": " << row.value(1).toString().toStdString();
    }
}

TEST_F(ReferenceRows, TaxOfficeCodesAreThreeDigitsOtherThan000AndUnique) {
    // Name and address are fixed and filled, so the code is what decides whether a row is refused.
    const QString insert = QStringLiteral("INSERT INTO KPP (KD_KPP, NM_KPP, ALAMAT) VALUES (?, 'X', 'Y')");
    expectRefused(insert, {QStringLiteral("000")}, 0, "code 000");
    expectRefused(insert, {QStringLiteral("12")}, 0, "two digits");
    expectRefused(insert, {QStringLiteral("1A2")}, 0, "a letter");
    // The code 001 is among the shipped offices, so this row has a valid form and must fail on the
    // unique key and nothing else.
    expectRefused(insert, {QStringLiteral("001")}, err::DuplicateKey, "an existing code");
}

// ------------------------------------------------------------------ the rates

struct Rate {
    // Article, form and item together identify a rate. None is enough alone: item B14 occurs under
    // article 4 with the forms F113309, F113311 and F113316.
    int pasal;
    // A dash stands in the rows of article 17, which belong to no form.
    const char* form;
    const char* item;
    // Compared with TARIF_JML_BRUTO.
    double rate;
    // Zero in every row but TARIFPHSL, which has 240000.
    double minimum;  // TARIF_PERKIRAAN_NETTO
    const char* description;
};

// What a new installation offers, row for row.
const Rate kCatalogue[] = {
    {4, "F113309", "B14", 25, 0, "Hadiah Undian"},
    {4, "F113310", "WP DN", 20, 0, "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Dalam Negeri)"},
    {4, "F113310", "WP LN", 20, 0, "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Luar Negeri)"},
    {4, "F113311", "B14", 0.5, 0, "Saham Pendiri"},
    {4, "F113311", "B24", 0.1, 0, "Bukan Saham Pendiri"},
    {4, "F113311", "B34", 20, 0, "Obligasi"},
    {4, "F113312", "Tarif", 10, 0, "Sewa Tanah dan/atau Tanah Bangunan"},
    {4, "F113316", "B14", 2, 0, "Jasa Pelaksanaan Konstruksi"},
    {4, "F113316", "B24", 4, 0, "Jasa Perencanaan Konstruksi"},
    {4, "F113316", "B34", 4, 0, "Jasa Pengawasan Konstruksi"},
    {4, "F113316", "B44", 4, 0, "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)"},
    {4, "F113317", "Tarif", 20, 0, "Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek"},
    {15, "F113313", "Tarif", 1.2, 0, "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN"},
    {15, "F113314", "Tarif", 2.64, 0,
     "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN (Final)"},
    {15, "F113315", "Tarif", 1.8, 0, "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN"},
    {17, "-", "Lapisan1", 5, 0, "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "-", "Lapisan2", 10, 0, "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "-", "Lapisan3", 15, 0, "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "-", "Lapisan4", 25, 0, "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "-", "Lapisan5", 35, 0, "Perhitungan PPh Pasal 17 UU PPh"},
    {21, "F113301", "B15", 5, 0, "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian"},
    {21, "F113301", "B95", 15, 0, "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli"},
    {21, "F113302", "B24", 15, 0,
     "Honor & Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota TNI/POLRI "
     "Dan "
     "Pensiunan"},
    {21, "F113302", "B14_1", 0, 0, "Lapisan1"},
    {21, "F113302", "B14_2", 5, 0, "Lapisan2"},
    {21, "F113302", "B14_3", 10, 0, "Lapisan3"},
    {21, "F113302", "B14_4", 15, 0, "Lapisan4"},
    {21, "F113302", "B14_5", 25, 0, "Lapisan5"},
    {22, "F113303", "B3a4", 2.5, 0, "PPh Atas Impor Yang Menggunakan Angka Pengenal Impor (API)"},
    {22, "F113303", "B3b4", 7.5, 0, "PPh Atas Impor Yang Tidak Menggunakan Angka Pengenal Impor (Non-API)"},
    {22, "F113304", "B14", 0.25, 0, "Industri Semen"},
    {22, "F113304", "B24", 0.1, 0, "Industri Kertas"},
    {22, "F113304", "B34", 0.3, 0, "Industri Baja"},
    {22, "F113304", "B44", 0.45, 0, "Industri Otomotif"},
    {22, "F113304", "B64", 1.5, 0,
     "Industri/Eksportir Sektor Perhutanan, perkebunan, Pertanian, dan Perikanan"},
    {22, "F113305", "B2", 0.15, 0, "Penjualan Rokok Dalam Negeri"},
    {23, "F113306", "A15", 15, 0, "Dividen"},
    {23, "F113306", "A25", 15, 0, "Bunga"},
    {23, "F113306", "A35", 15, 0, "Bunga/Diskonto Obligasi"},
    {23, "F113306", "A45", 15, 0, "Royalti"},
    {23, "F113306", "A55", 15, 0, "Hadiah dan penghargaan selain yang telah dipotong pajak pada pasal 21"},
    {23, "F113306", "A65", 15, 0, "Sewa dan penghasilan lain sehubungan dengan penggunaan harta"},
    {23, "F113306", "A75", 15, 0, "Jasa teknik, jasa manajemen, jasa konsultan hukum, jasa konsultan pajak"},
    {23, "F113306", "A85", 15, 0, "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002"},
    {23, "F113307", "TARIFPHSL", 15, 240000, "Bunga simpanan anggota koperasi"},
    {26, "F113308", "A14", 20, 0, "Dividen"},
    {26, "F113308", "A24", 20, 0,
     "Bunga, termasuk premium, diskonto, dan imbalan sehubungan dengan jaminan pengembalian utang"},
    {26, "F113308", "A34", 20, 0, "Royalti"},
    {26, "F113308", "A44", 20, 0, "Sewa dan penghasilan lain sehubungan dengan penggunaan harta"},
    {26, "F113308", "A54", 20, 0, "Imbalan sehubungan dengan jasa, pekerjaan, dan kegiatan"},
    {26, "F113308", "A64", 20, 0, "Hadiah dan penghargaan"},
    {26, "F113308", "A74", 20, 0, "Pensiunan dan pembayaran berkala lainnya"},
    {26, "F113308", "A84", 20, 0, "Penjualan harta di Indonesia"},
    {26, "F113308", "A94", 20, 0, "Premi asuransi/reasuransi"},
    {26, "F113308", "A104", 20, 0, "Penghasilan kena pajak BUT sesudah dikurangi pajak"},
};

using RateKey = std::tuple<int, QString, QString>;

TEST_F(ReferenceRows, RateCatalogueHoldsEveryRowOnceAndNothingElse) {
    // The order of the columns fixes the numbers used below: 0 to 2 form the key, 3 is the rate, 4
    // the minimum and 5 the description. No row order is asked for, so rows are matched by key and
    // not by position.
    Recordset rs = conn.query(QStringLiteral(
        "SELECT PASAL, KODE_FORM, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KETERANGAN "
        "FROM SETTING_TARIF_PPH"));
    EXPECT_EQ(rs.field(0).type, FieldType::Integer);
    EXPECT_EQ(rs.field(3).type, FieldType::Double);
    EXPECT_EQ(rs.field(4).type, FieldType::Double);

    QMap<RateKey, int> stored;  // key -> record position
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const RateKey key{rs.value(0).toInt(), rs.value(1).toString(), rs.value(2).toString()};
        // A repeated key would overwrite its entry in the map and vanish from the count, so it is
        // reported before the insert.
        EXPECT_FALSE(stored.contains(key)) << "twice: " << std::get<2>(key).toStdString();
        stored.insert(key, rs.position());
    }
    // Together with the search below this rules out extra rows: if the numbers agree and each
    // catalogue key is found, no stored key is left over.
    EXPECT_EQ(stored.size(), int(std::size(kCatalogue)));
    for (const Rate& r : kCatalogue) {
        const RateKey key{r.pasal, QString::fromLatin1(r.form), QString::fromLatin1(r.item)};
        const auto found = stored.constFind(key);
        if (found == stored.cend()) {
            ADD_FAILURE() << "missing: " << r.pasal << " " << r.form << " " << r.item;
            // Goes on with the next rate, so that one run lists all the missing rows.
            continue;
        }
        // Moves the recordset back to the row remembered for this key, which saves a query per
        // rate.
        rs.setPosition(found.value());
        EXPECT_DOUBLE_EQ(rs.value(3).toDouble(), r.rate) << r.pasal << " " << r.form << " " << r.item;
        EXPECT_DOUBLE_EQ(rs.value(4).toDouble(), r.minimum) << r.pasal << " " << r.form << " " << r.item;
        EXPECT_EQ(rs.value(5).toString().toStdString(), r.description)
            << r.pasal << " " << r.form << " " << r.item;
    }
}

TEST_F(ReferenceRows, LayerBoundsAreOneRow) {
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM SETTING_TARIF1"));
    ASSERT_EQ(rs.recordCount(), 1);
    // Protects the loop, which reads fields 0 to 9.
    ASSERT_EQ(rs.fieldCount(), 10);
    // Five bounds serve ten columns, because the index is taken modulo 5. LAPISAN_2 and LAPISAN_7
    // both use index 2 and must hold 50000000.
    const double bounds[] = {0, 25000000, 50000000, 100000000, 200000000};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rs.field(i).name.toStdString(), "LAPISAN_" + std::to_string(i));
        EXPECT_EQ(rs.field(i).type, FieldType::Double);
        // The Pasal 17 scale and the severance-pay scale start out alike.
        EXPECT_DOUBLE_EQ(rs.value(i).toDouble(), bounds[i % 5]) << "LAPISAN_" << i;
    }
}

TEST_F(ReferenceRows, RateKeyRefusesOnlyASecondRowOfTheSameArticleFormAndItem) {
    // The placeholders stand for article, item and form, in that order, which differs from the
    // order in RateKey. The values built in the loop have to follow this one.
    const QString insert = QStringLiteral(
        "INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
        "KODE_FORM, KETERANGAN) VALUES (?, ?, 1, 0, ?, 'x')");
    // The order of the cases matters. Accepted rows stay in the table, so the start-up row is new
    // the first time and a duplicate the second. The refused cases before it clash with catalogue
    // rows: b3a4 meets B3a4 of F113303, for instance, so the key must ignore letter case.
    const struct {
        const char* what;
        int pasal;
        const char* item;
        const char* form;
        bool accepted;
    } cases[] = {
        {"a catalogue row again", 4, "B14", "F113311", false},
        {"an item differing only in case", 22, "b3a4", "F113303", false},
        {"a form differing only in case", 26, "A14", "f113308", false},
        {"the same item under another form", 4, "B14", "F113312", true},
        {"the same item and form under another article", 2136, "B14_1", "F113302", true},
        {"a start-up row", 1736, "Lapisan1", "-", true},
        {"that start-up row again", 1736, "Lapisan1", "-", false},
    };
    for (const auto& c : cases) {
        const Params values{c.pasal, QString::fromLatin1(c.item), QString::fromLatin1(c.form)};
        if (c.accepted)
            EXPECT_NO_THROW(conn.execute(insert, values)) << c.what;
        else
            expectRefused(insert, values, err::DuplicateKey, c.what);
    }
}

// --------------------------------------------------- services of KEP-170/2002

TEST_F(ReferenceRows, ServicesBeforeTwoThousandSevenAreTheHeadRowAndThirtySevenServices) {
    // The codes are texts of two digits with a leading zero, so sorting them as text gives numeric
    // order and the row at position n must carry code n.
    Recordset rs = conn.query(QStringLiteral(
        "SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 23 "
        "ORDER BY KODE_KOMODITI ASC"));
    // The rate window rebuilds the list from its defaults unless it finds
    // exactly 38 rows.
    ASSERT_EQ(rs.recordCount(), 38);

    // Deemed net income in percent by code; "00" heads the list without a name.
    const auto deemedNet = [](int code) {
        // The first condition that holds decides, so each limit needs just its upper end. Code 5
        // gives 50, code 6 gives 40, code 33 gives 26.66, and 35 to 37 fall through to 10.
        if (code == 0) return 0.0;
        if (code <= 5) return 50.0;
        if (code <= 31) return 40.0;
        if (code == 32) return 13.33;
        if (code <= 34) return 26.66;
        return 10.0;
    };
    QSet<QString> names;
    int code = 0;
    // The counter advances together with the record. If a code were missing, that row and those
    // after it would no longer match.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++code) {
        // Pads to two digits in base 10, so 7 becomes 07.
        const QString expected = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(rs.value(0).toString().toStdString(), expected.toStdString());
        EXPECT_DOUBLE_EQ(rs.value(2).toDouble(), deemedNet(code)) << expected.toStdString();
        const QVariant name = rs.value(1);
        if (code == 0) {
            // The head row must hold an empty text rather than Null. Both turn into an empty
            // string, so the check for Null has to be separate.
            EXPECT_FALSE(name.isNull());
            EXPECT_TRUE(name.toString().isEmpty());
        } else {
            EXPECT_FALSE(name.toString().isEmpty()) << expected.toStdString();
            names.insert(name.toString());
        }
    }
    // The head row is not added to the set, which leaves 37 of the 38 rows; a smaller number would
    // mean that two services share a name.
    EXPECT_EQ(names.size(), 37);

    // The loop above checks that names are filled and distinct, not what they say. These four, the
    // first and last codes among them, tie names to their codes.
    const struct {
        const char* code;
        const char* name;
    } spots[] = {
        {"01", "Jasa profesi"},
        {"17", "Jasa pengeboran (driling) di bidang penambangan migas"},
        {"32", "Jasa pelaksanaan konstruksi"},
        {"37", "Jasa selain jasa tersebut di atas yang pembayarannya dibebankan pada APBN/APBD"},
    };
    for (const auto& s : spots)
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT NAMA_KOMODITI FROM JENIS_KOMODITI WHERE PASAL = 23 AND "
                                             "KODE_KOMODITI = ?"),
                              {QString::fromLatin1(s.code)})
                      .toString()
                      .toStdString(),
                  s.name)
            << s.code;
}

}  // namespace
