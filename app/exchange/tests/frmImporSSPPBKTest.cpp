// The SSP/PBK import window, driven as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "CodeSets.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "frmImporSSPPBK.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
const QString kNpwp = QStringLiteral("012345678901000");
const QByteArray kTitle = "title\r\n";

// Most tests follow one path: load writes a file and presses the two file buttons, the lists show
// which lines were taken or refused, and cmdInsert stores the taken ones after a question.
// Messages, file dialogs and progress are scripted, so answers must be set before the click that
// needs them.
class ImportWindow : public ::testing::Test {
  public:
    // The fixed date makes March 2010 the period the window opens with, which is why many of the
    // files below carry 3;2010 without the period being chosen first.
    ImportWindow() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 3, 20), QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        mv::setProgress(progress);
        shell() = Shell{};
        shell().gNPWP = kNpwp;
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT A', 'JL')"),
            {kNpwp});
    }
    // These services are global and would outlive the test; the scripted messages are undone by
    // their own scoped member.
    ~ImportWindow() override {
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
        mv::setProgress(nullptr);
    }
    // The import refuses to store anything while the period has no return, so tests that expect
    // stored rows call this first. Correction 0 is the original return.
    void createReturn() {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2010, 0, QStringLiteral("PT A"), QStringLiteral("JL"),
                                      QDate(2010, 4, 1), QDate(2010, 3, 20)));
    }
    // Chooses a file of these bytes and loads it.
    void load(frmImporSSPPBK& w, const QByteArray& bytes) {
        // The counter gives each file a new name, so an earlier load in the same test cannot be
        // mistaken for this one.
        const QString path = dir.filePath(QStringLiteral("in%1.csv").arg(++files));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out what is still buffered; without it the window could read a short
        // file.
        f.close();
        dialogs->answer(path);
        child<QPushButton>(&w, "cmdBrowse")->click();
        // Browsing only fills in the path; the lines are read and checked when this second button
        // is pressed.
        child<QPushButton>(&w, "cmdLoad")->click();
    }
    // Puts the three states into one string in the order browse, load, insert: "110" means a file
    // is chosen but there is nothing to import.
    QString buttons(frmImporSSPPBK& w) {
        QString s;
        for (const char* b : {"cmdBrowse", "cmdLoad", "cmdInsert"})
            s += child<QPushButton>(&w, b)->isEnabled() ? u'1' : u'0';
        return s;
    }
    int rows(frmImporSSPPBK& w, const char* list) { return child<QTableWidget>(&w, list)->rowCount(); }
    int count(const char* sql) { return cn.scalar(QString::fromLatin1(sql)).toInt(); }
    // Rows left from an earlier case would count as already stored and change the next message, so
    // the loops empty both tables between cases.
    void clearPayments() {
        cn.execute(QStringLiteral("DELETE FROM datSSP"));
        cn.execute(QStringLiteral("DELETE FROM datGorvine"));
    }
    // The payment count written into correction 1 and its tick set; the
    // earlier correction keeps its own.
    static void expectCountInLatestOnly(ReturnClass& ret, const char* cell, const char* tick, int n) {
        // load replaces the record held by the object, so correction 1 is checked completely
        // before correction 0 is loaded into the same object.
        ASSERT_TRUE(ret.load(kNpwp, 3, 2009, 1));
        EXPECT_EQ(ret.record().value(QLatin1String(cell)).toDouble(), n);
        EXPECT_EQ(ret.record().value(QLatin1String(tick)).toDouble(), 1);
        ASSERT_TRUE(ret.load(kNpwp, 3, 2009, 0));
        // The caller's count must not appear here; the test does not fix what the older correction
        // holds instead.
        EXPECT_NE(ret.record().value(QLatin1String(cell)).toDouble(), n);
    }
    // The article's option chosen by keyboard, 03/2009, the file loaded with
    // every row valid and imported; the import's closing message.
    void importByKeyboard(frmImporSSPPBK& w, const char* option, const QByteArray& lines, int n) {
        auto* o = child<QRadioButton>(&w, option);
        ASSERT_TRUE(o->isEnabled());
        o->setFocus();
        QTest::keyClick(o, Qt::Key_Space);
        ASSERT_TRUE(o->isChecked());
        // Index 2 is March. The period is set before the file is loaded, because a later change
        // empties the lists.
        child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(2);
        child<QDateEdit>(&w, "DtThPajak")->setDate(QDate(2009, 1, 1));
        load(w, kTitle + lines);
        auto* errors = child<QTableWidget>(&w, "lvError");
        // The texts of the error list are gathered only for the failure message, so that a refused
        // line tells its reason in the test output.
        QStringList refused;
        for (int r = 0; r < errors->rowCount(); ++r)
            for (int c = 0; c < errors->columnCount(); ++c)
                if (errors->item(r, c)) refused << errors->item(r, c)->text();
        ASSERT_EQ(rows(w, "lvImport"), n) << refused.join(u'|').toStdString();
        // Clearing drops any message from the load, so the two counted below are the question and
        // the closing text.
        messages->clear();
        messages->answer(mv::Answer::Yes);
        child<QPushButton>(&w, "cmdInsert")->click();
        ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(messages->texts().last().startsWith(
            QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris").arg(n)))
            << messages->texts().last().toStdString();
    }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
    QTemporaryDir dir;
    // Counts the files written by load during one test; a new fixture starts again at zero.
    int files = 0;
};

TEST_F(ImportWindow, LoadsShowRowsAndButtonStatesAfterEveryEvent) {
    frmImporSSPPBK w;
    // Another article to change to, offered as it is once PPh 22 is built.
    child<QRadioButton>(&w, "optPasal_1")->setEnabled(true);
    ASSERT_TRUE(mv::test::showActive(w));
    // Before a file is chosen only the browse button can be used.
    EXPECT_EQ(buttons(w), "100");
    EXPECT_EQ(child<QComboBox>(&w, "cmbMsPajak")->currentText(), QStringLiteral("03"));

    struct Case {
        const char* name;
        QByteArray bytes;
        int valid, invalid;
        const char* buttons;
        QString message;
    };
    // The cases share one window, so each also shows that the lists and buttons of the one before
    // are replaced. A file that cannot be used at all goes back to "100" with its path cleared;
    // one that was read but gave no valid row stays at "110".
    const QList<Case> cases{
        {"empty file", "", 0, 0, "100",
         QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)")},
        {"title only", kTitle, 0, 0, "110", {}},
        {"blank line 3", kTitle + "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;\r\n\r\n", 0, 0, "100",
         QStringLiteral(
             "Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! (Baris Ke: 3)\r\n\r\n"
             "Proses Impor SSP Dan PBK Dibatalkan")},
        {"valid and refused",
         kTitle + "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;\r\nPBK21;7;2010;;01/01/2009;-5;;\r\n"
                  "PBK21;3;2010;S-1;01/01/2009;5;;\r\n",
         2,
         1,
         "111",
         {}},
        {"refused only", kTitle + "PBK21;7;2010;;01/01/2009;-5;;\r\n", 0, 1, "110", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        load(w, c.bytes);
        EXPECT_EQ(rows(w, "lvImport"), c.valid);
        EXPECT_EQ(rows(w, "lvError"), c.invalid);
        EXPECT_EQ(buttons(w), QString::fromLatin1(c.buttons));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
        } else {
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_EQ(messages->texts().first(), c.message);
            EXPECT_TRUE(child<QLineEdit>(&w, "txtFileName")->text().isEmpty());
        }
    }
    load(w, cases[3].bytes);
    EXPECT_EQ(child<QTableWidget>(&w, "lvError")->item(0, 9)->text(),
              QStringLiteral(
                  "Zuvu Pajak Tidak Valid; Nomor Bukti PBK Tidak Boleh Kosong; Jumlah PBK Harus Lebih Besar "
                  "Atau Sama Dengan Nol; (Baris Ke: 3)"));
    EXPECT_EQ(child<QTableWidget>(&w, "lvImport")->item(1, 0)->text(), QStringLiteral("2"));

    // Another period after a load: the rows were checked against the old one.
    child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(3);
    EXPECT_EQ(rows(w, "lvImport") + rows(w, "lvError"), 0);
    // The file stays chosen and can be loaded again for the new period, but there is nothing left
    // to insert.
    EXPECT_EQ(buttons(w), "110");
    child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(2);
    load(w, cases[3].bytes);
    child<QRadioButton>(&w, "optPasal_1")->click();
    EXPECT_EQ(rows(w, "lvImport") + rows(w, "lvError"), 0);
    // A change of article goes further than a change of period: the path is cleared as well, so a
    // file must be chosen anew.
    EXPECT_EQ(buttons(w), "100");
    EXPECT_TRUE(child<QLineEdit>(&w, "txtFileName")->text().isEmpty());
}

TEST_F(ImportWindow, StoresAsOneActionAndCountsIntoTheReturn) {
    // Four valid lines, of which three can be stored: the last repeats the PBK before it. Repeats
    // within the file pass the load and are sorted out when the rows are stored.
    const QByteArray file = kTitle +
                            "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;\r\n"
                            "SSP21;3;2010;0000000000000000;05/03/2010;1;0111;\r\n"
                            "PBK21;3;2010;S-1;05/03/2010;5;;\r\nPBK21;3;2010;S-1;05/03/2010;5;;\r\n";
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    load(w, file);
    ASSERT_EQ(rows(w, "lvImport"), 4);
    auto* insert = child<QPushButton>(&w, "cmdInsert");

    // The import is tried several times on the same loaded rows: refused, without a return,
    // cancelled, failing, and at last successful. After each failed try the four rows must still
    // be listed, or the next one would have nothing to store.
    messages->answer(mv::Answer::No);
    insert->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP") + count("SELECT COUNT(*) FROM datGorvine"), 0);
    EXPECT_EQ(rows(w, "lvImport"), 4);

    messages->clear();
    messages->answer(mv::Answer::Yes);
    insert->click();
    // The missing return is noticed only after the question has been answered, hence the two
    // messages.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral(
                  "SPT REd Evuv Pasal 21/26 Tidak Ada Pada Basis Data, \r\nProses Impor SSP/PBK Tidak Dapat "
                  "Dilakukan Sebelum SPT Dibuat"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP"), 0);
    EXPECT_EQ(rows(w, "lvImport"), 4);

    createReturn();
    messages->clear();
    messages->answer(mv::Answer::Yes);
    // The cancel comes while the rows are being stored, so whatever was written by then must be
    // undone. Only the question is shown; a cancel by the user is not reported as an error.
    progress->cancelAt(2);
    insert->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP") + count("SELECT COUNT(*) FROM datGorvine"), 0);
    EXPECT_EQ(rows(w, "lvImport"), 4);
    EXPECT_EQ(messages->shown().size(), 1);
    progress->cancelAt(-1);

    // The snapshot is taken with the return already present, so comparing it covers the return as
    // well as the two payment tables.
    const QStringList before = mv::test::snapshot(cn);
    messages->clear();
    messages->answer(mv::Answer::Yes);
    // The failure is set on the PBK table. The SSP lines come first in the file, so the comparison
    // also catches SSP rows that were kept when the PBK failed.
    mv::FaultInjection::failTable(QStringLiteral("datGorvine"));
    insert->click();
    // The fault is lifted before the database is looked at again, and so that the last import can
    // succeed.
    mv::FaultInjection::clear();
    EXPECT_EQ(mv::test::snapshot(cn), before);
    ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join("|").toStdString();
    EXPECT_FALSE(messages->texts().last().startsWith(QStringLiteral("Data Berhasil")));
    EXPECT_EQ(rows(w, "lvImport"), 4);

    messages->clear();
    messages->answer(mv::Answer::Yes);
    insert->click();
    ASSERT_EQ(messages->shown().size(), 2);
    // The second PBK line repeats the first: it is not stored, and said so.
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)\r\n"
                                                       "(1 Baris Sudah Ada, Tidak Diimpor)"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine"), 1);
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
    ASSERT_TRUE(ret->load(kNpwp, 3, 2010, 0));
    // The return gets the number of stored payments, two SSP and one PBK, not the four lines of
    // the file, and the tick beside the count is set.
    EXPECT_EQ(ret->record().value(QStringLiteral("C1")).toDouble(), 3);
    EXPECT_EQ(ret->record().value(QStringLiteral("CHKC1")).toDouble(), 1);
    EXPECT_EQ(rows(w, "lvImport"), 0);
    // After a success the window is back in its first state, so the same rows cannot be inserted
    // twice by a second click.
    EXPECT_EQ(buttons(w), "100");
}

// The success text counts what landed; rows stored already (by an earlier
// import, or by another program between the load and the import) are said
// apart. A payment type the store would refuse is refused at loading.
TEST_F(ImportWindow, TheImportSaysWhatItStored) {
    createReturn();
    const QByteArray lines[] = {"SSP21;3;2010;1234567890123456;05/03/2010;1;0111;\r\n",
                                "SSP21;3;2010;2234567890123456;05/03/2010;2;0111;100\r\n",
                                "PBK21;3;2010;S-1;05/03/2010;5;;\r\n"};
    struct Case {
        const char* name;
        // The first so many entries of lines are stored; with 1, that is the first SSP line.
        int storedBefore;  // of the lines, stored between the load and the import
        QString message;
    };
    // When nothing new is stored, the text about success is left out and only the note on existing
    // rows remains.
    const Case cases[] = {
        {"all new", 0, QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)")},
        {"one already stored", 1,
         QStringLiteral(
             "Data Berhasil DiImpor Sebanyak 2 Baris (Record)\r\n(1 Baris Sudah Ada, Tidak Diimpor)")},
        {"all already stored", 3, QStringLiteral("(3 Baris Sudah Ada, Tidak Diimpor)")},
    };
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPayments();
        // The window loads before the other one stores, so the rows were valid when checked and
        // the duplicates turn up only during the import.
        load(w, kTitle + lines[0] + lines[1] + lines[2]);
        ASSERT_EQ(rows(w, "lvImport"), 3);
        if (c.storedBefore > 0) {
            // Another program imports the first lines of the same file.
            frmImporSSPPBK other;
            ASSERT_TRUE(mv::test::showActive(other));
            QByteArray first = kTitle;
            for (int i = 0; i < c.storedBefore; ++i) first += lines[i];
            // load shares the scripted dialogs, which is harmless because each call sets its
            // answer just before browsing. The rows listed in the first window stay as they were.
            load(other, first);
            messages->clear();
            messages->answer(mv::Answer::Yes);
            child<QPushButton>(&other, "cmdInsert")->click();
            ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join('|').toStdString();
            ASSERT_TRUE(messages->texts().last().startsWith(QStringLiteral("Data Berhasil")));
        }
        messages->clear();
        messages->answer(mv::Answer::Yes);
        child<QPushButton>(&w, "cmdInsert")->click();
        ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join('|').toStdString();
        EXPECT_EQ(messages->texts().last(), c.message);
        // Whoever stored them, the three payments are present once each: two SSP and one PBK.
        EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine"), 1);
    }

    // A bad payment type is refused at loading, with its line; nothing else
    // of the file is held back.
    cn.execute(QStringLiteral("DELETE FROM datSSP"));
    // "100t" begins with a number and "ABC" does not; both must be refused, so reading only the
    // leading digits would not be enough.
    for (const char* kjs : {"100t", "ABC"}) {
        SCOPED_TRACE(kjs);
        messages->clear();
        // The good line is number 2 and the bad one number 3, which the message must name.
        load(w, kTitle + lines[0] + "SSP21;3;2010;3234567890123456;05/03/2010;2;0111;" + kjs + "\r\n");
        EXPECT_TRUE(messages->shown().isEmpty());
        EXPECT_EQ(rows(w, "lvImport"), 1);
        ASSERT_EQ(rows(w, "lvError"), 1);
        EXPECT_EQ(child<QTableWidget>(&w, "lvError")->item(0, 9)->text(),
                  QStringLiteral("Kode Jenis Setoran SSP Harus Berupa Digit Angka; (Baris Ke: 3)"));
    }
}

// An amount the payment windows' box would refuse is refused at loading,
// its line and column named, and nothing of its line is stored; the other
// lines of the file import. An amount the box takes is stored as its whole
// part.
TEST_F(ImportWindow, AnAmountTheWindowsRefuseIsRefusedWithItsLineAndNothingOfItStored) {
    createReturn();
    struct Case {
        const char* amount;
        const char* message;  // "%1" the line's kind; empty: the line imports
        double stored;
    };
    // The limit lies between 999999999999999, the largest whole amount taken, and 1e15. 1e308 is a
    // number but too large; 1e309 does not fit a double and is therefore reported as not a number
    // at all. A negative amount gets the message about zero, however large it is.
    const Case cases[] = {
        {"1e308", "Kolom 6 Melebihi Batas Nilai: \"1e308\"; ", 0},
        {"1e15", "Kolom 6 Melebihi Batas Nilai: \"1e15\"; ", 0},
        {"1000000000000000", "Kolom 6 Melebihi Batas Nilai: \"1000000000000000\"; ", 0},
        {"1000000000000000.5", "Kolom 6 Melebihi Batas Nilai: \"1000000000000000.5\"; ", 0},
        {"-1", "Jumlah %1 Harus Lebih Besar Atau Sama Dengan Nol; ", 0},
        {"-1e308", "Jumlah %1 Harus Lebih Besar Atau Sama Dengan Nol; ", 0},
        {"abc", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"1e", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"nan", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"inf", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"1e309", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"1.000.000", "Jumlah %1 Harus Berupa Digit Angka; ", 0},
        {"", "Jumlah %1 Harus Diisi; ", 0},
        {"999999999999999", "", 999999999999999.0},
        {"999999999999999.9", "", 999999999999999.0},
        {"150.75", "", 150},
        {"0", "", 0},
    };
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        clearPayments();
        const QByteArray amount(c.amount);
        messages->clear();
        load(w, kTitle + "SSP21;3;2010;1234567890123456;05/03/2010;" + amount + ";0111;\r\n" +
                    "PBK21;3;2010;S-1;05/03/2010;" + amount + ";;\r\n" +
                    "SSP21;3;2010;2234567890123456;05/03/2010;7;0111;\r\n");
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
        const QString message = QString::fromLatin1(c.message);
        auto* errors = child<QTableWidget>(&w, "lvError");
        if (message.isEmpty()) {
            EXPECT_EQ(errors->rowCount(), 0);
        } else {
            ASSERT_EQ(errors->rowCount(), 2);
            // The placeholder is filled with the kind of the line. The messages about the limit
            // have none and stay as they are.
            EXPECT_EQ(errors->item(0, 9)->text(), message.arg(u"SSP") + QStringLiteral("(Baris Ke: 2)"));
            EXPECT_EQ(errors->item(1, 9)->text(), message.arg(u"PBK") + QStringLiteral("(Baris Ke: 3)"));
        }
        // Either all three lines are taken or only the good one.
        ASSERT_EQ(rows(w, "lvImport"), message.isEmpty() ? 3 : 1);
        messages->answer(mv::Answer::Yes);
        child<QPushButton>(&w, "cmdInsert")->click();
        ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(messages->texts().last().startsWith(QStringLiteral("Data Berhasil")));
        // Sorted by NTPP, the payment under test comes first, as 1234... stands before 2234..., so
        // the first record carries the amount to compare.
        const mv::Recordset ssp = cn.query(QStringLiteral("SELECT NTPP, JmlByr FROM datSSP ORDER BY NTPP"));
        const mv::Recordset pbk = cn.query(QStringLiteral("SELECT JumlahPBK FROM datGorvine"));
        if (message.isEmpty()) {
            ASSERT_EQ(ssp.recordCount(), 2);
            // Fractions are cut off, not rounded: 150.75 is stored as 150, and 999999999999999.9
            // does not reach the limit by being rounded up.
            EXPECT_EQ(ssp.value(1).toDouble(), c.stored);
            ASSERT_EQ(pbk.recordCount(), 1);
            EXPECT_EQ(pbk.value(0).toDouble(), c.stored);
        } else {
            // The one SSP left must be the good line; a count alone would not show which of the
            // two was stored.
            ASSERT_EQ(ssp.recordCount(), 1);
            EXPECT_EQ(ssp.value(0).toString(), QStringLiteral("2234567890123456"));
            EXPECT_EQ(pbk.recordCount(), 0);
        }
    }
}

// An amount written with one "." or "," before three digits is a thousand
// in the payment windows' box and one as a decimal: for every article it is
// refused at loading, naming its column and line, and nothing of its line
// is stored; the good line of the same file is.
TEST_F(ImportWindow, AnAmountThatReadsTwoWaysIsRefusedNamingItsColumnAndLine) {
    struct Article {
        const char* option;
        const char* form;
        const char* code;
        const char* codes;  // the MAP and payment type of an SSP line
    };
    // The last entry fills two columns of an SSP line. For "0111;" and "0114;" the payment type is
    // empty, while article 4 gives 409.
    const Article articles[] = {
        {"optPasal_0", "F113201", "21", "0111;"},
        {"optPasal_2", "F113203_2009", "23", "0114;"},
        {"optPasal_3", "F113204_2009", "4", "0118;409"},
    };
    for (const Article& a : articles) {
        auto ret = ReturnClasses::instance().create(QString::fromLatin1(a.form));
        ASSERT_TRUE(ret) << a.form;
        // Every article needs its own return for March 2009, or the good line could not be stored.
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, QStringLiteral("PT A"), QStringLiteral("JL"),
                                      QDate(2009, 4, 1), QDate(2009, 3, 20)))
            << a.form;
        for (const char* amount : {"1.000", "1,000", " 250.000 "}) {
            SCOPED_TRACE(std::string(a.form) + " " + amount);
            clearPayments();
            // A new window for each amount starts without a file, lists or article left over from
            // the round before.
            frmImporSSPPBK w;
            ASSERT_TRUE(mv::test::showActive(w));
            auto* option = child<QRadioButton>(&w, a.option);
            // Confirms that the option stands for the article whose code goes into the file;
            // otherwise the lines would be refused for another reason.
            ASSERT_EQ(option->property("article").toString(), QString::fromLatin1(a.code));
            option->click();
            child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(2);
            child<QDateEdit>(&w, "DtThPajak")->setDate(QDate(2009, 1, 1));
            const QByteArray code(a.code), codes(a.codes), written(amount);
            messages->clear();
            load(w, kTitle + "SSP" + code + ";3;2009;1234567890123456;05/04/2009;" + written + ";" + codes +
                        "\r\nPBK" + code + ";3;2009;P-1;07/04/2009;" + written + ";;\r\nSSP" + code +
                        ";3;2009;2234567890123456;05/04/2009;7;" + codes + "\r\n");
            EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
            // The amount fills %1 and leaves %2 open for the line number, which the two checks
            // below put in. The blanks around 250.000 are not repeated in the message, hence
            // trimmed().
            const QString refusal = QStringLiteral("Kolom 6 Format Angka Tidak Jelas: \"%1\"; (Baris Ke: %2)")
                                        .arg(QString::fromLatin1(amount).trimmed());
            auto* errors = child<QTableWidget>(&w, "lvError");
            ASSERT_EQ(errors->rowCount(), 2);
            EXPECT_EQ(errors->item(0, 9)->text(), refusal.arg(2));
            EXPECT_EQ(errors->item(1, 9)->text(), refusal.arg(3));
            ASSERT_EQ(rows(w, "lvImport"), 1);
            messages->answer(mv::Answer::Yes);
            child<QPushButton>(&w, "cmdInsert")->click();
            ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join('|').toStdString();
            EXPECT_TRUE(
                messages->texts().last().startsWith(QStringLiteral("Data Berhasil DiImpor Sebanyak 1")))
                << messages->texts().last().toStdString();
            const mv::Recordset ssp = cn.query(QStringLiteral("SELECT NTPP, JmlByr FROM datSSP"));
            ASSERT_EQ(ssp.recordCount(), 1);
            EXPECT_EQ(ssp.value(0).toString(), QStringLiteral("2234567890123456"));
            EXPECT_EQ(ssp.value(1).toDouble(), 7);
            EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine"), 0);
        }
    }
}

// Makes the statements of one import fail in turn and checks that a failed try leaves no trace,
// neither in the database nor in the window.
TEST_F(ImportWindow, EveryFailingStatementOfTheStoreLeavesTheDatabaseAndTheLists) {
    createReturn();
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    // Payments stored first, so that the store path counts them into the return.
    messages->answer(mv::Answer::Yes);
    load(w,
         kTitle + "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;\r\nPBK21;3;2010;S-1;05/03/2010;5;;\r\n");
    child<QPushButton>(&w, "cmdInsert")->click();
    ASSERT_TRUE(messages->texts().last().startsWith(QStringLiteral("Data Berhasil")));
    // Three of these four payments are new, the last PBK being a repeat, so the sweep passes
    // through the duplicate check as well as the inserts.
    load(w, kTitle +
                "SSP21;3;2010;7777777777777777;05/03/2010;1;0111;\r\n"
                "SSP21;3;2010;0000000000000000;06/03/2010;2;0111;\r\n"
                "PBK21;3;2010;S-2;07/03/2010;7;;\r\nPBK21;3;2010;S-2;07/03/2010;7;;\r\n");
    ASSERT_EQ(rows(w, "lvImport"), 4);

    mv::ScriptedMessages told;
    // The sweep needs its own message service, since the import asks its question again on each
    // try. The previous one is kept so that it can be put back.
    const auto previous = mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(told));
    // The first function describes the state of the database, the second runs one import and
    // returns whether it was stored. Only a closing text that begins with the success words counts
    // as stored.
    const int swept = mv::test::sweepFaults(
        told, [&] { return mv::test::snapshot(cn); },
        [&] {
            child<QPushButton>(&w, "cmdInsert")->click();
            const bool stored =
                !told.texts().isEmpty() && told.texts().last().startsWith(QStringLiteral("Data Berhasil"));
            if (!stored) {
                for (const QString& t : told.texts())
                    EXPECT_FALSE(t.startsWith(QStringLiteral("Data Berhasil")));
                // The rows must stay listed and the button usable, because the next try presses it
                // again without loading the file anew.
                EXPECT_EQ(rows(w, "lvImport"), 4);
                EXPECT_TRUE(child<QPushButton>(&w, "cmdInsert")->isEnabled());
            }
            return stored;
        });
    // Put back before told goes out of scope, because the service being replaced was built on it.
    mv::setMessageService(previous);
    EXPECT_GE(swept, 18) << swept;  // duplicate checks, keys, inserts, the return's load and store
    // One SSP and one PBK from the first import plus two SSP and one PBK from the second; failed
    // tries that left rows behind would raise these numbers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine"), 2);
}

TEST_F(ImportWindow, EnterMovesFromTheArticleThroughThePeriodToTheFileButton) {
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* option = child<QRadioButton>(&w, "optPasal_2");
    ASSERT_TRUE(option->isEnabled());
    option->setFocus();
    // Enter is sent to the option and from then on to whatever has the focus, so each step depends
    // on the one before having landed where expected.
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(&w, "cmbMsPajak"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QDateEdit>(&w, "DtThPajak"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(&w, "cmdBrowse"));
    // The month list takes no typed characters.
    auto* month = child<QComboBox>(&w, "cmbMsPajak");
    // The text is compared with what stood there before, so the check does not depend on which
    // month the window opens with.
    const QString before = month->currentText();
    QTest::keyClicks(month, QStringLiteral("x9"));
    EXPECT_EQ(month->currentText(), before);
}

}  // namespace

// PPh 4(2) chosen by keyboard: the period's payments stored, and the count
// written into the latest correction of the 2009 return only.
TEST_F(ImportWindow, PPh4_2PaymentsCountIntoTheLatestCorrection) {
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
    ASSERT_TRUE(ret);
    // Correction 1 is created after the original, so the period has two returns and the import has
    // to pick the later one.
    for (int corr : {0, 1})
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, corr, QStringLiteral("PT A"), QStringLiteral("JL"),
                                      QDate(2009, 4, 1), QDate(2009, 3, 20)))
            << corr;
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    // An ASSERT inside the helper leaves only the helper; this macro ends the test as well, so the
    // counts below are not read after a failed import.
    ASSERT_NO_FATAL_FAILURE(importByKeyboard(w, "optPasal_3",
                                             "SSP4;3;2009;1234567890123456;05/04/2009;19000000;0118;409\r\n"
                                             "SSP4;3;2009;1234567890123457;06/04/2009;675000;0118;409\r\n"
                                             "PBK4;3;2009;P-1;07/04/2009;0;;\r\n",
                                             3));
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP WHERE KODEPASAL = 4"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine WHERE PASAL = 4"), 1);
    // Two SSP and one PBK give 3; the PBK counts although its amount is 0, because payments are
    // counted and not added up.
    expectCountInLatestOnly(*ret, "C1", "CHKC1", 3);
}

// PPh 22 chosen by keyboard: the period's payments stored, and their count
// written into the latest correction of the return, its tick set.
TEST_F(ImportWindow, PPh22PaymentsCountIntoTheLatestCorrection) {
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
    ASSERT_TRUE(ret);
    // Set on the object before the returns are created with it; the other articles in these tests
    // do without this step.
    ret->setAgentKind(QStringLiteral("Pemungut"));
    for (int corr : {0, 1})
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, corr, QStringLiteral("PT A"), QStringLiteral("JL"),
                                      QDate(2009, 4, 1), QDate(2009, 3, 20)))
            << corr;
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    ASSERT_NO_FATAL_FAILURE(importByKeyboard(w, "optPasal_1",
                                             "SSP22;3;2009;1234567890123456;05/04/2009;45000;0112;100\r\n"
                                             "PBK22;3;2009;P-1;07/04/2009;0;;\r\n",
                                             2));
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP WHERE KODEPASAL = 22"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine WHERE PASAL = 22"), 1);
    // This return keeps its count in C3 with the tick CHKC3, not in C1 like the others here. One
    // SSP and one PBK give 2.
    expectCountInLatestOnly(*ret, "C3", "CHKC3", 2);
}

// PPh 15 chosen by keyboard: the period's payments stored, and their count
// written into the latest correction of the return, its tick set.
TEST_F(ImportWindow, PPh15PaymentsCountIntoTheLatestCorrection) {
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113205"));
    ASSERT_TRUE(ret);
    for (int corr : {0, 1})
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, corr, QStringLiteral("PT A"), QStringLiteral("JL"),
                                      QDate(2009, 4, 1), QDate(2009, 3, 20)))
            << corr;
    frmImporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    // Ties the option's number to article 15 before it is used, since the names of the options
    // count up from 0 and do not follow the article numbers.
    ASSERT_EQ(child<QRadioButton>(&w, "optPasal_4")->property("article").toInt(), 15);
    // The two SSP lines have different payment types, 410 and 411, and go into the same count.
    ASSERT_NO_FATAL_FAILURE(importByKeyboard(w, "optPasal_4",
                                             "SSP15;3;2009;1234567890123456;05/04/2009;300000;0118;410\r\n"
                                             "SSP15;3;2009;1234567890123457;06/04/2009;26000;0118;411\r\n"
                                             "PBK15;3;2009;P-1;07/04/2009;200000;;\r\n",
                                             3));
    EXPECT_EQ(count("SELECT COUNT(*) FROM datSSP WHERE KODEPASAL = 15"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM datGorvine WHERE PASAL = 15"), 1);
    // Two SSP and one PBK make 3, which must appear in correction 1 and not in the original
    // return.
    expectCountInLatestOnly(*ret, "C1", "CHKC1", 3);
}
