// The PPh 15 slips: the copies' addressees, the party blocks by the
// withholder code of each form, the address field of each, the amounts and
// words, the profile's name at print time, a slip without a date, the signer
// of the period's return, a slip that is not stored, the PDF's page and
// place, and the golden texts.

#include <QTemporaryDir>

#include "InkCheck.h"
#include "PdfText.h"
#include "Print15Fixture.h"
#include "ReturnPdf.h"

using namespace print15;

namespace {

// Every slip here is stored under this one number, so a test that stores several has to clear them
// in between.
const QString kNumber = QStringLiteral("000001/PPH15");
const QString kShipping = QStringLiteral("F113313");
const QString kForeign = QStringLiteral("F113314");
const QString kAirline = QStringLiteral("F113315");

// A test stores a slip with storeSlip, prints it with slip, and compares single fields or whole
// party blocks. The period is fixed at March 2009 throughout.
class Slip15Print : public Print15Test {
  protected:
    // The signer of a slip comes from the return of its period, so one must exist before any
    // print. CHKC2 at 0 selects the taxpayer's own signer. The return is dated 20 April and the
    // slips 15 March, so a date taken from the wrong document would show.
    Slip15Print() {
        storeReturn(3, 2009, {{QStringLiteral("DtL"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // A slip of March 2009 of the payee "PT KAPAL", with the cells given.
    void storeSlip(const QString& form, QVariantMap cells) {
        // Each form has its own document kind, and a form that is neither shipping nor foreign
        // falls to "04".
        const QString kind = form == kShipping  ? QStringLiteral("02")
                             : form == kForeign ? QStringLiteral("03")
                                                : QStringLiteral("04");
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NoBukti"), kNumber);
        // The test is whether the key is present, not whether it has a value. A caller can
        // therefore pass an empty QVariant for DtP to store a slip without a date, and the default
        // will not replace it. The gross and the tax below work the same way.
        if (!cells.contains(QStringLiteral("DtP"))) cells.insert(QStringLiteral("DtP"), QDate(2009, 3, 15));
        cells.insert(QStringLiteral("NPWPLT"), QStringLiteral("987654324012000"));
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("PT KAPAL"));
        // The cell ALM changes its meaning with the form. On the airline slip it is the payee's
        // address, while on the other two the payee's address is in ALMLT and ALM holds the
        // taxpayer's.
        if (form == kAirline) {
            cells.insert(QStringLiteral("ALM"), QStringLiteral("JL LAUT 1"));
        } else {
            cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL LAUT 1"));
            cells.insert(QStringLiteral("ALM"), QStringLiteral("JL PELABUHAN 9"));
        }
        if (!cells.contains(QStringLiteral("JMLBRUTO"))) cells.insert(QStringLiteral("JMLBRUTO"), 2000000);
        // The defaults agree with each other: 1.2 percent of 2,000,000 is 24,000. The tax is not
        // worked out here, so a test that changes the gross alone keeps a tax of 24,000.
        cells.insert(QStringLiteral("Tarif"), 1.2);
        if (!cells.contains(QStringLiteral("PPHDIPTG"))) cells.insert(QStringLiteral("PPHDIPTG"), 24000);
        cells.insert(QStringLiteral("INVOICE"), QStringLiteral("INV-15"));
        addDocument(form, kind, kNumber, textOf(form, cells), 3, 2009, 0, kNpwp, QStringLiteral("118"));
    }
    // Removes the slips of the three forms but leaves the return, so a loop can store the next
    // case under the same number and still find its signer.
    void clearSlips() {
        cn.execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113313', 'F113314', 'F113315')"));
    }
    // Takes a number so that a test can ask for a slip that was never stored.
    mv::report::Document slip(const QString& form, const QString& number = kNumber) {
        return direct(form, 3, 2009, number);
    }
    // The upper (payee) and lower (withholder) blocks as printed.
    static QStringList blocks(const mv::report::Document& doc, const char* address) {
        // The payee's address has a different field name on the foreign slip, so the caller passes
        // it. The lower block is compared by tax number and name, without an address.
        return {t(doc, "NPWPLT"), t(doc, "NMWPLT"), t(doc, address), t(doc, "NPWP"), t(doc, "NMWP")};
    }
};

const QStringList kPayeeAbove = {u"98.765.432.4-012.000"_qs, u"PT KAPAL"_qs, u"JL LAUT 1"_qs,
                                 u"01.234.567.4-123.000"_qs, u"PT PELAYARAN NUSANTARA"_qs};
// The parties change places but the field names do not, so NPWPLT and NMWPLT now hold the
// taxpayer. The address above changes too, from the ALMLT cell to the ALM cell.
const QStringList kTaxpayerAbove = {u"01.234.567.4-123.000"_qs, u"PT PELAYARAN NUSANTARA"_qs,
                                    u"JL PELABUHAN 9"_qs, u"98.765.432.4-012.000"_qs, u"PT KAPAL"_qs};

TEST_F(Slip15Print, TheShippingSlipPrintsItsPayeeAmountsDateAndSigner) {
    storeSlip(kShipping, {{QStringLiteral("KD_PEMOTONG"), 1}});
    const auto doc = slip(kShipping);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptF113313"));
    EXPECT_EQ(blocks(doc, "ALAMAT"), kPayeeAbove);
    // The rate 1.2 prints with a decimal comma and two decimals, and the one stored date is split
    // over three fields, with the month as a word.
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {{"JmlBruto", "2.000.000"}, {"Tarif", "1,20"},
                 {"PPhDiptg", "24.000"},    {"KOTA_WP", "Jakarta"},
                 {"TGLCTK", "15"},          {"BLNCTK", "Maret"},
                 {"THNCTK", "2009"},        {"ttdPJBT", "Budi Santoso"},
                 {"JbtnPjbt", "Direktur"},  {"NoBukti", "000001/PPH15"},
                 {"Invoice", "INV-15"},     {"NKKPP", "KPP Pratama Jakarta Tanjung Priok"}};
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    // The two spaces before "Rupiah" and the one after it are part of the expected text.
    EXPECT_EQ(t(doc, "terbilang"), QStringLiteral("Dua Puluh Empat Ribu  Rupiah "));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip15Print, PartyBlocksFollowEachFormsCode) {
    // The same code means different things on different forms. Code 4 exchanges the parties on the
    // shipping slip but not on the foreign one, and code 3 does the reverse. A slip with no code
    // keeps the payee above.
    const struct {
        QString form;
        QVariant code;
        const char* address;
        bool exchanged;
    } cases[] = {
        {kShipping, 1, "ALAMAT", false},
        {kShipping, 2, "ALAMAT", false},
        {kShipping, 3, "ALAMAT", false},
        {kShipping, QVariant(), "ALAMAT", false},
        {kShipping, 4, "ALAMAT", true},
        {kForeign, 1, "ALMLT", false},
        {kForeign, 3, "ALMLT", true},
        {kForeign, 4, "ALMLT", false},
        {kAirline, QVariant(), "ALAMAT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.form + u' ' + c.code.toString()).toStdString());
        // Each case uses the same number, so the slip of the case before must go first.
        clearSlips();
        storeSlip(c.form, {{QStringLiteral("KD_PEMOTONG"), c.code}});
        const auto doc = slip(c.form);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(blocks(doc, c.address), c.exchanged ? kTaxpayerAbove : kPayeeAbove);
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip15Print, TheAirlineSlipHasItsOwnCaptionsAndNumber) {
    storeSlip(kAirline, {});
    const auto doc = slip(kAirline);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    const QString all = doc.dump();
    // The quotation marks belong to the searched text. They require the caption to end right after
    // "Pajak", and the next check rules out the form with a comma.
    EXPECT_TRUE(all.contains(QStringLiteral("\"Pemotong Pajak\""))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Pemotong Pajak,")));
    EXPECT_TRUE(all.contains(QStringLiteral("F.1.1.33.15")));
    EXPECT_FALSE(all.contains(QStringLiteral("(FINAL)")));
}

// A shipping or airline slip has no lessor and no lessee: its copies go to
// the taxpayer whose income bears the tax, the tax office and the withholder,
// worded as every other withholding slip words them.
TEST_F(Slip15Print, EachSlipsCopiesGoToItsOwnParties) {
    // One expected list serves the three forms, so their copies must be worded alike.
    for (const QString& form : {kShipping, kForeign, kAirline}) {
        SCOPED_TRACE(form.toStdString());
        clearSlips();
        storeSlip(form, {{QStringLiteral("KD_PEMOTONG"), 1}});
        const auto doc = slip(form);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        // The labels are read in pairs, the number of the copy and then its addressee.
        EXPECT_EQ(QStringList({t(doc, "Label1"), t(doc, "Label3"), t(doc, "Label4"), t(doc, "Label6"),
                               t(doc, "Label7"), t(doc, "Label9")}),
                  QStringList({u"Lembar ke-1 untuk"_qs, u"Wajib Pajak"_qs, u"Lembar ke-2 untuk"_qs,
                               u"Kantor Pelayanan Pajak"_qs, u"Lembar ke-3 untuk"_qs, u"Pemotong Pajak"_qs}));
        // The whole page is searched in lower case, so the words are found in any field and with
        // any capitals.
        const QString all = doc.dump().toLower();
        EXPECT_FALSE(all.contains(QStringLiteral("menyewakan")));
        EXPECT_FALSE(all.contains(QStringLiteral("penyewa")));
    }
}

TEST_F(Slip15Print, AmountsWordsNameAndDateEdges) {
    // Zero and empty are kept apart: a tax of 0 prints "0" and an empty one prints nothing, though
    // neither gives any words. A missing date blanks the day but leaves the city beside it.
    const struct {
        const char* what;
        QVariantMap cells;
        const char* field;
        const char* printed;
    } cases[] = {
        {"tax 0", {{u"PPHDIPTG"_qs, 0}}, "PPhDiptg", "0"},
        {"tax 0 words", {{u"PPHDIPTG"_qs, 0}}, "terbilang", ""},
        {"empty tax", {{u"PPHDIPTG"_qs, QVariant()}}, "PPhDiptg", ""},
        {"empty tax words", {{u"PPHDIPTG"_qs, QVariant()}}, "terbilang", ""},
        {"gross 0", {{u"JMLBRUTO"_qs, 0}}, "JmlBruto", "0"},
        {"no date", {{u"DtP"_qs, QVariant()}}, "TGLCTK", ""},
        {"no date city", {{u"DtP"_qs, QVariant()}}, "KOTA_WP", "Jakarta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearSlips();
        storeSlip(kShipping, c.cells);
        const auto doc = slip(kShipping);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(t(doc, c.field), QString::fromUtf8(c.printed));
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip15Print, TheTaxpayersNameIsTheProfilesAtPrintTime) {
    storeSlip(kForeign, {{QStringLiteral("KD_PEMOTONG"), 1}});
    // The name is changed after the slip is stored, so a name kept from that moment would print as
    // the old one. Code 1 keeps the taxpayer in the lower block, where NMWP is read.
    cn.execute(QStringLiteral("UPDATE PROFILE SET NAMA_WP_PROFILE = 'PT SAMUDRA BARU'"));
    EXPECT_EQ(t(slip(kForeign), "NMWP"), QStringLiteral("PT SAMUDRA BARU"));
}

TEST_F(Slip15Print, TheProxySignsWhenTheReturnsTickIsOne) {
    // The constructor has already stored a return for this period with the tick at 0. It must be
    // removed before the new one is stored, or the period would have two with different signers.
    clearReturns();
    storeReturn(3, 2009, {{QStringLiteral("DtL"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 1}});
    storeSlip(kShipping, {{QStringLiteral("KD_PEMOTONG"), 1}});
    const auto doc = slip(kShipping);
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), QStringLiteral("Kuasa"));
}

TEST_F(Slip15Print, ASlipThatIsNotStoredIsSaidOnceAndNotPrinted) {
    for (const QString& form : {kShipping, kForeign, kAirline}) {
        SCOPED_TRACE(form.toStdString());
        // Clearing here makes the count below belong to this form alone.
        messages->clear();
        // The direct print gives no page at all, while the preview further down gives one page
        // with blank fields.
        EXPECT_EQ(slip(form, QStringLiteral("000099/PPH15")).pageCount(), 0);
        EXPECT_EQ(messages->shown().size(), 1u) << shown().toStdString();
        // The preview still opens, with the empty form.
        const auto doc = preview(form, 3, 2009, QStringLiteral("000099/PPH15"));
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(t(doc, "NMWPLT"), QString());
    }
}

TEST_F(Slip15Print, PreviewAndDirectPrintGiveTheSamePage) {
    // Code 3 is the exchanged case of this form, so the comparison covers the swapped blocks too.
    storeSlip(kForeign, {{QStringLiteral("KD_PEMOTONG"), 3}});
    const auto printed = slip(kForeign);
    const auto shownDoc = preview(kForeign, 3, 2009, kNumber);
    // Without this check two empty documents would count as equal.
    ASSERT_EQ(printed.pageCount(), 1);
    EXPECT_EQ(printed.dump(), shownDoc.dump());
}

// These tests print to real PDF files in a folder of their own. They use the storing helpers of
// Slip15Print but replace its way of printing, as the file itself is what they examine.
class Slip15Pdf : public Slip15Print {
  protected:
    ReturnPdfFolder pdf;
    QString print(const QString& form) {
        // The file name contains the print's running number, so the number has to be read before
        // printing. It is padded to four digits: number 7 of the shipping form gives
        // "0007-rptF113313.pdf".
        const int n = mv::report::PdfFolderSink::nextNumber();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, 2009, kNumber, 0);
        return pdf.dir.filePath(QStringLiteral("%1-rpt%2.pdf").arg(n, 4, 10, QLatin1Char('0')).arg(form));
    }
    // Prints the same slip once more into memory, since a PDF file cannot be dumped item by item.
    static mv::report::Document recorded(const QString& form) {
        auto recording = std::make_shared<mv::report::RecordingSink>();
        mv::report::setPrintSink(recording);
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, 2009, kNumber, 0);
        // The recording sink must be taken out again, or the next call of print would write no
        // file. The local pointer keeps the recording alive, so it can still be read afterwards.
        mv::report::setPrintSink(nullptr);
        return recording->printed.isEmpty() ? mv::report::Document() : recording->printed.last();
    }
};

TEST_F(Slip15Pdf, OneLegalPageWithTheFirstTextAtTheMargins) {
    for (const QString& form : {kShipping, kForeign, kAirline}) {
        SCOPED_TRACE(form.toStdString());
        clearSlips();
        storeSlip(form, {{QStringLiteral("KD_PEMOTONG"), 1}});
        const QString file = print(form);
        expectOneLegalPageInReportFonts(file);
        // The smallest left and top are sought, starting from a value far beyond any page. A page
        // without words keeps that value and fails the upper bounds below.
        double left = 1e9, top = 1e9;
        for (const pdftext::Word& w : pdftext::words(file)) {
            left = std::min(left, w.left);
            top = std::min(top, w.top);
        }
        // The form number stands at the left margin, the copies block at the top.
        EXPECT_GE(left, 1080);
        // The first text may stand up to 120 units right of the margin at 1080 and up to 60 below
        // the one at 720, but not outside the margins.
        EXPECT_LT(left, 1080 + 120);
        EXPECT_GE(top, 720);
        EXPECT_LT(top, 720 + 60);
    }
}

TEST_F(Slip15Pdf, GoldenTextsAndDumps) {
    // The shipping and foreign slips appear with the payee above and with the parties exchanged.
    // The airline slip has one variant.
    const struct {
        QString form;
        int code;
        const char* variant;
    } cases[] = {{kShipping, 1, "payee"},
                 {kShipping, 4, "exchanged"},
                 {kForeign, 2, "payee"},
                 {kForeign, 3, "exchanged"},
                 {kAirline, 1, "payee"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        clearSlips();
        storeSlip(c.form, {{QStringLiteral("KD_PEMOTONG"), c.code}});
        // The slip is printed twice, once as a file for its text and once in memory for the ink
        // check and the dump.
        const QString file = print(c.form);
        const auto doc = recorded(c.form);
        // Each fault is reported without ending the test, so one run lists them together and still
        // compares the golden files.
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        // The form and the variant make the name unique, as in "rptF113313-exchanged".
        const QString name = QStringLiteral("rpt%1-%2").arg(c.form, QLatin1String(c.variant));
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(file));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

}  // namespace
