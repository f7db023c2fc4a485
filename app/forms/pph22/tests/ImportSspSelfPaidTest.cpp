// The self-paid import SSPs of a taxpayer that is no collector: the entry
// window frmPPh22DbyrSdr (checks, the PIB, the save into its own list that
// never touches the return) and the list frmDPPh22DbyrSdr (sort by date,
// search, pages, delete, print).

#include "ImportSspFixture22.h"

namespace {

using namespace windows22;
using mv::Answer;

// One fixed text for both conditions: it names the NTPP even when, as in the test below, the NTPP
// is filled and just the amount is missing.
const QString kIncomplete = QStringLiteral(
    "*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol "
    "!");

// Fixture for a taxpayer that is no collector. The kind is set in the constructor, before a test
// body can open a window.
class SelfPaidImport : public ImportSspTest {
  protected:
    SelfPaidImport() { setKind(kNotCollector); }
    // The return's stored text for March 2009, taken whole, so a change to any field of it shows
    // up in one comparison.
    QString returnRow() {
        return cn
            .scalar(QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202' AND MS_PAJAK = 3 "
                "AND TH_PAJAK = 2009"))
            .toString();
    }
};

TEST_F(SelfPaidImport, TwoSspsOfOneNtppAreStoredAndListedWithoutTouchingTheReturn) {
    // Noted before the first save and compared after both.
    const QString before = returnRow();
    openEntry("frmPPh22DbyrSdr");
    EXPECT_EQ(text(9), QStringLiteral("Nol Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_0"));
    EXPECT_EQ(text(33), QStringLiteral("01.234.567.4-123.000"));
    // This box must not exist at all, whereas cmdNext, checked next, exists but is hidden.
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("mskNPWPLT")), nullptr);
    EXPECT_FALSE(child(QStringLiteral("cmdNext"))->isVisible());
    typeSelfPaid(kNtpp, QStringLiteral("1000"), QStringLiteral("25"));
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The same NTPP again with other amounts: it must be accepted as a second SSP and not replace
    // the first.
    typeSelfPaid(kNtpp, QStringLiteral("2000000"), QStringLiteral("50000"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(ssps("PPh22ImporDbyrSdr", kNtpp), 2);
    const QStringList lines = sspLines("DImporDbyrSdr");
    ASSERT_EQ(lines.size(), 2);
    // The stored line holds month, year, sequence, value, PPh, NTPP, date and PIB. The sequence, 1
    // here and 2 in the next line, tells apart two SSPs with the same NTPP.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("3;2009;1;1000;25;1234567890123456;05/03/2009;PIB-01")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("3;2009;2;2000000;50000;"))) << lines[1].toStdString();
    // 1000 + 2000000 = 2001000 for the value and 25 + 50000 = 50025 for the PPh.
    EXPECT_EQ(selfPaidTotal("JMLPHSL"), 2001000);
    EXPECT_EQ(selfPaidTotal("JmlPPh"), 50025);
    EXPECT_EQ(returnRow(), before);

    openList("frmDPPh22DbyrSdr");
    EXPECT_EQ(text(1), QStringLiteral("2.001.000"));
    EXPECT_EQ(text(5), QStringLiteral("50.025"));
    EXPECT_EQ(text(0), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(column(2), (QStringList{kNtpp, kNtpp}));
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

TEST_F(SelfPaidImport, AmountsAreCutToWholeRupiahAndTheNtppTakesNoComma) {
    openEntry("frmPPh22DbyrSdr");
    // The comma is swallowed and the digits after it are kept, so nine keys give the eight digits
    // 12345678.
    QTest::keyClicks(box(0), QStringLiteral("1234,5678"));
    EXPECT_EQ(text(0), QStringLiteral("12345678"));
    // Cut and not rounded: 1000,9 is stored as 1000 and 25,7 as 25, where rounding would give 1001
    // and 26.
    typeSelfPaid(kNtpp, QStringLiteral("1000,9"), QStringLiteral("25,7"));
    save(Answer::Yes);
    EXPECT_EQ(texts().last(), kSaved);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(sspLines("DImporDbyrSdr").size(), 1);
    EXPECT_TRUE(sspLines("DImporDbyrSdr").first().startsWith(QStringLiteral("3;2009;1;1000;25;")));
    // Neither may the import SSP's NTPP box take a comma.
    openEntry("frmPPh22Impor");
    QTest::keyClicks(box(0), QStringLiteral("98,76"));
    EXPECT_EQ(text(0), QStringLiteral("9876"));
}

TEST_F(SelfPaidImport, ThePphBoundsThePibAndTheCompleteness) {
    // The PPh must lie strictly between zero and the value: for 1000 both 0 and 1000 are refused,
    // and 999 is the highest accepted.
    struct Case {
        const char *value, *tax, *message;
    } cases[] = {
        {"1000", "0", "Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {"1000", "1000", "Jumlah PPh Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan"},
        {"1000", "999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        openEntry("frmPPh22DbyrSdr");
        type(box(0), kNtpp);
        type(box(4), QString::fromLatin1(c.value));
        messages->clear();
        type(box(6), QString::fromLatin1(c.tax));
        // Joining turns an empty message list into an empty text, so the accepted case, whose
        // message is "", needs no branch of its own.
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
    }
    // The PIB box never entered: after the date, before the completeness.
    openEntry("frmPPh22DbyrSdr");
    type(box(0), kNtpp);
    messages->clear();
    // With the date valid, the missing PIB is reported alone although the amounts are still zero,
    // and the focus goes to its box.
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Nomor PIB Harus Diisi")});
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_13"));
    QTest::keyClicks(box(13), QStringLiteral("pib-01"));
    EXPECT_EQ(text(13), QStringLiteral("PIB-01"));
    QTest::keyClick(box(13), Qt::Key_Return);
    // The first of February lies before the March 2009 period. The PIB is filled by now, so the
    // date is what stops the save.
    setDate(QDate(2009, 2, 1));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tanggal Pembayaran SSP Tidak Valid")});
    // With date and PIB in order the save gets as far as the completeness check, which fails
    // because no amounts were typed.
    setDate(QDate(2009, 3, 2));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{kIncomplete});
}

TEST_F(SelfPaidImport, EveryActivationReloadsThePlaceholder) {
    QMdiArea area;
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    // Built directly and not through openEntry(), because the test needs the window inside an MDI
    // area. The area takes over the released widget.
    QWidget* entry = mv::WindowRegistry::create(QStringLiteral("frmPPh22DbyrSdr")).release();
    QMdiSubWindow* sub = area.addSubWindow(entry);
    // An empty second window, there to take the activation away from the entry and give it back.
    QMdiSubWindow* otherSub = area.addSubWindow(new QWidget);
    // The reload hangs on the activation, so without an active area the test could prove nothing
    // and stops.
    ASSERT_TRUE(mv::test::showActive(area));
    sub->show();
    otherSub->show();
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    auto* ntpp = mv::test::child<QLineEdit>(entry, "txtfld_0");
    auto* value = mv::test::child<QLineEdit>(entry, "txtfld_4");
    type(ntpp, kNtpp);
    type(value, QStringLiteral("5000"));
    // Away and back: the second activation reloads the entry, and what was typed but not saved is
    // lost.
    area.setActiveSubWindow(otherSub);
    QApplication::processEvents();
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    // The placeholder's "-" is no digit: the NTPP box, which takes digits
    // only, shows it empty.
    EXPECT_EQ(ntpp->text(), QString());
    EXPECT_EQ(value->text(), QStringLiteral("0"));
    // The reload uses the placeholder that is there; a second one must not be added.
    EXPECT_EQ(placeholders("PPh22ImporDbyrSdr"), 1);
    area.closeAllSubWindows();
    QApplication::processEvents();
}

TEST_F(SelfPaidImport, TheListSortsByDateSearchesPagesDeletesAndPrints) {
    // Added as the 15th, the 2nd and the 28th, which is neither ascending nor descending, so both
    // sort directions have to move rows.
    addSsp<CInputPPh22DbyrSdr>(QStringLiteral("1111567800000000"), 1000, 10, QDate(2009, 3, 15));
    addSsp<CInputPPh22DbyrSdr>(QStringLiteral("2222000000000000"), 2000, 20, QDate(2009, 3, 2));
    addSsp<CInputPPh22DbyrSdr>(QStringLiteral("3333567800000000"), 3000, 30, QDate(2009, 3, 28));
    openList("frmDPPh22DbyrSdr");
    EXPECT_EQ(child(QStringLiteral("cmdHelp"))->text(), QStringLiteral("Hel&p"));
    clickHeader(5);
    EXPECT_EQ(column(5), (QStringList{QStringLiteral("28/03/2009"), QStringLiteral("15/03/2009"),
                                      QStringLiteral("02/03/2009")}));
    clickHeader(5);
    EXPECT_EQ(column(5), (QStringList{QStringLiteral("02/03/2009"), QStringLiteral("15/03/2009"),
                                      QStringLiteral("28/03/2009")}));
    const QStringList order = column(5);
    // A click on column 7 must leave the date order alone.
    clickHeader(7);
    EXPECT_EQ(column(5), order);
    // The digits stand in the middle of two of the NTPPs, so the search matches parts of a number
    // and not just its start.
    search(1, QStringLiteral("5678"));
    EXPECT_EQ(column(2),
              (QStringList{QStringLiteral("1111567800000000"), QStringLiteral("3333567800000000")}));

    // The delete of two: both totals lower.
    search(0, QString());
    // The full list is needed first: the search had filtered out 2222000000000000, and indexOf()
    // would have returned -1 for it.
    list()->setTickedRow(column(2).indexOf(QStringLiteral("1111567800000000")), true);
    list()->setTickedRow(column(2).indexOf(QStringLiteral("2222000000000000")), true);
    messages->clear();
    messages->answer(Answer::Yes);
    child(QStringLiteral("cmdHapusLvFinal"))->click();
    EXPECT_EQ(texts().last(), QStringLiteral("Data Berhasil Dihapus"));
    // 6000 - 1000 - 2000 leaves 3000 of the value, and 60 - 10 - 20 leaves 30 of the PPh.
    EXPECT_EQ(selfPaidTotal("JMLPHSL"), 3000);
    EXPECT_EQ(selfPaidTotal("JmlPPh"), 30);
    EXPECT_EQ(text(1), QStringLiteral("3.000"));

    // The print, for either agent kind.
    for (const QString& kind : {kNotCollector, QStringLiteral("Pemungut")}) {
        // The list is opened again for each kind, so each of the two prints comes from a window
        // built under that kind.
        setKind(kind);
        openList("frmDPPh22DbyrSdr");
        messages->answer(Answer::Yes);
        child(QStringLiteral("cmdCetak"))->click();
    }
    // One call for each kind. The count is checked first, as the loop below would pass on an empty
    // list.
    ASSERT_EQ(printer.calls().size(), 2);
    for (const auto& call : printer.calls()) {
        EXPECT_EQ(call.request.formCode, QStringLiteral("DImporDbyrSdr"));
        EXPECT_EQ(call.request.slipNumber, QStringLiteral("-"));
    }
}

TEST_F(SelfPaidImport, PageTwoOfManyStartsAtOne) {
    // Consecutive NTPPs, so all 150 differ. The second page then holds the 50 rows that do not fit
    // on the first, which takes 100.
    for (int i = 0; i < 150; ++i)
        addSsp<CInputPPh22DbyrSdr>(QStringLiteral("%1").arg(1000000000000000LL + i), 1000, 10);
    openList("frmDPPh22DbyrSdr");
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtPageFinal"))->text(),
              QStringLiteral("Halaman 1 Dari 2 Halaman"));
    child(QStringLiteral("cmdPrevNextPgFinal_1"))->click();
    EXPECT_EQ(list()->rowTotal(), 50);
    // The numbering starts afresh on each page: the first row of page two is 1 and not 101.
    EXPECT_EQ(column(1).first(), QStringLiteral("1"));
}

TEST_F(SelfPaidImport, AFailedSaveDiscardOrDeleteLeavesTheStoreAsItWas) {
    openEntry("frmPPh22DbyrSdr");
    typeSelfPaid(kNtpp, QStringLiteral("1000"), QStringLiteral("25"));
    // A save is several statements, and the bound of 3 makes sure that faults were tried beyond
    // its first few. The action counts as done when the saved message appears.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [this] {
                      save(Answer::Yes);
                      return texts().contains(kSaved);
                  },
                  true),
              3);
    // The answer No on a new SSP.
    openEntry("frmPPh22DbyrSdr");
    typeSelfPaid(kNtpp, QStringLiteral("1000"), QStringLiteral("25"));
    messages->clear();
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [this] {
                      messages->answer(Answer::No);
                      child(QStringLiteral("cmdSimpan"))->click();
                      // Discarding shows no success message to wait for, so the emptied NTPP box
                      // is taken as the sign that it went through.
                      return text(0) == QString();
                  },
                  true),
              0);
    openList("frmDPPh22DbyrSdr");
    list()->setTickedRow(0, true);
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [this] {
                      // Marked again on each try, because a reload after a failed delete clears
                      // the marks.
                      list()->setTickedRow(0, true);
                      messages->answer(Answer::Yes);
                      child(QStringLiteral("cmdHapusLvFinal"))->click();
                      return texts().contains(QStringLiteral("Data Berhasil Dihapus"));
                  },
                  true),
              0);
    // The saved SSP is deleted and the discarded one left nothing behind, so the store ends empty.
    EXPECT_EQ(ssps("PPh22ImporDbyrSdr"), 0);
}

}  // namespace
