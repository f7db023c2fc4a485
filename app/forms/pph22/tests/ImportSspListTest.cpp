// The import SSP list frmD113203: the collector's identity in its header and
// the close that stores it, the columns, search and sort, the hand-over to
// the entry window, the delete as one action, the print.

#include <QPointer>
#include <QPushButton>

#include "ImportSspFixture22.h"

namespace {

using namespace windows22;
using mv::Answer;

// Fixture of the list tests. It adds sample rows and a shortcut to the collector's box; opening
// windows, reading columns and catching messages come from ImportSspTest.
class ImportSspList : public ImportSspTest {
  protected:
    // Three SSPs that differ in NTPP, amounts, collector name and address, so a test can tell from
    // one column which row it sees. The PPh amounts add up to 250000 + 100000 + 25 = 350025. The
    // third has the nil NPWP, which puts it first when sorted by NPWP, and is the one with a note.
    void threeSsps() {
        addSsp<CInputPPh22Impor>(QStringLiteral("1111111111111111"), 10000000, 250000);
        addSsp<CInputPPh22Impor>(QStringLiteral("2222222222222222"), 4000000, 100000, QDate(2009, 3, 6),
                                 kBank, QStringLiteral("BANK DEVISA A"), QStringLiteral("JL BANK"));
        addSsp<CInputPPh22Impor>(QStringLiteral("3333333333333333"), 1000, 25, QDate(2009, 3, 7), kNil,
                                 QStringLiteral("TOKO B"), QStringLiteral("JL PASAR"),
                                 QStringLiteral("CATATAN"));
    }
    mv::NpwpBox* collectorBox() { return npwpBox("mskNPWP"); }
};

TEST_F(ImportSspList, ACollectorSeesItselfAndPrintsTheList) {
    threeSsps();
    openList("frmD113203");
    // For a collector the header is its own identity, so the box is filled and locked and the
    // partner button cmdWP is hidden.
    EXPECT_FALSE(collectorBox()->isEnabled());
    EXPECT_EQ(collectorBox()->digits(), kNpwp);
    EXPECT_FALSE(child(QStringLiteral("cmdWP"))->isVisible());
    EXPECT_TRUE(child(QStringLiteral("cmdCetak"))->isVisible());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Opt_5"))->isChecked());
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
    // The sum of the three PPh amounts, 250000 + 100000 + 25, with dots between the thousands.
    EXPECT_EQ(text(1), QStringLiteral("350.025"));
    EXPECT_EQ(child(QStringLiteral("cmdHelp"))->text(), QStringLiteral("Hel&p"));

    // NPWPLT ascending after the load; the NPWP with the address.
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("00.000.000.0-000.000 / JL PASAR"),
                                      QStringLiteral("02.345.678.3-123.000 / JL BANK"),
                                      QStringLiteral("98.765.432.4-012.000 / JL TEST")}));
    // The rows come in the reverse of the order they were added, because the sort key is the NPWP:
    // nil, then 02, then 98. The amounts follow their rows.
    EXPECT_EQ(column(5),
              (QStringList{QStringLiteral("25"), QStringLiteral("100.000"), QStringLiteral("250.000")}));
    EXPECT_EQ(column(6), (QStringList{QStringLiteral("CATATAN"), QString(), QString()}));
    EXPECT_TRUE(list()->isColumnHidden(7));

    // The print: Yes the preview, No the direct print, with the list's code.
    messages->answer(Answer::Yes);
    // The answer has to be set before the click, because the question is asked and answered while
    // click() runs.
    child(QStringLiteral("cmdCetak"))->click();
    messages->answer(Answer::No);
    child(QStringLiteral("cmdCetak"))->click();
    // An ASSERT, because the lines below index both calls and would read past the end of a shorter
    // list.
    ASSERT_EQ(printer.calls().size(), 2);
    // Both calls are compared with this one request, so preview and direct print may differ in
    // their kind but not in what they print.
    const mv::PrintRequest expected{
        kNpwp, QStringLiteral("D113203"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(printer.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    EXPECT_EQ(printer.calls()[1].kind, mv::RecordingReportDispatcher::Call::Direct);
    EXPECT_TRUE(printer.calls()[0].request == expected);
    EXPECT_TRUE(printer.calls()[1].request == expected);
    // Disabled while the list has no printout.
    printer.setCanPrint(QStringLiteral("D113203"), false);
    // Opened anew after the change, so the button checked belongs to a window built while the
    // printout was unavailable.
    openList("frmD113203");
    EXPECT_FALSE(child(QStringLiteral("cmdCetak"))->isEnabled());
}

TEST_F(ImportSspList, SearchKeepsTheMatchingRowsAndAFirstClickSortsDescending) {
    threeSsps();
    openList("frmD113203");
    search(3, QStringLiteral("TEST"));
    EXPECT_EQ(column(3), QStringList{QStringLiteral("PT TEST")});
    // An empty text is not the same for every choice: under 4 it matches no row, while under 0,
    // further down, it brings back all three.
    search(4, QString());
    EXPECT_EQ(list()->rowTotal(), 0);
    // Typed in lower case on purpose: the stored texts are upper case, so a search that minded
    // case would find nothing.
    search(2, QStringLiteral("bank"));
    EXPECT_EQ(column(3), QStringList{QStringLiteral("BANK DEVISA A")});
    search(0, QString());
    EXPECT_EQ(list()->rowTotal(), 3);

    // The first click gives TOKO B, PT TEST, BANK DEVISA A; the second turns the order round, so
    // BANK DEVISA A leads.
    clickHeader(3);
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("TOKO B"), QStringLiteral("PT TEST"),
                                      QStringLiteral("BANK DEVISA A")}));
    clickHeader(3);
    EXPECT_EQ(column(3).first(), QStringLiteral("BANK DEVISA A"));
    const QStringList order = column(3);
    // Columns 1, 5 and 6 do not sort. The amounts now stand as 100.000, 250.000, 25, which is
    // neither ascending nor descending, so a sort by column 5 would move rows and be noticed.
    for (int c : {1, 5, 6}) {
        clickHeader(c);
        EXPECT_EQ(column(3), order) << c;
    }
}

TEST_F(ImportSspList, ACollectorNamedByATaxpayerThatIsNoCollectorIsCheckedAndStoredAtTheClose) {
    // The kind is set before the list opens, because the enabled box, the visible cmdWP and the
    // missing cmdCetak are checked right after opening.
    setKind(kNotCollector);
    openList("frmD113203");
    EXPECT_TRUE(collectorBox()->isEnabled());
    EXPECT_EQ(collectorBox()->digits(), QString());
    EXPECT_TRUE(child(QStringLiteral("cmdWP"))->isVisible());
    EXPECT_FALSE(child(QStringLiteral("cmdCetak"))->isVisible());
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWP"));

    // One number for each check: nine leading zeros; 14 digits instead of 15; 000 as the office
    // code in digits 10 to 12; and a ninth digit of 5 where kBank has 3. The third number's ninth
    // digit differs from kBank's too, yet the office code is what gets reported, so the order of
    // the checks matters.
    struct Case {
        const char *typed, *message;
    } cases[] = {
        {"000000000123456", "Data NPWP Pemungut Tidak Boleh Nihil"},
        {"02345678412300", "Data NPWP Pemungut Harus 15 Karakter"},
        {"023456784000000", "Kode KPP Tidak Valid"},
        {"023456785123000", "NPWP Pemungut Tersebut Tidak Valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(collectorBox(), QString::fromLatin1(c.typed));
        // Exactly one message for each number: a failed check must stop the ones after it, and the
        // focus stays in the box so the user can correct it.
        EXPECT_EQ(texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(focusName(), QStringLiteral("mskNPWP"));
    }

    // "&Tutup" with the identity incomplete: the check's message, the list
    // closed, nothing stored.
    messages->clear();
    // Seven of the fifteen digits are set directly instead of through type(), so the one message
    // expected below is the close's own.
    collectorBox()->setDigits(QStringLiteral("0234567"));
    child(QStringLiteral("cmdTutup"))->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Informasi Pemungut Pajak Belum Lengkap")});
    EXPECT_FALSE(w->isVisible());
    // The stored NPWP is still empty, so the rejected numbers and the incomplete one left nothing
    // behind.
    EXPECT_EQ(importHeader("NPWP").toString(), QString());

    openList("frmD113203");
    // The number alone is typed; the name and address checked next are looked up from it, and the
    // focus moves on to the list.
    type(collectorBox(), kBank);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(7), QStringLiteral("BANK DEVISA A"));
    EXPECT_EQ(text(4), QStringLiteral("JL BANK"));
    EXPECT_EQ(focusName(), QStringLiteral("lvFinal"));
    child(QStringLiteral("cmdTutup"))->click();
    EXPECT_FALSE(w->isVisible());
    // The close is what stores the identity: number, name and address go into the header together.
    EXPECT_EQ(importHeader("NPWP").toString(), kBank);
    EXPECT_EQ(importHeader("NmWP").toString(), QStringLiteral("BANK DEVISA A"));
    EXPECT_EQ(importHeader("ALM").toString(), QStringLiteral("JL BANK"));
    // A fresh window shows the same collector, which proves the header is read back and not just
    // kept in the closed window.
    openList("frmD113203");
    EXPECT_EQ(collectorBox()->digits(), kBank);
    EXPECT_EQ(text(7), QStringLiteral("BANK DEVISA A"));
}

TEST_F(ImportSspList, AnUnregisteredCollectorOpensTheNewPartnerDialog) {
    setKind(kNotCollector);
    openList("frmD113203");
    const QString npwp = QStringLiteral("012345674123000");  // valid, not a partner
    // Removes a partner that may exist under this number; otherwise the lookup would succeed and
    // no dialog would open.
    cn.execute(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp});
    QString shown;
    // Registered before the typing, because the modal dialog opens inside type() and holds it
    // until somebody closes it. The callback notes the number the dialog was given and then closes
    // it without saving.
    mv::test::whenModal([&](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        shown = dialog->findChild<mv::NpwpBox*>(QStringLiteral("txtfld_0"))->digits();
        dialog->close();
    });
    type(collectorBox(), npwp);
    EXPECT_EQ(shown, npwp);
    // With the dialog closed and no partner entered, the box is emptied, so the unregistered
    // number does not stay in the header.
    EXPECT_EQ(collectorBox()->digits(), QString());
    EXPECT_EQ(
        texts(),
        QStringList{QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar, Silahkan Input Data Baru")});
}

// An incomplete collector never keeps the list open, however it is closed:
// the check's message once when the user changed the header, none when he
// did not; the header left as stored.
TEST_F(ImportSspList, AnIncompleteCollectorNeverHoldsTheClose) {
    setKind(kNotCollector);
    // The stored values are noted once, before the first case, and each of the six closes is
    // compared with them.
    const QVariant npwpBefore = importHeader("NPWP");
    const QVariant nameBefore = importHeader("NmWP");
    const QString incomplete = QStringLiteral("Informasi Pemungut Pajak Belum Lengkap");
    enum class Way { Tutup, CloseBox, MainWindow };
    // Three ways to close, each with the header unchanged and changed. A null typed leaves the box
    // alone and expects no message.
    const struct {
        const char* how;
        Way way;
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"&Tutup, unchanged", Way::Tutup, nullptr, {}},
        {"&Tutup, changed", Way::Tutup, "0234567", {incomplete}},
        {"close box, unchanged", Way::CloseBox, nullptr, {}},
        {"close box, changed", Way::CloseBox, "0234567", {incomplete}},
        {"main window, unchanged", Way::MainWindow, nullptr, {}},
        {"main window, changed", Way::MainWindow, "0234567", {incomplete}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QMdiArea area;
        // A QPointer turns null when its widget is destroyed, so the check after the close works
        // whether the window was hidden or deleted.
        QPointer<QWidget> list;
        if (c.way == Way::MainWindow) {
            // The window of the case before is closed and dropped first, because this way builds
            // its own list inside an MDI area and not through openList().
            if (w) w->close();
            w.reset();
            mCommon::InitFormMode();
            // release() gives up the ownership here because addSubWindow() takes the widget into
            // the area, which then destroys it.
            list = mv::WindowRegistry::create(QStringLiteral("frmD113203")).release();
            QMdiSubWindow* sub = area.addSubWindow(list);
            area.show();
            sub->show();
            QCoreApplication::processEvents();
        } else {
            openList("frmD113203");
            list = w.get();
        }
        auto* box = mv::test::child<mv::NpwpBox>(list.data(), "mskNPWP");
        if (c.typed) box->setDigits(QString::fromLatin1(c.typed));
        messages->clear();
        switch (c.way) {
            case Way::Tutup:
                mv::test::child<QPushButton>(list.data(), "cmdTutup")->click();
                break;
            case Way::CloseBox:
                // close() returns false when a window refuses to close, so this check would catch
                // a list that holds itself open.
                EXPECT_TRUE(list->close());
                break;
            case Way::MainWindow:
                // This asks the children of the area to close in the way the main window does;
                // true means that none of them refused.
                EXPECT_TRUE(mv::CloseQuery::closeChildren(&area));
                break;
        }
        // Lets the events left behind by the close run before the messages and the window's state
        // are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(texts(), c.shown);
        // Gone or hidden both count as closed. The null test comes first, since a destroyed list
        // cannot be asked whether it is visible.
        EXPECT_TRUE(!list || !list->isVisible());
        EXPECT_EQ(importHeader("NPWP"), npwpBefore);
        EXPECT_EQ(importHeader("NmWP"), nameBefore);
    }
}

TEST_F(ImportSspList, ACollectorsHeaderWithoutNameIsCompletedFromTheProfile) {
    addSsp<CInputPPh22Impor>(kNtpp, 1000, 25);
    // Empties the fields in front of the period: the text from the 3 of the first ';3;' onwards is
    // kept and ';;;' put before it. So 'a;b;c;3;2009' becomes ';;;3;2009'.
    cn.execute(
        QStringLiteral("UPDATE DAT_SSP_PPh22 SET DAT_FORM = ';;;' || substr(DAT_FORM, instr(DAT_FORM, "
                       "';3;') + 1) WHERE KD_FORM = 'D113203'"));
    openList("frmD113203");
    EXPECT_EQ(text(7), kName);
    // Nothing is typed here, so the name and address found in the header afterwards are those
    // filled in from the profile and stored by the close.
    child(QStringLiteral("cmdTutup"))->click();
    EXPECT_EQ(importHeader("NmWP").toString(), kName);
    EXPECT_EQ(importHeader("ALM").toString(), kAddress);
}

TEST_F(ImportSspList, NewAndEditHandTheListOverToTheEntryWindow) {
    threeSsps();
    openList("frmD113203");
    // Two marked rows are refused, because the entry window takes one SSP at a time.
    list()->setTickedRow(0, true);
    list()->setTickedRow(1, true);
    child(QStringLiteral("cmdUbahLvFinal"))->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")});

    // A marked SSP deleted meanwhile: nothing to change, the list reloads.
    list()->setTickedRow(1, false);
    cn.execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE NOBUKTI = '3333333333333333'"));
    messages->clear();
    child(QStringLiteral("cmdUbahLvFinal"))->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tidak Ada Data Yang Dapat Diubah")});
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());

    // One marked opens the entry with its NTPP and sequence.
    const int row = column(4).indexOf(QStringLiteral("2222222222222222"));
    // The row is looked up by NTPP after the reload, because positions have shifted: with the
    // first row gone this SSP moved from row 1 to row 0.
    list()->setTickedRow(row, true);
    messages->clear();
    child(QStringLiteral("cmdUbahLvFinal"))->click();
    EXPECT_TRUE(texts().isEmpty());
    takeOver("frmPPh22Impor");
    EXPECT_EQ(text(0), QStringLiteral("2222222222222222"));
    // It was the second SSP added, hence sequence 2. The static_cast is unchecked and relies on
    // takeOver() having fetched the entry window.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(w.get())->seqNumber(), 2);
    EXPECT_EQ(shell().gModeUbah, 1);

    // "&Baru": a new SSP, the list closed.
    w->close();
    // Closing the entry window brings the list back, and w has to be pointed at it before its
    // buttons can be used.
    takeOver("frmD113203");
    child(QStringLiteral("cmdBaruLvFinal"))->click();
    EXPECT_EQ(shell().gKdForm, QStringLiteral("PPh22Impor"));
    takeOver("frmPPh22Impor");
    // A new SSP has no sequence yet, so the window reports 0, and one placeholder row stands in
    // the store for it.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(w.get())->seqNumber(), 0);
    EXPECT_EQ(placeholders("PPh22Impor"), 1);
}

TEST_F(ImportSspList, NewAfterAnEmptyPickKeepsTheStoredCollector) {
    setKind(kNotCollector);
    openList("frmD113203");
    type(collectorBox(), kBank);
    // This close stores kBank, the value that the empty pick must not overwrite later.
    child(QStringLiteral("cmdTutup"))->click();
    openList("frmD113203");
    // The picker confirmed without a row writes empty texts.
    shell().gKdFormPemanggil = QStringLiteral("D113203");
    // Delivered by hand as the picker would do it, so the form code of the caller is set first.
    PartnerReceiver::deliver({QString(), QString(), QString()}, PartnerReceiver::Source::Picker);
    // Leaves through the New button instead of cmdTutup, so this way out must keep the stored
    // identity as well.
    child(QStringLiteral("cmdBaruLvFinal"))->click();
    EXPECT_EQ(importHeader("NPWP").toString(), kBank);
    EXPECT_EQ(importHeader("NmWP").toString(), QStringLiteral("BANK DEVISA A"));
}

TEST_F(ImportSspList, ADeleteOfTheMarkedSspsIsOneAction) {
    threeSsps();
    // Noted while all three SSPs are counted; deleting two has to lower the cell by 2.
    const double c2 = returnCell("C2");
    openList("frmD113203");
    const auto tickTwo = [this] {
        // Rows are found by NTPP and not by position, so the marks land on the same two SSPs
        // whatever the order.
        for (const char* n : {"1111111111111111", "2222222222222222"})
            list()->setTickedRow(column(4).indexOf(QLatin1StringView(n)), true);
    };
    tickTwo();
    // The delete is tried with faults injected, with tables() as the snapshot to compare. The
    // action marks the rows again each time, because a reload clears the marks, and reports
    // success by the final message. A result above 0 shows that faults were really met.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [&] {
                      tickTwo();
                      messages->answer(Answer::Yes);
                      child(QStringLiteral("cmdHapusLvFinal"))->click();
                      return texts().contains(QStringLiteral("Data Berhasil Dihapus"));
                  },
                  true),
              0);
    openList("frmD113203");
    // What remains is the PPh of the SSP that was not marked, 25.
    EXPECT_EQ(text(1), QStringLiteral("25"));
    EXPECT_EQ(returnCell("C2"), c2 - 2);
    EXPECT_EQ(ssps("PPh22Impor"), 1);

    // A marked SSP not found stops the delete, nothing deleted.
    addSsp<CInputPPh22Impor>(QStringLiteral("4444444444444444"), 1000, 25);
    openList("frmD113203");
    // These two rows are the whole list now: the SSP left from before and the new one.
    list()->setTickedRow(0, true);
    list()->setTickedRow(1, true);
    cn.execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE NOBUKTI = '4444444444444444'"));
    // Taken after the direct DELETE, so the comparison covers what the button does and nothing
    // else.
    const QStringList before = tables();
    messages->clear();
    messages->answer(Answer::Yes);
    child(QStringLiteral("cmdHapusLvFinal"))->click();
    // last(), because the question answered with Yes was shown before this message.
    EXPECT_EQ(texts().last(),
              QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP 4444444444444444 Tidak Ditemukan"));
    // The other marked SSP still exists and could have been deleted, but it stays: the delete
    // takes all marked rows or none.
    EXPECT_EQ(tables(), before);
}

TEST_F(ImportSspList, ViewOnlyShowsButStoresNothing) {
    // The SSPs are stored before the period is switched to view only.
    threeSsps();
    setPeriod(3, 2009, 0, false);
    setKind(kNotCollector);
    openList("frmD113203");
    EXPECT_FALSE(child(QStringLiteral("cmdBaruLvFinal"))->isEnabled());
    EXPECT_FALSE(child(QStringLiteral("cmdHapusLvFinal"))->isEnabled());
    // The edit button stays in use for looking at an SSP, so its caption changes where the other
    // two are disabled.
    EXPECT_EQ(child(QStringLiteral("cmdUbahLvFinal"))->text(), QStringLiteral("&Lihat"));
    type(collectorBox(), kBank);
    // Taken after the typing, so a difference could come only from the close, which in a writable
    // period stores this collector.
    const QStringList before = tables();
    child(QStringLiteral("cmdTutup"))->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(tables(), before);
}

// A store that fails at any of its statements is told once and the list
// closes all the same, the header as it was; the close after it stores.
TEST_F(ImportSspList, AFailedHeaderStoreIsToldAndTheListClosesAllTheSame) {
    setKind(kNotCollector);
    addSsp<CInputPPh22Impor>(kNtpp, 1000, 25);
    const QStringList before = tables();
    // Each pass makes a later statement of the store fail: the first, then the second, and so on,
    // until n lies beyond the last one and the store succeeds.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Stops the loop with a failure if the store never succeeds.
        ASSERT_LT(n, 100);
        openList("frmD113203");
        type(collectorBox(), kBank);
        messages->clear();
        // Set after the list is open and the collector typed, so the statements are counted from
        // the close on.
        mv::FaultInjection::failStatement(n);
        child(QStringLiteral("cmdTutup"))->click();
        // Cleared at once, so that a fault not yet used up cannot hit tables() or the next
        // opening.
        mv::FaultInjection::clear();
        EXPECT_FALSE(w->isVisible());
        // Changed tables mean that the store went through, and the loop ends here. At n = 1 this
        // would mean that no failure was ever tested.
        if (tables() != before) {
            // The store landed past the statement made to fail.
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
    }
    EXPECT_EQ(importHeader("NmWP").toString(), QStringLiteral("BANK DEVISA A"));
}

// The columns fill the list: "Keterangan", the last one shown, reaches its
// right edge, the import list's and the self-paid one's alike.
TEST_F(ImportSspList, TheLastColumnReachesTheRightEdge) {
    threeSsps();
    for (const char* name : {"frmD113203", "frmDPPh22DbyrSdr"}) {
        // A list that is not registered in this program is skipped, not failed.
        if (!mv::WindowRegistry::contains(QString::fromLatin1(name))) continue;
        SCOPED_TRACE(name);
        openList(name);
        // Made wider after opening, so the columns must be fitted again and the widths of the
        // first layout are not enough.
        w->resize(w->width() + 200, w->height());
        QApplication::processEvents();
        const QHeaderView* header = list()->horizontalHeader();
        int last = -1;
        // Hidden columns are passed over, because the last one by number may be hidden, as column
        // 7 is in the import list.
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) last = c;
        ASSERT_GE(last, 0);
        // The left edge of the column plus its width must equal the visible width: a column at 600
        // that is 200 wide fits a viewport of 800 exactly.
        EXPECT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
                  list()->viewport()->width());
    }
}

}  // namespace
