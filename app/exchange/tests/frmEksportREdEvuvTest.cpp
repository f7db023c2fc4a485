// The slip export window, driven as a user would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "Shell.h"
#include "frmEksportREdEvuv.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

// Each test starts with an empty output folder, its own database and a fresh shell, so the files
// found and the rows counted come from that test alone. The scripted file dialogs are not part of
// the fixture; exportTicked installs them for the length of one export.
class SlipExportWindow : public ::testing::Test {
  public:
    SlipExportWindow() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 2, 10), QTime(9, 0))));
        shell() = Shell{};
        shell().gNPWP = QStringLiteral("012345678901000");
    }
    ~SlipExportWindow() override { mv::setClock(nullptr); }

    // Exports 03/2009 into a folder with the tree's row ticked by keyboard;
    // the one row of the period's slips is counted. The file's path.
    QString exportTicked(int row, const char* key) {
        // The shared pointer is kept here as well as handed over, because the answer is given
        // later, when the window is already open.
        auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
        frmEksportREdEvuv w;
        EXPECT_TRUE(mv::test::showActive(w));
        // The list starts at January, so index 2 is March. The month is taken from this list and
        // not from the date box, which is set to January below and serves for its year.
        child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(2);
        child<QDateEdit>(&w, "DtThPajak")->setDate(QDate(2009, 1, 1));
        // The answer is a folder, not a file: the window makes up the file name itself, which the
        // callers then check by its ending.
        dialogs->answer(out.path());
        child<QPushButton>(&w, "cmdLokasi")->click();
        auto* tree = child<QTreeWidget>(&w, "TvJnsPasal");
        // The row number is only a position in the tree; this ties it to the article meant, so a
        // changed order shows up here and not as a puzzling file name later.
        EXPECT_EQ(tree->topLevelItem(row)->data(0, Qt::UserRole).toString(), QLatin1String(key));
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(row));
        // The space bar ticks the current item of a focused tree, so both the focus and the
        // current item must be set first.
        QTest::keyClick(tree, Qt::Key_Space);
        EXPECT_EQ(tree->topLevelItem(row)->checkState(0), Qt::Checked);
        // click() returns only after the export has run to its end, so the answer to its question
        // has to be waiting beforehand.
        messages->answer(mv::Answer::Yes);
        child<QPushButton>(&w, "cmdEkspor")->click();
        // The destructor of this fixture resets the clock only, so the dialogs are taken back
        // here.
        mv::setFileDialogs(nullptr);
        EXPECT_EQ(messages->shown().size(), 2) << messages->texts().join('|').toStdString();
        // value(1) gives an empty string when there is no second message, so the check fails with
        // its text and does not read past the list.
        EXPECT_TRUE(messages->texts().value(1).contains(QStringLiteral("Sebanyak : 1 Baris")))
            << messages->texts().join('|').toStdString();
        const QStringList files = QDir(out.path()).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1);
        // EXPECT does not stop the function, so an export that wrote nothing still arrives here;
        // the empty path then fails the caller's check of the name.
        return files.isEmpty() ? QString() : out.filePath(files[0]);
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    QTemporaryDir out;
};

// Covers the whole course of one export window: nothing ticked, the question refused, then two
// articles exported in one go.
TEST_F(SlipExportWindow, ExportsEachTickedArticleInOrderAndUnticksIt) {
    frmEksportREdEvuv w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* tree = child<QTreeWidget>(&w, "TvJnsPasal");
    auto* ekspor = child<QPushButton>(&w, "cmdEkspor");
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(tree->topLevelItem(4)->data(0, Qt::UserRole).toString(), QStringLiteral("Psl15"));

    // With no article ticked the window tells the user so and puts no question, hence a single
    // message.
    ekspor->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->texts().first(), QStringLiteral("Pilih Pasal Yang Akan Di Ekspor"));

    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    // The second article is ticked from code, the first by key, so both ways of ticking must count
    // for the export.
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);

    messages->clear();
    messages->answer(mv::Answer::No);
    ekspor->click();
    EXPECT_EQ(messages->shown().size(), 1);
    // Refusing the question keeps the ticks, so the user can press the button again without
    // choosing anew.
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);

    messages->clear();
    messages->answer(mv::Answer::Yes);
    ekspor->click();
    // One question comes first, then one message for each of the two ticked articles, in tree
    // order: 21/26 before 22.
    ASSERT_EQ(messages->shown().size(), 3) << messages->texts().join('|').toStdString();
    EXPECT_TRUE(messages->texts()[1].startsWith(
        QStringLiteral("Data Bukti Potong REd Evuv Pasal 21 dan/atau Pasal 26")));
    EXPECT_TRUE(messages->texts()[2].contains(QStringLiteral("22")));
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(SlipExportWindow, TheCorrectionTakesDigitsOnlyAndMustFitSixteenBits) {
    frmEksportREdEvuv w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* box = child<QLineEdit>(&w, "TxtPembetulan");
    // The box is emptied so that the typed characters make up its whole text: of "1a2" the letter
    // is dropped and "12" remains.
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("1a2"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    // 40000 is made of digits only and so gets past the filter for letters, but it is above 32767,
    // the largest signed 16-bit value. The overflow is reported after the question has been
    // answered.
    box->setText(QStringLiteral("40000"));
    child<QTreeWidget>(&w, "TvJnsPasal")->topLevelItem(0)->setCheckState(0, Qt::Checked);
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&w, "cmdEkspor")->click();
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(messages->texts().last(), mv::overflowError().description());
    // The tick is cleared by a successful export; after the error it stays, so the user can
    // correct the number and try again.
    EXPECT_EQ(child<QTreeWidget>(&w, "TvJnsPasal")->topLevelItem(0)->checkState(0), Qt::Checked);

    // The fields in screen order.
    QStringList order;
    QWidget* at = child<QTreeWidget>(&w, "TvJnsPasal");
    // Walks the focus chain from the tree and notes eight names.
    for (int i = 0; i < 8; ++i) {
        order << at->objectName();
        at = at->nextInFocusChain();
        // The chain also holds labels, unnamed widgets and Qt's own inner parts, which the Tab key
        // does not stop at or which have no name to compare; they are skipped.
        while (at->focusPolicy() == Qt::NoFocus || at->objectName().isEmpty() ||
               at->objectName().startsWith(u"qt_"))
            at = at->nextInFocusChain();
    }
    EXPECT_EQ(order, QStringList({"TvJnsPasal", "cmbMsPajak", "DtThPajak", "TxtPembetulan", "cmdLokasi",
                                  "cmdEkspor", "cmdHelp", "cmdTutup"}));
}

// With PPh 4(2) ticked by keyboard, its slips of the period leave in the
// family's exchange file.
TEST_F(SlipExportWindow, PPh4_2SlipsLeaveInTheirOwnFile) {
    const QString npwp = shell().gNPWP, number = QStringLiteral("000042/PPH4");
    const mv::Connection cn = db.connection();
    // The slip must carry the taxpayer, month 3, year 2009 and correction 0 that the window will
    // ask for, both in its key and in its text. Its figures agree with each other: 25 percent of
    // 1000000 is 250000.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113309"), 3, 2009, 0, number}, QStringLiteral("02"),
                          QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("F113309"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NOBUKTI"), number},
                                            {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 15)},
                                            {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                            {QStringLiteral("NMWPLT"), QStringLiteral("PT PENERIMA")},
                                            {QStringLiteral("ALMLT"), QStringLiteral("JL TEST 2")},
                                            {QStringLiteral("B12"), QStringLiteral("UNDIAN")},
                                            {QStringLiteral("B13"), 1000000},
                                            {QStringLiteral("B14"), 25},
                                            {QStringLiteral("B15"), 250000},
                                            {QStringLiteral("JmlB5"), 250000}}));
    const QString file = exportTicked(3, "Psl4");
    // The ending is built from the month 03, the year 2009 and the correction 0, followed by the
    // article's own suffix.
    EXPECT_TRUE(file.endsWith(QStringLiteral("_0320090_REdEvuv4.CSV"))) << file.toStdString();
}

// With PPh 22 ticked by keyboard, its slips of the period leave in the
// family's exchange file.
TEST_F(SlipExportWindow, PPh22SlipsLeaveInTheirOwnFile) {
    // The fixture has reset the shell, so the kind of taxpayer is set here, before exportTicked
    // builds the window.
    shell().gJenisWP = QStringLiteral("Pemungut");
    const QString npwp = shell().gNPWP, number = QStringLiteral("000022/PPH22");
    const mv::Connection cn = db.connection();
    // The rate is a percentage, not a fraction: 0.25 percent of 3000000 is 7500.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113304"), 3, 2009, 0, number}, QStringLiteral("03"),
                          QStringLiteral("112"),
                          mv::test::textOf(cn, QStringLiteral("F113304"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NoBukti"), number},
                                            {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 15)},
                                            {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                            {QStringLiteral("NMWPLT"), QStringLiteral("PT PEMBELI")},
                                            {QStringLiteral("ALMLT"), QStringLiteral("JL TEST 2")},
                                            {QStringLiteral("B13"), 3000000},
                                            {QStringLiteral("B14"), 0.25},
                                            {QStringLiteral("B15"), 7500},
                                            {QStringLiteral("JmlB5"), 7500}}));
    const QString file = exportTicked(1, "Psl22");
    EXPECT_TRUE(file.endsWith(QStringLiteral("_0320090_REdEvuv22.CSV"))) << file.toStdString();
}

// With PPh 15 ticked by keyboard, its slips of the period leave in the
// family's exchange file, one row each.
TEST_F(SlipExportWindow, PPh15SlipsLeaveInTheirOwnFile) {
    const QString npwp = shell().gNPWP, number = QStringLiteral("000013/PPH15");
    const mv::Connection cn = db.connection();
    // Again the rate is a percentage: 1.2 percent of 2000000 is 24000. The date goes in as DtP
    // here, where the other two slips use TGL_POTONG.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113313"), 3, 2009, 0, number}, QStringLiteral("02"),
                          QStringLiteral("118"),
                          mv::test::textOf(cn, QStringLiteral("F113313"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NoBukti"), number},
                                            {QStringLiteral("DtP"), QDate(2009, 3, 15)},
                                            {QStringLiteral("KD_PEMOTONG"), 1},
                                            {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                            {QStringLiteral("NMWPLT"), QStringLiteral("PT KAPAL")},
                                            {QStringLiteral("ALMLT"), QStringLiteral("JL LAUT 1")},
                                            {QStringLiteral("JMLBRUTO"), 2000000},
                                            {QStringLiteral("Tarif"), 1.2},
                                            {QStringLiteral("PPHDIPTG"), 24000}}));
    const QString file = exportTicked(4, "Psl15");
    EXPECT_TRUE(file.endsWith(QStringLiteral("_0320090_REdEvuv15.CSV"))) << file.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = f.readAll().split('\n');
    // The slip is looked for in the second line, so there must be two before rows[1] may be read.
    ASSERT_GE(rows.size(), 2);
    // The key fields come first and the slip's number only after the name and address; the date is
    // written as day, month and year. The amounts that follow are left unchecked.
    EXPECT_TRUE(
        rows[1].startsWith("F113313;3;2009;0;987654324012000;PT KAPAL;JL LAUT 1;000013/PPH15;15/03/2009;"))
        << rows[1].toStdString();
}

}  // namespace
