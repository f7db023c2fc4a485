#include "CF113308_A.h"

#include "Cells2126.h"
#include "Family2126.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using store::amount;

namespace {

const QDate kZeroDate(1899, 12, 30);

// The rate settings keep the tariffs of both PPh 26 slips under the form
// code of the PPh 23/26 one.
const QString kRateForm = QStringLiteral("F113308");
constexpr int kRateArticle = 26;

// The slip's total, the sum of its tax cells.
constexpr const char* kTotal = "JMLA5";

std::vector<const char*> cellsOf(cells::Norm rule) {
    return cellsOfRule(cellsF113308_A(), rule);
}

}  // namespace

CF113308_A::CF113308_A() : SlipDocument(Family2126::taxKind(), slip26()) {}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113308_A::pCreateF113308Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                   const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    // A provisional slip left by a window that never closed properly is
    // not taken over by the next new slip, whatever kind it was stored as.
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::AnyKind, [&] {
        QVariantList items{sNPWP, mv::clock().today(), NoBukti, sNmWP, sAlm, iMsPjk, iThPjk, iCorrSeq};
        for (int i = 0; i < 14; ++i) items << QVariant();
        return items;
    });
}

SlipDocument::Unreadable CF113308_A::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, QStringLiteral("Data Bukti Potong PPh Pasal 26 Tidak Dapat Dibaca")};
}

// ---------------------------------------------------------------------------
// Cells

void CF113308_A::set(const char* name, const QVariant& v) {
    const cells::Table& t = cellsF113308_A();
    static const CellIndex index(t);
    const cells::Cell* cell = index(name);
    switch (cell ? cells::ruleOf<Rule2126>(*cell) : Rule2126::Plain) {
        case Rule2126::EnteredShareTax:
            if (!shown([&] { record_.setValue(cell->field(), slips::entryDouble(v)); })) return;
            shown([&] {
                // The tariff is divided by 100 before the multiplication; the
                // truncation of the normalisation depends on that order.
                const QVariant tax =
                    vb::Mul(record_.value(lineField(t, *cell, cells::Norm::Gross)),
                            vb::Div(record_.value(lineField(t, *cell, cells::Norm::Rate)), 100.0));
                record_.setValue(lineField(t, *cell, cells::Norm::Tax), vb::CDbl(tax));
            });
            return;
        case Rule2126::EnteredTax:
            shown([&] { record_.setValue(cell->field(), slips::entryDouble(v)); });
            return;
        default:
            return setCell(QString::fromLatin1(name), v);
    }
}

QDate CF113308_A::aDtP() const {
    try {
        const QVariant v = record_.value(QStringLiteral("DtP"));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return v.toDateTime().date();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return kZeroDate;
    }
}

bool CF113308_A::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        const std::vector<const char*> taxes = cellsOf(cells::Norm::Tax);
        floorOrZero(taxes);
        zeroIfEmpty(cellsOf(cells::Norm::Rate));
        floorOrZero(cellsOf(cells::Norm::Gross));
        double total = 0;
        for (const char* tax : taxes) total += number(tax);
        record_.setValue(QString::fromLatin1(kTotal), total);
    });
}

bool CF113308_A::getTaxRate() {
    // The item names the cell exactly, letter case included.
    // Each tariff takes its rate.
    const std::vector<const char*> tariffs = cellsOf(cells::Norm::Rate);
    return defaultRates(kRateArticle, kRateForm, tariffs, tariffs);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool CF113308_A::pUpdate() {
    if (!slips::saveStatusSet(bAddData_, bEditData_)) return false;
    return saveSlip();
}

DocumentStore::DeleteTexts CF113308_A::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data Bukti Potong PPh Pasal 26 Tidak Dapat Dibaca"), mv::err::ObjectRequired,
            QStringLiteral("Bukti Potong PPh Pasal 26 Nomor %1 Tidak Ditemukan").arg(sNoBukti)};
}

bool CF113308_A::pAssignOldValues() {
    std::vector<const char*> amounts = cellsOf(cells::Norm::Gross);
    amounts.push_back(kTotal);
    return takeOld(amounts);
}

bool CF113308_A::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti());
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const mv::Recordset& r = record_;
        change.gross = 0;
        for (const char* gross : cellsOf(cells::Norm::Gross))
            change.gross += amount(r.value(QString::fromLatin1(gross)));
        change.tax = amount(r.value(QString::fromLatin1(kTotal)));
        change.lineTax = r.value(QString::fromLatin1(kTotal));
        change.oldGross = 0;
        for (const char* gross : cellsOf(cells::Norm::Gross)) change.oldGross += old(gross);
        change.oldTax = old(kTotal);
    }
    return carryIntoList(cn_, slipForm(), record_, change,
                         QStringLiteral("Status Data Belum Ditentukan, Data Tidak Disimpan"));
}

bool CF113308_A::pUpdF113201() {
    // Row 14 of the return takes the slip's gross cells, each changed by
    // what it was loaded with, and its total tax, as the slip's table names
    // them.
    const SlipRow& row = slipMoves(3).fixed.at(0);
    return carryIntoReturn(cn_, record_, [&](CellPlaces& cells) {
        const mv::Recordset& r = record_;
        const auto value = [&r](const char* cell) { return amount(r.value(QString::fromLatin1(cell))); };
        const char *count = row.row[0], *gross = row.row[1], *tax = row.row[2];
        const double jml = value(kTotal);
        bool counted = false, countedBefore = false;
        double grossChange = 0, grossBefore = 0;
        for (const char* cell : row.gross) {
            const double now = value(cell);
            grossChange += now - old(cell);
            grossBefore -= old(cell);
            counted = counted || now != 0;
            countedBefore = countedBefore || old(cell) != 0;
        }
        if (bAddData_ || bEditData_) {
            cells.add(gross, grossChange);
            cells.add(tax, jml - old(kTotal));
            if (bAddData_) {
                if (counted) cells.add(count, 1);
                cells.add("C4", 1);
            } else if (counted != countedBefore) {
                // The payee counts while any of the slip's gross is not 0.
                cells.add(count, counted ? 1 : -1);
            }
        } else if (bDeleteData_) {
            cells.add(gross, grossBefore);
            cells.add(tax, -old(kTotal));
            if (countedBefore) cells.add(count, -1);
            cells.add("C4", -1);
        }
    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(slip26().form()),
                                            [] { return std::make_unique<CF113308_A>(); });
}  // namespace
