// Every statement of each write path of the profile and partner windows made
// to fail in turn: the database stays as it was, the user is told once, and
// no success text appears.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "FrmProfile.h"
#include "PartnerFile.h"
#include "ProfileFixture.h"
#include "frmImportWP.h"
#include "frmInputDataWP.h"
#include "frmTabelWP.h"
#include "mv/CheckListView.h"
#include "mv/NpwpBox.h"
#include "mv/test/Faults.h"

namespace {

// Each test brings its window to the point just before the write and hands only the writing action
// to the sweep, which may run it many times. The checks after the sweep then count what the one
// landed run left behind.
class WritePathFaults : public ProfileFixture {
  protected:
    // The base runs first because it resets the shell and clears injected faults; the history
    // table is added here for the move to another tax office.
    void SetUp() override {
        ProfileFixture::SetUp();
        createKppHistory();
        // The wrapper is built on the scripted messages, so sweep() can go on reading the texts
        // from them. The service it displaces is kept for TearDown.
        previous_ = mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(*messages));
        // Fifteen digits: 01234567, its check digit, office 901 and the default tail 000.
        npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    }
    void TearDown() override {
        // Put back while the fixture's messages still exist, since the installed wrapper refers to
        // them.
        mv::setMessageService(previous_);
        ProfileFixture::TearDown();
    }

    void addPartner(const QString& n, const QString& name) {
        // The insert names no columns, so its eight values must match the table's columns in
        // number and order.
        cn().execute(QStringLiteral("INSERT INTO PARTNER_INFO VALUES (?, ?, '-', 2, 'JL A', '', '', '')"),
                     {n, name});
    }
    // Sweeps `action` and checks that its success text came only once it
    // landed; gives the number of statements swept.
    int sweep(const QString& success, const std::function<void()>& action) {
        // The second callback's result is how the sweep learns that a run landed, here by the
        // success text being among those shown.
        const int n = mv::test::sweepFaults(
            *messages, [this] { return mv::test::snapshot(cn()); },
            [&] {
                action();
                return messages->texts().contains(success);
            });
        return n;
    }

    QString npwp;
    std::shared_ptr<mv::MessageService> previous_;
};

TEST_F(WritePathFaults, NewPartnerInThePartnerTable) {
    frmTabelWP w;
    ASSERT_TRUE(showActive(w));
    child<QPushButton>(&w, "cmdTambah")->click();
    child<mv::NpwpBox>(&w, "mskNPWP")->setDigits(npwp);
    child<QLineEdit>(&w, "txtFld_0")->setText(QStringLiteral("PT BARU"));
    child<QPlainTextEdit>(&w, "txtFld_1")->setPlainText(QStringLiteral("JL BARU"));
    // The lower bound keeps the test from passing on a sweep that met no statement, while leaving
    // room for more.
    EXPECT_GE(sweep(QStringLiteral("Data Berhasil Disimpan"),
                    [&] { child<QPushButton>(&w, "cmdSimpan")->click(); }),
              2);
    // Exactly one row: the failed runs left none and the landed run inserted once.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp}), 1);
}

TEST_F(WritePathFaults, ChangedAndDeletedPartners) {
    addPartner(npwp, QStringLiteral("PT LAMA"));
    addPartner(QStringLiteral("000000000000000"), QStringLiteral("TOKO A"));
    // Ordered by NPWP: the nil NPWP first.
    const auto tick = [](frmTabelWP& w, int row) {
        auto* list = child<mv::CheckListView>(&w, "lvTabelWP");
        // visualItemRect() answers in viewport coordinates, so the click below goes to the
        // viewport and not to the list.
        const QRect rect = list->visualItemRect(list->item(row, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    };
    {
        // This window ends with its block, so the deletion below starts from a newly built one.
        frmTabelWP w;
        ASSERT_TRUE(showActive(w));
        // Row 0 is 000000000000000 and row 1 is 01234567..., so PT LAMA is the partner edited.
        tick(w, 1);
        child<QPushButton>(&w, "cmdEdit")->click();
        child<QLineEdit>(&w, "txtFld_0")->setText(QStringLiteral("PT GANTI"));
        EXPECT_GE(sweep(QStringLiteral("Data Berhasil Disimpan"),
                        [&] { child<QPushButton>(&w, "cmdSimpan")->click(); }),
                  2);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NAMA_WP_PARTNER = 'PT GANTI'")), 1);
    }
    frmTabelWP w;
    ASSERT_TRUE(showActive(w));
    child<QCheckBox>(&w, "chkAll")->setChecked(true);
    EXPECT_GE(
        sweep(QStringLiteral("Data Berhasil Dihapus"), [&] { child<QPushButton>(&w, "cmdHapus")->click(); }),
        2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")), 0);
}

TEST_F(WritePathFaults, NewPartnerDialog) {
    QWidget caller;
    Shell& s = shell();
    // The constructor takes only the parent; the caller, mode and number travel through the shell
    // and are set before the dialog is built.
    s.gKdFormPemanggil = QStringLiteral("F113301");
    s.gModeInputWP[1] = 1;
    s.gNPWPBaru = npwp;
    frmInputDataWP dialog(&caller);
    dialog.show();
    child<QLineEdit>(&dialog, "txtfld_1")->setText(QStringLiteral("PT BARU"));
    child<QPlainTextEdit>(&dialog, "txtfld_2")->setPlainText(QStringLiteral("JL BARU"));
    auto* ok = child<QPushButton>(&dialog, "Command1");
    // A click() on a disabled button does nothing, so the test enables it itself.
    ok->setEnabled(true);
    // The dialog tells of a failure and closes only once the partner is stored.
    EXPECT_GE(mv::test::sweepFaults(
                  *messages, [this] { return mv::test::snapshot(cn()); },
                  [&] {
                      ok->click();
                      return dialog.result() == QDialog::Accepted;
                  }),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp}), 1);
}

TEST_F(WritePathFaults, PartnerImport) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("in.csv"));
    {
        // The file closes at the end of this block, which flushes its lines before the window
        // reads them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PartnerFile::kTitleLine.toLatin1() + "\r\n");
        f.write(npwp.toLatin1() + ";PT A;-;2;JL A;;;\r\n");
        // Two partners share the nil NPWP, and the final count of 3 expects both to be stored.
        f.write("000000000000000;TOKO B;-;1;PASAR B;;;\r\n000000000000000;TOKO C;-;1;PASAR C;;;\r\n");
    }
    frmImportWP w;
    dialogs->answer(file);
    child<QPushButton>(&w, "cmdGetFile")->click();
    child<QPushButton>(&w, "cmdLoad")->click();
    // Stops here if a line was not accepted, as the sweep would then cover fewer partners than
    // intended.
    ASSERT_EQ(child<QTableWidget>(&w, "lvValid")->rowCount(), 3);
    EXPECT_GE(sweep(QStringLiteral("Insert Tabel Wajib Pajak Selesai"),
                    [&] { child<QPushButton>(&w, "cmdInsert")->click(); }),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")), 3);
}

TEST_F(WritePathFaults, MoveToAnotherTaxOffice) {
    cn().execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) "
                                "VALUES (?, ?, 'PT LAMA', 'JL LAMA', 'Bukan Pemungut')"),
                 {npwp, npwp});
    shell().gNPWP = npwp;
    FrmProfile w;
    w.show();
    const int swept = sweep(QStringLiteral("Kode KPP Berhasil Diupdate"), [&] {
        // Armed inside the action, before the click that opens the dialog, so that every run of
        // the sweep has its own handler.
        whenModal([](QWidget* dialog) {
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtNewKppCode"))->setText(QStringLiteral("123"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        child<QPushButton>(&w, "cmdPindahKPP")->click();
    });
    EXPECT_GE(swept, 3);
    // Only digits ten to twelve change: 901 becomes 123, while the first nine and the last three
    // stay.
    const QString moved = npwp.left(9) + QStringLiteral("123") + npwp.right(3);
    EXPECT_EQ(cn().scalar(QStringLiteral("SELECT NPWP FROM PROFILE")).toString(), moved);
    // Joining all rows also proves there is just one: a leftover from a failed run would add a
    // comma and a second number.
    EXPECT_EQ(cn().scalar(QStringLiteral("SELECT GROUP_CONCAT(NPWP) FROM KPP_HISTORY")).toString(), npwp);
    EXPECT_EQ(shell().gNPWP, moved);
}

}  // namespace
