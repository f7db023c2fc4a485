/*
 * Keeps the daily share-sale list, where a period has one header per stock exchange, on top of a
 * ListCore. Headers are picked by testing the exchange item inside their stored text, and an
 * exchange's lines by the month, year and exchange that start theirs. Lines are written and
 * removed in storage by slip number, while the totals change in the loaded header record until
 * pUpdate stores it and lets the header go. Failures are shown or recorded here and come back as
 * false or as no value.
 */
#include "CD113207.h"

#include "Cells4_2.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using lists::itemAt;
using lists::sameName;

namespace {

constexpr QLatin1StringView kForm{"D113207"};
// The place of the exchange's name in the header's text.
int bursaItem() {
    // Looked up by cell name once and kept, since the header tests ask for it row by row.
    static const int item = Family4_2::placeOf(Family4_2::cellsD113207(), "BURSA");
    return item;
}

// The header of the exchange: its BURSA item is the name.
lists::ListCore::HeaderTest exchangeTest(const QString& exchange) {
    // The name is captured by value, so the test stays usable after the caller's string is gone.
    return [exchange](const QStringList& items) { return sameName(itemAt(items, bursaItem()), exchange); };
}

// The header's totals, each with the line cell it sums.
const std::vector<lists::TotalColumn>& totals() {
    // The order of these columns is also the order in which pHitDaftar must give its amounts.
    static const std::vector<lists::TotalColumn> t =
        Family4_2::totalsOf(Family4_2::cellsD113207(), Family4_2::cellsD113207Coll());
    return t;
}

}  // namespace

CD113207::CD113207()
    : list_(kForm, QStringLiteral("Daftar Harian Penjualan Saham"), QString(CodeSets::TaxKind::PPh4_2)) {}

CD113207::~CD113207() = default;

QString CD113207::formCode() const {
    return QString(kForm);
}

void CD113207::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

bool CD113207::pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sBursa,
                               const QString& sNPWP, const QString& sAlamat, const QString& sNmWP,
                               const QDate& dTgl_Rekam) {
    mv::ActionScope scope;
    try {
        const mv::Connection& cn = list_.connection();
        // The kinds are stored as text; the cast compares them as numbers, since as text "100"
        // would rank below "99" and a number would be given out again.
        const QVariant highest = cn.scalar(
            QStringLiteral("SELECT MAX(CAST(JENIS_DOKUMEN AS INTEGER)) FROM DS_FORM_INDUK WHERE NPWP = ? "
                           "AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
            {sNPWP, QString(kForm), iMsPjk, iThPjk, iCorrSeq});
        // Padded to two digits: a highest kind of 9 gives "10". No header yet makes the maximum
        // Null, and the first kind comes from CodeSets.
        const QString kind =
            highest.isNull() ? CodeSets::exchangeHeaderKind(1)
                             : QStringLiteral("%1").arg(highest.toLongLong() + 1, 2, 10, QLatin1Char('0'));
        // The values follow the order of the header's cells; the four closing zeros are the
        // totals, which pHitDaftar later moves.
        const QString text = store::composeText(
            cn, QString(kForm), {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, sBursa, 0, 0, 0, 0});
        const QString recorded = mv::stored::dateText(dTgl_Rekam);
        list_.insertHeader(sNPWP, kind, iMsPjk, iThPjk, iCorrSeq, text, recorded);
    } catch (const mv::Error& e) {
        // Every way out settles the scope: an error at any step ends in fail, and commit is
        // reached only after the header is inserted.
        return scope.fail(e);
    }
    return scope.commit();
}

std::optional<bool> CD113207::pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                        const QString& sBursa) {
    try {
        // A period holds a header per exchange, a few rows: read on the kept
        // statement every share-sale save asks it again.
        mv::Recordset headers = list_.connection().query(
            QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
            {sNPWP, QString(kForm), iMsPjk, iThPjk, iCorrSeq});
        if (headers.isEmpty()) return false;
        // The exchange is one item within DAT_FORM, so rows are split and compared here, by the
        // same rule exchangeTest uses to load a header.
        for (headers.moveFirst(); !headers.eof(); headers.moveNext())
            if (sameName(itemAt(headers.value(0).toString().split(u';'), bursaItem()), sBursa)) return true;
        return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        // Kept apart from false: a caller that took a failed query for a missing header would go
        // on to pCreateHdrInduk, which does not look for an existing one, and give the exchange a
        // second header.
        return std::nullopt;
    }
}

bool CD113207::pCreateD113207Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QDate& dTgl_Potong, const QString& dbursa, double dJmlSP,
                                 double dJmlBSP, double dJmlObh, double dPphDiptg) {
    Q_UNUSED(sNPWPLT);
    Q_UNUSED(sAlmLt);
    Q_UNUSED(sNmWPLT);
    return list_.writeSlipLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, [&](const QVariant& seq) {
        // Month, year and exchange must stay the first three cells, because the line searches
        // match on exactly that start; moving one would hide the line from the exchange's totals.
        // The SEQ comes from the core.
        return QVariantList{iMsPjk,
                            iThPjk,
                            dbursa,
                            dTgl_Potong.isValid() ? QVariant(dTgl_Potong) : QVariant(),
                            sNoBukti,
                            seq,
                            dJmlSP,
                            dJmlBSP,
                            dJmlObh,
                            dPphDiptg,
                            QStringLiteral("TF")};
    });
}

bool CD113207::pGetInduk(const QString& sNPWP, int bulan, int tahun, int Pembetulan, const QString& sBursa) {
    // The period can hold several headers, so the test picks the one of this exchange.
    return list_.loadHeader(sNPWP, bulan, tahun, Pembetulan, exchangeTest(sBursa));
}

bool CD113207::pGetD113207(const QString& sNPWP, int bulan, int tahun, int Pembetulan,
                           const QString& sBursa) {
    // The line's month, year and exchange lead its text.
    QString prefix;
    try {
        // The closing semicolon ends the exchange item, so a longer name with the same beginning
        // does not match. The join can raise, and doing it before the load leaves the earlier
        // header and lines untouched.
        prefix = mv::stored::join({bulan, tahun, sBursa}) + u';';
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    mv::Recordset lines =
        list_.loadWithLines(sNPWP, bulan, tahun, Pembetulan, 0, prefix, exchangeTest(sBursa));
    // The lines held before stay in coll1_ when the load fails.
    if (lines.isNull()) return false;
    coll1_ = lines;
    return true;
}

bool CD113207::pUpdate() {
    // The result is kept before the release, which happens even when storing failed; a second try
    // therefore starts with pGetInduk again.
    const bool stored = list_.store();
    list_.release();
    return stored;
}

bool CD113207::pDeleteD113207Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
}

bool CD113207::pPPhPs4(int nrec) {
    Q_UNUSED(nrec);
    // Sums the lines in coll1_, so pGetD113207 must have loaded them for the exchange of the
    // header.
    return list_.recompute(coll1_, totals());
}

// The start of an exchange's line texts: the line's month, year and
// exchange lead its text. Nothing, with the message shown, when the exchange
// cannot be stored.
std::optional<QString> CD113207::exchangePrefix(const QString& sBursa) const {
    try {
        // Month and year are those of the loaded header, not arguments, so pGetInduk has to come
        // before any method that uses this prefix.
        return mv::stored::join({list_.month(), list_.year(), sBursa}) + u';';
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CD113207::resumTotals(const QString& sBursa) {
    const std::optional<QString> prefix = exchangePrefix(sBursa);
    // Without a prefix the answer is false and the totals stay as they were.
    return prefix && list_.recomputeStored(0, totals(), *prefix);
}

bool CD113207::removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                            QList<store::TakenLine>& taken) {
    // Lines go by slip number whatever exchange they name, so taken may hold lines of several
    // exchanges; takeOut sorts them out by prefix.
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, std::nullopt, &taken);
}

bool CD113207::takeOut(const QString& sBursa, const QList<store::TakenLine>& taken) {
    const std::optional<QString> prefix = exchangePrefix(sBursa);
    // The prefix limits the subtraction to this exchange's lines, so the same taken list can serve
    // another exchange after its own pGetInduk.
    return prefix && list_.takeOut(0, totals(), taken, *prefix);
}

bool CD113207::pHitDaftar(double jSP, double jBSP, double jObjPPh, double jPPh) {
    // Amounts pair with the totals by position. With the add flag set, 500, 200, 0 and 700 raise
    // the four totals by those amounts; with the delete flag alone they lower them.
    return list_.moveBy(Family4_2::changesOf(totals(), {jSP, jBSP, jObjPPh, jPPh}));
}

bool CD113207::pGetBuktiLampiran(const QString& NoBukti, int Pembetulan) {
    return list_.loadNumberLines(NoBukti, Pembetulan);
}

QVariant CD113207::aNPWP() const {
    return list_.headerCell(QStringLiteral("NPWP"));
}

QString CD113207::aBursa() const {
    const QVariant v = list_.headerCell(QStringLiteral("BURSA"));
    // Null and Empty both count as unreadable: the error is shown and the text stays empty, so
    // callers must not take it for an exchange.
    if (vb::IsNull(v) || vb::IsEmpty(v)) {
        mv::showError(mv::invalidUseOfNullError());
        return {};
    }
    return v.toString();
}

namespace {
// Entered during static initialisation, so the list class can be made from its form code.
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(QString(kForm)),
                                            [] { return std::make_unique<CD113207>(); });
}  // namespace

bool CD113207::sumStored(const QString& sBursa) {
    const std::optional<QString> prefix = exchangePrefix(sBursa);
    // Needs the exchange's header loaded, for the prefix as well as for the totals it fills;
    // pUpdate then stores them.
    return prefix && list_.recomputePaged(0, totals(), *prefix);
}
