// The return, the list and the slip filled as a withholding agent fills them
// in a busy month: a tax office with a long address, a long payee address,
// a long remark, both chapters of the list with their totals. Every text
// stays inside its box and off the rules, and the documents are kept as
// golden files. With MORVANE_UPDATE_GOLDEN=1 the PDFs are also kept in a
// folder named on the output, to be looked at page by page (pdftoppm -png).

#include <QDir>
#include <QTemporaryDir>

#include "InkCheck.h"
#include "PdfText.h"
#include "PrintFixture.h"

using namespace printfixture;

namespace {

// Office 219 has the longest address of the shipped tax-office table.
const QString kAgentNpwp = QStringLiteral("012345678219000");
// Long enough to wrap over several lines wherever it is used: as the agent's address, in the first
// line of each chapter of the list, and as the payee's address on the slip.
const QString kLongAddress = QStringLiteral(
    "JL. LETNAN JENDERAL S. PARMAN KAV. 76 RT 004 RW 011 KELURAHAN SLIPI KECAMATAN PALMERAH KOTA "
    "ADMINISTRASI JAKARTA BARAT DKI JAKARTA 11410 GEDUNG WISMA PERMATA LANTAI 12 RUANG 1205");
// The slip test looks for the tail "045/HRD/XI/2026" in the printed remark. A change to the end of
// this text has to be made there too.
const QString kLongRemark = QStringLiteral(
    "Honorarium narasumber pelatihan perpajakan tanggal 3 s.d. 7 November 2026, SPK 045/HRD/XI/2026");

// Fixture whose tests store one kind of document, then print and check it with print(). The
// temporary folder belongs to the fixture, so a PDF lasts until the end of its test unless the
// folder is kept.
class FilledForms : public PrintTest {
  protected:
    QTemporaryDir dir;

    FilledForms() {
        cn.execute(
            QStringLiteral(
                "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT2126, "
                "JbtnPjSPT2126, NmKuasaSPT2126, JbtnKuasaSPT2126) VALUES (?, 'PT SINAR ABADI SENTOSA PERKASA "
                "INDONESIA', ?, 'JAKARTA BARAT', 'JAKARTA PALMERAH', 'BUDI SANTOSO', 'DIREKTUR KEUANGAN', "
                "'SITI AMINAH', 'KUASA PAJAK')"),
            {kAgentNpwp, kLongAddress});
        // An unset variable reads as 0, so the folder is removed by default. print() later asks
        // the folder itself whether it stays and needs no second look at the environment.
        if (qEnvironmentVariableIntValue("MORVANE_UPDATE_GOLDEN") == 1) dir.setAutoRemove(false);
    }

    // The sums are stored, so they have to be kept in step by hand. JmlB164 is B14 + B44 + B154:
    // 987654321098 + 45000000 + 12000000 = 987711321098. JmlB165 adds B15, B45 and B155 in the
    // same way to 98768282109.
    void storeReturn() {
        addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                    textOf(QStringLiteral("F113201"), {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                                       {QStringLiteral("MS_PAJAK"), 3},
                                                       {QStringLiteral("TH_PAJAK"), 2009},
                                                       {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                       {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)},
                                                       {QStringLiteral("DtB"), QDate(2009, 4, 10)},
                                                       {QStringLiteral("B13"), 1250},
                                                       {QStringLiteral("B14"), 987654321098.0},
                                                       {QStringLiteral("B15"), 98765432109.0},
                                                       {QStringLiteral("B43"), 7},
                                                       {QStringLiteral("B44"), 45000000},
                                                       {QStringLiteral("B45"), 2250000},
                                                       {QStringLiteral("B153"), 3},
                                                       {QStringLiteral("B154"), 12000000},
                                                       {QStringLiteral("B155"), 600000},
                                                       {QStringLiteral("JmlB164"), 987711321098.0},
                                                       {QStringLiteral("JmlB165"), 98768282109.0},
                                                       {QStringLiteral("JmlB175"), 98768282109.0},
                                                       {QStringLiteral("JmlB185"), 0},
                                                       {QStringLiteral("B193"), 2},
                                                       {QStringLiteral("B194"), 20000000},
                                                       {QStringLiteral("B195"), 1000000},
                                                       {QStringLiteral("JmlB214"), 20000000},
                                                       {QStringLiteral("JmlB215"), 1000000},
                                                       {QStringLiteral("CHKC1"), 1},
                                                       {QStringLiteral("CHKC3"), 1},
                                                       {QStringLiteral("C1"), 12},
                                                       {QStringLiteral("C4"), 1250}}));
    }
    // Twelve-digit amounts test the width of the columns. The totals are set apart from the lines:
    // two lines of 438765432109 make 877530864218, while TOTA6 holds 987654321098. An edit to the
    // lines does not change them.
    void storeList() {
        const QString kD = QStringLiteral("D113201");
        addDocument(kD, QStringLiteral("05"), QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT SINAR ABADI SENTOSA PERKASA")},
                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                {QStringLiteral("MS_PAJAK"), 3},
                                {QStringLiteral("TH_PAJAK"), 2009},
                                {QStringLiteral("TOTA6"), 987654321098.0},
                                {QStringLiteral("TOTA7"), 98765432109.0},
                                {QStringLiteral("TOTB6"), 876543210987.0},
                                {QStringLiteral("TOTB7"), 87654321098.0},
                                {QStringLiteral("TOTAB6"), 999999999999.0},
                                {QStringLiteral("TOTAB7"), 186419753207.0}}));
        // The running number is chapter * 10 + n, which gives 1 and 2, then 11 and 12, so no slip
        // number occurs in both chapters. The first line of each chapter has the long address and
        // the second a short one, so tall and low rows follow each other.
        for (int chapter : {0, 1})
            for (int n = 1; n <= 2; ++n)
                addListLine(chapter,
                            QStringLiteral("%1/PPH21/XI/2026").arg(chapter * 10 + n, 6, 10, QLatin1Char('0')),
                            QStringLiteral("CV SINAR ABADI"),
                            n == 1 ? kLongAddress : QStringLiteral("JL. SUDIRMAN 5"), 438765432109.0,
                            43876543210.0);
    }
    // Two rows of the slip are filled, a small one and a twelve-digit one. JmlB6 is the sum of
    // their taxes, 200000 + 98765432109 = 98765632109, and has to follow when either changes.
    void storeSlip() {
        addSlip(
            QStringLiteral("F113301"), QStringLiteral("000001/PPH21/XI/2026"),
            {{QStringLiteral("NPWPLT"), kPayeeNpwp},
             {QStringLiteral("NMWPLT"), QStringLiteral("DR. ANDI WIJAYA KUSUMANEGARA SASTROWARDOYO, S.E.")},
             {QStringLiteral("ALMLT"), kLongAddress},
             {QStringLiteral("DtP"), QDate(2009, 3, 15)},
             {QStringLiteral("INVOICE"), kLongRemark},
             {QStringLiteral("B13"), 4000000},
             {QStringLiteral("B16"), 200000},
             {QStringLiteral("B93"), 987654321098.0},
             {QStringLiteral("B94"), 50},
             {QStringLiteral("B96"), 98765432109.0},
             {QStringLiteral("JmlB6"), 98765632109.0}});
    }

    // Prints one document to the PDF folder of the test and checks its ink.
    mv::report::Document print(const QString& form, const QString& number, const QString& golden) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, form, 3, 2009, number, 0);
        // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
        // returns a document. The expectation records the failure and the line below leaves by
        // hand, before last() is called on what may be an empty list.
        EXPECT_EQ(sink->printed.size(), before + 1);
        if (sink->printed.size() == before) return {};
        const mv::report::Document doc = sink->printed.last();
        const QString pdf = dir.filePath(golden + QStringLiteral(".pdf"));
        EXPECT_TRUE(doc.writePdf(pdf));
        // Each fault is added as a failure that does not stop the test, so a single run names them
        // all together with the document they occur in.
        for (const QString& fault : inkcheck::faults(doc))
            ADD_FAILURE() << golden.toStdString() << ": " << fault.toStdString();
        // The parameter golden does not hide the namespace of the same name: a name in front of ::
        // is looked up among namespaces and types, not variables.
        golden::expect(golden + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(golden + QStringLiteral(".dump"), doc.dump());
        // The path is printed when the folder outlives the test, since its random name could
        // hardly be found otherwise.
        if (!dir.autoRemove()) std::printf("kept %s\n", qPrintable(pdf));
        return doc;
    }
};

}  // namespace

// The ink check in print() covers boxes and rules but says nothing about lost words, so the end of
// the tax office's address is compared as well.
TEST_F(FilledForms, TheReturnKeepsItsTextsInTheirBoxes) {
    storeReturn();
    const auto doc =
        print(QStringLiteral("F113201"), QStringLiteral("-"), QStringLiteral("filled-rptF113201"));
    const auto* address = doc.find(QStringLiteral("ALAMATKPP"));
    // Asserted before the pointer is used, as find() may give null for a missing item. The pointer
    // is used while doc is still in scope.
    ASSERT_NE(address, nullptr);
    // The wrapped lines are joined with blanks first, because the fax number may be split between
    // two of them. If the end is there, the text was not cut off.
    EXPECT_TRUE(address->lines.join(u' ').endsWith(QStringLiteral("Fax 0765-596740"))) << "never cut";
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(FilledForms, TheListKeepsItsTextsInTheirBoxes) {
    // The return stored beside the list has its keys and filing date but no amounts, as the list
    // is the document being checked.
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                textOf(QStringLiteral("F113201"), {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                                   {QStringLiteral("MS_PAJAK"), 3},
                                                   {QStringLiteral("TH_PAJAK"), 2009},
                                                   {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                   {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)}}));
    storeList();
    print(QStringLiteral("D113201"), QStringLiteral("-"), QStringLiteral("filled-rptD113201"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The slip number is repeated here because it selects the slip to print; it has to equal the one
// used in storeSlip().
TEST_F(FilledForms, TheSlipKeepsItsTextsInTheirBoxes) {
    addReturn(0);
    storeSlip();
    const auto doc = print(QStringLiteral("F113301"), QStringLiteral("000001/PPH21/XI/2026"),
                           QStringLiteral("filled-rptF113301"));
    // The printed item is called Invoice, while the stored field that storeSlip() fills is
    // INVOICE.
    const auto* remark = doc.find(QStringLiteral("Invoice"));
    ASSERT_NE(remark, nullptr);
    EXPECT_TRUE(remark->lines.join(u' ').endsWith(QStringLiteral("045/HRD/XI/2026"))) << "never cut";
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
