/*
 * Checks the field lists in the database against the layouts the family's code relies on. Stored
 * texts are plain items between semicolons, so a field's position is its meaning, and a field
 * added, dropped or moved would shift every later item. The second test checks that the schemas
 * used by the correction copy have the two fields the copy rewrites.
 */
#include "Family15.h"
#include "Fixture15.h"
#include "FormSchema.h"

using namespace fixture15;

namespace {

// The field names of a shipped schema, in item order.
QStringList fieldsOf(const mv::Connection& cn, const QString& schema) {
    // A schema that is not in the database gives an empty list, which the second test uses to skip
    // it.
    QStringList names;
    for (const mv::Field& f : FormSchema::fields(cn, schema)) names << f.name;
    return names;
}

// The order matters: cn is made from db, so db must be declared first, and it is then destroyed
// last.
class Schemas15 : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
};

}  // namespace

TEST_F(Schemas15, EveryShippedSchemaOfTheFamilyHoldsItsItems) {
    // The trailing space separates these six names from those appended to them.
    const char* const head = "NPWP NmWP ALM MS_PAJAK TH_PAJAK KD_PEMBETULAN_KE ";
    // Names are listed in item order. The two lists D113209-Coll1A and Coll1B share one layout,
    // while PPh24 is the D113209-Coll2 line with a correction and an invoice added.
    const struct {
        const char* schema;
        QString fields;
    } cases[] = {
        {"F113205",
         q("NPWP NmWP ALM MS_PAJAK TH_PAJAK dtb DtL KD_PEMBETULAN_KE B13 B14 B15 B2a3 B2a4 B2A5 B2b3 "
           "B2b4 B2B5 B2C5 B2D5 B2D1 B33 B34 B35 B4a3 B4a4 B4a5 B4b3 B4b4 B4b5 B53 B54 B55 JmlB5 CHKC1 "
           "C1 CHKC2 CHKC3 CHKC4 C4 CHKC5 Tanggal")},
        {"D113209", q(head) + q("I4A I5A I4B I5B II3 II4 II5")},
        {"D113209-Coll1A", q("MS_PAJAK TH_PAJAK SEQ NPWPdetails Nmdetails NoBukti JmlBruto PPhDiptg")},
        {"D113209-Coll1B", q("MS_PAJAK TH_PAJAK SEQ NPWPdetails Nmdetails NoBukti JmlBruto PPhDiptg")},
        {"D113209-Coll2", q("MS_PAJAK TH_PAJAK SEQ NPWP NmWP ALMP NegSP JmlBruto JmlPjkLN PPh24")},
        {"PPh24",
         q("MS_PAJAK TH_PAJAK SEQ NPWP NmWP ALMP KD_PEMBETULAN_KE NegSP JmlBruto JmlPjkLN PPh24 INVOICE")},
        {"DImblnPelPenLN", q(head) + q("JMLPHSL JmlPPh")},
        {"DWklDagang", q(head) + q("TGL_SETOR TGL_LAPOR TOTALPHSL TOTALPPH")},
        {"FImblnPelPenLN", q(head) + q("TGL_POTONG NTTP SEQ JMLBRUTO PPH KETERANGAN")},
        {"FWklDagang",
         q("NPWP NMWP ALM NPWPLT NMWPLT ALMLT MS_PAJAK TH_PAJAK KD_PEMBETULAN_KE TGLBAYAR NTTP SEQ "
           "JMLPHSL JMLPPH KETERANGAN")},
        {"DImblnPelPenLN-Coll", q("MS_PAJAK TH_PAJAK SEQ PHSL PPH NTPP TGL_POTONG KETERANGAN")},
        {"DWklDagang-Coll",
         q("MS_PAJAK TH_PAJAK SEQ NPWPLT NMWPLT ALMLT JMLPHSL JmlPPh NTPP TGLBAYAR KETERANGAN")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schema);
        const QStringList fields = fieldsOf(cn, q(c.schema));
        const QStringList want = c.fields.split(u' ', Qt::SkipEmptyParts);
        // Fatal, because the loop below indexes both lists by the same number.
        ASSERT_EQ(fields.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(fields[i].compare(want[i], Qt::CaseInsensitive), 0) << fields[i].toStdString();
    }
    // The reporting file adds the seven gross cells at these items.
    const QStringList ret = fieldsOf(cn, q("F113205"));
    // Indexes count from 0, so ret[8] is item 9.
    const QStringList gross{ret[8], ret[11], ret[14], ret[20], ret[23], ret[26], ret[29]};
    EXPECT_EQ(gross.join(u' '), q("B13 B2a3 B2b3 B33 B4a3 B4b3 B53"));
}

// A correction copy rewrites the correction and, after a move, the NPWP of
// every copied text: each shipped schema of the copy sets holds both.
TEST_F(Schemas15, EverySchemaOfTheCopySetsHoldsTheCorrectionAndTheNpwp) {
    // Counts the schemas really checked. Without the lower bound at the end, a database with none
    // of them would skip every form and pass.
    int shipped = 0;
    for (const auto& set :
         {std::vector<QLatin1StringView>(Family15::kCopyForms.begin(), Family15::kCopyForms.end()),
          std::vector<QLatin1StringView>(Family15::kSspCopyForms.begin(), Family15::kSspCopyForms.end())}) {
        for (QLatin1StringView form : set) {
            const QStringList fields = fieldsOf(cn, QString(form));
            if (fields.isEmpty()) continue;  // the slips' and entries' own schemas come with their classes
            ++shipped;
            EXPECT_TRUE(fields.contains(q("KD_PEMBETULAN_KE"), Qt::CaseInsensitive)) << form.data();
            EXPECT_TRUE(fields.contains(q("NPWP"), Qt::CaseInsensitive)) << form.data();
        }
    }
    EXPECT_GE(shipped, 5);
}
