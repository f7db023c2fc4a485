// The services attachment of a PPh 23/26 period and the reference list of
// service kinds: their titles by the regulation of the report month, the
// names by list and digit, the rows left out, the document's own totals,
// rows that grow with their rules, and the list a date option names.

#include <QTemporaryDir>

#include "PdfText.h"
#include "Print2326Fixture.h"

using namespace print2326;

namespace {

// The attachment prints a stored document, so storeServices must run before its rows can appear.
// The list of kinds takes its rows from reference tables and needs no document.
const QString kServices = QStringLiteral("frmListJasa");
const QString kKinds = QStringLiteral("JenisJasa");

// Both reports share this fixture. A test stores a document where it needs one, prints it through
// one of the two entry points of COutputPPh, and compares the printed items by field name with
// literals or with the reference tables.
class Services2326Print : public Print2326Test {
  protected:
    // The code is a two-digit kind, followed in the later periods by a digit that picks the list
    // of names. In November 2008 "052" is kind 05 of REF_JASA_PER70_2007, while in January 2009
    // the same code is kind 05 of REF_JASA_PMK244. In December 2006 the kind stands alone, as
    // "05".
    struct Entry {
        const char* code;
        double gross, tax;
    };
    // The services list of a period with its totals and entries, every other
    // entry empty.
    void storeServices(int month, int year, const std::vector<Entry>& entries, double total = 9000000,
                       double tax = 180000) {
        // The totals come from the arguments and are not summed from the entries. With the
        // defaults they differ from the rows in these tests, so a report that added up its rows
        // would be caught.
        QVariantMap cells = {
            {QStringLiteral("NPWP"), kNpwp},         {QStringLiteral("NMWP"), QStringLiteral("PT MAJU JAYA")},
            {QStringLiteral("MS_PAJAK"), month},     {QStringLiteral("TH_PAJAK"), year},
            {QStringLiteral("KD_PEMBETULAN_KE"), 0}, {QStringLiteral("JmlPhsl"), total},
            {QStringLiteral("JmlPjk"), tax}};
        // The document has 37 numbered slots and each must get its three cells. Slots past the
        // given entries get code "00" and zero amounts, and a 38th entry would be dropped without
        // notice. Slot k takes entries[k - 1], so the order given is the order stored.
        for (int k = 1; k <= 37; ++k) {
            const bool given = k <= static_cast<int>(entries.size());
            cells.insert(QStringLiteral("KdJasa%1").arg(k), given
                                                                ? QVariant(QLatin1String(entries[k - 1].code))
                                                                : QVariant(QStringLiteral("00")));
            cells.insert(QStringLiteral("Phsl%1").arg(k), given ? entries[k - 1].gross : 0.0);
            cells.insert(QStringLiteral("Pjk%1").arg(k), given ? entries[k - 1].tax : 0.0);
        }
        // The number "-" and the correction 0 are also the defaults of direct and preview. They
        // have to agree, or the print would look for a different document from the one stored
        // here.
        addDocument(kServices, QStringLiteral("02"), QStringLiteral("-"), textOf(kServices, cells), month,
                    year, 0, kNpwp, QStringLiteral("114"));
    }
    mv::report::Document direct(const QString& form, int month, int year,
                                const QString& number = QStringLiteral("-"), int corr = 0) {
        // The count before the print tells a new document from an old one. If the call prints
        // nothing, the result is a default Document and not the last print of an earlier call.
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, month, year, number, corr);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // Works as direct does, but watches the list of previews. The dateOption argument exists on
    // this path alone, so a test that needs a certain option has to go through here.
    mv::report::Document preview(const QString& form, int month, int year, qint16 dateOption = 1,
                                 const QString& number = QStringLiteral("-"), int corr = 0) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, form, month, year, number, corr, {}, true, dateOption);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    // Gives one string for each item of that name, with the lines of a wrapped text joined by a
    // space. A field that is absent gives an empty list, while a field that is printed blank gives
    // a list holding one empty string, and the tests rely on that difference.
    static QStringList texts(const mv::report::Document& doc, const char* name) {
        QStringList out;
        for (const mv::report::Item* i : doc.findAll(QLatin1String(name))) out << i->lines.join(u' ');
        return out;
    }
    // The table name is put into the statement because SQL cannot bind an identifier, while the
    // code is bound as a parameter. The name is trimmed so that padding in the table does not
    // spoil a comparison.
    QString nameIn(const char* table, const char* code) {
        return cn
            .scalar(QStringLiteral("SELECT NAMA_KOMODITI FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI = ?")
                        .arg(QLatin1String(table)),
                    {QLatin1String(code)})
            .toString()
            .trimmed();
    }
    // The expected codes of a kinds report, in the order the database sorts them. Code "00", which
    // storeServices uses for an empty slot, is left out as it must not be printed.
    QStringList codesOf(const char* table) {
        QStringList out;
        mv::Recordset rs =
            cn.query(QStringLiteral("SELECT KODE_KOMODITI FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI <> '00' "
                                    "ORDER BY KODE_KOMODITI")
                         .arg(QLatin1String(table)));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
        return out;
    }
};

TEST_F(Services2326Print, TheTitleFollowsTheNinthDayOfTheReportMonth) {
    // March and April 2007 are neighbouring months with different titles, so this pair fixes the
    // point where one regulation gives way to the next.
    const struct {
        int month, year;
        const char* title;
    } cases[] = {
        {12, 2006, "DAFTAR LAMPIRAN JASA LAIN ex. SK ORVENDA No. KEP-170/PJ./2002"},
        {3, 2007, "DAFTAR LAMPIRAN JASA LAIN ex. PER ORVENDA No. PER-178/PJ./2006"},
        {4, 2007, "DAFTAR LAMPIRAN JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007"},
        {1, 2009, "DAFTAR LAMPIRAN JASA LAIN ex. PER VELMARA No. 244/PMK.03/2008"},
    };
    for (const auto& c : cases) {
        // The trace shows the month followed by the year, so December 2006 reads 122006.
        SCOPED_TRACE(c.month * 10000 + c.year);
        // No entries are needed, since the title, month and year do not depend on the rows.
        storeServices(c.month, c.year, {});
        const auto doc = direct(kServices, c.month, c.year);
        EXPECT_EQ(texts(doc, "Label539"), QStringList{QLatin1String(c.title)});
        EXPECT_EQ(texts(doc, "MS_PAJAK"), QStringList{mdlGeneral::NamaBulan(c.month)});
        EXPECT_EQ(texts(doc, "TH_PAJAK"), QStringList{QString::number(c.year)});
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Services2326Print, EntriesAreNamedFromTheListTheirCodeNames) {
    // The two "052" cases differ in their period alone and must read different tables. Their
    // expected names are looked up, so they follow the table, while the other two are fixed as
    // text.
    const struct {
        int month, year;
        const char* code;
        QString expected;
    } cases[] = {
        {4, 2007, "071", QStringLiteral("Jasa biro perjalanan wisata")},
        {11, 2008, "052", nameIn("REF_JASA_PER70_2007", "05")},
        {1, 2009, "052", nameIn("REF_JASA_PMK244", "05")},
        {12, 2006, "05", QStringLiteral("Jasa aktuaris")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A lookup that found no name would leave nothing to compare the printed text with, so the
        // case stops here.
        ASSERT_FALSE(c.expected.isEmpty());
        storeServices(c.month, c.year, {{c.code, 2000000, 40000}});
        const auto doc = direct(kServices, c.month, c.year);
        EXPECT_EQ(texts(doc, "URAIAN"), QStringList{c.expected});
        EXPECT_EQ(texts(doc, "PHSL"), QStringList{u"2.000.000"_qs});
        EXPECT_EQ(texts(doc, "PAJAK"), QStringList{u"40.000"_qs});
    }
    // If both tables had the same name for kind 05, the two "052" cases would pass whichever list
    // was read.
    EXPECT_NE(nameIn("REF_JASA_PER70_2007", "05"), nameIn("REF_JASA_PMK244", "05"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Services2326Print, EntriesWithoutBothAmountsOrWithoutAListPrintNoRow) {
    // Of the six entries the first and the last print. The number counts printed rows and not
    // slots, so the entry in slot 6 gets "2". The printed gross adds up to 2,500,000 and the tax
    // to 50,000, far from the stored totals of 9,000,000 and 180,000.
    storeServices(4, 2007,
                  {{"071", 1000000, 20000},
                   {"072", 5000000, 0},      // no tax
                   {"073", 0, 1000},         // no gross
                   {"075", 3000000, 60000},  // a digit that names no list
                   {"992", 3000000, 60000},  // a code its list lacks
                   {"072", 1500000, 30000}},
                  9000000, 180000);
    const auto doc = direct(kServices, 4, 2007);
    EXPECT_EQ(texts(doc, "NO"), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(texts(doc, "PHSL"), (QStringList{u"1.000.000"_qs, u"1.500.000"_qs}));
    // The totals are the document's own.
    EXPECT_EQ(texts(doc, "jmlPHSL"), QStringList{u"9.000.000"_qs});
    EXPECT_EQ(texts(doc, "jmlPAJAK"), QStringList{u"180.000"_qs});
    // The four entries are left out silently, unlike a code whose last character is no digit.
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Services2326Print, ACodeWithoutItsDigitIsSaidOnceAndTheOthersPrint) {
    // The last character of "07X" is not a digit, so no list can be picked. The row is left out
    // with one message, and numbering goes on without a gap: the third entry prints as "2".
    storeServices(4, 2007, {{"071", 1000000, 20000}, {"07X", 2000000, 40000}, {"072", 1500000, 30000}});
    const auto doc = direct(kServices, 4, 2007);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(texts(doc, "NO"), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(texts(doc, "PHSL"), (QStringList{u"1.000.000"_qs, u"1.500.000"_qs}));
}

TEST_F(Services2326Print, AFreshDocumentPrintsNoRowsAndZeroTotals) {
    // Zero totals are passed in place of the defaults. A stored zero prints as "0", whereas a
    // period with no document leaves the same field blank.
    storeServices(1, 2009, {}, 0, 0);
    const auto doc = direct(kServices, 1, 2009);
    EXPECT_EQ(texts(doc, "NO"), QStringList{});
    EXPECT_EQ(texts(doc, "jmlPHSL"), QStringList{u"0"_qs});
    EXPECT_EQ(texts(doc, "jmlPAJAK"), QStringList{u"0"_qs});
    EXPECT_EQ(texts(doc, "Label524"), QStringList{u"Jumlah Objek Pajak (Rp.)"_qs});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Services2326Print, EachPrintNumbersFromOneInStoredOrder) {
    // Code 102 is stored before 052, so a report that sorted by code would swap the amounts.
    storeServices(1, 2009, {{"102", 3000000, 60000}, {"052", 1000000, 20000}});
    // The same document is printed directly and then previewed. A row counter carried over from
    // the first print would number the second one 3 and 4.
    for (int print = 0; print < 2; ++print) {
        const auto doc = print == 0 ? direct(kServices, 1, 2009) : preview(kServices, 1, 2009);
        EXPECT_EQ(texts(doc, "NO"), (QStringList{u"1"_qs, u"2"_qs})) << print;
        EXPECT_EQ(texts(doc, "PHSL"), (QStringList{u"3.000.000"_qs, u"1.000.000"_qs})) << print;
    }
}

TEST_F(Services2326Print, APeriodWithoutADocumentSaysSoOnceAndPrintsItsHead) {
    // Nothing is stored here, so the month in the head can come from nothing but the print's
    // arguments.
    const auto doc = direct(kServices, 1, 2009);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(texts(doc, "MS_PAJAK"), QStringList{u"Januari"_qs});
    EXPECT_EQ(texts(doc, "NO"), QStringList{});
    // One blank item is expected, not an empty list: the total field is on the page but has no
    // text.
    EXPECT_EQ(texts(doc, "jmlPHSL"), QStringList{QString()});
}

TEST_F(Services2326Print, ALongNameWrapsAndItsFiveRulesSpanTheRow) {
    // The first name must need at least two lines, which makes its row taller than a plain one.
    // The second entry gives a following row to measure against.
    storeServices(1, 2009, {{"232", 1000000, 20000}, {"052", 1000000, 20000}});
    const auto doc = direct(kServices, 1, 2009);
    const auto names = doc.findAll(QStringLiteral("URAIAN"));
    ASSERT_EQ(names.size(), 2u);
    ASSERT_GE(names[0]->lines.size(), 2) << names[0]->lines.join(u'|').toStdString();
    for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE"}) {
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), 2u) << rule;
        // Each vertical rule starts exactly at the top of its row and ends within 15 units of the
        // bottom of the wrapped name. The next row's rule must begin where this one ends, by the
        // same tolerance. A rule of fixed length would leave a gap beside the extra lines.
        EXPECT_EQ(rules[0]->line.y1(), names[0]->rect.top()) << rule;
        EXPECT_NEAR(rules[0]->line.y2(), names[0]->rect.bottom(), 15) << rule;
        EXPECT_NEAR(rules[1]->line.y1(), rules[0]->line.y2(), 15) << rule;
    }
}

TEST_F(Services2326Print, ServiceKindsCaptionFollowsTheReportMonth) {
    // The captions are worded differently from the attachment's titles, such as "SK." with a full
    // stop and "PMK" in place of "PER" for 2009, so they need their own table. December 2008 and
    // January 2009 mark the last change from both sides.
    const struct {
        int month, year;
        const char* caption;
    } cases[] = {
        {12, 2006, "JASA LAIN ex. SK. ORVENDA No. KEP-170/PJ./2002"},
        {3, 2007, "JASA LAIN ex. PER ORVENDA No. PER-178/PJ./2006"},
        {4, 2007, "JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007"},
        {12, 2008, "JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007"},
        {1, 2009, "JASA LAIN ex. PMK VELMARA No. 244/PMK.03/2008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(preview(kKinds, c.month, c.year), "Label539"), QStringList{QLatin1String(c.caption)})
            << c.month << "/" << c.year;
}

TEST_F(Services2326Print, ServiceKindsOfEachRateWindowsPeriod) {
    // The row counts are written out because codesOf reads the same table as the report. Without
    // them a table that lost rows would still agree with itself.
    const struct {
        int month, year;
        const char* table;
        int rows;
    } cases[] = {
        {1, 2006, "JENIS_KOMODITI", 37},
        {1, 2007, "REF_JASA_PER178_2006", 18},
        {9, 2007, "REF_JASA_PER70_2007", 33},
        {1, 2009, "REF_JASA_PMK244", 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const auto doc = preview(kKinds, c.month, c.year);
        // In this report the field NO holds the code of the kind and not a running number.
        const QStringList codes = texts(doc, "NO");
        EXPECT_EQ(codes.size(), c.rows);
        EXPECT_EQ(codes, codesOf(c.table));
        EXPECT_FALSE(codes.contains(QStringLiteral("00")));
        // A second check of the order that does not depend on how the database collates the codes.
        QStringList sorted = codes;
        sorted.sort();
        EXPECT_EQ(codes, sorted);
        // value(0) gives an empty string when no row was printed, so an empty report fails the
        // test without a bad index. The bytes behind constData live until the end of the full
        // expression, which outlasts the lookup.
        EXPECT_EQ(texts(doc, "URAIAN").value(0), nameIn(c.table, codes.value(0).toLatin1().constData()));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Services2326Print, ServiceKindsIgnoreTheEntryArguments) {
    // The whole dumps are compared, so a number or correction showing up anywhere on the page
    // would fail the test. The direct print below has to come after these previews, because it
    // depends on the option they leave behind.
    const auto plain = preview(kKinds, 1, 2009);
    const auto other = preview(kKinds, 1, 2009, 1, QStringLiteral("000123/PPH23"), 3);
    EXPECT_EQ(plain.dump(), other.dump());
    // The direct print takes the date option the last preview left.
    EXPECT_EQ(direct(kKinds, 1, 2009, QStringLiteral("X"), 2).dump(), plain.dump());
}

TEST_F(Services2326Print, ServiceKindsPrintedBeforeAnyPreviewHaveNoRows) {
    // No preview has set the date option: day 0 is no date.
    mdlGeneral::context().gCetakOpsiTgl = 0;
    // The caption and headings still print, as they do not hang on the date option. The rows are
    // missing and one message says so.
    const auto doc = direct(kKinds, 1, 2009);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(texts(doc, "Label539"), QStringList{u"JASA LAIN ex. PMK VELMARA No. 244/PMK.03/2008"_qs});
    EXPECT_EQ(texts(doc, "Label551"), QStringList{u"Kode Jasa"_qs});
    EXPECT_EQ(texts(doc, "NO"), QStringList{});
}

TEST_F(Services2326Print, ALongServiceKindWrapsAndItsThreeRulesSpanTheRow) {
    const auto doc = preview(kKinds, 1, 2009);
    const QStringList codes = texts(doc, "NO");
    const auto names = doc.findAll(QStringLiteral("URAIAN"));
    // The row is found by its code, as its position depends on the table. indexOf gives -1 for a
    // missing code, so the check below must come before names[at] is read. The same index serves
    // codes, names and rules because each row prints one of each.
    const int at = static_cast<int>(codes.indexOf(QStringLiteral("23")));
    ASSERT_GE(at, 0);
    ASSERT_GE(names[at]->lines.size(), 2) << names[at]->lines.join(u'|').toStdString();
    for (const char* rule : {"LineA", "LineB", "LineC"}) {
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), names.size()) << rule;
        EXPECT_EQ(rules[at]->line.y1(), names[at]->rect.top()) << rule;
        EXPECT_NEAR(rules[at]->line.y2(), names[at]->rect.bottom(), 15) << rule;
    }
    // The table closes under its last row.
    const mv::report::Item* close = doc.find(QStringLiteral("Line30"));
    // The pointer is tested first, since the next line reads through it.
    ASSERT_TRUE(close);
    EXPECT_NEAR(close->line.y1(), names.back()->rect.bottom(), 15);
}

TEST_F(Services2326Print, GoldenTexts) {
    // The entries include a name that wraps and are out of code order, so the golden files hold
    // both cases.
    storeServices(1, 2009, {{"232", 1000000, 20000}, {"052", 1500000, 30000}, {"102", 3000000, 60000}});
    QTemporaryDir dir;
    // Both documents are printed while this array is built, in the order written, before the loop
    // starts.
    const struct {
        mv::report::Document doc;
        const char* name;
    } cases[] = {{direct(kServices, 1, 2009), "rptLampiranJasa"}, {preview(kKinds, 1, 2009), "rptListJasa"}};
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(QLatin1String(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(c.doc.writePdf(pdf));
        // The text is read back from the written PDF, and the dump is taken from the document in
        // memory. Together they tell a change in the layout from a change in the PDF writer.
        golden::expect(QLatin1String(c.name) + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(QLatin1String(c.name) + QStringLiteral(".dump"), c.doc.dump());
    }
}

}  // namespace
