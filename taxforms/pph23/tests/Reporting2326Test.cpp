// The 2009 PPh 23/26 return in the reporting file and on the reporting
// screen: its 101 rebuilt items, the PPh 23 slip's 51, the file's lines, the
// screen's amounts.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "CLaporData.h"
#include "CSSP.h"
#include "Fixture2326.h"
#include "Reporting2326.h"
#include "ReportingAmounts.h"
#include "ReportingFile.h"
#include "Return2326.h"
#include "mv/AnsiText.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

using namespace fixture2326;

namespace {

// Builds returns, slips and payments in the test database and follows them out through the
// reporting writer and the screen's amounts. storeReturn() saves a computed return, reportText()
// asks the return class alone for the rebuilt text, and lines() writes the whole file and reads it
// back, so a test can hold one against the other. The account code reference has to be filled
// before payment lines are written, which the constructor does with one code and a derived fixture
// with the shipped list. Failures are judged by the shown message and by the file, which must be
// absent or still the older one. The last test folds a record built in memory, with no stored
// return.
class Reporting2009 : public Family2326Test {
  protected:
    // Sets up the code reference with a single pairing, so that a payment stored as 0114 and 100
    // is written with the ending 411124;100.
    Reporting2009() {
        CSSP ssp;
        ssp.CreateNewRefSSP();
        EXPECT_TRUE(ssp.InsertDataNewRefSSP(q("0114;411124;100;Zuvu;PPh 23")));
    }
    // A computed PPh 23 slip's cells: every amount 0 but those given.
    static QVariantMap slip23(QVariantMap cells) {
        // An empty cell that has to be folded makes the writer refuse the slip, so missing amounts
        // get 0. A cell already given keeps its value, and one outside this list, such as a
        // service code, is not filled.
        for (const char* c : {"A13",  "A15",  "A16",  "A23",  "A25",  "A26",  "A33",  "A35",  "A36",  "A43",
                              "A45",  "A46",  "A53",  "A55",  "A56",  "A63a", "A64a", "A65a", "A66a", "A63b",
                              "A64b", "A65b", "A66b", "A73a", "A74a", "A75a", "A76a", "A73b", "A74b", "A75b",
                              "A76b", "A73c", "A74c", "A75c", "A76c", "A8a3", "A8a4", "A8a5", "A8a6", "A8b3",
                              "A8b4", "A8b5", "A8b6", "A8c3", "A8c4", "A8c5", "A8c6", "JMLA6"})
            if (!cells.contains(q(c))) cells.insert(q(c), 0.0);
        return cells;
    }
    // A stored 2009 return with the given cells, computed and saved.
    void storeReturn(const QVariantMap& cells, int month = 5, int year = 2009) {
        setUpReturn(month, year);
        cf113203_2009 ret;
        ASSERT_TRUE(load(ret, month, year));
        // Cells go straight into the loaded record, so a test can name them in a map. The
        // computation has to follow, or the totals saved would not belong to these cells.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            ret.rs2326Form().setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    // A fresh object with nothing loaded is enough, since the call finds the return by its key. An
    // optional without a value means failure; an empty text means there is no such return.
    std::optional<QString> reportText(int month = 5, int year = 2009) {
        cf113203_2009 ret;
        return ret.pSetReportF113203_2009(kNpwp, q("01"), month, year, 0, q("114"));
    }

    QTemporaryDir out;
    // The digits after the tax number spell month 05, year 2009 and correction 0, the same key
    // that lines() passes to the writer.
    QString path() const { return out.filePath(kNpwp + q("0520090F113203.csv")); }
    // The status and the amount end up ahead of the return's items: lines(1, 1500) gives a first
    // line with 1;1500; before the rebuilt text.
    QStringList lines(quint8 status = 0, double amount = 0) {
        CLaporData writer;
        EXPECT_TRUE(writer.pEksporDataSPT23_2009(q("05"), q("2009"), 0, path(), status, kNpwp, amount))
            << messages->texts().join(u'|').toStdString();
        const ReportingFile::Contents contents = ReportingFile::read(path());
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        QString text = mv::ansi::decode(contents.plain);
        // Drops the last CR LF, or the split would add an empty line at the end. Splitting on CR
        // LF alone keeps a lone LF inside its item.
        text.chop(2);
        return text.split(q("\r\n"));
    }
};

TEST_F(Reporting2009, TheReturnFoldsItsDividedLinesIntoTheOlderItems) {
    storeReturn({{q("B173a"), 0.0},
                 {q("B174a"), 0.0},
                 {q("B175a"), 0.0},
                 {q("B176a"), 0.0},
                 {q("B173b"), 500.0},
                 {q("B174b"), 33.0},
                 {q("B175b"), 4.0},
                 {q("B176b"), 20.0},
                 {q("B183a"), 100.0},
                 {q("B183b"), 200.0},
                 {q("B183c"), 300.0},
                 {q("B186a"), 1.0},
                 {q("B186b"), 2.0},
                 {q("B186c"), 3.0},
                 {q("B176a2"), 9.0},
                 {q("B1101"), q("Jasa lain")}});
    // Amounts of the divided lines are added: item 26 is B173a + B173b = 0 + 500, item 30 is 100 +
    // 200 + 300 = 600, item 33 is 1 + 2 + 3 = 6. Items 27 and 28 are not sums: they show the 0 of
    // the first sub-line, and the 33 and 4 given to the second do not appear.
    const std::optional<QString> text = reportText();
    ASSERT_TRUE(text);
    const QStringList it = text->split(u';');
    ASSERT_EQ(it.size(), 101);
    struct Item {
        int at;
        const char* value;
    } items[] = {
        {0, "012345678901000"},
        {3, "5"},
        {6, "01/06/2009"},
        {9, "15"},
        {26, "500"},
        {27, "0"},
        {28, "0"},
        {29, "20"},
        {30, "600"},
        {31, "0"},
        {32, "2"},
        {33, "6"},
        {34, "00"},
        {35, "411124/104"},
        {52, "Jasa lain"},
        {58, "26"},
        {92, "1"},
        {93, "0"},
        {100, "0"},
    };
    for (const Item& i : items) EXPECT_EQ(it[i.at], q(i.value)) << i.at;
    // The text ends without a separator because the file's line goes on after it with the totals.
    EXPECT_FALSE(text->endsWith(u';'));
    // The same text again; no return stays loaded.
    EXPECT_EQ(reportText(), text);
    cf113203_2009 ret;
    EXPECT_EQ(ret.pSetReportF113203_2009(kNpwp, q("01"), 5, 2009, 0, q("114")), text);
    EXPECT_TRUE(ret.rs2326Form().isNull());
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Reporting2009, AMissingReturnIsAnEmptyTextAnEmptyFoldedCellAFailure) {
    // This holds only for an optional that has a value, so a missing return is told apart from a
    // failure, which has none.
    EXPECT_EQ(reportText(), QString());
    EXPECT_TRUE(messages->shown().isEmpty());
    storeReturn({});
    // An empty service code is an empty item; an empty folded cell fails.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"),
               {stored(q("F113203")).replace(q(";00;411124/104;"), q(";;411124/104;"))});
    const std::optional<QString> text = reportText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->split(u';')[34], QString());
    // The row is rewritten by SQL so that the cell is truly empty and not 0. Position 33 counts in
    // the stored text of 115 items; in the rebuilt text of 101, B176b goes into item 29 and item
    // 33 is another sum.
    QStringList items = stored(q("F113203")).split(u';');
    items[33] = QString();  // B176b
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"), {items.join(u';')});
    // The empty cell cannot be added, and the caller sees this as an optional without a value and
    // one shown message, not as an exception.
    EXPECT_FALSE(reportText());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, mv::invalidUseOfNullError().description());
}

TEST_F(Reporting2009, ThePph23SlipFoldsItsSubLinesIntoFiftyOneItems) {
    addSlip(q("F113306"), q("000001/PPH23"),
            {{q("A13"), 1000.0},
             {q("A63a"), 100.0},
             {q("A63b"), 200.0},
             {q("A64a"), 50.0},
             {q("A64b"), 9.0},
             {q("A66a"), 2.0},
             {q("A66b"), 4.0},
             {q("A73a"), 1.0},
             {q("A73b"), 2.0},
             {q("A73c"), 3.0},
             {q("A76a"), 0.0},
             {q("A76b"), 0.0},
             {q("A76c"), 0.5},
             {q("A8a2"), q("04")},
             {q("INVOICE"), q("INV-1")}});
    // slipText() works on a record already read, so the slip is fetched here by its full key,
    // document number included, under the 2009 layout.
    const mv::Recordset record =
        mv::test::stored(cn, {kNpwp, q("F113306"), 5, 2009, 0, q("000001/PPH23")}, q("F113306_2009"));
    ASSERT_FALSE(record.isEmpty());
    const QStringList it = Reporting2326::slipText(record).split(u';');
    ASSERT_EQ(it.size(), 51);
    EXPECT_EQ(it[7], q("000001/PPH23"));
    EXPECT_EQ(it[11], q("1000"));
    // Item 26 is A63a + A63b = 100 + 200, item 29 is 2 + 4 and item 30 is 1 + 2 + 3. Item 27 is
    // A64a alone: the 9 in A64b is not added, as 59 would show.
    EXPECT_EQ(it[26], q("300"));
    EXPECT_EQ(it[27], q("50"));
    EXPECT_EQ(it[29], q("6"));
    EXPECT_EQ(it[30], q("6"));
    EXPECT_EQ(it[33], q("0.5"));
    EXPECT_EQ(it[34], q("04"));
    EXPECT_EQ(it[50], q("INV-1"));
}

TEST_F(Reporting2009, TheFileCarriesEachKindInOrderTheReturnAndPph23SlipsRebuilt) {
    storeReturn({{q("B113"), 1000.0}, {q("B173a"), 100.0}, {q("B173b"), 50.0}, {q("B213"), 70.0}});
    // Stored out of their kind's order, and what stays out.
    QStringList slip26(41, q("0"));
    slip26[11] = q("5");
    addDocument(q("F113308"), q("05"), q("000003/PPH23"), slip26.join(u';'));
    addSlip(q("F113306"), q("000002/PPH23"),
            slip23({{q("A13"), 10.0}, {q("A63a"), 100.0}, {q("A63b"), 200.0}}));
    addSlip(q("F113307"), q("000004/PPH23"));
    addSlip(q("F113318"), q("000002/PPH23"));
    // Slips numbered "-" stay out of the file, though the return and the service list carry the
    // same number and are written.
    addSlip(q("F113306"), q("-"), {{q("A13"), 99.0}});
    addSlip(q("F113318"), q("-"));
    // A CR LF inside a stored item goes, a lone LF stays.
    addDocument(q("frmListJasa"), q("02"), q("-"), q("  LJ;1\r\n;2\nX  "));
    addSlip(q("F113306"), q("000009/PPH23"), {}, 6);
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '052009', 23, '0114', '100', '1', '2009-06-05', 1000000)"),
               {kNpwp});

    const QStringList l = lines(1, 1500);
    // One line each for the return, the service list and the four kinds of slip, and one for the
    // payment; the June slip and those numbered "-" add none.
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    cf113203_2009 ret;
    const QString rebuilt = *ret.pSetReportF113203_2009(kNpwp, q("01"), 5, 2009, 0, q("114"));
    // The two closing numbers are totals of the return's amounts: 1000 + 100 + 50 = 1150 from B113
    // and the two B173 cells, and 70 from B213.
    EXPECT_EQ(l[0], q("114;01;F113203;1;1500;") + rebuilt + q(";1150;70;"));
    EXPECT_TRUE(rebuilt.split(u';')[26] == q("150"));
    EXPECT_EQ(l[1], q("114;02;frmListJasa;LJ;1;2\nX;"));
    const QStringList slip = l[2].split(u';');
    // Three leading fields, the 51 items, one total, and the empty part that split() gives after
    // the closing separator.
    ASSERT_EQ(slip.size(), 3 + 51 + 2);
    EXPECT_EQ(l[2].left(16), q("114;03;F113306;0"));
    EXPECT_EQ(slip[3 + 26], q("300"));
    // The total takes both folded sub-lines: A13 + A63a + A63b = 10 + 100 + 200.
    EXPECT_EQ(slip[3 + 51], q("310"));
    // This kind is written as stored, with a closing separator but no total, unlike the two kinds
    // of slip around it.
    EXPECT_EQ(l[3], q("114;04;F113307;") + stored(q("F113307"), 5, 2009, 0, q("000004/PPH23")) + u';');
    EXPECT_EQ(l[4], q("114;05;F113308;") + slip26.join(u';') + q(";5;"));
    EXPECT_EQ(l[5], q("114;06;F113318;") + stored(q("F113318"), 5, 2009, 0, q("000002/PPH23")) + u';');
    // The payments after the documents.
    EXPECT_TRUE(l[6].startsWith(q("114;SSP23;5;2009;"))) << l[6].toStdString();
    EXPECT_TRUE(l[6].endsWith(q(";411124;100;"))) << l[6].toStdString();
    // The reader built with the project reads the same file back.
    QProcess tool;
    tool.start(q(MORVANE_READREPORT), {path()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), ReportingFile::read(path()).plain);
}

TEST_F(Reporting2009, ADocumentThatCannotBeWrittenStopsTheFileAndIsNamed) {
    storeReturn({});
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* named;
    } cases[] = {
        {"a short PPh 26 slip", [&] { addDocument(q("F113308"), q("05"), q("000003/PPH23"), q("1;2;3")); },
         "[F113308 000003/PPH23]"},
        {"a PPh 23 slip whose folded cell is empty",
         [&] { addDocument(q("F113306"), q("03"), q("000001/PPH23"), textOf(q("F113306_2009"), {})); },
         "[F113306 000001/PPH23]"},
        {"a PPh 23 slip of 30 items",
         [&] { addDocument(q("F113306"), q("03"), q("000005/PPH23"), QStringList(30, q("0")).join(u';')); },
         "[F113306 000005/PPH23]"},
        {"a PPh 26 slip with letters in a total item",
         [&] {
             // The length is right, so the letters in item 23 alone must cause the refusal.
             QStringList items(41, q("0"));
             items[23] = q("abc");
             addDocument(q("F113308"), q("05"), q("000006/PPH23"), items.join(u';'));
         },
         "[F113308 000006/PPH23]"},
        {"a return with an empty folded cell",
         [&] {
             QStringList items = stored(q("F113203")).split(u';');
             items[33] = QString();  // B176b
             cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"),
                        {items.join(u';')});
         },
         "[F113203 -]"},
        {"a return whose total item is no number",
         [&] {
             QStringList items = stored(q("F113203")).split(u';');
             items[8] = q("abc");
             cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"),
                        {items.join(u';')});
         },
         "[F113203 -]"},
    };
    // Kept as the good text that each round puts back, since the last two cases spoil the return
    // itself.
    const QString computed = stored(q("F113203"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"), {computed});
        // Runs after the good text is back, because two of the cases read the stored return and
        // change one item of it.
        c.arrange();
        messages->clear();
        CLaporData writer;
        EXPECT_FALSE(writer.pEksporDataSPT23_2009(q("05"), q("2009"), 0, path(), 0, kNpwp, 0));
        ASSERT_FALSE(messages->shown().isEmpty());
        // Only the last message has to name the document by form code and number; earlier ones may
        // tell the cause.
        EXPECT_TRUE(messages->shown().last().text.endsWith(q(c.named)))
            << messages->shown().last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path()));
        // Takes the case's slip away, or it would stop the next round's file and be named in place
        // of the next document.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM <> 'F113203' AND KD_FORM <> 'D113205'"));
    }
}

// A statement of the writer failing, any of them: no new file, one message,
// the file written before kept.
TEST_F(Reporting2009, EveryFailedStatementKeepsTheOlderFile) {
    storeReturn({{q("B113"), 1000.0}});
    addSlip(q("F113306"), q("000001/PPH23"), slip23({{q("A13"), 10.0}}));
    addDocument(q("F113308"), q("05"), q("000002/PPH23"), QStringList(41, q("0")).join(u';'));
    // Writes a complete file first, so that there is an older one for each failed run to leave
    // alone.
    const QStringList before = lines();
    // Reads the raw bytes, in Base64 so that they fit a string, and so notices any changed byte. A
    // missing file gives a null string, which differs from the older file's content.
    const auto file = [this] {
        QFile f(path());
        return QStringList{f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toBase64())
                                                       : QString()};
    };
    const int swept = mv::test::sweepFaults(*messages, file, [this] {
        CLaporData writer;
        return writer.pEksporDataSPT23_2009(q("05"), q("2009"), 0, path(), 0, kNpwp, 0);
    });
    // A sweep that reached no statement would pass without proving anything, hence the lower
    // bound.
    EXPECT_GE(swept, 2);
    // With no failure left in place, the same data must give the same lines again.
    EXPECT_EQ(lines(), before);
}

TEST_F(Reporting2009, TheScreenWeighsTheDueTaxThePaymentsAndANilReturn) {
    // Makes a new entry from the registry for each call and passes the period twice, as numbers
    // and as text, as compute() asks.
    const auto amounts = [&](int month, int year) {
        const auto entry = ReportingAmounts::instance().create(q("F113203"));
        EXPECT_TRUE(entry);
        return entry->compute(kNpwp, month, year, 0, QString::number(month), QString::number(year));
    };
    // The payment of 100 and the transfer of 30 serve all the cases below and are expected as two
    // separate amounts, neither taken off the due tax.
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '052009', 23, '0114', '100', '1', '2009-06-05', 100)"),
               {kNpwp});
    cn.execute(
        q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) VALUES "
          "('PBK-1', ?, 23, 5, 2009, 30)"),
        {kNpwp});
    struct Case {
        const char* what;
        QVariantMap cells;
        double due;
        bool nil;
    } cases[] = {
        {"due tax of both sections", {{q("B116"), 150.0}, {q("B216"), 50.0}}, 200, false},
        {"nothing due, nothing withheld", {}, 0, true},
        {"nothing due but a tax cell not 0", {{q("B176b"), 10.0}, {q("B216"), -10.0}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the case's return as the only document. The payment and the transfer are in other
        // tables and stay.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        storeReturn(c.cells);
        messages->clear();
        const std::optional<ReturnAmounts> a = amounts(5, 2009);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->dueTax, c.due);
        // Due tax of 0 is not enough for a nil return. In the third case the 10 in B176b and the
        // -10 in B216 cancel out to 0 due, yet the cells themselves are not 0, so nil is false.
        EXPECT_EQ(a->nil, c.nil);
        EXPECT_EQ(a->ssp, 100);
        EXPECT_EQ(a->pbk, 30);
        EXPECT_TRUE(messages->shown().isEmpty());
    }
    // A return created and never computed (in either layout), no return: one
    // message each, nothing to report.
    struct Refusal {
        const char* what;
        std::function<void()> arrange;
        // A null pointer here means that one message must be shown but its wording is not checked.
        const char* message;
    } refusals[] = {
        {"never computed",
         [&] {
             cf113203_2009 ret;
             ASSERT_TRUE(create(ret, 5, 2009));
         },
         nullptr},
        {"older layout, never computed",
         [&] { addDocument(q("F113203"), q("01"), q("-"), QString(100, u';')); }, nullptr},
        {"no return", [] {}, "SPT REd Evuv Pasal 23/26 Pembetulan Ke 0 Tidak Ada Pada DataBase"},
        {"the payment total cannot be read",
         [&] {
             storeReturn({});
             // Set only after the return is stored, so that the failure meets the reading of the
             // payments and not the set-up.
             mv::FaultInjection::failTable(q("datSSP"), true);
         },
         nullptr},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        r.arrange();
        messages->clear();
        EXPECT_FALSE(amounts(5, 2009));
        // Has to come before the next round, whose own statements would otherwise run with the
        // failure still set.
        mv::FaultInjection::clear();
        ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        if (r.message) {
            EXPECT_EQ(messages->shown()[0].text, q(r.message));
        }
    }
}

// The payment lines under the account codes of the reference file that ships
// with the program: both articles' older codes become their new ones, a code
// the file does not map stays as stored.
class ReportingShippedCodes : public Reporting2009 {
  protected:
    // The base fixture has already entered its single pairing, so the table is emptied before the
    // shipped lines go in. EXPECT is used because a fatal ASSERT returns from the function, which
    // a constructor does not allow.
    ReportingShippedCodes() {
        cn.execute(q("DELETE FROM REF_SSP_NEW"));
        QFile f(q(MORVANE_APP_DATA "/REF_SSP_NEW.csv"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        CSSP ssp;
        for (const QString& line : mv::ansi::decode(f.readAll()).split(q("\r\n"), Qt::SkipEmptyParts))
            EXPECT_TRUE(ssp.InsertDataNewRefSSP(line)) << line.toStdString();
    }
};

TEST_F(ReportingShippedCodes, ThePaymentLinesCarryTheNewAccountCodes) {
    storeReturn({{q("B113"), 1000.0}});
    const struct {
        const char* map;
        const char* kjs;
        const char* written;
    } cases[] = {
        {"0114", "100", "411124"}, {"0114", "104", "411124"}, {"0114", "390", "411124"},
        {"0117", "100", "411127"}, {"0117", "105", "411127"}, {"0171", "100", "0171"},
    };
    int day = 0;
    for (const auto& c : cases) {
        ++day;  // the NTPP, and the payment date that orders the lines
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, '052009', 23, ?, ?, ?, ?, 1000)"),
            {kNpwp, q(c.map), q(c.kjs), QString::number(day), q("2009-06-%1").arg(day, 2, 10, QChar(u'0'))});
    }
    const QStringList l = lines();
    const QStringList payments = l.filter(q("114;SSP23;"));
    ASSERT_EQ(payments.size(), int(std::size(cases))) << l.join(u'\n').toStdString();
    // Line i belongs to case i because the dates run from 2009-06-01 upwards: the third case is
    // paid on 2009-06-03 and must be the third line, numbered 3.
    for (int i = 0; i < payments.size(); ++i) {
        const QString tail = q(";%1;%2;").arg(q(cases[i].written), q(cases[i].kjs));
        EXPECT_TRUE(payments[i].startsWith(q("114;SSP23;5;2009;%1;").arg(i + 1)))
            << payments[i].toStdString();
        EXPECT_TRUE(payments[i].endsWith(tail)) << payments[i].toStdString() << " " << tail.toStdString();
    }
}

}  // namespace

// With the shipped payment codes, every PPh 23/26 payment the return asks for
// is reported under its six-digit account, never under its older code.
TEST_F(Reporting2009, TheShippedCodesReportEveryDuePaymentUnderItsAccount) {
    // Replaces the pairing from the fixture's constructor, which covers 0114 with 100 alone and
    // would leave the other payments under their older codes.
    cn.execute(q("DELETE FROM REF_SSP_NEW"));
    QFile shipped(q(MORVANE_APP_DATA "/REF_SSP_NEW.csv"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    CSSP ssp;
    for (const QString& line : mv::ansi::decode(shipped.readAll()).split(q("\r\n"), Qt::SkipEmptyParts))
        ASSERT_TRUE(ssp.InsertDataNewRefSSP(line)) << line.toStdString();
    storeReturn({{q("B113"), 1000.0}});
    // Each entry holds the stored code, the payment kind and the account expected in the file.
    const QStringList due = {q("0114;100;411124"), q("0114;101;411124"), q("0114;102;411124"),
                             q("0114;103;411124"), q("0114;104;411124"), q("0114;401;411124"),
                             q("0117;100;411127"), q("0117;105;411127")};
    int ntpp = 0;
    // All eight share one date, and their lines are still expected in the order entered here, with
    // NTPP 1 to 8.
    for (const QString& pair : due)
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, '052009', 23, ?, ?, ?, '2009-06-05', 1000)"),
            {kNpwp, pair.section(u';', 0, 0), pair.section(u';', 1, 1), QString::number(++ntpp)});
    QStringList accounts;
    // Fields 7 and 8, counted from 0, are the account and the payment kind, so the first payment
    // gives 411124;100.
    for (const QString& line : lines())
        if (line.startsWith(q("114;SSP23;5;2009;"))) accounts << line.section(u';', 7, 8);
    QStringList expected;
    for (const QString& pair : due) expected << pair.section(u';', 2, 2) + u';' + pair.section(u';', 1, 1);
    EXPECT_EQ(accounts, expected);
}

namespace {

// The names of a list of items are known by the items' terms, never by the
// list's place: a list changed where it stands folds its own cells.
TEST(FoldedItemsTest, ItemsInAReusedBufferFoldTheirOwnCells) {
    using T = mv::FieldType;
    mv::Recordset rs =
        mv::Recordset::fromFields({{q("A12"), T::Double}, {q("A15"), T::Double}, {q("A16"), T::Double}});
    // Each value has its own decimal place, so a sum tells which cells went into it: 320 is A15 +
    // A16, 21 is A12 + A15.
    rs.appendRecord({1.0, 20.0, 300.0});
    rs.moveFirst();
    // The items point into these buffers and do not copy the names, so changing a buffer changes
    // the list without touching the vector.
    char names[3][4] = {"A12", "A15", "A16"};
    std::vector<ReportItem> items{{{names[0], nullptr, nullptr}}, {{names[1], names[2], nullptr}}};
    EXPECT_EQ(Return2326::foldedItems(items, rs), mv::stored::join(QVariantList{1.0, 320.0}));
    // Swaps the characters, not the pointers: the first item now reads A16 = 300 and the second
    // A15 + A12 = 20 + 1. Anything remembered by the list's or the names' addresses would still
    // give 1 and 320.
    std::swap(names[0], names[2]);
    EXPECT_EQ(Return2326::foldedItems(items, rs), mv::stored::join(QVariantList{300.0, 21.0}));
    // Fixed texts at the same place, another list.
    const ReportItem* before = items.data();
    items[0].terms = {"A15", nullptr, nullptr};
    items[1].terms = {"A12", "A16", nullptr};
    // Assigning terms does not move the vector's storage; without the same address the next check
    // would prove nothing about reuse.
    ASSERT_EQ(items.data(), before);
    EXPECT_EQ(Return2326::foldedItems(items, rs), mv::stored::join(QVariantList{20.0, 301.0}));
    // Changes one item and leaves the other, so only the first value may differ from the result
    // before.
    items[0].terms = {"A16", nullptr, nullptr};
    EXPECT_EQ(Return2326::foldedItems(items, rs), mv::stored::join(QVariantList{300.0, 301.0}));
}

}  // namespace
