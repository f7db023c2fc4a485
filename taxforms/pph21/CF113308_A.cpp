#include "CF113308_A.h"

#include "CD113201.h"
#include "CF113201.h"
#include "CGeneralClass.h"
#include "DocumentStore.h"
#include "Family2126.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using store::amount;
using store::composeText;

namespace {

const QDate kZeroDate(1899, 12, 30);

// The rate settings keep the tariffs of both PPh 26 slips under the form
// code of the PPh 23/26 one.
const QString kRateForm = QStringLiteral("F113308");
constexpr int kRateArticle = 26;

// A value typed into a cell of rows 5 to 7: a number, an empty value (0),
// or text that reads as a number as the user sees numbers, else in the
// stored form. Null and any other text (the empty text too) are refused.
double entryDouble(const QVariant& v) {
    if (vb::IsEmpty(v)) return 0;
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) throw mv::typeMismatchError();
        if (const auto shown = vb::parseDisplayNumber(text, vb::displayLocale())) return *shown;
        return vb::CDbl(text);
    }
    return vb::CDbl(v);
}

// "A52" -> "5", "A102" -> "10".
QString rowOf(QStringView cell) {
    return cell.mid(1, cell.size() - 2).toString();
}

void floorOrZero(mv::Recordset& rs, const QString& cell) {
    const QVariant v = rs.value(cell);
    rs.setValue(cell, vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
}

QString text(const char* s) {
    return QString::fromLatin1(s);
}

}  // namespace

CF113308_A::CF113308_A() : store_(Family2126::taxKind()), cn_(store_.connection()) {}

CF113308_A::~CF113308_A() = default;

void CF113308_A::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

bool CF113308_A::pAssignOldValues() {
    try {
        const QVariant number = rs2126Form_.value(QStringLiteral("NoBukti"));
        const QString oldNumber = vb::IsNull(number) ? provisionalNoBukti() : number.toString();
        const double a52 = amount(rs2126Form_.value(QStringLiteral("A52")));
        const double a62 = amount(rs2126Form_.value(QStringLiteral("A62")));
        const double a72 = amount(rs2126Form_.value(QStringLiteral("A72")));
        const double jml = amount(rs2126Form_.value(QStringLiteral("JMLA5")));
        oldNoBukti_ = oldNumber;
        oldA52_ = a52;
        oldA62_ = a62;
        oldA72_ = a72;
        oldJmlA5_ = jml;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113308_A::pDelF113308_A(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                               const QString& sbukti) {
    return store_.removeSlip(slip26(), sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
}

bool CF113308_A::pCreateF113308Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                   const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    // A provisional slip left by a window that never closed properly is
    // not taken over by the next new slip, whatever kind it was stored as.
    return store_.startProvisionalSlip(
        slip26(), sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::AnyKind, [&] {
            QVariantList items{sNPWP, mv::clock().today(), NoBukti, sNmWP, sAlm, iMsPjk, iThPjk, iCorrSeq};
            for (int i = 0; i < 14; ++i) items << QVariant();
            return items;
        });
}

bool CF113308_A::load(const QString& sNPWP, int month, int year, int correction, const QString* number) {
    return store_.loadSlips(builder_, slip26(), rs21Hdr_, rs2126Form_, sNPWP, month, year, correction, number,
                            mv::err::ObjectRequired,
                            QStringLiteral("Data Bukti Potong PPh Pasal 26 Tidak Dapat Dibaca"));
}

bool CF113308_A::pGetDataF113308(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                                 const QString& NoBukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
}

bool CF113308_A::pGetEditF113308(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                                 const QString& sbukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
}

bool CF113308_A::pGetF113308(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    return load(sNPWP, bulan, tahun, Pembetulan, nullptr);
}

// ---------------------------------------------------------------------------
// Cells

void CF113308_A::setField(QStringView name, const QVariant& v) {
    store::setCell(rs2126Form_, name, v);
}

QVariant CF113308_A::field(QStringView name) const {
    return store::variantCell(rs2126Form_, name);
}

void CF113308_A::setRow(QStringView cell, const QVariant& v) {
    const QString row = rowOf(cell);
    try {
        rs2126Form_.setValue(cell.toString(), entryDouble(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return;
    }
    try {
        // The tariff is divided by 100 before the multiplication; the
        // truncation of the normalisation depends on that order.
        const QVariant tax = vb::Mul(rs2126Form_.value(u'A' + row + u'2'),
                                     vb::Div(rs2126Form_.value(u'A' + row + u'4'), 100.0));
        rs2126Form_.setValue(u'A' + row + u'5', vb::CDbl(tax));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113308_A::setRowTax(QStringView cell, const QVariant& v) {
    try {
        rs2126Form_.setValue(cell.toString(), entryDouble(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113308_A::setOther(QStringView cell, const QVariant& v) {
    const QString row = rowOf(cell);
    try {
        rs2126Form_.setValue(cell.toString(), v);
        const QVariant gross = rs2126Form_.value(u'A' + row + u'2');
        const QVariant tariff = rs2126Form_.value(u'A' + row + u'4');
        QVariant tax;
        if (row == u"8" || row == u"9")
            tax = vb::Mul(gross, vb::Div(vb::Mul(tariff, rs2126Form_.value(u'A' + row + u'3')), 10000.0));
        else
            tax = vb::Mul(gross, vb::Div(tariff, 100.0));
        rs2126Form_.setValue(u'A' + row + u'5', tax);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QString CF113308_A::aALMLT() const {
    try {
        const QVariant v = rs2126Form_.value(QStringLiteral("ALMLT"));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return v.toString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

QDate CF113308_A::aDtP() const {
    try {
        const QVariant v = rs2126Form_.value(QStringLiteral("DtP"));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return v.toDateTime().date();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return kZeroDate;
    }
}

bool CF113308_A::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    try {
        mv::Recordset& rs = rs2126Form_;
        for (const char* c : {"A55", "A65", "A75"}) floorOrZero(rs, text(c));
        for (const char* c : {"A54", "A64", "A74"})
            if (vb::IsNull(rs.value(text(c)))) rs.setValue(text(c), 0.0);
        for (const char* c : {"A52", "A62", "A72"}) floorOrZero(rs, text(c));
        rs.setValue(QStringLiteral("JMLA5"), vb::CDbl(rs.value(QStringLiteral("A55"))) +
                                                 vb::CDbl(rs.value(QStringLiteral("A65"))) +
                                                 vb::CDbl(rs.value(QStringLiteral("A75"))));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113308_A::getTaxRate() {
    try {
        mv::Recordset rates =
            cn_.query(QStringLiteral("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH "
                                     "WHERE PASAL = ? AND KODE_FORM = ? ORDER BY ITEM_PENGHASILAN"),
                      {kRateArticle, kRateForm});
        if (rates.isEmpty()) {
            for (const char* c : {"A54", "A64", "A74"}) rs2126Form_.setValue(text(c), 0.0);
            return true;
        }
        for (rates.moveFirst(); !rates.eof(); rates.moveNext()) {
            const QVariant item = rates.value(0);
            if (vb::IsNull(item)) continue;
            const QString name = item.toString();
            // The item names the cell exactly, letter case included.
            if (name == u"A54" || name == u"A64" || name == u"A74")
                rs2126Form_.setValue(name, vb::CDbl(rates.value(1)));
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Slip numbers

std::optional<QString> CF113308_A::getNoBuktiHdr(int iThPjk, int iKdPembetulan) {
    return store_.proposeSlipNumberShown(iThPjk, iKdPembetulan);
}

mv::Recordset CF113308_A::pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                        int iKdPembetulan) {
    return store_.slipsNumberedShown(sNPWP, iThPjk, strBukti, iKdPembetulan);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool CF113308_A::pUpdate() {
    if (!bAddData_ && !bEditData_) {
        mv::showError(mv::Error(mv::err::DataError,
                                QStringLiteral("Status Data Belum Ditentukan, Data Tidak Disimpan")));
        return false;
    }
    return store_.saveSlip(builder_, slip26(), rs21Hdr_, rs2126Form_, oldNoBukti_, bAddData_, bEditData_,
                           [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113308_A::pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                      int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    // The slip's stored number and amounts are what leaves the list and the
    // return.
    return store_.deleteSlip(
        builder_, slip26(), rs21Hdr_, rs2126Form_, sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq,
        sNoBukti, sJnsPjk,
        {QStringLiteral("Data Bukti Potong PPh Pasal 26 Tidak Dapat Dibaca"), mv::err::ObjectRequired,
         QStringLiteral("Bukti Potong PPh Pasal 26 Nomor %1 Tidak Ditemukan").arg(sNoBukti)},
        [this] { return takeStoredAsOld(); }, [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113308_A::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti_);
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const mv::Recordset& r = rs2126Form_;
        change.gross = amount(r.value(QStringLiteral("A52"))) + amount(r.value(QStringLiteral("A62"))) +
                       amount(r.value(QStringLiteral("A72")));
        change.tax = amount(r.value(QStringLiteral("JMLA5")));
        change.lineTax = r.value(QStringLiteral("JMLA5"));
        change.oldGross = oldA52_ + oldA62_ + oldA72_;
        change.oldTax = oldJmlA5_;
    }
    return carryIntoList(cn_, slip26(), rs2126Form_, change,
                         QStringLiteral("Status Data Belum Ditentukan, Data Tidak Disimpan"));
}

bool CF113308_A::pUpdF113201() {
    return carryIntoReturn(rs2126Form_, [this](store::StoredCells& cells) {
        const mv::Recordset& r = rs2126Form_;
        const double a52 = amount(r.value(QStringLiteral("A52"))),
                     a62 = amount(r.value(QStringLiteral("A62"))),
                     a72 = amount(r.value(QStringLiteral("A72"))),
                     jml = amount(r.value(QStringLiteral("JMLA5")));
        if (bAddData_ || bEditData_) {
            cells.add("B154", (a52 - oldA52_) + (a62 - oldA62_) + (a72 - oldA72_));
            cells.add("B155", jml - oldJmlA5_);
            if (bAddData_) {
                if (a52 != 0 || a62 != 0 || a72 != 0) cells.add("B153", 1);
                cells.add("C4", 1);
            }
        } else if (bDeleteData_) {
            cells.add("B154", -oldA52_ - oldA62_ - oldA72_);
            cells.add("B155", -oldJmlA5_);
            if (oldA52_ != 0 || oldA62_ != 0 || oldA72_ != 0) cells.add("B153", -1);
            cells.add("C4", -1);
        }
    });
}
