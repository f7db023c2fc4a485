/*
 * Reads, writes and totals the lists of a tax form: header rows by period and the slip lines under
 * them, both kept as text items parted by semicolons. loadHeader sets the period, the raw row and
 * the built record that the totals and store() work on, so it comes before them. Writing and
 * removing lines takes the period as arguments and touches only the line table. The totals then
 * change the record in memory, and store() or storeAdding() puts it into the header table. Most
 * methods catch mv::Error themselves, show it and return false or a null recordset.
 */
#include "ListCore.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "FormSchema.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace lists {

namespace {

// The four placeholders are bound in this order wherever the text is used: form, month, year,
// correction. The collection, number and SEQ follow them, while NPWP, where a header is sought,
// goes in front.
const QString kPeriod =
    QStringLiteral("KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");

}  // namespace

// The texts of the statements a slip's save runs on a list, and the schemas
// of its collections, made once per list form: each save runs them again,
// and a text kept at one address is found by the connection without being
// hashed or compared. A list finds its own once, as it is made.
struct ListCore::Texts {
    QByteArray latin1;  // the form as the list was made with it
    QString form;
    QString documentTable;
    QString lineTable;
    QString insertLine;
    QString keptSeq;         // the first line of a slip's number
    QString deleteNumbered;  // every line of a slip's number
    QString nextSeq;         // the highest number of the chapter
    QString deleteSeq;       // the line of a slip's number and SEQ
    QString readNumbered;    // what deleteNumbered takes out
    QString readSeq;         // what deleteSeq takes out
    QString header;          // the period's header rows
    // By COLLNO; empty past the list's collections.
    std::array<QString, std::tuple_size_v<decltype(CodeSets::ListCollections::suffixes)>> schemas;
};

namespace {

// A form that CodeSets does not know still gets texts, with the general header and line tables.
// Its schemas decide later whether the list can be read, since the line methods refuse an empty
// schema.
const ListCore::Texts& madeTexts(QLatin1StringView form) {
    // Node-based, so that a list's texts stay where they are for as long as
    // the program runs; made under the lock, read afterwards by whichever
    // thread holds the list.
    static std::mutex lock;
    static std::unordered_map<QString, ListCore::Texts> made;
    const std::lock_guard<std::mutex> guard(lock);
    const QString key(form);
    if (const auto it = made.find(key); it != made.end()) return it->second;
    ListCore::Texts t;
    t.latin1 = QByteArray(form.data(), form.size());
    t.form = key;
    const CodeSets::FormCode* code = CodeSets::findForm(key);
    t.documentTable = QString(CodeSets::tableName(code ? code->table : CodeSets::DocTable::DsFormInduk));
    const CodeSets::ListCollections* list = CodeSets::findList(key);
    t.lineTable = QString(CodeSets::tableName(list ? list->table : CodeSets::LineTable::DsFormLampiran));
    t.insertLine = QStringLiteral("INSERT INTO ") + t.lineTable +
                   QStringLiteral(
                       " (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                       "DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const QString collection = QStringLiteral(" WHERE ") + kPeriod + QStringLiteral(" AND COLLNO = ?");
    t.keptSeq = QStringLiteral("SELECT SEQ FROM ") + t.lineTable + collection +
                QStringLiteral(" AND NOBUKTI = ? ORDER BY rowid LIMIT 1");
    t.deleteNumbered =
        QStringLiteral("DELETE FROM ") + t.lineTable + collection + QStringLiteral(" AND NOBUKTI = ?");
    t.nextSeq = QStringLiteral("SELECT MAX(SEQ) FROM ") + t.lineTable + collection;
    // The delete and the read of a number's lines take the same parameters in the same order, with
    // SEQ last, so that removeLines can run either pair with one key.
    t.deleteSeq = t.deleteNumbered + QStringLiteral(" AND SEQ = ?");
    t.readNumbered = QStringLiteral("SELECT COLLNO, DAT_FORM FROM ") + t.lineTable + collection +
                     QStringLiteral(" AND NOBUKTI = ?");
    t.readSeq = t.readNumbered + QStringLiteral(" AND SEQ = ?");
    t.header = QStringLiteral("SELECT * FROM ") + t.documentTable + QStringLiteral(" WHERE NPWP = ? AND ") +
               kPeriod + QStringLiteral(" ORDER BY rowid");
    for (size_t c = 0; c < t.schemas.size(); ++c)
        t.schemas[c] = CodeSets::collectionSchema(key, static_cast<int>(c));
    return made.emplace(key, std::move(t)).first->second;
}

// A save makes its lists anew, of a few forms: the thread remembers the
// texts it found last, by the form's characters.
const ListCore::Texts& textsOf(QLatin1StringView form) {
    // Eight places filled in turn: the ninth different form takes the place of the first. Dropping
    // a pointer here loses nothing, because the texts themselves stay in the map of madeTexts, and
    // the search compares the Latin-1 form without making a QString or taking the lock.
    thread_local std::array<const ListCore::Texts*, 8> recent{};
    thread_local size_t next = 0;
    for (const ListCore::Texts* t : recent)
        if (t && QLatin1StringView(t->latin1) == form) return *t;
    const ListCore::Texts& t = madeTexts(form);
    recent[next] = &t;
    next = (next + 1) % recent.size();
    return t;
}

}  // namespace

// A text with fewer items than asked for gives a null string in place of a fault; the position
// itself must not be negative.
QString itemAt(const QStringList& items, int position) {
    return position < items.size() ? items[position] : QString();
}

// The in-memory twin of the LIKE test that linesWhere puts into SQL; takeOut needs both to choose
// the same lines. The prefix is compared literally, as linesWhere escapes its wildcards: "ab;1"
// starts with "AB;", but "é" does not match "É".
bool startsAsLike(QStringView text, QStringView prefix) {
    if (text.size() < prefix.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t a = text[i].unicode(), b = prefix[i].unicode();
        // LIKE takes capitals and small letters alike in ASCII alone.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a) != lower(b)) return false;
    }
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

ListCore::ListCore(QLatin1StringView form, QString caption, const QString& taxKind)
    : texts_(&textsOf(form)), caption_(std::move(caption)), store_(taxKind) {}

QString ListCore::form() const {
    return texts_->form;
}

QString ListCore::documentTable() const {
    return texts_->documentTable;
}

QString ListCore::lineTable() const {
    return texts_->lineTable;
}

// A collection number outside the list, negative ones included, gives an empty schema and no
// error. The callers that go on to use the schema turn the empty text into unreadable().
const QString& ListCore::schemaOf(int collNo) const {
    static const QString none;
    return collNo >= 0 && size_t(collNo) < texts_->schemas.size() ? texts_->schemas[size_t(collNo)] : none;
}

// Names the period of the last loadHeader call, which sets it before its query, so the message is
// right even when that load failed.
mv::Error ListCore::noHeader() const {
    return mv::Error(mv::err::NoCurrentRecord, QStringLiteral("%1 %2/%3 Pembetulan Ke-%4 Tidak Ditemukan")
                                                   .arg(caption_)
                                                   .arg(month_)
                                                   .arg(year_)
                                                   .arg(corr_));
}

mv::Error ListCore::unreadable(const QString& schema) const {
    return mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(schema));
}

// ---------------------------------------------------------------------------
// Lines

void ListCore::insertLine(int month, int year, int corr, int collNo, const QVariant& seq,
                          const QString& number, const QString& text) {
    // Raises mv::Error and opens no scope of its own: the two line writers call it inside theirs,
    // after they have deleted what the new line replaces.
    connection().execute(texts_->insertLine, {form(), month, year, corr, collNo, seq, number, text});
}

// The one date given fills both the recorded and the changed column, and NOBUKTI gets the mark for
// no number. Errors go to the caller.
void ListCore::insertHeader(const QString& npwp, const QString& kind, int month, int year, int corr,
                            const QString& text, const QString& recorded) {
    connection().execute(
        QStringLiteral("INSERT INTO ") + documentTable() +
            QStringLiteral(" (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {npwp, form(), kind, month, year, corr, QString(CodeSets::kNoNumber), store_.family().taxKind, text,
         recorded, recorded});
}

// Replaces whatever lines the number has in the collection by one line. The SEQ is settled before
// the text is composed, because items(seq) may put it into the line itself. A number with lines at
// SEQ 4 and 9, the one at 4 first by rowid, ends as a single line at 4.
bool ListCore::writeSlipLine(int month, int year, int corr, int collNo, const QString& number,
                             const LineItems& items) {
    // The lines of the number this list removed in the action still open,
    // with nothing written through it since: none of them is left to keep
    // its SEQ, and the line takes the end of the collection.
    const bool removedHere = removed_.matches(month, year, corr, collNo, number);
    // Cleared before the write: a second save of this number in the same action must look for the
    // line this one is about to insert, or the number would end with two lines.
    removed_ = {};
    store::StepScope scope;
    try {
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        const Texts& texts = *texts_;
        const mv::Params collection{form(), month, year, corr, collNo};
        const mv::Connection& cn = connection();
        QVariant seq;
        bool found = false;
        if (!removedHere) {
            mv::Params numbered = collection;
            numbered << number;
            // A slip has one line: every line of its number goes (an earlier
            // fault may have left two, which would be counted twice), and
            // the first one's SEQ stays with the slip.
            const mv::Recordset kept = cn.query(texts.keptSeq, numbered);
            found = !kept.isEmpty();
            if (found) {
                mv::Recordset first = kept;
                first.moveFirst();
                seq = first.value(0);
                cn.execute(texts.deleteNumbered, numbered);
            }
        }
        // Reached for a new number and for one this list has just removed. In an empty collection
        // MAX(SEQ) is Null, which reads as 0, so the first line gets 1; with lines at 1, 2 and 5
        // the next gets 6.
        if (!found) {
            // One past the highest, from the index's end: counting the lines
            // walks them all and, after a deletion, repeats a number in use.
            seq = cn.scalar(texts.nextSeq, collection).toLongLong() + 1;
        }
        const QString text = store::composeText(cn, schema, items(seq));
        insertLine(month, year, corr, collNo, seq, number, text);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// Unlike writeSlipLine, the caller sets the SEQ, and only the line with both this number and this
// SEQ is replaced, so a number may keep several lines here. The note of removed lines is dropped
// first, as it would no longer be true once a line is written.
bool ListCore::writeNumberedLine(int month, int year, int corr, int collNo, const QString& number, double seq,
                                 const QVariantList& items) {
    removed_ = {};
    mv::ActionScope scope;
    try {
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        const mv::Connection& cn = connection();
        // Composed before the delete, so that items which cannot be put into text stop the save
        // while the old line is still untouched.
        const QString text = store::composeText(cn, schema, items);
        cn.execute(QStringLiteral("DELETE FROM ") + lineTable() + QStringLiteral(" WHERE ") + kPeriod +
                       QStringLiteral(" AND COLLNO = ? AND NOBUKTI = ? AND SEQ = ?"),
                   {form(), month, year, corr, collNo, number, seq});
        insertLine(month, year, corr, collNo, seq, number, text);
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// Without a SEQ every line of the number in the collection goes, with one only that line. When
// `taken` is given, the lines are read before the delete and appended to what it already holds, so
// that takeOut can lower the totals by them afterwards. They count as removed only when the result
// is true.
bool ListCore::removeLines(int month, int year, int corr, int collNo, const QString& number,
                           std::optional<double> seq, QList<store::TakenLine>* taken) {
    removed_ = {};
    store::StepScope scope;
    try {
        mv::Params key{form(), month, year, corr, collNo, number};
        if (seq) key << *seq;
        const Texts& texts = *texts_;
        if (taken) {
            mv::Recordset lines = connection().query(seq ? texts.readSeq : texts.readNumbered, key);
            if (!lines.isEmpty())
                for (lines.moveFirst(); !lines.eof(); lines.moveNext())
                    *taken << store::TakenLine{lines.value(0).toInt(), lines.value(1).toString()};
        }
        connection().execute(seq ? texts.deleteSeq : texts.deleteNumbered, key);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // Every line of the number is gone: remembered for the action, so that
    // the line written next for it does not look for them again.
    if (!seq) removed_ = RemovedLines::now(month, year, corr, collNo, number);
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Header

bool ListCore::loadHeader(const QString& npwp, int month, int year, int corr, const HeaderTest& accept) {
    // Everything of an earlier load is dropped first, so that a failed load cannot leave an old
    // header to be saved under the new period. What was known of the stored row goes too, as it
    // belonged to the earlier row.
    row_ = {};
    formRecord_ = {};
    known_.forget();
    loaded_ = false;
    month_ = month;
    year_ = year;
    corr_ = corr;
    try {
        const mv::Connection& cn = connection();
        const mv::Params key{npwp, form(), month, year, corr};
        if (accept) {
            // Several headers share the period: the first whose items the
            // caller takes, by its own exact test.
            const QString where = QStringLiteral(" WHERE NPWP = ? AND ") + kPeriod;
            mv::Cursor c = cn.cursor(QStringLiteral("SELECT rowid, DAT_FORM FROM ") + documentTable() +
                                         where + QStringLiteral(" ORDER BY rowid"),
                                     key);
            QVariant found;
            while (c.next())
                if (accept(c.value(1).toString().split(u';'))) {
                    found = c.value(0);
                    break;
                }
            // The test needs only the text, so the full row is fetched once the match is known.
            // With no match the query asks for rowid -1 and comes back empty, which then goes the
            // same way as a period without a header.
            row_ = cn.query(
                QStringLiteral("SELECT * FROM ") + documentTable() + QStringLiteral(" WHERE rowid = ?"),
                {found.isValid() ? found : QVariant(qint64(-1))});
        } else {
            row_ = cn.query(texts_->header, key);
        }
        if (!row_.isEmpty()) row_.moveFirst();
        formRecord_ = builder_.pBuildSPT(form(), row_);
        if (formRecord_.isNull()) throw unreadable(form());
        if (!row_.isEmpty()) {
            row_.moveFirst();
            formRecord_.moveFirst();
        }
        // Set even when no row was found: true from this method means that the reading worked, not
        // that there is a header. Callers that need one ask hasHeader or requireHeader.
        loaded_ = true;
    } catch (const mv::Error& e) {
        row_ = {};
        mv::showError(e);
        return false;
    }
    return true;
}

mv::Recordset ListCore::loadLines(int collNo, const QString& prefix) {
    return loadLines(month_, year_, corr_, collNo, prefix);
}

mv::Recordset ListCore::loadLines(int month, int year, int corr, int collNo, const QString& prefix) {
    // Nothing of the loaded header is used or changed, so lines of another period can be read
    // beside it. A failure gives a null recordset, a collection without lines an empty one;
    // recompute relies on the difference, refusing the first and setting zero totals for the
    // second.
    try {
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        mv::Params key;
        const QString where = linesWhere(month, year, corr, collNo, prefix, key);
        mv::Recordset lines =
            connection().query(QStringLiteral("SELECT * FROM ") + lineTable() + QStringLiteral(" WHERE ") +
                                   where + QStringLiteral(" ORDER BY rowid"),
                               key);
        if (!lines.isEmpty()) lines.moveFirst();
        mv::Recordset records = builder_.pBuildSPT(schema, lines);
        if (records.isNull()) throw unreadable(schema);
        if (!records.isEmpty()) records.moveFirst();
        return records;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Looks for the number in every period of the form with this correction, in whichever collection,
// and builds the lines by the schema of collection 0. The form record then holds lines and no
// header: release() leaves the list marked as not loaded, so store() and the other methods that
// require a header refuse it.
bool ListCore::loadNumberLines(const QString& number, int corr) {
    release();
    formRecord_ = {};
    try {
        const QString& schema = schemaOf(0);
        mv::Recordset lines = connection().query(QStringLiteral("SELECT * FROM ") + lineTable() +
                                                     QStringLiteral(" WHERE NOBUKTI = ? AND KD_FORM = ? AND "
                                                                    "KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                                                 {number, form(), corr});
        if (!lines.isEmpty()) lines.moveFirst();
        mv::Recordset records = builder_.pBuildSPT(schema, lines);
        if (records.isNull()) throw unreadable(schema);
        if (!records.isEmpty()) records.moveFirst();
        formRecord_ = records;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// A missing header is an error here, shown with its period, although loadHeader alone accepts it.
// The null recordset returned covers a failed load, a missing header and unreadable lines alike.
mv::Recordset ListCore::loadWithLines(const QString& npwp, int month, int year, int corr, int collNo,
                                      const QString& prefix, const HeaderTest& accept) {
    if (!loadHeader(npwp, month, year, corr, accept)) return {};
    try {
        requireHeader();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
    return loadLines(collNo, prefix);
}

// A cell that cannot be read shows its error and comes back as Empty, so the caller cannot tell it
// from an empty cell by the value alone.
QVariant ListCore::headerCell(const QString& name) const {
    try {
        return formRecord_.value(name);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

// Changes the record in memory only; the table follows when the record is stored.
void ListCore::setHeaderCell(const QString& name, const QVariant& value) {
    try {
        formRecord_.setValue(name, value);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

// A period without a header passes the first two tests after a load, as the query gives an empty
// but not null recordset; the empty form record is what tells it apart. After release() the first
// test already fails.
bool ListCore::hasHeader() const {
    return loaded_ && !row_.isNull() && !formRecord_.isNull() && !formRecord_.isEmpty();
}

void ListCore::requireHeader() const {
    if (!hasHeader()) throw noHeader();
}

// Saves the header that loadHeader found and never adds one. The known text goes along with the
// row so that the save can be measured against what this object last knew to be stored.
bool ListCore::store() {
    store::StepScope scope;
    try {
        requireHeader();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    const bool stored = store::saveFormText(connection(), builder_, formRecord_, row_, known_);
    // The commit stands first so that the scope is closed whatever the save returned; the result
    // is true only when both went well.
    return scope.commit() && stored;
}

// Takes the taxpayer from the record itself and gives no test, so the first header of the period
// by rowid is the one overwritten.
bool ListCore::storeAdding(const QString& kind) {
    mv::ActionScope scope;
    try {
        if (formRecord_.isNull() || formRecord_.isEmpty() || formRecord_.position() < 0) throw noHeader();
        const QString npwp = formRecord_.value(QStringLiteral("NPWP")).toString();
        if (!storeAdding(npwp, {}, [&] { return kind; })) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

bool ListCore::storeAdding(const QString& npwp, const HeaderTest& accept,
                           const std::function<QString()>& kind) {
    // Works from the form record alone, without asking for a loaded row: the period comes from its
    // cells, not from the last loadHeader. A record built for a period that has no header yet can
    // therefore be stored, but it must stand on a row.
    mv::ActionScope scope;
    try {
        if (formRecord_.isNull() || formRecord_.isEmpty() || formRecord_.position() < 0) throw noHeader();
        const qint16 month = vb::CInt(formRecord_.value(QStringLiteral("MS_PAJAK")));
        const qint16 year = vb::CInt(formRecord_.value(QStringLiteral("TH_PAJAK")));
        const qint16 corr = vb::CInt(formRecord_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        const QString text = builder_.pConvertToString(formRecord_);
        const mv::Connection& cn = connection();
        QVariant found;
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT rowid, DAT_FORM FROM ") + documentTable() +
                                     QStringLiteral(" WHERE NPWP = ? AND ") + kPeriod +
                                     QStringLiteral(" ORDER BY rowid"),
                                 {npwp, form(), month, year, corr});
        while (c.next())
            if (!accept || accept(c.value(1).toString().split(u';'))) {
                found = c.value(0);
                break;
            }
        // An existing header gets the new text and the mark for no number; its document kind and
        // dates stay as they were. Only a new row needs the kind, so `kind` is called in the other
        // branch alone and may be costly.
        if (found.isValid() && !found.isNull()) {
            cn.execute(QStringLiteral("UPDATE ") + documentTable() +
                           QStringLiteral(" SET DAT_FORM = ?, NOBUKTI = ? WHERE rowid = ?"),
                       {text, QString(CodeSets::kNoNumber), found});
        } else {
            const QString today = store::todayText();
            insertHeader(npwp, kind(), month, year, corr, text, today);
        }
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// The form record and the period stay: only the tie to the stored row is cut, so store() refuses
// while storeAdding can still use the record.
void ListCore::release() {
    row_ = {};
    known_.forget();
    loaded_ = false;
}

// ---------------------------------------------------------------------------
// Totals

bool ListCore::recompute(const mv::Recordset& loaded, std::span<const TotalColumn> columns) {
    // Sums lines the caller has already loaded, without reading the table. The columns are looked
    // up before anything is summed, so an unknown one leaves the header as it was, and an empty
    // recordset sets each total to 0.
    try {
        requireHeader();
        if (loaded.isNull()) throw noHeader();
        mv::Recordset lines = loaded;
        QList<int> index;
        QList<double> sums;
        for (const TotalColumn& c : columns) {
            const int i = lines.fieldIndex(QString::fromLatin1(c.line));
            if (i < 0) throw unreadable(form());
            index << i;
            sums << 0.0;
        }
        if (!lines.isEmpty()) {
            sumLines(lines, index, sums);
            lines.moveFirst();
        }
        putTotals(columns, sums);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

QString ListCore::linesWhere(int month, int year, int corr, int collNo, const QString& prefix,
                             mv::Params& key) const {
    // The key is replaced, not added to, and must be bound with the returned text as it stands.
    // With a prefix it has a sixth value: "A_1" is bound as "A\_1%", so that the underscore
    // matches only itself.
    key = {form(), month, year, corr, collNo};
    QString where = kPeriod + QStringLiteral(" AND COLLNO = ?");
    if (!prefix.isEmpty()) {
        where += QStringLiteral(" AND DAT_FORM LIKE ? ESCAPE '\\'");
        key << mv::likeEscape(prefix) + u'%';
    }
    return where;
}

// Finds where each summed column stands among the items of a stored line, in the order of
// `columns`. With the fields NO, NAMA, JUMLAH, the column "jumlah" gives 2. A column that the
// schema lacks raises, so the result has one place for each column.
QList<qsizetype> ListCore::itemPlaces(const QString& schema, std::span<const TotalColumn> columns) const {
    const QList<mv::Field> fields = FormSchema::fields(connection(), schema);
    if (fields.isEmpty()) throw unreadable(schema);
    QList<qsizetype> positions;
    for (const TotalColumn& c : columns) {
        const QString name = QString::fromLatin1(c.line);
        qsizetype at = -1;
        for (qsizetype i = 0; i < fields.size() && at < 0; ++i)
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) at = i;
        if (at < 0) throw unreadable(form());
        positions << at;
    }
    return positions;
}

// Lowers the totals by lines already removed from the table, sparing a walk over all that remain:
// a total of 500 less lines of 120 and 80 becomes 300. The lines must be gone before the call,
// because the recount it falls back on reads the table and would count them again.
bool ListCore::takeOut(int collNo, std::span<const TotalColumn> columns, const QList<store::TakenLine>& lines,
                       const QString& prefix) {
    const auto recount = [&] { return recomputeStored(collNo, columns, prefix); };
    try {
        requireHeader();
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        const QList<qsizetype> positions = itemPlaces(schema, columns);
        QList<double> left;
        for (const TotalColumn& c : columns) {
            const QVariant v = formRecord_.value(QString::fromLatin1(c.header));
            // Without a number in the header there is nothing to subtract from, so the total is
            // made anew from the stored lines.
            if (vb::IsNull(v) || vb::IsEmpty(v)) return recount();
            left << vb::CDbl(v);
        }
        for (const store::TakenLine& line : lines) {
            if (line.collNo != collNo || !startsAsLike(line.text, prefix)) continue;
            const QList<QStringView> amounts = store::itemsAt(line.text, positions);
            for (qsizetype k = 0; k < amounts.size(); ++k) {
                // Read and left out as recomputeStored reads and leaves it out.
                if (amounts[k].isEmpty()) continue;
                const std::optional<double> n = mv::stored::parseNumber(amounts[k]);
                if (!n) return recount();
                if (!signedTotals_ && *n < 0) continue;
                // The result must be the one a full recount would give, so a subtraction that
                // store::exactlyTakenOut refuses leads to the recount. What was subtracted so far
                // is in `left` alone and is simply dropped.
                if (!store::exactlyTakenOut(left[k], *n)) return recount();
                left[k] -= *n;
            }
        }
        putTotals(columns, left);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Sums straight from the stored texts, one row at a time, without building records, so the length
// of a collection does not matter to memory. An amount that is no number or a Null text raises
// before putTotals, and the header keeps its earlier totals.
bool ListCore::recomputeStored(int collNo, std::span<const TotalColumn> columns, const QString& prefix) {
    try {
        requireHeader();
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        const mv::Connection& cn = connection();
        // The position of each summed column in a line's text.
        const QList<qsizetype> positions = itemPlaces(schema, columns);
        QList<double> sums(positions.size(), 0.0);
        // Items after this one are never looked at. At least one column must be given, as an empty
        // list has no greatest position.
        const qsizetype last = *std::max_element(positions.begin(), positions.end());
        mv::Params key;
        const QString where = linesWhere(month_, year_, corr_, collNo, prefix, key);
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM ") + lineTable() + QStringLiteral(" WHERE ") + where, key);
        while (c.next()) {
            const QVariant dat = c.value(0);
            if (vb::IsNull(dat)) throw unreadable(schema);
            const QString text = dat.toString();
            const QStringView view(text);
            // One walk over the items up to the last summed one.
            qsizetype start = 0;
            // With positions 2 and 4, the text "1;AB;500;;70;X" adds 500 and 70: item 3 is empty
            // and X is not reached. A line that ends early sets `start` to -1, and the items it
            // lacks add nothing.
            for (qsizetype item = 0; item <= last && start >= 0; ++item) {
                const qsizetype sep = text.indexOf(u';', start);
                const QStringView value = sep < 0 ? view.mid(start) : view.mid(start, sep - start);
                start = sep < 0 ? -1 : sep + 1;
                // An empty item is Null and left out, as a negative amount is
                // unless the totals are signed.
                if (value.isEmpty() || !positions.contains(item)) continue;
                const std::optional<double> n = mv::stored::parseNumber(value);
                if (!n) throw unreadable(schema);
                // No stop at the first match: two columns may sum the same item into different
                // header cells.
                for (qsizetype k = 0; k < positions.size(); ++k)
                    if (positions[k] == item && (signedTotals_ || *n >= 0)) sums[k] += *n;
            }
        }
        putTotals(columns, sums);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Gives the same kind of totals as recomputeStored, but from records built page by page, for
// columns whose value is to be taken as the builder makes it and not as the raw item. The sums run
// on across the pages and reach the header only after the last one.
bool ListCore::recomputePaged(int collNo, std::span<const TotalColumn> columns, const QString& prefix) {
    try {
        requireHeader();
        const QString& schema = schemaOf(collNo);
        if (schema.isEmpty()) throw unreadable(form());
        const mv::Connection& cn = connection();
        const QList<mv::Field> fields = FormSchema::fields(cn, schema);
        // Checked ahead of the rows, so that a wrong column is refused even in a collection
        // without lines, where no page would come to show it.
        for (const TotalColumn& c : columns) {
            const QLatin1StringView name(c.line);
            if (std::none_of(fields.begin(), fields.end(), [&](const mv::Field& f) {
                    return f.name.compare(name, Qt::CaseInsensitive) == 0;
                }))
                throw unreadable(form());
        }
        mv::Params key;
        const QString where = linesWhere(month_, year_, corr_, collNo, prefix, key);
        mv::Cursor rows = store::storedTexts(cn, lineTable(), where, key);
        QList<int> index;
        QList<double> sums(columns.size(), 0.0);
        const bool built = store::eachBuiltPage(builder_, schema, rows, [&](mv::Recordset& lines) {
            // The column places are found on the first page and used for the others, all of which
            // are built by the same schema.
            if (index.isEmpty())
                for (const TotalColumn& c : columns) {
                    const int i = lines.fieldIndex(QString::fromLatin1(c.line));
                    if (i < 0) throw unreadable(form());
                    index << i;
                }
            sumLines(lines, index, sums);
        });
        if (!built) throw unreadable(schema);
        putTotals(columns, sums);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Adds to the sums it is given, so a caller may pass page after page, and leaves the recordset
// past its last row. Amounts of 100, -30 and Null add 100, or 70 when the totals are signed.
void ListCore::sumLines(mv::Recordset& lines, const QList<int>& index, QList<double>& sums) const {
    // Each amount is left out on its own when it is negative or empty.
    const auto counted = [this](const QVariant& v) {
        return !vb::IsNull(v) && !vb::IsEmpty(v) && (signedTotals_ || vb::CDbl(v) >= 0) ? vb::CDbl(v) : 0.0;
    };
    for (lines.moveFirst(); !lines.eof(); lines.moveNext())
        for (qsizetype k = 0; k < index.size(); ++k) sums[k] += counted(lines.value(index[k]));
}

// The sums must stand in the order of the columns, one for each. Only the record in memory
// changes.
void ListCore::putTotals(std::span<const TotalColumn> columns, const QList<double>& sums) {
    qsizetype k = 0;
    for (const TotalColumn& c : columns) formRecord_.setValue(QString::fromLatin1(c.header), sums[k++]);
}

// Adds the changes when a slip is being added and subtracts them when one is being deleted; in
// neither state it succeeds without touching the totals. A change of 50 moves 200 to 250 or to
// 150, and the result may fall below zero.
bool ListCore::moveBy(std::span<const TotalChange> changes) {
    try {
        requireHeader();
        if (!adding() && !deleting()) return true;
        const double sign = adding() ? 1 : -1;
        store::StoredCells h(formRecord_);
        for (const TotalChange& c : changes) h.add(c.header, sign * c.change);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Unlike moveBy, this needs no loaded row, and every state other than adding subtracts. Each total
// stops at zero on its own: 30 less a change of 50 becomes 0, and a later addition of 50 then
// gives 50, not 30.
bool ListCore::moveFloored(std::initializer_list<TotalChange> changes) {
    try {
        // A caller's own header record moves too.
        if (formRecord_.isNull() || formRecord_.isEmpty()) throw noHeader();
        const double sign = adding() ? 1 : -1;
        store::StoredCells h(formRecord_);
        // The lists never show a negative total.
        for (const TotalChange& c : changes)
            h.set(c.header, std::max(0.0, h.get(c.header) + sign * c.change));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

}  // namespace lists
