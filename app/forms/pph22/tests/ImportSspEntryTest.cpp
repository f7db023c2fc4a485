// The import SSP entry window frmPPh22Impor: the checks of its boxes, the
// save with its carry into the import list and the return's count C2, the
// two agent kinds, the placeholder.

#include <QHash>
#include <functional>

#include "ImportSspFixture22.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows22;
using mv::Answer;

// One refusal covers a missing NTPP, a missing importer's identity and a PPh not above nil. A
// complete SSP with value and PPh 0 therefore draws this same two-line text.
const QString kIncompleteCollector = QStringLiteral(
    "*  NTPP dan/atau Identitas Wajib Pajak Dipungut Harus Diisi Dengan Lengkap\r\n"
    "** Jumlah PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
const QString kHigh =
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");

// The base fixture starts every case as a collector ("Pemungut"). A case about the other agent
// kind has to call setKind before it opens the window.
class ImportSspEntry : public ImportSspTest {};

// Saves a new SSP, then the same one with another PPh. The store, the import list's line, the
// list's total JmlPPh and the return's C2 must move together: a changed SSP replaces its own line
// and amount and is not counted twice.
TEST_F(ImportSspEntry, ACollectorsSaveCarriesTheSspIntoTheListAndTheReturnCount) {
    // C2 is read before the window opens, so the case checks how far it moves and does not depend
    // on what the return already holds.
    const double c2 = returnCell("C2");
    openEntry("frmPPh22Impor");
    // A collector is its own agent, so box 33 already shows the taxpayer's number and the entry
    // begins at the importer's.
    EXPECT_EQ(text(33), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
    // The default importer is the registered partner, so typeImport leaves boxes 2 and 3 alone;
    // the name and address expected below come from the partner.
    typeImport(kNtpp, QStringLiteral("10000000"), QStringLiteral("250000"));
    EXPECT_EQ(text(9), QStringLiteral("Dua Ratus Lima Puluh Ribu Rupiah"));
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    ASSERT_EQ(ssps("PPh22Impor", kNtpp), 1);
    EXPECT_TRUE(sspTexts("PPh22Impor").first().contains(QStringLiteral(";1234567890123456;1;")));
    // The line reads month 3, year 2009, sequence 1, the importer's number, address, name, PPh,
    // NTPP. The address stands before the name here, while the SSP's own text has the name first.
    EXPECT_EQ(
        sspLines("D113203"),
        QStringList{QStringLiteral("3;2009;1;987654324012000;JL TEST;PT TEST;250000;1234567890123456;")});
    EXPECT_EQ(mv::vb::CDbl(importHeader("JmlPPh")), 250000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    // A fresh SSP waits: one placeholder.
    EXPECT_EQ(placeholders("PPh22Impor"), 1);
    // The waiting SSP is stored under the number "-", but its box has to look empty.
    EXPECT_EQ(text(0), QString());

    // The same SSP from the list with another PPh: the next sequence, one line.
    openEntry("frmPPh22Impor", kNtpp, 1);
    EXPECT_EQ(text(0), kNtpp);
    box(6)->setFocus();
    type(box(6), QStringLiteral("200000"));
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The sequence goes from 1 to 2, yet one line remains: the old line under sequence 1 has to go
    // when the new one is written.
    EXPECT_EQ(
        sspLines("D113203"),
        QStringList{QStringLiteral("3;2009;2;987654324012000;JL TEST;PT TEST;200000;1234567890123456;")});
    // The total gives up the old 250000 and takes the new 200000; adding without taking out the
    // old amount would give 450000.
    EXPECT_EQ(mv::vb::CDbl(importHeader("JmlPPh")), 200000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    EXPECT_EQ(ssps("PPh22Impor"), 1);
}

// The display groups thousands with dots, so "1.500.000" read back as a number could come out far
// too small. The words must be built from the amount itself, 1500000.
TEST_F(ImportSspEntry, TheWordsSpellThePphsNumberNotItsDisplay) {
    openEntry("frmPPh22Impor");
    type(npwpBox("mskNPWPLT"), kPartner);
    type(box(0), kNtpp);
    // The value goes in before the PPh, because the PPh box is checked against it; 1500000 is
    // accepted only while a larger value stands here.
    type(box(4), QStringLiteral("100000000"));
    type(box(6), QStringLiteral("1500000"));
    EXPECT_EQ(text(6), QStringLiteral("1.500.000"));
    EXPECT_EQ(text(9), QStringLiteral("Satu Juta Lima Ratus Ribu Rupiah"));
}

// Accepted are 0 < PPh < value, or both 0. So 25 of 1000 passes, 1000 of 1000 is too high, and 5
// of 0 counts as too high as well, not as a missing value.
TEST_F(ImportSspEntry, ThePphLiesAboveNilAndBelowTheValueOrBothAreNil) {
    struct Case {
        const char *value, *tax, *message;
    } cases[] = {
        {"1000", "25", ""},
        {"1000", "0", "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {"1000", "1000", "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan"},
        {"0", "5", "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan"},
        {"0", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        openEntry("frmPPh22Impor");
        type(npwpBox("mskNPWPLT"), kPartner);
        type(box(0), kNtpp);
        type(box(4), QString::fromLatin1(c.value));
        // Clearing just before the PPh is typed leaves only what that box says; anything shown for
        // the earlier boxes is dropped.
        messages->clear();
        type(box(6), QString::fromLatin1(c.tax));
        // Joining an empty list gives an empty string, so a case with the message "" demands that
        // the box stays silent.
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
    }
    // Value and PPh 0 pass the box and are refused at save.
    typeImport(kNtpp, QStringLiteral("0"), QStringLiteral("0"));
    messages->clear();
    save(Answer::Yes);
    // The refusal stands alone, without the question kAsk: the check at save runs before the user
    // is asked anything.
    EXPECT_EQ(texts(), QStringList{kIncompleteCollector});
    EXPECT_EQ(ssps("PPh22Impor"), 0);
}

// An NTPP is refused when another import SSP of the period has it. Exempt are the SSP's own number
// and sixteen zeros, which several SSPs may share.
TEST_F(ImportSspEntry, AnNtppIsFreeAmongTheImportSspsOfThePeriodSixteenZerosRepeat) {
    addSsp<CInputPPh22Impor>(kNtpp, 1000, 25);
    addSsp<CInputPPh22Impor>(QStringLiteral("2222222222222222"), 1000, 25);
    // A self-paid SSP's NTPP does not count.
    addSsp<CInputPPh22DbyrSdr>(QStringLiteral("3333333333333333"), 1000, 25);
    const QString taken = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");

    openEntry("frmPPh22Impor");
    type(npwpBox("mskNPWPLT"), kPartner);
    type(box(0), kNtpp);
    EXPECT_EQ(texts(), QStringList{taken});
    // A refused number is taken out again and the box returns to what it held before: nothing on a
    // new SSP, its own NTPP on a stored one.
    EXPECT_EQ(text(0), QString());
    messages->clear();
    type(box(0), QStringLiteral("3333333333333333"));
    EXPECT_TRUE(texts().isEmpty());
    messages->clear();
    type(box(0), QStringLiteral("12345"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Data NTPP Harus 16 Digit")});

    // A stored SSP keeps its own NTPP, gets it back after another's.
    openEntry("frmPPh22Impor", kNtpp, 1);
    // Typing the stored number again must find no clash, so the lookup has to leave out the SSP
    // being edited.
    type(box(0), kNtpp);
    EXPECT_TRUE(texts().isEmpty());
    type(box(0), QStringLiteral("2222222222222222"));
    EXPECT_EQ(texts(), QStringList{taken});
    EXPECT_EQ(text(0), kNtpp);

    // Sixteen zeros on two SSPs.
    for (int i = 0; i < 2; ++i) {
        openEntry("frmPPh22Impor");
        typeImport(QStringLiteral("0000000000000000"), QStringLiteral("1000"), QStringLiteral("25"));
        save(Answer::Yes);
        EXPECT_EQ(texts().last(), kSaved);
    }
    // Both SSPs are kept apart although their NTPP is equal, so code that finds an SSP by its NTPP
    // alone would mix them up.
    EXPECT_EQ(ssps("PPh22Impor", QStringLiteral("0000000000000000")), 2);
}

// For the return of 03/2009 the bound is 1 March: 28 February is refused, 1 March itself passes,
// and so does 20 May, long after the month has ended.
TEST_F(ImportSspEntry, ThePaymentDateStartsOnTheFirstDayOfTheTaxMonthWithoutUpperBound) {
    const struct {
        QDate date;
        bool saved;
    } cases[] = {{QDate(2009, 2, 28), false}, {QDate(2009, 3, 1), true}, {QDate(2009, 5, 20), true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        openEntry("frmPPh22Impor");
        // The counter is padded to two digits, so the first case types fourteen fives and "00",
        // sixteen digits in all. Each case has its own NTPP, which keeps the check for a taken
        // number out of this test.
        typeImport(QStringLiteral("55555555555555%1").arg(n++, 2, 10, QLatin1Char('0')),
                   QStringLiteral("1000"), QStringLiteral("25"), kPartner, c.date);
        messages->clear();
        save(Answer::Yes);
        if (c.saved) {
            EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
        } else {
            // The date is refused before the question, and the focus goes to the picker so that
            // the user can correct it at once.
            EXPECT_EQ(texts(), QStringList{QStringLiteral("Tanggal Pembayaran SSP Tidak Valid")});
            EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
        }
    }
    EXPECT_EQ(ssps("PPh22Impor"), 2);
}

// A new SSP starts on a payment date of the return's month, whenever the
// return is prepared; a stored one shows its own.
TEST_F(ImportSspEntry, ANewSspStartsOnADateOfItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The day has to be set before the window opens, because the starting date is chosen as
        // the new SSP begins.
        mv::test::setToday(c.today);
        openEntry("frmPPh22Impor");
        EXPECT_EQ(picker()->date(), c.shown);
    }
    typeImport(kNtpp, QStringLiteral("10000000"), QStringLiteral("250000"), kPartner, QDate(2009, 3, 5));
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    openEntry("frmPPh22Impor", kNtpp, 1);
    EXPECT_EQ(picker()->date(), QDate(2009, 3, 5));
}

// With a nil NPWP there is no registered identity to show, so name and address open for typing.
// Two SSPs of the same typed importer must add one partner, not two.
TEST_F(ImportSspEntry, AnImporterWithoutNpwpIsTypedAndBecomesOnePartner) {
    const int before = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt();
    // The two SSPs need different NTPPs, or the second would be refused as taken and would not
    // reach the partner table.
    for (const char* ntpp : {"1111111111111111", "2222222222222222"}) {
        openEntry("frmPPh22Impor");
        type(npwpBox("mskNPWPLT"), kNil);
        EXPECT_FALSE(mv::isEntryLocked(box(2)));
        EXPECT_FALSE(mv::isEntryLocked(box(3)));
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_2"));
        typeImport(QString::fromLatin1(ntpp), QStringLiteral("1000"), QStringLiteral("25"), kNil);
        save(Answer::Yes);
        EXPECT_EQ(texts().last(), kSaved);
    }
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(), before + 1);
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                       "NAMA_WP_PARTNER = 'TOKO B'"),
                        {kNil})
                  .toInt(),
              1);
}

// Blanks around a typed or picked party never reach the SSP, its list line
// or the partner table.
TEST_F(ImportSspEntry, TheSavedPartyIsTheTrimmedTextOfItsBoxes) {
    const int partners = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt();
    openEntry("frmPPh22Impor");
    type(npwpBox("mskNPWPLT"), kNil);
    // The boxes are filled one by one because typeImport would type its own name and address,
    // which carry no blanks.
    type(box(2), QStringLiteral(" TOKO B  "));
    type(box(3), QStringLiteral("JL B "));
    typeSsp(kNtpp, QStringLiteral("1000"), QStringLiteral("25"));
    save(Answer::Yes);
    EXPECT_EQ(texts().last(), kSaved);
    EXPECT_EQ(sspLines("D113203"),
              QStringList{QStringLiteral("3;2009;1;%1;JL B;TOKO B;25;%2;").arg(kNil, kNtpp)});
    // The query compares name and address exactly, so a blank left at either end would make the
    // count 0.
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                       "NAMA_WP_PARTNER = 'TOKO B' AND ALAMAT_PARTNER = 'JL B'"),
                        {kNil})
                  .toInt(),
              1);
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(), partners + 1);

    // The window is closed before the kind changes, since setKind rewrites the profile and the
    // import list's header, which an open entry may already have read.
    w->close();
    setKind(kNotCollector);
    openEntry("frmPPh22Impor");
    pickCollector(kBank, QStringLiteral("BANK DEVISA A  "), QStringLiteral(" JL BANK"));
    typeSsp(QStringLiteral("2222222222222222"), QStringLiteral("1000"), QStringLiteral("25"));
    save(Answer::Yes);
    EXPECT_EQ(texts().last(), kSaved);
    // The SSP's text begins with the agent's number, name and address, so the picked collector
    // must be trimmed just as the typed importer is.
    EXPECT_TRUE(
        sspTexts("PPh22Impor").last().startsWith(QStringLiteral("023456783123000;BANK DEVISA A;JL BANK;")));
}

// Here the roles turn round: the taxpayer stands in the payee group, locked, and the agent is
// picked. The case goes from a nil collector through an incomplete SSP to a save.
TEST_F(ImportSspEntry, ATaxpayerThatIsNoCollectorNamesItsCollector) {
    setKind(kNotCollector);
    openEntry("frmPPh22Impor");
    EXPECT_EQ(npwpBox("mskNPWPLT")->text(), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_FALSE(npwpBox("mskNPWPLT")->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("cmdNext"));

    // A nil collector is refused before any other check.
    pickCollector(QStringLiteral("000000000123000"), QStringLiteral("X"), QStringLiteral("Y"));
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil")});
    EXPECT_EQ(focusName(), QStringLiteral("cmdNext"));

    pickCollector(kBank, QStringLiteral("BANK DEVISA A"), QStringLiteral("JL BANK"));
    EXPECT_EQ(text(33), QStringLiteral("02.345.678.3-123.000"));
    EXPECT_EQ(text(32), QStringLiteral("BANK DEVISA A"));
    EXPECT_EQ(text(35), QStringLiteral("JL BANK"));
    messages->clear();
    save(Answer::Yes);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().first().startsWith(QStringLiteral("*  NTPP dan/atau Identitas Pemungut Pajak")));

    const int partners = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt();
    // No importer is typed, as the payee group is disabled for this kind; typeImport would not fit
    // here.
    type(box(0), kNtpp);
    setDate(QDate(2009, 3, 5));
    type(box(4), QStringLiteral("1000"));
    type(box(6), QStringLiteral("25"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    ASSERT_EQ(sspTexts("PPh22Impor").size(), 1);
    EXPECT_TRUE(
        sspTexts("PPh22Impor").first().startsWith(QStringLiteral("023456783123000;BANK DEVISA A;JL BANK;")));
    // The bank is already a partner and the payee is the taxpayer itself, so this save has nobody
    // to add.
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(), partners);
}

TEST_F(ImportSspEntry, ALeftoverPlaceholderIsClearedWhenANewSspStarts) {
    openEntry("frmPPh22Impor");
    // A placeholder left with amounts, as a run that ended would leave it.
    cn.execute(
        QStringLiteral("UPDATE DAT_SSP_PPh22 SET DAT_FORM = REPLACE(DAT_FORM, ';0;0;', ';5000;100;') "
                       "WHERE KD_FORM = 'PPh22Impor' AND NOBUKTI = '-'"));
    // Closing would delete the placeholder, as the next case shows. Releasing the window without a
    // close keeps the row, as after a run that broke off.
    w.release()->deleteLater();  // gone without its close
    QCoreApplication::processEvents();
    openEntry("frmPPh22Impor");
    // Still one: the leftover must be cleared or reused, not joined by a second. Its 5000 and 100
    // must not show up as amounts of the new SSP.
    EXPECT_EQ(placeholders("PPh22Impor"), 1);
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_EQ(text(6), QStringLiteral("0"));
}

TEST_F(ImportSspEntry, NoOnAStoredSspLeavesItAndClosingANewOneLeavesNoPlaceholder) {
    addSsp<CInputPPh22Impor>(kNtpp, 1000, 25);
    // The snapshot is taken before the window opens, so it also catches anything that merely
    // opening a stored SSP would write.
    const QStringList before = tables();
    openEntry("frmPPh22Impor", kNtpp, 1);
    type(box(6), QStringLiteral("30"));
    save(Answer::No);
    EXPECT_EQ(tables(), before);
    openEntry("frmPPh22Impor");
    EXPECT_EQ(placeholders("PPh22Impor"), 1);
    w->close();
    EXPECT_EQ(placeholders("PPh22Impor"), 0);
}

// Save and discard each write in several steps. When one of them fails, the SSPs, the list lines,
// the return and the partners must all stand as they did before.
TEST_F(ImportSspEntry, AFailedSaveOrDiscardLeavesTheStoreAsItWas) {
    openEntry("frmPPh22Impor");
    // A nil importer makes the save add a partner as well, so the partner table is among the
    // things a failure has to roll back.
    typeImport(kNtpp, QStringLiteral("1000"), QStringLiteral("25"), kNil);
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [this] {
                      save(Answer::Yes);
                      return texts().contains(kSaved);
                  },
                  true),
              4);
    // The answer No on a new SSP.
    openEntry("frmPPh22Impor");
    // This needs another NTPP, because the save above ended by storing kNtpp, which would now be
    // refused as taken.
    typeImport(QStringLiteral("7777777777777777"), QStringLiteral("1000"), QStringLiteral("25"));
    messages->clear();
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return tables(); },
                  [this] {
                      messages->answer(Answer::No);
                      child(QStringLiteral("cmdSimpan"))->click();
                      // The discard landed: the window starts afresh.
                      return text(0).isEmpty();
                  },
                  true),
              0);
}

// A message service that notes what the entry shows behind each box.
class Behind : public mv::MessageService {
  public:
    explicit Behind(std::function<QStringList()> look) : look_(std::move(look)) {}
    Answer show(const mv::Message& message) override {
        // The boxes are read while the message is up, before an answer goes back, so the note
        // shows what the user sees behind it. A text shown twice keeps the later look.
        shown[message.text] = look_();
        // Yes is given to the save question alone; any other message gets its default answer.
        return message.text == kAsk ? Answer::Yes : mv::defaultAnswer(message);
    }
    QHash<QString, QStringList> shown;

  private:
    std::function<QStringList()> look_;
};

// The saved SSP stays on screen behind its message, and the importer's name
// and address, locked or open, are blue as every other box.
// Typed values in blue; the boxes that only show a value (the agent, a
// registered importer's name and address) in the locked look of every window.
TEST_F(ImportSspEntry, TheSavedSspStaysBehindItsMessageInBlue) {
    openEntry("frmPPh22Impor");
    // Returns the numbers of the open boxes whose text is not blue, so a failure names them.
    // Locked boxes are skipped here and held to their own look by lockedOffStyle.
    const auto blue = [this] {
        QList<int> others;
        for (int i : {0, 2, 3, 4, 6, 13, 32, 33})
            if (!mv::isEntryLocked(box(i)) && box(i)->palette().color(QPalette::Text) != QColor(Qt::blue))
                others << i;
        return others;
    };
    EXPECT_EQ(blue(), QList<int>{});
    EXPECT_EQ(mv::test::lockedOffStyle(w.get()), QStringList{});
    typeImport(kNtpp, QStringLiteral("10000000"), QStringLiteral("250000"));
    // The partner's number has locked the name box. Without this the second round of checks would
    // see the same open boxes as the first.
    ASSERT_TRUE(mv::isEntryLocked(box(2)));  // the partner's name
    EXPECT_EQ(blue(), QList<int>{});
    EXPECT_EQ(mv::test::lockedOffStyle(w.get()), QStringList{});
    auto behind = std::make_shared<Behind>([this] {
        return QStringList{text(33), text(2), text(3), text(0)};
    });
    // The fixture's own service is kept and put back after the click, since texts() and the
    // fixture's later steps rely on it.
    const auto scripted = mv::setMessageService(behind);
    child(QStringLiteral("cmdSimpan"))->click();
    mv::setMessageService(scripted);
    // The lookup with [] below would quietly give an empty list for a message that was not shown;
    // this line tells that apart from empty boxes.
    ASSERT_TRUE(behind->shown.contains(kSaved));
    EXPECT_EQ(behind->shown[kSaved],
              (QStringList{QStringLiteral("01.234.567.4-123.000"), QStringLiteral("PT TEST"),
                           QStringLiteral("JL TEST"), kNtpp}));
    // Then the next SSP: empty.
    EXPECT_EQ(text(0), QString());
}

}  // namespace
