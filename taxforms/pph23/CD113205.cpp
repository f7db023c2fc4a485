#include "CD113205.h"

#include <utility>

#include "Cells2326.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2326;
using namespace store;

namespace {

mv::Error noHeader(int month, int year, int correction) {
    return mv::Error(
        mv::err::NoCurrentRecord,
        QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 23/26 %1/%2 Pembetulan Ke-%3 Tidak Ditemukan")
            .arg(month)
            .arg(year)
            .arg(correction));
}

mv::Error unreadable(const QString& form) {
    return mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(form));
}

// The remark of a slip's line by its form.
QString remarkOf(const QString& form) {
    if (form == u"F113306") return QStringLiteral("TF");
    if (form == u"F113307" || form == u"F113308") return QStringLiteral("F");
    return {};
}

// The header's totals of a chapter: its gross and its tax.
const Family2326::Line& totals(int chapter) {
    static const std::vector<Family2326::Line> lines = Family2326::linesOf(Family2326::cellsD113205());
    return lines.at(static_cast<size_t>(chapter));
}
// The gross and tax cells of a list line, and their places in its text.
const Family2326::Line& lineAmounts() {
    static const Family2326::Line line = Family2326::linesOf(Family2326::cellsD113205Line()).at(0);
    return line;
}
int lineItem(const char* cell) {
    const auto& table = Family2326::cellsD113205Line();
    for (size_t i = 0; i < table.size(); ++i)
        if (qstrcmp(table[i].name, cell) == 0) return static_cast<int>(i);
    return -1;
}

const QString kLineKey = QStringLiteral(
    "WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND COLLNO = ?");

// The statements of a slip's line, each text made once: every save runs
// them, and the connection finds its kept statement by the text.
// The SEQ of the number's first line, whether it has one, and the
// collection's highest SEQ (read from the index's end), in one statement: a
// new or renumbered slip's save asks for the first and mostly takes the
// other.
const QString kSeqs = QStringLiteral(
    "SELECT found.SEQ, found.n, (SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ?1 AND MS_PAJAK = ?2 "
    "AND TH_PAJAK = ?3 AND KD_PEMBETULAN_KE = ?4 AND COLLNO = ?5) FROM (SELECT COUNT(*) AS n, SEQ FROM "
    "(SELECT SEQ FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ?1 AND MS_PAJAK = ?2 AND TH_PAJAK = ?3 "
    "AND KD_PEMBETULAN_KE = ?4 AND COLLNO = ?5 AND NOBUKTI = ?6 ORDER BY rowid LIMIT 1)) AS found");
const QString kDeleteNumbered =
    QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN ") + kLineKey + QStringLiteral(" AND NOBUKTI = ?");
const QString kHighestSeq = QStringLiteral("SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN ") + kLineKey;
const QString kLineTexts =
    QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN ") + kLineKey + QStringLiteral(" ORDER BY rowid");

// The line schema of a chapter of the list, found once for each of the two.
QString chapterSchema(int collNo) {
    static const QString schemas[] = {CodeSets::collectionSchema(listForm(), kChapter23),
                                      CodeSets::collectionSchema(listForm(), kChapter26)};
    if (collNo == kChapter23 || collNo == kChapter26) return schemas[collNo];
    return CodeSets::collectionSchema(listForm(), collNo);
}

}  // namespace

CD113205::CD113205() {
    cn_ = openConnection();
}

CD113205::~CD113205() = default;

QString CD113205::formCode() const {
    return listForm();
}

void CD113205::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

// ---------------------------------------------------------------------------
// Lines

bool CD113205::pCreateD113205Hdr(const QString& sForm, int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo,
                                 const QString& sNoBukti, const QString& sNPWPLT, const QString& sAlmLt,
                                 const QString& sNmWPLT, const QDate& dTgl_Potong, double dJmlObjPjk,
                                 double dPphDiptg) {
    // The lines of the number this list removed in the action still open,
    // with nothing written through it since: none of them is left to keep
    // its SEQ, and the line takes the end of the collection.
    const bool removedHere = removed_.matches(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
    removed_ = {};
    StepScope scope;
    try {
        const QString schema = chapterSchema(iCollNo);
        if (schema.isEmpty()) throw unreadable(listForm());
        // The collection's key, then the number: the statements of the line
        // take the one list, each as far as it asks (every save runs them).
        mv::Params key;
        key.reserve(8);
        key << listForm() << iMsPjk << iThPjk << iCorrSeq << iCollNo;
        QVariant seq;
        bool found = false;
        if (!removedHere) {
            key << sNoBukti;
            // A slip has one line: every line of its number goes (an earlier
            // fault may have left two, which would be counted and printed
            // twice), and the first one's SEQ stays with the slip.
            {
                // Read by a cursor: the numbers are all that is wanted of the
                // lines, and every save of a new or renumbered slip asks.
                mv::Cursor kept = cn_.cursor(kSeqs, key);
                if (!kept.next()) throw unreadable(listForm());
                found = kept.value(1).toLongLong() != 0;
                seq = found ? kept.value(0) : QVariant(kept.value(2).toLongLong() + 1);
            }
            if (found) cn_.execute(kDeleteNumbered, key);
            key.removeLast();
        } else {
            // The next number after the highest, read from the index's end:
            // a count of the lines would repeat a number still in use once a
            // deletion has left a gap, and would walk every line of the list.
            seq = cn_.scalar(kHighestSeq, key).toLongLong() + 1;
        }
        // The line's items in the order of its cells (cellsD113205Line).
        const QString text = composeText(cn_, schema,
                                         {iMsPjk, iThPjk, seq, sNPWPLT, sAlmLt, sNmWPLT, sNoBukti,
                                          dTgl_Potong.isValid() ? QVariant(dTgl_Potong) : QVariant(),
                                          dJmlObjPjk, dPphDiptg, remarkOf(sForm)});
        key << seq << sNoBukti << text;
        cn_.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            key);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CD113205::pDeleteD113205Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    removed_ = {};
    StepScope scope;
    try {
        cn_.execute(kDeleteNumbered, {listForm(), iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // Every line of the number is gone: remembered for the action, so that
    // the line written next for it does not look for them again.
    removed_ = lists::RemovedLines::now(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Header

bool CD113205::pGetInduk(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    rs2326Hdr_ = {};
    known_.forget();
    rs2326Form_ = {};
    month_ = iMsPjk;
    year_ = iThPjk;
    corr_ = iCorrSeq;
    try {
        rs2326Hdr_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                              "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                                              "ORDER BY rowid"),
                               {sNPWP, listForm(), iMsPjk, iThPjk, iCorrSeq});
        if (!rs2326Hdr_.isEmpty()) rs2326Hdr_.moveFirst();
        rs2326Form_ = builder_.pBuildSPT(listForm(), rs2326Hdr_);
        if (rs2326Form_.isNull()) throw unreadable(listForm());
        if (!rs2326Hdr_.isEmpty()) {
            rs2326Hdr_.moveFirst();
            rs2326Form_.moveFirst();
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113205::pGetD113205(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    if (!pGetInduk(sNPWP, iMsPjk, iThPjk, iCorrSeq)) return false;
    try {
        requireHeader();
        const auto collection = [&](int collNo) {
            mv::Recordset lines = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_LAMPIRAN ") + kLineKey +
                                                QStringLiteral(" ORDER BY rowid"),
                                            {listForm(), iMsPjk, iThPjk, iCorrSeq, collNo});
            if (!lines.isEmpty()) lines.moveFirst();
            const QString schema = chapterSchema(collNo);
            mv::Recordset records = builder_.pBuildSPT(schema, lines);
            if (records.isNull()) throw unreadable(schema);
            if (!records.isEmpty()) records.moveFirst();
            return records;
        };
        mv::Recordset ps23 = collection(kChapter23);
        mv::Recordset ps26 = collection(kChapter26);
        coll1_ = ps23;
        coll2_ = ps26;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

void CD113205::requireHeader() const {
    if (rs2326Form_.isNull() || rs2326Form_.isEmpty()) throw noHeader(month_, year_, corr_);
}

bool CD113205::pUpdate() {
    StepScope scope;
    try {
        requireHeader();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    if (!saveFormText(cn_, builder_, rs2326Form_, rs2326Hdr_, known_)) return false;
    return scope.commit();
}

QVariant CD113205::aNPWP() const {
    try {
        return rs2326Hdr_.value(QStringLiteral("NPWP"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

// ---------------------------------------------------------------------------
// Totals

bool CD113205::recompute(const mv::Recordset& loaded, const char* gross, const char* tax) {
    try {
        requireHeader();
        if (loaded.isNull()) throw noHeader(month_, year_, corr_);
        mv::Recordset lines = loaded;
        double g = 0, t = 0;
        if (!lines.isEmpty()) {
            const int gi = lines.fieldIndex(QString::fromLatin1(lineAmounts().gross));
            const int ti = lines.fieldIndex(QString::fromLatin1(lineAmounts().tax));
            if (gi < 0 || ti < 0) throw unreadable(listForm());
            // Each of the two is left out on its own when it is negative or empty.
            const auto counted = [](const QVariant& v) {
                return !vb::IsNull(v) && !vb::IsEmpty(v) && vb::CDbl(v) >= 0 ? vb::CDbl(v) : 0.0;
            };
            for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
                t += counted(lines.value(ti));
                g += counted(lines.value(gi));
            }
            lines.moveFirst();
        }
        rs2326Form_.setValue(QString::fromLatin1(gross), g);
        rs2326Form_.setValue(QString::fromLatin1(tax), t);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113205::moveBy(int chapter, double jObjPPh, double jPPh) {
    // The header's totals, two to a chapter (gross, tax), placed once for
    // the header's field list: every slip's save moves two of them.
    static const std::vector<const char*> cells = [] {
        std::vector<const char*> out;
        for (const int c : {kChapter23, kChapter26}) out.insert(out.end(), {totals(c).gross, totals(c).tax});
        return out;
    }();
    try {
        requireHeader();
        const std::shared_ptr<const std::vector<int>> places = placesOf(rs2326Form_, cells);
        const size_t gross = 2 * static_cast<size_t>(chapter), tax = gross + 1;
        const double g = numberAt(rs2326Form_, (*places)[gross], cells[gross]);
        const double t = numberAt(rs2326Form_, (*places)[tax], cells[tax]);
        const double sign = bAddData_ || bEditData_ ? 1 : -1;
        setAt(rs2326Form_, (*places)[gross], cells[gross], g + sign * jObjPPh);
        setAt(rs2326Form_, (*places)[tax], cells[tax], t + sign * jPPh);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113205::pPPhPs23(int nrec) {
    Q_UNUSED(nrec);
    return recompute(coll1_, totals(kChapter23).gross, totals(kChapter23).tax);
}

bool CD113205::pHitDaftar23(double jObjPPh, double jPPh) {
    return moveBy(kChapter23, jObjPPh, jPPh);
}

bool CD113205::pPPhPs26(int nrec) {
    Q_UNUSED(nrec);
    return recompute(coll2_, totals(kChapter26).gross, totals(kChapter26).tax);
}

bool CD113205::pHitDaftar26(double jObjPPh, double jPPh) {
    return moveBy(kChapter26, jObjPPh, jPPh);
}

bool CD113205::sumStored(int iCollNo) {
    // The gross and tax items of a line text, found in place; each is left
    // out on its own when it is negative or empty.
    static const int grossItem = lineItem(lineAmounts().gross);
    static const int taxItem = lineItem(lineAmounts().tax);
    try {
        requireHeader();
        const QString schema = chapterSchema(iCollNo);
        if (schema.isEmpty()) throw unreadable(listForm());
        const auto counted = [](QStringView item) {
            if (item.isEmpty()) return 0.0;
            const double v = vb::CDbl(item.toString());
            return v >= 0 ? v : 0.0;
        };
        double g = 0, t = 0;
        mv::Cursor lines = cn_.cursor(kLineTexts, {listForm(), month_, year_, corr_, iCollNo});
        // The start of the item `n` items after the one at `from`, -1 past
        // the text's end.
        const auto skip = [](QStringView v, qsizetype from, int n) {
            for (int i = 0; i < n && from >= 0; ++i) {
                from = v.indexOf(u';', from);
                if (from >= 0) ++from;
            }
            return from;
        };
        const auto itemAt = [](QStringView v, qsizetype from) {
            const qsizetype end = v.indexOf(u';', from);
            return v.mid(from, end < 0 ? -1 : end - from);
        };
        while (lines.next()) {
            const QString text = lines.value(0).toString();
            const QStringView v(text);
            const qsizetype gross = skip(v, 0, grossItem);
            if (gross < 0) continue;
            g += counted(itemAt(v, gross));
            const qsizetype tax = skip(v, gross, taxItem - grossItem);
            if (tax < 0) continue;
            t += counted(itemAt(v, tax));
        }
        const Family2326::Line& total = totals(iCollNo == kChapter23 ? kChapter23 : kChapter26);
        rs2326Form_.setValue(QString::fromLatin1(total.gross), g);
        rs2326Form_.setValue(QString::fromLatin1(total.tax), t);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113205::takeOut(int iCollNo, const QList<store::TakenLine>& lines) {
    static const QList<qsizetype> items{lineItem(lineAmounts().gross), lineItem(lineAmounts().tax)};
    const Family2326::Line& total = totals(iCollNo == kChapter23 ? kChapter23 : kChapter26);
    const QString cells[] = {QString::fromLatin1(total.gross), QString::fromLatin1(total.tax)};
    double left[2] = {};
    try {
        requireHeader();
        for (int k = 0; k < 2; ++k) {
            const QVariant v = rs2326Form_.value(cells[k]);
            if (vb::IsNull(v) || vb::IsEmpty(v)) return sumStored(iCollNo);
            left[k] = vb::CDbl(v);
        }
        for (const store::TakenLine& line : lines) {
            if (line.collNo != iCollNo) continue;
            const QList<QStringView> amounts = store::itemsAt(line.text, items);
            for (int k = 0; k < 2; ++k) {
                // Read and left out as sumStored reads and leaves it out.
                if (amounts[k].isEmpty()) continue;
                const double v = vb::CDbl(amounts[k].toString());
                if (v < 0) continue;
                if (!store::exactlyTakenOut(left[k], v)) return sumStored(iCollNo);
                left[k] -= v;
            }
        }
        for (int k = 0; k < 2; ++k) rs2326Form_.setValue(cells[k], left[k]);
    } catch (const mv::Error&) {
        // An amount that is no number: the lines left decide.
        return sumStored(iCollNo);
    }
    return true;
}

namespace {
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(listForm()),
                                            [] { return std::make_unique<CD113205>(); });
}  // namespace
