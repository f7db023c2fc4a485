// The form table of ARCHITECTURE.md is written from CodeSets::kForms: a
// form code added, renamed or retitled there fails this test until the table
// says the same. The test prints the table it expects.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "CodeSets.h"

namespace {

// One row for each tax kind; taxKind is the join key to CodeSets::FormCode::taxKind, while name
// and folder are the texts the table prints.
struct FamilyName {
    QLatin1StringView taxKind;
    const char* name;
    const char* folder;  // under taxforms/, app/forms/ and reports/
};
constexpr FamilyName kFamilies[] = {
    {CodeSets::TaxKind::PPh2126, "PPh 21/26", "pph21"}, {CodeSets::TaxKind::PPh22, "PPh 22", "pph22"},
    {CodeSets::TaxKind::PPh2326, "PPh 23/26", "pph23"}, {CodeSets::TaxKind::PPh4_2, "PPh 4(2)", "pph4"},
    {CodeSets::TaxKind::PPh15, "PPh 15", "pph15"},
};

// Returns a pointer into the static kFamilies, so nobody frees it, or null for a tax kind without
// a row there. Both callers must handle null: expectedTable prints "?" and the folder test stops.
const FamilyName* familyOf(const CodeSets::FormCode& f) {
    for (const FamilyName& family : kFamilies)
        if (family.taxKind == f.taxKind) return &family;
    return nullptr;
}

// Both markers are found by exact text, so changing a blank or a letter here means changing
// ARCHITECTURE.md as well.
const QString kBegin = QStringLiteral("<!-- form table: begin -->");
const QString kEnd = QStringLiteral("<!-- form table: end -->");

QString expectedTable() {
    QStringList lines{QStringLiteral("| code | title | family | layout | folder |"),
                      QStringLiteral("|---|---|---|---|---|")};
    for (const CodeSets::FormCode& f : CodeSets::kForms) {
        const FamilyName* family = familyOf(f);
        const QString code = QString(f.form);
        // The multi-argument arg() fills all places in one pass, so a title that itself held a
        // "%1" would be printed as it is.
        lines << QStringLiteral("| `%1` | %2 | %3 | %4 | `%5` |")
                     .arg(code, f.title, QLatin1StringView(family ? family->name : "?"),
                          CodeSets::hasLayouts(code) ? QStringLiteral("older and 2009")
                                                     : QStringLiteral("one"),
                          QLatin1StringView(family ? family->folder : "?"));
    }
    // There is no newline after the last row, which matches the trimmed text it is compared with.
    return lines.join(u'\n');
}

TEST(FormTable, EveryFormHasItsTitleAndItsFamilysFolders) {
    for (const CodeSets::FormCode& f : CodeSets::kForms) {
        SCOPED_TRACE(QString(f.form).toStdString());
        EXPECT_FALSE(QString(f.title).trimmed().isEmpty());
        const FamilyName* family = familyOf(f);
        // A fatal check, because family is dereferenced below; the forms after a failing one are
        // then not looked at.
        ASSERT_NE(family, nullptr);
        for (const char* root : {"taxforms", "app/forms", "reports"})
            EXPECT_TRUE(QDir(QStringLiteral(MORVANE_SOURCE_DIR "/%1/%2")
                                 .arg(QLatin1StringView(root), QLatin1StringView(family->folder)))
                            .exists())
                << root;
    }
}

TEST(FormTable, ArchitectureListsEveryFormCodeAsTheCodeSetsHoldThem) {
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/ARCHITECTURE.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read without the Text flag, so line ends arrive as stored and must be plain
    // newlines to equal the joined rows.
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype begin = text.indexOf(kBegin);
    const qsizetype end = text.indexOf(kEnd);
    ASSERT_GE(begin, 0) << "no \"" << kBegin.toStdString() << "\" in ARCHITECTURE.md";
    // A missing end marker gives -1, which fails here too, since begin is already known to be 0 or
    // more.
    ASSERT_GT(end, begin) << "no \"" << kEnd.toStdString() << "\" after it";
    // Cuts out what lies strictly between the markers. With begin at 100, a begin marker of 26
    // characters and end at 500, it takes 374 characters from 126; trimming drops the line breaks
    // next to the markers.
    const QString written = text.mid(begin + kBegin.size(), end - begin - kBegin.size()).trimmed();
    const QString expected = expectedTable();
    EXPECT_EQ(written, expected) << "ARCHITECTURE.md's form table should read, between its markers:\n"
                                 << expected.toStdString();
}

}  // namespace
