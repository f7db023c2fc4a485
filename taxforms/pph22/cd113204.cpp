/*
 * Keeps a period's slip list in two tables, a header row in DS_FORM_INDUK and one row per slip in
 * DS_FORM_LAMPIRAN, each with its fields in the text column DAT_FORM. A load queries rows, has the
 * builder turn them into records and keeps these in form_, coll1_ and hdr_. The totals methods
 * change form_ in memory, and pUpdate alone writes it back, so a header must be in form_ before
 * totals are computed, and pUpdate comes last. row_ and known_ tie form_ to the stored row it came
 * from and decide which way pUpdate saves. Methods that write to the tables work inside a
 * StepScope and answer true only when its commit does.
 */
#include "cd113204.h"

#include "Cells22.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family22.h"
#include "StoredLines.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QString(Family22::kSlipListForm);
const QString kLineSchema = QStringLiteral("D113204-Coll");
// The insert, the list load and sumStored share this number. If one of them used another, new
// lines would be missing from the list or from its totals.
constexpr int kCollection = 0;

mv::Error unreadable(const QString& schema) {
    return mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(schema));
}

// The highest SEQ of the lines of a form, month and year: the corrections
// present (k), the collections of each (c), the highest of each pair. The
// form, month and year are bound once (?1, ?2, ?3) for every step.
#define MV_PERIOD "KD_FORM = ?1 AND MS_PAJAK = ?2 AND TH_PAJAK = ?3"
// Each recursive step asks for the smallest value above the last one, until MIN finds nothing and
// gives NULL, which ends the walk. With corrections 0 and 2, both in collection 0, k yields 0, 2,
// NULL and c yields (0,0), (0,NULL), (2,0), (2,NULL). The last SELECT drops the NULL pairs; if the
// others have highest SEQ 4 and 7, the result is 7. A period without lines gives NULL.
const QString kHighestSeq = QStringLiteral(
    "WITH RECURSIVE "
    "k(v) AS (SELECT MIN(KD_PEMBETULAN_KE) FROM DS_FORM_LAMPIRAN WHERE " MV_PERIOD
    " UNION ALL SELECT (SELECT MIN(KD_PEMBETULAN_KE) FROM DS_FORM_LAMPIRAN WHERE " MV_PERIOD
    " AND KD_PEMBETULAN_KE > k.v) FROM k WHERE k.v IS NOT NULL), "
    "c(kv, cv) AS (SELECT v, (SELECT MIN(COLLNO) FROM DS_FORM_LAMPIRAN WHERE " MV_PERIOD
    " AND KD_PEMBETULAN_KE = v) FROM k WHERE v IS NOT NULL"
    " UNION ALL SELECT kv, (SELECT MIN(COLLNO) FROM DS_FORM_LAMPIRAN WHERE " MV_PERIOD
    " AND KD_PEMBETULAN_KE = kv AND COLLNO > cv) FROM c WHERE cv IS NOT NULL) "
    "SELECT MAX((SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN WHERE " MV_PERIOD
    " AND KD_PEMBETULAN_KE = kv AND COLLNO = cv)) FROM c WHERE cv IS NOT NULL");
#undef MV_PERIOD

// The values are bound in this order: NPWP, form, month, year, correction. The loads and the
// lookup in pUpdate both add ORDER BY rowid LIMIT 1, so with duplicate header rows they settle on
// the same one, that with the lowest rowid.
const QString kHeaderKey = QStringLiteral(
    "WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
// The period's header row. One text kept for every load: the data layer
// finds the statement of a text it has seen at the same address at once.
const QString kHeaderRow =
    QStringLiteral("SELECT * FROM DS_FORM_INDUK ") + kHeaderKey + QStringLiteral(" ORDER BY rowid LIMIT 1");

// The base and the PPh of a line, and the header's totals of them.
const Family22::Line& lineAmounts() {
    // Held by value and built on the first call, so the reference handed out stays good for later
    // calls. at(0) needs the cell table to describe at least one line.
    static const Family22::Line line = Family22::linesOf(Family22::cellsD113204Line()).at(0);
    return line;
}
const Family22::Line& totals() {
    static const Family22::Line line = Family22::linesOf(Family22::cellsD113204()).at(0);
    return line;
}

// The header's cells of the totals, named once.
const QString& baseCell() {
    static const QString name = QString::fromLatin1(totals().base);
    return name;
}
const QString& taxCell() {
    static const QString name = QString::fromLatin1(totals().tax);
    return name;
}

// A header total that the slips move: an empty one is an error.
double total(const mv::Recordset& header, const QString& name) {
    const QVariant v = header.value(name);
    // A missing total stops the calculation here, whereas LineSum::add counts a missing line
    // amount as 0.
    if (vb::IsNull(v) || vb::IsEmpty(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

}  // namespace

cd113204::cd113204() {
    cn_ = store::openConnection();
}

cd113204::~cd113204() = default;

QString cd113204::formCode() const {
    return kForm;
}

QString cd113204::noHeaderText(int month, int year, int correction) {
    return QStringLiteral("Daftar Bukti Pemungutan PPh Pasal 22 %1/%2 Pembetulan Ke-%3 Tidak Ditemukan")
        .arg(month)
        .arg(year)
        .arg(correction);
}

// Handing back the loaded record itself keeps its tie to row_, so pUpdate still uses the comparing
// save. With another record pUpdate looks for the row by that record's own key fields. The test
// has to run before form_ is replaced.
void cd113204::rs22Form(const mv::Recordset& rs) {
    // A record handed in is not the loaded row's any more.
    if (!rs.sameAs(form_)) {
        row_ = {};
        known_.forget();
    }
    form_ = rs;
}

void cd113204::rs22Hdr(const mv::Recordset& rs) {
    // Only the rows shown to callers change. pUpdate works from row_, so a record set here does
    // not redirect a save.
    hdr_ = rs;
}

void cd113204::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    // The flags last until the next call; no load resets them. On a new object they are all false,
    // so pHitungPajak subtracts.
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

// ---------------------------------------------------------------------------
// Lines

bool cd113204::pCreateD113204Br(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                const QString& datForm1, const QString& datForm2, const QString& NoBukti) {
    Q_UNUSED(sNPWP);
    store::StepScope scope;
    try {
        // Line numbers run per month and year over every correction and
        // collection. The highest is taken per correction and collection, so
        // that each step is one seek of the list index, however many lines
        // the period holds.
        const QVariant highest = cn_.scalar(kHighestSeq, {kForm, iMsPjk, iThPjk});
        const qint64 seq = vb::IsNull(highest) ? 1 : qint64(vb::CDbl(highest)) + 1;
        // SEQ is stored twice, inside this text for the builder and in its own column for
        // kHighestSeq, so both must come from the same value. With "3;2024" as first part and 8 as
        // seq, the text begins "3;2024;8;".
        const QString text = datForm1 + u';' + QString::number(seq) + u';' + datForm2;
        cn_.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {kForm, iMsPjk, iThPjk, iCorrSeq, kCollection, seq, NoBukti, text});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool cd113204::pDeleteD113204Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    store::StepScope scope;
    try {
        // pCreateD113204Br writes collection 0 only, so its lines are found here only when iCollNo
        // is 0.
        cn_.execute(
            QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND COLLNO = ? AND MS_PAJAK = ? "
                           "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
            {kForm, iCollNo, iMsPjk, iThPjk, iCorrSeq, sNoBukti});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Loading

bool cd113204::pGetD113204Induk(const QString& sNPWP, int bulan, const QString& tahun,
                                const QString& Pembetulan) {
    // The tie to the old row is cut before anything can fail, so a failed load leaves no row_
    // behind for pUpdate to save into. coll1_ is not loaded here; totals for this period then come
    // from sumStored, not from pJmlPPh.
    row_ = {};
    known_.forget();
    try {
        // Set before the query, because requireHeader names this period in its message when no
        // header is found, and sumStored picks its lines by it.
        month_ = bulan;
        year_ = vb::CInt(tahun);
        corr_ = vb::CInt(Pembetulan);
        mv::Recordset row = cn_.query(kHeaderRow, {sNPWP, kForm, month_, year_, corr_});
        if (!row.isEmpty()) row.moveFirst();
        mv::Recordset form = builder_.pBuildSPT(kForm, row);
        if (form.isNull()) throw unreadable(kForm);
        // An empty form is no failure here: it goes into form_ with row_ left unset, and
        // requireHeader refuses it later.
        if (!form.isEmpty()) {
            form.moveFirst();
            // The builder has had these rows in hand, so they are put back on the first one before
            // row_ and hdr_ take them.
            row.moveFirst();
            row_ = row;
        }
        form_ = form;
        hdr_ = row;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::pGetD113204(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan) {
    try {
        const int year = vb::CInt(tahun);
        const int corr = vb::CInt(Pembetulan);
        mv::Recordset row = cn_.query(kHeaderRow, {sNPWP, kForm, bulan, year, corr});
        // Unlike pGetD113204Induk, this load treats a period without a header as an error.
        if (row.isEmpty()) throw mv::Error(mv::err::NoCurrentRecord, noHeaderText(bulan, year, corr));
        row.moveFirst();
        mv::Recordset form = builder_.pBuildSPT(kForm, row);
        if (form.isNull() || form.isEmpty()) throw unreadable(kForm);
        form.moveFirst();
        row.moveFirst();
        mv::Recordset lines =
            cn_.query(QStringLiteral("SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND COLLNO = ? AND "
                                     "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {kForm, kCollection, bulan, year, corr});
        if (!lines.isEmpty()) lines.moveFirst();
        mv::Recordset coll = builder_.pBuildSPT(kLineSchema, lines);
        // Only a null result means unreadable lines. A period without lines gives an empty record
        // set, which is a valid list.
        if (coll.isNull()) throw unreadable(kLineSchema);
        if (!coll.isEmpty()) coll.moveFirst();
        // Members are assigned only after every query and build has succeeded, so a failed load
        // leaves the earlier list, its period and its row tie as they were.
        month_ = bulan;
        year_ = year;
        corr_ = corr;
        known_.forget();
        row_ = row;
        hdr_ = row;
        form_ = form;
        coll1_ = coll;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::pGetBukti(const QString& sNPWP, const QString& NoBukti, int iMsPjk, int iThPjk,
                         int Pembetulan) {
    try {
        mv::Recordset rows =
            cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? "
                                     "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND MS_PAJAK = ? "
                                     "ORDER BY rowid"),
                      {sNPWP, NoBukti, iThPjk, Pembetulan, iMsPjk});
        if (!rows.isEmpty()) rows.moveFirst();
        // Finding nothing still answers true, with hdr_ empty. form_ and row_ are untouched, so a
        // pending header can still be stored.
        hdr_ = rows;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::pGetBuktiLampiran(const QString& NoBukti, const QString& Pembetulan) {
    try {
        mv::Recordset rows = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND "
                                                      "NOBUKTI = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                                       {kForm, NoBukti, vb::CInt(Pembetulan)});
        if (!rows.isEmpty()) rows.moveFirst();
        mv::Recordset coll = builder_.pBuildSPT(kLineSchema, rows);
        if (coll.isNull()) throw unreadable(kLineSchema);
        if (!coll.isEmpty()) coll.moveFirst();
        if (!rows.isEmpty()) rows.moveFirst();
        // hdr_ now holds rows of DS_FORM_LAMPIRAN rather than a header row, while form_ and row_
        // keep the header loaded before.
        hdr_ = rows;
        coll1_ = coll;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

QVariant cd113204::aNPWP() const {
    try {
        return form_.value(QStringLiteral("NPWP"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

// ---------------------------------------------------------------------------
// Totals and storing

void cd113204::requireHeader() const {
    // The null test comes first so that the other two are asked only of a real record set. A
    // position below 0 means no current row to read or set. The message names the period of the
    // last load, not that of a record handed in through rs22Form.
    if (form_.isNull() || form_.isEmpty() || form_.position() < 0)
        throw mv::Error(mv::err::NoCurrentRecord, noHeaderText(month_, year_, corr_));
}

void cd113204::LineSum::add(mv::Recordset& lines) {
    const auto counted = [](const QVariant& v) {
        // Null and Empty are ruled out before CDbl is called. Amounts of 100, empty, -5 and 40 add
        // up to 140.
        return !vb::IsNull(v) && !vb::IsEmpty(v) && vb::CDbl(v) >= 0 ? vb::CDbl(v) : 0.0;
    };
    // The cells are read by the names the line's table spells, with no
    // text made of them for every line.
    const Family22::Line& cells = lineAmounts();
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        base += counted(lines.value(cells.base));
        tax += counted(lines.value(cells.tax));
    }
}

void cd113204::storeSums(const LineSum& s) {
    // Replaces the totals instead of adding to them, so summing the same lines again gives the
    // same result.
    form_.setValue(baseCell(), s.base);
    form_.setValue(taxCell(), s.tax);
}

bool cd113204::pJmlPPh(int nrec) {
    Q_UNUSED(nrec);
    try {
        requireHeader();
        LineSum s;
        if (!coll1_.isNull() && !coll1_.isEmpty()) {
            s.add(coll1_);
            // Summing ran the cursor past the last line. Moving back leaves coll1_ on its first
            // line, as pGetD113204 does.
            coll1_.moveFirst();
        }
        storeSums(s);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::sumStored() {
    try {
        requireHeader();
        mv::Cursor lines = store::storedLines(cn_, kForm, month_, year_, corr_, kCollection);
        LineSum s;
        // s collects over all pages. A false answer is turned into an error so that it reaches the
        // user through the same catch as the others.
        if (!store::eachBuiltPage(builder_, kLineSchema, lines, [&](mv::Recordset& page) { s.add(page); }))
            throw unreadable(kLineSchema);
        // Reached only when every page was read, so an unreadable line leaves the old totals in
        // form_ instead of a partial sum.
        storeSums(s);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::pHitungPajak(double dJmlPhsl, double dJmlPPh) {
    try {
        requireHeader();
        // Both totals are read before either is written, so a missing tax total does not leave the
        // base already moved.
        const double base = total(form_, baseCell());
        const double tax = total(form_, taxCell());
        // A negative change is allowed here and lowers the total, even below 0; the floor applies
        // only to the subtracting branch.
        if (bAddData_ || bEditData_) {
            form_.setValue(baseCell(), base + dJmlPhsl);
            form_.setValue(taxCell(), tax + dJmlPPh);
        } else {
            // Each total on its own never falls below 0.
            const double b = base - dJmlPhsl;
            const double t = tax - dJmlPPh;
            // With totals 1000 and 15, subtracting 1200 and 3 stores 0 and 12: the base stops at 0
            // and the tax is still reduced normally.
            form_.setValue(baseCell(), b < 0 ? 0.0 : b);
            form_.setValue(taxCell(), t < 0 ? 0.0 : t);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool cd113204::pUpdate() {
    store::StepScope scope;
    try {
        requireHeader();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // row_ is set only by a load that found a header and is dropped when rs22Form takes in another
    // record, so this asks whether form_ still belongs to a stored row.
    if (!row_.isNull() && !row_.isEmpty()) {
        if (!store::saveFormText(cn_, builder_, form_, row_, known_)) return false;
        return scope.commit();
    }
    try {
        // The key comes from the record itself and not from month_, year_ and corr_, because a
        // record handed in may belong to another period than the last load.
        const QString npwp = vb::CStr(form_.value(QStringLiteral("NPWP")));
        const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        const QString text = builder_.pConvertToString(form_);
        const QVariant found = cn_.scalar(QStringLiteral("SELECT rowid FROM DS_FORM_INDUK ") + kHeaderKey +
                                              QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                          {npwp, kForm, month, year, corr});
        if (!found.isNull()) {
            // The row is addressed by the rowid just found, so duplicates under the same key stay
            // untouched. Columns other than these two keep their values.
            cn_.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = ?, NOBUKTI = ? WHERE rowid = ?"),
                        {text, Family22::provisionalNoBukti(), found});
        } else {
            // Read once, so that TGL_REKAM and TGL_UBAH of a new row are equal even around
            // midnight.
            const QString today = store::todayText();
            cn_.execute(
                QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                               "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, "
                               "NIP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                {npwp, kForm, QString(Family22::kSlipListKind), month, year, corr,
                 Family22::provisionalNoBukti(), Family22::taxKind(), text, today, today});
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

namespace {
// Runs during static initialisation. kForm is defined earlier in this same source file and is
// therefore already constructed; moving it below this line would register an empty form code.
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<cd113204>(); });
}  // namespace
