#include <gtest/gtest.h>

#include <QSet>

#include "CodeSets.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// The document lists name each document by DS_REF_JENIS_PAJAK: every kind of
// the form table must be described there, and nothing else.
TEST(CodeSetsTest, EveryDocumentKindHasItsDescription) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    QSet<QString> expected;
    for (const auto& f : CodeSets::kForms) {
        SCOPED_TRACE(QString(f.form).toStdString());
        expected << QString(f.taxKind) + u'/' + QString(f.kind);
        const QVariant text =
            cn.scalar(q("SELECT URAIAN FROM DS_REF_JENIS_PAJAK WHERE KD_JENIS_PAJAK = ? AND KD_DOK_SPT = ?"),
                      {QString(f.taxKind), QString(f.kind)});
        EXPECT_FALSE(text.toString().trimmed().isEmpty());
    }
    QSet<QString> stored;
    auto rs = cn.query(q("SELECT KD_JENIS_PAJAK, KD_DOK_SPT FROM DS_REF_JENIS_PAJAK"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        stored << rs.value(0).toString() + u'/' + rs.value(1).toString();
    EXPECT_EQ(stored, expected);
}

TEST(CodeSetsTest, FormTableIsConsistent) {
    QSet<QString> keys;
    for (const auto& f : CodeSets::kForms) {
        SCOPED_TRACE(QString(f.form).toStdString());
        // Within a family and table, form code and document kind identify a document.
        EXPECT_FALSE(keys.contains(QString(f.taxKind) + u'/' + QString(f.kind) + u'/' +
                                   QString(CodeSets::tableName(f.table))))
            << "document kind used twice";
        keys << QString(f.taxKind) + u'/' + QString(f.kind) + u'/' + QString(CodeSets::tableName(f.table));
        EXPECT_EQ(CodeSets::findForm(QString(f.form).toLower()), &f);
        EXPECT_NE(CodeSets::articleOfTaxKind(f.taxKind), 0);
    }
    for (int article : {21, 22, 23, 4, 15}) {
        SCOPED_TRACE(article);
        for (const QString& form : CodeSets::slipFormsOfArticle(article)) {
            const auto* f = CodeSets::findForm(form);
            ASSERT_NE(f, nullptr) << form.toStdString();
            EXPECT_EQ(CodeSets::articleOfTaxKind(f->taxKind), article);
            EXPECT_NE(f->number, CodeSets::NumberKind::None);
        }
    }
}

TEST(CodeSetsTest, RepeatingHeadersAndCollectionsAreNamedByTheirPosition) {
    EXPECT_EQ(CodeSets::commodityHeaderKind(1), q("07"));
    EXPECT_EQ(CodeSets::commodityHeaderKind(6), q("12"));
    EXPECT_EQ(CodeSets::commodityHeaderKind(7), q("13"));
    EXPECT_EQ(CodeSets::exchangeHeaderKind(1), q("09"));
    EXPECT_EQ(CodeSets::exchangeHeaderKind(2), q("10"));
    EXPECT_EQ(CodeSets::collectionSchema(q("D113201"), 1), q("D113201-CollB"));
    EXPECT_EQ(CodeSets::collectionSchema(q("D113209"), 2), q("D113209-Coll2"));
    EXPECT_EQ(CodeSets::collectionSchema(q("D113203"), 1), QString());
    EXPECT_EQ(CodeSets::schemaName(q("F113306"), true), q("F113306_2009"));
    EXPECT_EQ(CodeSets::schemaName(q("F113201"), true), q("F113201"));
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh2126), q("TempleteKodeNoBukti"));
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh15), QString());
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh4_2), q("-"));
}

}  // namespace
