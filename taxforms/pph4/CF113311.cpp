/*
 * Keeps a slip for share sales on a stock exchange: two rows of gross, rate and tax, plus the name
 * of the exchange. The slip is created or loaded into record_, and its amounts and exchange are
 * then remembered as old values. Setting a gross or a rate recomputes that row's tax, and pHitPjk
 * brings the cells and JmlB5 into order. A save then carries the slip into two lists, a broker
 * list and a daily list kept per exchange, whose totals move by the difference from the old
 * values. The old values must therefore be taken after loading and before any edit, or the totals
 * move by the wrong amount.
 */
#include "CF113311.h"

#include "Bursa4_2.h"
#include "CD113207.h"
#include "CD113208.h"
#include "Cells4_2.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// Must stay above the registration at the end of the file: objects at namespace scope are
// initialised in the order they are written, and the registration builds its key from this text at
// start-up.
const QString kForm = QStringLiteral("F113311");
constexpr int kRateArticle = 4;
const QString kBrokerList = QStringLiteral("D113208");
const QString kDailyList = QStringLiteral("D113207");

struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
};
constexpr Row kRows[] = {{"B13", "B14", "B15"}, {"B23", "B24", "B25"}};

}  // namespace

CF113311::CF113311() : Slip4_2(kForm) {}

// The message beforeCarry raises when a slip is saved without an exchange name.
QString CF113311::missingExchangeText() {
    return QStringLiteral("Nama Bursa Harus Diisi");
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113311::pCreateF113311Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sUserName, const QString& sNmWP,
                                 const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    // The header values carry no names, so their order is what ties each to its item; keep it when
    // adding one. The slip number is not among them, as it travels as its own argument.
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor};
    });
}

// The slip is found by taxpayer number, period, correction and slip number alone. The remaining
// arguments have no influence on which slip is loaded or on its contents.
bool CF113311::pGetF113311(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

// Finds a slip by number and correction without knowing its month or year, unlike pGetF113311. The
// result is built in a local recordset first, so a failed lookup leaves the slip already held in
// record_ as it was.
bool CF113311::pGetBukti(const QString& sNPWP, const QString& NoBukti, const QString& Pembetulan) {
    try {
        mv::Recordset rows =
            cn_.query(QStringLiteral(
                          "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND NOBUKTI = ? "
                          "AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {sNPWP, kForm, NoBukti, int(vb::CInt(Pembetulan))});
        mv::Recordset record = builder_.pBuildSPT(kForm, rows);
        if (!record) {
            const Unreadable u = unreadable(0, 0, 0);
            throw mv::Error(u.number, u.text);
        }
        // A record without rows is accepted and the method still returns true; it just has no
        // first row to move to.
        if (!record.isEmpty()) record.moveFirst();
        record_ = record;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// The exchange is read into a local and kept only once takeOld has succeeded, so a failure does
// not leave a new exchange name beside old amounts. An empty cell becomes an empty name, which
// exchangeChanged treats as no earlier exchange.
bool CF113311::pAssignOldValues() {
    QString bursa;
    if (!shown([&] {
            const QVariant v = record_.value(QStringLiteral("BURSA"));
            bursa = vb::IsNull(v) ? QString() : vb::CStr(v);
        }))
        return false;
    if (!takeOld({"B13", "B14", "B15", "B23", "B24", "B25"})) return false;
    oldBursa_ = bursa;
    return true;
}

// ---------------------------------------------------------------------------
// Cells

const cells::Table& CF113311::table() const {
    return Family4_2::cellsF113311();
}

// Finds the rate and gross cells of the row that was set and writes the tax into the same row. A
// gross of 1,000,000 at a rate of 0.5 gives 0.5 x 1,000,000 / 100 = 5,000. No rounding happens at
// this point.
void CF113311::lineSet(const char* line) {
    const auto cell = [&](cells::Norm norm) { return lineCellName(line, norm); };
    record_.setValue(QString::fromLatin1(cell(cells::Norm::Tax)),
                     number(cell(cells::Norm::Rate)) * number(cell(cells::Norm::Gross)) / 100);
}

// An empty cell counts as an error here, and the caller gets an empty name. pAssignOldValues reads
// the same cell but accepts it empty.
QString CF113311::aBursa() const {
    QString name;
    shown([&] {
        const QVariant v = record_.value(QStringLiteral("BURSA"));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        name = vb::CStr(v);
    });
    return name;
}

bool CF113311::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    // Built on the first call and shared by later ones, since the cell layout is the same for
    // every slip of this form.
    static const std::vector<slips::NormCell> kCells = Family4_2::normCells(Family4_2::cellsF113311());
    return shown([&] { slips::normalise(record_, kCells, "JmlB5"); });
}

bool CF113311::getTaxRate() {
    return defaultRates(kRateArticle, kForm, {"B14", "B24"}, {"B14", "B24"});
}

// ---------------------------------------------------------------------------
// Stock exchanges

mv::Recordset CF113311::getBursa() {
    // A failed query gives a default-constructed recordset, not an exception, so callers must test
    // the result before reading it.
    try {
        return bursa::names(cn_);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// A failed lookup counts as not free, so false does not prove that the name is taken. Use
// pBursaFree where the two must be told apart.
bool CF113311::checkBursa(const QString& sNamaBursa) {
    return pBursaFree(sNamaBursa).value_or(false);
}

// Gives three outcomes: true for free, false for taken, and no value when the lookup failed and
// its message has been shown.
std::optional<bool> CF113311::pBursaFree(const QString& sNamaBursa) {
    try {
        return bursa::isFree(cn_, sNamaBursa);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CF113311::addBursa(const QString& sNamaBursa) {
    return shown([&] { bursa::add(cn_, sNamaBursa); });
}

// No value means the lookup failed; it is kept apart from the ids, so no number has to serve as an
// error mark.
std::optional<qint16> CF113311::pGetIndexBursa(const QString& sNamaBursa) {
    try {
        return bursa::idOf(cn_, sNamaBursa);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Carries

bool CF113311::beforeCarry() {
    // A deletion needs no exchange in the record: listDeletion works from the name handed to
    // pDeleteF113311 or from the old one.
    if (deleting()) return true;
    return shown([&] {
        const QVariant v = record_.value(QStringLiteral("BURSA"));
        // A name made of blanks counts as missing, because the text is trimmed before the test.
        // The trimmed text is not written back.
        if (vb::IsNull(v) || vb::CStr(v).trimmed().isEmpty())
            throw mv::Error(mv::err::DataError, missingExchangeText());
    });
}

// A slip loaded without an exchange does not count as moved: there is no daily list its old
// amounts would have to leave.
bool CF113311::exchangeChanged() const {
    // Compared as exact text, letter case included.
    return !oldBursa_.isEmpty() && oldBursa_ != textOrEmpty("BURSA");
}

bool CF113311::pDeleteF113311(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                              int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                              const QString& sJnsPjk, const QString& strBursa) {
    // Set before pDel, because listDeletion takes no arguments and reads the exchange from this
    // member. Each deletion overwrites it, with an empty name too.
    deletedBursa_ = strBursa;
    return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
}

// The slip's lines of both lists under its old number, the daily line
// whatever exchange it names: the lines written next take the end of their
// lists.
bool CF113311::listRemoval() {
    const Period& p = period();
    CD113208 broker;
    // When the broker list's removal fails, the daily list is left untouched.
    if (!broker.pDeleteD113208Coll(kBrokerList, p.month, p.year, p.corr, oldNoBukti(), 0)) return false;
    CD113207 daily;
    return daily.pDeleteD113207Coll(kDailyList, p.month, p.year, p.corr, oldNoBukti(), 0);
}

// The store deleted the slip's row with its daily line; its other lines
// go, and the totals of the broker list and of strBursa's daily list lose
// what the lines taken out held, as the slip's saves moved them: a deletion
// reads none of the lines left, however many.
bool CF113311::listDeletion() {
    const Period& p = period();
    QList<store::TakenLine> brokerLines;
    CD113208 broker;
    if (!broker.removeTaking(p.month, p.year, p.corr, oldNoBukti(), 0, brokerLines)) return false;
    // The header has to be loaded before takeOut, which lowers its totals, and pUpdate then stores
    // them.
    if (!broker.pGetInduk(p.npwp, p.month, p.year, p.corr)) return false;
    if (!broker.takeOut(brokerLines) || !broker.pUpdate()) return false;
    // Starts from the lines the store already took out together with the slip. With an empty list,
    // their amounts would stay in the daily totals.
    QList<store::TakenLine> dailyLines = store_.takenLines();
    CD113207 daily;
    if (!daily.removeTaking(p.month, p.year, p.corr, oldNoBukti(), 0, dailyLines)) return false;
    // A deletion that names no exchange takes the stored slip's.
    const QString exchange = deletedBursa_.isEmpty() ? oldBursa_ : deletedBursa_;
    if (!daily.pGetInduk(p.npwp, p.month, p.year, p.corr, exchange)) return false;
    return daily.takeOut(exchange, dailyLines) && daily.pUpdate();
}

bool CF113311::pUpdD113208() {
    // Leaving the lambda early raises no error, so shown still reports success. This flag tells
    // such a stop from a completed carry and turns true only through the final update.
    bool done = false;
    if (!shown([&] {
            const Period p = recordPeriod();
            const auto& line = Family4_2::cellsD113208Coll();
            const QVariant slipNo = copied(line, "NOBUKTI");
            const QVariant date = copied(line, "TGL_POTONG");
            const QVariant bursa = copied(line, "BURSA");
            // Checked before anything is written, so a slip lacking its number, date or exchange
            // leaves no line in the list.
            if (vb::IsNull(slipNo) || vb::IsNull(date) || vb::IsNull(bursa))
                throw mv::invalidUseOfNullError();
            // The shares' amounts moved by difference are the cells the line copies.
            const char* founderCell = cells::sourceOf(line, "SP");
            const char* otherCell = cells::sourceOf(line, "BSP");
            const double founder = number(founderCell);
            const double other = number(otherCell);
            const double total = number(cells::sourceOf(line, "PPH"));
            CD113208 list;
            if (!list.pCreateD113208Hdr(p.month, p.year, p.corr, 0, vb::CStr(slipNo),
                                        copiedText(line, "NPWPdetails"), copiedText(line, "ALMdetails"),
                                        copiedText(line, "NMdetails"), date.toDate(), vb::CStr(bursa),
                                        founder, other, 0, total))
                return;
            list.pAssignStatus(bAddData_, bEditData_, bDeleteData_);
            // The line was written under the record's own period, while the totals belong to the
            // carry period.
            if (!list.pGetInduk(p.npwp, period().month, period().year, period().corr)) return;
            // TotPPh moves by the rows' taxes; the line shows JmlB5, their sum.
            const double founderTax = number("B15");
            const double otherTax = number("B25");
            // A changed slip moves the totals by the difference: a founder amount going from
            // 10,000,000 to 12,000,000 adds 2,000,000, and a tax going from 50,000 to 60,000 adds
            // 10,000. Otherwise the full amounts are passed on.
            const bool moved = changing()
                                   ? list.pHitDaftar(founder - old(founderCell), other - old(otherCell), 0,
                                                     (founderTax - old("B15")) + (otherTax - old("B25")))
                                   : list.pHitDaftar(founder, other, 0, founderTax + otherTax);
            if (!moved) return;
            done = list.pUpdate();
        }))
        return false;
    return done;
}

bool CF113311::pUpdD113207() {
    // Stays false on every early exit below, including those that raise no error.
    bool done = false;
    if (!shown([&] {
            const Period p = recordPeriod();
            const Period& at = period();
            const auto& line = Family4_2::cellsD113207Coll();
            const QVariant slipNo = copied(line, "NOBUKTI");
            const QVariant date = copied(line, "TGL_POTONG");
            const QVariant bursa = copied(line, "BURSA");
            if (vb::IsNull(slipNo) || vb::IsNull(date) || vb::IsNull(bursa))
                throw mv::invalidUseOfNullError();
            const QString exchange = vb::CStr(bursa);
            const char* founderCell = cells::sourceOf(line, "JmlShmPdr");
            const char* otherCell = cells::sourceOf(line, "JmlBkShmPdr");
            const double founder = number(founderCell);
            const double other = number(otherCell);
            CD113207 list;
            // The first slip of an exchange without a header in the period
            // makes it, with the agent of the slip and today's date. The
            // header is loaded before the line is written (the line touches
            // no header): when the carry period is the slip's, as in a save,
            // that one read also tells whether the header is there.
            const bool samePeriod = at.month == p.month && at.year == p.year && at.corr == p.corr;
            if (!list.pGetInduk(p.npwp, at.month, at.year, at.corr, exchange)) return;
            std::optional<bool> has;
            if (samePeriod)
                has = !list.rs4_2Form().isEmpty();
            else
                has = list.pCheckHdr(p.npwp, p.month, p.year, p.corr, exchange);
            // No value means the header check itself failed. Going on would risk making a second
            // header for the same exchange and period.
            if (!has) return;
            if (!*has) {
                if (!list.pCreateHdrInduk(p.month, p.year, p.corr, exchange, p.npwp, textOrEmpty("ALM"),
                                          textOrEmpty("NmWP"), mv::clock().today()))
                    return;
                // The first read found no header, so the new one must be loaded before its totals
                // can move. With differing periods, the header loaded earlier belongs to the carry
                // period and is not read again.
                if (samePeriod && !list.pGetInduk(p.npwp, at.month, at.year, at.corr, exchange)) return;
            }
            // The daily list's line keeps no payee.
            if (!list.pCreateD113207Hdr(p.month, p.year, p.corr, 0, vb::CStr(slipNo), QString(), QString(),
                                        QString(), date.toDate(), exchange, founder, other, 0,
                                        founder + other))
                return;
            list.pAssignStatus(bAddData_, bEditData_, bDeleteData_);
            const bool moved = exchangeChanged();
            bool added = false;
            // Suppose a slip of 300 and 200 becomes 500 and 200. On the same exchange its total
            // moves by 200; if the exchange changed as well, the new one gains 700 and the old one
            // loses 500. The fourth amount is the sum of both share amounts, where the broker list
            // has the tax.
            if (changing() && !moved) {
                const double founderChange = founder - old(founderCell);
                const double otherChange = other - old(otherCell);
                added = list.pHitDaftar(founderChange, otherChange, 0, founderChange + otherChange);
            } else {
                // A move to another exchange brings the whole amounts.
                added = list.pHitDaftar(founder, other, 0, founder + other);
            }
            if (!added || !list.pUpdate()) return;
            // The new exchange must be stored by this point, since the same list object is now
            // loaded with the old exchange's header.
            if (moved && !bDeleteData_) {
                // The whole old amounts leave the old exchange.
                if (!list.pGetInduk(p.npwp, at.month, at.year, at.corr, oldBursa_)) return;
                // The old amounts are passed as positive numbers; the deletion status is what
                // makes pHitDaftar take them off.
                list.pAssignStatus(false, false, true);
                const double founderOld = old(founderCell);
                const double otherOld = old(otherCell);
                if (!list.pHitDaftar(founderOld, otherOld, 0, founderOld + otherOld)) return;
                if (!list.pUpdate()) return;
            }
            done = true;
        }))
        return false;
    return done;
}

// Lines 2a and 2b of either layout, whatever the exchange; each rate by the
// line rule with its item of F113311.
LineMap4_2::Placements CF113311::placements(CodeSets::Layout layout, bool asLoaded) const {
    // The loaded amounts are those pAssignOldValues took, the others are read from the record as
    // it stands. Both go in as gross and tax pairs, first row before second, so the two results
    // can be compared.
    if (asLoaded) return LineMap4_2::shareSaleSlip(old("B13"), old("B15"), old("B23"), old("B25"), layout);
    return LineMap4_2::shareSaleSlip(number("B13"), number("B15"), number("B23"), number("B25"), layout);
}

namespace {
// Runs at program start and lets a slip of this form be created from its form key alone.
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113311>(); });
}  // namespace
