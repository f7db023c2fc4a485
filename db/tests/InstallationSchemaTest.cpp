/*
 * Checks a newly set-up database through its connection: column order and types, unique keys, the
 * range of months, lookups that ignore letter case, query plans, and the widths and dates of
 * PROFILE. Googletest builds a new fixture for each test, and SetUp takes the connection from that
 * fixture's database before the body runs. Rows go from document() or line() as positional value
 * lists into insert(), so these builders, the two column lists and the tables must keep one order.
 * The plan tests store nothing; they ask SQLite how it would run a statement and compare the text
 * of its answer.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "mv/Database.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

// The tests empty and fill tables without putting them back, relying on the next test having a
// TempDatabase object of its own.
class InstallationSchema : public ::testing::Test {
  protected:
    void SetUp() override { conn = db.connection(); }

    // Inserts without naming columns, as the document writers do.
    void insert(const QString& table, const Params& values) const {
        // One question mark is made per value, so the twelve values of document() give twelve
        // marks joined by commas. The table name has to be spliced into the text because a
        // placeholder cannot stand for an identifier. Without a column list SQLite refuses a row
        // whose number of values differs from the number of columns.
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
        conn.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')), values);
    }
    // Counts the whole table, so a caller that expects an exact number must know what was in it
    // beforehand.
    int count(const QString& table) const {
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // Declared before the connection so that it is destroyed after it: members go in reverse order
    // of declaration.
    test::TempDatabase db;
    Connection conn;
};

// Builds one row for DS_FORM_INDUK or DAT_SSP_PPh22, in the order of kDocumentColumns. Year 2009,
// correction 0 and the form text are fixed, so two rows differ just in what the caller passes. A
// null QString as the number reaches the table as Null, which the test of the refused document
// uses.
Params document(const QString& npwp, const QString& form, const QString& kind, const QVariant& month,
                const QString& number, const QString& taxKind = QStringLiteral("112")) {
    return {npwp,
            form,
            kind,
            month,
            2009,
            0,
            number,
            taxKind,
            QStringLiteral("A;B"),
            QStringLiteral("01/02/2009"),
            QStringLiteral("01/02/2009"),
            QString()};
}

// Builds one row for the two line tables, in the order of kLineColumns. The month is fixed at 1 in
// position 1; a test that needs another month overwrites that element.
Params line(const QString& list, int collection, int seq, const QString& number) {
    return {list, 1, 2009, 0, collection, seq, number, QStringLiteral("X;Y")};
}

// Serves as the expected column order of both document tables and as the key to the positions in
// document(). A column added or moved here needs the same change there.
const QStringList kDocumentColumns = {"NPWP",     "KD_FORM",          "JENIS_DOKUMEN", "MS_PAJAK",
                                      "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "KD_JENIS_PAJAK",
                                      "DAT_FORM", "TGL_REKAM",        "TGL_UBAH",      "NIP"};
const QStringList kLineColumns = {"KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                                  "COLLNO",  "SEQ",      "NOBUKTI",  "DAT_FORM"};
// Covers both kinds of table: a column named here must be an Integer wherever it occurs, and the
// others must be Text, the two TGL_ columns included, since these tables keep their dates as text.
const QStringList kIntegerColumns = {"MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "COLLNO", "SEQ"};

TEST_F(InstallationSchema, DocumentTablesHaveTheirColumnsInOrder) {
    const struct {
        const char* table;
        // A reference is enough, because the lists at namespace scope outlive this array.
        const QStringList& columns;
    } tables[] = {{"DS_FORM_INDUK", kDocumentColumns},
                  {"DAT_SSP_PPh22", kDocumentColumns},
                  {"DS_FORM_LAMPIRAN", kLineColumns},
                  {"LAMPIRAN_SSP_PPh22", kLineColumns}};
    for (const auto& t : tables) {
        const QList<Field> fields = conn.tableFields(QString::fromLatin1(t.table));
        QStringList names;
        for (const Field& f : fields) {
            names << f.name;
            // The expected type follows from the name alone: MS_PAJAK is in the integer list and
            // NPWP is not, so they must report Integer and Text.
            const FieldType expected =
                kIntegerColumns.contains(f.name) ? FieldType::Integer : FieldType::Text;
            EXPECT_EQ(f.type, expected) << t.table << "." << f.name.toStdString();
            // A size of 0 is required here, whereas the PROFILE test demands a width above 0 for
            // its text columns.
            EXPECT_EQ(f.size, 0) << t.table << "." << f.name.toStdString();
        }
        // Comparing the complete list catches a missing, an extra and a swapped column in one
        // step. Order matters because insert() fills columns by position.
        EXPECT_EQ(names, t.columns) << t.table;
    }
}

TEST_F(InstallationSchema, CarriesItsOwnMark) {
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT VALUE FROM MORVANE_INFO WHERE KEY = 'SCHEMA'")).toString(),
              QStringLiteral("1"));
}

// A pair of rows for one table. The first must always go in; secondAccepted tells whether the
// second may join it or must fail as a duplicate key.
struct KeyCase {
    const char* what;
    const char* table;
    Params first;
    Params second;
    bool secondAccepted;
};

// The pairs show what belongs to each key. In DS_FORM_INDUK a change of kind code from 09 to 10,
// or of month from 1 to 2, makes a new document, while a change of letter case does not.
// DAT_SSP_PPh22 and the two line tables must take even a repeated row, so a unique key on those
// values would break this test.
TEST_F(InstallationSchema, KeysRefuseOnlyRealDuplicates) {
    const QString npwp = QStringLiteral("012345678901000");
    const KeyCase cases[] = {
        {"the same document twice", "DS_FORM_INDUK", document(npwp, "F113303", "02", 1, "000001/PPH22"),
         document(npwp, "F113303", "02", 1, "000001/PPH22"), false},
        {"a slip number differing only in case", "DS_FORM_INDUK",
         document(npwp, "F113303", "02", 1, "000001/PPH22"),
         document(npwp, "f113303", "02", 1, "000001/pph22"), false},
        {"list headers differing only in their kind code", "DS_FORM_INDUK",
         document(npwp, "D113207", "09", 1, "-", "113"), document(npwp, "D113207", "10", 1, "-", "113"),
         true},
        {"the same document of another month", "DS_FORM_INDUK", document(npwp, "F113202", "01", 1, "-"),
         document(npwp, "F113202", "01", 2, "-"), true},
        {"the same payment number twice in a period", "DAT_SSP_PPh22",
         document(npwp, "PPh22Impor", "10", 1, "NTPP01"), document(npwp, "PPh22Impor", "10", 1, "NTPP01"),
         true},
        {"a repeated line number", "DS_FORM_LAMPIRAN", line("D113201", 0, 1, "A"), line("D113201", 0, 1, "B"),
         true},
        {"a repeated line number of an SSP list", "LAMPIRAN_SSP_PPh22", line("D113203", 0, 1, "A"),
         line("D113203", 0, 1, "A"), true},
        {"a schema name differing only in case",
         "refSchForm",
         {"F113201", "Shape Append NEW adVarChar(15) AS NPWP"},
         {"f113201", "Shape Append NEW adVarChar(15) AS NPWP"},
         false},
    };
    for (const KeyCase& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // Several cases share a table, and refSchForm comes with rows of its own. Emptying the
        // table first keeps those from clashing with the first insert and makes the counts below
        // exact.
        conn.execute(QStringLiteral("DELETE FROM ") + table);
        // Not guarded: if this row is refused, the exception ends the test, as the case would
        // prove nothing without it.
        insert(table, c.first);
        if (c.secondAccepted) {
            EXPECT_NO_THROW(insert(table, c.second)) << c.what;
            EXPECT_EQ(count(table), 2) << c.what;
        } else {
            // Written out instead of EXPECT_THROW because the error number matters too. A row
            // refused for another reason, such as a wrong number of values, must not pass as a
            // duplicate. ADD_FAILURE does not leave the block, so the count is still checked
            // afterwards.
            try {
                insert(table, c.second);
                ADD_FAILURE() << c.what << ": accepted";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), err::DuplicateKey) << c.what << ": " << e.description().toStdString();
            }
            EXPECT_EQ(count(table), 1) << c.what;
        }
    }
}

TEST_F(InstallationSchema, RefusesAMonthOutsideTheYearAndADocumentWithoutNumber) {
    const QString npwp = QStringLiteral("012345678901000");
    for (const char* table : {"DS_FORM_INDUK", "DAT_SSP_PPh22", "DS_FORM_LAMPIRAN", "LAMPIRAN_SSP_PPh22"}) {
        const QString t = QString::fromLatin1(table);
        // True for DS_FORM_LAMPIRAN and LAMPIRAN_SSP_PPh22, which take the eight values of line();
        // the other two tables take the twelve of document().
        const bool isLine = t.contains(u"LAMPIRAN");
        // The values lie on both sides of each limit: 0 and 13 must fail, 1 and 12 must pass. The
        // two accepted documents differ in their month, so the unique key does not refuse the
        // second one.
        for (int month : {0, 1, 12, 13}) {
            Params row = isLine ? line("D113201", 0, 1, "A") : document(npwp, "F113202", "01", month, "-");
            // Position 1 is MS_PAJAK in a line row. In a document row the month is at position 3
            // and was already passed to document().
            if (isLine) row[1] = month;
            const bool valid = month >= 1 && month <= 12;
            if (valid)
                EXPECT_NO_THROW(insert(t, row)) << table << " month " << month;
            else
                EXPECT_THROW(insert(t, row), Error) << table << " month " << month;
        }
    }
    // A Null in the document key would let duplicates past the unique key.
    EXPECT_THROW(insert(QStringLiteral("DS_FORM_INDUK"), document(npwp, "F113303", "02", 1, QString())),
                 Error);
}

TEST_F(InstallationSchema, LookupsIgnoreLetterCase) {
    // Both rows are stored with capital letters and then looked up with other letters. The
    // comparisons in the statements are plain equals signs, so ignoring case has to come from the
    // columns themselves.
    insert(QStringLiteral("DS_FORM_INDUK"),
           document(QStringLiteral("012345678901000"), "F113303", "02", 3, "000007/PPH22/JKT"));
    insert(QStringLiteral("DS_FORM_LAMPIRAN"), line("D113204", 0, 1, "000007/PPH22/JKT"));
    EXPECT_EQ(
        conn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ? "
                                   "AND KD_JENIS_PAJAK = ?"),
                    {"f113303", "000007/pph22/jkt", "112"})
            .toInt(),
        1);
    EXPECT_EQ(
        conn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {"d113204", "000007/Pph22/Jkt"})
            .toInt(),
        1);
    // A shipped schema, asked for in other letters.
    EXPECT_TRUE(
        conn.scalar(QStringLiteral("SELECT FrmSchema FROM refSchForm WHERE NmForm = ?"), {"f113203_2009"})
            .toString()
            .startsWith(QStringLiteral("Shape Append NEW adVarChar(15) AS NPWP, ")));
}

// Every lookup of a period is answered from an index, not a pass over the table.
TEST_F(InstallationSchema, PeriodLookupsUseAnIndex) {
    // The values are written into the statements, so nothing needs binding. The DELETE statements
    // remove nothing, because EXPLAIN QUERY PLAN describes a statement without running it.
    const char* lookups[] = {
        // a return or list header
        "SELECT * FROM DS_FORM_INDUK WHERE NPWP = '1' AND KD_FORM = 'F113202' AND JENIS_DOKUMEN = '01' AND "
        "MS_PAJAK = 1 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = '-' AND KD_JENIS_PAJAK = "
        "'112'",
        // a slip
        "SELECT * FROM DS_FORM_INDUK WHERE NPWP = '1' AND KD_FORM = 'F113303' AND MS_PAJAK = 1 AND "
        "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = '000001/PPH22'",
        // the documents of a family, and its latest correction
        "SELECT * FROM DS_FORM_INDUK WHERE NPWP = '1' AND KD_JENIS_PAJAK IN ('111', '117') AND MS_PAJAK = 1 "
        "AND "
        "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0",
        "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = '1' AND KD_JENIS_PAJAK = '111' AND "
        "MS_PAJAK = 1 AND TH_PAJAK = 2009",
        "SELECT * FROM DAT_SSP_PPh22 WHERE NPWP = '1' AND KD_FORM = 'PPh22Impor' AND JENIS_DOKUMEN = '10' "
        "AND "
        "MS_PAJAK = 1 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0",
        "DELETE FROM DAT_SSP_PPh22 WHERE NPWP = '1' AND KD_JENIS_PAJAK = '112' AND MS_PAJAK = 1 AND "
        "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0",
        // the lines of a collection, in order, and the lines of a whole return
        "SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND MS_PAJAK = 1 AND TH_PAJAK = 2009 AND "
        "KD_PEMBETULAN_KE = 0 AND COLLNO = 0 ORDER BY SEQ",
        "SELECT * FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'D113203' AND MS_PAJAK = 1 AND TH_PAJAK = 2009 AND "
        "KD_PEMBETULAN_KE = 0 AND COLLNO = 0 ORDER BY SEQ",
        "DELETE FROM DS_FORM_LAMPIRAN WHERE MS_PAJAK = 1 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND "
        "KD_FORM IN ('D113201')",
    };
    for (const char* sql : lookups) {
        Recordset plan = conn.query(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(sql));
        // With an empty plan the loop below would check nothing and the test would pass unnoticed.
        ASSERT_FALSE(plan.isEmpty()) << sql;
        for (plan.moveFirst(); !plan.eof(); plan.moveNext()) {
            const QString step = plan.value(QStringLiteral("detail")).toString();
            // SQLite begins a step with SEARCH when it goes through an index or key to a part of
            // the rows, and with SCAN when it passes over the table. A separate sorting step
            // begins with other words and fails too, so the lookups with ORDER BY SEQ must get
            // their order from the index.
            EXPECT_TRUE(step.startsWith(u"SEARCH")) << sql << "\n  plan: " << step.toStdString();
        }
    }
}

// The lookups that every save or import runs once per document search an
// index on all their equal columns, so that none walks the slips of a year
// or the payments of a day: a search that stops short of a column lists
// only the columns before it.
TEST_F(InstallationSchema, PerDocumentLookupsSearchOnEveryEqualColumn) {
    // An index is used from its first column onwards, so a plan that names the last wanted column
    // has also matched the index columns before it. The plan writes a range as > or < even where
    // the statement has >= or <=, which is why the datSSP entries expect TglSSP>? for TglSSP >= ?.
    const struct {
        const char* what;
        const char* sql;
        const char* searched;  // the last column the search must reach
    } lookups[] = {
        {"the slip number used across the family's forms and the year's months",
         "SELECT NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ? AND "
         "TH_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM IN (?, ?, ?)",
         "NOBUKTI=?"},
        {"a slip's stored row",
         "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? "
         "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?",
         "NOBUKTI=?"},
        {"the slips of a form in a period",
         "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
         "KD_PEMBETULAN_KE = ? ORDER BY rowid",
         "KD_PEMBETULAN_KE=?"},
        {"a page of a correction copy, in stored order",
         "SELECT NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
         "KD_JENIS_PAJAK, "
         "DAT_FORM, TGL_REKAM, TGL_UBAH, NIP, rowid AS DOC_ROW FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM "
         "= ? "
         "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ? "
         "AND rowid > ? ORDER BY rowid LIMIT ?",
         "KD_PEMBETULAN_KE=? AND rowid>?"},
        {"a slip's list line",
         "SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND COLLNO = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
         "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?",
         "NOBUKTI=?"},
        {"the latest correction of an imported period's return",
         "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
         "AND KD_FORM = ?",
         "TH_PAJAK=?"},
        {"an imported payment slip already stored",
         "SELECT COUNT(*) FROM datSSP WHERE NPWP = ? AND KODEPASAL = ? AND MsPjk = ? AND KdMAP = ? AND "
         "KdJnsStr = ? AND NTPP = ? AND TglSSP >= ? AND TglSSP < ?",
         "NTPP=? AND TglSSP>? AND TglSSP<?"},
        {"the key of a payment slip without a receipt number",
         "SELECT MAX(TableKey) FROM datSSP WHERE KODEPASAL = ? AND NPWP = ? AND MsPjk = ? AND KdMAP = ? AND "
         "KdJnsStr = ? AND NTPP = ? AND TglSSP >= ? AND TglSSP < ?",
         "NTPP=? AND TglSSP>? AND TglSSP<?"},
        {"a payment slip by its identity",
         "SELECT COUNT(*) FROM datSSP WHERE KODEPASAL = ? AND NPWP = ? AND MsPjk = ? AND KdMAP = ? AND "
         "KdJnsStr = ? AND NTPP = ? AND TglSSP >= ? AND TglSSP < ? AND TableKey = ?",
         "NTPP=? AND TglSSP>? AND TglSSP<?"},
        {"an imported transfer already stored",
         "SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND NoBuktiPBK = ? AND "
         "MsPjkPBK = ? AND ThPjkPBK = ?",
         "NoBuktiPBK=?"},
    };
    for (const auto& l : lookups) {
        // Adds the description to any failure reported in this round of the loop, the ASSERT
        // included.
        SCOPED_TRACE(l.what);
        // Needed as a QString to count its question marks. The first statement has eight, five
        // equalities and three in the IN list, so eight values are bound.
        const QString sql = QString::fromLatin1(l.sql);
        // The plan does not depend on the values: every one is Null.
        const Params values(sql.count(u'?'));
        Recordset plan = conn.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
        ASSERT_FALSE(plan.isEmpty());
        plan.moveFirst();
        // Reads the first step alone, unlike the test above, which goes through the whole plan.
        const QString step = plan.value(QStringLiteral("detail")).toString();
        EXPECT_TRUE(step.startsWith(u"SEARCH") && step.contains(QLatin1StringView(l.searched)))
            << "plan: " << step.toStdString();
    }
}

TEST_F(InstallationSchema, ProfileGivesTheDataLayerItsWidthsAndDates) {
    const QList<Field> fields = conn.tableFields(QStringLiteral("PROFILE"));
    ASSERT_EQ(fields.size(), 61);  // 21 of the agent, 40 of the signer grid
    EXPECT_EQ(fields.first().name, QStringLiteral("NPWP"));
    // These columns must report Date and skip the width check; the loop below expects Text with a
    // width from the rest.
    const QStringList dates = {"TGL_IJIN", "TGL_PENGUKUHAN", "TAHUN_BUKU_AWAL", "TAHUN_BUKU_AKHIR"};
    const struct {
        const char* name;
        int size;
    } widths[] = {{"NPWP", 15},
                  {"NPPKP", 15},
                  {"ALAMAT", 255},
                  {"KODE_POS", 5},
                  {"TELEPON", 30},
                  {"KLU", 5},
                  {"KODE_FAKTUR", 8},
                  {"NmPemimpin", 50},
                  {"NmPjSPT2126", 50},
                  {"JbtnKuasaSPT15", 50},
                  {"NmPjSPTWPBadan$Thn", 50},
                  {"JbtnKuasaSPTWPBadan$Thn", 50},
                  {"JbtnKuasaSPT21Thn", 50}};
    for (const Field& f : fields) {
        if (dates.contains(f.name)) {
            EXPECT_EQ(f.type, FieldType::Date) << f.name.toStdString();
            continue;
        }
        EXPECT_EQ(f.type, FieldType::Text) << f.name.toStdString();
        EXPECT_GT(f.size, 0) << f.name.toStdString() << " has no width";
    }
    // The same recordset first supplies the field widths and then takes the new row.
    Recordset profile = conn.query(QStringLiteral("SELECT * FROM PROFILE"));
    for (const auto& w : widths) {
        const int i = profile.fieldIndex(QString::fromLatin1(w.name));
        // Stops the test before a negative index could be passed to field().
        ASSERT_GE(i, 0) << w.name;
        EXPECT_EQ(profile.field(i).size, w.size) << w.name;
    }

    // A digit text keeps its leading zero, a date goes in as ISO text, and a
    // text longer than its box is refused, not cut.
    profile.addNew();
    // Fifteen characters fill the width of 15 exactly, so a text as long as its box must be
    // accepted.
    profile.setValue(QStringLiteral("NPWP"), QStringLiteral("012345678901000"));
    profile.setValue(QStringLiteral("KODE_POS"), QStringLiteral("01234"));
    profile.setValue(QStringLiteral("TGL_IJIN"), QDate(2009, 3, 31));
    profile.setValue(QStringLiteral("NmPjSPTWPBadan$Thn"), QStringLiteral("BUDI"));
    // Six characters do not fit the width of 5. The earlier value must survive the refusal: the
    // row is still saved below and read back with 01234.
    EXPECT_THROW(profile.setValue(QStringLiteral("KODE_POS"), QStringLiteral("123456")), Error);
    profile.update();
    // Joining the values checks them in one comparison. In SQL a Null part makes the whole result
    // Null, so a column that was not stored fails the test as well. The typeof part shows that the
    // date is kept as text, not as a number.
    EXPECT_EQ(
        conn.scalar(QStringLiteral("SELECT KODE_POS || '|' || TGL_IJIN || '|' || typeof(TGL_IJIN) || '|' || "
                                   "\"NmPjSPTWPBadan$Thn\" FROM PROFILE"))
            .toString(),
        QStringLiteral("01234|2009-03-31|text|BUDI"));
}

}  // namespace
