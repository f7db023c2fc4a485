// The partner table window, the picker, the new partner dialog and the
// hand-off of the chosen partner into the window that asked for it.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "PartnerFile.h"
#include "PartnerReceiver.h"
#include "ProfileFixture.h"
#include "frmDaftarWajibPajak.h"
#include "frmImportWP.h"
#include "frmInputDataWP.h"
#include "frmTabelWP.h"
#include "mv/CheckListView.h"
#include "mv/NpwpBox.h"
#include "mv/Vb.h"

namespace {

using mv::Answer;

// A slip or payment window as the later issues build them: its own boxes,
// and its rows of the hand-off table as its code.
class StandIn : public QWidget, public PartnerReceiver {
  public:
    // The object names are what npwp() and fld() search for. The ten numbers are exactly those
    // receivePartner writes to, so a new branch there that uses another number needs it added
    // here, or fld() returns null.
    explicit StandIn(QString code) : code_(std::move(code)) {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"mskNPWPLT", "mskNPWP"}) {
            auto* box = new mv::NpwpBox(this);
            box->setObjectName(QLatin1StringView(name));
            layout->addWidget(box);
        }
        for (int i : {0, 2, 3, 4, 5, 7, 32, 33, 35, 37}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txtfld_%1").arg(i));
            layout->addWidget(box);
        }
    }
    // Delivery compares this code with gKdFormPemanggil, so of several open windows the one with
    // the matching code gets the partner.
    QString partnerCode() const override { return code_; }

    // The code picks the boxes, and for two codes a shell variable narrows the choice further. The
    // count goes up before any branch, so a call that fills nothing still shows in `received`. The
    // last argument of putNameAddress decides the tab stops: true leaves the boxes reachable by
    // click alone, false keeps them in the tab order.
    void receivePartner(const PartnerPick& p, Source source) override {
        ++received;
        const Shell& s = shell();
        if (code_ == u"F113301") {
            putMasked(npwp("mskNPWPLT"), p.npwp);
            putNameAddress(fld(4), fld(5), p, true);
        } else if (code_ == u"F113312") {
            // Kinds 1 and 2 share one set of boxes and kind 3 has its own. Any other value, such
            // as 4, falls through and leaves the window as it was.
            if (s.gJenisBP == 1 || s.gJenisBP == 2) {
                putMasked(npwp("mskNPWPLT"), p.npwp);
                putNameAddress(fld(37), fld(0), p, true);
            } else if (s.gJenisBP == 3) {
                putMasked(npwp("mskNPWP"), p.npwp);
                putNameAddress(fld(32), fld(35), p, true);
            }
        } else if (code_ == u"frmPPh22MigasFinal") {
            if (s.gJenisWP == u"Pemungut") {
                // From the new partner dialog the mask is reset before the digits go in; from the
                // picker they are put straight in.
                if (source == Source::NewPartnerDialog) resetMask(npwp("mskNPWPLT"));
                putMasked(npwp("mskNPWPLT"), p.npwp);
                putNameAddress(fld(2), fld(3), p, true);
            } else {
                // This is a plain line edit without a mask, so the separators have to be part of
                // the text: 01.234.567.x-901.000, with x for the check digit.
                putPlainFormatted(fld(33), p.npwp);
                putNameAddress(fld(32), fld(35), p, false);
            }
        } else if (code_ == u"D113202") {
            // The two sources differ in the form in which the NPWP enters the masked box, yet
            // digits() must read back the same 15 digits after either.
            if (source == Source::Picker)
                putMaskedFormatted(npwp("mskNPWP"), p.npwp);
            else
                putMasked(npwp("mskNPWP"), p.npwp);
            putNameAddress(fld(7), fld(0), p, false);
        }
    }

    mv::NpwpBox* npwp(const char* name) { return findChild<mv::NpwpBox*>(QLatin1StringView(name)); }
    QLineEdit* fld(int i) { return findChild<QLineEdit*>(QStringLiteral("txtfld_%1").arg(i)); }
    int received = 0;

  private:
    QString code_;
};

class PartnerWindows : public ProfileFixture {
  protected:
    // Writes straight to the table, past every check of the windows, so a test can store any NPWP
    // it likes. The invoice code is "-" and the last three columns are empty.
    void add(const QString& npwp, const QString& name, int kind = 2,
             const QString& address = QStringLiteral("JL A")) {
        cn().execute(QStringLiteral("INSERT INTO PARTNER_INFO VALUES (?, ?, '-', ?, ?, '', '', '')"),
                     {npwp, name, kind, address});
    }
    // n partners with distinct NPWPs that need no check digit of their own.
    void addMany(int n) {
        // "9" followed by the number padded to 14 places makes 15 digits: 7 gives 900000000000007
        // with the name "PT 7". NPWP order and insertion order are therefore the same.
        for (int i = 0; i < n; ++i)
            add(QStringLiteral("9%1").arg(i, 14, 10, QChar(u'0')), QStringLiteral("PT %1").arg(i));
    }
    int partners() const { return count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")); }

    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the table widget itself.
    static void clickRow(QTableWidget* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Opens the picker over `caller`, runs `act` in it, and lets it close.
    void pick(QWidget* caller, std::function<void(QWidget*)> act) {
        // exec() blocks until the picker closes, so the action must be registered before it. An
        // action that clicks "cmdOK" may already have closed the window, hence the check before
        // close(); an action that leaves it open would otherwise keep exec() from returning.
        whenModal([act](QWidget* w) {
            ASSERT_TRUE(w);
            act(w);
            if (w->isVisible()) w->close();
        });
        frmDaftarWajibPajak picker(caller);
        picker.exec();
    }
};

TEST_F(PartnerWindows, PagesCountAsManyAsTheRowsNeed) {
    // A page holds 50 rows: 100 rows fill two pages exactly and the 101st opens a third. An empty
    // table still counts as one page, so the text never reads "1 Dari 0".
    const std::pair<int, int> cases[] = {{0, 1}, {49, 1}, {100, 2}, {101, 3}};
    for (const auto& [rows, pages] : cases) {
        // Each round starts from an empty table; otherwise the rows would add up and addMany would
        // insert the same NPWPs again.
        cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO"));
        addMany(rows);
        frmTabelWP w;
        ASSERT_TRUE(showActive(w));
        auto* page = child<QLineEdit>(&w, "txtPage");
        EXPECT_EQ(page->text(), QStringLiteral("Halaman 1 Dari %1 Halaman").arg(pages)) << rows;
        child<QPushButton>(&w, "cmdFirstLast_1")->click();
        // arg() replaces both places marked %1, so the shown page must equal the page count, which
        // means the button went to the last page.
        EXPECT_EQ(page->text(), QStringLiteral("Halaman %1 Dari %1 Halaman").arg(pages)) << rows;
        if (rows == 101) {
            auto* list = child<mv::CheckListView>(&w, "lvTabelWP");
            // Rows 1 to 100 fill the first two pages, so the third holds one row. Its number is 1
            // and not 101, because the numbering starts again on each page.
            ASSERT_EQ(list->rowCount(), 1);
            EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("1"));
            child<QPushButton>(&w, "cmdNextPrevPg_1")->click();  // past the last page: nothing
            EXPECT_EQ(page->text(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
        }
    }
}

TEST_F(PartnerWindows, ASecondNilNpwpPartnerNeedsAnotherNameOrAddress) {
    add(QStringLiteral("000000000000000"), QStringLiteral("TOKO A"), 2, QStringLiteral("PASAR A"));
    frmTabelWP w;
    ASSERT_TRUE(showActive(w));
    // Goes through a whole entry in the first window. The name is typed in small letters while the
    // stored one is in capitals, so a match shows that the comparison does not depend on how the
    // user typed it. The answer Yes is there in case the save question comes up.
    auto enter = [&](const QString& address) {
        messages->clear();
        child<QPushButton>(&w, "cmdTambah")->click();
        child<mv::NpwpBox>(&w, "mskNPWP")->setDigits(QStringLiteral("000000000000000"));
        child<QLineEdit>(&w, "txtFld_0")->setText(QStringLiteral("toko a"));
        child<QPlainTextEdit>(&w, "txtFld_1")->setPlainText(address);
        messages->answer(Answer::Yes);
        child<QPushButton>(&w, "cmdSimpan")->click();
    };
    enter(QStringLiteral("pasar a"));
    // The list holds this one message and no save question: the duplicate check comes first and
    // stops the save. The name and address are shown in capitals, as stored.
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("NPWP Nihil Dengan : \r\n\r\nNama     : TOKO A\r\n"
                                         "Alamat   : PASAR A\r\n\r\nTersebut Telah Terdaftar")});
    EXPECT_EQ(partners(), 1);
    child<QPushButton>(&w, "cmdTutup")->click();

    frmTabelWP again;
    ASSERT_TRUE(showActive(again));
    w.close();
    messages->clear();
    // The steps of `enter` are repeated because that lambda is bound to the first window. The name
    // is the same as before and the address differs, which is enough to make it another partner.
    child<QPushButton>(&again, "cmdTambah")->click();
    child<mv::NpwpBox>(&again, "mskNPWP")->setDigits(QStringLiteral("000000000000000"));
    child<QLineEdit>(&again, "txtFld_0")->setText(QStringLiteral("toko a"));
    child<QPlainTextEdit>(&again, "txtFld_1")->setPlainText(QStringLiteral("pasar b\r\nblok 2"));
    messages->answer(Answer::Yes);
    child<QPushButton>(&again, "cmdSimpan")->click();
    // Saving takes two messages, the question that uses up the queued Yes and then the
    // confirmation.
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan?"),
                                              QStringLiteral("Data Berhasil Disimpan")}));
    // The typed address "pasar b\r\nblok 2" is stored in capitals with its line break as a single
    // blank. No kind was chosen in this entry, and 2 is what gets stored.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE ALAMAT_PARTNER = 'PASAR B BLOK 2' AND "
                             "JENIS_WP_PARTNER = 2")),
        1);
}

TEST_F(PartnerWindows, DeletingTakesTheTickedRowsOfTheShownPageOnly) {
    addMany(60);
    frmTabelWP w;
    ASSERT_TRUE(showActive(w));
    // With 60 partners and 50 to a page, the second page shows the last ten, PT 50 to PT 59.
    child<QPushButton>(&w, "cmdNextPrevPg_1")->click();
    auto* list = child<mv::CheckListView>(&w, "lvTabelWP");
    ASSERT_EQ(list->rowCount(), 10);
    // Ticks the ten rows on show. If it reached the whole table, the count below would be 0
    // instead of 50.
    child<QCheckBox>(&w, "chkAll")->setChecked(true);
    messages->answer(Answer::Yes);
    child<QPushButton>(&w, "cmdHapus")->click();
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus?"),
                                              QStringLiteral("Data Berhasil Dihapus")}));
    EXPECT_EQ(partners(), 50);
    // PT 0 and PT 49 are the first and last rows of page one, so both ends of the page that was
    // not shown are checked.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NAMA_WP_PARTNER IN ('PT 0', 'PT 49')")),
        2);

    // A click ticks one row alone; Ubah then changes that one.
    clickRow(list, 2);
    // This second click has to take the tick away from row 2, so that one row is left for
    // "cmdEdit" to work on.
    clickRow(list, 4);
    // The click also loads the row into the entry boxes; column 3 is the name.
    EXPECT_EQ(child<QLineEdit>(&w, "txtFld_0")->text(), list->item(4, 3)->text());
    messages->clear();
    child<QPushButton>(&w, "cmdEdit")->click();
    // A refusal would show a message, so silence together with changing() means the window
    // accepted the single ticked row.
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_TRUE(w.changing());
}

TEST_F(PartnerWindows, ThePickerSearchesAndHandsTheChosenRowToItsCaller) {
    const QString alfa = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    add(validNpwp(QStringLiteral("07654321"), QStringLiteral("123")), QStringLiteral("PT BETA"));
    add(alfa, QStringLiteral("PT ALFA JAYA"), 2, QStringLiteral("JL ALFA"));
    add(validNpwp(QStringLiteral("05555555"), QStringLiteral("001")), QStringLiteral("CV ALFABET"));
    // Both windows are open at once, so the counts below show that the partner goes to the window
    // named by gKdFormPemanggil and to no other.
    StandIn slip(QStringLiteral("F113301"));
    StandIn list(QStringLiteral("D113202"));
    shell().gKdFormPemanggil = QStringLiteral("F113301");

    pick(&slip, [&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("TabelData1"));
        EXPECT_EQ(grid->rowCount(), 3);
        // Before a search the list shows the NPWP with separators. Row 1 fits insertion order as
        // well as name order, so this line does not settle which one the picker uses.
        EXPECT_EQ(grid->item(1, 0)->text(), mv::vb::Format(alfa, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
        auto* query = w->findChild<QLineEdit*>(QStringLiteral("txtQuery"));
        auto* find = w->findChild<QPushButton*>(QStringLiteral("cmdCari"));
        // There is text but no search field chosen yet, so the picker refuses. The blanks around
        // the word matter later: without trimming, no name would contain it.
        query->setText(QStringLiteral("  alfa  "));
        find->click();
        EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Pilih Kriteria Pencarian")});
        w->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
        // A text of blanks counts as empty, even with a search field chosen. The first message is
        // still in the list, hence last().
        query->setText(QStringLiteral("   "));
        find->click();
        EXPECT_EQ(messages->texts().last(), QStringLiteral("Anda Belum Menentukan Kriteria Pencarian"));
        messages->clear();
        query->setText(QStringLiteral("  alfa  "));
        find->click();
        EXPECT_TRUE(messages->shown().isEmpty());
        // "alfa" matches PT ALFA JAYA and CV ALFABET, whatever the case of the letters and
        // wherever the word stands in the name. PT BETA drops out.
        ASSERT_EQ(grid->rowCount(), 2);
        // The order of the hits is left open here, so the row is looked up by its name.
        const int row = grid->item(0, 1)->text() == u"PT ALFA JAYA" ? 0 : 1;
        EXPECT_EQ(grid->item(row, 0)->text(), alfa);  // a search shows the NPWP as stored
        grid->selectRow(row);
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // The shell variables keep the choice after the picker has gone, with the NPWP as bare digits.
    EXPECT_EQ(shell().gNPWPPartner, alfa);
    EXPECT_EQ(shell().gNamaPartner, QStringLiteral("PT ALFA JAYA"));
    EXPECT_EQ(shell().gAlamatPartner, QStringLiteral("JL ALFA"));
    EXPECT_EQ(slip.received, 1);
    EXPECT_EQ(list.received, 0);
    EXPECT_EQ(slip.npwp("mskNPWPLT")->digits(), alfa);
    EXPECT_EQ(slip.fld(4)->text(), QStringLiteral("PT ALFA JAYA"));
    EXPECT_EQ(slip.fld(5)->text(), QStringLiteral("JL ALFA"));
    // ClickFocus takes the box out of the tab order while a mouse click can still enter it.
    EXPECT_EQ(slip.fld(4)->focusPolicy(), Qt::ClickFocus);

    // The list window takes the NPWP in display form; its tab stops stay.
    shell().gKdFormPemanggil = QStringLiteral("D113202");
    // Without a search the chosen cell holds the NPWP with separators, the other form from the one
    // picked above. The digits must come out the same, so the masked box may not count the
    // separators as input.
    pick(&list, [](QWidget* w) {
        w->findChild<QTableWidget*>(QStringLiteral("TabelData1"))->selectRow(1);
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_EQ(list.npwp("mskNPWP")->digits(), alfa);
    EXPECT_EQ(list.fld(7)->focusPolicy(), Qt::StrongFocus);

    // Closing by the close box hands nothing over.
    slip.fld(4)->clear();
    shell().gKdFormPemanggil = QStringLiteral("F113301");
    // The box was emptied first because it still held the name from the first pick; text in it now
    // could come from nothing but a new delivery.
    pick(&slip, [](QWidget* w) { w->close(); });
    EXPECT_TRUE(slip.fld(4)->text().isEmpty());
    EXPECT_EQ(slip.received, 1);
}

// OK with nothing picked, in an empty picker or after a search that found
// nothing, leaves the NPWP, name and address the user typed in the calling
// window as they were.
TEST_F(PartnerWindows, OkWithNothingPickedKeepsWhatTheCallerHolds) {
    const QString typed = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    StandIn slip(QStringLiteral("F113301"));
    // The window must be shown and active, since the NPWP is typed by key events into the box that
    // has the focus.
    ASSERT_TRUE(mv::test::showActive(slip));
    shell().gKdFormPemanggil = QStringLiteral("F113301");
    slip.npwp("mskNPWPLT")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(slip.npwp("mskNPWPLT"), typed);
    ASSERT_EQ(slip.npwp("mskNPWPLT")->digits(), typed);
    mv::test::typeInto(slip.fld(4), QStringLiteral("PT KETIK"), Qt::Key_unknown);
    // `before` prepares the picker, then OK is clicked by mouse. The picker must close as usual,
    // but without calling receivePartner at all: a delivery of empty values would wipe what was
    // typed.
    const auto okWith = [&](const std::function<void(QWidget*)>& before) {
        pick(&slip, [&](QWidget* w) {
            before(w);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(slip.received, 0);
        EXPECT_EQ(slip.npwp("mskNPWPLT")->digits(), typed);
        EXPECT_EQ(slip.fld(4)->text(), QStringLiteral("PT KETIK"));
    };
    // The table is still empty here, so there is no row that could be picked.
    okWith([](QWidget*) {});
    add(validNpwp(QStringLiteral("07654321"), QStringLiteral("123")), QStringLiteral("PT BETA"));
    // One partner exists now, but the search for ALFA leaves the list empty. A row that was on
    // show before the search must not be handed over.
    okWith([](QWidget* w) {
        QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
        mv::test::typeInto(w->findChild<QLineEdit*>(QStringLiteral("txtQuery")), QStringLiteral("ALFA"));
    });
    // A single message in all: the search ran although "cmdCari" was not clicked, and OK in the
    // empty picker said nothing either time.
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Data Dengan Kriteria Tersebut Tidak Berhasil Ditemukan")});
}

TEST_F(PartnerWindows, TheVariantDecidesWhichBoxesTakeThePartner) {
    const PartnerPick p{validNpwp(QStringLiteral("01234567"), QStringLiteral("901")), QStringLiteral("PT A"),
                        QStringLiteral("JL A")};
    StandIn rent(QStringLiteral("F113312"));
    shell().gKdFormPemanggil = QStringLiteral("F113312");
    // Value 4 comes last and belongs to no branch. deliver() still returns true for it, so the
    // result tells that a window with the code was found, not that boxes were filled.
    for (int variant : {1, 3, 4}) {
        shell().gJenisBP = variant;
        // The masked boxes are line edits as well, so this empties them too. Otherwise the NPWP
        // from value 3 would still stand there for value 4.
        for (QLineEdit* box : rent.findChildren<QLineEdit*>()) box->clear();
        EXPECT_TRUE(PartnerReceiver::deliver(p, PartnerReceiver::Source::Picker));
        EXPECT_EQ(rent.fld(37)->text(), variant == 1 ? p.nama : QString()) << variant;
        EXPECT_EQ(rent.fld(32)->text(), variant == 3 ? p.nama : QString()) << variant;
        EXPECT_EQ(rent.npwp("mskNPWP")->digits(), variant == 3 ? p.npwp : QString()) << variant;
    }

    // A PPh 22 payment window: the collector status decides.
    StandIn migas(QStringLiteral("frmPPh22MigasFinal"));
    shell().gKdFormPemanggil = QStringLiteral("frmPPh22MigasFinal");
    // Any text other than "Pemungut" takes the other branch: the NPWP goes with its separators
    // into a plain box, and the name box stays in the tab order.
    shell().gJenisWP = QStringLiteral("Bukan Pemungut");
    PartnerReceiver::deliver(p, PartnerReceiver::Source::Picker);
    EXPECT_EQ(migas.fld(33)->text(), mv::vb::Format(p.npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
    EXPECT_EQ(migas.fld(32)->focusPolicy(), Qt::StrongFocus);
    shell().gJenisWP = QStringLiteral("Pemungut");
    // The box is filled with nines first, so a digit left over from the old content would show up
    // in the comparison.
    migas.npwp("mskNPWPLT")->setDigits(QStringLiteral("999999999999999"));
    PartnerReceiver::deliver(p, PartnerReceiver::Source::NewPartnerDialog);
    EXPECT_EQ(migas.npwp("mskNPWPLT")->digits(), p.npwp);

    // None of the open windows has this code, so the partner finds no taker and the caller learns
    // it from the false result.
    shell().gKdFormPemanggil = QStringLiteral("F113399");
    EXPECT_FALSE(PartnerReceiver::deliver(p, PartnerReceiver::Source::Picker));
}

TEST_F(PartnerWindows, TheNewPartnerDialogStoresTheKindOfItsCallerAndHandsThePartnerOver) {
    const QString npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    // Two callers of each kind. The user is not asked for the kind, so the code in
    // gKdFormPemanggil decides what is stored.
    const std::pair<const char*, int> cases[] = {
        {"D113202", 1}, {"D113203", 1}, {"F113301", 2}, {"frmPPh22Impor", 2}};
    // This is the one receiver that is open, and its code matches the first case alone. In the
    // other three the partner is stored all the same, with no window to take it.
    StandIn list(QStringLiteral("D113202"));
    for (const auto& [code, kind] : cases) {
        cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO"));
        Shell& s = shell();
        // The dialog takes its caller and its NPWP from the shell, so these have to be set before
        // it is built.
        s.gKdFormPemanggil = QLatin1StringView(code);
        s.gModeInputWP[1] = 1;
        s.gNPWPBaru = npwp;
        whenModal([](QWidget* w) {
            ASSERT_TRUE(w);
            auto* npwpBox = w->findChild<QLineEdit*>(QStringLiteral("txtfld_0"));
            // The NPWP was settled by the caller, so it is shown but cannot be changed here.
            EXPECT_TRUE(npwpBox->isReadOnly());
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command1"));
            EXPECT_FALSE(ok->isEnabled());
            auto* name = w->findChild<QLineEdit*>(QStringLiteral("txtfld_1"));
            // The focus starts on the first box that can be filled in.
            EXPECT_EQ(QApplication::focusWidget(), name);
            // The small letters and the separator must both be gone from the stored name: "pt
            // baru;" becomes PT BARU.
            name->setText(QStringLiteral("pt baru;"));
            auto* address = w->findChild<QPlainTextEdit*>(QStringLiteral("txtfld_2"));
            // The button's state follows the leaving of boxes, so the focus moves as a user would
            // move it, and pending events are handled before the next step.
            address->setFocus();
            QCoreApplication::processEvents();
            address->setPlainText(QStringLiteral("jl baru\r\nno 1"));
            // The address is filled but still has the focus; moving on to the next box is what
            // enables the button.
            w->findChild<QLineEdit*>(QStringLiteral("txtfld_3"))->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(ok->isEnabled());
            ok->click();
        });
        frmInputDataWP dialog(&list);
        dialog.exec();
        // Unlike the partner table window, this dialog saves without a question and without a
        // confirmation.
        EXPECT_TRUE(messages->shown().isEmpty()) << code;
        // The line break in the address is stored as one blank, and the invoice code and brand
        // that were left out are stored as "-".
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                       "NAMA_WP_PARTNER = 'PT BARU' AND ALAMAT_PARTNER = 'JL BARU NO 1' AND "
                                       "KODE_FAKTUR_PARTNER = '-' AND MEREK_USAHA_PARTNER = '-' AND "
                                       "JENIS_WP_PARTNER = ?"),
                        {npwp, kind}),
                  1)
            << code;
        // The shell variables are set in every case, also when no open window takes the partner.
        EXPECT_EQ(shell().gNamaPartner, QStringLiteral("PT BARU"));
    }
    // The list window of the first case got the NPWP as stored.
    EXPECT_EQ(list.received, 1);
    EXPECT_EQ(list.npwp("mskNPWP")->digits(), npwp);

    // "&Batal" stores and hands over nothing.
    cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO"));
    // The shell still holds the values of the last case, so the dialog has an NPWP to store and
    // the empty table is due to the cancel alone.
    whenModal([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); });
    frmInputDataWP dialog(&list);
    dialog.exec();
    EXPECT_EQ(partners(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Typed as a user types: the name, Enter, the address. "&OK" follows the
// boxes as they are left, so it waits while the focus is still in the
// address and a click on it does nothing yet; leaving the address by Tab
// opens it, and a click stores the partner. The NPWP shows with its mask.
TEST_F(PartnerWindows, TheNewPartnerDialogsOkOpensWhenItsLastBoxIsLeft) {
    const QString npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    StandIn caller(QStringLiteral("F113301"));
    Shell& s = shell();
    s.gKdFormPemanggil = QStringLiteral("F113301");
    s.gModeInputWP[1] = 1;
    s.gNPWPBaru = npwp;
    frmInputDataWP dialog(&caller);
    ASSERT_TRUE(showActive(dialog));
    auto* npwpBox = mv::test::child<mv::NpwpBox>(&dialog, "txtfld_0");
    // Spells out the mask by hand, in groups of 2, 3, 3, 1, 3 and 3 digits, so the expected text
    // does not rest on the formatting function.
    EXPECT_EQ(npwpBox->text(), npwp.left(2) + u'.' + npwp.mid(2, 3) + u'.' + npwp.mid(5, 3) + u'.' +
                                   npwp.mid(8, 1) + u'-' + npwp.mid(9, 3) + u'.' + npwp.mid(12, 3));
    EXPECT_TRUE(npwpBox->isReadOnly());
    auto* ok = mv::test::child<QPushButton>(&dialog, "Command1");
    auto* address = mv::test::child<QPlainTextEdit>(&dialog, "txtfld_2");

    // The keys go to whichever box has the focus, so the opening focus on the name and the step
    // made by Enter are part of the test.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pt baru"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), address);
    QTest::keyClicks(address, QStringLiteral("jl baru"));
    // Both texts are complete by now, yet the address has not been left. A disabled button ignores
    // the click, so the dialog stays open and nothing is stored.
    EXPECT_FALSE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(partners(), 0);

    // Tab must leave the multi-line box and not put a tab character into the address.
    QTest::keyClick(address, Qt::Key_Tab);
    EXPECT_EQ(mv::test::focusName(), QStringLiteral("txtfld_3"));
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                   "NAMA_WP_PARTNER = 'PT BARU' AND ALAMAT_PARTNER = 'JL BARU'"),
                    {npwp}),
              1);
    // The delivery goes through the caller's code, and digits() reads the NPWP back without its
    // mask.
    EXPECT_EQ(caller.npwp("mskNPWPLT")->digits(), npwp);
}

TEST_F(PartnerWindows, ThePartnerNpwpCheckRunsItsRulesInOrder) {
    const QString known = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    add(known, QStringLiteral("PT ADA"));
    struct Case {
        QString digits;
        const char* message;  // null: accepted
    };
    const QString wrongDigit =
        known.left(8) + QString::number((known.at(8).digitValue() + 1) % 10) + known.mid(9);
    // Each value passes the rules before the one it breaks. Nine leading zeros are accepted with
    // office 123, but office 000 is refused. The file rules answer 000000000000123 with another
    // remark, so the two checks cannot stand in for each other. The registered NPWP has a correct
    // check digit and fails on the last rule.
    const Case cases[] = {
        {QString(), "NPWP WP Harus Diisi"},
        {QStringLiteral("01234567890123"), "Panjang Data NPWP WP Harus 15 Digit"},
        {QStringLiteral("000000000000000"), nullptr},
        {QStringLiteral("000000000123456"), nullptr},
        {QStringLiteral("000000000000123"), "Kode KPP Tidak Valid"},
        {known.left(9) + QStringLiteral("000000"), "Kode KPP Tidak Valid"},
        {wrongDigit, "NPWP Tidak Valid"},
        {known, "NPWP WP Tersebut Telah Terdaftar, Silahkan Ganti NPWP Tersebut"},
        {validNpwp(QStringLiteral("07654321"), QStringLiteral("123")), nullptr},
    };
    frmTabelWP w;
    ASSERT_TRUE(showActive(w));
    // Puts the window into entry mode, where the NPWP box can be filled.
    child<QPushButton>(&w, "cmdTambah")->click();
    auto* npwpBox = child<mv::NpwpBox>(&w, "mskNPWP");
    for (const Case& c : cases) {
        messages->clear();
        npwpBox->setFocus();
        QCoreApplication::processEvents();
        npwpBox->setDigits(c.digits);
        // The other entry boxes do not ask for the check; it runs at the
        // latest when "&Simpan" is clicked, before anything is saved.
        child<QLineEdit>(&w, "txtFld_0")->setFocus();
        QCoreApplication::processEvents();
        // Moving to the name box must stay silent, even with a wrong NPWP.
        EXPECT_TRUE(messages->shown().isEmpty());
        child<QPushButton>(&w, "cmdSimpan")->click();
        QCoreApplication::processEvents();
        // The name is left empty on purpose. After an accepted NPWP the save stops at the name
        // instead, so the message shows that the check passed and the table stays the same for the
        // next case.
        const QString shown =
            c.message ? QLatin1StringView(c.message) : QStringLiteral("Nama WP Harus Diisi");
        EXPECT_EQ(messages->texts(), QStringList{shown}) << c.digits.toStdString();
        // A refused NPWP gets the focus back so that it can be corrected; an accepted one does
        // not.
        EXPECT_EQ(QApplication::focusWidget() == npwpBox, c.message != nullptr) << c.digits.toStdString();
    }
}

TEST_F(PartnerWindows, PastedTextIsCleanedAsTypedTextIs) {
    frmTabelWP table;
    frmInputDataWP dialog;
    struct Case {
        QWidget* window;
        const char* box;
        QString pasted;
        QString kept;
    };
    // Each box has its own filter. Names lose ";", "@", "+" and "*", and dropping the "@" leaves
    // the two blanks around it. "txtFld_3" drops the hyphen and keeps the comma, while "txtfld_4"
    // keeps the hyphen. The address box keeps its line break, held as a single "\n".
    const Case cases[] = {
        {&table, "txtFld_0", QStringLiteral("pt. maju; jaya @ (tbk)"),
         QStringLiteral("PT. MAJU JAYA  (TBK)")},
        {&table, "txtFld_3", QStringLiteral("021-555 12,3x"), QStringLiteral("02155512,3")},
        {&table, "txtFld_1", QStringLiteral("jl. a;\r\nno 1"), QStringLiteral("JL. A\nNO 1")},
        {&dialog, "txtfld_4", QStringLiteral("(021) 555-1 a"), QStringLiteral("021555-1")},
        {&dialog, "txtfld_1", QStringLiteral("cv a+b*c"), QStringLiteral("CV ABC")},
    };
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.pasted);
        QWidget* box = c.window->findChild<QWidget*>(QLatin1StringView(c.box));
        ASSERT_TRUE(box) << c.box;
        // Neither window was put into entry mode, so the box may still be disabled.
        box->setEnabled(true);
        // QLineEdit and QPlainTextEdit have no common base that offers clear() and paste(), so
        // each is handled by its own type.
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->clear();
            line->paste();
            EXPECT_EQ(line->text(), c.kept) << c.box;
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            plain->clear();
            plain->paste();
            EXPECT_EQ(plain->toPlainText(), c.kept) << c.box;
        }
    }
}

// The partner files are Windows-1252: a name or address box takes no
// character that the file could not hold, however it comes in.
TEST_F(PartnerWindows, NameAndAddressBoxesTakeOnlyCharactersOfTheCodePage) {
    frmTabelWP table;
    frmInputDataWP dialog;
    // The two Japanese characters are not in Windows-1252 and drop out, leaving both blanks around
    // them. The accented letters are only turned into capitals, and the euro sign stays.
    const QString given = QStringLiteral("Caf\u00E9 \u65E5\u672C \u00DCber \u20AC");
    const QString kept = QStringLiteral("CAF\u00C9  \u00DCBER \u20AC");
    const std::pair<QWidget*, const char*> boxes[] = {
        {&table, "txtFld_0"},  {&table, "txtFld_1"},  {&table, "txtFld_4"},
        {&dialog, "txtfld_1"}, {&dialog, "txtfld_2"},
    };
    enum Way { Typed, Pasted, SetByCode };
    for (const auto& [window, name] : boxes) {
        // A filter on key presses alone would let pasted text and text set by code through, so
        // each box is tried in all three ways.
        for (Way way : {Typed, Pasted, SetByCode}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(way));
            QWidget* box = window->findChild<QWidget*>(QLatin1StringView(name));
            ASSERT_TRUE(box);
            // A disabled box ignores key events, so the typed round would leave it empty.
            box->setEnabled(true);
            auto* line = qobject_cast<QLineEdit*>(box);
            auto* plain = qobject_cast<QPlainTextEdit*>(box);
            ASSERT_TRUE(line || plain);
            line ? line->clear() : plain->clear();
            if (way == Typed) {
                // Key events carry any character; QTest's helpers take ASCII only.
                for (QChar c : given) {
                    // The box takes the character from the text of the event, so Key_unknown is
                    // enough even for letters that have no key of their own.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(box, &press);
                }
            } else if (way == Pasted) {
                QApplication::clipboard()->setText(given);
                line ? line->paste() : plain->paste();
            } else {
                line ? line->setText(given) : plain->setPlainText(given);
            }
            EXPECT_EQ(line ? line->text() : plain->toPlainText(), kept);
        }
    }
}

// At its default size the picker shows twelve rows and more, each with a
// whole NPWP and a whole name.
TEST_F(PartnerWindows, ThePickerShowsTwelveWholeRows) {
    // The first eight digits are "0123" and the number in four places, such as 01230007, so every
    // NPWP is distinct and has a right check digit. The name is 54 characters long, above the 50
    // that the file rules allow, which makes the width test stricter than such a name would.
    for (int i = 0; i < 20; ++i)
        add(validNpwp(QStringLiteral("0123%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("901")),
            QStringLiteral("PT NAMA YANG PANJANG SEKALI SAMPAI LIMA PULUH HURUF %1")
                .arg(i, 2, 10, QChar(u'0')));
    // A plain widget that receives nothing; no row is chosen, and pick() closes the window after
    // the checks.
    QWidget caller;
    pick(&caller, [](QWidget* w) {
        auto* grid = child<QTableWidget>(w, "TabelData1");
        ASSERT_GE(grid->rowCount(), 12);
        // The viewport leaves out the heading, so this height is there for rows alone.
        EXPECT_GE(grid->viewport()->height(), 12 * grid->rowHeight(0));
        const QFontMetrics fm = grid->fontMetrics();
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c : {0, 1}) {
                // Strictly greater, because a cell needs some margin besides the width of its
                // text.
                EXPECT_GT(grid->columnWidth(c), fm.horizontalAdvance(grid->item(r, c)->text()))
                    << r << " " << c;
            }
        }
        // The right edge of the name column has to lie inside the viewport; wide columns alone
        // would not help if one had to scroll sideways to read them.
        EXPECT_LE(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width());
    });
}

// The partner table's kind and the import's remarks are never cut, nor
// their headings hidden.
TEST_F(PartnerWindows, KindAndRemarkColumnsShowTheirLongestText) {
    add(validNpwp(QStringLiteral("01234567"), QStringLiteral("901")), QStringLiteral("PT A"), 2);
    frmTabelWP table;
    ASSERT_TRUE(showActive(table));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("in.csv"));
    {
        // The inner block closes the file at its end, so its content is on disk before the import
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line has the required eight fields but breaks several rules at once: the NPWP holds
        // a hyphen, the name and address are empty and the kind is a letter. Their remarks are
        // joined into one long text, which is what the column must hold.
        f.write(PartnerFile::kTitleLine.toLatin1() + "\r\n1-2;;;x;;a;b;\r\n");
    }
    frmImportWP import;
    // The file name is queued before the click, because the click is what asks for it.
    dialogs->answer(file);
    child<QPushButton>(&import, "cmdGetFile")->click();
    child<QPushButton>(&import, "cmdLoad")->click();
    ASSERT_TRUE(showActive(import));

    const std::pair<QTableWidget*, QString> columns[] = {
        {child<QTableWidget>(&table, "lvTabelWP"), QStringLiteral("Jenis WP")},
        {child<QTableWidget>(&import, "lvErr"), QStringLiteral("Keterangan")},
    };
    for (const auto& [list, heading] : columns) {
        SCOPED_TRACE(heading.toStdString());
        // The column is found by its heading, so the test survives a change in column order. The
        // check after the loop stops it if the heading is missing.
        int c = 0;
        while (c < list->columnCount() && list->horizontalHeaderItem(c)->text() != heading) ++c;
        ASSERT_LT(c, list->columnCount());
        // Without a row the content would have no width to compare with.
        ASSERT_GT(list->rowCount(), 0);
        EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c));
        // QTableView makes sizeHintForColumn protected, while it is public in the base class. The
        // call is virtual, so the table's own version still runs.
        EXPECT_GE(list->columnWidth(c), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c));
    }
}

}  // namespace
