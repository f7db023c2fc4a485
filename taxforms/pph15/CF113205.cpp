#include "CF113205.h"

#include "Cells15.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "FormSchema.h"
#include "PaymentCounts.h"
#include "RateSettings.h"
#include "TwoStoreCopy.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family15;

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

bool isEmpty(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v);
}

mv::Error dataError(const QString& text) {
    return mv::Error(mv::err::DataError, text);
}

// The cell's field, raising the data layer's "Item cannot be found" for a
// cell the record lacks.
int fieldOf(const mv::Recordset& rs, const QString& cell) {
    const int i = rs.fieldIndex(cell);
    if (i < 0) rs.value(cell);
    return i;
}

const QString kDocuments = QStringLiteral("DS_FORM_INDUK");
const QString kLines = QStringLiteral("DS_FORM_LAMPIRAN");
const QString kSspDocuments = QStringLiteral("DAT_SSP_PPh22");
const QString kSspLines = QStringLiteral("LAMPIRAN_SSP_PPh22");

// The ticks a return starts with where it has none: the payment slips, the
// slip list and the slips attached.
struct Tick {
    const char* name;
    double empty;
};
const Tick kTicks[] = {{"CHKC1", 1}, {"CHKC2", 0}, {"CHKC3", 1}, {"CHKC4", 1}, {"CHKC5", 0}};

// The default rates of article 15 and the cells they fill; without any row
// of the article the seven rate cells become 0.
const char* const k13313[] = {"B14", "B2a4", "B2b4"};
const char* const k13314[] = {"B34", "B4a4", "B4b4"};
const char* const k13315[] = {"B54"};
const RateSettings::Entry kRates[] = {
    {"F113313", "Tarif", k13313}, {"F113314", "Tarif", k13314}, {"F113315", "Tarif", k13315}};
const char* const kZeroedRates[] = {"B14", "B2a4", "B2b4", "B34", "B4a4", "B4b4", "B54"};

// A row of the return the rebuild feeds: its gross, rate and tax cells.
struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
    double grossSum = 0;
    double taxSum = 0;
};

}  // namespace

CF113205::CF113205() {
    cn_ = store::openConnection();
}

CF113205::~CF113205() = default;

// ---------------------------------------------------------------------------
// Deleting, storing, creating, loading

bool CF113205::pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq) {
    return deleteEarlierStorage(cn_, snmForm, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113205::pUpdate() {
    mv::ActionScope scope;
    if (!store::saveFormText(cn_, builder_, form_, row_, seen_)) return false;
    return scope.commit();
}

bool CF113205::pCreateF113205Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 int iCorrSeq, const QDate& dTglSetor, const QDate& dTglRekam,
                                 const QString& sAlamat) {
    mv::ActionScope scope;
    try {
        const QString family = Family15::taxKind();
        store::NewReturn r{sNPWP, returnForm(), returnKind(), family,    iMsPjk,    iThPjk, iCorrSeq,
                           {},    {},           {},           caption(), dTglRekam, {},     {}};
        r.returnText = [&] {
            return store::composeText(
                cn_, returnForm(), {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, dTglSetor, dTglSetor, iCorrSeq});
        };
        const QVariantList head{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq};
        auto text = [&](QLatin1StringView form, const QVariantList& values) {
            return [&, form, values] { return store::composeText(cn_, QString(form), values); };
        };
        r.headers << store::NewHeader{kSspDocuments,
                                      kSspLines,
                                      QString(kTradeOfficeListForm),
                                      QString(kTradeOfficeListKind),
                                      family,
                                      {},
                                      text(kTradeOfficeListForm,
                                           head + QVariantList{dTglSetor, dTglSetor, 0, 0})}
                  << store::NewHeader{kSspDocuments,
                                      kSspLines,
                                      QString(kForeignFeesListForm),
                                      QString(kForeignFeesListKind),
                                      family,
                                      {},
                                      text(kForeignFeesListForm, head + QVariantList{0, 0})}
                  << store::NewHeader{kDocuments,
                                      kLines,
                                      QString(kSlipListForm),
                                      QString(kSlipListKind),
                                      family,
                                      {},
                                      text(kSlipListForm, head + QVariantList{0, 0, 0, 0, 0, 0, 0})};
        store::createReturn(cn_, r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113205::pGetF113205(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    row_ = {};
    seen_.clear();
    form_ = {};
    try {
        row_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
                                        "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                         {sNPWP, returnForm(), iMsPjk, iThPjk, iCorrSeq});
        if (!row_.isEmpty()) row_.moveFirst();
        form_ = builder_.pBuildSPT(returnForm(), row_);
        if (form_.isNull())
            throw dataError(QStringLiteral("Data %1 %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca")
                                .arg(caption())
                                .arg(iMsPjk)
                                .arg(iThPjk)
                                .arg(iCorrSeq));
        // No return stored: the data layer's "no current record".
        if (row_.isEmpty()) row_.value(0);
        row_.moveFirst();
        form_.moveFirst();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Computation

bool CF113205::pHitPjk(int) {
    try {
        mv::Recordset& rs = form_;
        // The amounts floored and the rates and counts kept, in form order,
        // each empty one as 0; then the ticks.
        for (const auto& c : Family15::cellsF113205()) {
            if (c.norm == cells::Norm::None) continue;
            const int i = fieldOf(rs, name(c.name));
            const QVariant v = rs.value(i);
            if (isEmpty(v))
                rs.setValue(i, 0.0);
            else if (c.norm != cells::Norm::Rate)
                rs.setValue(i, vb::Int(vb::CDbl(v)));
        }
        for (const Tick& t : kTicks) {
            const int i = fieldOf(rs, name(t.name));
            if (isEmpty(rs.value(i))) rs.setValue(i, t.empty);
        }
        const auto n = [&](const char* c) { return vb::CDbl(rs.value(name(c))); };
        rs.setValue(QStringLiteral("B2D1"), (n("B2A5") + n("B2B5")) - (n("B2C5") + n("B2D5")));
        // Row 2 enters the total through B2D1 alone, in its place among the
        // other rows' taxes.
        double sum = 0;
        for (const auto& c : Family15::cellsF113205())
            if (c.norm == cells::Norm::Tax || qstrcmp(c.name, "B2D1") == 0) sum += n(c.name);
        rs.setValue(QStringLiteral("JmlB5"), sum);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Cells

void CF113205::set(const char* cell, const QVariant& v) {
    store::setCell(form_, name(cell), v);
}

void CF113205::setNumber(const char* cell, const QVariant& v) {
    try {
        const int i = fieldOf(form_, name(cell));
        form_.setValue(i, vb::CDbl(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

double CF113205::number(const char* cell) const {
    return store::doubleCell(form_, name(cell));
}

QVariant CF113205::value(const char* cell) const {
    return store::variantCell(form_, name(cell));
}

QVariant CF113205::aTgl() const {
    return value("dtb");
}
void CF113205::aTgl(const QVariant& v) {
    set("dtb", v);
}
QVariant CF113205::aKPemb() const {
    return value("KD_PEMBETULAN_KE");
}
void CF113205::aKPemb(const QVariant& v) {
    set("KD_PEMBETULAN_KE", v);
}
QVariant CF113205::aMsPjk() const {
    return value("MS_PAJAK");
}
void CF113205::aMsPjk(const QVariant& v) {
    set("MS_PAJAK", v);
}
void CF113205::aThPjk(const QVariant& v) {
    set("TH_PAJAK", v);
}
QVariant CF113205::aTglL() const {
    return value("DtL");
}
void CF113205::aTglL(const QVariant& v) {
    set("DtL", v);
}
QVariant CF113205::aThPjk() const {
    return value("TH_PAJAK");
}
void CF113205::aB13(const QVariant& v) {
    setNumber("B13", v);
}
double CF113205::aB14() const {
    return number("B14");
}
void CF113205::aB14(const QVariant& v) {
    setNumber("B14", v);
}
void CF113205::aB15(const QVariant& v) {
    setNumber("B15", v);
}
void CF113205::aB2a3(const QVariant& v) {
    setNumber("B2a3", v);
}
double CF113205::aB2a4() const {
    return number("B2a4");
}
void CF113205::aB2a4(const QVariant& v) {
    setNumber("B2a4", v);
}
void CF113205::aB2A5(const QVariant& v) {
    setNumber("B2A5", v);
}
void CF113205::aB2b3(const QVariant& v) {
    setNumber("B2b3", v);
}
void CF113205::aB2b4(const QVariant& v) {
    setNumber("B2b4", v);
}
void CF113205::aB2B5(const QVariant& v) {
    setNumber("B2B5", v);
}
void CF113205::aB2C5(const QVariant& v) {
    setNumber("B2C5", v);
}
void CF113205::aB2D5(const QVariant& v) {
    setNumber("B2D5", v);
}
void CF113205::aB33(const QVariant& v) {
    setNumber("B33", v);
}
double CF113205::aB34() const {
    return number("B34");
}
void CF113205::aB34(const QVariant& v) {
    setNumber("B34", v);
}
void CF113205::aB35(const QVariant& v) {
    setNumber("B35", v);
}
void CF113205::aB4a3(const QVariant& v) {
    setNumber("B4a3", v);
}
void CF113205::aB4a4(const QVariant& v) {
    setNumber("B4a4", v);
}
void CF113205::aB4a5(const QVariant& v) {
    setNumber("B4a5", v);
}
void CF113205::aB4b3(const QVariant& v) {
    setNumber("B4b3", v);
}
double CF113205::aB4b4() const {
    return number("B4b4");
}
void CF113205::aB4b4(const QVariant& v) {
    setNumber("B4b4", v);
}
double CF113205::aB4b5() const {
    return number("B4b5");
}
void CF113205::aB4b5(const QVariant& v) {
    setNumber("B4b5", v);
}
void CF113205::aB53(const QVariant& v) {
    setNumber("B53", v);
}
double CF113205::aB54() const {
    return number("B54");
}
void CF113205::aB54(const QVariant& v) {
    setNumber("B54", v);
}
void CF113205::aB55(const QVariant& v) {
    setNumber("B55", v);
}
double CF113205::aB2D1() const {
    return number("B2D1");
}
QVariant CF113205::aTglPsl15() const {
    return value("Tanggal");
}
void CF113205::aTglPsl15(const QVariant& v) {
    set("Tanggal", v);
}
QVariant CF113205::gChkC1() const {
    return value("CHKC1");
}
void CF113205::aCHKC1(const QVariant& v) {
    set("CHKC1", v);
}
QVariant CF113205::gChkC2() const {
    return value("CHKC2");
}
void CF113205::aCHKC2(const QVariant& v) {
    set("CHKC2", v);
}
QVariant CF113205::gChkC3() const {
    return value("CHKC3");
}
void CF113205::aCHKC3(const QVariant& v) {
    set("CHKC3", v);
}
QVariant CF113205::gChkC4() const {
    return value("CHKC4");
}
void CF113205::aCHKC4(const QVariant& v) {
    set("CHKC4", v);
}
QVariant CF113205::gChkC5() const {
    return value("CHKC5");
}
void CF113205::aCHKC5(const QVariant& v) {
    set("CHKC5", v);
}
QVariant CF113205::aC1() const {
    return value("c1");
}
void CF113205::aC1(const QVariant& v) {
    set("c1", v);
}
QVariant CF113205::aC4() const {
    return value("C4");
}
void CF113205::aC4(const QVariant& v) {
    set("C4", v);
}
QVariant CF113205::aNPWP() const {
    return value("npwp");
}

// ---------------------------------------------------------------------------
// Rates

std::optional<double> CF113205::pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl,
                                                   const QString& strKdForm) {
    return RateSettings::defaultRate(cn_, iKdPasal, strKdPhsl, strKdForm);
}

bool CF113205::getTaxRate() {
    return RateSettings::fill(cn_, article(), form_, kRates, kZeroedRates);
}

// ---------------------------------------------------------------------------
// Correction copies

bool CF113205::copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
                    int year, int correction, bool ssp) {
    mv::ActionScope scope;
    try {
        // The correction number is a 16-bit integer.
        if (correction >= 32767) throw mv::overflowError();
        // The slips and PPh 24 entries being entered are numbered "", the
        // self-paid entries "-".
        store::TwoStoreCopy c{sourceNpwp,
                              targetNpwp,
                              taxKind,
                              month,
                              year,
                              correction,
                              caption(),
                              {},
                              {},
                              provisionalNoBukti(),
                              provisionalSelfPaidNoBukti(),
                              [](const QString& f, const QString& p) { return isProvisional(f, p); },
                              false};
        for (QLatin1StringView f : kCopyForms) c.storeForms << QString(f);
        for (QLatin1StringView f : kSspCopyForms) c.sspForms << QString(f);
        store::copyHalf(cn_, builder_, c, ssp);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113205::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                            int iCorrSeq) {
    return copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool CF113205::pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                               int iCorrSeq) {
    return copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}

bool CF113205::pCopyAllDataOldKPP(const QString& sOldNPWP, const QString& sNewNPWP, const QString& skdJnsPjk,
                                  int iMsPjk, int iThPjk, int iCorrSeq) {
    return copy(sOldNPWP, sNewNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool CF113205::pCopyAllDataSSPOldKPP(const QString& sOldNPWP, const QString& sNewNPWP,
                                     const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return copy(sOldNPWP, sNewNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}

// ---------------------------------------------------------------------------
// Counts, totals and the rebuild

std::optional<double> CF113205::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk) {
    return PaymentCounts::paymentSlips(cn_, article(), sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> CF113205::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return PaymentCounts::transfers(cn_, sNPWP, iPasal, iMsPjk, iThPjk, false);
}

std::optional<double> CF113205::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return PaymentCounts::savedSlips(cn_, sNPWP, iKdPemb, iMsPjk, iThPjk, descriptor().slipFormCodes(),
                                     provisionalNoBukti());
}

bool CF113205::pUpdF113205(int iMsPjk, int iThPjk, int iKdPemb) {
    try {
        const QString npwp = vb::CStr(form_.value(QStringLiteral("npwp")));
        // The stored documents of one source, provisional ones left out.
        const auto stored = [&](const QString& table, QLatin1StringView form) {
            return cn_.query(
                QStringLiteral("SELECT NOBUKTI, DAT_FORM FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND "
                               "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND "
                               "KD_JENIS_PAJAK = ? AND NOT (NOBUKTI = ?) ORDER BY rowid")
                    .arg(table),
                {npwp, QString(form), iMsPjk, iThPjk, iKdPemb, taxKind(),
                 isProvisional(QString(form), provisionalNoBukti()) ? provisionalNoBukti()
                                                                    : provisionalSelfPaidNoBukti()});
        };
        const auto unreadable = [&](QLatin1StringView form) {
            return dataError(QStringLiteral("Data %1 %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca")
                                 .arg(QString(form))
                                 .arg(iMsPjk)
                                 .arg(iThPjk)
                                 .arg(iKdPemb));
        };
        // `each` gets every document of a source as a record. Gives the
        // number of documents.
        const auto walk = [&](const QString& table, QLatin1StringView form,
                              const std::function<void(const mv::Recordset&)>& each) {
            mv::Recordset rows = stored(table, form);
            if (rows.isEmpty()) return 0;
            rows.moveFirst();
            mv::Recordset docs = builder_.pBuildSPT(CodeSets::schemaName(QString(form), false), rows);
            if (docs.isNull() || docs.recordCount() != rows.recordCount()) throw unreadable(form);
            for (int i = 0, n = docs.recordCount(); i < n; ++i) {
                docs.setPosition(i);
                each(docs);
            }
            return docs.recordCount();
        };
        const auto option = [](const mv::Recordset& d) {
            const QVariant v = d.value(QStringLiteral("KD_PEMOTONG"));
            return isEmpty(v) ? 0 : vb::CLng(v);
        };
        const auto amount = [](const mv::Recordset& d, const char* field) {
            return vb::CDbl(d.value(name(field)));
        };
        // Each row by its gross cell, its rate and tax those after it.
        const auto line = [](const char* gross) {
            const Slip15::ReturnRow l = Family15::returnLine(0, gross);
            return Row{l.gross, l.rate, l.tax};
        };
        Row r1 = line("B13"), r2a = line("B2a3"), r2b = line("B2b3");
        Row r3 = line("B33"), r4a = line("B4a3"), r4b = line("B4b3");
        Row r5 = line("B53");
        double otherParty = 0;  // 2d
        double credit = 0;      // 2c
        const auto add = [&](Row& r, const mv::Recordset& d, const char* gross, const char* tax) {
            r.grossSum += amount(d, gross);
            r.taxSum += amount(d, tax);
        };
        double slips = 0;
        slips += walk(kDocuments, kDomesticShippingSlip, [&](const mv::Recordset& d) {
            switch (option(d)) {
                case 1:
                    add(r1, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                case 2:
                    add(r2a, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                case 3:
                    add(r2b, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                case 4:
                    otherParty += amount(d, "PPHDIPTG");
                    break;
                default:
                    break;
            }
        });
        slips += walk(kDocuments, kForeignShippingSlip, [&](const mv::Recordset& d) {
            switch (option(d)) {
                case 1:
                    add(r3, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                case 2:
                    add(r4a, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                case 3:
                    add(r4b, d, "JMLBRUTO", "PPHDIPTG");
                    break;
                default:
                    break;
            }
        });
        slips += walk(kDocuments, kDomesticAirlineSlip,
                      [&](const mv::Recordset& d) { add(r5, d, "JMLBRUTO", "PPHDIPTG"); });
        // The PPh 24 entries' credits are read from their texts alone, in
        // the same order: an entry's number (an earlier release stored
        // numbers of any size) is not read.
        if (mv::Recordset entries = stored(kDocuments, kPPh24Entry); !entries.isEmpty()) {
            const QList<mv::Field> fields =
                FormSchema::fields(cn_, CodeSets::schemaName(QString(kPPh24Entry), false));
            qsizetype at = -1;
            for (qsizetype i = 0; i < fields.size() && at < 0; ++i)
                if (fields[i].name.compare(QLatin1StringView("PPh24"), Qt::CaseInsensitive) == 0) at = i;
            if (at < 0) throw unreadable(kPPh24Entry);
            for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
                const QVariant dat = entries.value(QStringLiteral("DAT_FORM"));
                if (vb::IsNull(dat)) throw unreadable(kPPh24Entry);
                const QString item = dat.toString().section(u';', int(at), int(at));
                if (item.isEmpty()) throw mv::invalidUseOfNullError();
                const std::optional<double> v = mv::stored::parseNumber(item);
                if (!v) throw unreadable(kPPh24Entry);
                credit += *v;
                ++slips;
            }
        }
        // The self-paid payments feed row 4a and are no slips.
        walk(kSspDocuments, kForeignFeesEntry,
             [&](const mv::Recordset& d) { add(r4a, d, "JMLBRUTO", "PPH"); });

        // Every cell is written on each run; a rate only where its gross is
        // not 0, unrounded.
        mv::Recordset& rs = form_;
        for (const Row* r : {&r1, &r2a, &r2b, &r3, &r4a, &r4b, &r5}) {
            rs.setValue(fieldOf(rs, name(r->gross)), r->grossSum);
            rs.setValue(fieldOf(rs, name(r->tax)), r->taxSum);
            if (r->grossSum != 0) rs.setValue(fieldOf(rs, name(r->rate)), r->taxSum * 100 / r->grossSum);
        }
        rs.setValue(fieldOf(rs, QStringLiteral("B2C5")), credit);
        rs.setValue(fieldOf(rs, QStringLiteral("B2D5")), otherParty);
        rs.setValue(fieldOf(rs, QStringLiteral("C4")), slips);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

QVariant CF113205::aJmlB5() const {
    return value("JmlB5");
}

std::optional<double> CF113205::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                 const QString& sThPjk) {
    return PaymentCounts::paymentSlips(cn_, article(), sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> CF113205::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return PaymentCounts::transfers(cn_, sNPWP, iPasal, iMsPjk, iThPjk, true);
}

double CF113205::aB15() const {
    return number("B15");
}
double CF113205::aB2B5() const {
    return number("B2B5");
}
double CF113205::aB2C5() const {
    return number("B2C5");
}
double CF113205::aB2D5() const {
    return number("B2D5");
}
double CF113205::aB2A5() const {
    return number("B2A5");
}
double CF113205::aB35() const {
    return number("B35");
}
double CF113205::aB4a5() const {
    return number("B4a5");
}
double CF113205::aB55() const {
    return number("B55");
}
