/*
 * Works out an interest slip of eight rows and carries it on to the slip list and the return,
 * where the payee kind in OPTWP (1 resident, 2 non-resident) decides the line. The slip exists in
 * two forms: loaded_ with oldSums_, taken by pAssignOldValues before any edit, and standing_ with
 * present_, taken by pHitJmlDNLN when a save begins to carry. The list step passes on the sums of
 * both, and the return step places one form or the other. beforeCarry has to run first, as it
 * checks the payee kind and fills the present side.
 */
#include "CF113310.h"

#include <algorithm>
#include <vector>

#include "Cells4_2.h"
#include "RateSettings.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113310");
// Both names are matched exactly against the items of the rate settings; getTaxRate picks one of
// them by the payee kind.
const QString kResidentItem = QStringLiteral("WP DN");
const QString kNonResidentItem = QStringLiteral("WP LN");
constexpr int kRateArticle = 4;

// The eight rows: gross, rate, tax, the certificate cell (rows 1a to 4) and
// the placement ticks (rows 1a to 3).
struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
    // Null where the row has no such cell, so test it before use; the same holds for the two
    // ticks.
    const char* certificate;
    const char* domestic;
    const char* abroad;
};
// Rows are also addressed by number: the first five must be those with ticks and the first six
// those with a certificate, as the loops to 5 and aGetNoSKB count on it. The number is also the
// index into the arrays of InterestSlip.
constexpr Row kRows[] = {
    {"B1A3", "B1A4", "B1A5", "NoSKB1", "OPTDN1", "OPTLN1"},
    {"B1B3", "B1B4", "B1B5", "NoSKB2", "OPTDN2", "OPTLN2"},
    {"B1C3", "B1C4", "B1C5", "NoSKB3", "OPTDN3", "OPTLN3"},
    {"B23", "B24", "B25", "NoSKB4", "OPTDN4", "OPTLN4"},
    {"B33", "B34", "B35", "NoSKB5", "OPTDN5", "OPTLN5"},
    {"B43", "B44", "B45", "NoSKB6", nullptr, nullptr},
    {"B53", "B54", "B55", nullptr, nullptr, nullptr},
    {"B63", "B64", "B65", nullptr, nullptr, nullptr},
};

// Row by row gross, rate and tax: the order of the stored text.
const std::vector<slips::NormCell>& normalisation() {
    static const std::vector<slips::NormCell> table = Family4_2::normCells(Family4_2::cellsF113310());
    return table;
}

// The cells the standing slip is read from, row by row its gross, tax and
// two placement ticks (none for rows 4 to 6), then JmlB5 and the payee kind.
constexpr std::size_t kPerRow = 4;
// Eight rows of four cells fill places 0 to 31, so JmlB5 is at 32 and OPTWP at 33. Row 1c, number
// 2, starts at 8: gross 8, tax 9, domestic tick 10, tick abroad 11.
constexpr std::size_t kTotalCell = 8 * kPerRow;
constexpr std::size_t kPayeeCell = kTotalCell + 1;
const std::vector<const char*>& standingCells() {
    static const std::vector<const char*> cells = [] {
        std::vector<const char*> c;
        // Rows without ticks still add two null names, which keeps each row four places wide.
        for (const Row& r : kRows) c.insert(c.end(), {r.gross, r.tax, r.domestic, r.abroad});
        c.push_back("JmlB5");
        c.push_back("OPTWP");
        return c;
    }();
    return cells;
}

QString name(const char* cell) {
    return QString::fromLatin1(cell);
}

// A cell of the slip that a save carries: an empty one stops it.
double carried(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

// A tick counts when it holds 1.
bool ticked(const mv::Recordset& record, const char* cell) {
    if (!cell) return false;
    const QVariant v = record.value(cell);
    return !vb::IsNull(v) && vb::CDbl(v) == 1;
}

}  // namespace

CF113310::CF113310() : Slip4_2(kForm) {}

// One text for both refusals: a new slip in pCreateF113310Hdr and a stored one in payeeKind.
QString CF113310::payeeKindText() {
    return QStringLiteral("Jenis Wajib Pajak Tidak Valid");
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113310::pCreateF113310Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                 const QVariant& dTgl_Setor, int iOptWP) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    // A slip of another payee kind would have its list line and count in C4
    // but reach no interest cell of the return.
    if (iOptWP != 1 && iOptWP != 2) {
        // Refused before startSlip4_2 is called, so no provisional row is written and no leftover
        // one is cleared.
        mv::showError(mv::Error(mv::err::DataError, payeeKindText()));
        return false;
    }
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        QVariantList items =
            headerItems(sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, sNoBukti);
        // Five pairs of ticks, domestic then abroad, follow the header items, and the payee kind
        // comes last. A resident slip starts as 1, 0 in each pair, a non-resident one as 0, 0.
        for (int row = 0; row < 5; ++row) items << (iOptWP == 1 ? 1 : 0) << 0;
        items << iOptWP;
        return items;
    });
}

bool CF113310::pGetF113310(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

LineMap4_2::InterestSlip CF113310::interestSlip(bool asLoaded) const {
    // For the loaded form the amounts and ticks are those kept in loaded_, and only the payee kind
    // is read from the record. For the standing form everything is read from the record.
    LineMap4_2::InterestSlip s = asLoaded ? loaded_ : LineMap4_2::InterestSlip{};
    const std::vector<const char*>& cells = standingCells();
    const auto places = placesOf(cells);
    const auto held = [&](std::size_t c) -> const QVariant& { return heldAt((*places)[c], cells[c]); };
    const auto amount = [&](std::size_t c) { return carried(held(c)); };
    const auto tick = [&](std::size_t c) {
        // The null names of rows 4 to 6 stop here, before a place is looked up for them.
        if (!cells[c]) return false;
        const QVariant& v = held(c);
        return !vb::IsNull(v) && vb::CDbl(v) == 1;
    };
    const QVariant& kind = held(kPayeeCell);
    // An empty kind becomes 0 here without an error; refusing it is left to payeeKind.
    s.payee = vb::IsNull(kind) ? 0 : vb::CInt(kind);
    if (asLoaded) return s;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t c = i * kPerRow;
        // An empty amount throws, whereas an empty tick below counts as not set.
        s.gross[i] = amount(c);
        s.tax[i] = amount(c + 1);
        if (i < 5) {
            s.domestic[i] = tick(c + 2) ? 1 : 0;
            s.abroad[i] = tick(c + 3) ? 1 : 0;
        }
    }
    s.total = amount(kTotalCell);
    return s;
}

bool CF113310::pAssignOldValues() {
    // Cleared first, so that a failure further down does not leave the sums of an earlier slip.
    oldSums_ = {};
    std::vector<const char*> cells;
    for (const Row& r : kRows) {
        cells.push_back(r.gross);
        cells.push_back(r.tax);
    }
    cells.push_back("JmlB5");
    if (!takeOld(cells)) return false;
    // loaded_ keeps its own copy, because the record changes with the first edit while a save
    // still needs the amounts to take back.
    for (std::size_t i = 0; i < 8; ++i) {
        loaded_.gross[i] = old(kRows[i].gross);
        loaded_.tax[i] = old(kRows[i].tax);
    }
    loaded_.total = old("JmlB5");
    return shown([&] {
        for (std::size_t i = 0; i < 5; ++i) {
            loaded_.domestic[i] = ticked(record_, kRows[i].domestic) ? 1 : 0;
            // The last step reads the record itself, not loaded_, and so gives the old sums only
            // while the record is still as loaded.
            loaded_.abroad[i] = ticked(record_, kRows[i].abroad) ? 1 : 0;
        }
        // The sums of the cells as loaded: an empty one fails.
        oldSums_ = LineMap4_2::interestSums(interestSlip(false));
    });
}

bool CF113310::pHitJmlDNLN() {
    // Cleared before the read, so a slip with an empty amount leaves empty sums and not those of
    // an earlier save.
    present_ = {};
    return shown([&] {
        standing_ = interestSlip(false);
        present_ = LineMap4_2::interestSums(standing_);
    });
}

// ---------------------------------------------------------------------------
// Cells

const cells::Table& CF113310::table() const {
    return Family4_2::cellsF113310();
}

void CF113310::lineSet(const char* line) {
    // The row is found by the name of its gross cell. A line added to the cell table needs its row
    // in kRows too, as the search counts on finding one.
    const char* gross = lineCellName(line, cells::Norm::Gross);
    const Row& r = *std::find_if(std::begin(kRows), std::end(kRows),
                                 [gross](const Row& row) { return qstrcmp(row.gross, gross) == 0; });
    // A row under an exemption certificate withholds nothing; a row whose
    // certificate cell was never normalised has none.
    bool exempt = false;
    if (r.certificate) {
        const QVariant number = record_.value(name(r.certificate));
        exempt = !vb::IsNull(number) && !vb::CStr(number).isEmpty();
    }
    // With a gross of 1000 and a rate of 20 the tax is 1000 x 0.2 = 200, or 0 once the row has a
    // certificate number. The rate is divided first, as in CF113309. JmlB5 waits for pHitPjk.
    setLineCell(
        line, cells::Norm::Tax,
        exempt ? 0.0 : lineNumber(line, cells::Norm::Gross) * (lineNumber(line, cells::Norm::Rate) / 100));
}

int CF113310::tick(const char* cell) const {
    try {
        const QVariant v = record_.value(name(cell));
        // Unlike the ticks of interestSlip, an empty cell is an error to the user here; the caller
        // still gets 0, the same as for a tick not set.
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CInt(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

QString CF113310::aGetNoSKB(int iIndex) const {
    // Numbers 0 to 5 are rows 1a to 4. The last two rows have no certificate cell to name, so
    // their numbers give an empty text like any other outside the range.
    if (iIndex < 0 || iIndex > 5) return {};
    return textCell(name(kRows[iIndex].certificate));
}

bool CF113310::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        slips::normalise(record_, normalisation(), "JmlB5");
        const QVariant kind = record_.value(QStringLiteral("OPTWP"));
        // Only a resident slip gets default ticks, domestic set and abroad not, and only where a
        // cell is empty; a tick already stored as 0 or 1 is kept. For any other kind empty ticks
        // stay empty.
        if (!vb::IsNull(kind) && vb::CDbl(kind) == 1)
            for (const Row& r : kRows) {
                if (!r.domestic) continue;
                if (vb::IsNull(record_.value(name(r.domestic)))) record_.setValue(name(r.domestic), 1);
                if (vb::IsNull(record_.value(name(r.abroad)))) record_.setValue(name(r.abroad), 0);
            }
        // Filling the cell changes no row's tax: lineSet treats an empty text and Null alike, as
        // no certificate.
        for (const Row& r : kRows)
            if (r.certificate && vb::IsNull(record_.value(name(r.certificate))))
                record_.setValue(name(r.certificate), QString());
        if (vb::IsNull(record_.value(QStringLiteral("B62"))))
            record_.setValue(QStringLiteral("B62"), QString());
    });
}

bool CF113310::getTaxRate() {
    // A failed read leaves the rates alone, while a good read without rows sets all eight to 0. As
    // the record is written directly, lineSet does not run and the taxes keep their values.
    const std::optional<QList<RateSettings::Row>> rates = RateSettings::rowsOf(cn_, kRateArticle, kForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        if (rates->isEmpty()) {
            for (const Row& r : kRows) record_.setValue(name(r.rate), 0.0);
            return;
        }
        const QVariant kind = record_.value(QStringLiteral("OPTWP"));
        // An empty kind counts as 0 and matches neither item, so the rates stay as they were. The
        // payee kind must therefore be in the record before this is called.
        const double k = vb::IsNull(kind) ? 0 : vb::CDbl(kind);
        // In the reader's order, so that a later row of the item wins.
        for (const RateSettings::Row& row : *rates)
            if ((k == 1 && row.item == kResidentItem) || (k == 2 && row.item == kNonResidentItem))
                for (const Row& r : kRows) record_.setValue(name(r.rate), vb::CDbl(row.grossRate));
    });
}

// ---------------------------------------------------------------------------
// Carries

int CF113310::payeeKind() const {
    const QVariant& kind = heldAt((*placesOf(standingCells()))[kPayeeCell], "OPTWP");
    // Compared as a double, so that a kind such as 1.4 is refused; CInt would round it to 1 and
    // let it pass.
    const double k = vb::IsNull(kind) ? 0 : vb::CDbl(kind);
    if (k != 1 && k != 2) throw mv::Error(mv::err::DataError, payeeKindText());
    return static_cast<int>(k);
}

bool CF113310::beforeCarry() {
    // The kind is checked for a deletion too, since its amounts also have to be placed by kind. A
    // deletion then skips the present sums, so an empty amount in the record does not stop it
    // here.
    if (!shown([&] { payeeKind(); })) return false;
    return deleting() || pHitJmlDNLN();
}

bool CF113310::pUpdD113206() {
    // The gross comes from present_, so pHitJmlDNLN must have run for this slip; the tax is read
    // from JmlB5 directly. If that cell is empty, nothing is written to the list.
    std::optional<double> tax;
    if (!shown([&] { tax = carried(heldAt((*placesOf(standingCells()))[kTotalCell], "JmlB5")); }))
        return false;
    return writeListLine(0, present_.gross, *tax, oldSums_.gross, old("JmlB5"));
}

// Older 1a (resident) or 1b (non-resident), and in a 2009 return also the
// 2009 line 1 by row (LineMap4_2::interestSlip).
LineMap4_2::Placements CF113310::placements(CodeSets::Layout layout, bool asLoaded) const {
    // Called for its exception alone: a slip of another kind must not reach the line map.
    payeeKind();
    // A save's return step reads the slip as its checks read it.
    if (!asLoaded && carrying()) return LineMap4_2::interestSlip(standing_, layout);
    // Outside a save the standing form is read afresh, and the loaded form combines loaded_ with
    // the kind now in the record.
    return LineMap4_2::interestSlip(interestSlip(asLoaded), layout);
}

namespace {
// Reads kForm while globals are being built, so it has to stay below it in this file.
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113310>(); });
}  // namespace
