// The PPh 22 lists printed through the dispatcher: the collection-slip list
// over many pages, the import SSP list with its bank and remarks, the
// self-paid import list by payment date, an empty list, a missing header, a
// missing reporting date, and the oil and gas list of one commodity.

#include "CF113303.h"
#include "InkCheck.h"
#include "Print22Fixture.h"
#include "SspInput22.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

using namespace print22;

namespace {

// Tests store slips or payments, print a form through direct() or preview(), and then check the
// texts, page numbers and rectangles of the returned document together with the messages shown.
// Lines and header values are written separately, so a printed total can be told apart from the
// sum of its rows. Whatever a test needs must be stored before the print call, and the messages
// are cleared first where setup could have added some. The connection, the print sink and the
// message recorder come from the fixture and are shared by the steps of a test.
class List22Print : public Print22Test {
  protected:
    // A line of the collection-slip list 3/2009, stored as the slip's save
    // writes it.
    void addSlipLine(int seq, const QVariant& address, const QVariant& name = q("PT PEMBELI"),
                     double gross = 1000000, double tax = 15000) {
        // The sequence, slip number and period go in twice, as arguments of addLine and inside the
        // text, so a change must reach both. Sequence 7 gives S-7 in both places.
        addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), seq, q("S-%1").arg(seq),
                textOf(q("D113204-Coll"), {{q("MS_PAJAK"), 3},
                                           {q("TH_PAJAK"), 2009},
                                           {q("SEQ"), seq},
                                           {q("NPWPLT"), fixture22::kBuyer},
                                           {q("ALMdetails"), address},
                                           {q("NmWPdetails"), name},
                                           {q("NoBukti"), q("S-%1").arg(seq)},
                                           {q("DtColl5"), QDate(2009, 3, 15)},
                                           {q("JmlObjPPh22"), gross},
                                           {q("PPh22"), tax}}),
                3, 2009);
    }
    void setHeaderItem(const char* form, const char* cell, const QString& value) {
        // D113204 keeps its header in DS_FORM_INDUK, while any other form passed here is looked up
        // in DAT_SSP_PPh22.
        const QString table = q(form) == u"D113204" ? q("DS_FORM_INDUK") : q("DAT_SSP_PPh22");
        // The header must already be stored. The lookup goes by form alone, without period or
        // correction, so it relies on there being one header for the form.
        const QString number =
            cn.scalar(q("SELECT NOBUKTI FROM %1 WHERE KD_FORM = ?").arg(table), {q(form)}).toString();
        // The form code is passed twice because the header's text has the same name as the form.
        // For a line the two differ, as with D113203 and D113203-Coll in the import list test.
        Documents22Fixture::setItem(table, q(form), q(form), number, q(cell), value);
    }
    // Expected dates are built with the pattern and locale in use, so the date checks do not
    // depend on one fixed pattern.
    static QString shortDate(const QDate& d) {
        return mv::vb::Format(d, mv::Settings::shortDatePatternInUse(), mv::vb::displayLocale());
    }
};

TEST_P(List22Print, TheCollectionSlipListRunsOverItsPages) {
    // Row 7 alone gets an address too long for one line, so a grown row sits among plain ones.
    for (int i = 1; i <= 250; ++i)
        addSlipLine(i, i == 7 ? q("JL PANJANG SEKALI NOMOR 17 BLOK C KAVLING 9 KELURAHAN SUKAMAJU KECAMATAN "
                                  "SUKARAME KOTA ADMINISTRASI JAKARTA UTARA")
                              : q("JL RAYA %1").arg(i));
    // These values are far from the row sums: 250 rows of 1,000,000 and 15,000 would give
    // 250.000.000 and 3.750.000. A total computed from the rows would therefore fail below.
    setHeaderItem("D113204", "TotObjPPh22", q("123456"));
    setHeaderItem("D113204", "TotPPh22", q("789"));
    const auto doc = direct(q("D113204"));
    ASSERT_GT(doc.pageCount(), 2) << told().toStdString();
    // Comparing the whole list catches a row lost, repeated or renumbered at a page break.
    QStringList numbers = texts(doc, "A1"), expected;
    for (int i = 1; i <= 250; ++i) expected << QString::number(i);
    EXPECT_EQ(numbers, expected);
    // With three pages, every becomes 1, 2, 3 and allButLast becomes 1, 2.
    QList<int> every, allButLast;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        every << p;
        if (p < doc.pageCount()) allButLast << p;
    }
    EXPECT_EQ(pagesOf(doc, "Label21"), every);  // "N P W P / Alamat WP"
    EXPECT_EQ(pagesOf(doc, "LineHeader"), QList<int>());
    // The footer rule closes a page that the rows run past, so the last page must be without it.
    EXPECT_EQ(pagesOf(doc, "LineFooter"), allButLast);
    EXPECT_EQ(texts(doc, "Label60"), QStringList(doc.pageCount(), q("D.1.1.32.04")));
    // The totals as stored, not the sums of the rows.
    EXPECT_EQ(t(doc, "TotObjPPh22"), q("123.456"));
    EXPECT_EQ(t(doc, "TotPPh22"), q("789"));
    // The long address makes its row taller; its rules reach its bottom.
    const auto rows = doc.findAll(q("A2"));
    // The items count from 0, so index 6 is the row with sequence 7 and index 7 is the row after
    // it.
    const mv::report::Item* tall = rows[6];
    EXPECT_GT(tall->lines.size(), 1);
    const auto numbers7 = doc.findAll(q("A1"));
    for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE", "LineF", "LineG", "LineH"}) {
        const auto all = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(all.size(), 250u) << rule;
        // Down to the next row, which starts below the grown address.
        EXPECT_GT(all[6]->rect.height(), 345) << rule;
        // The two checks work as a pair with a tolerance of 15: the rule has to reach the next
        // row, and the next row may not start inside the address.
        EXPECT_GE(all[6]->rect.bottom() + 15, numbers7[7]->rect.top()) << rule;
        EXPECT_GE(numbers7[7]->rect.top(), tall->rect.bottom() - 15) << rule;
    }
    // The NPWP and the address wrap in their column.
    EXPECT_EQ(t(doc, "A2").replace(u'\n', u' '), q("98.765.432.4-012.000 / JL RAYA 1"));
    EXPECT_EQ(told(), QString());
}

// A busy month: 45 slips with long addresses, names and amounts, over
// pages. Every wrapped text keeps its room beside the column rules, the first
// row of a page its room below the heading, the amounts theirs before the
// right border.
TEST_P(List22Print, LongRowsKeepOffTheirRulesOnEveryPage) {
    for (int i = 1; i <= 45; ++i) {
        // The number in the name is padded to three digits, 7 becoming 007, so the names are
        // equally long and the rows differ little in how they wrap.
        addSlipLine(i,
                    q("JL. LETNAN JENDERAL S. PARMAN KAV. %1 RT 004 RW 011 KELURAHAN SLIPI KECAMATAN "
                      "PALMERAH KOTA ADMINISTRASI JAKARTA BARAT")
                        .arg(i),
                    q("PT PERDAGANGAN UMUM NUSANTARA SEJAHTERA ABADI %1").arg(i, 3, 10, QChar(u'0')),
                    999999999999.0, 999999999999.0);
    }
    setHeaderItem("D113204", "TotObjPPh22", q("999999999999"));
    setHeaderItem("D113204", "TotPPh22", q("999999999999"));
    const auto doc = direct(q("D113204"));
    ASSERT_GT(doc.pageCount(), 1) << told().toStdString();
    EXPECT_EQ(texts(doc, "A7").first(), q("999.999.999.999"));
    // Faults are added one by one without stopping, so a single run lists them all.
    for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
}

// The fixture has already stored the header, which is why the list prints without any line being
// added. The test for a missing header has to delete it first.
TEST_P(List22Print, AnEmptyListPrintsItsHeadAndFooter) {
    const auto doc = direct(q("D113204"));
    ASSERT_EQ(doc.pageCount(), 1) << told().toStdString();
    EXPECT_EQ(texts(doc, "A1"), QStringList());
    EXPECT_EQ(t(doc, "TotObjPPh22"), q("0"));
    EXPECT_EQ(t(doc, "TotPPh22"), q("0"));
    EXPECT_EQ(t(doc, "MS_PAJAK"), q("Maret"));
    EXPECT_EQ(t(doc, "TH_PAJAK"), q("2009"));
    EXPECT_EQ(t(doc, "KOTA_WP"), q("Jakarta"));
    EXPECT_EQ(told(), QString());
}

TEST_P(List22Print, ARowWithAnEmptyNamePrintsBlankAndTheRowsGoOn) {
    addSlipLine(1, q("JL SATU"));
    // An explicit null replaces the default name. The blank must still count as an item in A3,
    // otherwise the third name would move up to the second row.
    addSlipLine(2, q("JL DUA"), QVariant());
    addSlipLine(3, q("JL TIGA"));
    const auto doc = direct(q("D113204"));
    EXPECT_EQ(texts(doc, "A1"), QStringList({q("1"), q("2"), q("3")}));
    EXPECT_EQ(texts(doc, "A3"), QStringList({q("PT PEMBELI"), QString(), q("PT PEMBELI")}));
    EXPECT_EQ(told(), QString());
}

TEST_P(List22Print, AMissingHeaderShowsOneMessageAndPrintsNothing) {
    // Both header tables are emptied, since the slip list and the two payment lists keep their
    // headers in different ones.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'"));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM IN ('D113203', 'DImporDbyrSdr')"));
    for (const char* form : {"D113204", "D113203", "DImporDbyrSdr"}) {
        SCOPED_TRACE(form);
        messages->clear();
        // The sink keeps earlier print jobs, so the check compares its size before and after
        // instead of expecting it to be empty.
        const auto printed = sink->printed.size();
        direct(q(form));
        EXPECT_EQ(sink->printed.size(), printed);
        EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
        // Cleared again so that the preview's message is counted apart from the one given by
        // direct().
        messages->clear();
        preview(q(form));
        EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
    }
}

TEST_P(List22Print, AnEmptyReportingDateShowsOneMessageAndLeavesTheDateBlank) {
    setReturn({{q("TGL_LAPOR"), QVariant()}});
    // Drops anything shown during setup, so the count below belongs to the print alone.
    messages->clear();
    const auto doc = direct(q("D113204"));
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
    for (const char* blank : {"TGLCTK", "BLNCTK", "THNCTK"}) EXPECT_EQ(t(doc, blank), QString()) << blank;
    EXPECT_EQ(t(doc, "KOTA_WP"), q("Jakarta"));
}

TEST_P(List22Print, TheImportSspListNamesItsBank) {
    ASSERT_TRUE(saveImportInput<CInputPPh22Impor>(q("1111222233334444"), QDate(2009, 3, 5), 2000000, 50000,
                                                  q("PIB 1")))
        << told().toStdString();
    ASSERT_TRUE(saveImportInput<CInputPPh22Impor>(q("5555666677778888"), QDate(2009, 3, 6), 1000000, 25000,
                                                  q("PIB 2")))
        << told().toStdString();
    // The remark is blanked after the save, on the first payment only. A5 must then hold an empty
    // item followed by PIB 2, not just PIB 2.
    Documents22Fixture::setItem(q("LAMPIRAN_SSP_PPh22"), q("D113203"), q("D113203-Coll"),
                                q("1111222233334444"), q("Keterangan"), QString());
    const auto doc = direct(q("D113203"));
    ASSERT_EQ(doc.pageCount(), 1) << told().toStdString();
    EXPECT_EQ(texts(doc, "A1"), QStringList({q("1"), q("2")}));
    EXPECT_EQ(texts(doc, "A5"), QStringList({QString(), q("PIB 2")}));
    EXPECT_EQ(texts(doc, "A2").value(0), q("98.765.432.4-012.000 / JL PELABUHAN 2"));
    EXPECT_EQ(texts(doc, "A4"), QStringList({q("50.000"), q("25.000")}));
    EXPECT_EQ(t(doc, "BANK"), fixture22::kName);
    EXPECT_EQ(t(doc, "JmlPPh"), q("75.000"));
    // A list with rows closes no page with the footer rule.
    EXPECT_EQ(pagesOf(doc, "LineFooter"), QList<int>());
    // With the lines gone the header still prints, and the single page now does carry the footer
    // rule.
    cn.execute(q("DELETE FROM LAMPIRAN_SSP_PPh22"));
    EXPECT_EQ(pagesOf(direct(q("D113203")), "LineFooter"), QList<int>({1}));
    EXPECT_EQ(told(), QString());
}

TEST_P(List22Print, TheSelfPaidListPrintsByPaymentDate) {
    // Stored as the 15th, 2nd and 28th but expected as the 2nd, 15th and 28th, so printing in
    // storage order fails.
    const struct {
        const char* ntpp;
        QDate paid;
    } paid[] = {{"1000000000000015", {2009, 3, 15}},
                {"1000000000000002", {2009, 3, 2}},
                {"1000000000000028", {2009, 3, 28}}};
    for (const auto& p : paid)
        ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q(p.ntpp), p.paid, 1000000, 25000, q("PIB")))
            << told().toStdString();
    const auto doc = direct(q("DImporDbyrSdr"));
    EXPECT_EQ(texts(doc, "A2"),
              QStringList({q("1000000000000002"), q("1000000000000015"), q("1000000000000028")}));
    EXPECT_EQ(texts(doc, "A3"),
              QStringList({shortDate({2009, 3, 2}), shortDate({2009, 3, 15}), shortDate({2009, 3, 28})}));
    // Three payments of 1,000,000 and 25,000 add up to 3.000.000 and 75.000.
    EXPECT_EQ(t(doc, "TotPhsl"), q("3.000.000"));
    EXPECT_EQ(t(doc, "TotPajak"), q("75.000"));
    EXPECT_EQ(told(), QString());
}

TEST_P(List22Print, TheOilAndGasListOfOneCommodity) {
    // The payments differ in their number alone, and each must come out as a row of its own.
    for (const char* ntpp : {"2000000000000001", "2000000000000002", "2000000000000003"})
        ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000, q(ntpp))) << told().toStdString();
    const auto doc = direct(q("D113202"), q("-"), 0, q("SOLAR"));
    ASSERT_GE(doc.pageCount(), 1) << told().toStdString();
    EXPECT_TRUE(doc.pageSetup().landscape);
    EXPECT_EQ(t(doc, "komoditi"), q("SOLAR"));
    EXPECT_EQ(t(doc, "Tarif"), q("0,30"));
    EXPECT_EQ(texts(doc, "NO"), QStringList({q("1"), q("2"), q("3")}));
    EXPECT_EQ(texts(doc, "A4"), QStringList(3, q("1.000.000")));
    EXPECT_EQ(t(doc, "I5"), q("3.000.000"));
    // The three payments were saved as final ones, so they add up in I5 and leave the other
    // section's total at 0.
    EXPECT_EQ(t(doc, "II5"), q("0"));
    EXPECT_TRUE(doc.dump().contains(q("I.           FINAL")));
    EXPECT_TRUE(doc.dump().contains(q("II.           TIDAK FINAL")));
    EXPECT_EQ(t(doc, "NMWP"), fixture22::kName);
    EXPECT_EQ(told(), QString());
}

// Lines that cannot be read: the loader's message stands alone, no rows
// print and the totals are the header's.
TEST_P(List22Print, OilAndGasLinesThatCannotBeReadGiveTheLoadersMessageAlone) {
    ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000, q("2000000000000001"))) << told().toStdString();
    messages->clear();
    // The fault is set after the save, so the header already holds 1,000,000 and can supply the
    // total when the lines fail to load.
    mv::FaultInjection::failTable(q("LAMPIRAN_SSP_PPh22"), true);
    const auto doc = direct(q("D113202"), q("-"), 0, q("SOLAR"));
    // Cleared before the checks, because a failed ASSERT leaves the test at once and the fault
    // would stay on for later tests.
    mv::FaultInjection::clear();
    ASSERT_GE(doc.pageCount(), 1);
    EXPECT_EQ(texts(doc, "NO"), QStringList());
    EXPECT_EQ(t(doc, "I5"), q("1.000.000"));
    // One message for each table's loader.
    EXPECT_EQ(messages->shown().size(), 2) << told().toStdString();
}

// The expected texts depend on this locale: the month name Maret, dots between thousands and the
// decimal comma in 0,30.
INSTANTIATE_TEST_SUITE_P(Indonesian, List22Print, ::testing::Values("id_ID"));

}  // namespace
