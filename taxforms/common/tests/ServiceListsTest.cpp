// The built-in services lists against the shipped files and the schema's
// KEP-170 rows, and the store's read, re-seed and save.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "ServiceListStore.h"
#include "ServiceLists.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;
using ServiceLists::List;

// One row of a list as its source holds it. Its index in the list is its position, and position 0
// is the "00" row.
struct Row {
    QString code, name;
    double rate;
};

// A file that cannot be opened is recorded as a failure but does not stop the test, because the
// fatal checks of GoogleTest need a function returning void. The caller then gets an empty text.
QString readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromLatin1(f.readAll());  // the files hold no character above 127
}

// "code;name;article;rate" lines, CR LF, the last one ended too.
QList<Row> fileRows(const char* file) {
    const QString text = readAll(mv::test::shippedFile(file));
    EXPECT_TRUE(text.endsWith(q("\r\n")));
    QList<Row> rows;
    // The CR LF after the last line would leave an empty part at the end, which is skipped here.
    for (const QString& line : text.split(q("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u';');
        EXPECT_EQ(f.size(), 4) << line.toStdString();
        // The check above does not leave the function, so a line of the wrong length is passed
        // over before its parts are read by index.
        if (f.size() != 4) continue;
        EXPECT_EQ(f[2], q("23"));
        rows << Row{f[0], f[1], f[3].toDouble()};
    }
    return rows;
}

QList<Row> schemaRows() {
    const QString text = readAll(q(MORVANE_SQL_DIR "/45-komoditi-rows.sql"));
    // Matches one value tuple: a code of two digits, a name without quotes, the article and a
    // rate. The literal 23 leaves out the rows of other articles that share the table. A tuple
    // ('09', 'Jasa', 23, 40) would give code 09 and rate 40.
    static const QRegularExpression row(q(R"(\('(\d\d)', '([^']*)', 23, ([\d.]+)\))"));
    QList<Row> rows;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        rows << Row{m.captured(1), m.captured(2), m.captured(3).toDouble()};
    }
    return rows;
}

// The length is a fatal check so that the loop cannot run past the rows. It ends just this helper,
// so the caller still goes on to its other lists.
void expectEqualToBuiltIn(List list, const QList<Row>& rows) {
    // The count leaves out position 0, so a list of 37 services has 38 rows and the loop runs from
    // 0 to 37.
    const int n = ServiceLists::count(list);
    ASSERT_EQ(rows.size(), n + 1);
    for (int p = 0; p <= n; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(rows[p].code, ServiceLists::GetKodeJasa(list, p));
        EXPECT_EQ(rows[p].name, ServiceLists::GetNamaJasa(list, p));
        EXPECT_DOUBLE_EQ(rows[p].rate, ServiceLists::GetNettoDefault(list, p));
    }
}

TEST(ServiceLists, TheShippedFilesAndTheSchemaHoldTheBuiltInLists) {
    {
        SCOPED_TRACE("KEP-170");
        expectEqualToBuiltIn(List::Kep170, schemaRows());
    }
    const struct {
        List list;
        const char* file;
    } files[] = {{List::Per178, "REF_JASA_PER178_2006.csv"},
                 {List::Per70, "REF_JASA_PER70_2007.csv"},
                 {List::Pmk244, "REF_JASA_PMK244.csv"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        expectEqualToBuiltIn(f.list, fileRows(f.file));
    }
}

TEST(ServiceLists, PositionsCodesAndDefaults) {
    // Positions outside a list give empty texts and 0, as -1 and 38 do for a list of 37. Position
    // 0 is inside and has the code "00" but no name. Names are compared letter for letter with
    // what the shipped rows hold, so their spelling must stay as it is.
    const struct {
        List list;
        int n;
        const char* code;
        const char* name;
        double netto;
    } cases[] = {
        {List::Kep170, 0, "00", "", 0},
        {List::Kep170, 38, "", "", 0},
        {List::Kep170, -1, "", "", 0},
        {List::Kep170, 9, "09", "Jasa perancang alat-alat transfortasi/kendaraan", 40},
        {List::Kep170, 17, "17", "Jasa pengeboran (driling) di bidang penambangan migas", 40},
        {List::Kep170, 32, "32", "Jasa pelaksanaan konstruksi", 13.33},
        {List::Kep170, 33, "33", "Jasa perencanaan konstruksi", 26.66},
        {List::Per178, 9, "09", "Jasa konvesi, pameran, dan perjalanan insentif", 20},
        {List::Per178, 19, "", "", 0},
        {List::Per70, 4, "04", "Jasa pengawasan konstruksi", 26.66},
        {List::Per70, 33, "33", "Jasa catering", 10},
        {List::Pmk244, 1, "01", "Jasa Teknik", 2},
        {List::Pmk244, 3, "03", "Jasa Konsultan kecuali Konsultan Konstruksi", 2},
        {List::Pmk244, 8, "08", "Jasa Pengeboran (drilling) di Bidang Penambangan Minyak dan Gas", 2},
        {List::Pmk244, 9, "09", "Bumi (Migas), kecuali yang Dilakukan oleh Bentuk Usaha Tetap (BUT)", 2},
        {List::Pmk244, 11, "11", "Jasa Penambangandan dan Jasa Penunjang di Bidang Penambangan Selain Migas",
         2},
        {List::Pmk244, 32, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ServiceLists::GetKodeJasa(c.list, c.n), q(c.code));
        EXPECT_EQ(ServiceLists::GetNamaJasa(c.list, c.n), q(c.name));
        EXPECT_DOUBLE_EQ(ServiceLists::GetNettoDefault(c.list, c.n), c.netto);
    }
    EXPECT_TRUE(ServiceLists::GetNamaJasa(List::Pmk244, 23).contains(q("Gasa")));
    EXPECT_EQ(ServiceLists::count(List::Kep170), 37);
    EXPECT_EQ(ServiceLists::count(List::Per178), 18);
    EXPECT_EQ(ServiceLists::count(List::Per70), 33);
    EXPECT_EQ(ServiceLists::count(List::Pmk244), 31);
}

class ServiceListStoreTest : public ::testing::Test {
  protected:
    // Members are built before the constructor's body runs, so the temporary database and its
    // connection exist when the service tables are loaded.
    ServiceListStoreTest() { mv::test::loadServiceTables(); }
    ~ServiceListStoreTest() override { mv::FaultInjection::clear(); }

    QStringList table(List list) { return mv::test::snapshot(cn, {ServiceLists::table(list)}); }
    // Counts the "00" row too, so a complete list gives one more than ServiceLists::count. The
    // table name is put into the text because SQL cannot bind a name as a parameter.
    int rows23(List list) {
        return cn.scalar(q("SELECT COUNT(*) FROM %1 WHERE PASAL = 23").arg(ServiceLists::table(list)))
            .toInt();
    }
    double rate(List list, const char* code) {
        return cn
            .scalar(q("SELECT TARIF_NETTO FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI = ?")
                        .arg(ServiceLists::table(list)),
                    {q(code)})
            .toDouble();
    }
    // A save takes plain percentages in field order. The tests load, change single entries of this
    // list and hand it back.
    static QList<double> percentages(const ServiceListStore::Loaded& l) {
        QList<double> p;
        for (const auto& f : l.fields) p << f.percentage;
        return p;
    }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
};

TEST_F(ServiceListStoreTest, TheShippedListsOpenAsTheyAreWithoutAWrite) {
    for (List list : {List::Kep170, List::Per178, List::Per70, List::Pmk244}) {
        // The snapshot covers the whole database and not just the list's table, so a write
        // anywhere during the load would show.
        const QStringList before = mv::test::snapshot(cn);
        const auto loaded = ServiceListStore::load(cn, list);
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->reseeded);
        EXPECT_EQ(mv::test::snapshot(cn), before);
        ASSERT_EQ(loaded->fields.size(), ServiceLists::count(list));
        for (int i = 0; i < loaded->fields.size(); ++i) {
            // Fields leave out the "00" row, so field i stands for position i + 1.
            EXPECT_EQ(loaded->fields[i].code, ServiceLists::GetKodeJasa(list, i + 1));
            EXPECT_EQ(loaded->fields[i].name, ServiceLists::GetNamaJasa(list, i + 1));
            EXPECT_DOUBLE_EQ(loaded->fields[i].percentage, ServiceLists::GetNettoDefault(list, i + 1));
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ServiceListStoreTest, AListOfAnotherLengthIsReseededAndOtherArticlesStay) {
    // The three lists are each short in a different way: one has no rows at all, one lacks its
    // first row and one its last. The length decides, not which row is gone.
    cn.execute(q("DELETE FROM REF_JASA_PER70_2007"));
    cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = '00'"));
    cn.execute(q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 30 WHERE KODE_KOMODITI IN ('01', '02', '03')"));
    cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 23 AND KODE_KOMODITI = '37'"));
    // Snapshot lines part their columns with a bar, so this filter picks the rows of article 22,
    // which share a table with the KEP-170 list.
    const QStringList rows22 = mv::test::snapshot(cn, {q("JENIS_KOMODITI")}).filter(q("|22|"));
    for (List list : {List::Per70, List::Pmk244, List::Kep170}) {
        SCOPED_TRACE(ServiceLists::table(list).toStdString());
        const auto loaded = ServiceListStore::load(cn, list);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->reseeded);
        EXPECT_EQ(rows23(list), ServiceLists::count(list) + 1);
        EXPECT_EQ(rate(list, "00"), 0);
        for (int p = 1; p <= ServiceLists::count(list); ++p)
            EXPECT_DOUBLE_EQ(loaded->fields[p - 1].percentage, ServiceLists::GetNettoDefault(list, p));
    }
    EXPECT_EQ(rate(List::Pmk244, "01"), 2);  // not the 30 of the older list
    EXPECT_EQ(rate(List::Pmk244, "03"), 2);
    EXPECT_EQ(rate(List::Kep170, "37"), 10);
    EXPECT_EQ(mv::test::snapshot(cn, {q("JENIS_KOMODITI")}).filter(q("|22|")), rows22);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ServiceListStoreTest, RowsOfAnotherArticleAreNeitherCountedNorShown) {
    // If this row were counted, the list would have 20 rows in place of 19 and be seeded anew. Its
    // code is that of an existing row, so a lookup by code alone could also mix the two up.
    cn.execute(
        q("INSERT INTO REF_JASA_PER178_2006 (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) "
          "VALUES ('05', 'PASAL 24', 24, 7)"));
    const QStringList before = table(List::Per178);
    const auto loaded = ServiceListStore::load(cn, List::Per178);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->reseeded);
    EXPECT_EQ(table(List::Per178), before);
    // Field 4 is position 5, code "05", and still shows the name stored under article 23.
    EXPECT_EQ(loaded->fields[4].name, q("Jasa penyelidikan dan keamanan"));
    ASSERT_TRUE(ServiceListStore::save(cn, List::Per178, QList<double>(18, 3.0)));
    EXPECT_EQ(cn.scalar(q("SELECT TARIF_NETTO FROM REF_JASA_PER178_2006 WHERE PASAL = 24")).toDouble(), 7);
}

// Rows match fields by position: without "00", field 0 is "02".
TEST_F(ServiceListStoreTest, FieldsFollowThePositionNotTheCode) {
    cn.execute(q("DELETE FROM REF_JASA_PER178_2006 WHERE KODE_KOMODITI = '00'"));
    // One row went and one comes, so the length stays 19 and the load does not seed the list
    // again, though the codes have moved by one position.
    cn.execute(
        q("INSERT INTO REF_JASA_PER178_2006 (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) "
          "VALUES ('19', 'EXTRA', 23, 5)"));
    const QStringList before = table(List::Per178);
    const auto loaded = ServiceListStore::load(cn, List::Per178);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(table(List::Per178), before);
    EXPECT_EQ(loaded->fields[0].code, q("02"));
    // The rows now run from "01" to "19". The first is passed over as position 0, which leaves
    // "19" at position 18, that is field 17.
    EXPECT_EQ(loaded->fields[17].code, q("19"));
    EXPECT_EQ(loaded->fields[17].name, q("EXTRA"));
    EXPECT_EQ(loaded->fields[17].percentage, 5);
    QList<double> p = percentages(*loaded);
    p[0] = 11;
    p[17] = 6;
    ASSERT_TRUE(ServiceListStore::save(cn, List::Per178, p));
    EXPECT_EQ(rate(List::Per178, "01"), 30);  // position 0: passed over
    EXPECT_EQ(rate(List::Per178, "02"), 11);
    EXPECT_EQ(rate(List::Per178, "19"), 6);
}

TEST_F(ServiceListStoreTest, NullsShowTheBuiltInValueAndANullNameStaysNull) {
    cn.execute(
        q("UPDATE REF_JASA_PER178_2006 SET NAMA_KOMODITI = NULL, TARIF_NETTO = NULL "
          "WHERE KODE_KOMODITI = '05'"));
    const auto loaded = ServiceListStore::load(cn, List::Per178);
    ASSERT_TRUE(loaded);
    // The value shown in place of a NULL comes from the built-in list. The save then stores the
    // percentage that was shown, but it does not write the name.
    EXPECT_EQ(loaded->fields[4].name, q("Jasa penyelidikan dan keamanan"));
    EXPECT_EQ(loaded->fields[4].percentage, 20);
    ASSERT_TRUE(ServiceListStore::save(cn, List::Per178, percentages(*loaded)));
    EXPECT_TRUE(
        cn.scalar(q("SELECT NAMA_KOMODITI FROM REF_JASA_PER178_2006 WHERE KODE_KOMODITI = '05'")).isNull());
    EXPECT_EQ(rate(List::Per178, "05"), 20);
}

TEST_F(ServiceListStoreTest, ASaveChangesOnlyThePercentagesRoundedToCents) {
    cn.execute(q("UPDATE REF_JASA_PER70_2007 SET NAMA_KOMODITI = 'JASA X' WHERE KODE_KOMODITI = '05'"));
    const auto loaded = ServiceListStore::load(cn, List::Per70);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->fields[4].name, q("JASA X"));
    QList<double> p = percentages(*loaded);
    p[4] = 1.234;
    // Taken before the save, so that the rows can be compared one by one afterwards.
    QStringList expected = table(List::Per70);
    ASSERT_TRUE(ServiceListStore::save(cn, List::Per70, p));
    EXPECT_EQ(rate(List::Per70, "05"), 1.23);
    const QStringList after = table(List::Per70);
    ASSERT_EQ(after.size(), expected.size());
    int changed = 0;
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != expected[i]) {
            ++changed;
            // The row of code "05" was renamed above, so its name tells that the single changed
            // row is the right one.
            EXPECT_TRUE(after[i].contains(q("JASA X"))) << after[i].toStdString();
        }
    EXPECT_EQ(changed, 1);
}

// A row gone since the opening: the save rebuilds the whole list.
TEST_F(ServiceListStoreTest, ASaveOverAListOfAnotherLengthRebuildsIt) {
    const auto loaded = ServiceListStore::load(cn, List::Per70);
    ASSERT_TRUE(loaded);
    // The row goes after the load, so the save itself finds 33 rows where 34 belong.
    cn.execute(q("DELETE FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI = '07'"));
    cn.execute(q("UPDATE REF_JASA_PER70_2007 SET NAMA_KOMODITI = 'JASA X' WHERE KODE_KOMODITI = '05'"));
    QList<double> p = percentages(*loaded);
    p[4] = 25;
    ASSERT_TRUE(ServiceListStore::save(cn, List::Per70, p));
    EXPECT_EQ(rows23(List::Per70), 34);
    // The rebuild takes its percentages from the caller: the edited 25 is kept, and the lost row
    // "07" returns with the 30 read at the opening.
    EXPECT_EQ(rate(List::Per70, "05"), 25);
    EXPECT_EQ(rate(List::Per70, "07"), 30);
    // Names are not part of what is saved, so a rebuilt list has the built-in ones and the changed
    // name is lost.
    EXPECT_EQ(
        cn.scalar(q("SELECT NAMA_KOMODITI FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI = '05'")).toString(),
        q("Jasa perencanaan konstruksi"));
}

TEST_F(ServiceListStoreTest, AFailedReseedOrSaveWritesNothing) {
    // Without its "00" row the list has the wrong length, which makes the load below write and so
    // gives the sweep statements to fail.
    cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = '00'"));
    int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn); },
        [this] { return ServiceListStore::load(cn, List::Pmk244).has_value(); });
    EXPECT_GE(swept, 34);  // the read, the delete, 32 inserts, the read back
    // One percentage for each of the 31 fields. The first differs from the built-in 2, so the
    // final check can tell that the save took effect.
    QList<double> p(31, 2.0);
    p[0] = 4;
    swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn); },
        [this, &p] { return ServiceListStore::save(cn, List::Pmk244, p); });
    EXPECT_GE(swept, 32);
    EXPECT_EQ(rate(List::Pmk244, "01"), 4);
}

}  // namespace
