// The PDF folder as the printer: a print never replaces one already in the
// folder, across starts of the program, and a print that cannot be written
// says so.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "mv/MessageService.h"
#include "mv/report/Output.h"
#include "mv/report/PrintSink.h"

using namespace mv::report;

namespace {

// Set in the environment of a program start made by the test below: the
// folder and the number of prints that start makes.
constexpr char kRunFolder[] = "MV_PDF_SINK_TEST_FOLDER";
constexpr char kRunPrints[] = "MV_PDF_SINK_TEST_PRINTS";

Document oneDocument(const QString& designer) {
    auto data = std::make_shared<DocumentData>();
    data->title = designer;
    data->pages.resize(1);
    return Document(data);
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One start of the program printing into the folder (this test program run
// again with only the test below): a fresh process, its own numbering.
void startAndPrint(const QString& folder, int prints) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kRunFolder), folder);
    env.insert(QLatin1String(kRunPrints), QString::number(prints));
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=PdfFolderSink.OneStartOfTheProgramPrints")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
}

}  // namespace

// Runs only as a program start made by the test below.
TEST(PdfFolderSink, OneStartOfTheProgramPrints) {
    const QString folder = qEnvironmentVariable(kRunFolder);
    if (folder.isEmpty()) GTEST_SKIP() << "started by NumbersPastEveryPrintInTheFolderAfterARestart";
    PdfFolderSink sink(folder);
    for (int i = 0; i < qEnvironmentVariableIntValue(kRunPrints); ++i) {
        QString error;
        ASSERT_TRUE(sink.print(oneDocument(QStringLiteral("rptF113203_2009")), &error, nullptr))
            << error.toStdString();
    }
}

TEST(PdfFolderSink, NumbersPastEveryPrintInTheFolderAfterARestart) {
    QTemporaryDir dir;
    // Prints of an earlier day, one of them under a number the program no
    // longer reaches in order, and files that are no prints.
    const QStringList earlier = {u"0001-rptF113203_2009.pdf"_qs, u"0002-rptD113205.pdf"_qs,
                                 u"0004-rptF113306_2009.pdf"_qs};
    for (const QString& name : earlier) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
    for (const QString& other : {u"laporan.pdf"_qs, u"9999-catatan.txt"_qs, u"x-0050.pdf"_qs}) {
        QFile f(dir.filePath(other));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    startAndPrint(dir.path(), 2);
    startAndPrint(dir.path(), 1);
    const QStringList prints = QDir(dir.path()).entryList({u"0*.pdf"_qs}, QDir::Files, QDir::Name);
    EXPECT_EQ(prints, (QStringList{u"0001-rptF113203_2009.pdf"_qs, u"0002-rptD113205.pdf"_qs,
                                   u"0004-rptF113306_2009.pdf"_qs, u"0005-rptF113203_2009.pdf"_qs,
                                   u"0006-rptF113203_2009.pdf"_qs, u"0007-rptF113203_2009.pdf"_qs}));
    for (const QString& name : earlier)
        EXPECT_EQ(contentOf(dir.filePath(name)), name.toUtf8())
            << "an earlier print is kept: " << name.toStdString();
    EXPECT_TRUE(contentOf(dir.filePath(u"0007-rptF113203_2009.pdf"_qs)).startsWith("%PDF"));
}

TEST(PdfFolderSink, ANumberTakenWhileTheProgramRunsIsPassed) {
    QTemporaryDir dir;
    PdfFolderSink sink(dir.path());
    QString error;
    ASSERT_TRUE(sink.print(oneDocument(u"rptA"_qs), &error, nullptr)) << error.toStdString();
    // Another program on the same folder prints meanwhile.
    const int taken = PdfFolderSink::nextNumber() + 3;
    QFile other(dir.filePath(QStringLiteral("%1-rptB.pdf").arg(taken, 4, 10, QLatin1Char('0'))));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_TRUE(sink.print(oneDocument(u"rptA"_qs), &error, nullptr)) << error.toStdString();
    EXPECT_TRUE(
        QFile::exists(dir.filePath(QStringLiteral("%1-rptA.pdf").arg(taken + 1, 4, 10, QLatin1Char('0')))));
    EXPECT_EQ(PdfFolderSink::nextNumber(), taken + 2);
}

TEST(PdfFolderSink, APrintThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    // The folder named is a file: nothing can be written under it.
    const QString notAFolder = dir.filePath(u"cetak"_qs);
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    mv::ScopedScriptedMessages messages;
    const auto previous = setPrintSink(std::make_shared<PdfFolderSink>(notAFolder));
    EXPECT_FALSE(printDocument(oneDocument(u"rptA"_qs), false));
    setPrintSink(previous);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains(notAFolder)) << messages->texts().first().toStdString();
}
