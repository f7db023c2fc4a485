/*
 * Does the database work the tax forms share: it numbers slips, deletes whole returns, serves
 * lookups and reference lists, and tells which layout a stored return has. The constructor takes
 * the current connection, and the member functions run their SQL on it, with values bound as
 * parameters and table names put into the text. Functions meant for callers outside mostly turn an
 * mv::Error into a message and a failure value, so the result must be tested. The helpers for
 * counters and deletion let errors pass, so that the caller's catch can stop the whole action. For
 * slips, a number is proposed first and the counter raised after saving.
 */
#include "CGeneralClass.h"

#include <algorithm>

#include "KomoditiCode.h"

#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "FamilyDescriptor.h"
#include "PaymentCodes.h"
#include "Regulations2326.h"
#include "ShippedSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

using mv::placeholders;

// Parameters are bound by position, so a caller must append the values at the point where their
// placeholders stand in the SQL text.
void append(mv::Params& params, const QStringList& values) {
    for (const QString& v : values) params << v;
}

// The sequence a slip number's first six characters give: a number that is
// whole and not negative. "0001.5", "00,005" or "-00001" read as numbers but
// would leave a counter ("0001.5", "0000-1") that proposes no slip number.
std::optional<double> sequenceOf(const QString& head) {
    // Tested before converting, so that a head such as "ABC123" ends as "no sequence" and not as a
    // conversion error.
    if (!vb::IsNumeric(head)) return std::nullopt;
    const double n = vb::CDbl(head);
    // "000012" gives 12 and passes; "0001.5" gives 1.5, whose whole part is 1, and is turned down.
    if (n < 0 || n != vb::Int(n)) return std::nullopt;
    return n;
}

// A whole number typed as text (a period or correction held as text).
int wholeNumber(const QString& text) {
    // Blanks around the number are allowed. Anything else that is not an integer throws a type
    // mismatch, which layoutTest catches and shows.
    const auto n = mv::stored::parseInteger(text.trimmed());
    if (!n) throw mv::typeMismatchError();
    return *n;
}

// An article's slip counter: its last sequence and the suffix of its numbers.
const QString kCounterRow =
    QStringLiteral("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?");
// The move of a counter whose suffix is the number's tail exactly and whose
// sequence is six digits below the number's (two texts of six digits compare
// as their numbers): the counter rules give the same move for such a row, so
// it needs no read first.
const QString kRaisePlainCounter = QStringLiteral(
    "UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = ?1 WHERE PASAL = ?2 AND FORMAT_STRING = ?3 AND NO_URUT < ?1 "
    "AND NO_URUT GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]'");

// A text cell as it lies, without a converted copy when it holds a text.
QStringView textOf(const QVariant& v, QString& converted) {
    // The view points into v or into converted, so both must outlive it.
    if (v.typeId() == QMetaType::QString) return *static_cast<const QString*>(v.constData());
    converted = v.toString();
    return converted;
}

// Names of the service tables. They are put into the SQL text, since a table name cannot be bound
// as a parameter.
const QString kRefJasaPer178 = QStringLiteral("REF_JASA_PER178_2006");
const QString kRefJasaPer70 = QStringLiteral("REF_JASA_PER70_2007");
const QString kRefJasaPmk244 = QStringLiteral("REF_JASA_PMK244");

}  // namespace

// A failure to get the connection is shown but not passed on: the object is still constructed,
// with cn_ as its default left it.
CGeneralClass::CGeneralClass() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        mv::showError(QStringLiteral("%1: Class_Initialize Sub: %2").arg(e.number()).arg(e.description()));
    }
}

CGeneralClass::~CGeneralClass() = default;

// ---------------------------------------------------------------------------
// Slip numbering

QString CGeneralClass::sequenceText(double n) {
    // Pads to six places, so 12 becomes "000012". A longer sequence is kept whole: 1234567 stays
    // as it is, with seven digits.
    const QString digits = vb::CStr(n);
    return digits.size() < 6 ? digits.rightJustified(6, QLatin1Char('0')) : digits;
}

// Gives the next sequence, the suffix and an empty third item, and writes nothing. A counter at
// "000041" proposes "000042"; an article without a counter row proposes "000001" with its default
// suffix.
QStringList CGeneralClass::counterProposal(const mv::Connection& connection, int intPasal) {
    const mv::Recordset rs = connection.query(kCounterRow, {intPasal});
    if (rs.isEmpty())
        return QStringList{QStringLiteral("000001"), CodeSets::defaultNoBuktiSuffix(intPasal), {}};
    const QVariant noUrut = rs.value(QStringLiteral("NO_URUT"));
    const QVariant suffix = rs.value(QStringLiteral("FORMAT_STRING"));
    // A null in either column is an error here and not a default, because a number built from half
    // a counter would look valid.
    if (vb::IsNull(noUrut) || vb::IsNull(suffix)) throw mv::invalidUseOfNullError();
    const double last = vb::CDbl(noUrut.toString().trimmed());
    return QStringList{sequenceText(last + 1), suffix.toString().trimmed(), {}};
}

// The proposal reserves nothing. The counter moves only when raiseCounter runs, so asking twice
// before a save gives the same number.
std::optional<QStringList> CGeneralClass::pGetNoBuktiHdr(int intPasal) {
    try {
        return counterProposal(cn_, intPasal);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// True means that no error occurred, not that the counter moved: a lower number or another suffix
// leaves the counter alone and still gives true.
bool CGeneralClass::pUpdateNoNuktiHdr(int intPasal, const QString& strNoBukti) {
    try {
        raiseCounter(cn_, intPasal, strNoBukti);
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// Moves the article's counter up to a saved slip number. A single UPDATE is tried first; when it
// changes no row, the counter is read and the full rules decide. Errors go to the caller.
void CGeneralClass::raiseCounter(const mv::Connection& connection, int intPasal, const QString& strNoBukti,
                                 bool newNumber) {
    // Most saves number a new slip past the counter: a counter row as the
    // counter itself writes it is moved by one statement. Any other row, or
    // a number that does not move it, is read and judged below.
    if (newNumber && strNoBukti.size() > 6) {
        // The number is cut after six characters: "000042/PPH21" gives the sequence "000042" and
        // the tail "/PPH21". A number of six characters or fewer has no tail and goes to the rules
        // below.
        const QStringView tail = QStringView(strNoBukti).mid(6);
        // The rules below compare with the trimmed suffix, which a tail with blanks at its ends
        // can never equal. Such a tail must not reach the statement, which compares the stored
        // suffix untrimmed.
        if (tail == tail.trimmed() && tail.isValidUtf16()) {
            // Six digits are the text the counter writes for their sequence
            // already; any other head is read as a number and written so.
            const QStringView head = QStringView(strNoBukti).left(6);
            std::optional<QString> sequence;
            if (std::all_of(head.begin(), head.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                sequence = head.toString();
            else if (const auto number = sequenceOf(head.toString()))
                sequence = sequenceText(*number);
            // The values follow the numbered placeholders: sequence, article, suffix. No changed
            // row can mean that there is no counter, another suffix, a sequence not written as six
            // digits or a counter already as high, so the reading below has to find out which.
            if (sequence &&
                connection.execute(kRaisePlainCounter, {*sequence, intPasal, tail.toString()}) > 0)
                return;
        }
    }
    const mv::Recordset rs = connection.query(kCounterRow, {intPasal});
    if (rs.isEmpty()) {
        // The first save of the article only creates its counter; the
        // number just saved is not looked at.
        const QString suffix = CodeSets::defaultNoBuktiSuffix(intPasal);
        // Starting at "000000" makes the next proposal 000001. An empty default suffix is stored
        // as null, the value that later saves read as "no suffix".
        connection.execute(
            QStringLiteral(
                "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, ?, ?)"),
            {intPasal, QStringLiteral("000000"), suffix.isEmpty() ? QVariant() : QVariant(suffix)});
        return;
    }
    // The columns as the select names them: NO_URUT, FORMAT_STRING.
    const QVariant suffix = rs.value(1);
    // Stays empty when the number must not move the counter: another suffix, a head that is no
    // sequence, or a sequence not above the stored one.
    std::optional<double> next;
    if (vb::IsNull(suffix)) {
        // Without a suffix a bare six-character sequence sets the counter,
        // even below its value.
        if (strNoBukti.size() == 6) next = sequenceOf(strNoBukti);
    } else if (strNoBukti.size() > 6) {
        // The tail is compared first, where it lies: reading the sequence
        // as a number is the dearer test.
        QString converted;
        // The stored suffix is trimmed for the comparison, the number's tail is not: a suffix
        // "/PPH21 " matches the slip "000042/PPH21".
        if (QStringView(strNoBukti).mid(6) == textOf(suffix, converted).trimmed()) {
            if (const auto number = sequenceOf(strNoBukti.left(6))) {
                const QVariant noUrut = rs.value(0);
                if (vb::IsNull(noUrut)) throw mv::invalidUseOfNullError();
                // Strictly greater, so saving an older slip again does not lower the counter: with
                // the counter at 000042, slip 000040 changes nothing.
                if (*number > vb::CDbl(noUrut.toString().trimmed())) next = number;
            }
        }
    }
    if (next)
        connection.execute(QStringLiteral("UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = ? WHERE PASAL = ?"),
                           {sequenceText(*next), intPasal});
}

// ---------------------------------------------------------------------------
// General statements

CGeneralClass::ExecResult CGeneralClass::pExecQuery(const QString& sSql, const mv::Params& params) {
    // Failures are returned and not shown, so the caller decides what to tell the user. ok is set
    // only once the statement has run; ok with zero rows means that the statement matched nothing.
    ExecResult r;
    try {
        r.rows = cn_.execute(sSql, params);
        r.ok = true;
    } catch (const mv::Error& e) {
        r.error = e.description();
    }
    return r;
}

// Shows no message. A failure gives a default Recordset and, if the caller passed a pointer, the
// description in error. On success error is not touched, so it should be empty before the call.
mv::Recordset CGeneralClass::pGetRecordDbase(const QString& sSql, const mv::Params& params, QString* error) {
    try {
        return cn_.query(sSql, params);
    } catch (const mv::Error& e) {
        if (error) *error = e.description();
        return {};
    }
}

mv::Recordset CGeneralClass::aGetList(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk,
                                      int iKdPembtln) {
    try {
        const QStringList kinds = CodeSets::familyTaxKinds(sJnsSpt);
        // The tax kinds go in first because their IN list is the first condition; the other values
        // follow in the order of the WHERE clause, with the month last.
        mv::Params p;
        append(p, kinds);
        p << sNPWP << iThPjk << iKdPembtln << iMsPjk;
        return cn_.query(
            QStringLiteral("SELECT DISTINCT I.MS_PAJAK, I.TH_PAJAK, I.KD_PEMBETULAN_KE, R.URAIAN, I.KD_FORM, "
                           "I.JENIS_DOKUMEN, I.NOBUKTI "
                           "FROM DS_FORM_INDUK I INNER JOIN DS_REF_JENIS_PAJAK R "
                           "ON I.KD_JENIS_PAJAK = R.KD_JENIS_PAJAK AND I.JENIS_DOKUMEN = R.KD_DOK_SPT "
                           "WHERE I.KD_JENIS_PAJAK IN (%1) AND I.NPWP = ? AND I.TH_PAJAK = ? "
                           "AND I.KD_PEMBETULAN_KE = ? AND I.MS_PAJAK = ? "
                           "ORDER BY I.KD_FORM ASC, I.JENIS_DOKUMEN ASC, I.NOBUKTI ASC")
                .arg(placeholders(kinds.size())),
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Three kinds of result: the highest correction number, -1 when no such form is stored, and
// kQueryFailed after an error that was shown. Callers must tell the two special values from a
// correction.
int CGeneralClass::aMaxKdPembetulan(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk,
                                    const QString& skdform, int iThPjk) {
    try {
        const QVariant max = cn_.scalar(
            QStringLiteral(
                "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_JENIS_PAJAK = ? "
                "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_FORM = ?"),
            {sNPWP, sJnsSpt, iMsPjk, iThPjk, skdform});
        // MAX over no rows still gives one row, holding a null, so this test is what finds that
        // nothing is stored.
        if (vb::IsNull(max)) return -1;
        return max.toInt();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return kQueryFailed;
    }
}

// ---------------------------------------------------------------------------
// Whole-return deletion

bool CGeneralClass::pDelete(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk,
                            int iKdPembtln) {
    // Documents, lines and payments go together or not at all: a failed check
    // or statement leaves the return as it was.
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        // An unknown tax kind stops the action before any statement runs. Going on would report
        // success for a return that was not deleted.
        const CodeSets::Family* family = CodeSets::familyOfTaxKind(sJnsSpt);
        if (!family)
            throw mv::Error(
                mv::err::DataError,
                QStringLiteral("Kode jenis pajak \"%1\" tidak dikenal; SPT tidak dihapus.").arg(sJnsSpt));
        // Documents and their lines are deleted only when a document is found. The payments
        // further down do not depend on this: for correction 0 they are deleted even if no
        // document was stored.
        if (pCheckDokumen(sNPWP, sJnsSpt, iMsPjk, iThPjk, iKdPembtln)) {
            const QStringList kinds = CodeSets::familyTaxKinds(sJnsSpt);
            mv::Params p;
            append(p, kinds);
            // Month before year here, whereas pCheckDokumen binds the year first. Each list
            // follows its own statement, so the two cannot be exchanged.
            p << sNPWP << iMsPjk << iThPjk << iKdPembtln;
            cn_.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_JENIS_PAJAK IN (%1) AND NPWP = ? "
                                       "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?")
                            .arg(placeholders(kinds.size())),
                        p);

            // List lines carry no NPWP: one database holds one withholding agent.
            const auto deleteLines = [&](const QString& table, const QStringList& lists) {
                // The period comes first and the list codes last, as the IN list closes this
                // statement. The table name is filled in as text and comes only from the literals
                // below.
                mv::Params lp{iMsPjk, iThPjk, iKdPembtln};
                append(lp, lists);
                cn_.execute(QStringLiteral(
                                "DELETE FROM %1 WHERE MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                                "AND KD_FORM IN (%2)")
                                .arg(table, placeholders(lists.size())),
                            lp);
            };
            // Looked up by the family's own tax kind and not by the kind passed in, which may be
            // another one of the same family.
            const FamilyDescriptor& lines = FamilyDescriptor::of(family->taxKind);
            QStringList lampiran = lines.listCodes(CodeSets::LineTable::DsFormLampiran);
            // Some families name one more list whose lines lie in DS_FORM_LAMPIRAN; without it
            // those lines would stay behind after the deletion.
            if (!family->linesAlsoInLampiran.isEmpty()) lampiran << QString(family->linesAlsoInLampiran);
            deleteLines(QStringLiteral("DS_FORM_LAMPIRAN"), lampiran);
            // Only a family that keeps documents in DAT_SSP_PPh22 has lines there.
            if (!lines.formCodes(CodeSets::DocTable::DatSspPPh22).isEmpty()) {
                // Filters by the one tax kind passed in, unlike DS_FORM_INDUK above, where the
                // kinds of the whole family are deleted.
                cn_.execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE KD_JENIS_PAJAK = ? AND NPWP = ? "
                                           "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                            {sJnsSpt, sNPWP, iMsPjk, iThPjk, iKdPembtln});
                deleteLines(QStringLiteral("LAMPIRAN_SSP_PPh22"),
                            lines.listCodes(CodeSets::LineTable::LampiranSspPPh22));
            }
        }
        // Payments belong to the period, not to a correction: only deleting
        // the first submission takes them along.
        if (iKdPembtln == 0) {
            pDeleteSSP(sNPWP, sJnsSpt, iMsPjk, iThPjk);
            pDeletePBK(sNPWP, sJnsSpt, iMsPjk, iThPjk);
        }
    } catch (const mv::Error& e) {
        // Returning from here skips the commit, so statements that had already run do not last.
        mv::showError(e);
        return false;
    }
    // The commit has the last word: if it fails, the caller gets false although the statements
    // ran.
    return scope.commit();
}

// Counts the documents of the return over the tax kinds of the family. It has no catch of its own,
// so inside pDelete an error ends the deletion and is not taken for "no documents".
bool CGeneralClass::pCheckDokumen(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk,
                                  int iKdPembtln) {
    const QStringList kinds = CodeSets::familyTaxKinds(sJnsSpt);
    mv::Params p;
    append(p, kinds);
    p << sNPWP << iThPjk << iKdPembtln << iMsPjk;
    const QVariant n =
        cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_JENIS_PAJAK IN (%1) "
                                  "AND NPWP = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND MS_PAJAK = ?")
                       .arg(placeholders(kinds.size())),
                   p);
    return n.toLongLong() > 0;
}

void CGeneralClass::pDeleteSSP(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk) {
    const int article = CodeSets::articleOfTaxKind(sJnsSpt);
    // Holds the values of the three fixed conditions. codeFilter gets the same list along with the
    // article, so the filter's conditions and values must come after these three.
    mv::Params p{sNPWP, PaymentCodes::periodText(iMsPjk, iThPjk), article};
    // Called in a statement of its own, so the parameter list is complete before execute reads it.
    const QString codes = PaymentCodes::codeFilter(article, p);
    cn_.execute(QStringLiteral("DELETE FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") + codes,
                p);
}

// datGorvine keeps month and year in two columns, so they are bound as numbers and not as the
// single period text that datSSP uses.
void CGeneralClass::pDeletePBK(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk) {
    const int article = CodeSets::articleOfTaxKind(sJnsSpt);
    cn_.execute(QStringLiteral("DELETE FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND MsPjkPBK = ? "
                               "AND ThPjkPBK = ?"),
                {sNPWP, article, iMsPjk, iThPjk});
}

// ---------------------------------------------------------------------------
// Lookups

std::optional<QString> CGeneralClass::pGetKdForm(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                                 int iThPjk, int iKdPembtln, int iKdPasal) {
    // The result has three forms: a form code, an empty string when no slip or more than one has
    // the number, and nullopt after an error that was shown.
    try {
        QString sql = QStringLiteral(
            "SELECT KD_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? "
            "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        mv::Params p{sNPWP, strBukti, iMsPjk, iThPjk, iKdPembtln};
        const QStringList forms = CodeSets::slipFormsOfArticle(iKdPasal);
        // An article with slip forms narrows the search to them, so the same number on another
        // article's slip does not count as a second match. For other articles the number is sought
        // among all forms.
        if (!forms.isEmpty()) {
            sql += QStringLiteral(" AND KD_FORM IN (%1)").arg(placeholders(forms.size()));
            append(p, forms);
        }
        const mv::Recordset rs = cn_.query(sql, p);
        // A number that two slips share names no form.
        if (rs.recordCount() != 1) return QString();
        return rs.value(QStringLiteral("KD_FORM")).toString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// A number that is not known gives a record set without rows, while a failed query gives a default
// Recordset after its message.
mv::Recordset CGeneralClass::pCheckNPWP(const QString& strNPWP) {
    try {
        return cn_.query(
            QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO "
                           "WHERE NPWP_PARTNER = ?"),
            {strNPWP});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// ---------------------------------------------------------------------------
// Reference lists

mv::Recordset CGeneralClass::listHeaders(const QString& table, const QString& listCode, const QString& sNPWP,
                                         int iMsPjk, int iThPjk, int iKdPemb) {
    // Reads the stored header rows of one list and lets the builder make the record set from them
    // by the list's code. A failed query ends here, so the builder does not run on rows that were
    // not read.
    mv::Recordset rows;
    try {
        // Repeating headers in the order of their document kind, which
        // follows the order of the commodities or exchanges.
        rows = cn_.query(QStringLiteral("SELECT * FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND TH_PAJAK = ? "
                                        "AND KD_PEMBETULAN_KE = ? AND MS_PAJAK = ? "
                                        "ORDER BY CAST(JENIS_DOKUMEN AS INTEGER)")
                             .arg(table),
                         {sNPWP, listCode, iThPjk, iKdPemb, iMsPjk});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
    // The order of the rows is settled before this call: the CAST sorts document kinds as numbers,
    // so "10" comes after "9" and not before "2".
    CSPTBuilder builder;
    return builder.pBuildSPT(listCode, rows);  // the builder reports its own failures
}

mv::Recordset CGeneralClass::aListBursa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return listHeaders(QStringLiteral("DS_FORM_INDUK"), QStringLiteral("D113207"), sNPWP, iMsPjk, iThPjk,
                       iKdPemb);
}

// Works as the exchange list does but reads DAT_SSP_PPh22 and then sorts by PENJUALAN, which
// replaces the order by document kind.
mv::Recordset CGeneralClass::aListKomoditi(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    mv::Recordset headers = listHeaders(QStringLiteral("DAT_SSP_PPh22"), QStringLiteral("D113202"), sNPWP,
                                        iMsPjk, iThPjk, iKdPemb);
    try {
        // The first half of the test leaves out a default Recordset from a failed read, whose
        // message was already shown; with no rows there is nothing to sort.
        if (headers && headers.recordCount() > 0) headers.setSort(QStringLiteral("PENJUALAN"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
    return headers;
}

// Offers the PPh22 rows only, while the test for a free name looks at every article. A name can
// therefore be taken although this list does not show it.
mv::Recordset CGeneralClass::pGetKomoditi() {
    try {
        return cn_.query(
            QStringLiteral("SELECT * FROM JENIS_KOMODITI WHERE PASAL = ? ORDER BY NAMA_KOMODITI ASC"),
            {CodeSets::Article::PPh22});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// A failed query counts as "not free", so a name is not accepted on the strength of a check that
// did not run. Callers that must tell the two apart use pKomoditiFree.
bool CGeneralClass::checkKomoditi(const QString& sNamaKomoditi) {
    return pKomoditiFree(sNamaKomoditi).value_or(false);
}

std::optional<bool> CGeneralClass::pKomoditiFree(const QString& sNamaKomoditi) {
    try {
        // Free only when no row of any article holds the name.
        const QVariant n = cn_.scalar(
            QStringLiteral("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = ?"), {sNamaKomoditi});
        return n.toLongLong() == 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// Tells whether a stored SSP names the commodity. The name lies inside a text of items parted by
// semicolons, so the rows are read one by one and split. nullopt means that the question could not
// be answered.
std::optional<bool> CGeneralClass::komoditiDipakai(const QString& sNamaKomoditi) {
    try {
        // The commodity is the seventh item of the oil and gas SSPs and of
        // their list headers.
        const QString wanted = sNamaKomoditi.trimmed();
        for (mv::Recordset rs =
                 cn_.query(QStringLiteral("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM IN "
                                          "('D113202', 'PPh22MigasFinal', 'PPh22MigasTdkFinal')"));
             !rs.eof(); rs.moveNext()) {
            const QStringList items = vb::CStr(rs.value(0)).split(u';');
            // Index 6 is the seventh item, and the size test passes over texts with fewer items.
            // Blanks and letter case do not count: " Solar" matches "SOLAR".
            if (items.size() > 6 && items.at(6).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CGeneralClass::pCheckPenjualan(const QString& sPenjualan) {
    return checkKomoditi(sPenjualan);
}

// With bAdEdit the row named sOldKomoditi is changed, otherwise a new row is added. False covers
// errors, a name in use and nothing to change; each of these shows its message before returning.
bool CGeneralClass::addKomoditi(const QString& sKomoditi, const QString& sTarif, bool bAdEdit,
                                const QString& sOldKomoditi) {
    try {
        // The rate is read before anything else, so a text that is not a number stops both the
        // change and the insert before the table is touched.
        const auto rate = mv::stored::parseNumber(sTarif);
        if (!rate) throw mv::typeMismatchError();
        if (bAdEdit) {
            // Changing the rate or only the letter case skips the search through the stored SSPs,
            // since komoditiDipakai ignores case and such SSPs still match the name.
            if (sKomoditi.compare(sOldKomoditi.trimmed(), Qt::CaseInsensitive) != 0) {
                // A stored SSP keeps the name it was saved under: renaming its
                // commodity would cut it off the list the SSP windows offer.
                const std::optional<bool> used = komoditiDipakai(sOldKomoditi);
                // No answer is treated like a refusal: the rename stops, and the error has already
                // been shown.
                if (!used) return false;
                if (*used) {
                    mv::info(QStringLiteral("Nama Komoditi Tersebut Telah Dipakai, Nama Tidak Dapat Diubah"));
                    return false;
                }
            }
            // Only the first row of that name changes.
            const qint64 changed = cn_.execute(
                QStringLiteral("UPDATE JENIS_KOMODITI SET NAMA_KOMODITI = ?, TARIF_NETTO = ? WHERE rowid = "
                               "(SELECT rowid FROM JENIS_KOMODITI WHERE PASAL = ? AND NAMA_KOMODITI = ? "
                               "ORDER BY rowid LIMIT 1)"),
                {sKomoditi, *rate, CodeSets::Article::PPh22, sOldKomoditi});
            // Zero rows means that PPh22 has no commodity with the old name, for instance because
            // it was deleted in the meantime.
            if (changed == 0) {
                mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
                return false;
            }
            return true;
        }
        const std::optional<QString> code = KomoditiCode::next(cn_);
        if (!code) return false;  // its message was shown
        cn_.execute(
            QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) "
                           "VALUES (?, ?, ?, ?)"),
            {*code, sKomoditi, CodeSets::Article::PPh22, *rate});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// Adds a commodity without a rate, with the next code after the highest one of PPh22. Unlike
// addKomoditi it works out the code itself and leaves TARIF_NETTO unset.
bool CGeneralClass::pAddPenjualan(const QString& sPenjualan) {
    try {
        const QVariant highest =
            cn_.scalar(QStringLiteral("SELECT MAX(KODE_KOMODITI) FROM JENIS_KOMODITI WHERE PASAL = ?"),
                       {CodeSets::Article::PPh22});
        // Kept when PPh22 has no rows yet, where MAX gives a null.
        QString code = QStringLiteral("01");
        if (!vb::IsNull(highest)) {
            const double m = vb::CDbl(highest.toString());
            // A code below 10 gets a leading zero: a highest code of 8 gives "09", and 9 gives
            // "10".
            code = m <= 8 ? QStringLiteral("0") + vb::CStr(m + 1) : vb::CStr(m + 1);
        }
        cn_.execute(QStringLiteral(
                        "INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL) VALUES (?, ?, ?)"),
                    {code, sPenjualan, CodeSets::Article::PPh22});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// Both ends of a period count as inside it. The latest start comes first, so when periods overlap
// the first row is from the newest one, and ptkpRowOn takes that row.
mv::Recordset CGeneralClass::pGetPTKP(const QDate& dtDate) {
    try {
        return cn_.query(QStringLiteral("SELECT * FROM RefPTKP WHERE TglAwal <= ? AND TglAkhir >= ? "
                                        "ORDER BY TglAwal DESC, KdPTKP DESC"),
                         {dtDate, dtDate});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Same rule as for PTKP: first and last day are included and the period that started last leads,
// which is the row umpRowOn returns.
mv::Recordset CGeneralClass::pGetUMP(const QDate& dtDate) {
    try {
        return cn_.query(
            QStringLiteral(
                "SELECT * FROM SETTING_UMP_PPH_ZUVU WHERE TANGGAL_AWAL <= ? AND TANGGAL_AKHIR >= ? "
                "ORDER BY TANGGAL_AWAL DESC, KODE_UMP DESC"),
            {dtDate, dtDate});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

namespace {

// A day that no period covers has no amount: computing with 0 would store a
// wrong tax without a word, so the user is sent to the table instead.
std::optional<mv::Recordset> rowOn(mv::Recordset rs, const QString& table, const QDate& day,
                                   bool* missing = nullptr) {
    // Set before the first return, so that nullopt with missing still false means a failed query,
    // whose message was shown, and nullopt with true means that no period covers the day.
    if (missing) *missing = false;
    if (!rs) return std::nullopt;
    if (rs.recordCount() == 0) {
        if (missing) *missing = true;
        // The table's name fills %1 in both places of the message, once for what is lacking and
        // once for what to complete.
        mv::msgBox(QStringLiteral("Tabel %1 Untuk Tanggal %2 Belum Ada, Silahkan Lengkapi Tabel %1")
                       .arg(table, day.toString(QStringLiteral("dd/MM/yyyy"))),
                   mv::Buttons::Ok, mv::Icon::Exclamation);
        return std::nullopt;
    }
    // The cursor is put on the first row, so the caller can read the columns at once.
    rs.moveFirst();
    return rs;
}

}  // namespace

// Passes the flag through, so a caller can tell a day without a period from a failed query.
std::optional<mv::Recordset> CGeneralClass::ptkpRowOn(const QDate& dtDate, bool* missing) {
    return rowOn(pGetPTKP(dtDate), QStringLiteral("PTKP"), dtDate, missing);
}

std::optional<mv::Recordset> CGeneralClass::umpRowOn(const QDate& dtDate) {
    return rowOn(pGetUMP(dtDate), QStringLiteral("UMP"), dtDate);
}

mv::Recordset CGeneralClass::rsListJasa(int intTglBP, int intMsPjk, int intThPjk) {
    try {
        // QDate takes year, month and day in this order. A day the month does not have, such as 31
        // in February, gives an invalid date and ends as a type mismatch message, before a
        // regulation is looked up.
        const QDate slipDate(intThPjk, intMsPjk, intTglBP);
        if (!slipDate.isValid()) throw mv::typeMismatchError();
        // The regulation in force on the slip date decides the list; the
        // older slip's list stops at the regulation before the 2009 layout.
        const char* table = services::regulationOn(slipDate, services::Forms::Older).table;
        return cn_.query(QStringLiteral("SELECT * FROM %1 WHERE PASAL = ? ORDER BY KODE_KOMODITI ASC")
                             .arg(QLatin1StringView(table)),
                         {CodeSets::Article::PPh23});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// The codes are text, so they are cast for the comparison: "05" becomes 5 and is listed, "04" is
// not.
mv::Recordset CGeneralClass::rsListJasa_PER70_2009() {
    try {
        return cn_.query(
            QStringLiteral("SELECT * FROM %1 WHERE PASAL = ? AND CAST(KODE_KOMODITI AS INTEGER) > 4 "
                           "ORDER BY KODE_KOMODITI ASC")
                .arg(kRefJasaPer70),
            {CodeSets::Article::PPh23});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Chooses the table by tax year and not by slip date, and leaves out the codes 01 to 03. Errors
// are not shown: the caller just gets a default Recordset and must be ready for it.
mv::Recordset CGeneralClass::rsJasaLain(int taxYear) {
    try {
        return cn_.query(
            QStringLiteral("SELECT * FROM %1 WHERE PASAL = ? AND KODE_KOMODITI NOT IN ('01', '02', "
                           "'03') ORDER BY KODE_KOMODITI ASC")
                .arg(QLatin1StringView(services::regulationOfYear(taxYear).table)),
            {CodeSets::Article::PPh23});
    } catch (const mv::Error&) {
        return {};
    }
}

// ---------------------------------------------------------------------------
// Service reference tables

bool CGeneralClass::checkRefJasa(const QString& table) {
    // Finds out whether the table exists by reading it. An empty table counts as present, while
    // any error, whatever its cause, is taken as absent.
    try {
        cn_.scalar(QStringLiteral("SELECT COUNT(KODE_KOMODITI) AS CntNewRefJasa FROM %1").arg(table));
        return true;
    } catch (const mv::Error&) {
        return false;  // no such table
    }
}

// The statement has no IF NOT EXISTS, so a table that is already there gives false; test with
// checkRefJasa first. Code and article together form the key, and codes that differ only in letter
// case count as the same.
bool CGeneralClass::createRefJasa(const QString& table) {
    try {
        cn_.execute(
            QStringLiteral(
                "CREATE TABLE %1 ("
                "KODE_KOMODITI VARCHAR(2) NOT NULL COLLATE NOCASE CHECK (length(KODE_KOMODITI) <= 2), "
                "NAMA_KOMODITI TEXT, "
                "PASAL INTEGER NOT NULL CHECK (PASAL BETWEEN 0 AND 255), "
                "TARIF_NETTO DOUBLE, "
                "CONSTRAINT PkTable PRIMARY KEY (KODE_KOMODITI, PASAL))")
                .arg(table));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

// Takes one row as "code;name;article;rate". For example "05;Jasa;23;4,5" is stored with article
// 23 and rate 4.5. Further items are ignored, and fewer than four give false.
bool CGeneralClass::insertRefJasa(const QString& table, const QString& strData) {
    const QStringList items = strData.split(u';');
    if (items.size() < 4) return false;
    try {
        // Items go in as they stand (not trimmed); the rate may use "," or ".".
        QString rateText = items[3];
        rateText.replace(u',', u'.');
        // Tested after the comma has become a point and before the conversions, so a row without a
        // rate is refused and not stored with a made-up one.
        if (rateText.isEmpty()) return false;
        const qint16 pasal = vb::CInt(items[2]);
        const double rate = vb::CDbl(rateText);
        // Code and article are the key that createRefJasa sets, so inserting the same pair twice
        // fails and gives false without a message.
        cn_.execute(
            QStringLiteral(
                "INSERT INTO %1 (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES (?, ?, ?, ?)")
                .arg(table),
            {items[0], items[1], static_cast<int>(pasal), rate});
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

// From here on, check, create and insert exist once for each of three service tables and differ
// only in the table name they pass on. A table has to be created before rows can be inserted.
bool CGeneralClass::CheckNewRefJasa() {
    return checkRefJasa(kRefJasaPer178);
}
bool CGeneralClass::CheckNewRefJasaPer70_2007() {
    return checkRefJasa(kRefJasaPer70);
}
bool CGeneralClass::CheckNewRefJasaPMK244() {
    return checkRefJasa(kRefJasaPmk244);
}
bool CGeneralClass::CreateNewRefJasa() {
    return createRefJasa(kRefJasaPer178);
}
bool CGeneralClass::CreateNewRefJasaPMK244() {
    return createRefJasa(kRefJasaPmk244);
}
bool CGeneralClass::CreateNewRefJasaPer70_2007() {
    return createRefJasa(kRefJasaPer70);
}
bool CGeneralClass::InsertDataNewRefJasa(const QString& strData) {
    return insertRefJasa(kRefJasaPer178, strData);
}
bool CGeneralClass::InsertDataNewRefJasaPer70_2007(const QString& strData) {
    return insertRefJasa(kRefJasaPer70, strData);
}
bool CGeneralClass::InsertDataNewRefJasaPMK244(const QString& strData) {
    return insertRefJasa(kRefJasaPmk244, strData);
}

QString CGeneralClass::schemaF113203() {
    return FormSchema::shipped(QStringLiteral("F113203"));
}

// Replaces the stored schema text of the form with the shipped one.
bool CGeneralClass::UpdateSchemaF113203() {
    // Without the shipped text there is nothing to write: an empty schema
    // would leave every older return unreadable.
    const QString schema = schemaF113203();
    if (schema.isEmpty()) return false;
    try {
        cn_.execute(QStringLiteral("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = ?"),
                    {schema, QStringLiteral("F113203")});
        // The number of changed rows is not looked at, so true is also returned when refSchForm
        // has no row for the form.
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// Works like checkRefJasa: the count itself does not matter, only whether the statement runs. No
// message is shown, because a table that is not there yet is an expected answer.
bool CGeneralClass::CheckKPPHistory() {
    try {
        cn_.scalar(QStringLiteral("SELECT COUNT(ID_HSTRY) AS CntHstryKPP FROM KPP_HISTORY"));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

// Returns nothing; a failure is only shown. To learn whether the table is there afterwards, call
// CheckKPPHistory.
void CGeneralClass::CreateKPPHistory() {
    try {
        cn_.execute(
            QStringLiteral("CREATE TABLE KPP_HISTORY ("
                           "ID_HSTRY INTEGER CONSTRAINT PkTable PRIMARY KEY AUTOINCREMENT, "
                           "NPWP VARCHAR(15) NOT NULL CHECK (length(NPWP) <= 15))"));
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    }
}

// ---------------------------------------------------------------------------
// Layout test

bool CGeneralClass::IsNewSchema(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                const QString& stringPembetulan, const QString& sNPWP,
                                const QString& sNamaForm) {
    // Any layout other than the first counts as new, so this answer does not tell the later
    // layouts apart. Use LayoutOf where that matters.
    return !LayoutOf(stringZuvuPajak, stringTahunPajak, stringPembetulan, sNPWP, sNamaForm).isFirst();
}

bool CGeneralClass::IsNewSchemaOfLoaded(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                        const QString& stringPembetulan, const QString& sNPWP,
                                        const QString& sNamaForm) {
    return !LayoutOfLoaded(stringZuvuPajak, stringTahunPajak, stringPembetulan, sNPWP, sNamaForm).isFirst();
}

// For returns that should be stored: if none is found, the attempt to read it is shown as an
// error.
CodeSets::Layout CGeneralClass::LayoutOf(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                         const QString& stringPembetulan, const QString& sNPWP,
                                         const QString& sNamaForm) {
    return layoutTest(stringZuvuPajak, stringTahunPajak, stringPembetulan, sNPWP, sNamaForm, true);
}

// For callers that may ask before the return is stored: no row gives a default Layout without a
// message. Other errors are still shown.
CodeSets::Layout CGeneralClass::LayoutOfLoaded(const QString& stringZuvuPajak,
                                               const QString& stringTahunPajak,
                                               const QString& stringPembetulan, const QString& sNPWP,
                                               const QString& sNamaForm) {
    return layoutTest(stringZuvuPajak, stringTahunPajak, stringPembetulan, sNPWP, sNamaForm, false);
}

// Settles the layout in two steps. The period gives a first answer, which stands if it is the
// first layout or no form is named. Otherwise the stored return decides by its number of items. An
// error is shown and gives a default Layout.
CodeSets::Layout CGeneralClass::layoutTest(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                           const QString& stringPembetulan, const QString& sNPWP,
                                           const QString& sNamaForm, bool reportMissing) {
    try {
        // Year and month arrive as text; one that is not a whole number throws and ends in the
        // catch below.
        const int year = wholeNumber(stringTahunPajak);
        const int month = wholeNumber(stringZuvuPajak);
        const CodeSets::Layout period =
            CodeSets::periodLayout(CodeSets::familyOfReturnForm(sNamaForm.trimmed()), month, year);
        // Answers without the database: with no form name there is no return to look up, and a
        // first-layout period needs no look at the stored text.
        if (sNamaForm.trimmed().isEmpty() || period.isFirst()) return period;

        QString sql = QStringLiteral(
            "SELECT KD_FORM, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
            "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?");
        mv::Params p{sNPWP, sNamaForm, QStringLiteral("01"), month, year};
        const QString taxKind = CodeSets::taxKindOfReturnForm(sNamaForm.trimmed());
        // The correction is read only for a form whose tax kind is known. For other forms the
        // search leaves out both conditions, and the text in stringPembetulan is not looked at.
        if (!taxKind.isEmpty()) {
            sql += QStringLiteral(" AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?");
            p << wholeNumber(stringPembetulan) << taxKind;
        }
        const mv::Recordset rs = cn_.query(sql, p);
        if (rs.isEmpty() && !reportMissing) return {};
        // Without a stored return the record set has no current record, and
        // reading it reports so.
        const QVariant datForm = rs.value(QStringLiteral("DAT_FORM"));
        // A row whose DAT_FORM is null has no items to count, so it is an error and not taken as a
        // text with one item.
        if (vb::IsNull(datForm)) throw mv::invalidUseOfNullError();
        // Items are parted by semicolons, so there is one more than there are separators: "a;b;c"
        // has two and counts as 3.
        return CodeSets::layoutOf(rs.value(QStringLiteral("KD_FORM")).toString(), month, year,
                                  datForm.toString().count(u';') + 1);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Same count for a text the caller already holds, so no query is needed. An empty text has no
// semicolon and counts as one item.
CodeSets::Layout CGeneralClass::storedLayout(CodeSets::Layout periodLayout, const QString& datForm) {
    return CodeSets::storedLayout(periodLayout, datForm.count(u';') + 1);
}
