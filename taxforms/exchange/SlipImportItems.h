#pragma once
// What each slip form of the slip import stores from a row of a slip
// exchange file, described once: the document's table, form, document kind
// and tax kind with its item list, and its list line (list form, collection,
// items, the gross columns summed and the tax column). The import engine
// assembles documents and lines from these tables; the import screens test
// exactly the columns a form reads.
//
// Columns are counted from 1 as the file counts them: column n is item
// n - 1 of the row.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "mv/Database.h"
#include "mv/Error.h"

namespace SlipImportItems {

// The one number reader of the slip import and its row checks: the trimmed
// text is a number when it is digits with an optional leading sign and at
// most one "." or "," as the decimal mark, no grouping and no exponent.
// Anything else, the empty text included, is not a number.
std::optional<double> readNumber(const QString& text);

// The text of a whole number: plain digits with a leading minus.
QString wholeText(double value);

// A cell of a row as a number, and as a whole number (floored), for the
// rules that choose a line's collection by a column. Raise mv::Error naming
// the column (counted from 1) when the cell is no number, or, as a whole
// number, when it reads two ways.
double numberOf(const QString& cell, int column);
double wholeOf(const QString& cell, int column);

enum class Source {
    Profile,       // 0 npwp, 1 name, 2 address
    Period,        // 0 month, 1 year, 2 correction
    Fixed,         // the fixed text
    Text,          // column n, trimmed and cleaned, within the field's width
    Date,          // column n, a date "DD/MM/YYYY"
    Whole,         // column n as a whole amount (floored), not below zero unless signed
    Number,        // column n in the stored number form; empty stays empty
    OptionalDate,  // column n, a date "DD/MM/YYYY" or empty
    Code,          // column n, digits only, kept as the trimmed text ("04" stays "04")
    OptionOn,      // column n: "1" when it is the number 0, else "0"
    OptionOff,     // column n: "0" when it is the number 0, else "1"
    TaxIfZero,     // the whole value of column n when column arg2 is the whole number 0, else "0"
    Seq,           // the line's sequence number
    Gross,         // the sum of the whole values of the gross columns (lines only)
    Lacking,       // a cell the file lacks: the number it takes when empty
};

struct Item {
    Source source;
    int arg = 0;  // the column, profile or period value
    const char* fixed = "";
    int arg2 = 0;      // TaxIfZero: the column that decides
    double value = 0;  // Lacking: the number
};

// The collection of a row's line, from its columns; raises mv::Error for a
// column that does not convert.
using CollectionRule = int (*)(const QStringList& row);

struct Line {
    QString listForm;
    int collection = 0;
    QString schema;
    QList<Item> items;
    QList<int> gross;
    int tax = 0;  // the tax column, 0 when the line has none
    // DS_FORM_LAMPIRAN for the slip lists, LAMPIRAN_SSP_PPh22 for the
    // payment lists.
    QString table = QStringLiteral("DS_FORM_LAMPIRAN");
    CollectionRule collectionOf = nullptr;  // null: `collection`
    int collectionFor(const QStringList& row) const { return collectionOf ? collectionOf(row) : collection; }
};

struct Form {
    QString table;
    QString form;
    QString kind;
    QString taxKind;
    QString schema;
    QList<Item> items;
    std::optional<Line> line;
    int numberColumn = 8;  // the slip number
    // A second list line (the share-sale slip's broker line).
    std::optional<Line> second{};
    // The amount columns that may be below zero: a bond's discount and the
    // totals it makes (a sale below the acquisition price).
    QList<int> signedColumns{};
    // A payment (DAT_SSP_PPh22): its line is tested first, its document
    // takes the line's sequence number.
    bool payment() const { return table == u"DAT_SSP_PPh22"; }
    // The columns the form reads (document and line), ascending.
    QList<int> columnsRead() const;
};

// The slip forms of an article and row width, from the column table its
// family registers (SlipImportTables); `collector` for a collecting agent.
// Empty for a width the family's files do not have.
const QList<Form>& formsOf(const QString& article, int width, bool collector = false);
// The form of that article and width whose code is the trimmed `code`
// compared exactly; null when none.
const Form* findForm(const QString& article, int width, const QString& code, bool collector = false);

// Who and when: the profile values (cleaned) and the period.
struct Context {
    QString npwp, name, address;
    int month = 0, year = 0, correction = 0;
};

// A text as it is stored: trimmed, every CR LF pair removed, a lone CR or
// LF a blank. Raises mv::Error naming `what` for a NUL, other C0, DEL or C1
// character.
QString cleanText(const QString& text, const QString& what);

// A row converted whole: the document's stored text, the line's items with
// the sequence item left empty (lineSeqItem its index), and the row with
// every column the form reads as the document stores it (an empty number
// column as 0), from which the return counts the slip. Raises
// mv::Error with the description of the first value that does not convert
// or cannot be stored.
struct Assembled {
    struct Text {
        QStringList items;
        int seqItem = -1;
        QString text(qint64 seq) const;
    };
    Text doc;
    QString document;  // the document's text when it holds no sequence number
    QStringList lineItems;
    int lineSeqItem = -1;
    std::optional<Text> second;
    int collection = 0;  // the line's collection for this row
    QString number;
    QStringList converted;
    QString lineText(qint64 seq) const;
};
Assembled assemble(const Form& form, const QStringList& row, const Context& who);

// The fields of a form schema of the current connection; raises mv::Error
// when the schema cannot be found.
QList<mv::Field> fieldsOf(const QString& schema);

// While one lives on its thread, assemble reads each form schema once
// rather than once per row: a Load checks thousands of rows of a few forms
// against one database, which does not change its schemas meanwhile.
class SchemaScope {
  public:
    SchemaScope();
    ~SchemaScope();
    SchemaScope(const SchemaScope&) = delete;
    SchemaScope& operator=(const SchemaScope&) = delete;

    // The outermost scope open on this thread, a number of its own never
    // given again; 0 while none is open. What is made of the schemas may
    // be kept for that scope, never beyond it.
    static quint64 current();

  private:
    SchemaScope* outer_;
};

}  // namespace SlipImportItems
