#include "CF113310.h"

#include <vector>

#include "RateSettings.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113310");
const QString kResidentItem = QStringLiteral("WP DN");
const QString kNonResidentItem = QStringLiteral("WP LN");
constexpr int kRateArticle = 4;

// The eight rows: gross, rate, tax, the certificate cell (rows 1a to 4) and
// the placement ticks (rows 1a to 3).
struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
    const char* certificate;
    const char* domestic;
    const char* abroad;
};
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

const std::vector<slips::NormCell>& normalisation() {
    static const std::vector<slips::NormCell> table = [] {
        std::vector<slips::NormCell> t;
        for (const Row& r : kRows) {
            t.push_back({r.gross, slips::Norm::Gross});
            t.push_back({r.rate, slips::Norm::Rate});
            t.push_back({r.tax, slips::Norm::Tax});
        }
        return t;
    }();
    return table;
}

QString name(const char* cell) {
    return QString::fromLatin1(cell);
}

// A cell of the slip that a save carries: an empty one stops it.
double carried(const mv::Recordset& record, const char* cell) {
    const QVariant v = record.value(name(cell));
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

// A tick counts when it holds 1.
bool ticked(const mv::Recordset& record, const char* cell) {
    if (!cell) return false;
    const QVariant v = record.value(name(cell));
    return !vb::IsNull(v) && vb::CDbl(v) == 1;
}

// The 2009 line 1 cells of a row: 1a placed abroad, 1a domestically, 1b
// (Bank Indonesia certificates), 1c (current-account service).
struct Line1 {
    const char* base;
    const char* rate;
    const char* tax;
};
constexpr Line1 kDomestic2009{"B1a31_2", "B1a41_2", "B1a51_2"};
constexpr Line1 kAbroad2009{"B1a32_2", "B1a42_2", "B1a52_2"};
constexpr Line1 kCertificates2009{"B1b3_2", "B1b4_2", "B1b5_2"};
constexpr Line1 kGiro2009{"B1C3_2", "B1C4_2", "B1C5_2"};

// Rows 1a to 3 (1 to 5 here) by their abroad tick, row 4 (Bank Indonesia
// certificates) to 1b, row 5 (current accounts) to 1c, row 6 to 1a
// domestically.
const Line1& line1Of(int row, bool abroad) {
    if (row <= 5) return abroad ? kAbroad2009 : kDomestic2009;
    if (row == 6) return kCertificates2009;
    if (row == 7) return kGiro2009;
    return kDomestic2009;
}

}  // namespace

CF113310::CF113310() : Slip4_2(kForm) {}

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
        mv::showError(mv::Error(mv::err::DataError, payeeKindText()));
        return false;
    }
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        QVariantList items =
            headerItems(sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, sNoBukti);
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

CF113310::InterestSums CF113310::sumsOfRecord() const {
    InterestSums s;
    int row = 0;
    for (const Row& r : kRows) {
        ++row;
        const double gross = carried(record_, r.gross);
        const double tax = carried(record_, r.tax);
        // Rows 4 to 6 are always domestic; a row ticked both ways counts in
        // both halves, neither way in neither.
        if (row > 5 || ticked(record_, r.domestic)) {
            s.domesticGross = s.domesticGross + gross;
            s.domesticTax = s.domesticTax + tax;
        }
        if (ticked(record_, r.abroad)) {
            s.abroadGross = s.abroadGross + gross;
            s.abroadTax = s.abroadTax + tax;
        }
        s.totalGross = s.totalGross + gross;
    }
    return s;
}

bool CF113310::pAssignOldValues() {
    oldSums_ = {};
    std::vector<const char*> cells;
    for (const Row& r : kRows) {
        cells.push_back(r.gross);
        cells.push_back(r.tax);
    }
    cells.push_back("JmlB5");
    if (!shown([&] {
            const InterestSums sums = sumsOfRecord();
            std::array<bool, 8> abroad{};
            for (std::size_t i = 0; i < abroad.size(); ++i) abroad[i] = ticked(record_, kRows[i].abroad);
            oldSums_ = sums;
            oldAbroad_ = abroad;
        }))
        return false;
    return takeOld(cells);
}

bool CF113310::pHitJmlDNLN() {
    present_ = {};
    return shown([&] { present_ = sumsOfRecord(); });
}

// ---------------------------------------------------------------------------
// Cells

void CF113310::setOperand(int row, Operand which, const QVariant& v) {
    const Row& r = kRows[row];
    shown([&] {
        record_.setValue(name(which == Operand::Gross ? r.gross : r.rate), slips::entryDouble(v));
        const auto operand = [&](const char* cell) {
            const QVariant value = record_.value(name(cell));
            if (vb::IsNull(value)) throw mv::invalidUseOfNullError();
            return vb::CDbl(value);
        };
        // A row under an exemption certificate withholds nothing; a row whose
        // certificate cell was never normalised has none.
        bool exempt = false;
        if (r.certificate) {
            const QVariant number = record_.value(name(r.certificate));
            exempt = !vb::IsNull(number) && !vb::CStr(number).isEmpty();
        }
        record_.setValue(name(r.tax), exempt ? 0.0 : operand(r.gross) * (operand(r.rate) / 100));
    });
}

void CF113310::setTax(const char* cell, const QVariant& v) {
    shown([&] { record_.setValue(name(cell), slips::entryDouble(v)); });
}

int CF113310::tick(const char* cell) const {
    try {
        const QVariant v = record_.value(name(cell));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CInt(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

QString CF113310::aGetNoSKB(int iIndex) const {
    if (iIndex < 0 || iIndex > 5) return {};
    return textCell(name(kRows[iIndex].certificate));
}

bool CF113310::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        slips::normalise(record_, normalisation(), "JmlB5");
        const QVariant kind = record_.value(QStringLiteral("OPTWP"));
        if (!vb::IsNull(kind) && vb::CDbl(kind) == 1)
            for (const Row& r : kRows) {
                if (!r.domestic) continue;
                if (vb::IsNull(record_.value(name(r.domestic)))) record_.setValue(name(r.domestic), 1);
                if (vb::IsNull(record_.value(name(r.abroad)))) record_.setValue(name(r.abroad), 0);
            }
        for (const Row& r : kRows)
            if (r.certificate && vb::IsNull(record_.value(name(r.certificate))))
                record_.setValue(name(r.certificate), QString());
        if (vb::IsNull(record_.value(QStringLiteral("B62"))))
            record_.setValue(QStringLiteral("B62"), QString());
    });
}

bool CF113310::getTaxRate() {
    const std::optional<QList<RateSettings::Row>> rates = RateSettings::rowsOf(cn_, kRateArticle, kForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        if (rates->isEmpty()) {
            for (const Row& r : kRows) record_.setValue(name(r.rate), 0.0);
            return;
        }
        const QVariant kind = record_.value(QStringLiteral("OPTWP"));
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
    const QVariant kind = record_.value(QStringLiteral("OPTWP"));
    const double k = vb::IsNull(kind) ? 0 : vb::CDbl(kind);
    if (k != 1 && k != 2) throw mv::Error(mv::err::DataError, payeeKindText());
    return static_cast<int>(k);
}

bool CF113310::beforeCarry() {
    if (!shown([&] { payeeKind(); })) return false;
    return deleting() || pHitJmlDNLN();
}

bool CF113310::pUpdD113206() {
    std::optional<double> tax;
    if (!shown([&] { tax = carried(record_, "JmlB5"); })) return false;
    return writeListLine(0, present_.totalGross, *tax, oldSums_.totalGross, old("JmlB5"));
}

bool CF113310::returnCells(SlipReturn4_2& ret) {
    const int kind = payeeKind();
    if (!older(ret, kind)) return false;
    return !ret.layout2009() || line1Of2009(ret);
}

// The older interest cells, in either layout: a resident slip's sums into
// 1a (domestic and abroad), a non-resident slip's totals into 1b.
bool CF113310::older(SlipReturn4_2& ret, int kind) {
    store::StoredCells cells = ret.cells();
    const auto move = [&](const char* cell, double present, double before) {
        if (changing())
            cells.add(cell, present - before);
        else if (bDeleteData_)
            cells.sub(cell, before);
    };
    if (kind == 1) {
        move("B1a31", present_.domesticGross, oldSums_.domesticGross);
        move("B1a51", present_.domesticTax, oldSums_.domesticTax);
        move("B1a32", present_.abroadGross, oldSums_.abroadGross);
        move("B1a52", present_.abroadTax, oldSums_.abroadTax);
        // The abroad half's default is the resident item too.
        return ret.setLineRate("B1a31", "B1a41", "B1a51", kResidentItem, kForm) &&
               ret.setLineRate("B1a32", "B1a42", "B1a52", kResidentItem, kForm);
    }
    move("B1b3", present_.totalGross, oldSums_.totalGross);
    move("B1b5", changing() ? carried(record_, "JmlB5") : 0, old("JmlB5"));
    return ret.setLineRate("B1b3", "B1b4", "B1b5", kNonResidentItem, kForm);
}

// The 2009 line 1, row by row: each row's old amounts leave the cells of its
// old placement, its present ones enter those of its present placement.
bool CF113310::line1Of2009(SlipReturn4_2& ret) {
    store::StoredCells cells = ret.cells();
    for (int i = 0; i < 8; ++i) {
        const Row& r = kRows[i];
        if (changing() || bDeleteData_) {
            const Line1& before = line1Of(i + 1, oldAbroad_[static_cast<std::size_t>(i)]);
            cells.sub(before.base, old(r.gross));
            cells.sub(before.tax, old(r.tax));
        }
        if (changing()) {
            const Line1& now = line1Of(i + 1, ticked(record_, r.abroad));
            cells.add(now.base, carried(record_, r.gross));
            cells.add(now.tax, carried(record_, r.tax));
        }
    }
    for (const Line1* l : {&kDomestic2009, &kAbroad2009, &kCertificates2009, &kGiro2009})
        if (!ret.setLineRate(l->base, l->rate, l->tax, kResidentItem, kForm)) return false;
    return true;
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113310>(); });
}  // namespace
