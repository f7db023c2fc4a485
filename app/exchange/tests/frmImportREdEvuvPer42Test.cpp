// The slip import window, driven as a user would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "Shell.h"
#include "SlipImport.h"
#include "frmImportREdEvuvPer42.h"
#include "frmMenu.h"
#include "frmpilihmasapajak.h"
#include "mCommon.h"
#include "mv/ChildPlacement.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Faults.h"
#include "mv/test/Layouts.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
// This number goes into both the PROFILE row and shell().gNPWP in the fixture, so the two agree.
// It differs from line21's default, which is the other party's number.
const QString kNpwp = QStringLiteral("012345674123000");

// Indices count from 0 while the window's messages count columns from 1, so f[13] is "Kolom 14".
// The 52 fields join with 51 semicolons and no line end, which the caller adds. Passing "-" as the
// number gives a row that Load refuses.
QByteArray line21(const QByteArray& number, const QByteArray& npwp = "987654324012000") {
    QList<QByteArray> f(52, "");
    f[0] = "F113301";
    f[1] = "5";
    f[2] = "2009";
    f[3] = "0";
    f[4] = npwp;
    f[5] = "BUDI SANTOSO";
    f[6] = "JL MAWAR 1";
    f[7] = number;
    f[8] = "15/05/2009";
    for (int c : {9, 10, 11, 12, 25, 33, 35}) f[c] = "0";  // the employee's codes
    // The three values agree: 5 percent of 5000000 is 250000.
    f[13] = "5000000";
    f[14] = "5";
    f[15] = "250000";
    return f.join(';');
}

// Each test gets its own database, folder and scripted services. The constructor installs them
// before the test body creates a window, and load() then drives that window through its own
// buttons. Tests queue answers before the click that will ask for them and read the lists, the
// button states and the tables afterwards.
class SlipImportWindow : public ::testing::Test {
  public:
    SlipImportWindow() {
        // The window takes its starting period from this clock, which is why the tests can expect
        // month 05 of 2009 and why line21 writes the same period.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 5, 20), QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        mv::setProgress(progress);
        // The shell is shared by the whole process, so it is reset first to keep one test's values
        // out of the next.
        shell() = Shell{};
        shell().gNPWP = kNpwp;
        shell().gJenisWP = QStringLiteral("Pemungut");
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                           "'JL MERDEKA 1')"),
            {kNpwp});
    }
    // Clock, dialogs and progress are process-wide as well. Passing null takes this test's doubles
    // out of use before they go away with the fixture.
    ~SlipImportWindow() override {
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
        mv::setProgress(nullptr);
    }
    // Writes the bytes to a file, then picks and reads it with the two buttons. The ASSERT needs a
    // void function, and on failure it leaves only this helper, not the calling test.
    void load(frmImportREdEvuvPer42& w, const QByteArray& bytes) {
        // The counter gives in1.csv, in2.csv and so on, so a second load in one test never
        // overwrites the first file.
        const QString path = dir.filePath(QStringLiteral("in%1.csv").arg(++files));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the bytes to disk before the window opens the file.
        f.close();
        // The dialog's answer has to be queued before Browse is clicked, because the click asks
        // for the path at once.
        dialogs->answer(path);
        child<QPushButton>(&w, "cmdBrowse")->click();
        child<QPushButton>(&w, "cmdLoad")->click();
    }
    // One digit per button in the order Browse, Load, Insert. "110" means a file can be picked and
    // loaded but there is nothing to import yet.
    QString buttons(frmImportREdEvuvPer42& w) {
        QString s;
        for (const char* b : {"cmdBrowse", "cmdLoad", "cmdInsert"})
            s += child<QPushButton>(&w, b)->isEnabled() ? u'1' : u'0';
        return s;
    }
    int rows(frmImportREdEvuvPer42& w, const char* list) {
        return child<QTableView>(&w, list)->model()->rowCount();
    }
    int columns(frmImportREdEvuvPer42& w, const char* list) {
        return child<QTableView>(&w, list)->model()->columnCount();
    }
    // Row and column count from 0, so column 53 of the 54 column error list is its last one, the
    // message.
    QString cell(frmImportREdEvuvPer42& w, const char* list, int r, int c) {
        const QAbstractItemModel* m = child<QTableView>(&w, list)->model();
        return m->data(m->index(r, c)).toString();
    }
    int count(const char* sql) { return cn.scalar(QString::fromLatin1(sql)).toInt(); }

    mv::test::TempDatabase db;
    // Members are initialised in the order they are declared, so db must stay above cn, which
    // takes its connection from it.
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    // The fixture keeps its own pointer to the object it hands to the program, so a test can still
    // script it after the window exists.
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(SlipImportWindow, OpensWithTodayAndOnlyBrowse) {
    frmImportREdEvuvPer42 w;
    EXPECT_EQ(buttons(w), "100");
    EXPECT_EQ(child<QComboBox>(&w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
    EXPECT_EQ(child<QDateEdit>(&w, "DtThPajak")->date().year(), 2009);
    EXPECT_EQ(child<QLineEdit>(&w, "TxtPembetulan")->text(), QStringLiteral("0"));
    EXPECT_TRUE(child<QRadioButton>(&w, "optPasal_0")->isChecked());
    EXPECT_EQ(columns(w, "lvImport"), 53);
    // The error list has the columns of the import list and one more at the end for the reason of
    // refusal.
    EXPECT_EQ(columns(w, "lvError"), 54);
}

// One window loads all the cases in turn, so each case also checks that the rows of the one before
// are gone.
TEST_F(SlipImportWindow, LoadShowsRowsAndRefusesBadFiles) {
    frmImportREdEvuvPer42 w;
    struct Case {
        const char* name;
        QByteArray bytes;
        int valid, invalid;
        const char* buttons;
        QString message;
    };
    const QByteArray ok = "title\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n";
    const QList<Case> cases{
        {"two rows and one refused", ok + line21("-") + "\r\n", 2, 1, "111", {}},
        {"empty", "", 0, 0, "100", QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)")},
        {"title only", "title\r\n", 0, 0, "110", {}},
        {"53 fields on line 4", ok + line21("A3") + ";\r\n", 0, 0, "100",
         QStringLiteral(
             "Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! (Baris Ke: 4)"
             "\r\n\r\nProses Impor Bukti Potong Dibatalkan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        load(w, c.bytes);
        EXPECT_EQ(rows(w, "lvImport"), c.valid);
        EXPECT_EQ(rows(w, "lvError"), c.invalid);
        EXPECT_EQ(buttons(w), QString::fromLatin1(c.buttons));
        // A row refused for its content goes to the error list without a message box. Only a file
        // refused as a whole brings one up.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
        } else {
            // Stops the test here when the count is wrong, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_EQ(messages->texts().first(), c.message);
        }
    }
    load(w, ok + line21("-") + "\r\n");
    // The first column holds the row's place in this list, 1, and not its line in the file, which
    // is 4 and stands in the message.
    EXPECT_EQ(cell(w, "lvError", 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(w, "lvError", 0, 53), QStringLiteral("Nomor Bukti Potong Tidak Valid; (Baris Ke: 4)"));
    EXPECT_TRUE(child<QLineEdit>(&w, "txtFileName")->text().isEmpty());
    // A month changed after a Load empties the lists.
    child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(3);
    EXPECT_EQ(rows(w, "lvImport"), 0);
    EXPECT_EQ(rows(w, "lvError"), 0);
    // mid(2) leaves the third digit, Insert: with both lists emptied there is nothing to import.
    EXPECT_EQ(buttons(w).mid(2), QStringLiteral("0"));
}

TEST_F(SlipImportWindow, ImportStoresTheValidRowsThenOffersThePartners) {
    frmImportREdEvuvPer42 w;
    load(w, "title\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n" + line21("A3") + "\r\n");
    ASSERT_EQ(rows(w, "lvImport"), 3);
    // No to the question: nothing written.
    messages->clear();
    // Answers are used up in the order they are queued, one for each box the click brings up.
    messages->answer(mv::Answer::No);
    child<QPushButton>(&w, "cmdInsert")->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'"), 0);
    EXPECT_EQ(rows(w, "lvImport"), 3);
    EXPECT_EQ(buttons(w), QStringLiteral("111"));

    messages->clear();
    // The three answers go to the import question, the count of stored rows and the partner
    // question. The fourth text is shown after the partners have been updated.
    messages->answer(mv::Answer::Yes);
    messages->answer(mv::Answer::Ok);
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&w, "cmdInsert")->click();
    const QStringList texts = messages->texts();
    // Guards the four index reads below and prints what was shown if there are fewer.
    ASSERT_GE(texts.size(), 4) << texts.join('|').toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"));
    EXPECT_EQ(texts[1], QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)"));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("(Berdasarkan Data WP")));
    EXPECT_EQ(texts[3], QStringLiteral("Data Tabel WP Berhasil Diupdate"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'"), 3);
    // The three slips name the same partner, so the update adds one row and not three.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '987654324012000'"), 1);
    EXPECT_EQ(rows(w, "lvImport"), 0);
    // After a successful import Load is off as well, and a file has to be picked again.
    EXPECT_EQ(buttons(w), QStringLiteral("100"));

    // The same file again: its numbers are stored.
    load(w, "title\r\n" + line21("A1") + "\r\n");
    EXPECT_EQ(rows(w, "lvImport"), 0);
    ASSERT_EQ(rows(w, "lvError"), 1);
    EXPECT_EQ(cell(w, "lvError", 0, 53), QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2)"));
}

TEST_F(SlipImportWindow, CancelDuringTheReadingShowsNothing) {
    frmImportREdEvuvPer42 w;
    // Set before load(), because the reading of the file is what reports the progress here.
    progress->cancelAt(1);
    load(w, "title\r\n" + line21("A1") + "\r\n");
    EXPECT_EQ(rows(w, "lvImport"), 0);
    // The file is still chosen after the cancel, so Load stays on and the user can read it again
    // without browsing.
    EXPECT_EQ(buttons(w), QStringLiteral("110"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
}

TEST_F(SlipImportWindow, AnArticleIsOfferedOnlyWhenItsImportIsRegistered) {
    auto& registry = SlipImportArticles::instance();
    // Takes the factory out of the shared registry and keeps it. A null result would mean article
    // 21 was never registered and the test would prove nothing.
    auto factory = registry.remove(QStringLiteral("21"));
    ASSERT_TRUE(factory);
    {
        // The inner block ends this window's life before the registry changes back.
        frmImportREdEvuvPer42 w;
        EXPECT_FALSE(child<QRadioButton>(&w, "optPasal_0")->isEnabled());
        // The first option is the one checked by default, so its being unchecked shows that the
        // window does not select an article it cannot import.
        EXPECT_FALSE(child<QRadioButton>(&w, "optPasal_0")->isChecked());
    }
    // Puts the same factory back, since the registry outlives this test and the others load
    // article 21 slips.
    registry.add(QStringLiteral("21"), std::move(factory));
    frmImportREdEvuvPer42 w;
    EXPECT_TRUE(child<QRadioButton>(&w, "optPasal_0")->isEnabled());
}

// October 2008 is handed over, while November and December 2008 and March 2009 are refused with a
// message.
TEST_F(SlipImportWindow, ThePickerHandsOnlyOlderPeriodsToTheOlderWindow) {
    frmpilihmasapajak picker;
    QWidget* opened = nullptr;
    QObject::connect(&picker, &frmpilihmasapajak::periodChosen, [&](QWidget* w) { opened = w; });
    struct Case {
        int month, year;
        bool opens;
    };
    // The case that opens has to come last: `opened` is not reset between cases, so a refusal
    // after it would still find the pointer set.
    for (const Case& c :
         {Case{11, 2008, false}, Case{12, 2008, false}, Case{3, 2009, false}, Case{10, 2008, true}}) {
        SCOPED_TRACE(c.month * 10000 + c.year);
        messages->clear();
        // The list starts with month 01, so month 10 is index 9. The date box contributes the
        // year, and its month is not the one chosen here.
        child<QComboBox>(&picker, "cmbMsPajak")->setCurrentIndex(c.month - 1);
        child<QDateEdit>(&picker, "DtThPajak")->setDate(QDate(c.year, 1, 1));
        child<QPushButton>(&picker, "cmdLanjutkan")->click();
        EXPECT_EQ(opened != nullptr, c.opens);
        if (!c.opens) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_EQ(messages->texts().first(),
                      QStringLiteral(" Impor sesuai dengan Per-42 belum dapat dilaksanakan"));
        }
    }
    ASSERT_TRUE(opened);
    // The test takes over the window it was handed and deletes it when it ends.
    std::unique_ptr<QWidget> older(opened);
    EXPECT_EQ(older->objectName(), QStringLiteral("frmImportREdEvuv"));
    // The object name differs but the window is handled as the same class, so the fixture's
    // helpers can take it. static_cast does not check this at run time.
    auto& w = static_cast<frmImportREdEvuvPer42&>(*older);
    EXPECT_EQ(child<QComboBox>(&w, "cmbMsPajak")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(buttons(w), QStringLiteral("100"));
    // The period moved on in the older window: Load refuses it.
    child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(10);
    messages->clear();
    load(w, "title\r\n");
    // Index 10 is month 11, the first period the picker refused above, and Load gives the same
    // message as the picker.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().first(),
              QStringLiteral(" Impor sesuai dengan Per-42 belum dapat dilaksanakan"));
}

// A2 passes this window's check at Load and is stored by the other window only afterwards, so the
// import itself has to notice it.
TEST_F(SlipImportWindow, RowsStoredMeanwhileAreCountedApart) {
    frmImportREdEvuvPer42 w;
    load(w, "title\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n" + line21("A3") + "\r\n");
    ASSERT_EQ(rows(w, "lvImport"), 3);
    {
        // A second program stores one of them.
        frmImportREdEvuvPer42 other;
        load(other, "title\r\n" + line21("A2") + "\r\n");
        messages->clear();
        // No to the partner question here and below keeps PARTNER_INFO empty, which the last check
        // relies on.
        messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
        child<QPushButton>(&other, "cmdInsert")->click();
    }
    messages->clear();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
    child<QPushButton>(&w, "cmdInsert")->click();
    ASSERT_GE(messages->texts().size(), 2);
    // Of the three rows loaded, A1 and A3 are stored and A2 is counted as already there: 3 - 1 =
    // 2.
    EXPECT_EQ(messages->texts()[1], QStringLiteral("Data Berhasil DiImpor Sebanyak 2 Baris (Record)\r\n"
                                                   "(1 Baris Sudah Ada, Tidak Diimpor)"));
    // One row from the other window and two from this one, so A2 is stored once.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PARTNER_INFO"), 0);
}

TEST_F(SlipImportWindow, CancelDuringTheImportWritesNothingAndKeepsTheLists) {
    frmImportREdEvuvPer42 w;
    load(w, "title\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n");
    ASSERT_EQ(rows(w, "lvImport"), 2);
    // Set after load(), since reading and importing report to the same progress object and an
    // earlier cancel would end the reading instead.
    progress->cancelAt(1);
    messages->clear();
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&w, "cmdInsert")->click();
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts()[1], QStringLiteral("Proses Impor Bukti Potong Dibatalkan"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM DS_FORM_INDUK"), 0);
    // The rows stay listed and Insert stays on, so the import can be started again without loading
    // the file.
    EXPECT_EQ(rows(w, "lvImport"), 2);
    EXPECT_EQ(buttons(w), QStringLiteral("111"));
}

TEST_F(SlipImportWindow, AFailedImportLeavesEveryTableAsItWas) {
    frmImportREdEvuvPer42 w;
    // The file is loaded once, outside the sweep. Every further click on Insert depends on the
    // lists having survived the failure before it.
    load(w, "title\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n" + line21("A3") + "\r\n");
    ASSERT_EQ(rows(w, "lvImport"), 3);
    mv::ScriptedMessages told;
    // The sweep reads what the user is told from `told`, so the fixture's own scripted messages
    // are set aside and put back at the end.
    const auto previous = mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(told));
    const int swept = mv::test::sweepFaults(
        told, [&] { return mv::test::snapshot(cn); },
        [&] {
            child<QPushButton>(&w, "cmdInsert")->click();
            // Only the success message counts as stored. Its absence means the injected fault
            // stopped the import, and the window must then still offer the same three rows.
            bool stored = false;
            for (const QString& t : told.texts())
                if (t.startsWith(QStringLiteral("Data Berhasil"))) stored = true;
            if (!stored) {
                EXPECT_EQ(rows(w, "lvImport"), 3);
                EXPECT_TRUE(child<QPushButton>(&w, "cmdInsert")->isEnabled());
            }
            return stored;
        });
    mv::setMessageService(previous);
    EXPECT_GE(swept, 3) << swept;
    // Exactly three: the failed attempts left no rows behind and the successful one stored each
    // slip once.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'"), 3);
}

// Answers every question Yes; from the partner question on, records what the
// user is told, after `atQuestion` (the sweep's fault is set there, so that
// it falls in the partner update and never in the import before it).
class PartnerUpdateFaults : public mv::MessageService {
  public:
    // `told` is kept by reference and must outlive this object.
    PartnerUpdateFaults(mv::ScriptedMessages& told, std::function<void()> atQuestion)
        : told_(told), atQuestion_(std::move(atQuestion)) {}
    // The partner question is known by its opening words. The callback runs before Yes is
    // returned, so the fault is in place when the update starts. Other Yes/No questions are
    // answered without being recorded, and plain messages reach told_ only once the partner
    // question has come.
    mv::Answer show(const mv::Message& m) override {
        if (m.text.startsWith(QStringLiteral("(Berdasarkan Data WP"))) {
            asked_ = true;
            atQuestion_();
            return mv::Answer::Yes;
        }
        if (m.buttons == mv::Buttons::YesNo) return mv::Answer::Yes;
        return asked_ ? told_.show(m) : mv::Answer::Ok;
    }
    // Called before each run. If asked_ stayed true, the next import's own result would be
    // recorded as if the partner update had said it.
    void restart() { asked_ = false; }

  private:
    mv::ScriptedMessages& told_;
    std::function<void()> atQuestion_;
    bool asked_ = false;
};

// The import before the partner question succeeds on every run, so the tables do change each time.
// Only what happens after the question is compared.
TEST_F(SlipImportWindow, AFailedPartnerUpdateLeavesEveryTableAsItWas) {
    frmImportREdEvuvPer42 w;
    mv::ScriptedMessages told;
    int run = 0;
    QStringList beforeUpdate;
    auto service = std::make_shared<PartnerUpdateFaults>(told, [&] {
        // The snapshot is taken before the fault is set, so its own reads are not among the
        // statements counted towards the failure.
        beforeUpdate = mv::test::snapshot(cn);
        // Run 1 fails the first statement after the question, run 2 the second, and so on until
        // the update gets through.
        mv::FaultInjection::failStatement(run);
    });
    const auto previous = mv::setMessageService(service);
    const int swept = mv::test::sweepFaults(
        told,
        [&] {
            // What the partner update changed of the store as the import left it.
            if (beforeUpdate.isEmpty()) return QStringList();
            // An empty list stands for "nothing changed since the question". The slips each run
            // adds would otherwise look like leftovers of a failed update.
            const QStringList now = mv::test::snapshot(cn);
            return now == beforeUpdate ? QStringList() : now;
        },
        [&] {
            ++run;  // the sweep's statement, counted from the partner question
            // Removes any fault already set, so that the import is not hit by it. The callback
            // sets the new one later.
            mv::FaultInjection::clear();
            service->restart();
            // Emptied so that a filled list after the click proves the partner question was
            // reached.
            beforeUpdate.clear();
            // Rows of their own on every run: the import before the update lands each time.
            const QByteArray n = QByteArray::number(run);
            // Run 1 loads R1A, R1B and R1C, run 2 loads R2A, R2B and R2C. Repeated numbers would
            // be refused as already used.
            load(w, "title\r\n" + line21("R" + n + "A") + "\r\n" + line21("R" + n + "B") + "\r\n" +
                        line21("R" + n + "C") + "\r\n");
            // The ASSERT macros return void and cannot be used in a lambda that returns bool. The
            // failure is added by hand, and true is returned as for a finished update.
            if (rows(w, "lvImport") != 3) {
                ADD_FAILURE() << "run " << run << ": " << messages->texts().join('|').toStdString();
                return true;
            }
            told.clear();
            child<QPushButton>(&w, "cmdInsert")->click();
            EXPECT_FALSE(beforeUpdate.isEmpty()) << "run " << run << ": no partner question";
            const bool updated = told.texts().contains(QStringLiteral("Data Tabel WP Berhasil Diupdate"));
            if (!updated) {
                EXPECT_EQ(count("SELECT COUNT(*) FROM PARTNER_INFO"), 0) << "run " << run;
            }
            return updated;
        });
    mv::setMessageService(previous);
    EXPECT_GE(swept, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '987654324012000'"), 1);
}

// A number too large for the field that stores it would be stored and then
// fail the return's recomputation: Load refuses it, and whatever Load passes
// imports.
// The message column is 5000 twips at least and as wide as its longest message.
TEST_F(SlipImportWindow, TheMessageColumnHoldsItsLongestMessage) {
    frmImportREdEvuvPer42 w;
    // The row is refused for its number, its amount and its rate together, which makes the message
    // longer than one reason alone.
    QList<QByteArray> f = line21("-").split(';');
    f[13] = "9999999999999999";
    f[14] = "99999999999999999999";
    load(w, "title\r\n" + line21("A1") + "\r\n" + f.join(';') + "\r\n");
    ASSERT_EQ(rows(w, "lvError"), 1);
    auto* view = child<QTableView>(&w, "lvError");
    const int last = view->model()->columnCount() - 1;
    const QString message = cell(w, "lvError", 0, last);
    EXPECT_GE(view->columnWidth(last), view->fontMetrics().horizontalAdvance(message));
    // 1440 twips make an inch, so at 96 dots per inch 5000 twips are 5000 * 96 / 1440 = 333
    // pixels.
    EXPECT_GE(view->columnWidth(last), 5000 * view->logicalDpiX() / 1440);
}

// In the main window of a 1600 by 1000 screen the window opens whole, its
// buttons inside the window and the window inside the work area.
TEST_F(SlipImportWindow, OpensWholeInTheMainWindow) {
    frmMenu menu;
    menu.resize(1600, 940);
    ASSERT_TRUE(mv::test::showActive(menu));
    QWidget* w = menu.openChild(new frmImportREdEvuvPer42(nullptr), false);
    // Lets the pending show and layout events run, so the sizes measured below are the final ones.
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    // MDI child windows are placed inside the viewport, so their geometry and this rectangle use
    // the same coordinates.
    const QRect area = menu.mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().bottom() << " " << area.bottom();
    for (const char* name : {"cmdHelp", "cmdTutup"}) {
        SCOPED_TRACE(name);
        const QWidget* b = child<QPushButton>(w, name);
        // A button's own position is relative to its direct parent. mapTo turns it into window
        // coordinates even if the button sits in a nested frame.
        const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
        // Keeps 4 pixels free at the bottom: in a window 600 high the last usable row is 595 and
        // not 599.
        EXPECT_TRUE(w->rect().adjusted(0, 0, 0, -4).contains(inWindow))
            << inWindow.bottom() << " " << w->height();
    }
}

TEST_F(SlipImportWindow, ANumberItsFieldCannotHoldIsRefusedAtLoad) {
    struct Case {
        int field;
        const char* value;
        const char* message;  // empty: valid
    };
    // The two plain amounts lie on either side of the limit: 922337203685477 with 15 digits loads
    // and imports, 1000000000000000 with 16 is refused.
    const Case cases[] = {
        {13, "9999999999999999", "Kolom 14 Melebihi Batas Nilai: \"9999999999999999\"; (Baris Ke: 2)"},
        // A rate is refused as its window box refuses it.
        {14, "99999999999999999999",
         "Kolom 15: Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %: \"99999999999999999999\"; (Baris "
         "Ke: "
         "2)"},
        {13, "922337203685477", ""},
        {13, "1000000000000000", "Kolom 14 Melebihi Batas Nilai: \"1000000000000000\"; (Baris Ke: 2)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        frmImportREdEvuvPer42 w;
        // The cases share one database, so the numbers run N1, N2, N3, N4 and no case is refused
        // for a slip an earlier one stored.
        QList<QByteArray> f = line21("N" + QByteArray::number(++n)).split(';');
        f[c.field] = c.value;
        load(w, "title\r\n" + f.join(';') + "\r\n");
        if (*c.message) {
            ASSERT_EQ(rows(w, "lvError"), 1);
            EXPECT_EQ(cell(w, "lvError", 0, 53), QString::fromUtf8(c.message));
            continue;
        }
        // If the row was refused after all, the failure prints the reason from the error list.
        ASSERT_EQ(rows(w, "lvImport"), 1) << cell(w, "lvError", 0, 53).toStdString();
        messages->clear();
        messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
        child<QPushButton>(&w, "cmdInsert")->click();
        ASSERT_GE(messages->texts().size(), 2);
        EXPECT_EQ(messages->texts()[1], QStringLiteral("Data Berhasil DiImpor Sebanyak 1 Baris (Record)"))
            << messages->texts().join('|').toStdString();
    }
}

TEST_F(SlipImportWindow, ThePph2326LayoutFollowsThePeriod) {
    frmImportREdEvuvPer42 w;
    child<QRadioButton>(&w, "optPasal_2")->click();
    struct Case {
        int month, year;
        int validColumns, errorColumns;
        bool refused;
    };
    // 55 semicolons make 56 empty fields. With the row number in front that is the 57 columns
    // expected for October 2008, and the message makes 58.
    const QByteArray older = "title\r\n" + QByteArray(55, ';') + "\r\n";
    for (const Case& c : {Case{10, 2008, 57, 58, false}, Case{11, 2008, 69, 70, true}}) {
        SCOPED_TRACE(c.month);
        child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(c.month - 1);
        child<QDateEdit>(&w, "DtThPajak")->setDate(QDate(c.year, 1, 1));
        messages->clear();
        // The same bytes are loaded for both periods, so the different outcome comes from the
        // chosen month alone.
        load(w, older);
        EXPECT_EQ(columns(w, "lvImport"), c.validColumns);
        EXPECT_EQ(columns(w, "lvError"), c.errorColumns);
        if (c.refused) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_EQ(
                messages->texts().first(),
                QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! "
                               "(Baris Ke: 2)\r\n\r\nProses Impor Bukti Potong Dibatalkan"));
            EXPECT_EQ(buttons(w), QStringLiteral("100"));
        } else {
            // The field count fits, so the file is accepted. The row then lands in the error list
            // because its fields are empty.
            EXPECT_EQ(rows(w, "lvError"), 1);
        }
    }
}

// Opened from its menu item, the window and the picker sit centred across the
// main window (the whole screen in the program) and 600 twips above its
// middle.
TEST_F(SlipImportWindow, TheWindowOpensCentredAndAboveTheMiddle) {
    frmMenu menu;
    // The right has to be set before refresh(), which is followed by the click on the item.
    shell().gHakMenu.set(QLatin1StringView("sMnuImporBP"), true);
    mCommon::SetMenuPermission(true);
    menu.menuLock().refresh();
    menu.setGeometry(0, 0, 1500, 1000);
    ASSERT_TRUE(mv::test::showActive(menu));
    menu.item(QStringLiteral("sMnuImporBP"))->trigger();
    QApplication::processEvents();
    auto* w = menu.findChild<frmImportREdEvuvPer42*>();
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    // Frame sizes are used on both sides, since the title bars and borders count in the placement.
    const QSize main = menu.frameGeometry().size();
    const QSize own = sub->frameGeometry().size();
    EXPECT_EQ(sub->pos().x(), (main.width() - own.width()) / 2);
    // With a main window 1000 high, a child 700 high and 600 twips making 40 pixels, the top is
    // 150 - 40 = 110. A child 960 high would give 20 - 40, which is held at 0.
    EXPECT_EQ(sub->pos().y(), std::max(0, (main.height() - own.height()) / 2 - mv::twipsToPixels(600)));
    EXPECT_EQ(menu.menuLock().count(), 1);
    sub->close();
    QApplication::processEvents();

    // release() gives up the registry's owning pointer, so the picker is handed to the main window
    // and the test deletes nothing.
    QWidget* picker =
        menu.openChild(mv::WindowRegistry::create(QStringLiteral("frmpilihmasapajak"), nullptr).release());
    auto* pickerFrame = qobject_cast<QMdiSubWindow*>(picker->parentWidget());
    ASSERT_TRUE(pickerFrame);
    EXPECT_EQ(pickerFrame->pos(), mv::childPosition(main, pickerFrame->frameGeometry().size()));
    pickerFrame->close();
    QApplication::processEvents();
    // The permission is process-wide and is switched off again for the tests that follow.
    mCommon::SetMenuPermission(false);
}

// PPh 4(2): the stock exchanges added are those of the rows that load
// valid, and a payment's NTPP once stored is used.
TEST_F(SlipImportWindow, Pph42ExchangesComeFromValidRowsOnly) {
    frmImportREdEvuvPer42 w;
    child<QRadioButton>(&w, "optPasal_3")->click();
    // Builds a 59 field row with its line end included, unlike line21. Only F113311 rows name a
    // recipient, and for them field9 is the exchange.
    const auto line = [](const QByteArray& code, const QByteArray& number, const QByteArray& field9) {
        QList<QByteArray> f(59, "");
        f[0] = code;
        f[1] = "5";
        f[2] = "2009";
        f[3] = "0";
        if (code == "F113311") {
            f[4] = "987654324012000";
            f[5] = "PT PENERIMA";
            f[6] = "JL MAWAR 1";
        }
        f[7] = number;
        f[8] = "15/05/2009";
        f[9] = field9;
        f[12] = "1000000";
        f[14] = "1000";
        return f.join(';') + "\r\n";
    };
    const QByteArray paid = line("FSewaTnhBgn", "1234567890123456", "JL MELATI 3");
    load(w, "title\r\n" + line("F113311", "S1", "BALI") + line("F113311", "S2", "bali") +
                line("F113311", "-", "LOMBOK") + paid);
    EXPECT_EQ(rows(w, "lvImport"), 3);
    ASSERT_EQ(rows(w, "lvError"), 1);
    EXPECT_EQ(cell(w, "lvError", 0, columns(w, "lvError") - 1),
              QStringLiteral("Nomor Bukti Potong Tidak Valid; (Baris Ke: 4)"));
    messages->clear();
    messages->answer(mv::Answer::Yes);
    messages->answer(mv::Answer::Ok);
    messages->answer(mv::Answer::No);
    child<QPushButton>(&w, "cmdInsert")->click();
    ASSERT_GE(messages->texts().size(), 2) << messages->texts().join('|').toStdString();
    EXPECT_EQ(messages->texts()[1], QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)"));
    // "BALI" and "bali" count as one exchange. UPPER finds it whichever spelling was stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BURSA WHERE UPPER(BURSA) = 'BALI'"), 1);
    // LOMBOK appears only in the refused row, so it must not have been added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BURSA WHERE UPPER(BURSA) = 'LOMBOK'"), 0);

    load(w, "title\r\n" + paid);
    EXPECT_EQ(rows(w, "lvImport"), 0);
    ASSERT_EQ(rows(w, "lvError"), 1);
    // For the payment row the 16 digit number is checked as an NTPP, so loading the stored one
    // again is refused with its own message.
    EXPECT_EQ(cell(w, "lvError", 0, columns(w, "lvError") - 1),
              QStringLiteral("NTPP Telah Dipakai; (Baris Ke: 2)"));
}

// The titles come from static functions, so this test needs neither the fixture's database nor a
// window.
TEST(SlipImportTitles, Pph22NamesTheCounterpartyByTheCollectorStatus) {
    EXPECT_EQ(SlipImportLoad::leadingTitles(QStringLiteral("22"), true).mid(5, 3),
              (QStringList{QStringLiteral("NPWP WP Dipungut"), QStringLiteral("Nama WP Dipungut"),
                           QStringLiteral("Alamat WP Dipungut")}));
    EXPECT_EQ(SlipImportLoad::leadingTitles(QStringLiteral("22"), false).mid(5, 3),
              (QStringList{QStringLiteral("NPWP WP Pemungut"), QStringLiteral("Nama WP Pemungut"),
                           QStringLiteral("Alamat WP Pemungut")}));
    struct Case {
        const char* article;
        bool layout2009;
        int columns;
    };
    // The totals include the message column, so article 21 gives 10 leading and 44 further titles,
    // the 54 columns of the error list. Article 23 is tried with both layouts: 58 and 70, as the
    // window shows for October and November 2008.
    for (const Case& c : {Case{"21", false, 54}, Case{"22", false, 41}, Case{"23", false, 58},
                          Case{"23", true, 70}, Case{"4", false, 61}, Case{"15", false, 17}}) {
        SCOPED_TRACE(c.article);
        EXPECT_EQ(
            10 + SlipImportLoad::furtherTitles(QString::fromLatin1(c.article),
                                               mv::test::layoutOf(QStringLiteral("F113203"), c.layout2009))
                     .size(),
            c.columns);
        // The message title has to stay last, because the tests above read the reason for a
        // refusal from the last column.
        EXPECT_EQ(SlipImportLoad::furtherTitles(QString::fromLatin1(c.article),
                                                mv::test::layoutOf(QStringLiteral("F113203"), c.layout2009))
                      .last(),
                  QStringLiteral("Keterangan Tidak Valid"));
    }
}

}  // namespace
