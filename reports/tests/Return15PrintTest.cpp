// The PPh 15 return printout: the payment codes by the tax year, the rows
// under their key cells, the parentheses of 2c and 2d, the signed tax the
// taxpayer pays itself, the total and its words, the ticks and counts, the
// tax office of the profile's NPWP, the deposit and signing dates, a return
// that is not stored, the same page in preview and direct print, the PDF's
// page and place, and the golden texts.

#include <QTemporaryDir>

#include "COutF113205.h"
#include "InkCheck.h"
#include "PdfText.h"
#include "Print15Fixture.h"
#include "ReturnPdf.h"

using namespace print15;

namespace {

class Return15Print : public Print15Test {
  protected:
    // The return of the rebuild fixture: rows 1, 2a, 2c, the tax paid by the
    // taxpayer itself and 4a, with its ticks and counts.
    QVariantMap full(int year = 2009) const {
        return {{QStringLiteral("DtL"), QDate(year, 4, 20)},
                {QStringLiteral("dtb"), QDate(year, 4, 1)},
                {QStringLiteral("B13"), 1000000},
                {QStringLiteral("B14"), 1.2},
                {QStringLiteral("B15"), 12000},
                {QStringLiteral("B2a3"), 20000000},
                {QStringLiteral("B2a4"), 1.2},
                {QStringLiteral("B2A5"), 240000},
                {QStringLiteral("B2C5"), 10000},
                {QStringLiteral("B2D5"), 0},
                {QStringLiteral("B2D1"), 10400},
                {QStringLiteral("B4a3"), 5700000},
                {QStringLiteral("B4a4"), 2.74},
                {QStringLiteral("B4a5"), 156400},
                {QStringLiteral("JmlB5"), 328800},
                {QStringLiteral("CHKC1"), 1},
                {QStringLiteral("CHKC2"), 0},
                {QStringLiteral("CHKC3"), 1},
                {QStringLiteral("CHKC4"), -1},
                {QStringLiteral("CHKC5"), 0},
                {QStringLiteral("C1"), 2},
                {QStringLiteral("C4"), 0}};
    }
    static QStringList codes(const mv::report::Document& doc) {
        QStringList out;
        for (const char* label : {"Label556", "Label571", "Label579", "Label580", "Label581"})
            out << t(doc, label);
        return out;
    }
};

TEST_F(Return15Print, PaymentCodesFollowTheTaxYear) {
    const struct {
        int year;
        QStringList codes;
    } cases[] = {
        {2006, {u"0118/410"_qs, u"0118/410"_qs, u"0118/411"_qs, u"0118/411"_qs, u"0118/412"_qs}},
        {2007, {u"411128/410"_qs, u"411128/410"_qs, u"411128/411"_qs, u"411128/411"_qs, u"411128/412"_qs}},
        {2009, {u"411128/410"_qs, u"411128/410"_qs, u"411128/411"_qs, u"411128/411"_qs, u"411128/412"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        storeReturn(3, c.year, full(c.year));
        EXPECT_EQ(codes(direct(kReturn, 3, c.year)), c.codes);
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Return15Print, RowsPrintUnderTheirKeyCells) {
    storeReturn(3, 2009, full());
    const auto doc = direct(kReturn);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptF113205"));
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {
        {"B13", "1.000.000"},
        {"B14", "1,20"},
        {"B15", "12.000"},
        {"B2a3", "20.000.000"},
        {"B2a4", "1,20"},
        {"B2a5", "240.000"},
        {"B2c5", "10.000"},
        {"B2D5", ""},
        {"B2d1", "10.400"},
        {"B4A3", "5.700.000"},
        {"B4A4", "2,74"},
        {"B4A5", "156.400"},
        {"B33", ""},
        {"B53", ""},
        {"JmlB5", "328.800"},
        {"DtB", "01 April 2009"},
        {"MS_PAJAK", "Maret"},
        {"TH_PAJAK", "2009"},
        {"TGLCTK", "20"},
        {"BLNCTK", "April"},
        {"THNCTK", "2009"},
        {"NPWP", "01.234.567.4-123.000"},
        {"NMWP", "PT PELAYARAN NUSANTARA"},
        {"KOTA_WP", "Jakarta"},
        {"ttdPJBT", "Budi Santoso"},
        {"JbtnPjbt", "Direktur"},
        {"NM_KPP", "KPP Madya Medan"},
        {"C1", "2"},
        {"C4", "0"},
    };
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    EXPECT_EQ(t(doc, "Terbilang"),
              QStringLiteral("Tiga Ratus Dua Puluh Delapan Ribu Delapan Ratus  Rupiah "));
    EXPECT_TRUE(t(doc, "ALAMATKPP").startsWith(u"Jalan Sukamulia"));
    // Ticks of 1 and -1 tick; 0 clears.
    for (const auto& [box, on] :
         {std::pair{"chkC1", true}, {"chkC2", false}, {"chkC3", true}, {"chkC4", true}, {"chkC5", false}})
        EXPECT_EQ(ticked(doc, box), on) << box;
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Return15Print, EdgeCellsOfTheRows) {
    const struct {
        const char* what;
        QVariantMap cells;
        const char* field;
        const char* printed;
    } cases[] = {
        // A gross of 0 prints nothing in its three columns, even with a tax.
        {"gross 0", {{u"B33"_qs, 0}, {u"B34"_qs, 2}, {u"B35"_qs, 5000}}, "B35", ""},
        {"gross 0 rate", {{u"B33"_qs, 0}, {u"B34"_qs, 2}, {u"B35"_qs, 5000}}, "B34", ""},
        // A gross with an empty rate prints gross and tax.
        {"empty rate", {{u"B53"_qs, 300000}, {u"B55"_qs, 6000}}, "B55", "6.000"},
        {"empty rate blank", {{u"B53"_qs, 300000}, {u"B55"_qs, 6000}}, "B54", ""},
        {"negative paid itself", {{u"B2D1"_qs, -80}}, "B2d1", "-80"},
        {"zero paid itself", {{u"B2D1"_qs, 0}}, "B2d1", ""},
        {"total 0", {{u"JmlB5"_qs, 0}}, "JmlB5", "0"},
        {"total 0 words", {{u"JmlB5"_qs, 0}}, "Terbilang", ""},
        {"empty total", {}, "JmlB5", ""},
        {"count 0", {{u"C1"_qs, 0}}, "C1", "0"},
        {"2d", {{u"B2D5"_qs, 7000}}, "B2D5", "7.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearReturns();
        QVariantMap cells = c.cells;
        cells.insert(QStringLiteral("DtL"), QDate(2009, 4, 20));
        storeReturn(3, 2009, cells);
        const auto doc = direct(kReturn);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(t(doc, c.field), QString::fromUtf8(c.printed));
        EXPECT_EQ(t(doc, "Label571"), QStringLiteral("411128/410"));
    }
    // An empty tick leaves its box as laid out.
    EXPECT_FALSE(ticked(direct(kReturn), "chkC1"));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Return15Print, TheTaxOfficeComesFromTheProfilesDigits) {
    storeReturn(3, 2009, full());
    // An office with an empty address: the name still prints.
    cn.execute(QStringLiteral("UPDATE KPP SET ALAMAT = NULL WHERE KD_KPP = '123'"));
    auto doc = direct(kReturn);
    EXPECT_EQ(t(doc, "NM_KPP"), QStringLiteral("KPP Madya Medan"));
    EXPECT_EQ(t(doc, "ALAMATKPP"), QString());
    // A code without a row: both blank, no message.
    cn.execute(QStringLiteral("DELETE FROM KPP WHERE KD_KPP = '123'"));
    doc = direct(kReturn);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(t(doc, "NM_KPP"), QString());
    EXPECT_EQ(t(doc, "ALAMATKPP"), QString());
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(Return15Print, TheProxySignsWhenTheTickSaysSo) {
    QVariantMap cells = full();
    cells.insert(QStringLiteral("CHKC2"), 1);
    storeReturn(3, 2009, cells);
    const auto doc = direct(kReturn);
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), QStringLiteral("Kuasa"));
}

TEST_F(Return15Print, AReturnThatIsNotStoredIsSaidOnceAndNotPrinted) {
    EXPECT_EQ(direct(kReturn).pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 1u) << shown().toStdString();
    // The preview keeps what was written before: the codes, no data.
    const auto doc = preview(kReturn);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(t(doc, "Label556"), QStringLiteral("411128/410"));
    EXPECT_EQ(t(doc, "NPWP"), QString());
    EXPECT_EQ(messages->shown().size(), 2u) << shown().toStdString();
}

TEST_F(Return15Print, PreviewAndDirectPrintGiveTheSamePage) {
    storeReturn(3, 2009, full());
    const auto printed = direct(kReturn);
    const auto shownDoc = preview(kReturn);
    ASSERT_EQ(printed.pageCount(), 1);
    EXPECT_EQ(printed.dump(), shownDoc.dump());
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

class Return15Pdf : public Return15Print {
  protected:
    ReturnPdfFolder pdf;
    QString print(int year) { return pdf.print(kNpwp, kReturn, 3, year, QStringLiteral("rptF113205")); }
};

TEST_F(Return15Pdf, OneLegalPageWithTheFirstTextAtTheMargins) {
    storeReturn(3, 2009, full());
    const QString file = print(2009);
    expectOneLegalPageInReportFonts(file);
    const auto words = pdftext::words(file);
    double left = 1e9, top = 1e9;
    for (const pdftext::Word& w : words) {
        left = std::min(left, w.left);
        top = std::min(top, w.top);
    }
    // The copies block heads the page; the section title is the leftmost text.
    EXPECT_GE(left, 1080);
    EXPECT_LT(left, 1080 + 120);
    EXPECT_GE(top, 720);
    EXPECT_LT(top, 720 + 60);
    const auto npwp = words.values(QStringLiteral("01.234.567.4-123.000"));
    ASSERT_EQ(npwp.size(), 1);
    EXPECT_NEAR(npwp.front().left, 1080 + 2805, 40);
}

TEST_F(Return15Pdf, GoldenTextsAndDumps) {
    for (int year : {2006, 2009}) {
        SCOPED_TRACE(year);
        clearReturns();
        storeReturn(3, year, full(year));
        const QString file = print(year);
        const auto doc = ReturnPdfFolder::recorded(kNpwp, kReturn, 3, year);
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        const QString name = QStringLiteral("rptF113205-%1-03").arg(year);
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(file));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

}  // namespace
