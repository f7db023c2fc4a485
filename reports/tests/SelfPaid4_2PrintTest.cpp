// The self-paid rent and construction lists: the payments in date order
// numbered as printed, a wrapping location growing its row with its rules,
// the header's totals, headings on every page, empty values.

#include <QTemporaryDir>

#include "PdfText.h"
#include "Print4_2Fixture.h"
#include "mv/Settings.h"

using namespace print4_2;

namespace {

// Only the rent list has a location column, so its later columns are numbered one higher than
// those of the construction list.
const QString kRent = QStringLiteral("DSewaTnhBgn");
const QString kConstruction = QStringLiteral("DJasaKonstruksi");

// The fixture stores one March 2009 return, and its TGL_LAPOR of 10 April agrees with the month
// "April" the tests expect in BLNCTK. Each test then adds a header and its rows before it prints.
class SelfPaid4_2Print : public Print4_2Test {
  protected:
    SelfPaid4_2Print() {
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        storeOwn(3, 2009, {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 10)}, {QStringLiteral("CHKC2"), 0}});
    }
    // The default totals are far from any sum of rows made by line(), whose smallest gross is
    // 1,000,000. A printed 9.999 can therefore come only from the header.
    void header(const QString& form, double gross = 9999, double tax = 999) {
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 3, 2009, 0, '-', '113', ?, '01/04/2009', '02/04/2009', '')"),
            {kNpwp, form, form == kRent ? QStringLiteral("11") : QStringLiteral("13"),
             textOf(form, {{QStringLiteral("NPWP"), kNpwp},
                           {QStringLiteral("NMWP"), QStringLiteral("PT SEWA")},
                           {QStringLiteral("ALM"), QStringLiteral("JL. SEWA")},
                           {QStringLiteral("MS_PAJAK"), 3},
                           {QStringLiteral("TH_PAJAK"), 2009},
                           {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                           {QStringLiteral("JmlPHSL"), gross},
                           {QStringLiteral("JmlPPh"), tax}})});
    }
    // The amounts follow the sequence number: row 3 has a gross of 3,000,000 and a tax of 300,000.
    // A printed amount thus identifies its row.
    void line(const QString& form, int seq, const QVariant& paid,
              const QVariant& location = QStringLiteral("RUKO A"),
              const QVariant& ntpp = QStringLiteral("NTPP")) {
        // Only whether ntpp is null matters, not its text. Null leaves the cell empty, anything
        // else stores the generated number, and the NOBUKTI column gets that number either way.
        const QString number = QStringLiteral("NTPP%1").arg(seq);
        QVariantMap cells{{QStringLiteral("MS_PAJAK"), 3},
                          {QStringLiteral("TH_PAJAK"), 2009},
                          {QStringLiteral("SEQ"), seq},
                          {QStringLiteral("PHSL"), 1000000 * seq},
                          {QStringLiteral("PPH"), 100000 * seq},
                          {QStringLiteral("NTPP"), ntpp.isNull() ? QVariant() : QVariant(number)},
                          {QStringLiteral("TGL_POTONG"), paid}};
        // The location goes into rent rows only; for a construction row the argument is ignored.
        if (form == kRent) cells.insert(QStringLiteral("Lokasi"), location);
        cn.execute(
            QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, 3, 2009, 0, 0, ?, ?, ?)"),
            {form, seq, number, textOf(form + QStringLiteral("-Coll"), cells)});
    }
    // Prints through COutputPPh and returns the newest document in the sink. If the count didn't
    // grow, nothing was printed and an empty document is returned. Without that check a failed
    // print would hand back the previous form's document, and its checks could pass.
    mv::report::Document direct(const QString& form) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, 2009, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

TEST_F(SelfPaid4_2Print, PaymentsPrintInDateOrderNumberedAsPrinted) {
    // The same three payments are checked for both forms, so the table gives the columns where
    // each form prints its date, payment number and gross.
    const struct {
        QString form;
        const char *date, *ntpp, *gross;
    } cases[] = {{kRent, "A4", "A3", "A6"}, {kConstruction, "A3", "A2", "A4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        header(c.form);
        // Rows 1, 2 and 3 are paid on the 20th, the 5th and the 12th, so the printed order is 2,
        // 3, 1 while A1 still counts 1, 2, 3.
        line(c.form, 1, QDate(2009, 3, 20));
        line(c.form, 2, QDate(2009, 3, 5));
        line(c.form, 3, QDate(2009, 3, 12));
        const auto doc = direct(c.form);
        ASSERT_EQ(doc.pageCount(), 1) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(texts(doc, QStringLiteral("A1")), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
        EXPECT_EQ(texts(doc, QLatin1String(c.date)),
                  (QStringList{u"05/03/2009"_qs, u"12/03/2009"_qs, u"20/03/2009"_qs}));
        EXPECT_EQ(texts(doc, QLatin1String(c.ntpp)), (QStringList{u"NTPP2"_qs, u"NTPP3"_qs, u"NTPP1"_qs}));
        EXPECT_EQ(texts(doc, QLatin1String(c.gross)),
                  (QStringList{u"2.000.000"_qs, u"3.000.000"_qs, u"1.000.000"_qs}));
        // The header's totals, not the rows' sums.
        EXPECT_EQ(texts(doc, QStringLiteral("TotPhsl")), QStringList{u"9.999"_qs});
        EXPECT_EQ(texts(doc, QStringLiteral("TotPajak")), QStringList{u"999"_qs});
        EXPECT_EQ(texts(doc, QStringLiteral("NMWP")), QStringList{u"PT SEWA"_qs});
        EXPECT_EQ(texts(doc, QStringLiteral("BLNCTK")), QStringList{u"April"_qs});
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid4_2Print, AWrappingLocationGrowsItsRowWithItsSevenRules) {
    header(kRent);
    line(kRent, 1, QDate(2009, 3, 5),
         QStringLiteral(
             "RUKO BLOK A NOMOR 12 JALAN PANJANG SEKALI KELURAHAN KEBON JERUK JAKARTA BARAT LUAS 120 M2"));
    line(kRent, 2, QDate(2009, 3, 6));
    const auto doc = direct(kRent);
    const auto cells = doc.findAll(QStringLiteral("A2"));
    ASSERT_EQ(cells.size(), 2u);
    // An ASSERT, because the rule checks below prove nothing about growth unless the location
    // really wrapped.
    ASSERT_GE(cells[0]->lines.size(), 2);
    const int bottom = cells[0]->rect.bottom();
    // Each rule is drawn once per row, so every name must be found twice. The segments must join:
    // if the first runs from 1000 to 1600, the second starts at exactly 1600, with no gap or
    // overlap.
    for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE", "LineG", "LineF"}) {
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), 2u) << rule;
        EXPECT_EQ(rules[0]->line.y1(), cells[0]->rect.top()) << rule;
        EXPECT_GE(rules[0]->line.y2(), bottom) << rule;
        EXPECT_EQ(rules[1]->line.y1(), rules[0]->line.y2()) << rule;
        // The second row is a single line, so its rule may be at most 285 long. This fails if the
        // first row's extra height carries over to the next row.
        EXPECT_LE(rules[1]->line.y2() - rules[1]->line.y1(), 285) << rule;
    }
}

TEST_F(SelfPaid4_2Print, ALongListRepeatsItsHeadingsAndClosesEveryPageButTheLast) {
    header(kConstruction);
    // The remainder keeps every date between 1 and 28 March: n = 27 gives the 28th and n = 28 the
    // 1st again. Seventy rows share 28 dates, so rows with equal dates must all print too.
    for (int n = 1; n <= 70; ++n) line(kConstruction, n, QDate(2009, 3, 1).addDays(n % 28));
    const auto doc = direct(kConstruction);
    ASSERT_GE(doc.pageCount(), 2);
    QList<int> all;
    for (int p = 1; p <= doc.pageCount(); ++p) all << p;
    EXPECT_EQ(pagesOf(doc, QStringLiteral("Label10")), all);
    // No page may carry LineHeader in this list, though the column headings repeat on all of them.
    // LineFooter closes each page except the last, so on three pages it is found on 1 and 2.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), QList<int>{});
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), all.mid(0, all.size() - 1));
    EXPECT_EQ(texts(doc, QStringLiteral("A1")).size(), 70);
    EXPECT_EQ(texts(doc, QStringLiteral("A1")).last(), QStringLiteral("70"));
}

TEST_F(SelfPaid4_2Print, AnEmptyValuePrintsBlankAndTheRowsGoOn) {
    header(kRent);
    // The two nulls are the location and the payment number. The earlier date keeps this row
    // first, so its blanks must come before the values of row 2.
    line(kRent, 1, QDate(2009, 3, 5), QVariant(), QVariant());
    line(kRent, 2, QDate(2009, 3, 6));
    const auto doc = direct(kRent);
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), (QStringList{u"1"_qs, u"2"_qs}));
    // The empty cell still counts as an entry, so the list has two items. A skipped cell would
    // leave only "RUKO A".
    EXPECT_EQ(texts(doc, QStringLiteral("A2")), (QStringList{QString(), u"RUKO A"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A3")), (QStringList{QString(), u"NTPP2"_qs}));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid4_2Print, GoldenTexts) {
    for (const QString& form : {kRent, kConstruction}) {
        SCOPED_TRACE(form.toStdString());
        // These totals equal the sums of the two rows: 1,000,000 + 2,000,000 gross and 100,000 +
        // 200,000 tax.
        header(form, 3000000, 300000);
        line(form, 1, QDate(2009, 3, 20));
        line(form, 2, QDate(2009, 3, 5));
        // The folder lives for one pass of the loop and is deleted with its PDF at the end, so the
        // text has to be read inside the loop. The second form can't pick up the first one's
        // list.pdf.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        const auto doc = direct(form);
        // The next line reads this file, so the test stops if it could not be written.
        ASSERT_TRUE(doc.writePdf(pdf));
        golden::expect(doc.title() + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(doc.title() + QStringLiteral(".dump"), doc.dump());
    }
}

}  // namespace
