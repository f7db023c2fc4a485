#include <gtest/gtest.h>

#include <QSet>
#include <optional>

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
    EXPECT_EQ(CodeSets::schemaName(q("F113306"), CodeSets::layoutNamed(q("F113306"), CodeSets::k2009)),
              q("F113306_2009"));
    EXPECT_EQ(CodeSets::schemaName(q("F113201"), CodeSets::layoutNamed(q("F113201"), CodeSets::k2009)),
              q("F113201"));
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh2126), q("TempleteKodeNoBukti"));
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh15), QString());
    EXPECT_EQ(CodeSets::provisionalNoBukti(CodeSets::TaxKind::PPh4_2), q("-"));
}

// A code is found in any case, as the store compares it, and only whole: a
// code one character short or long of a table's, or with a blank, is none.
TEST(CodeSetsTest, ACodeIsFoundInAnyCaseAndOnlyWhole) {
    struct Case {
        const char* code;
        const char* form;        // the form table's entry found, or none
        const char* list;        // the list table's
        const char* returnForm;  // the family whose return it is
    };
    // clang-format off
    const Case cases[] = {
        {"D113201", "D113201", "D113201", nullptr},
        {"d113201", "D113201", "D113201", nullptr},
        {"D11320", nullptr, nullptr, nullptr},
        {"D1132011", nullptr, nullptr, nullptr},
        {"D113201 ", nullptr, nullptr, nullptr},
        {"dwkldagang", "DWklDagang", "DWklDagang", nullptr},
        {"f113201", "F113201", nullptr, "F113201"},
        {"F11320", nullptr, nullptr, nullptr},
        {"F1132011", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    // clang-format on
    const auto nameOf = [](const auto* entry, auto member) {
        return entry ? QString(entry->*member) : QString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nameOf(CodeSets::findForm(q(c.code)), &CodeSets::FormCode::form), q(c.form ? c.form : ""));
        EXPECT_EQ(nameOf(CodeSets::findList(q(c.code)), &CodeSets::ListCollections::list),
                  q(c.list ? c.list : ""));
        EXPECT_EQ(nameOf(CodeSets::familyOfReturnForm(q(c.code)), &CodeSets::Family::returnForm),
                  q(c.returnForm ? c.returnForm : ""));
    }
    EXPECT_EQ(CodeSets::collectionSchema(q("d113206"), 1), q("D113206-CollB"));
    EXPECT_EQ(CodeSets::collectionSchema(q("D11320"), 0), QString());
    EXPECT_EQ(CodeSets::layoutReturnOf(q("f113306")), q("F113203"));
    EXPECT_EQ(CodeSets::layoutReturnOf(q("F1133066")), QString());
}

// The one choice between the older and the 2009 layout, from the period and
// the item count of the stored return.
TEST(CodeSetsTest, LayoutOfAReturnByPeriodAndStoredItems) {
    struct Case {
        const char* form;
        int month, year;
        std::optional<qsizetype> items;
        bool layout2009;
    };
    const Case cases[] = {
        {"F113203", 10, 2008, std::nullopt, false},  // before November 2008
        {"F113203", 11, 2008, std::nullopt, true},   // a new return from then on
        {"F113203", 1, 2009, 115, true},             // stored in the 2009 layout
        {"F113203", 1, 2009, 114, false},            // set up in the older one, kept
        {"F113203", 12, 2007, 115, false},           // the period decides first
        {"F113204", 3, 2009, 107, true},
        {"F113204", 3, 2009, 115, false},
        {"f113204", 3, 2009, 107, true},  // codes compare as the store compares them
        {"F113201", 3, 2009, 12, true},   // one layout: the period alone
        {"F113201", 3, 2008, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(!CodeSets::layoutOf(q(c.form), c.month, c.year, c.items).isFirst(), c.layout2009);
    }
    EXPECT_EQ(CodeSets::layoutReturnOf(q("F113306")), q("F113203"));
    EXPECT_EQ(CodeSets::layoutReturnOf(q("F113301")), QString());
}

// Registry keys: forms by form code (with "_2009" where that layout has an
// entry of its own), articles by article code.
TEST(CodeSetsTest, RegistryKeysFollowOneRule) {
    EXPECT_EQ(CodeSets::formKey(q("F113201")), q("F113201"));
    EXPECT_EQ(CodeSets::formKey(q("F113201"), CodeSets::k2009), q("F113201"));
    EXPECT_EQ(CodeSets::formKey(q("F113203"), CodeSets::k2009), q("F113203_2009"));
    EXPECT_EQ(CodeSets::formKey(q("F113306"), CodeSets::k2009), q("F113306_2009"));
    EXPECT_EQ(CodeSets::formKey(q("F113301"), CodeSets::k2009), q("F113301"));
    EXPECT_EQ(CodeSets::articleKey(21), q("21"));
}

// Every article's record names forms of its own family, and every family
// is marked built.
TEST(CodeSetsTest, FamilyRecordsHoldTheirOwnForms) {
    for (const CodeSets::Family& f : CodeSets::kFamilyRecords) {
        SCOPED_TRACE(f.article);
        EXPECT_EQ(CodeSets::familyOfArticle(f.article), &f);
        EXPECT_EQ(CodeSets::familyOfReturnForm(QString(f.returnForm).toLower()), &f);
        QStringList forms = CodeSets::codesOf(f.slips) + CodeSets::codesOf(f.slipExport.inputForms) +
                            CodeSets::codesOf(f.slipExport.inputFormsNonCollector);
        for (const CodeSets::LayoutSpec& l : f.layouts)
            for (const CodeSets::LayoutForm& own : l.forms)
                if (!own.form.isEmpty()) forms << QString(own.form);
        forms << QString(f.returnForm);
        if (!f.slipExport.attachment.isEmpty()) forms << QString(f.slipExport.attachment);
        for (const QString& form : forms) EXPECT_EQ(CodeSets::familyOfForm(form), &f) << form.toStdString();
        EXPECT_TRUE(f.built);
        EXPECT_EQ(f.collectorStatus, !f.captions.pickerNonCollector.isEmpty());
    }
}

}  // namespace
