/*
 * Tests the export of stored slips to a semicolon-separated CSV file, run against a temporary
 * database and a temporary directory. The fixture's helpers put slips into the database, run
 * CEksporBP::pEksporPPh and read the file back, so a test compares whole lines or single cells as
 * well as the message shown. Articles 21 and 77 are exported against the registry as it stands,
 * while articles 22, 23, 4 and 15 use small test entries whose lines show just form code and slip
 * number. Entries for 22 and 23 replace registered ones and must be put back, because the registry
 * is shared by the whole test program. The last test leaves the database out and checks
 * ExchangeFile::slipLine directly.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>
#include <optional>

#include "CEksporBP.h"
#include "ExchangeFile.h"
#include "FormSchema.h"
#include "SlipExportArticle.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");
// The title line expected for articles 21 and 26, one item per column. The two adjacent literals
// beginning with "Kode Untuk" join into the single title of column 36, so the array holds 52
// items; a comma between them would make 53.
const char* const kTitles2126[] = {
    "Kode Form Bukti Potong",
    "Zuvu Pajak",
    "Tahun Pajak",
    "Pembetulan",
    "NPWP WP yang Dipotong",
    "Nama WP yang Dipotong",
    "Alamat WP yang Dipotong",
    "Nomor Bukti Potong",
    "Tanggal Bukti Potong",
    "Kode Upah Pegawai",
    "Option PTKP Pegawai",
    "Jumlah Tanggungan PTKP",
    "Jumlah Hari Kerja Pegawai",
    "Jumlah Penghasilan Bruto 1",
    "Tarif 1",
    "PPh Yang Dipotong 1",
    "Jumlah Penghasilan Bruto 2",
    "Tarif 2",
    "PPh Yang Dipotong 2",
    "Jumlah Penghasilan Bruto 3",
    "Tarif 3",
    "PPh Yang Dipotong 3",
    "Jumlah Penghasilan Bruto 4",
    "Tarif 4",
    "PPh Yang Dipotong 4",
    "Option PTKP Komisi Distributor MLM / Direct Selling",
    "Jumlah Tanggungan PTKP",
    "Jumlah Penghasilan Bruto 5",
    "Tarif 5",
    "PPh Yang Dipotong 5",
    "Jumlah Penghasilan Bruto 6",
    "Tarif 6",
    "PPh Yang Dipotong 6",
    "Option PTKP Untuk Pegawai Honorer",
    "Jumlah Tanggungan PTKP Untuk Pegawai Honorer",
    "Kode Untuk: Pegawai Honorer, Mantan  Pegawai yang menerima jasa produksi, tantiem, gratifikasi & bonus, "
    "Honorarium atau imbalan lainnya",
    "Jumlah Penghasilan Bruto 7",
    "Tarif 7",
    "PPh Yang Dipotong 7",
    "Jumlah Penghasilan Bruto 8",
    "Tarif 8A",
    "Tarif 8B",
    "PPh Yang Dipotong 8",
    "Jumlah Penghasilan Bruto 9",
    "Tarif 9A",
    "Tarif 9B",
    "PPh Yang Dipotong 9",
    "Jumlah Penghasilan Bruto 10",
    "Tarif 10",
    "PPh Yang Dipotong 10",
    "Jumlah PPh Yang Dipotong",
    "Invoice"};

// A fresh database, message recorder and output directory for each test, so slips, messages and
// files cannot leak from one test into the next.
class SlipExportFixture : public ::testing::Test {
  public:
    // Both settings show up in results. The fixed day becomes the "18122025" at the start of each
    // file name, and the Indonesian locale groups the line count in the message with a period, as
    // in "1.234".
    SlipExportFixture() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2025, 12, 18), QTime(9, 0))));
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    }
    // The clock is global, so the fixed one is taken out again before tests outside this fixture
    // run.
    ~SlipExportFixture() override { mv::setClock(nullptr); }

    // Stores one slip for January 2009 from the named values alone. The form's schema decides the
    // number and order of the stored items, and an item without a value is stored as Null. A key
    // that matches no schema field is dropped silently, so a misspelt name appears as an empty or
    // zero cell, not as an error.
    void addSlip(const QString& form, const QString& number, QVariantMap values, int correction = 0,
                 const QString& table = QStringLiteral("DS_FORM_INDUK"), const QString& taxKind = "111") {
        // The number goes both into the packed items and into the NOBUKTI column; inserting it
        // here replaces any "NoBukti" the caller passed, so the two agree.
        values.insert(QStringLiteral("NoBukti"), number);
        // A form code that does not start with "F" borrows the schema of F113301.
        const QList<mv::Field> fields =
            FormSchema::fields(cn, form.startsWith(u'F') ? form : QStringLiteral("F113301"));
        QVariantList items;
        for (const mv::Field& f : fields) {
            QVariant v;
            // Names are compared without regard to case, so "DtP" or "JmlB5" finds its field
            // however the schema spells it. The loop does not stop at a match: of two keys
            // differing only in case, the later in map order wins.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) v = it.value();
            items << v;
        }
        cn.execute(QStringLiteral(
                       "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, '02', 1, 2009, "
                       "?, ?, ?, ?)")
                       .arg(table),
                   {kNpwp, form, correction, number, taxKind,
                    // The joiner refuses line breaks; older texts may hold them.
                    mv::stored::join(items).replace(QStringLiteral("<CRLF>"), QStringLiteral("\r\n"))});
    }
    // Exports January 2009, the period addSlip stores, into the temporary directory. Only article,
    // correction and agent vary.
    CEksporBP::Result exportOf(int article, int correction = 0, const QString& agent = {}) {
        CEksporBP ex;
        return ex.pEksporPPh(kNpwp, article, QStringLiteral("01"), QStringLiteral("2009"), correction,
                             dir.path(), agent);
    }
    // Gives the file's lines without their line ends. A file that cannot be opened, including an
    // empty path from a failed export, gives an empty list, so comparisons fail instead of
    // crashing as long as the size is checked before indexing.
    QList<QByteArray> linesOf(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        for (QByteArray& l : lines) {
            if (l.endsWith('\r')) l.chop(1);
        }
        // Text ending in a line end splits into one extra empty piece. Only that last piece is
        // removed; a blank line elsewhere stays and is counted.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    mv::test::TempDatabase db;
    // Initialised from db, so it must stay declared after it.
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    QTemporaryDir dir;
};

// The slips are inserted out of order on purpose of the check: the file must list them by form
// code and then by number, giving 000001 and 000002 of F113301, then F113302, then F113308_A.
TEST_F(SlipExportFixture, WritesThePPh2126FileWithItsFiftyTwoColumns) {
    addSlip(QStringLiteral("F113302"), QStringLiteral("000002/PPH21"),
            {{"NPWPLT", "111111111111111"},
             {"NMWPLT", "B"},
             {"B13", 1000.0},
             {"B14", 2.5},
             {"B15", 25.0},
             {"JmlB5", 25.0},
             {"DtP", QDate(2009, 1, 5)}});
    addSlip(QStringLiteral("F113301"), QStringLiteral("000002/PPH21"),
            {{"NPWPLT", "222222222222222"},
             {"NMWPLT", "  C  "},
             {"ALMLT", "JL. A<CRLF>NO. 1"},
             {"OPTPTKP1", 2.0},
             {"JMLTNGGN1", 3.0},
             {"DtP", QDate(2009, 1, 5)},
             {"INVOICE", "catatan"}});
    addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), {{"NPWPLT", "333333333333333"}});
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("000003/PPH26"),
            {{"A52", 10.0},
             {"A54", 20.0},
             {"A55", 2.0},
             {"A62", 11.0},
             {"A64", 20.0},
             {"A65", 2.2},
             {"A72", 12.0},
             {"A74", 20.0},
             {"A75", 2.4},
             {"JMLA5", 6.6}});
    // Neither this slip nor the next may reach the first file: one carries the template's number,
    // the other belongs to correction 1. Six slips are stored and four are exported.
    addSlip(QStringLiteral("F113301"), QStringLiteral("TempleteKodeNoBukti"), {});
    addSlip(QStringLiteral("F113301"), QStringLiteral("000009/PPH21"), {}, 1);

    const auto r = exportOf(21);
    ASSERT_TRUE(r.written) << messages->texts().join('|').toStdString();
    // The name is built from the day, month "01", year "2009" and correction "0", followed by the
    // fixed ending for the article.
    EXPECT_EQ(QFileInfo(r.path).fileName(), QStringLiteral("18122025_0120090_REdEvuv21.CSV"));
    EXPECT_EQ(r.lines, 4);
    const QList<QByteArray> lines = linesOf(r.path);
    ASSERT_EQ(lines.size(), 5);
    QByteArrayList titles;
    for (const char* t : kTitles2126) titles << t;
    EXPECT_EQ(lines[0], titles.join(';'));
    // 52 columns need 51 separators. The count holds for the title and for every data line,
    // whatever the form leaves empty.
    for (const QByteArray& l : lines) EXPECT_EQ(l.count(';'), 51) << l.constData();

    // Columns are counted from 1, as in the title list; the split list counts from 0.
    const auto col = [&](int line, int column) { return lines[line].split(';')[column - 1]; };
    EXPECT_TRUE(lines[1].startsWith("F113301;1;2009;0;333333333333333;")) << lines[1].constData();
    // Shows the cleaning of text cells: "  C  " is trimmed to "C", and the line break stored
    // inside the address is removed without a space, giving "JL. ANO. 1".
    EXPECT_TRUE(lines[2].startsWith("F113301;1;2009;0;222222222222222;C;JL. ANO. 1;000002/PPH21;05/01/2009;"))
        << lines[2].constData();
    EXPECT_EQ(col(2, 11), "2");
    EXPECT_EQ(col(2, 12), "3");
    EXPECT_EQ(col(2, 52), "catatan");
    EXPECT_TRUE(lines[1].endsWith(";")) << "no remarks leaves column 52 empty";
    EXPECT_TRUE(lines[3].startsWith(
        "F113302;1;2009;0;111111111111111;B;;000002/PPH21;05/01/2009;0;0;0;0;1000;2.5;25;"))
        << lines[3].constData();
    // Amount and rate columns that F113302 does not fill are written as "0", not left empty.
    for (int c = 20; c <= 50; ++c) EXPECT_EQ(col(3, c), "0") << c;
    EXPECT_EQ(col(3, 51), "25");
    // mid counts from 0, so this takes columns 28 to 33, the groups numbered 5 and 6 in the
    // titles. The next check takes columns 37 to 39, group 7.
    EXPECT_EQ(lines[4].split(';').mid(27, 6).join(';'), "10;20;2;11;20;2.2");
    EXPECT_EQ(lines[4].split(';').mid(36, 3).join(';'), "12;20;2.4");
    EXPECT_EQ(col(4, 51), "6.6");
    ASSERT_EQ(messages->shown().size(), 1);
    // The file written is named on the last line.
    EXPECT_TRUE(messages->texts().first().endsWith(
        QStringLiteral("Berhasil Diekspor Sebanyak : 4 Baris (Record) Data\r\n") + r.path))
        << messages->texts().first().toStdString();

    // Correction 1 selects the slip left out above, and the digit after the year in the name
    // changes from 0 to 1.
    messages->clear();
    EXPECT_EQ(QFileInfo(exportOf(21, 1).path).fileName(), QStringLiteral("18122025_0120091_REdEvuv21.CSV"));
}

// With no slip for correction 12, the export must stop before it opens its target.
TEST_F(SlipExportFixture, AnEmptyPeriodKeepsTheOlderFileAndSaysSo) {
    // This is the very name the export would use: the fixed day, 01, 2009 and correction 12. With
    // another name the content check at the end would prove nothing.
    const QString older = dir.filePath(QStringLiteral("18122025_01200912_REdEvuv21.CSV"));
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    EXPECT_FALSE(exportOf(21, 12).written);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->texts().first(),
              QStringLiteral(
                  "Data Bukti Potong REd Evuv Pasal 21 dan/atau Pasal 26 Untuk :\r\n\r\n* Zuvu Pajak   : "
                  "01\r\n* Tahun Pajak : 2009\r\n* Pembetulan  : 12\r\n\r\nTidak Ada Pada DataBase"));
    EXPECT_EQ(messages->shown().first().title, QStringLiteral("INFORMASI"));
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("older"));
}

// One unreadable slip fails the whole export, even though a readable slip comes before it. No
// partial file may remain, and the last message must name the form and number so the user can find
// the slip.
TEST_F(SlipExportFixture, AnUnreadableSlipFailsTheExportByName) {
    addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), {});
    // Inserted directly because addSlip always stores joined items; here DAT_FORM has to be Null.
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113302', '02', 1, "
                       "2009, 0, '000002/PPH21', '111', NULL)"),
        {kNpwp});
    const auto r = exportOf(21);
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    ASSERT_FALSE(messages->shown().isEmpty());
    EXPECT_TRUE(messages->texts().last().endsWith(QStringLiteral(" [F113302 000002/PPH21]")))
        << messages->texts().join('|').toStdString();
    for (const QString& t : messages->texts()) EXPECT_FALSE(t.contains(QStringLiteral("Berhasil")));
}

// No entry is registered for article 77, so the single message names the article and no file is
// created.
TEST_F(SlipExportFixture, AnArticleWithoutAnEntryFailsBeforeSelecting) {
    EXPECT_FALSE(exportOf(77).written);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains(QStringLiteral("77")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Needs more than 999 lines for a grouping sign to appear: 1234 must read "1.234".
TEST_F(SlipExportFixture, TheCountIsGroupedInTheDisplayLocale) {
    const QList<mv::Field> fields = FormSchema::fields(cn, QStringLiteral("F113301"));
    // All items are Null, so one joined text serves every slip and only the number differs.
    QVariantList items;
    for (int i = 0; i < fields.size(); ++i) items << QVariant();
    const QString text = mv::stored::join(items);
    {
        mv::ActionScope scope;
        mv::Statement insert = cn.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, "
                           "KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113301', '02', 1, 2009, 0, ?, '111', ?)"));
        // Numbers are padded to six digits, from "000000/PPH21" to "001233/PPH21", which keeps
        // each one distinct.
        for (int i = 0; i < 1234; ++i)
            insert.exec({kNpwp, QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0')), text});
        ASSERT_TRUE(scope.commit());
    }
    ASSERT_EQ(exportOf(21).lines, 1234);
    EXPECT_TRUE(
        messages->texts().last().contains(QStringLiteral("Sebanyak : 1.234 Baris (Record) Data\r\n")));
}

// Stand-ins for the families still to come: each line is the form code and
// the slip number, so that the document sets and their order show.
SlipExportArticle::RowWriter codeAndNumber(const QString& tag = {}) {
    // The tag is captured by value because the writer is kept in the entry and called long after
    // this function returns. With tag "_2009", slip A of F113306 gives "F113306_2009;A".
    return
        [tag](const QString& form, const mv::Recordset& r, const QString&, const QString&, int,
              const QString&) { return form + tag + u';' + r.value(QStringLiteral("NoBukti")).toString(); };
}
// Builds an entry with two layouts: the base one, and a later one whose title ends in " 2009" and
// whose writers tag the form code. The output therefore shows which layout the export chose.
std::unique_ptr<SlipExportArticle> testEntry(const QString& title, const QStringList& forms) {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = title;
    SlipExportArticle::Rows& later = a->later.emplace_back();
    later.title = title + QStringLiteral(" 2009");
    for (const QString& f : forms) {
        a->writers.insert(f, codeAndNumber());
        later.writers.insert(f, codeAndNumber(QStringLiteral("_2009")));
    }
    return a;
}
// These lists only say which forms get a writer. The order of lines expected in the tests comes
// from the export, not from the order here.
const QStringList kForms22{
    "F113303",    "F113304",          "F113305", "PPh22MigasFinal", "PPh22MigasTdkFinal",
    "PPh22Impor", "PPh22ImporDbyrSdr"};
const QStringList kForms23{"F113306", "F113307", "F113308", "F113318"};
const QStringList kForms4{"F113309", "F113310", "F113311",     "F113312",
                          "F113316", "F113317", "FSewaTnhBgn", "FJasaKonstruksi"};
const QStringList kForms15{"F113313", "F113314", "F113315", "PPh24", "FImblnPelPenLN"};
// Articles 22 and 23 have their families' real rows: the tests that want
// a stand-in put it in for their own run and give the real one back
// afterwards.
class StandIn {
  public:
    // Removing first hands back the registered factory, which is kept for the destructor; only
    // then is the test entry added under the same article. The factory captures the title as a
    // bare pointer, so pass a string literal.
    StandIn(const QString& article, const char* title, const QStringList& forms)
        : article_(article), real_(SlipExportArticles::instance().remove(article)) {
        SlipExportArticles::instance().add(article, [title, forms] { return testEntry(title, forms); });
    }
    // A copy would hold the same article, and both destructors would then remove and restore it.
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    // The test entry has to go before the real one is added back. If nothing was registered
    // beforehand, the article is simply left without an entry.
    ~StandIn() {
        SlipExportArticles::instance().remove(article_);
        if (real_) SlipExportArticles::instance().add(article_, std::move(real_));
    }

  private:
    QString article_;
    SlipExportArticles::Factory real_;
};
class StandIn23 : public StandIn {
  public:
    StandIn23() : StandIn(QStringLiteral("23"), "T23", kForms23) {}
};
class StandIn22 : public StandIn {
  public:
    StandIn22() : StandIn(QStringLiteral("22"), "T22", kForms22) {}
};
// The stand-in never outlives its test: article 23 is the family's own rows
// before and after it.
TEST(SlipExportArticles23, TheFamilysRowsAreRegisteredAroundTheStandIn) {
    // Creates a new entry at each call, so it reports what is registered at that moment; an
    // article without an entry gives an empty title.
    const auto title = [] {
        const auto a = SlipExportArticles::instance().create(QStringLiteral("23"));
        return a ? a->title : QString();
    };
    const QString real = title();
    EXPECT_FALSE(real.isEmpty());
    EXPECT_NE(real, QStringLiteral("T23"));
    {
        const StandIn23 standIn;
        EXPECT_EQ(title(), QStringLiteral("T23"));
    }
    EXPECT_EQ(title(), real);
}

// Articles 4 and 15 are registered by namespace-scope objects, not by a StandIn, so their test
// entries are not tied to a single test.
const mv::Registration<SlipExportArticles> k4(QStringLiteral("4"), [] { return testEntry("T4", kForms4); });
const mv::Registration<SlipExportArticles> k15(QStringLiteral("15"),
                                               [] { return testEntry("T15", kForms15); });

// Checks which forms each article takes, from which table, and in what order. Slips are mostly
// inserted in reverse, so insertion order cannot pass by luck.
TEST_F(SlipExportFixture, EachArticleCarriesItsDocumentSetsInOrder) {
    const StandIn23 standIn;
    const StandIn22 standIn22;
    // Gives each form a schema with the single item NoBukti. F113306_2009 is written once per
    // list, and OR REPLACE lets the repeats through.
    for (const QStringList* forms : {&kForms22, &kForms23, &kForms4, &kForms15})
        for (const QString& f : *forms + QStringList{QStringLiteral("F113306_2009")})
            cn.execute(QStringLiteral("INSERT OR REPLACE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                       {f, QStringLiteral("Shape Append NEW adVarChar(50) AS NoBukti")});
    // With a one-item schema the packed text is just the number, so it is stored unjoined.
    const auto slip = [&](const char* form, const char* number, const char* table = "DS_FORM_INDUK",
                          const char* kind = "") {
        cn.execute(QStringLiteral(
                       "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, '02', 1, 2009, 0, "
                       "?, ?, ?)")
                       .arg(QLatin1StringView(table)),
                   {kNpwp, QString::fromLatin1(form), QString::fromLatin1(number), QString::fromLatin1(kind),
                    QString::fromLatin1(number)});
    };
    slip("PPh22Impor", "I1", "DAT_SSP_PPh22");
    slip("PPh22ImporDbyrSdr", "S1", "DAT_SSP_PPh22");
    slip("F113304", "2");
    slip("F113303", "1");
    slip("F113307", "B", "DS_FORM_INDUK", "114");
    slip("F113306", "A", "DS_FORM_INDUK", "114");
    // Same form and period as slip A but tax kind 999 instead of 114; it must be missing from the
    // article 23 result.
    slip("F113306", "X", "DS_FORM_INDUK", "999");
    slip("FSewaTnhBgn", "R1", "DAT_SSP_PPh22");
    slip("F113309", "D1");
    slip("FImblnPelPenLN", "L1", "DAT_SSP_PPh22");
    slip("PPh24", "P1");

    // Returns the file as one string with "|" between lines, so one comparison covers title,
    // selection and order.
    const auto body = [&](int article, const QString& agent = {}) {
        messages->clear();
        const auto r = exportOf(article, 0, agent);
        QList<QByteArray> lines = linesOf(r.path);
        return lines.join('|');
    };
    // The agent text decides the sets for article 22. Exactly "Pemungut" gives the F1133xx slips
    // and PPh22Impor; anything else, even "pemungut" in lower case, gives PPh22Impor and
    // PPh22ImporDbyrSdr.
    EXPECT_EQ(body(22, QStringLiteral("Pemungut")), "T22|F113303;1|F113304;2|PPh22Impor;I1");
    for (const char* other : {"Bukan Pemungut", "", "pemungut"})
        EXPECT_EQ(body(22, QString::fromLatin1(other)), "T22|PPh22Impor;I1|PPh22ImporDbyrSdr;S1") << other;
    // This test stores no PPh 23/26 return, so the older title is expected although the period is
    // in 2009.
    EXPECT_EQ(body(23), "T23|F113306;A|F113307;B");
    EXPECT_EQ(body(4), "T4|F113309;D1|FSewaTnhBgn;R1");
    EXPECT_EQ(body(15), "T15|PPh24;P1|FImblnPelPenLN;L1");
}

// The layout follows the PPh 23/26 return its class stored: computed and
// saved, the 2009 title and writers; still in its 8 items (as created), the
// older ones.
TEST_F(SlipExportFixture, ThePph2326ReturnItsClassStoredChoosesTheLayout) {
    const StandIn23 standIn;
    for (const char* f : {"F113306", "F113306_2009"})
        cn.execute(QStringLiteral("INSERT OR REPLACE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                   {QString::fromLatin1(f), QStringLiteral("Shape Append NEW adVarChar(50) AS NoBukti")});
    // `stored` says whether the return is computed and saved after its creation; `lines` is the
    // whole expected file, joined by "|".
    struct Case {
        int month, year;
        bool stored;
        QByteArray lines;
    } cases[] = {{5, 2009, true, "T23 2009|F113306_2009;A"}, {11, 2008, false, "T23|F113306;A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        const QString npwp = kNpwp;
        cf113203_2009 ret;
        // Both cases create the return through the same class, so the class alone does not decide
        // the layout.
        ASSERT_TRUE(ret.pCreateF113203Hdr(npwp, QStringLiteral("F113203"), QStringLiteral("01"), c.month,
                                          c.year, 0, QStringLiteral("-"), QStringLiteral("114"),
                                          QDate(2009, 6, 10), QStringLiteral("PT A"), QStringLiteral("JL A"),
                                          QDate(2009, 6, 1)));
        if (c.stored) {
            ASSERT_TRUE(ret.pGetF113203(npwp, QStringLiteral("F113203"), QStringLiteral("01"), c.month,
                                        c.year, 0, QStringLiteral("-"), QStringLiteral("114")));
            // The steps depend on each other: the return is loaded, then computed, and it is saved
            // only if the computation succeeded.
            ASSERT_TRUE(ret.pHitPjk3203(1) && ret.pUpdate());
        }
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113306', "
                           "'03', ?, ?, 0, 'A', '114', 'A')"),
            {npwp, c.month, c.year});
        messages->clear();
        // exportOf is fixed to January 2009, so the export is called directly here, with the month
        // as "5" or "11", without a leading zero.
        CEksporBP ex;
        const auto r =
            ex.pEksporPPh(npwp, 23, QString::number(c.month), QString::number(c.year), 0, dir.path(), {});
        EXPECT_EQ(linesOf(r.path).join('|'), c.lines) << messages->texts().join(u'|').toStdString();
    }
}

}  // namespace

namespace {

// The places of a line's cells are known by the column list itself, never
// by where the caller keeps it: another list in the same place is read as
// itself.
TEST(SlipLineTest, AnotherColumnListInTheSamePlaceWritesItsOwnCells) {
    using T = mv::FieldType;
    // Two text fields are enough, since the cells are told apart by their order alone.
    mv::Recordset rs =
        mv::Recordset::fromFields({{QStringLiteral("A"), T::Text, 5}, {QStringLiteral("B"), T::Text, 5}});
    rs.appendRecord({QStringLiteral("a"), QStringLiteral("b")});
    rs.moveFirst();
    // An optional lets emplace destroy the old list and build the new one in the same storage,
    // which gives two different lists at one address.
    std::optional<QStringList> cells;
    // "0" names no field of the record set; it comes out as a literal 0, so the line ends in
    // ";a;0;b".
    cells.emplace(QStringList{QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("B")});
    const QStringList* place = &*cells;
    // Reads the list afresh at each call, so the second call passes the new columns at the old
    // address.
    const auto line = [&] {
        return ExchangeFile::slipLine(*cells, QStringLiteral("F1"), rs, QStringLiteral("1"),
                                      QStringLiteral("2009"), 0);
    };
    EXPECT_TRUE(line().endsWith(QStringLiteral(";a;0;b"))) << line().toStdString();
    cells.emplace(QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("0")});
    // Guards the premise: if the address had changed, the check below would pass even with places
    // remembered by address.
    ASSERT_EQ(&*cells, place);
    // Places remembered from the first list would give ";a;0;b" again instead of the new order.
    EXPECT_TRUE(line().endsWith(QStringLiteral(";b;a;0"))) << line().toStdString();
}

}  // namespace
