#include "CF113308_A.h"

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

// "A52" -> "5", "A102" -> "10".
QString rowOf(QStringView cell) {
    return cell.mid(1, cell.size() - 2).toString();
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

void CF113308_A::setRow(QStringView cell, const QVariant& v) {
    const QString row = rowOf(cell);
    if (!shown([&] { record_.setValue(cell.toString(), slips::entryDouble(v)); })) return;
    shown([&] {
        // The tariff is divided by 100 before the multiplication; the
        // truncation of the normalisation depends on that order.
        const QVariant tax =
            vb::Mul(record_.value(u'A' + row + u'2'), vb::Div(record_.value(u'A' + row + u'4'), 100.0));
        record_.setValue(u'A' + row + u'5', vb::CDbl(tax));
    });
}

void CF113308_A::setRowTax(QStringView cell, const QVariant& v) {
    shown([&] { record_.setValue(cell.toString(), slips::entryDouble(v)); });
}

void CF113308_A::setOther(QStringView cell, const QVariant& v) {
    const QString row = rowOf(cell);
    shown([&] {
        record_.setValue(cell.toString(), v);
        const QVariant gross = record_.value(u'A' + row + u'2');
        const QVariant tariff = record_.value(u'A' + row + u'4');
        QVariant tax;
        if (row == u"8" || row == u"9")
            tax = vb::Mul(gross, vb::Div(vb::Mul(tariff, record_.value(u'A' + row + u'3')), 10000.0));
        else
            tax = vb::Mul(gross, vb::Div(tariff, 100.0));
        record_.setValue(u'A' + row + u'5', tax);
    });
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
        floorOrZero({"A55", "A65", "A75"});
        zeroIfEmpty({"A54", "A64", "A74"});
        floorOrZero({"A52", "A62", "A72"});
        record_.setValue(QStringLiteral("JMLA5"), number("A55") + number("A65") + number("A75"));
    });
}

bool CF113308_A::getTaxRate() {
    // The item names the cell exactly, letter case included.
    return defaultRates(kRateArticle, kRateForm, {"A54", "A64", "A74"}, {"A54", "A64", "A74"});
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

bool CF113308_A::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti());
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const mv::Recordset& r = record_;
        change.gross = amount(r.value(QStringLiteral("A52"))) + amount(r.value(QStringLiteral("A62"))) +
                       amount(r.value(QStringLiteral("A72")));
        change.tax = amount(r.value(QStringLiteral("JMLA5")));
        change.lineTax = r.value(QStringLiteral("JMLA5"));
        change.oldGross = old("A52") + old("A62") + old("A72");
        change.oldTax = old("JMLA5");
    }
    return carryIntoList(cn_, slipForm(), record_, change,
                         QStringLiteral("Status Data Belum Ditentukan, Data Tidak Disimpan"));
}

bool CF113308_A::pUpdF113201() {
    return carryIntoReturn(record_, [this](store::StoredCells& cells) {
        const mv::Recordset& r = record_;
        const double a52 = amount(r.value(QStringLiteral("A52"))),
                     a62 = amount(r.value(QStringLiteral("A62"))),
                     a72 = amount(r.value(QStringLiteral("A72"))),
                     jml = amount(r.value(QStringLiteral("JMLA5")));
        if (bAddData_ || bEditData_) {
            cells.add("B154", (a52 - old("A52")) + (a62 - old("A62")) + (a72 - old("A72")));
            cells.add("B155", jml - old("JMLA5"));
            if (bAddData_) {
                if (a52 != 0 || a62 != 0 || a72 != 0) cells.add("B153", 1);
                cells.add("C4", 1);
            }
        } else if (bDeleteData_) {
            cells.add("B154", -old("A52") - old("A62") - old("A72"));
            cells.add("B155", -old("JMLA5"));
            if (old("A52") != 0 || old("A62") != 0 || old("A72") != 0) cells.add("B153", -1);
            cells.add("C4", -1);
        }
    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(slip26().form()),
                                            [] { return std::make_unique<CF113308_A>(); });
}  // namespace
