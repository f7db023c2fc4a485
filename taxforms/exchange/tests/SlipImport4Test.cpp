// The slip import of PPh 4(2) files: the stock exchanges a file names, the
// headers of the period with one share-sale list per exchange, each slip
// form and self-paid payment with its lines, the recomputation through the
// return class of the layout, and that a failure or a cancel leaves the
// store as it was.

#include <gtest/gtest.h>

#include "CD113206.h"
#include "CD113207.h"
#include "CD113208.h"
#include "CImporBP.h"
#include "FormSchema.h"
#include "ReturnClasses.h"
#include "SelfPaidList4_2.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "SlipImportItems.h"
#include "mv/ActionScope.h"

using namespace slipimporttest;
using RowOutcome = CImporBP::RowOutcome;
using Kind = SlipImport::Result::Kind;

namespace {

// These three items open the text of the slips, payments, headers and the return checked here,
// followed by month, year and correction number. After a split at the semicolons, month is item 3,
// year item 4, correction item 5, and a form's own items start at 6.
const QString kProfile = QStringLiteral("012345674123000;PT CONTOH;JL MERDEKA 1");

// A PPh 4(2) row as the screens hand it over: "0" in every number column,
// the date columns of the bonds empty, the party, number and date of a
// share sale, the given columns (counted from 1) set.
QStringList row4(const char* form, const char* number,
                 std::initializer_list<std::pair<int, const char*>> at = {}) {
    // The rows have 59 columns, the width under which the forms of article 4 are looked up. Column
    // c of the import, counted from 1, is r[c - 1], so the slip number in r[7] is column 8.
    QStringList r(59, q("0"));
    r[0] = q(form);
    r[4] = kPayee;
    r[5] = q("PT SAHAM");
    r[6] = q("JL BURSA 1");
    r[7] = q(number);
    r[8] = q("05/03/2009");
    r[9] = q("JAKARTA");
    // The text and date columns are emptied before the given columns are applied, so a test can
    // still fill one of them, such as column 48 with SEWA or column 49 with a date.
    for (int c : {16, 21, 26, 31, 36, 43, 48, 54, 55, 56, 57, 58, 59}) r[c - 1] = QString();
    for (int c : {49, 50, 51}) r[c - 1] = QString();
    for (const auto& [column, text] : at) r[column - 1] = q(text);
    return r;
}

// Runs imports against the fixture's database and reads back what they stored. Every test starts
// with exactly two exchanges, JAKARTA as 1 and SURABAYA as 2, so the next exchange added gets 3.
class SlipImport4Test : public SlipImportTest {
  protected:
    SlipImport4Test() {
        cn.execute(q("DELETE FROM BURSA"));
        cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES ('JAKARTA', 1), ('SURABAYA', 2)"));
    }
    // Hands rows to the import as if they were read from a file, numbered from 1; that number is
    // the one a failure message quotes as "Baris Ke". The exchanges go in as a list of their own,
    // so a test can name exchanges without any row, or rows without exchanges.
    SlipImport::Result import4(const QList<QStringList>& rows, const QStringList& exchanges = {},
                               int month = 3, int year = 2009) {
        QList<SlipImport::Row> numbered;
        int line = 1;
        for (const QStringList& r : rows) numbered << SlipImport::Row{r, line++};
        SlipImport::Lists lists;
        lists.exchanges = exchanges;
        return SlipImport::run(q("4"), {kNpwp, month, year, 0}, numbered, CodeSets::Layout{}, lists);
    }
    // Gives one string per record with the cells joined by a space. An empty last cell leaves a
    // trailing space, which is why an empty NIP shows up as "DSewaTnhBgn 11 " in the header test.
    QStringList rows(const char* sql) {
        QStringList out;
        mv::Recordset rs = cn.query(q(sql));
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.value(c).toString();
            out << cells.join(u' ');
        }
        return out;
    }
    QStringList exchanges() { return rows("SELECT BURSA, ID FROM BURSA ORDER BY ID"); }
    // Reads one stored text by form, number and period. The default number "-" is the one headers
    // and the return are stored under. The table name is put into the statement because a table
    // cannot be a bound value; the key values are bound.
    QString text(const char* table, const char* form, const char* number = "-", int month = 3,
                 int year = 2009) {
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE KD_FORM = ? AND NOBUKTI = ? AND MS_PAJAK = ? AND "
                      "TH_PAJAK = ?")
                        .arg(QLatin1StringView(table)),
                    {q(form), q(number), month, year})
            .toString();
    }
    QString slip(const char* form, const char* number) { return text("DS_FORM_INDUK", form, number); }
    // "COLLNO SEQ DAT_FORM" of the lines of a list, in storage order.
    QStringList linesOf(const char* form, const char* table = "DS_FORM_LAMPIRAN") {
        // Storage order shows the order in which lines were added, so a line appended out of turn
        // is noticed even if its SEQ is right. The period is not part of the condition: a test
        // that imports several periods gets the lines of all of them.
        QStringList out;
        mv::Recordset rs = cn.query(q("SELECT COLLNO, SEQ, DAT_FORM FROM %1 WHERE KD_FORM = ? ORDER BY rowid")
                                        .arg(QLatin1StringView(table)),
                                    {q(form)});
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << rs.value(0).toString() + u' ' + rs.value(1).toString() + u' ' + rs.value(2).toString();
        }
        return out;
    }
    // An empty text counts as one item, not none, because a split without a separator returns the
    // whole string. A slip that was not stored therefore gives 1 here.
    static qsizetype items(const QString& text) { return text.split(u';').size(); }
    // Returns the last message shown, or an empty string if there was none, so it can also be
    // streamed as the explanation of a failed assertion.
    QString failure() { return messages->shown().isEmpty() ? QString() : messages->shown().last().text; }
};

}  // namespace

// ---------------------------------------------------------------------------
// The item tables

TEST(SlipImportItemsTest, EveryFormOfTheLaterArticlesStoresItsSchemasFieldsInOrder) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    using S = SlipImportItems::Source;
    // Compares an item table with the schema it fills, position by position: item i must suit
    // field i. The expected count is checked too, since a dropped item at the end would still
    // leave all the others matching.
    const auto check = [&](const QString& schema, const QList<SlipImportItems::Item>& items,
                           qsizetype count) {
        SCOPED_TRACE(schema.toStdString());
        const QList<mv::Field> fields = FormSchema::fields(cn, schema);
        // Must hold before the loop, which indexes the fields by the position of the items. A
        // schema may have more fields than the import fills.
        ASSERT_GE(fields.size(), items.size());
        EXPECT_EQ(items.size(), count);
        for (qsizetype i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(fields[i].name.toStdString());
            const S s = items[i].source;
            // Sources that yield a number are only required not to land in a text field, because
            // the schema may use different number types for them. Sources outside the groups
            // tested here get no type check.
            const bool number = s == S::Whole || s == S::Number || s == S::Code || s == S::OptionOn ||
                                s == S::OptionOff || s == S::TaxIfZero || s == S::Seq || s == S::Gross ||
                                s == S::Period;
            if (s == S::Date || s == S::OptionalDate) {
                EXPECT_EQ(fields[i].type, mv::FieldType::Date);
            } else if (number) {
                EXPECT_NE(fields[i].type, mv::FieldType::Text);
            } else if (s == S::Text || s == S::Profile) {
                EXPECT_EQ(fields[i].type, mv::FieldType::Text);
            }
        }
    };
    // The numbers are the items of the form itself, of its list line and of its second line; 0
    // stands for a form without a second line. F113311 has one because a share sale goes both to
    // the list of its exchange, with 11 items, and to the broker list, with 13.
    struct Case {
        const char* article;
        int width;
        const char* form;
        int items, line, second;
    };
    const Case cases[] = {
        {"4", 59, "F113309", 37, 10, 0},
        {"4", 59, "F113310", 59, 10, 0},
        {"4", 59, "F113311", 20, 11, 13},
        {"4", 59, "F113312", 17, 10, 0},
        {"4", 59, "F113316", 23, 10, 0},
        {"4", 59, "F113317", 29, 10, 0},
        {"4", 59, "FSewaTnhBgn", 13, 9, 0},
        {"4", 59, "FJasaKonstruksi", 12, 8, 0},
        {"22", 39, "F113303", 50, 10, 0},
        {"22", 39, "F113304", 37, 10, 0},
        {"22", 39, "F113305", 15, 10, 0},
        {"22", 39, "PPh22MigasFinal", 16, 10, 0},
        {"22", 39, "PPh22MigasTdkFinal", 16, 10, 0},
        {"22", 39, "PPh22Impor", 15, 9, 0},
        {"22", 39, "PPh22ImporDbyrSdr", 12, 8, 0},
        {"15", 15, "F113313", 16, 8, 0},
        {"15", 15, "F113314", 16, 8, 0},
        {"15", 15, "F113315", 15, 8, 0},
        {"15", 15, "PPh24", 12, 10, 0},
        {"15", 15, "FImblnPelPenLN", 12, 8, 0},
    };
    // Each form is looked up with the collector flag on and off, and the item counts must be the
    // same both ways.
    for (const Case& c : cases)
        for (const bool collector : {true, false}) {
            SCOPED_TRACE(c.form);
            const SlipImportItems::Form* f =
                SlipImportItems::findForm(q(c.article), c.width, q(c.form), collector);
            ASSERT_TRUE(f);
            check(f->schema, f->items, c.items);
            ASSERT_TRUE(f->line);
            check(f->line->schema, f->line->items, c.line);
            if (c.second) {
                ASSERT_TRUE(f->second);
                check(f->second->schema, f->second->items, c.second);
            }
        }
    // The form code is matched with its case, unlike the exchange names below.
    EXPECT_FALSE(SlipImportItems::findForm(q("4"), 59, q("f113309")));
}

// ---------------------------------------------------------------------------
// Stock exchanges

TEST_F(SlipImport4Test, TheExchangesAFileNamesAreAddedOnceWithoutCase) {
    // With an empty table numbering starts at 1. " BEI " is trimmed before it is compared, so it
    // and "BEI" become one exchange and KSEI gets 2, not 3.
    cn.execute(q("DELETE FROM BURSA"));
    ASSERT_EQ(import4({}, {q(" BEI "), q("BEI"), q("KSEI")}).kind, Kind::Landed);
    EXPECT_EQ(exchanges(), (QStringList{q("BEI 1"), q("KSEI 2")}));

    cn.execute(q("DELETE FROM BURSA"));
    cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES ('JAKARTA', 1), ('SURABAYA', 2)"));
    // "jakarta" is recognised as the stored JAKARTA: no row is added and the stored spelling
    // stays.
    ASSERT_EQ(import4({}, {q("jakarta")}).kind, Kind::Landed);
    EXPECT_EQ(exchanges(), (QStringList{q("JAKARTA 1"), q("SURABAYA 2")}));
}

TEST_F(SlipImport4Test, AnExchangePastTheLastNumberFailsTheImport) {
    // 32767 is the largest signed 16-bit number. JAKARTA is known and needs no number, but BALI
    // would need 32768, so the import fails with the overflow error and the slip in the same file
    // is not stored either.
    cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES ('LAST', 32767)"));
    const QStringList before = store();
    EXPECT_EQ(import4({row4("F113311", "000005/PPH4")}, {q("JAKARTA"), q("BALI")}).kind, Kind::Failed);
    EXPECT_EQ(store(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(failure(), mv::overflowError().description());
}

TEST_F(SlipImport4Test, AnExchangesHeaderIsFoundByItsWholeName) {
    // Headers of "BEI2" and "B_I" (kinds 09 and 12) and of "JAKARTA BARU".
    const auto header = [&](const char* kind, const char* exchange) {
        // Stores a share-sale header by hand, as an earlier import would have left it. The
        // exchange is item 6 of the text, right after the correction number, and the kind is the
        // two-digit JENIS_DOKUMEN that tells the headers of one period apart.
        cn.execute(
            q("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
              "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'D113207', ?, 3, 2009, 0, "
              "'-', '113', ?)"),
            {kNpwp, q(kind), kProfile + q(";3;2009;0;%1;0;0;0;0").arg(QLatin1StringView(exchange))});
    };
    header("09", "BEI2");
    header("12", "B_I");
    header("11", "JAKARTA BARU");
    // A comparison by the start of the name would take BEI2 for BEI and JAKARTA BARU for JAKARTA,
    // and create no header. The new kinds are 13 and 14: they follow the highest stored kind, 12,
    // not the last row, which has 11, nor the number of rows.
    ASSERT_EQ(import4({}, {q("BEI"), q("JAKARTA")}).kind, Kind::Landed);
    // The condition on rowid skips the three headers placed by hand.
    EXPECT_EQ(
        rows("SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207' AND rowid > 3 "
             "ORDER BY rowid"),
        (QStringList{q("13 ") + kProfile + q(";3;2009;0;BEI;0;0;0;0"),
                     q("14 ") + kProfile + q(";3;2009;0;JAKARTA;0;0;0;0")}));
}

// ---------------------------------------------------------------------------
// Header build

TEST_F(SlipImport4Test, TheHeaderBuildCreatesWhatThePeriodLacksOnce) {
    const QStringList list{q("JAKARTA"), q("SURABAYA"), q("BALI")};
    // No rows are given, so everything found afterwards comes from the exchanges, the header build
    // and the recomputation.
    ASSERT_EQ(import4({}, list, 3, 2009).kind, Kind::Landed);
    EXPECT_EQ(exchanges(), (QStringList{q("JAKARTA 1"), q("SURABAYA 2"), q("BALI 3")}));
    // One header per exchange in the order of the list, with kinds counting up from 09.
    EXPECT_EQ(
        rows("SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207' ORDER BY rowid"),
        (QStringList{q("09 ") + kProfile + q(";3;2009;0;JAKARTA;0;0;0;0"),
                     q("10 ") + kProfile + q(";3;2009;0;SURABAYA;0;0;0;0"),
                     q("11 ") + kProfile + q(";3;2009;0;BALI;0;0;0;0")}));
    EXPECT_EQ(rows("SELECT KD_FORM, JENIS_DOKUMEN, NIP FROM DAT_SSP_PPh22 ORDER BY rowid"),
              (QStringList{q("DSewaTnhBgn 11 "), q("DJasaKonstruksi 13 ")}));
    EXPECT_EQ(
        rows("SELECT KD_FORM, JENIS_DOKUMEN FROM DS_FORM_INDUK WHERE KD_FORM <> 'D113207' ORDER BY rowid"),
        (QStringList{q("D113208 10"), q("D113206 08"), q("F113204 01")}));
    // The recomputation has filled the return and the totals since; a
    // second build writes nothing.
    const QStringList after = store();
    CImporBP imp;
    {
        mv::ActionScope scope;
        // Called directly, without the import around it, so the comparison shows that the build
        // itself finds every header and adds no second set. The build needs an open scope, and the
        // commit makes sure that anything it wrote would show in the store.
        ASSERT_TRUE(imp.pBuildSPTPPh4(kNpwp, 3, 2009, 0, list));
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(store(), after);
}

TEST_F(SlipImport4Test, TheHeaderTextsAreThoseOfAnEmptyPeriod) {
    CImporBP imp;
    mv::ActionScope scope;
    // The build is run alone because a full import would go on to recompute and could change these
    // texts before they are read. They are read inside the open scope, which is then rolled back.
    ASSERT_TRUE(imp.pBuildSPTPPh4(kNpwp, 3, 2009, 0, {q("JAKARTA")}));
    EXPECT_EQ(text("DAT_SSP_PPh22", "DSewaTnhBgn"), kProfile + q(";3;2009;0;0;0"));
    EXPECT_EQ(text("DAT_SSP_PPh22", "DJasaKonstruksi"), kProfile + q(";3;2009;0;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "D113208"), kProfile + q(";3;2009;0;0;0;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "D113206"), kProfile + q(";3;2009;0;0;0;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "F113204"), kProfile + q(";3;2009;20/06/2009;20/06/2009;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "D113207"), kProfile + q(";3;2009;0;JAKARTA;0;0;0;0"));
    scope.rollback();
}

// ---------------------------------------------------------------------------
// Slips

TEST_F(SlipImport4Test, AShareSaleStoresItsSlipAndBothLines) {
    // Columns 13 and 18 hold the two amounts of the sale and column 47 the tax of 20000. Column 10
    // names the exchange and keeps JAKARTA from the default row.
    const QStringList sale =
        row4("F113311", "000005/PPH4", {{13, "10000000"}, {18, "2000000"}, {47, "20000"}});
    const auto r = import4({sale}, {q("JAKARTA"), q("SURABAYA")});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 1);
    const QString s = slip("F113311", "000005/PPH4");
    EXPECT_EQ(items(s), 20);
    EXPECT_EQ(
        s, kProfile + q(";3;2009;0;05/03/2009;000005/PPH4;987654324012000;PT SAHAM;JL BURSA 1;10000000;0;0;"
                        "2000000;0;0;20000;;JAKARTA"));
    // The share-sale line adds up the amounts, 10000000 + 2000000 + 0 = 12000000, and leaves out
    // the tax.
    EXPECT_EQ(linesOf("D113207"),
              QStringList{q("0 1 3;2009;JAKARTA;05/03/2009;000005/PPH4;1;10000000;2000000;0;12000000;TF")});
    // The broker line keeps the amounts apart and ends with the tax. Its sequence counts within
    // this list, independently of the share-sale list.
    EXPECT_EQ(linesOf("D113208"),
              QStringList{q("0 1 3;2009;1;987654324012000;JL BURSA 1;PT SAHAM;000005/PPH4;"
                            "05/03/2009;JAKARTA;10000000;2000000;0;20000")});

    // With its slip and share-sale line stored, the broker line alone is
    // added.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113208'"));
    // Each part of a slip is looked for on its own, so a slip already stored does not stop a
    // missing line from being added. The result reports this as lineAdded.
    const auto again = import4({sale}, {q("JAKARTA")});
    ASSERT_EQ(again.kind, Kind::Landed);
    EXPECT_EQ(again.lineAdded, 1);
    EXPECT_EQ(linesOf("D113207").size(), 1);
    EXPECT_EQ(linesOf("D113208").size(), 1);
}

TEST_F(SlipImport4Test, StorageCodesBecomeTheirOptionPairs) {
    // Each code fills two neighbouring items, of which one is 1: code 0 gives "1;0" and code 1
    // gives "0;1". The codes 0, 1, 0, 0, 1 in columns 12, 17, 22, 27 and 32 thus become items 8 to
    // 17.
    const auto r =
        import4({row4("F113310", "000007/PPH4", {{12, "0"}, {17, "1"}, {22, "0"}, {27, "0"}, {32, "1"}})});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    const QStringList s = slip("F113310", "000007/PPH4").split(u';');
    EXPECT_EQ(s.mid(8, 10).join(u';'), q("1;0;0;1;1;0;1;0;0;1"));
    EXPECT_EQ(s.size(), 59);
}

TEST_F(SlipImport4Test, TwoFormsOfOneNumberShareOneSlipListLine) {
    // A line of the slip list belongs to the number, not to the form. Both slips are stored, but
    // the second finds the line of the first, which keeps its amount of 100 although the second
    // row has 0 there.
    const auto r = import4({row4("F113309", "000008/PPH4", {{13, "100"}}), row4("F113310", "000008/PPH4")});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(items(slip("F113309", "000008/PPH4")), 37);
    EXPECT_EQ(items(slip("F113310", "000008/PPH4")), 59);
    ASSERT_EQ(linesOf("D113206").size(), 1);
    EXPECT_TRUE(linesOf("D113206").first().endsWith(q(";100;0")));
}

TEST_F(SlipImport4Test, RentAndConstructionSlipsChooseTheirCollectionByKind) {
    struct Case {
        const char* kind;
        int collection;
    };
    // Collection 0 holds a line already: collection 1 still starts at 1.
    ASSERT_EQ(import4({row4("F113309", "000001/PPH4")}).kind, Kind::Landed);
    // Kind 3 goes to collection 1, kinds 1 and 2 to collection 0, for both forms alike.
    for (const Case& c : {Case{"3", 1}, Case{"1", 0}, Case{"2", 0}}) {
        SCOPED_TRACE(c.kind);
        const QByteArray number = QByteArray("R") + c.kind;
        const QByteArray other = QByteArray("K") + c.kind;
        ASSERT_EQ(import4({row4("F113312", number.constData(), {{12, c.kind}}),
                           row4("F113316", other.constData(), {{12, c.kind}})})
                      .kind,
                  Kind::Landed)
            << failure().toStdString();
        // The prefixes R and K with the kind make each number unique in the table, so NOBUKTI
        // alone finds the line.
        for (const QByteArray& n : {number, other})
            EXPECT_EQ(cn.scalar(q("SELECT COLLNO FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = ?"),
                                {QString::fromLatin1(n)})
                          .toInt(),
                      c.collection);
    }
    // Sequences count per collection and across forms: R3 opens collection 1 with 1 and K3 follows
    // with 2, although collection 0 already has a line.
    EXPECT_EQ(cn.scalar(q("SELECT SEQ FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'R3'")).toInt(), 1);
    EXPECT_EQ(cn.scalar(q("SELECT SEQ FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'K3'")).toInt(), 2);
    EXPECT_EQ(slip("F113312", "R3").split(u';').value(7), q("3"));
}

TEST_F(SlipImport4Test, ConstructionAndBondLinesCountTheirAmounts) {
    // The construction line C1 sums its amounts, 100 + 20 + 3 = 123, with the tax 9 beside it. Of
    // the bond slips, B1 with code 1 in column 12 puts 0 as tax in its line, while B2 with code 0
    // puts its 70.
    ASSERT_EQ(import4({row4("F113316", "C1", {{12, "1"}, {13, "100"}, {18, "20"}, {23, "3"}, {47, "9"}}),
                       row4("F113317", "B1", {{12, "1"}, {37, "500"}, {47, "50"}}),
                       row4("F113317", "B2", {{12, "0"}, {37, "700"}, {47, "70"}, {49, "01/01/2012"}})})
                  .kind,
              Kind::Landed)
        << failure().toStdString();
    EXPECT_EQ(linesOf("D113206"),
              (QStringList{q("0 1 3;2009;1;987654324012000;JL BURSA 1;PT SAHAM;C1;05/03/2009;123;9"),
                           q("0 2 3;2009;2;987654324012000;JL BURSA 1;PT SAHAM;B1;05/03/2009;500;0"),
                           q("0 3 3;2009;3;987654324012000;JL BURSA 1;PT SAHAM;B2;05/03/2009;700;70")}));
    // The slip of B1 still holds the tax of 50 that its list line leaves out.
    EXPECT_EQ(slip("F113317", "B1").split(u';').value(24), q("50"));
    EXPECT_EQ(slip("F113317", "B2").split(u';').value(7), q("01/01/2012"));

    const QStringList before = store();
    // The message counts columns from 1 and names the form, the slip number and the row. The
    // default text columns of the row are fine, so column 47 alone stops the import.
    EXPECT_EQ(import4({row4("F113317", "B3", {{47, "abc"}})}).kind, Kind::Failed);
    EXPECT_EQ(failure(), q("Kolom 47 Bukan Angka: \"abc\" [F113317 B3] (Baris Ke: 1)"));
    EXPECT_EQ(store(), before);
}

// ---------------------------------------------------------------------------
// Self-paid payments

TEST_F(SlipImport4Test, ASelfPaidPaymentIsStoredOnceWithItsLine) {
    const QStringList rent =
        row4("FSewaTnhBgn", "NTPP-1", {{10, "JL SEWA 5"}, {13, "1000000"}, {15, "100000"}, {48, "SEWA"}});
    // Column 48 is not given here, so the line of this payment ends with an empty item.
    const QStringList rent2 = row4("FSewaTnhBgn", "NTPP-2", {{10, "JL SEWA 6"}, {13, "5"}, {15, "1"}});
    const QStringList build = row4("FJasaKonstruksi", "NTPP-3", {{13, "300"}, {15, "6"}, {48, "JASA"}});
    const auto r = import4({rent, rent2, build});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 3);
    // The item after the payment number is the sequence of the payment, and the list line carries
    // the same one as its third item.
    EXPECT_EQ(text("DAT_SSP_PPh22", "FSewaTnhBgn", "NTPP-1"),
              kProfile + q(";3;2009;0;JL SEWA 5;05/03/2009;NTPP-1;1;1000000;100000;SEWA"));
    EXPECT_EQ(text("DAT_SSP_PPh22", "FJasaKonstruksi", "NTPP-3"),
              kProfile + q(";3;2009;0;05/03/2009;NTPP-3;1;300;6;JASA"));
    EXPECT_EQ(linesOf("DSewaTnhBgn", "LAMPIRAN_SSP_PPh22"),
              (QStringList{q("0 1 3;2009;1;1000000;100000;JL SEWA 5;NTPP-1;05/03/2009;SEWA"),
                           q("0 2 3;2009;2;5;1;JL SEWA 6;NTPP-2;05/03/2009;")}));
    // Construction payments have a list of their own: NTPP-3 is the third row of the file but
    // number 1 here.
    EXPECT_EQ(linesOf("DJasaKonstruksi", "LAMPIRAN_SSP_PPh22"),
              QStringList{q("0 1 3;2009;1;300;6;NTPP-3;05/03/2009;JASA")});
    EXPECT_EQ(text("DAT_SSP_PPh22", "FSewaTnhBgn", "NTPP-2").split(u';').value(9), q("2"));

    // The same payment again stores nothing (a second entry and line would
    // count it twice).
    const QStringList before = store();
    const auto again = import4({rent});
    ASSERT_EQ(again.kind, Kind::Landed);
    EXPECT_EQ(again.alreadyStored, 1);
    // The recomputation rewrites the totals it already held.
    EXPECT_EQ(store(), before);
}

TEST_F(SlipImport4Test, PaymentsWithoutANumberAreAlwaysNew) {
    // Sixteen zeros mean that the payment has no number, so there is nothing to recognise it by.
    // The two rows are identical and both must be stored, where a real number would make the
    // second one already stored.
    const QStringList none = row4("FSewaTnhBgn", "0000000000000000", {{13, "10"}, {15, "1"}});
    const auto r = import4({none, none});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(rows("SELECT SEQ FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'DSewaTnhBgn' ORDER BY rowid"),
              (QStringList{q("1"), q("2")}));
    // The entries must count on as the lines do. Otherwise two payments without a number would
    // share a sequence and could not be matched to their lines.
    QStringList entrySeq;
    for (const QString& t :
         rows("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn' ORDER BY rowid"))
        entrySeq << t.split(u';').value(9);
    EXPECT_EQ(entrySeq, (QStringList{q("1"), q("2")}));
}

// ---------------------------------------------------------------------------
// Recomputation

TEST_F(SlipImport4Test, TheStoredReturnsLayoutChoosesTheRecomputation) {
    const QStringList slip = row4("F113309", "000009/PPH4", {{13, "1000"}, {15, "250"}, {47, "250"}});
    struct Case {
        int month, year;
        bool stored56;
        int items;
    };
    // The item count tells the layout: 56 for the older, 107 for the newer. Without a stored
    // return the period decides, with 11/2008 already in the newer layout. The return of 12/2008
    // is stored with 56 items beforehand and must still have 56 after the import.
    for (const Case& c : {Case{10, 2008, false, 56}, Case{11, 2008, false, 107}, Case{12, 2008, true, 56}}) {
        SCOPED_TRACE(c.month);
        if (c.stored56) {
            // A return of 12/2008 stored in the older layout, as the set-up
            // of the older rules made it.
            mv::ActionScope scope;
            auto ret = ReturnClasses::instance().create(q("F113204"));
            ASSERT_TRUE(ret);
            ASSERT_TRUE(ret->createReturn(kNpwp, 12, 2008, 0, q("PT CONTOH"), q("JL MERDEKA 1"),
                                          QDate(2009, 1, 1), QDate(2009, 6, 20)));
            ASSERT_TRUE(ret->load(kNpwp, 12, 2008, 0) && ret->total() && ret->defaultRates() && ret->store());
            ASSERT_TRUE(scope.commit());
            // Makes sure the older layout really is in the store; otherwise the third case would
            // not test what its 56 stands for.
            ASSERT_EQ(items(text("DS_FORM_INDUK", "F113204", "-", 12, 2008)), 56);
        }
        ASSERT_EQ(import4({slip}, {}, c.month, c.year).kind, Kind::Landed) << failure().toStdString();
        EXPECT_EQ(items(text("DS_FORM_INDUK", "F113204", "-", c.month, c.year)), c.items);
    }
}

// The recount at the end of the import reads the stored lines and documents
// a page at a time. Over lists of more than one page it stores what the
// recount over the loaded lines stores, row for row, and the return counts
// every slip.
TEST_F(SlipImport4Test, TheRecountOfTheStoredLinesEqualsThatOfTheLoadedLines) {
    constexpr int kEach = 505;
    // One entry per form with the column of its amount, which is 37 for the bonds and 13
    // elsewhere, and the columns its lines need. Kind 3 for F113312 and kind 1 for F113316 put
    // lines into both collections of the slip list.
    struct Form {
        const char* form;
        int amountColumn;
        std::initializer_list<std::pair<int, const char*>> at;
    };
    const Form forms[] = {
        {"F113309", 13, {}},          {"F113310", 13, {}},          {"F113311", 13, {{10, "BALI"}}},
        {"F113312", 13, {{12, "3"}}}, {"F113316", 13, {{12, "1"}}}, {"F113317", 37, {}},
        {"FSewaTnhBgn", 13, {}},      {"FJasaKonstruksi", 13, {}}};
    QList<QStringList> file;
    for (int i = 0; i < kEach; ++i)
        for (int f = 0; f < 8; ++f) {
            QStringList r = row4(forms[f].form, "", forms[f].at);
            // Form index times 10000 plus i, padded to six digits, keeps numbers distinct: f = 2
            // and i = 7 give 020007/PPH4. A repeated number would make two slips share a line and
            // spoil the counts below.
            r[7] = q("%1/PPH4").arg(f * 10000 + i, 6, 10, QLatin1Char('0'));
            // Amounts of their own on every line, some of them not whole.
            r[forms[f].amountColumn - 1] = q("%1%2").arg(1000 + i * 37 + f).arg(i % 3 == 0 ? q(".5") : q(""));
            file << r;
        }
    const auto r = import4(file, {q("BALI")});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    ASSERT_EQ(r.stored, 8 * kEach);
    // The return counts the slips of the six slip forms, 6 * 505 = 3030. The two self-paid forms
    // are not among them.
    EXPECT_DOUBLE_EQ(mv::test::stored(cn, {kNpwp, q("F113204"), 3, 2009, 0}).value(q("C4")).toDouble(),
                     6 * kEach);
    const QStringList imported = store();
    {
        mv::ActionScope scope;
        CD113206 slips;
        // Each list is loaded, recomputed and written back through its own class, and the chain
        // stops at the first step that fails. The share-sale list also needs the exchange, since a
        // period has one such list per exchange.
        ASSERT_TRUE(slips.pGetD113206(kNpwp, 3, 2009, 0) && slips.pHitPjk(1) && slips.pUpdate());
        CD113207 exchange;
        ASSERT_TRUE(exchange.pGetD113207(kNpwp, 3, 2009, 0, q("BALI")) && exchange.pPPhPs4(1) &&
                    exchange.pUpdate());
        CD113208 brokers;
        ASSERT_TRUE(brokers.pGetD113208(kNpwp, 3, 2009, 0) && brokers.pPPhPs4(1) && brokers.pUpdate());
        CDPPhSewaTanahBangunan rent;
        ASSERT_TRUE(rent.pGetD113203(kNpwp, 3, 2009, 0) && rent.pPPhFinal(1) && rent.pUpdateInduk());
        CDPPhJasaKonstruksi construction;
        ASSERT_TRUE(construction.pGetD113203(kNpwp, 3, 2009, 0) && construction.pPPhFinal(1) &&
                    construction.pUpdateInduk());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(store(), imported);
    EXPECT_TRUE(messages->shown().isEmpty()) << failure().toStdString();
}

// ---------------------------------------------------------------------------
// Failure and cancel

namespace {

// One row for each of the eight forms, so a run passes through the storing of every kind of slip
// and payment. The numbers differ, so no two slips share a list line, and BALI is not among the
// fixture's exchanges, so it has to be added.
QList<QStringList> everyForm4() {
    return {row4("F113309", "A1", {{13, "10"}}),
            row4("F113310", "A2", {{13, "20"}}),
            row4("F113311", "A3", {{10, "BALI"}, {13, "30"}}),
            row4("F113312", "A4", {{12, "3"}, {13, "40"}}),
            row4("F113316", "A5", {{12, "1"}, {13, "50"}}),
            row4("F113317", "A6", {{37, "60"}}),
            row4("FSewaTnhBgn", "A7", {{13, "70"}}),
            row4("FJasaKonstruksi", "A8", {{13, "80"}})};
}

}  // namespace

TEST_F(SlipImport4Test, EveryFailureLeavesTheStoreAsItWas) {
    const QList<QStringList> file = everyForm4();
    const auto state = [&] { return store(); };
    // The period 11/2008 has no stored return, so the recomputation of the newer, 107-item layout
    // is part of the run as well.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, state,
                  [&] {
                      return import4(file, {q("JAKARTA"), q("BALI")}, 11, 2008).kind == Kind::Landed;
                  }),
              20);
}

TEST_F(SlipImport4Test, ACancelAddsNoExchange) {
    const QList<QStringList> file = everyForm4();
    const QStringList before = store();
    // BALI is new to the store, so an exchange kept after the cancel would show up in the
    // comparison. Each pass gets a progress of its own, so the counts do not run on.
    for (qint64 at : {1, 4}) {
        SCOPED_TRACE(at);
        auto progress = std::make_shared<mv::ScriptedProgress>();
        progress->cancelAt(at);
        mv::setProgress(progress);
        EXPECT_EQ(import4(file, {q("BALI")}).kind, Kind::Cancelled);
        EXPECT_EQ(store(), before);
    }
    // Lets the first progress run to its end and cancels at the first step after a second one has
    // started, which reaches a later stage of the import than the cancels above.
    class CancelSecond : public mv::Progress {
      public:
        void start(const QString&, qint64) override { ++starts; }
        bool step(qint64) override { return starts < 2; }
        void finish() override {}
        int starts = 0;
    };
    mv::setProgress(std::make_shared<CancelSecond>());
    EXPECT_EQ(import4(file, {q("BALI")}).kind, Kind::Cancelled);
    EXPECT_EQ(store(), before);
    // A cancel is reported by the result alone; unlike a failure it shows no message.
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// Registration

TEST_F(SlipImport4Test, AnArticleWithoutItsEntryIsRefused) {
    for (const char* article : {"4", "22", "15"}) {
        SCOPED_TRACE(article);
        // The registry is shared by the whole process, so the removed factory is kept and put back
        // below. The checks in between use EXPECT, which carries on after a mismatch, so the entry
        // returns and later tests still find it.
        auto factory = SlipImportArticles::instance().remove(q(article));
        const QStringList before = store();
        // Clears the message of the previous article, so that the text checked below belongs to
        // this one.
        messages->clear();
        EXPECT_EQ(SlipImport::run(q(article), {kNpwp, 3, 2009, 0}, {}, CodeSets::Layout{}).kind,
                  Kind::Refused);
        SlipImportArticles::instance().add(q(article), factory);
        EXPECT_EQ(store(), before);
        EXPECT_EQ(failure(),
                  q("Impor Bukti Potong PPh Pasal %1 Belum Tersedia").arg(QLatin1StringView(article)));
    }
}
