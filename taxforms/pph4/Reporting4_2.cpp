#include "Reporting4_2.h"

#include <vector>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CGeneralClass.h"
#include "Cells4_2.h"
#include "CellsF113204.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family4_2.h"
#include "ReportingAmounts.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

using namespace ReportingLines;

namespace {

// An item of the 2009 return line: one cell, the sum of up to three cells
// (empty when one of them is), or a constant.
struct Item {
    std::array<const char*, 3> cells;
    const char* constant = nullptr;
};

#define MV_ONE(c)               \
    Item {                      \
        { c, nullptr, nullptr } \
    }
#define MV_SUM(a, b, c) \
    Item {              \
        { a, b, c }     \
    }
#define MV_TEXT(t)                     \
    Item {                             \
        {nullptr, nullptr, nullptr}, t \
    }
// clang-format off
const Item kReturnItems[] = {
    MV_ONE("NPWP"), MV_ONE("NmWP"), MV_ONE("ALM"), MV_ONE("MS_PAJAK"), MV_ONE("TH_PAJAK"),              // 5-9
    MV_ONE("TGL_SETOR"), MV_ONE("TGL_LAPOR"), MV_ONE("KD_PEMBETULAN_KE"),                              // 10-12
    MV_SUM("B1a31_2", "B1b3_2", "B1C3_2"), MV_ONE("B1a41_2"), MV_SUM("B1a51_2", "B1b5_2", "B1C5_2"),  // 13-15
    MV_ONE("B1a32_2"), MV_ONE("B1a42_2"), MV_ONE("B1a52_2"),                                           // 16-18
    MV_TEXT("0"), MV_TEXT("0"), MV_TEXT("0"),                                                          // 19-21
    MV_ONE("B2a3"), MV_ONE("B2a4"), MV_ONE("B2a5"), MV_ONE("B2b3"), MV_ONE("B2b4"), MV_ONE("B2b5"),    // 22-27
    MV_ONE("B33"), MV_ONE("B34"), MV_ONE("B35"), MV_ONE("B43"), MV_ONE("B44"), MV_ONE("B45"),          // 28-33
    MV_ONE("B53"), MV_ONE("B54"), MV_ONE("B55"), MV_ONE("B6a3"), MV_ONE("B6a4"), MV_ONE("B6a5"),       // 34-39
    MV_ONE("B6b3"), MV_ONE("B6b4"), MV_ONE("B6b5"),                                                    // 40-42
    MV_SUM("B7A3", "B7B3", "B7C3"), MV_SUM("B7A4", "B7B4", "B7C4"), MV_SUM("B7A5", "B7B5", "B7C5"),    // 43-45
    MV_SUM("B8A31", "B8B31", "B8C31"), MV_SUM("B8A41", "B8B41", "B8C41"),                              // 46-47
    MV_SUM("B8A51", "B8B51", "B8C51"), MV_SUM("B8A32", "B8B32", "B8C32"),                              // 48-49
    MV_SUM("B8A42", "B8B42", "B8C42"), MV_SUM("B8A52", "B8B52", "B8C52"),                              // 50-51
    MV_ONE("JmlB5"), MV_TEXT(""),                                                                      // 52-53
    MV_ONE("CHKC1"), MV_ONE("CHKC2"), MV_ONE("CHKC3"), MV_ONE("CHKC4"),                                // 54-57
    MV_TEXT("0"), MV_TEXT("0"), MV_TEXT("0"), MV_TEXT("0"),                                            // 58-61
};
// clang-format on
#undef MV_ONE
#undef MV_SUM
#undef MV_TEXT
static_assert(std::size(kReturnItems) == 57);

// The twenty cells of the 2009 return's gross total (position 62).
constexpr const char* kGross2009[] = {"B1a31_2", "B1a32_2", "B1b3_2", "B1C3_2", "B2a3",  "B2b3", "B33",
                                      "B43",     "B53",     "B6a3",   "B6b3",   "B7A3",  "B7B3", "B7C3",
                                      "B8A31",   "B8B31",   "B8C31",  "B8A32",  "B8B32", "B8C32"};

bool empty(const QVariant& v) {
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v);
}

}  // namespace

QString Reporting4_2::returnItems2009(const mv::Recordset& record) {
    QVariantList values;
    values.reserve(qsizetype(std::size(kReturnItems)) + 1);
    for (const Item& item : kReturnItems) {
        if (item.constant) {
            values << QString::fromLatin1(item.constant);
        } else if (!item.cells[1]) {
            values << record.value(QString::fromLatin1(item.cells[0]));
        } else {
            double sum = 0;
            bool whole = true;
            for (const char* c : item.cells) {
                const QVariant v = record.value(QString::fromLatin1(c));
                if (empty(v))
                    whole = false;
                else
                    sum += mv::vb::CDbl(v);
            }
            values << (whole ? QVariant(sum) : QVariant());
        }
    }
    double gross = 0;
    for (const char* c : kGross2009) {
        const QVariant v = record.value(QString::fromLatin1(c));
        if (empty(v)) throw mv::invalidUseOfNullError();
        gross += mv::vb::CDbl(v);
    }
    values << gross;
    return mv::stored::join(values);
}

ReportingContent::Query Reporting4_2::documentQuery(const ReportingRequest& r) const {
    // Chosen by form code: the daily share lists take their kinds by
    // exchange and share them with other forms. Slips and self-paid entries
    // still being entered carry "-" and are no documents of the return yet;
    // the lists are never reported.
    const QStringList slips = Family4_2::slipForms();
    const QStringList entries{QString(Family4_2::kRentEntryForm), QString(Family4_2::kConstructionEntryForm)};
    const QString where = QStringLiteral(
        " WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ?");
    const QString documents =
        QStringLiteral(
            "SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM, 0 AS SRC, rowid AS RID FROM "
            "DS_FORM_INDUK") +
        where +
        QStringLiteral(" AND KD_FORM IN (?, %1) AND NOT (NOBUKTI = ? AND KD_FORM IN (%1))")
            .arg(mv::placeholders(slips.size())) +
        QStringLiteral(
            " UNION ALL SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM, 1 AS SRC, rowid AS RID "
            "FROM DAT_SSP_PPh22") +
        where +
        QStringLiteral(" AND KD_FORM IN (%1) AND (NOBUKTI IS NULL OR NOBUKTI <> ?)")
            .arg(mv::placeholders(entries.size()));
    mv::Params p{r.sNPWP, r.iKdPembetulan, r.year, r.month, Family4_2::taxKind(), Family4_2::returnForm()};
    for (const QString& f : slips) p << f;
    p << Family4_2::provisionalNoBukti();
    for (const QString& f : slips) p << f;
    p << r.sNPWP << r.iKdPembetulan << r.year << r.month << Family4_2::taxKind();
    for (const QString& f : entries) p << f;
    p << Family4_2::provisionalNoBukti();
    return {documents + QStringLiteral(" ORDER BY JENIS_DOKUMEN, SRC, RID"), p,
            QStringLiteral("SELECT COUNT(*) FROM (") + documents + u')'};
}

QString Reporting4_2::line(const mv::Cursor& row, const ReportingRequest& r) const {
    const QString form = row.value(QStringLiteral("KD_FORM")).toString();
    const QString text = row.value(QStringLiteral("DAT_FORM")).toString();
    // Forms compared exactly, as stored.
    if (form == Family4_2::returnForm()) {
        if (!layout2009_) {
            // The older return's line: the sum of its lines' bases.
            static const std::vector<int> bases = Family4_2::grossPlaces(Family4_2::cellsF113204().cells);
            const QList<QStringView> it = items(text, bases.back() + 1);
            return returnLine(r, row) + grossTotal(it, bases) + u';';
        }
        // A return in the older layout would read as empty 2009 cells.
        const Layout4_2& layout = CF113204_2009::layout();
        if (text.isNull() || text.count(u';') + 1 != layout.items)
            throw mv::Error(mv::err::StoredTextInvalid,
                            QStringLiteral("Jumlah Item Data SPT Tidak Sesuai Dengan Layout SPT"));
        // One builder for the whole file, reading its schema on one
        // connection; the record is built from the row already read.
        if (!builder_) builder_.emplace(mv::Connection::current());
        mv::Recordset source = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
        source.appendRecord({row.value(QStringLiteral("DAT_FORM"))});
        source.moveFirst();
        mv::Recordset record = builder_->pBuildSPT(QString(layout.schema), source);
        if (record.isNull() || record.isEmpty())
            throw mv::Error(mv::err::DataError, QStringLiteral("Data formulir tidak dapat dibaca"));
        record.moveFirst();
        return r.taxKind + u';' + row.value(QStringLiteral("JENIS_DOKUMEN")).toString() + u';' +
               trimBlanks(form).left(7) + u';' + QString::number(r.btStatusSPT) + u';' +
               mv::stored::numberText(r.dJmlNKLB) + u';' + returnItems2009(record) + u';';
    }
    // A slip's line adds the sum of its gross cells, read at their places
    // in the stored text.
    const auto withTotal = [&](const std::vector<int>& places) {
        const QList<QStringView> it = items(text, places.back() + 1);
        return plainLine(r.taxKind, row) + grossTotal(it, places) + u';';
    };
    static const std::vector<int> lottery = Family4_2::grossPlaces(Family4_2::cellsF113309());
    static const std::vector<int> interest = Family4_2::grossPlaces(Family4_2::cellsF113310());
    static const std::vector<int> shareSale = Family4_2::grossPlaces(Family4_2::cellsF113311());
    static const std::vector<int> construction = Family4_2::grossPlaces(Family4_2::cellsF113316());
    if (form == Family4_2::kLotterySlip) return withTotal(lottery);
    if (form == Family4_2::kInterestSlip) return withTotal(interest);
    if (form == Family4_2::kShareSaleSlip) return withTotal(shareSale);
    if (form == Family4_2::kConstructionSlip) return withTotal(construction);
    return plainLine(r.taxKind, row);
}

namespace {

// The cells of a layout that the screen weighs: the due tax is the total
// less the tax withheld by other parties, each nil term a sum of cells.
struct AmountCells {
    std::vector<const char*> withheldElsewhere;
    std::vector<std::vector<const char*>> nilTerms;
};

const AmountCells kOlderAmounts{{"B6b5", "B8B5"},
                                {{"B1A51"},
                                 {"B1A52"},
                                 {"B1B5"},
                                 {"B2A5"},
                                 {"B2B5"},
                                 {"B35"},
                                 {"B45"},
                                 {"B55"},
                                 {"B6a5"},
                                 {"B75"},
                                 {"B8A5"}}};
const AmountCells k2009Amounts{{"B6b5", "B8A52", "B8B52", "B8C52"},
                               {{"B1a51_2"},
                                {"B1a52_2"},
                                {"B1b5_2", "B1C5_2"},
                                {"B2A5"},
                                {"B2B5"},
                                {"B35"},
                                {"B45"},
                                {"B55"},
                                {"B6a5"},
                                {"B7A5", "B7B5", "B7C5"},
                                {"B8A51", "B8B51", "B8C51"}}};

QString missingText(int correction) {
    return QStringLiteral("SPT REd Evuv Pasal 4 Ayat (2) Pembetulan Ke %1 Tidak Ada Pada DataBase")
        .arg(correction);
}

// The amounts of a loaded return of one layout's class.
template <class Face>
std::optional<ReturnAmounts> amountsOf(const AmountCells& cells, const QString& sNPWP, int month, int year,
                                       int correction, const QString& sMsPjk, const QString& sThPjk) {
    Face ret;
    if (!ret.pGetF113204(sNPWP, Family4_2::returnForm(), Family4_2::returnKind(), month, year, correction,
                         Family4_2::provisionalNoBukti(), Family4_2::taxKind()))
        return std::nullopt;
    const mv::Recordset form = ret.rs4_2Form();
    if (form.isNull() || form.isEmpty()) {
        mv::showError(missingText(correction));
        return std::nullopt;
    }
    ReturnAmounts a;
    try {
        // A stored return has a number in every cell it is weighed by: an
        // empty one is a damaged return, never read as 0.
        const auto cell = [&](const char* name) {
            const QVariant v = form.value(QString::fromLatin1(name));
            if (empty(v)) throw mv::invalidUseOfNullError();
            return mv::vb::CDbl(v);
        };
        double due = cell("JmlB5");
        for (const char* c : cells.withheldElsewhere) due -= cell(c);
        a.dueTax = due < 0 ? 0 : due;
        a.nil = a.dueTax == 0;
        for (const auto& term : cells.nilTerms) {
            double sum = 0;
            for (const char* c : term) sum += cell(c);
            a.nil = a.nil && sum == 0;
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
    const std::optional<double> ssp = ret.aTotalNominalSSP(sNPWP, sMsPjk, sThPjk);
    if (!ssp) return std::nullopt;
    const std::optional<double> pbk = ret.aTotalNominalPBK(sNPWP, Family4_2::article(), month, year);
    if (!pbk) return std::nullopt;
    a.ssp = *ssp;
    a.pbk = *pbk;
    return a;
}

// The family's one entry on the reporting screen, for either layout of the
// row's return.
class Amounts4_2 : public ReportingAmount {
  public:
    std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                         const QString& sMsPjk, const QString& sThPjk) override {
        // The layout test reads the stored return, and would tell its
        // absence in words of its own.
        try {
            if (!store::returnStored(store::openConnection(), sNPWP, Family4_2::returnForm(),
                                     Family4_2::returnKind(), month, year, correction,
                                     Family4_2::taxKind())) {
                mv::showError(missingText(correction));
                return std::nullopt;
            }
        } catch (const mv::Error& e) {
            mv::showError(e);
            return std::nullopt;
        }
        CGeneralClass general;
        const bool layout2009 =
            general.IsNewSchema(QString::number(month), QString::number(year), QString::number(correction),
                                sNPWP, Family4_2::returnForm());
        if (layout2009)
            return amountsOf<CF113204_2009>(k2009Amounts, sNPWP, month, year, correction, sMsPjk, sThPjk);
        return amountsOf<CF113204>(kOlderAmounts, sNPWP, month, year, correction, sMsPjk, sThPjk);
    }
};

const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family4_2::returnForm()),
                                                  [] { return std::make_unique<Amounts4_2>(); });
const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family4_2::returnForm(), true),
                                                   [] { return std::make_unique<Reporting4_2>(true); });
const mv::Registration<ReportingContents> kOlderContent(CodeSets::formKey(Family4_2::returnForm(), false),
                                                        [] { return std::make_unique<Reporting4_2>(false); });

}  // namespace
