/*
 * Reads the tax rates for the return and slip classes and maintains them for the settings window.
 * Rates flow from rowsOf, which holds rows between actions, into defaultRate, fill and load. Two
 * static tables, the catalogue and the bound fields, tie each stored row or column to its window
 * field, and load, the repair and the rewrites all walk them, so a change there reaches reading
 * and writing together. Values travel by field name, and an absent name means no value, not 0.
 * Each writing function opens its own scope and answers with its commit.
 */
#include "RateSettings.h"

#include <QStringList>

#include "StampHeld.h"
#include "mv/ActionScope.h"
#include "mv/CurrentAction.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace RateSettings {

namespace {

// The rows read once and held for the actions that follow: a save computes
// its slip, its list and its return, each asking for the same rates, and the
// next save asks for them again. They hold while the store shows the stamp
// they were read under (the same connection, no write of this program to the
// settings and no rollback, no commit of another program since). Outside any
// action every call reads afresh. By article, then form: found without
// making a key on every look.
using Held = store::StampHeld<QHash<int, QHash<QString, QList<Row>>>>;

// Each thread has its own held rows, so no lock is needed, and rows read on one thread are not
// found by another.
Held& held() {
    thread_local Held h;
    return h;
}

}  // namespace

std::optional<QList<Row>> rowsOf(const mv::Connection& connection, int article, const QString& form) {
    // The static initialiser registers the watch once, on the first call and before anything is
    // held. Without it the held rows could outlive a write of this program to the table. The comma
    // expression only supplies a value to initialise with.
    static const bool watching = (mv::watchTableWrites(QStringLiteral("SETTING_TARIF_PPH")), true);
    Q_UNUSED(watching);
    const quint64 action = mv::currentAction();
    try {
        // Action 0 means that no action is running, and then the held rows are neither consulted
        // here nor filled below.
        if (action != 0 && held().stillHeld(connection)) {
            const auto& byArticle = held().content;
            // The empty form is a key of its own and stands for the whole article. Rows held for
            // article 23 without a form therefore do not serve a later call for 23 with F113306,
            // which runs its own query once.
            if (const auto a = byArticle.constFind(article); a != byArticle.cend())
                if (const auto it = a->constFind(form); it != a->cend()) return *it;
        }
        mv::Params p{article};
        // One text per shape, kept at one address: the connection finds its
        // statement again without comparing texts.
        static const QString byArticle = QStringLiteral(
            "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KODE_FORM FROM "
            "SETTING_TARIF_PPH WHERE PASAL = ? ORDER BY ITEM_PENGHASILAN, rowid");
        static const QString byForm = QStringLiteral(
            "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KODE_FORM FROM "
            "SETTING_TARIF_PPH WHERE PASAL = ? AND KODE_FORM = ? ORDER BY ITEM_PENGHASILAN, rowid");
        // The second value is bound under the same test that picks the query text below. The two
        // must stay in step, or the number of values no longer fits the placeholders.
        if (!form.isEmpty()) p << form;
        QList<Row> rows;
        // A record set, whose statement the connection keeps for the next
        // save; the rates are a handful of rows.
        mv::Recordset rs = connection.query(form.isEmpty() ? byArticle : byForm, p);
        if (!rs.isEmpty())
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                rows.append({rs.value(0).toString(), rs.value(1), rs.value(2), rs.value(3).toString()});
        // An empty list is held too, so an article without rows is not queried again while the
        // stamp holds.
        if (action != 0) held().content[article].insert(form, rows);
        return rows;
    } catch (const mv::Error& e) {
        mv::showError(e);
        // Callers must tell this from an empty list: nullopt is a failed read already shown to the
        // user, while an empty list means that no rate is stored.
        return std::nullopt;
    }
}

// The pointer leads into the caller's list and is valid only while that list lives unchanged, so
// it must not be taken from a temporary.
const Row* firstOf(const QList<Row>& rows, const QString& item) {
    for (const Row& r : rows)
        if (r.item == item) return &r;
    return nullptr;
}

namespace {

bool isEmpty(const QVariant& v) {
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v);
}

}  // namespace

std::optional<double> defaultRate(const mv::Connection& connection, int article, const QString& item,
                                  const QString& form) {
    const auto rows = rowsOf(connection, article, form);
    if (!rows) return std::nullopt;
    try {
        const Row* row = firstOf(*rows, item);
        // No row and an empty rate are different cases. A missing row gives 0 without a message,
        // whereas a row whose rate is empty raises an error that is shown and ends as nullopt.
        if (!row) return 0.0;
        if (isEmpty(row->grossRate)) throw mv::invalidUseOfNullError();
        return mv::vb::CDbl(row->grossRate);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool fill(const mv::Connection& connection, int article, mv::Recordset& rs, std::span<const Entry> entries,
          std::span<const char* const> zeroed) {
    // No form is passed because the entries of one return may name several forms; the form is
    // compared row by row below.
    const auto rows = rowsOf(connection, article);
    if (!rows) return false;
    try {
        // The zeroed cells are set only when the article has no row at all. If rows exist but none
        // matches an entry, the cells keep what they held.
        if (rows->isEmpty()) {
            for (const char* c : zeroed) rs.setValue(QString::fromLatin1(c), 0.0);
            return true;
        }
        for (const Row& row : *rows) {
            for (const Entry& e : entries) {
                // An entry must match in both form and item, since the same item occurs under
                // several forms: B14 stands under F113309, F113311 and F113316 in article 4.
                if (row.form != QLatin1StringView(e.form) || row.item != QLatin1StringView(e.item)) continue;
                // Cells filled from earlier rows are not reset when this raises, so after false
                // the record may be partly filled.
                if (isEmpty(row.grossRate)) throw mv::invalidUseOfNullError();
                const double rate = mv::vb::CDbl(row.grossRate);
                for (const char* c : e.cells) rs.setValue(QString::fromLatin1(c), rate);
                // The first entry that matches a row takes it; a second entry with the same form
                // and item would never be reached.
                break;
            }
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// The order of the rows matters: rewriteArticle inserts them in this order, and articles takes its
// sequence from the first row of each article. The pair of form and item must be unique within an
// article, because load matches on it. The number is not written to the store and need not agree
// with the field's suffix: row 2 of article 21 uses txtPs21_3.
std::span<const CatalogueRow> catalogue() {
    static const CatalogueRow rows[] = {
        {4, 1, "F113309", "B14", "Hadiah Undian", "txtPs4_0", nullptr},
        {4, 2, "F113310", "WP DN", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Dalam Negeri)",
         "txtPs4_1", nullptr},
        {4, 3, "F113310", "WP LN", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Luar Negeri)",
         "txtPs4_2", nullptr},
        {4, 4, "F113311", "B14", "Saham Pendiri", "txtPs4_3", nullptr},
        {4, 5, "F113311", "B24", "Bukan Saham Pendiri", "txtPs4_4", nullptr},
        {4, 6, "F113311", "B34", "Obligasi", "txtPs4_5", nullptr},
        {4, 7, "F113312", "Tarif", "Sewa Tanah dan/atau Tanah Bangunan", "txtPs4_6", nullptr},
        {4, 8, "F113316", "B14", "Jasa Pelaksanaan Konstruksi", "txtPs4_7", nullptr},
        {4, 9, "F113316", "B24", "Jasa Perencanaan Konstruksi", "txtPs4_8", nullptr},
        {4, 10, "F113316", "B34", "Jasa Pengawasan Konstruksi", "txtPs4_9", nullptr},
        {4, 11, "F113316", "B44", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)", "txtPs4_10",
         nullptr},
        {4, 12, "F113317", "Tarif", "Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek", "txtPs4_11",
         nullptr},
        {15, 1, "F113313", "Tarif", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN",
         "txtPs15_1", nullptr},
        {15, 2, "F113314", "Tarif",
         "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN (Final)",
         "txtPs15_2", nullptr},
        {15, 3, "F113315", "Tarif", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN",
         "txtPs15_3", nullptr},
        {17, 1, "-", "Lapisan1", "Perhitungan PPh Pasal 17 UU PPh", "txtPs17_0", nullptr},
        {17, 2, "-", "Lapisan2", "Perhitungan PPh Pasal 17 UU PPh", "txtPs17_1", nullptr},
        {17, 3, "-", "Lapisan3", "Perhitungan PPh Pasal 17 UU PPh", "txtPs17_2", nullptr},
        {17, 4, "-", "Lapisan4", "Perhitungan PPh Pasal 17 UU PPh", "txtPs17_3", nullptr},
        {17, 5, "-", "Lapisan5", "Perhitungan PPh Pasal 17 UU PPh", "txtPs17_4", nullptr},
        {21, 1, "F113301", "B15", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian", "txtPs21_0",
         nullptr},
        {21, 2, "F113301", "B95", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli",
         "txtPs21_3", nullptr},
        {21, 3, "F113302", "B24",
         "Honor & Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota "
         "TNI/POLRI Dan Pensiunan",
         "txtPs21_4", nullptr},
        {21, 4, "F113302", "B14_1", "Lapisan1", "txtPs21_5", nullptr},
        {21, 5, "F113302", "B14_2", "Lapisan2", "txtPs21_6", nullptr},
        {21, 6, "F113302", "B14_3", "Lapisan3", "txtPs21_7", nullptr},
        {21, 7, "F113302", "B14_4", "Lapisan4", "txtPs21_8", nullptr},
        {21, 8, "F113302", "B14_5", "Lapisan5", "txtPs21_9", nullptr},
        {22, 1, "F113303", "B3a4", "PPh Atas Impor Yang Menggunakan Angka Pengenal Impor (API)", "txtPs22_0",
         nullptr},
        {22, 2, "F113303", "B3b4", "PPh Atas Impor Yang Tidak Menggunakan Angka Pengenal Impor (Non-API)",
         "txtPs22_1", nullptr},
        {22, 3, "F113304", "B14", "Industri Semen", "txtPs22_2", nullptr},
        {22, 4, "F113304", "B24", "Industri Kertas", "txtPs22_3", nullptr},
        {22, 5, "F113304", "B34", "Industri Baja", "txtPs22_4", nullptr},
        {22, 6, "F113304", "B44", "Industri Otomotif", "txtPs22_5", nullptr},
        {22, 7, "F113304", "B64",
         "Industri/Eksportir Sektor Perhutanan, perkebunan, Pertanian, dan Perikanan", "txtPs22_6", nullptr},
        {22, 8, "F113305", "B2", "Penjualan Rokok Dalam Negeri", "txtPs22_7", nullptr},
        {23, 1, "F113306", "A15", "Dividen", "txtPs23_0", nullptr},
        {23, 2, "F113306", "A25", "Bunga", "txtPs23_1", nullptr},
        {23, 3, "F113306", "A35", "Bunga/Diskonto Obligasi", "txtPs23_2", nullptr},
        {23, 4, "F113306", "A45", "Royalti", "txtPs23_3", nullptr},
        {23, 5, "F113306", "A55", "Hadiah dan penghargaan selain yang telah dipotong pajak pada pasal 21",
         "txtPs23_4", nullptr},
        {23, 6, "F113306", "A65", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta", "txtPs23_5",
         nullptr},
        {23, 7, "F113306", "A75", "Jasa teknik, jasa manajemen, jasa konsultan hukum, jasa konsultan pajak",
         "txtPs23_6", nullptr},
        {23, 8, "F113306", "A85", "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002", "txtPs23_7", nullptr},
        {23, 9, "F113307", "TARIFPHSL", "Bunga simpanan anggota koperasi", "txtPs23_8", "txtKoperasi"},
        {26, 1, "F113308", "A14", "Dividen", "txtPs26_0", nullptr},
        {26, 2, "F113308", "A24",
         "Bunga, termasuk premium, diskonto, dan imbalan sehubungan dengan jaminan pengembalian utang",
         "txtPs26_1", nullptr},
        {26, 3, "F113308", "A34", "Royalti", "txtPs26_2", nullptr},
        {26, 4, "F113308", "A44", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta", "txtPs26_3",
         nullptr},
        {26, 5, "F113308", "A54", "Imbalan sehubungan dengan jasa, pekerjaan, dan kegiatan", "txtPs26_4",
         nullptr},
        {26, 6, "F113308", "A64", "Hadiah dan penghargaan", "txtPs26_5", nullptr},
        {26, 7, "F113308", "A74", "Pensiunan dan pembayaran berkala lainnya", "txtPs26_6", nullptr},
        {26, 8, "F113308", "A84", "Penjualan harta di Indonesia", "txtPs26_7", nullptr},
        {26, 9, "F113308", "A94", "Premi asuransi/reasuransi", "txtPs26_8", nullptr},
        {26, 10, "F113308", "A104", "Penghasilan kena pajak BUT sesudah dikurangi pajak", "txtPs26_9",
         nullptr},
    };
    return rows;
}

// The column names go straight into SQL text, so they must remain literals of this table. Their
// order also pairs names with values in rewriteBounds and load. LAPISAN_1, for instance, is typed
// in txtPs17_7 and shown again in txtPs17_6 as the upper end of the first layer.
std::span<const BoundField> boundFields() {
    // The older Pasal 17 scale, then the severance-pay scale: each inner
    // bound also shows as the upper bound of the layer before it.
    static const BoundField bounds[] = {
        {"LAPISAN_0", 17, "txtPs17_5", nullptr},       {"LAPISAN_1", 17, "txtPs17_7", "txtPs17_6"},
        {"LAPISAN_2", 17, "txtPs17_9", "txtPs17_8"},   {"LAPISAN_3", 17, "txtPs17_11", "txtPs17_10"},
        {"LAPISAN_4", 17, "txtPs17_13", "txtPs17_12"}, {"LAPISAN_5", 21, "txtPs21_10", nullptr},
        {"LAPISAN_6", 21, "txtPs21_12", "txtPs21_11"}, {"LAPISAN_7", 21, "txtPs21_14", "txtPs21_13"},
        {"LAPISAN_8", 21, "txtPs21_16", "txtPs21_15"}, {"LAPISAN_9", 21, "txtPs21_18", "txtPs21_17"},
    };
    return bounds;
}

// True for 17 and 21, the two articles in the bound table, and false for others such as 23.
bool hasScale(qint16 article) {
    for (const BoundField& b : boundFields())
        if (b.article == article) return true;
    return false;
}

std::span<const qint16> articles() {
    // Built once from the catalogue and kept static, so the returned span stays valid. Only the
    // first row of an article adds it, which gives 4, 15, 17, 21, 22, 23, 26.
    static const QList<qint16> list = [] {
        QList<qint16> l;
        for (const CatalogueRow& r : catalogue())
            if (!l.contains(r.article)) l << r.article;
        return l;
    }();
    return list;
}

// This list is kept by hand, unlike articles. An article added to the catalogue must be added here
// too, or load never reads its rows and its fields stay absent.
std::span<const qint16> readingOrder() {
    // Articles 23 and 26 first, as the window has always read them.
    static const qint16 order[] = {23, 26, 4, 22, 15, 17, 21};
    return order;
}

namespace {

// Looks up a field without inserting it, so that a missing value stays distinct from a typed 0.
std::optional<double> valueOf(const FieldValues& values, const char* field) {
    const auto it = values.constFind(QLatin1StringView(field));
    if (it == values.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace

// Only Null cells are touched, so running it again changes nothing. Afterwards load finds a number
// in every matching row; a Null would leave its field absent, and rewriteArticle and rewriteBounds
// fail on an absent field.
bool repairEmptyCells(const mv::Connection& cn) {
    mv::ActionScope scope;
    try {
        for (qint16 article : articles())
            cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? "
                                      "WHERE PASAL = ? AND TARIF_JML_BRUTO IS NULL"),
                       {0.0, article});
        // The amounts: of the articles whose rows keep one.
        QList<qint16> withAmount;
        // Only row 9 of article 23 names an amount field, so this list comes out as just 23. The
        // update below then covers all rows of that article, not that row alone.
        for (const CatalogueRow& r : catalogue())
            if (r.netField && !withAmount.contains(r.article)) withAmount << r.article;
        for (qint16 article : withAmount)
            cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_PERKIRAAN_NETTO = ? "
                                      "WHERE PASAL = ? AND TARIF_PERKIRAAN_NETTO IS NULL"),
                       {0.0, article});
        // A column name cannot be bound as a parameter, so it is put into the text, where arg
        // fills both places of %1. Each column needs its own statement because one row may hold
        // some bounds and lack others.
        for (const BoundField& b : boundFields())
            cn.execute(QStringLiteral("UPDATE SETTING_TARIF1 SET %1 = ? WHERE %1 IS NULL")
                           .arg(QLatin1StringView(b.column)),
                       {0.0});
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    return scope.commit();
}

bool rewriteArticle(const mv::Connection& cn, qint16 article, const FieldValues& values) {
    mv::ActionScope scope;
    try {
        // The delete comes first, inside the scope. If a value turns out to be missing after some
        // inserts, failing the scope has to take back the delete and those inserts together.
        cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = ?"), {article});
        for (const CatalogueRow& r : catalogue()) {
            if (r.article != article) continue;
            const auto rate = valueOf(values, r.field);
            // Rows without an amount field store 0 instead of Null. Row 9 of article 23 takes its
            // rate from txtPs23_8 and its amount from txtKoperasi, and both must be present.
            const auto net = r.netField ? valueOf(values, r.netField) : std::optional<double>(0.0);
            if (!rate || !net) {
                scope.fail(QStringLiteral("Type mismatch"));
                return scope.commit();
            }
            cn.execute(
                QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                               "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
                {article, QString::fromUtf8(r.item), *rate, *net, QString::fromUtf8(r.form),
                 QString::fromUtf8(r.description)});
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    return scope.commit();
}

bool rewriteBounds(const mv::Connection& cn, const FieldValues& values) {
    mv::ActionScope scope;
    try {
        mv::Params bounds;
        QStringList columns;
        // Every value is collected before the delete, so a missing one fails while the old row is
        // still there. Only the lower-bound field is read; the upper field that repeats the amount
        // is ignored.
        for (const BoundField& b : boundFields()) {
            const auto v = valueOf(values, b.field);
            if (!v) {
                scope.fail(QStringLiteral("Type mismatch"));
                return scope.commit();
            }
            // Value and column name are appended in the same pass, which keeps the two lists
            // aligned for the insert.
            bounds << *v;
            columns << QLatin1StringView(b.column);
        }
        cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF1"));
        // The ten placeholders are written out, so a bound added to or taken from the table needs
        // the same change here.
        cn.execute(QStringLiteral("INSERT INTO SETTING_TARIF1 (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(columns.join(QStringLiteral(", "))),
                   bounds);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    return scope.commit();
}

std::optional<Loaded> load(const mv::Connection& cn) {
    Loaded loaded;
    for (qint16 article : readingOrder()) {
        const auto rows = rowsOf(cn, article);
        if (!rows) return std::nullopt;
        // An article counts as having rows even when none of them matches the catalogue, so it can
        // be listed here without any value in its fields.
        if (!rows->isEmpty()) loaded.articles << article;
        for (const Row& row : *rows)
            for (const CatalogueRow& c : catalogue()) {
                // A stored row that matches no catalogue entry is passed over in silence.
                if (c.article != article || row.form != QLatin1StringView(c.form) ||
                    row.item != QLatin1StringView(c.item))
                    continue;
                // A Null rate does not overwrite. If two rows share form and item, and the first
                // holds 15 and the second Null, the field keeps 15; a second row with 10 would
                // replace it.
                if (!row.grossRate.isNull())
                    loaded.values.insert(QString::fromLatin1(c.field), row.grossRate.toDouble());
                if (c.netField && !row.netRate.isNull())
                    loaded.values.insert(QString::fromLatin1(c.netField), row.netRate.toDouble());
            }
    }
    try {
        QStringList columns;
        for (const BoundField& b : boundFields()) columns << QLatin1StringView(b.column);
        mv::Recordset rs = cn.query(QStringLiteral("SELECT %1 FROM SETTING_TARIF1 ORDER BY rowid")
                                        .arg(columns.join(QStringLiteral(", "))));
        if (!rs.isEmpty()) {
            // Should the table hold several rows, the one with the highest rowid supplies all the
            // bounds, and Nulls in it are not filled from earlier rows.
            rs.moveLast();
            int i = 0;
            for (const BoundField& b : boundFields()) {
                // The index advances before the Null test, so a skipped bound does not shift the
                // columns of those after it.
                const QVariant v = rs.value(i++);
                if (v.isNull()) continue;
                loaded.values.insert(QString::fromLatin1(b.field), v.toDouble());
                // Both fields get the same number, so the upper end of one layer and the lower
                // bound of the next agree when the window opens.
                if (b.upperField) loaded.values.insert(QString::fromLatin1(b.upperField), v.toDouble());
            }
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
    return loaded;
}

}  // namespace RateSettings
