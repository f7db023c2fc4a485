#include "CF113201.h"

#include <array>

#include "DocumentStore.h"
#include "Family2126.h"
#include "PaymentCounts.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using namespace store;

namespace {

// Count, gross and tax of the fourteen rows of part B, in form order.
constexpr std::array<const char*, 14> kCounts{"B13", "B33",  "B43",  "B53",  "B63",  "B73",  "B83",
                                              "B93", "B103", "B113", "B123", "B133", "B143", "B153"};
constexpr std::array<const char*, 14> kGross{"B14", "B34",  "B44",  "B54",  "B64",  "B74",  "B84",
                                             "B94", "B104", "B114", "B124", "B134", "B144", "B154"};
constexpr std::array<const char*, 14> kTaxes{"B15", "B35",  "B45",  "B55",  "B65",  "B75",  "B85",
                                             "B95", "B105", "B115", "B125", "B135", "B145", "B155"};
// The final rows, counts first, then gross, then tax.
constexpr std::array<const char*, 6> kFinal{"B193", "B203", "B194", "B204", "B195", "B205"};
constexpr std::array<const char*, 6> kTotals{"JmlB164", "JmlB165", "JmlB175",
                                             "JmlB185", "JmlB214", "JmlB215"};

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// An empty cell becomes 0, any other its floor. The cell is looked up once.
void floorCell(mv::Recordset& rs, const QString& cell) {
    const int i = rs.fieldIndex(cell);
    if (i < 0) rs.value(cell);  // raises "Item cannot be found"
    const QVariant v = rs.value(i);
    rs.setValue(i, vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
}

void zeroIfEmpty(mv::Recordset& rs, const QString& cell, double value = 0) {
    if (vb::IsNull(rs.value(cell))) rs.setValue(cell, value);
}

const QDate kZeroDate(1899, 12, 30);

// Documents copied at a time.
constexpr int kCopyPage = 500;

QString documentColumns() {
    return QStringLiteral(
        "NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, "
        "DAT_FORM, "
        "TGL_REKAM, TGL_UBAH, NIP");
}

}  // namespace

CF113201::CF113201() {
    cn_ = openConnection();
}

CF113201::~CF113201() = default;

// ---------------------------------------------------------------------------
// Cells

void CF113201::setCell(QStringView cell, const QVariant& v) {
    store::setCell(rs2126Form_, cell, v);
}

QVariant CF113201::variantCell(QStringView cell) const {
    return store::variantCell(rs2126Form_, cell);
}

double CF113201::doubleCell(QStringView cell) const {
    return store::doubleCell(rs2126Form_, cell);
}

void CF113201::aJmlB175(double v) {
    try {
        rs2126Form_.setValue(QStringLiteral("JmlB175"), v);
        // The same formula, operands in the same order, as the totals.
        rs2126Form_.setValue(QStringLiteral("JmlB185"),
                             vb::Sub(rs2126Form_.value(QStringLiteral("JmlB165")), v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113201::aDtB(const QDate& d) {
    setCell(u"dtb", d);
}

void CF113201::aTGL_LAPOR(const QDate& d) {
    setCell(u"TGL_LAPOR", d);
}

QDate CF113201::aDtB() const {
    const QVariant v = variantCell(u"dtb");
    if (vb::IsEmpty(v)) return kZeroDate;
    if (vb::IsNull(v)) {
        mv::showError(mv::invalidUseOfNullError());
        return kZeroDate;
    }
    return v.toDateTime().date();
}

QDate CF113201::aTGL_LAPOR() const {
    const QVariant v = variantCell(u"TGL_LAPOR");
    if (vb::IsEmpty(v)) return kZeroDate;
    if (vb::IsNull(v)) {
        mv::showError(mv::invalidUseOfNullError());
        return kZeroDate;
    }
    return v.toDateTime().date();
}

QString CF113201::aNPWP() const {
    try {
        return rs21Hdr_.value(QStringLiteral("NPWP")).toString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// ---------------------------------------------------------------------------
// Creation, loading, totals, storing

bool CF113201::pCreateF113201Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                 const QDate& dTgl_Setor, const QDate& dTgl_Rekam) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    mv::ActionScope scope;
    try {
        const QString recorded = mv::stored::dateText(dTgl_Rekam);
        const bool returnExists =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                      "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                      "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                       {sNPWP, returnForm(), sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk})
                .toLongLong() > 0;
        const QString insert =
            QStringLiteral("INSERT INTO DS_FORM_INDUK (%1) VALUES (?, ?, ?, ?, ?, ?, '-', ?, ?, ?, ?, '')")
                .arg(documentColumns());
        if (!returnExists) {
            // List lines carry no NPWP: a period and correction kept under
            // another NPWP of this database would share them.
            const QVariant other = cn_.scalar(
                QStringLiteral("SELECT NPWP FROM DS_FORM_INDUK WHERE KD_FORM IN (?, ?) AND MS_PAJAK = ? AND "
                               "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NPWP <> ? LIMIT 1"),
                {returnForm(), listForm(), iMsPjk, iThPjk, iCorrSeq, sNPWP});
            if (!vb::IsNull(other))
                throw mv::Error(
                    mv::err::DataError,
                    QStringLiteral("SPT Zuvu PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Sudah Ada Dengan "
                                   "NPWP %4")
                        .arg(iMsPjk)
                        .arg(iThPjk)
                        .arg(iCorrSeq)
                        .arg(other.toString()));
            const QString text = composeText(
                cn_, returnForm(), {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, dTgl_Setor});
            cn_.execute(insert, {sNPWP, returnForm(), returnKind(), iMsPjk, iThPjk, iCorrSeq, taxKind(), text,
                                 recorded, recorded});
        }

        // A header stays while its return or its lines do: replacing it would
        // zero the totals of lines that are still there. The header is found
        // as the list's loaders find it, whatever its document kind, so that
        // a period never ends with two headers.
        const mv::Params headerKey{sNPWP, listForm(), iMsPjk, iThPjk, iCorrSeq};
        const QString headerWhere = QStringLiteral(
            "WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        const bool headerExists =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK ") + headerWhere, headerKey)
                .toLongLong() > 0;
        bool keepHeader = false;
        if (headerExists) {
            keepHeader =
                returnExists ||
                cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? "
                                          "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                           {listForm(), iMsPjk, iThPjk, iCorrSeq})
                        .toLongLong() > 0;
            if (!keepHeader)
                cn_.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK ") + headerWhere, headerKey);
        }
        if (!keepHeader) {
            const QString text = composeText(
                cn_, listForm(), {sNPWP, sNmWP, sAlamat, iCorrSeq, iMsPjk, iThPjk, 0, 0, 0, 0, 0, 0});
            cn_.execute(insert, {sNPWP, listForm(), listKind(), iMsPjk, iThPjk, iCorrSeq, taxKind(), text,
                                 recorded, recorded});
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113201::pGetF113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    rs21Hdr_ = {};
    seen_.clear();
    rs2126Form_ = {};
    try {
        rs21Hdr_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                            "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                             {sNPWP, returnForm(), bulan, tahun, Pembetulan});
        if (!rs21Hdr_.isEmpty()) rs21Hdr_.moveFirst();
        rs2126Form_ = builder_.pBuildSPT(returnForm(), rs21Hdr_);
        if (!rs21Hdr_.isEmpty()) rs21Hdr_.moveFirst();
        if (rs2126Form_.isNull())
            throw mv::Error(
                mv::err::DataError,
                QStringLiteral("Data SPT Zuvu PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                    .arg(bulan)
                    .arg(tahun)
                    .arg(Pembetulan));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113201::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    try {
        mv::Recordset& rs = rs2126Form_;
        for (const auto& row : {kCounts, kGross, kTaxes})
            for (const char* cell : row) floorCell(rs, name(cell));
        for (const char* cell : kFinal) floorCell(rs, name(cell));
        // The payment and slip counts are taken as they stand.
        zeroIfEmpty(rs, QStringLiteral("C1"));
        zeroIfEmpty(rs, QStringLiteral("C4"));
        for (const char* cell : kTotals) floorCell(rs, name(cell));
        zeroIfEmpty(rs, QStringLiteral("CHKC1"), 1);
        zeroIfEmpty(rs, QStringLiteral("CHKC2"), 0);
        zeroIfEmpty(rs, QStringLiteral("CHKC3"), 1);
        zeroIfEmpty(rs, QStringLiteral("CHKC4"), 1);

        double gross = 0, tax = 0;
        for (const char* cell : kGross) gross += vb::CDbl(rs.value(name(cell)));
        for (const char* cell : kTaxes) tax += vb::CDbl(rs.value(name(cell)));
        rs.setValue(QStringLiteral("JmlB164"), gross);
        rs.setValue(QStringLiteral("JmlB165"), tax);
        rs.setValue(QStringLiteral("JmlB214"),
                    vb::CDbl(rs.value(QStringLiteral("B194"))) + vb::CDbl(rs.value(QStringLiteral("B204"))));
        rs.setValue(QStringLiteral("JmlB215"),
                    vb::CDbl(rs.value(QStringLiteral("B195"))) + vb::CDbl(rs.value(QStringLiteral("B205"))));
        rs.setValue(QStringLiteral("JmlB185"), tax - vb::CDbl(rs.value(QStringLiteral("JmlB175"))));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113201::pUpdate() {
    StepScope scope;
    if (!saveFormText(cn_, builder_, rs2126Form_, rs21Hdr_, seen_)) return false;
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Correction copy

bool CF113201::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                            int iCorrSeq) {
    return copyFamily(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool CF113201::pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                                  int iMsPjk, int iThPjk, int iCorrSeq) {
    return copyFamily(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}

bool CF113201::copyFamily(const QString& sourceNpwp, const QString& targetNpwp, const QString& skdJnsPjk,
                          int iMsPjk, int iThPjk, int iCorrSeq, bool rewriteNpwp) {
    mv::ActionScope scope;
    try {
        const int target = iCorrSeq + 1;
        const QStringList forms = familyForms();
        const QString inForms = mv::placeholders(forms.size());
        mv::Params targetKey{iMsPjk, iThPjk, target};
        for (const QString& f : forms) targetKey << f;
        // A second copy would double every slip, line and total. The target
        // is taken under any NPWP: list lines carry none, so a correction kept
        // under another NPWP of this database would share them.
        const qint64 present =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE MS_PAJAK = ? "
                                      "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%1)")
                           .arg(inForms),
                       targetKey)
                .toLongLong() +
            cn_.scalar(
                   QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE MS_PAJAK = ? AND TH_PAJAK = ? "
                                  "AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%1)")
                       .arg(inForms),
                   targetKey)
                .toLongLong();
        if (present > 0)
            throw mv::Error(
                mv::err::DataError,
                QStringLiteral("SPT Zuvu PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Sudah Berisi Data, "
                               "Data Tidak Disalin")
                    .arg(iMsPjk)
                    .arg(iThPjk)
                    .arg(target));

        mv::Statement insert = cn_.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(documentColumns()));
        int copied = 0;
        for (const QString& form : forms) {
            // A page of documents at a time, in stored order, so that a
            // period of any size is copied in the memory of one page.
            qint64 after = 0;
            for (;;) {
                mv::Recordset rows = cn_.query(
                    QStringLiteral(
                        "SELECT %1, rowid AS DOC_ROW FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                        "AND MS_PAJAK = ? "
                        "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ? "
                        "AND rowid > ? ORDER BY rowid LIMIT ?")
                        .arg(documentColumns()),
                    {sourceNpwp, form, iMsPjk, iThPjk, iCorrSeq, skdJnsPjk, provisionalNoBukti(), after,
                     kCopyPage});
                if (rows.isEmpty()) break;
                rows.moveLast();
                after = rows.value(12).toLongLong();
                rows.moveFirst();
                mv::Recordset docs = builder_.pBuildSPT(form, rows);
                if (docs.isNull() || docs.recordCount() != rows.recordCount())
                    throw mv::Error(mv::err::DataError,
                                    QStringLiteral("Data %1 Zuvu %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca, "
                                                   "Data Tidak Disalin")
                                        .arg(form)
                                        .arg(iMsPjk)
                                        .arg(iThPjk)
                                        .arg(iCorrSeq));
                const int corrField = docs.fieldIndex(QStringLiteral("KD_PEMBETULAN_KE"));
                const QString npwpName =
                    form == returnForm() ? QStringLiteral("NPWPLT") : QStringLiteral("npwp");
                const int npwpField = docs.fieldIndex(npwpName);
                if (corrField < 0)
                    docs.value(QStringLiteral("KD_PEMBETULAN_KE"));  // raises "Item cannot be found"
                if (rewriteNpwp && npwpField < 0) docs.value(npwpName);
                for (int i = 0, n = rows.recordCount(); i < n; ++i) {
                    rows.setPosition(i);
                    docs.setPosition(i);
                    docs.setValue(corrField, target);
                    if (rewriteNpwp) docs.setValue(npwpField, targetNpwp);
                    const QString text = builder_.pConvertToString(docs);
                    insert.exec({targetNpwp, rows.value(1), rows.value(2), rows.value(3), rows.value(4),
                                 target, rows.value(6), rows.value(7), text, rows.value(9), rows.value(10),
                                 rows.value(11)});
                }
                copied += rows.recordCount();
                if (rows.recordCount() < kCopyPage) break;
            }
        }
        if (copied == 0)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("SPT Zuvu PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Tidak Ditemukan, "
                                           "Data Tidak Disalin")
                                .arg(iMsPjk)
                                .arg(iThPjk)
                                .arg(iCorrSeq));

        // Lines carry no NPWP; their texts are copied as they are.
        mv::Params lines{iMsPjk, iThPjk, iCorrSeq};
        for (const QString& f : forms) lines << f;
        cn_.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) SELECT KD_FORM, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE + 1, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN "
                           "WHERE MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%1) "
                           "ORDER BY rowid")
                .arg(inForms),
            lines);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> CF113201::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk) {
    return countSsp(sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> CF113201::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                 const QString& sThPjk) {
    return countSsp(sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> CF113201::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return countPbk(sNPWP, iPasal, iMsPjk, iThPjk, false);
}

std::optional<double> CF113201::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return countPbk(sNPWP, iPasal, iMsPjk, iThPjk, true);
}

std::optional<double> CF113201::countSsp(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk,
                                         bool total) {
    return PaymentCounts::paymentSlips(cn_, article(), sNPWP, sMsPjk, sThPjk, total);
}

std::optional<double> CF113201::countPbk(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk,
                                         bool total) {
    return PaymentCounts::transfers(cn_, sNPWP, iPasal, iMsPjk, iThPjk, total);
}

std::optional<double> CF113201::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    try {
        mv::Params p{sNPWP, iMsPjk, iThPjk, iKdPemb, provisionalNoBukti()};
        const QStringList forms = slipForms();
        for (const QString& f : forms) p << f;
        return cn_
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? AND "
                               "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ? AND KD_FORM IN (%1)")
                    .arg(mv::placeholders(forms.size())),
                p)
            .toDouble();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// The family's entry in the registry of return classes.

namespace {

class Return2126 final : public ReturnClass {
  public:
    QString formCode() const override { return returnForm(); }
    QString taxKind() const override { return Family2126::taxKind(); }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        return ret_.pCreateF113201Hdr(npwp, returnForm(), returnKind(), month, year, correction,
                                      QStringLiteral("-"), Family2126::taxKind(), name, address, depositDate,
                                      recorded);
    }
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        return ret_.pCopyAllData(npwp, Family2126::taxKind(), month, year, correction);
    }
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        return ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family2126::taxKind(), month, year, correction);
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113201(npwp, month, year, correction);
    }
    bool total() override { return ret_.pHitPjk(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs2126Form(); }
    QString paymentCountCell() const override { return QStringLiteral("C1"); }
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }
    QString proxyTickCell() const override { return QStringLiteral("CHKC2"); }
    QString reportDateCell() const override { return QStringLiteral("TGL_LAPOR"); }

  private:
    CF113201 ret_;
};

std::unique_ptr<ReturnClass> makeReturn2126() {
    return std::make_unique<Return2126>();
}

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm()), makeReturn2126);

}  // namespace
