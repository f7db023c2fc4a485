#pragma once
// The row checks of the slip import: each data row of a file is tested
// against its article's rules, the slips and payment numbers already
// stored, and the rows of the same file, and gets one message per failed
// test ("...; "), empty when the row may be imported. The checks also
// refuse every value the import engine would refuse, so that a valid row
// always imports. Widget-free; the lists they consult are fetched once per
// Load.

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "SlipImportItems.h"
#include "SlipRowHeadChecks.h"
#include "mv/Database.h"
#include "mv/Registry.h"

namespace SlipRowChecks {

// A row as a family's own tests take it.
struct FamilyRow {
    QStringList& fields;  // as read: a family may fill an empty value in
    const Consulted& consulted;
    int width;
    bool passedSoFar;  // no test before the family's own failed
};

// The row tests of one family, after the tax month, year, correction and
// form code that every family's rows are tested for. Each family registers
// its own, from its folder, under its article key.
class Family {
  public:
    virtual ~Family() = default;
    virtual Outcome check(FamilyRow& row) const = 0;
    // The family's own rule of the fields as the import takes them, after
    // the shared one: `out` holds the fields so taken.
    virtual void takeFields(QStringList& /*out*/, const QStringList& /*fields*/, int /*width*/,
                            const SlipImportItems::Form* /*form*/) const {}
};

}  // namespace SlipRowChecks

using SlipRowFamilies = mv::Registry<SlipRowChecks::Family>;

namespace SlipRowChecks {

// What slips add to the return: their list lines' gross and tax, and each
// amount by the return cell it moves, or by its column where its cell names
// none (a return cell sums one column of its slips).
struct ReturnSums {
    double gross = 0;
    double tax = 0;
    QHash<QString, double> cells;
};

// What the checks consult, each compared without letter case.
struct Reference {
    QSet<QString> storedNumbers;  // the slips of the article in the year and correction
    QSet<QString> ntpps;          // the payment numbers of the period
    QSet<QString> knownPartners;  // the partner table's keys (PartnerCollection::key)
    QStringList names;            // the stored stock exchanges (PPh 4(2)) or commodities (PPh 22)
    // What the period's stored slips add to the return (storedTotals).
    ReturnSums stored;
};

// The gross and tax of a row as its list line adds them to the return: the
// line's gross columns and tax column, each without its sign, from the row
// as the document stores it (Assembled::converted); and each amount of the
// row, without its sign, by the return cell it moves (ReturnSums::cells).
struct RowTotals {
    double gross = 0;
    double tax = 0;
    int grossColumn = 0;  // the gross column of the largest amount, 0: none
    int taxColumn = 0;
    struct Moved {
        QString cell;
        double value = 0;
        int column = 0;
    };
    QList<Moved> moved;
};
// Raises mv::Error when a schema of the form cannot be found.
RowTotals rowTotals(const SlipImportItems::Form& form, const QStringList& converted);

// What the stored slips of `stored` (DS_FORM_INDUK rows of the article) of
// the month add to the return, each slip read by its form of the article's
// file of that width.
ReturnSums storedTotals(const QString& article, int width, bool collector, int month, mv::Recordset stored);

// The counterparties met in a file, keyed as the partner table is: a nil
// NPWP by NPWP, name and address, any other NPWP by itself.
class PartnerCollection {
  public:
    PartnerCollection(QString ownNpwp, const QSet<QString>& known)
        : own_(std::move(ownNpwp)), known_(known) {}
    static QString key(const QString& npwp, const QString& name, const QString& address);
    // Whether the partner window would take the counterparty: an NPWP that
    // passes the counterparty test, a name of 1 to 50 and an address of 1 to
    // 255 characters as they are stored (SlipImportItems::cleanText: without
    // line breaks, no other control character, storable in Windows-1252).
    static bool acceptable(const QString& npwp, const QString& name, const QString& address);
    // Notes the counterparty (fields 4 to 6) of a row that imports: a
    // refused row gives no partner.
    void collect(const QStringList& fields);
    // NPWP, name, address, invoice code "", taxpayer kind "2".
    const QList<QStringList>& records() const { return records_; }

  private:
    QString own_;
    QSet<QString> known_;
    QSet<QString> taken_;
    QList<QStringList> records_;
};

class Checker {
  public:
    Checker(QString article, int width, bool collector, int month, int year, Reference reference,
            SlipImportItems::Context who);
    // The row's messages, empty when it is valid; a valid row's numbers
    // count as used for the rows after it. `line` is the row's line in the
    // file (0: the rows are counted from 1), named by a later row that
    // repeats it.
    QString check(QStringList& fields, int line = 0);
    // Whether the last check wrote into the row (the "0" of the PPh 23/26
    // services), so that the row is kept as filled.
    bool filled() const { return filled_; }

    PartnerCollection& partners() { return partners_; }
    // The stored stock exchanges or commodities, then those that valid rows
    // of the file name.
    const QStringList& names() const { return names_.names(); }

  private:
    QString article_;
    std::shared_ptr<const Family> family_;       // null: no family tests
    const QList<SlipImportItems::Form>* forms_;  // the family's column table for the width
    int width_;
    bool collector_;
    int month_, year_;
    Reference ref_;
    SlipImportItems::Context who_;
    // What the return holds with the valid rows so far: a row that would
    // take any of it past what a stored text holds is refused.
    ReturnSums sums_;
    QSet<QString> usedNumbers_;
    QSet<QString> usedNtpps_;
    // The line of each valid row by its form and number: the import stores
    // a document once, so a later row of the same form and number would be
    // passed over as stored already.
    QHash<QString, int> documents_;
    int rowsChecked_ = 0;
    bool filled_ = false;
    PartnerCollection partners_;
    NameList names_;
    // The titles a message names a column by.
    QStringList titles_;
};

// The fields of a row as the import takes them: trimmed; from field 10 on,
// a value the form does not read as text or date is "0" unless it is a
// number; then the family's own rule (Family::takeFields).
QStringList importFields(const QString& article, int width, const SlipImportItems::Form* form,
                         const QStringList& fields);

// The whole number of a numeric text, halves to even; nothing when the text
// is no number.
std::optional<long long> wholeNumber(const QString& text);
// Whether the text is a real date "DD/MM/YYYY".
std::optional<QDate> strictDate(const QString& text);

}  // namespace SlipRowChecks
