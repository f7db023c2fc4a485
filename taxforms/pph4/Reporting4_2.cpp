#include "Reporting4_2.h"

#include <algorithm>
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

// The 2009 return line after its prefix, status and total: items 5 to 61
// from the cells of the return's table (a cell, or the sum of the cells
// that share an item), its items that are no cell written as they stand;
// then, in item 62, the sum of the reported lines' bases.
constexpr int kFirstItem = 5;
constexpr int kLastItem = 61;
struct Constant {
    int item;
    const char* text;
};
constexpr Constant kConstants[] = {{19, "0"}, {20, "0"}, {21, "0"}, {53, ""},
                                   {58, "0"}, {59, "0"}, {60, "0"}, {61, "0"}};

struct Item {
    std::vector<const char*> cells;
    const char* constant = nullptr;
};

struct ReturnLine2009 {
    std::vector<Item> items;
    std::vector<const char*> gross;
};

const ReturnLine2009& returnLine2009() {
    static const ReturnLine2009 line = [] {
        ReturnLine2009 l;
        l.items.resize(kLastItem - kFirstItem + 1);
        for (const Constant& c : kConstants) l.items[size_t(c.item - kFirstItem)].constant = c.text;
        for (const auto& c : Family4_2::cellsF113204_2009().cells) {
            if (!c.reportItem) continue;
            l.items[size_t(c.reportItem - kFirstItem)].cells.push_back(c.name);
            if (c.kind == cells::Kind::Amount && c.norm == cells::Norm::Gross) l.gross.push_back(c.name);
        }
        return l;
    }();
    return line;
}

bool empty(const QVariant& v) {
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v);
}

}  // namespace

QString Reporting4_2::returnItems2009(const mv::Recordset& record) {
    const ReturnLine2009& line = returnLine2009();
    QVariantList values;
    values.reserve(qsizetype(line.items.size()) + 1);
    for (const Item& item : line.items) {
        if (item.constant) {
            values << QString::fromLatin1(item.constant);
        } else if (item.cells.size() == 1) {
            values << record.value(QString::fromLatin1(item.cells.front()));
        } else {
            // A sum is empty when one of its cells is.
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
    for (const char* c : line.gross) {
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
        if (r.layout.isFirst()) {
            // The older return's line: the sum of its lines' bases.
            static const std::vector<int> bases = Family4_2::grossPlaces(Family4_2::cellsF113204().cells);
            const QList<QStringView> it = items(text, bases.back() + 1);
            return returnLine(r, row) + grossTotal(it, bases) + u';';
        }
        // A return in the older layout would read as empty 2009 cells.
        const Layout4_2& layout = CF113204_2009::layout();
        if (text.isNull() || mv::stored::itemCount(text) != layout.items)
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

AmountCells amountCells(const Family4_2::ReturnCells& table) {
    AmountCells a;
    std::vector<int> groups;  // of the nil terms, 0 for a cell alone
    for (const auto& c : table.cells) {
        if (c.weigh == cells::Weigh::ByOthers) a.withheldElsewhere.push_back(c.name);
        if (c.weigh != cells::Weigh::Withheld) continue;
        const auto at = std::find(groups.begin(), groups.end(), c.weighGroup);
        if (c.weighGroup && at != groups.end()) {
            a.nilTerms[size_t(at - groups.begin())].push_back(c.name);
        } else {
            groups.push_back(c.weighGroup);
            a.nilTerms.push_back({c.name});
        }
    }
    return a;
}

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
        const CodeSets::Layout layout =
            general.LayoutOf(QString::number(month), QString::number(year), QString::number(correction),
                             sNPWP, Family4_2::returnForm());
        static const AmountCells older = amountCells(Family4_2::cellsF113204());
        static const AmountCells newer = amountCells(Family4_2::cellsF113204_2009());
        if (!layout.isFirst())
            return amountsOf<CF113204_2009>(newer, sNPWP, month, year, correction, sMsPjk, sThPjk);
        return amountsOf<CF113204>(older, sNPWP, month, year, correction, sMsPjk, sThPjk);
    }
};

const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family4_2::returnForm()),
                                                  [] { return std::make_unique<Amounts4_2>(); });
const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family4_2::returnForm(),
                                                                     CodeSets::k2009),
                                                   [] { return std::make_unique<Reporting4_2>(); });
const mv::Registration<ReportingContents> kOlderContent(CodeSets::formKey(Family4_2::returnForm()),
                                                        [] { return std::make_unique<Reporting4_2>(); });

}  // namespace
