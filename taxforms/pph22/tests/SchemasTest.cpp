/*
 * Holds the field lists shipped for the PPh 22 forms against lists written out here. Both tests
 * read the names from the database through FormSchema, in item order. The first compares count,
 * spelling without regard to case, and order for the schemas of the family. The second pins the
 * positions of eight cells of F113202, because its reader goes by item index and not by name. A
 * field inserted, dropped or moved in a shipped schema therefore fails here.
 */
#include "Fixture22.h"
#include "FormSchema.h"

using namespace fixture22;

namespace {

using Schemas22 = Family22Fixture;

// The field names of a shipped schema, in item order.
QStringList fieldsOf(const mv::Connection& cn, const QString& schema) {
    QStringList names;
    for (const mv::Field& f : FormSchema::fields(cn, schema)) names << f.name;
    return names;
}

}  // namespace

TEST_F(Schemas22, EverySchemaOfTheFamilyIsShippedWithItsItems) {
    // These six names open the schemas built with q(head); the -Coll schemas start with MS_PAJAK
    // instead and are spelled out in full. The blank at the end is needed: without it
    // KD_PEMBETULAN_KE would run into the first name of the list added behind it.
    const char* const head = "NPWP NmWP ALM MS_PAJAK TH_PAJAK KD_PEMBETULAN_KE ";
    const struct {
        const char* schema;
        int items;
        QString fields;
    } cases[] = {
        {"F113202", 42,
         q(head) +
             q("TGL_SETOR TGL_LAPOR B11 B13 B14 B15 B23 B24 B25 B33 B34 B35 B4a3 B4a4 B4a5 B4b3 B4b4 B4b5 "
               "B53 B54 B55 B6a3 B6a5 B6b3 B6b5 TotB C2 C3 CHKC1 CHKC2 CHKC3 CHKC4 CHKC5 CHKC6 CHKC7 "
               "CHKC8")},
        {"D113204", 8, q(head) + q("TotObjPPh22 TotPPh22")},
        {"D113204-Coll", 10,
         q("MS_PAJAK TH_PAJAK SEQ NPWPLT ALMdetails NmWPdetails NoBukti DtColl5 JmlObjPPh22 PPh22")},
        {"F113303", 50,
         q(head) +
             q("Tgl_Potong NoBukti NPWPLT NMWPLT ALMLT JnsBrg BykBrg SatBrg Nil_Impor B3a3 B3a4 B3a5 "
               "B3b3 B3b4 B3b5 JmlB5 INVOICE b1 B2 B3 B4 B5 B6 B7 B8 B9 B10 B11 B12 B13 B14 B15 B16 B17 "
               "B18 B19 B20 B21 B22 B23 B24 B25 B26 B27")},
        {"F113304", 37,
         q(head) + q("Tgl_Potong NoBukti NPWPLT NmWPLT ALMLT B13 B14 B15 B23 B24 B25 B33 B34 B35 B43 B44 B45 "
                     "B52 B53 B54 B55 B62 B63 B64 B65 B72 B73 B74 B75 JmlB5 INVOICE")},
        {"F113305", 15, q(head) + q("tglrekam NoBukti NPWPLT NMWPLT ALMLT b1 B2 B3 INVOICE")},
        {"D113202", 12, q(head) + q("PENJUALAN TARIF I5 I6 II5 II6")},
        {"D113202-CollA", 10, q("MS_PAJAK TH_PAJAK PENJUALAN SEQ NPWPLT NMWPLT TGL_PUNGUT A5 A6 NTPP")},
        {"D113202-CollB", 10, q("MS_PAJAK TH_PAJAK PENJUALAN SEQ NPWPLT NMWPLT TGL_PUNGUT B5 B6 NTPP")},
        {"D113203", 7, q(head) + q("JmlPPh")},
        {"D113203-Coll", 9, q("MS_PAJAK TH_PAJAK SEQ NPWPLT ALMLT NMWPLT PPh NTPP Keterangan")},
        {"DImporDbyrSdr", 8, q(head) + q("JMLPHSL JmlPPh")},
        {"DImporDbyrSdr-Coll", 8, q("MS_PAJAK TH_PAJAK SEQ PHSL PPH NTPP TGL_PUNGUT NoPIB")},
        {"PPh22MigasFinal", 16,
         q(head) + q("PENJUALAN TGL_PUNGUT NTTP SEQ NPWPLT NMWPLT ALMLT JMLBRUTO PPH INVOICE")},
        {"PPh22MigasTdkFinal", 16,
         q(head) + q("PENJUALAN TGL_PUNGUT NTTP SEQ NPWPLT NMWPLT ALMLT JMLBRUTO PPH INVOICE")},
        {"PPh22Impor", 15, q(head) + q("TGL_PUNGUT NTTP SEQ NPWPLT NMWPLT ALMLT JMLBRUTO PPH keterangan")},
        {"PPh22ImporDbyrSdr", 12, q(head) + q("TGL_PUNGUT NTTP SEQ JMLBRUTO PPH NoPIB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schema);
        const QStringList fields = fieldsOf(cn, q(c.schema));
        // The count is stated apart from the list, so a name forgotten in both the schema and the
        // list still shows: F113202 has 6 head names and 36 of its own, 42 together.
        EXPECT_EQ(fields.size(), c.items);
        const QStringList want = c.fields.split(u' ', Qt::SkipEmptyParts);
        // Fatal, unlike the count above, because the loop indexes both lists up to want.size().
        ASSERT_EQ(fields.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(fields[i].compare(want[i], Qt::CaseInsensitive), 0) << fields[i].toStdString();
    }
}

// The reporting file reads the eight line bases at these items.
TEST_F(Schemas22, TheReturnHoldsItsLineBasesWhereTheReportingFileReadsThem) {
    const QStringList fields = fieldsOf(cn, q("F113202"));
    // Items count from 0: the head takes 0 to 5, TGL_SETOR, TGL_LAPOR and B11 take 6 to 8, so B13
    // is item 9.
    const struct {
        int item;
        const char* field;
    } at[] = {{9, "B13"},   {12, "B23"}, {15, "B33"},  {18, "B4a3"},
              {21, "B4b3"}, {24, "B53"}, {27, "B6a3"}, {29, "B6b3"}};
    // An index past the end gives an empty text from value(), so a short list fails the
    // comparison. The spelling must match exactly here, case included.
    for (const auto& a : at) EXPECT_EQ(fields.value(a.item), q(a.field)) << a.item;
}
