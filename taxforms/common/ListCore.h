#pragma once
// What the list classes of the families share: a list of a return period
// with one header row in the document store (DS_FORM_INDUK, or
// DAT_SSP_PPh22 for the payment lists) and its lines in the matching line
// table. Each list class gives its form code and caption, its item orders
// (the items of a line, built for the line number the line gets) and its
// total columns; this one keeps the header row, its form record and the
// change flags, and does the rest:
//
// - the line write: the list's line of a slip number (and, for the
//   payment lists, of a line number) is replaced; a slip's line keeps the
//   SEQ it had, a new one the highest SEQ of the collection plus 1.
//   The delete and the insert belong to the caller's action (or are one
//   of their own), so a failed insert keeps the old line;
// - the removal of a line;
// - the header load (NPWP, form, period and correction, and where a period
//   has several headers the caller's exact test of their items) and the
//   header write through the comparing save;
// - the lines of a collection as typed records;
// - the recompute of totals from the lines over a column table (from loaded
//   records, or from the stored items of the summed columns alone), and the
//   change of totals by a slip's difference.
//
// Every text goes through the one joiner. A failure is shown, or recorded
// on the caller's action, and gives false.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "RemovedLines.h"
#include "StoredLines.h"
#include "mv/Database.h"

namespace lists {

// A header total and the line column it sums.
struct TotalColumn {
    const char* header;
    const char* line;
};

// A header total and the change a slip brings to it.
struct TotalChange {
    const char* header;
    double change;
};

class ListCore {
  public:
    // `caption` names the list in the message of a missing header
    // ("Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2)");
    // `taxKind` is the family's, which its header rows carry.
    ListCore(QLatin1StringView form, QString caption, const QString& taxKind);
    ListCore(const ListCore&) = delete;
    ListCore& operator=(const ListCore&) = delete;

    // The statement texts and collection schemas of a list form, made once
    // per form and shared by every list of it.
    struct Texts;

    QString form() const;
    const mv::Connection& connection() const { return store_.connection(); }
    CSPTBuilder& builder() { return builder_; }
    // The table of the header rows and the table of the lines.
    QString documentTable() const;
    QString lineTable() const;

    // ---- Lines.
    // The items of a line, for the SEQ it is written under.
    using LineItems = std::function<QVariantList(const QVariant& seq)>;
    // The line of a slip in a collection: every line of the number there
    // goes and one line takes their place, under the SEQ of the first of
    // them (in storage order), else under the collection's highest SEQ + 1.
    // Right after removeLines of the same number and collection, in the
    // same action and with nothing written through this list between, no
    // line of it is left: the line takes the highest SEQ + 1 without the
    // look for them.
    bool writeSlipLine(int month, int year, int corr, int collNo, const QString& number,
                       const LineItems& items);
    // The line of a number and line number: the lines of that key are
    // replaced by one.
    bool writeNumberedLine(int month, int year, int corr, int collNo, const QString& number, double seq,
                           const QVariantList& items);
    // Every line of the number in the collection (of that line number,
    // when given). No line is no error. With `taken`, the lines removed are
    // added to it as they were stored.
    bool removeLines(int month, int year, int corr, int collNo, const QString& number,
                     std::optional<double> seq = std::nullopt, QList<store::TakenLine>* taken = nullptr);

    // ---- Header.
    // Adds a header row of the document kind: NOBUKTI "-", the family's tax kind,
    // both record dates `recorded` ("DD/MM/YYYY"), an empty NIP. Raises
    // mv::Error.
    void insertHeader(const QString& npwp, const QString& kind, int month, int year, int corr,
                      const QString& text, const QString& recorded);
    // The header of the period: the first stored row whose items `accept`
    // takes (every row when it is empty). The form record has no record when
    // no row is found; false only when the load failed.
    using HeaderTest = std::function<bool(const QStringList& items)>;
    bool loadHeader(const QString& npwp, int month, int year, int corr, const HeaderTest& accept = {});
    // The lines of a collection of the loaded period, in storage order, as
    // typed records; with `prefix`, only the lines whose text starts with it
    // (compared as LIKE compares: capitals and small letters alike). Null
    // after a failure.
    mv::Recordset loadLines(int collNo, const QString& prefix = {});
    // The same for a period given here (no header loaded for it).
    mv::Recordset loadLines(int month, int year, int corr, int collNo, const QString& prefix);
    // The lines of collection 0 that bear the number, of the correction and
    // any period, as typed records in place of the header record (no header
    // is loaded then).
    bool loadNumberLines(const QString& number, int corr);
    // The header and the lines of one of its collections (`prefix` as for
    // loadLines): null after a failure, also when the period has no header.
    mv::Recordset loadWithLines(const QString& npwp, int month, int year, int corr, int collNo,
                                const QString& prefix = {}, const HeaderTest& accept = {});
    // A cell of the header record; a failure is shown and gives Empty, or
    // changes nothing.
    QVariant headerCell(const QString& name) const;
    void setHeaderCell(const QString& name, const QVariant& value);
    // Whether a header is loaded; raises the missing header's error.
    bool hasHeader() const;
    void requireHeader() const;
    // Stores the header record into its row through the comparing save;
    // the row stays loaded.
    bool store();
    // Stores a header record that was not loaded from its row (a caller's
    // own record): into the first header of the record's NPWP and period,
    // else into a new header row of that document kind, under the record's
    // NPWP with today as its record dates. A failed look-up stores nothing.
    bool storeAdding(const QString& kind);
    // The same, the header looked for under `npwp` among the rows `accept`
    // takes (every row when it is empty), a new row given kind() and
    // stored under `npwp`.
    bool storeAdding(const QString& npwp, const HeaderTest& accept, const std::function<QString()>& kind);
    // Forgets the loaded header row (a second store then needs a load).
    void release();

    mv::Recordset formRecord() const { return formRecord_; }
    void formRecord(const mv::Recordset& rs) { formRecord_ = rs; }
    // The loaded period.
    int month() const { return month_; }
    int year() const { return year_; }
    int corr() const { return corr_; }

    // ---- Totals.
    void setStatus(bool add, bool edit, bool del) {
        add_ = add;
        edit_ = edit;
        delete_ = del;
    }
    bool adding() const { return add_ || edit_; }
    bool deleting() const { return delete_; }
    // Whether the recomputed totals count negative amounts too: a list whose
    // lines carry a signed amount the return counts (off unless switched on).
    void setSignedTotals(bool on) { signedTotals_ = on; }
    // The totals recomputed from the lines: each line column's amounts of 0
    // or more (negative and empty ones left out, each on its own, unless
    // signed totals are on); no line gives 0. In memory. `lines` is left on
    // its first record.
    bool recompute(const mv::Recordset& lines, std::span<const TotalColumn> columns);
    bool recompute(const mv::Recordset& lines, std::initializer_list<TotalColumn> columns) {
        return recompute(lines, std::span(columns.begin(), columns.size()));
    }
    // The same totals from the stored lines of a collection of the loaded
    // period (`prefix` as for loadLines), reading only the items the columns
    // sum: the re-sum after a deletion, which builds no line's record.
    bool recomputeStored(int collNo, std::span<const TotalColumn> columns, const QString& prefix = {});
    bool recomputeStored(int collNo, std::initializer_list<TotalColumn> columns, const QString& prefix = {}) {
        return recomputeStored(collNo, std::span(columns.begin(), columns.size()), prefix);
    }
    // The totals of recompute from the stored lines of a collection of the
    // loaded period (`prefix` as for loadLines), the lines read in stored
    // order a page at a time and built by the line schema's reader: a list
    // of any size is summed in the memory of one page, to the totals its
    // loaded lines give. A line that cannot be read fails it as the load
    // does.
    bool recomputePaged(int collNo, std::span<const TotalColumn> columns, const QString& prefix = {});
    bool recomputePaged(int collNo, std::initializer_list<TotalColumn> columns, const QString& prefix = {}) {
        return recomputePaged(collNo, std::span(columns.begin(), columns.size()), prefix);
    }
    // The totals of `columns` less the amounts of the lines of collection
    // `collNo` among `lines` (lines a slip's deletion took out), each
    // counted as recomputeStored counts it: what recomputeStored gives once
    // they are gone, without reading the lines left. Where that cannot be
    // exact to the last digit (an amount or a total that is no whole
    // number, an empty total, an amount that is no number),
    // recomputeStored itself. With `prefix` (as for loadLines), only the
    // lines whose text starts with it count, as recomputeStored with it
    // counts them. In memory.
    bool takeOut(int collNo, std::span<const TotalColumn> columns, const QList<store::TakenLine>& lines,
                 const QString& prefix = {});
    // The totals moved by a slip's change: added on add or edit, subtracted
    // on delete alone, unchanged without a flag. An empty total is an error.
    bool moveBy(std::span<const TotalChange> changes);
    bool moveBy(std::initializer_list<TotalChange> changes) {
        return moveBy(std::span(changes.begin(), changes.size()));
    }
    // The totals of a payment list moved by an SSP's change: added in add
    // or edit mode, subtracted otherwise; then a total below 0 becomes 0.
    // An empty total is an error.
    bool moveFloored(std::initializer_list<TotalChange> changes);

    // The message of a missing header.
    mv::Error noHeader() const;
    mv::Error unreadable(const QString& schema) const;

  private:
    // The schema of a collection's lines; empty for one the list lacks.
    const QString& schemaOf(int collNo) const;
    // The place of each column's line cell in a line's text of `schema`.
    // Raises mv::Error.
    QList<qsizetype> itemPlaces(const QString& schema, std::span<const TotalColumn> columns) const;
    // Adds each line's amounts at `index` into `sums`, as recompute counts
    // them.
    void sumLines(mv::Recordset& lines, const QList<int>& index, QList<double>& sums) const;
    // The totals into the loaded header, a sum a column.
    void putTotals(std::span<const TotalColumn> columns, const QList<double>& sums);
    // The filter of a collection's lines of a period (those whose text
    // starts with `prefix` alone, when one is given), its values into `key`.
    QString linesWhere(int month, int year, int corr, int collNo, const QString& prefix,
                       mv::Params& key) const;
    void insertLine(int month, int year, int corr, int collNo, const QVariant& seq, const QString& number,
                    const QString& text);

    const Texts* texts_;
    QString caption_;
    DocumentStore store_;
    CSPTBuilder builder_;
    bool add_ = false, edit_ = false, delete_ = false;
    bool signedTotals_ = false;
    mv::Recordset row_;
    mv::Recordset formRecord_;
    // The one text the stored header row is known to hold.
    store::KnownText known_;
    int month_ = 0, year_ = 0, corr_ = 0;
    bool loaded_ = false;
    // The lines of a number removeLines took out, in the action that took
    // them out; the next write through this list forgets them.
    RemovedLines removed_;
};

// One item of a stored text by position (blanks around it kept); empty when
// the text is shorter.
QString itemAt(const QStringList& items, int position);
// Whether a stored text starts with `prefix` as LIKE 'prefix%' (the prefix
// escaped) finds it: capitals and small letters alike in ASCII, every other
// character as it is. An empty prefix starts every text.
bool startsAsLike(QStringView text, QStringView prefix);
// Whether two names (of a stock exchange) are the same, capitals and small
// letters alike.
bool sameName(const QString& a, const QString& b);

}  // namespace lists
