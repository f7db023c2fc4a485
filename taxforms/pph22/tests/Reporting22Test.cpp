// The PPh 22 content of the reporting file, through the writer, with the
// documents saved by the slip and SSP-input classes.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "CLaporData.h"
#include "CSSP.h"
#include "Documents22.h"
#include "ReportingFile.h"
#include "mv/AnsiText.h"
#include "mv/test/Faults.h"

using namespace fixture22;

namespace {

const QString kNonCollector = QStringLiteral("Bukan Pemungut");

// Writes the report of March 2009 into a temporary directory and compares its lines with the texts
// stored in the database, so the expected lines follow the documents instead of repeating them.
class Reporting22Test : public Documents22Fixture {
  protected:
    QTemporaryDir out;

    void SetUp() override {
        // The base set-up has to come first, because the reference row below needs its database.
        // That row carries the codes 0112 and 100, which the payment in addPayments() uses too.
        Documents22Fixture::SetUp();
        CSSP ssp;
        ssp.CreateNewRefSSP();
        EXPECT_TRUE(ssp.InsertDataNewRefSSP(q("0112;411122;100;Zuvu;PPh 22")));
        messages->clear();
    }
    // After the taxpayer number the name holds month 03, year 2009, correction 0 and the return's
    // form code, matching the arguments that report() passes.
    QString path() const { return out.filePath(kNpwp + q("0320090F113202.csv")); }
    bool report(const QString& kind = kCollector) {
        CLaporData writer;
        return writer.pEksporDataSPT22(q("03"), q("2009"), 0, path(), kind, 1, kNpwp, 1500);
    }
    QByteArray bytes() const {
        // The marker keeps a missing file distinct from an empty one when two states are compared.
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    // The lines of a file written now.
    QStringList linesOf(const QString& kind = kCollector) {
        // Cleared first, so that the last message a test looks at belongs to this report.
        messages->clear();
        EXPECT_TRUE(report(kind)) << told().toStdString();
        const ReportingFile::Contents contents = ReportingFile::read(path());
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        QString text = mv::ansi::decode(contents.plain);
        EXPECT_TRUE(text.endsWith(q("\r\n")));
        // Drops the final line end. Otherwise split() would add an empty last line and the line
        // counts would be one too high.
        text.chop(2);
        return text.split(q("\r\n"));
    }
    QString storedText(const char* table, const char* form, const QString& number = {}) {
        // Without a number the first condition is true for each row and the oldest row of the form
        // is returned. With a number only that document matches.
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE KD_FORM = ? AND (? = 0 OR NOBUKTI = ?) ORDER BY rowid")
                        .arg(QLatin1StringView(table)),
                    {q(form), number.isEmpty() ? 0 : 1, number})
            .toString();
    }
    // One payment and one transfer, both for March 2009. A collector's file gets one line for
    // each, SSP22 and PBK22.
    void addPayments() {
        cn.execute(
            q("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
              "VALUES (0, 22, ?, '032009', '0112', '100', ?, '5555666677778888', 50000)"),
            {kNpwp, QDate(2009, 4, 2)});
        cn.execute(
            q("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, TanggalBerlaku, "
              "JumlahPBK) VALUES (22, 'PBK-7', 3, 2009, ?, ?, 300)"),
            {kNpwp, QDate(2009, 4, 20)});
    }
    // The collector's period of the example.
    void collectorPeriod() {
        ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000)) << told().toStdString();
        ASSERT_TRUE(saveSlip<CF113304>(q("000002/PPH22"),
                                       {{q("B13"), 1000}, {q("B52"), q("Pupuk")}, {q("B53"), 250}}))
            << told().toStdString();
        ASSERT_TRUE(saveSlip<CF113305>(q("000003/PPH22"), {{q("b1"), 2000000}})) << told().toStdString();
        ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000)) << told().toStdString();
        ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q("4000"), QDate(2009, 3, 7), 400000, 10000,
                                                        q("PIB-1"), kNonCollector))
            << told().toStdString();
        // This provisional slip and the DbyrSdr input above must stay out of the collector's file,
        // so the seven lines expected later also prove what is left out.
        ASSERT_TRUE(saveImportSlip(q("-"), 0, 0));
        setReturn({{q("B4a3"), 4000000}});
        addPayments();
    }
};

TEST_P(Reporting22Test, TheCollectorsFile) {
    collectorPeriod();
    const QStringList lines = linesOf();
    ASSERT_EQ(lines.size(), 7) << lines.join(u'\n').toStdString();
    // The closing figure is the sum of the return's bases: 4,000,000 set in B4a3, 1,250 from the
    // industry slip (1,000 + 250), 2,000,000 from the cigarette slip and 1,000,000 from the oil
    // and gas input, together 7,001,250.
    EXPECT_EQ(lines[0],
              q("112;01;F113202;1;1500;") + storedText("DS_FORM_INDUK", "F113202") + q(";7001250;"));
    EXPECT_EQ(lines[1], q("112;02;F113303;") + storedText("DS_FORM_INDUK", "F113303", q("000001/PPH22")) +
                            q(";1000000;"));
    EXPECT_EQ(lines[2],
              q("112;03;F113304;") + storedText("DS_FORM_INDUK", "F113304", q("000002/PPH22")) + q(";1250;"));
    // Unlike the import and industry lines, this one and the next end right after the stored text,
    // with no amount.
    EXPECT_EQ(lines[3],
              q("112;04;F113305;") + storedText("DS_FORM_INDUK", "F113305", q("000003/PPH22")) + u';');
    EXPECT_EQ(lines[4], q("112;05;PPh22MigasFinal;") + storedText("DAT_SSP_PPh22", "PPh22MigasFinal") + u';');
    EXPECT_TRUE(lines[5].startsWith(q("112;SSP22;3;2009;5555666677778888;"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(q("112;PBK22;3;2009;PBK-7;"))) << lines[6].toStdString();
    EXPECT_TRUE(messages->texts().last().startsWith(q("Pelaporan Data SPT REd Evuv Pasal 22 Untuk :")))
        << told().toStdString();
    // The tax office's reader gets the same bytes.
    QProcess tool;
    tool.start(q(MORVANE_READREPORT), {path()});
    // Also false when the program cannot be started, so the checks below run only on a finished
    // process.
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), ReportingFile::read(path()).plain);
}

TEST_P(Reporting22Test, AnyOtherAgentReportsItsSspInputsOnly) {
    ASSERT_TRUE(
        saveImportInput<CInputPPh22Impor>(q("3000"), QDate(2009, 3, 7), 400000, 10000, {}, kNonCollector));
    ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q("4000"), QDate(2009, 3, 7), 400000, 10000, q("PIB-1"),
                                                    kNonCollector));
    // This slip and the payments are stored but must not show: the whole file is compared with the
    // two SSP lines, so any further line fails.
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    addPayments();
    // The lower-case spelling is not the collector status, so it has to give the same file as
    // "Bukan Pemungut".
    for (const QString& kind : {kNonCollector, q("pemungut")}) {
        const QStringList lines = linesOf(kind);
        EXPECT_EQ(lines.join(u'\n'),
                  (QStringList{q("112;10;PPh22Impor;") + storedText("DAT_SSP_PPh22", "PPh22Impor") + u';',
                               q("112;11;PPh22ImporDbyrSdr;") +
                                   storedText("DAT_SSP_PPh22", "PPh22ImporDbyrSdr") + u';'})
                      .join(u'\n'))
            << kind.toStdString();
        EXPECT_TRUE(messages->texts().last().startsWith(q("Pelaporan Data SSP REd Evuv Pasal 22 Untuk :")))
            << told().toStdString();
    }
    // Its return must still be there.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    // Removes the file of the successful runs. Only then does the last check show that the refused
    // report wrote nothing.
    QFile::remove(path());
    messages->clear();
    EXPECT_FALSE(report(kNonCollector));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(
        q("Data Input SSP Migas Atau Input SSP Impor REd Evuv Pasal 22 Untuk :")))
        << told().toStdString();
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_P(Reporting22Test, ADocumentItCannotWriteStopsTheFile) {
    collectorPeriod();
    // Rewrites a stored text from its items split at semicolons and returns the former text, which
    // the loop below uses to put the document back.
    const auto damage = [&](const char* form, const QString& number,
                            const std::function<QString(QStringList)>& f) {
        const QString text = storedText("DS_FORM_INDUK", form, number);
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = ? AND NOBUKTI = ?"),
                   {f(text.split(u';')), q(form), number});
        return text;
    };
    struct Case {
        const char* form;
        const char* number;
        std::function<QString(QStringList)> change;
        const char* named;
    } cases[] = {
        {"F113202", "-", [](QStringList i) { return i.mid(0, 29).join(u';'); }, "[F113202 -]"},
        {"F113303", "000001/PPH22", [](QStringList i) { return i.mid(0, 18).join(u';'); },
         "[F113303 000001/PPH22]"},
        {"F113304", "000002/PPH22",
         [](QStringList i) {
             // Item 24 counts from zero. The number of items stays the same, so this case fails on
             // what an item holds, while the two above fail on a text cut short.
             i[24] = q("abc");
             return i.join(u';');
         },
         "[F113304 000002/PPH22]"},
    };
    ASSERT_TRUE(report());
    // A report that fails must leave an earlier file untouched, so each case compares the file
    // with these bytes.
    const QByteArray older = bytes();
    for (const Case& c : cases) {
        const QString kept = damage(c.form, q(c.number), c.change);
        messages->clear();
        EXPECT_FALSE(report()) << c.form;
        ASSERT_EQ(messages->texts().size(), 1) << c.form << told().toStdString();
        EXPECT_TRUE(messages->texts()[0].contains(q(c.named))) << told().toStdString();
        EXPECT_EQ(bytes(), older) << c.form;
        // Restores the document, so the next case meets only its own damage and the fault sweep
        // starts from a period that can be reported.
        damage(c.form, q(c.number), [&](QStringList) { return kept; });
    }
    // Repeats the report with injected faults and watches the file's bytes as its state.
    // fromLatin1 turns each byte into one character, so no difference is lost. At least four of
    // the faults must have made the report fail.
    const int failed = mv::test::sweepFaults(
        *messages, [&] { return QStringList{QString::fromLatin1(bytes())}; }, [&] { return report(); });
    EXPECT_GE(failed, 4);
}

// Runs each test under both locales, so a decimal comma or point taken from the locale would show
// up in the lines compared.
INSTANTIATE_TEST_SUITE_P(Locales, Reporting22Test, ::testing::Values("en_US", "id_ID"));

}  // namespace
