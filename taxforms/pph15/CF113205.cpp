#include "CF113205.h"

#include "Cells15.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "FormSchema.h"
#include "RateSettings.h"
#include "ReturnCells.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family15;
using namespace returncells;

namespace {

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

// The cells the return's computation reads, as its table fixes them, in
// form order: those it normalises (a rate is kept as it stands, any other
// floored) and the taxes it totals. Row 2 enters the total through its tax
// left due (B2D1) alone, in its place among the other rows' taxes.
constexpr const char* kRow2Tax = "B2D1";
struct Computed {
    struct Normalised {
        const char* name;
        bool rate;
    };
    std::vector<Normalised> normalised;
    std::vector<const char*> summed;
    // Every cell the computation visits, in its order: the normalised ones,
    // the ticks, row 2's tax and its four terms, the summed ones, the total.
    // Their fields are found once per field list (store::placesOf).
    std::vector<const char*> visited;
};
const Computed& computed() {
    static const Computed c = [] {
        Computed out;
        for (const auto& cell : Family15::cellsF113205()) {
            if (cell.norm != cells::Norm::None)
                out.normalised.push_back({cell.name, cell.norm == cells::Norm::Rate});
            if (cell.norm == cells::Norm::Tax || qstrcmp(cell.name, kRow2Tax) == 0)
                out.summed.push_back(cell.name);
        }
        for (const Computed::Normalised& n : out.normalised) out.visited.push_back(n.name);
        for (const Tick& t : kTicks) out.visited.push_back(t.name);
        for (const char* cell : {kRow2Tax, "B2A5", "B2B5", "B2C5", "B2D5"}) out.visited.push_back(cell);
        out.visited.insert(out.visited.end(), out.summed.begin(), out.summed.end());
        out.visited.push_back("JmlB5");
        return out;
    }();
    return c;
}

// A row of the return the rebuild feeds: its gross, rate and tax cells.
struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
    double grossSum = 0;
    double taxSum = 0;
};

}  // namespace

CF113205::CF113205()
    : TwoStoreReturn(
          {.article = article(),
           .caption = caption(),
           .storeForms = kCopyForms,
           .sspForms = kSspCopyForms,
           // The slips and PPh 24 entries being entered are numbered "",
           // the self-paid entries "-".
           .storeProvisional = provisionalNoBukti(),
           .sspProvisional = provisionalSelfPaidNoBukti(),
           .leavesProvisional = [](const QString& f, const QString& p) { return isProvisional(f, p); },
           .shortCorrection = true}) {}

CF113205::~CF113205() = default;

// ---------------------------------------------------------------------------
// Deleting, storing, creating, loading

bool CF113205::pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq) {
    return deleteEarlierStorage(core_.connection(), snmForm, iMsPjk, iThPjk, iCorrSeq);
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
                core_.connection(), returnForm(),
                {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, dTglSetor, dTglSetor, iCorrSeq});
        };
        const QVariantList head{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq};
        auto text = [&](QLatin1StringView form, const QVariantList& values) {
            return
                [&, form, values] { return store::composeText(core_.connection(), QString(form), values); };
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
        store::createReturn(core_.connection(), r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113205::pGetF113205(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    // The family's code is fixed, and the refusal's text is made only for a
    // return that cannot be read: a slip's save loads the return each time.
    static const QString form = returnForm();
    return core_.load(
        QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
                       "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
        {sNPWP, form, iMsPjk, iThPjk, iCorrSeq}, form,
        [iMsPjk, iThPjk, iCorrSeq] {
            return QStringLiteral("Data %1 %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca")
                .arg(caption(), QString::number(iMsPjk), QString::number(iThPjk), QString::number(iCorrSeq));
        },
        true);
}

// ---------------------------------------------------------------------------
// Computation

bool CF113205::pHitPjk(int) {
    return compute(true);
}

bool CF113205::compute(bool watched) {
    try {
        mv::Recordset& rs = core_.form();
        const Computed& cells = computed();
        const std::shared_ptr<const std::vector<int>> places = store::placesOf(rs, cells.visited);
        // The field of the next cell the computation visits; one the record
        // lacks raises the data layer's error there.
        std::size_t next = 0;
        const auto field = [&] {
            const std::size_t k = next++;
            const int i = (*places)[k];
            return i < 0 ? fieldOf(rs, cells.visited[k]) : i;
        };
        // Each cell is read where it lies; a write may move the values, so
        // they are looked up again after each.
        const QVariantList* values = &rs.currentValues();
        const auto write = [&](int i, const QVariant& v) {
            rs.setValue(i, v);
            values = &rs.currentValues();
        };
        // The amounts floored and the rates and counts kept, in form order,
        // each empty one as 0; then the ticks.
        for (const Computed::Normalised& c : cells.normalised) {
            const int i = field();
            // Read where it lies: the value is used before the cell is written.
            const QVariant& v = (*values)[i];
            if (isEmpty(v))
                write(i, 0.0);
            else if (!c.rate && (watched || !store::holdsWholeAmount(rs, i, v)))
                write(i, vb::Int(vb::CDbl(v)));
        }
        for (const Tick& t : kTicks) {
            const int i = field();
            if (isEmpty((*values)[i])) write(i, t.empty);
        }
        const int row2Tax = field();
        const auto n = [&] { return vb::CDbl((*values)[field()]); };
        const double a = n(), b = n(), c = n(), d = n();
        write(row2Tax, (a + b) - (c + d));
        double sum = 0;
        for (std::size_t k = 0; k < cells.summed.size(); ++k) sum += n();
        write(field(), sum);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Cells

void CF113205::set(const char* cell, const QVariant& v) {
    const cells::Cell* row = cells::cellNamed(Family15::cellsF113205(), cell);
    if (row && cells::ruleOf<Rule15>(*row) == Rule15::Number)
        setNumber(cell, v);
    else
        core_.set(cell, v);
}

void CF113205::setNumber(const char* cell, const QVariant& v) {
    try {
        mv::Recordset& rs = core_.form();
        const int i = fieldOf(rs, name(cell));
        rs.setValue(i, vb::CDbl(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant CF113205::aTgl() const {
    return core_.value("dtb");
}
QVariant CF113205::aKPemb() const {
    return core_.value("KD_PEMBETULAN_KE");
}
QVariant CF113205::aMsPjk() const {
    return core_.value("MS_PAJAK");
}
QVariant CF113205::aTglL() const {
    return core_.value("DtL");
}
QVariant CF113205::aThPjk() const {
    return core_.value("TH_PAJAK");
}
double CF113205::aB14() const {
    return core_.number("B14");
}
double CF113205::aB2a4() const {
    return core_.number("B2a4");
}
double CF113205::aB34() const {
    return core_.number("B34");
}
double CF113205::aB4b4() const {
    return core_.number("B4b4");
}
double CF113205::aB4b5() const {
    return core_.number("B4b5");
}
double CF113205::aB54() const {
    return core_.number("B54");
}
double CF113205::aB2D1() const {
    return core_.number("B2D1");
}
QVariant CF113205::aTglPsl15() const {
    return core_.value("Tanggal");
}
QVariant CF113205::gChkC1() const {
    return core_.value("CHKC1");
}
QVariant CF113205::gChkC2() const {
    return core_.value("CHKC2");
}
QVariant CF113205::gChkC3() const {
    return core_.value("CHKC3");
}
QVariant CF113205::gChkC4() const {
    return core_.value("CHKC4");
}
QVariant CF113205::gChkC5() const {
    return core_.value("CHKC5");
}
QVariant CF113205::aC1() const {
    return core_.value("c1");
}
QVariant CF113205::aC4() const {
    return core_.value("C4");
}

// ---------------------------------------------------------------------------
// Rates

bool CF113205::getTaxRate() {
    return core_.fillRates(kRates, kZeroedRates);
}

// ---------------------------------------------------------------------------
// Counts, totals and the rebuild

std::optional<double> CF113205::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return core_.slips(sNPWP, iKdPemb, iMsPjk, iThPjk, descriptor().slipFormCodes(), provisionalNoBukti());
}

bool CF113205::pUpdF113205(int iMsPjk, int iThPjk, int iKdPemb) {
    try {
        const QString npwp = vb::CStr(core_.form().value(QStringLiteral("npwp")));
        // The stored documents of one source, provisional ones left out:
        // the rows `where` picks with `key`.
        const QString where = QStringLiteral(
            "NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND "
            "KD_JENIS_PAJAK = ? AND NOT (NOBUKTI = ?)");
        const auto key = [&](QLatin1StringView form) {
            return mv::Params{npwp,
                              QString(form),
                              iMsPjk,
                              iThPjk,
                              iKdPemb,
                              taxKind(),
                              isProvisional(QString(form), provisionalNoBukti())
                                  ? provisionalNoBukti()
                                  : provisionalSelfPaidNoBukti()};
        };
        const auto unreadable = [&](QLatin1StringView form) {
            return dataError(QStringLiteral("Data %1 %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca")
                                 .arg(QString(form))
                                 .arg(iMsPjk)
                                 .arg(iThPjk)
                                 .arg(iKdPemb));
        };
        // The texts of a source in stored order, read forward. A source
        // with a row without its text fails before any of it is read, as
        // the builder answers no record for it.
        const auto stored = [&](const QString& table, QLatin1StringView form) {
            if (store::anyWithoutText(core_.connection(), table, where, key(form))) throw unreadable(form);
            return store::storedTexts(core_.connection(), table, where, key(form));
        };
        // `each` gets every document of a source as a record, the
        // documents built a page at a time so that a period of any size is
        // read in the memory of one page. Gives the number of documents.
        const auto walk = [&](const QString& table, QLatin1StringView form,
                              const std::function<void(const mv::Recordset&)>& each) {
            mv::Cursor rows = stored(table, form);
            int count = 0;
            const bool built = store::eachBuiltPage(core_.builder(), CodeSets::schemaName(QString(form), {}),
                                                    rows, [&](mv::Recordset& docs) {
                                                        for (int i = 0, n = docs.recordCount(); i < n; ++i) {
                                                            docs.setPosition(i);
                                                            each(docs);
                                                        }
                                                        count += docs.recordCount();
                                                    });
            if (!built) throw unreadable(form);
            return count;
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
        if (mv::Cursor entries = stored(kDocuments, kPPh24Entry); entries.next()) {
            const QList<mv::Field> fields =
                FormSchema::fields(core_.connection(), CodeSets::schemaName(QString(kPPh24Entry), {}));
            qsizetype at = -1;
            for (qsizetype i = 0; i < fields.size() && at < 0; ++i)
                if (fields[i].name.compare(QLatin1StringView("PPh24"), Qt::CaseInsensitive) == 0) at = i;
            if (at < 0) throw unreadable(kPPh24Entry);
            do {
                const QVariant dat = entries.value(0);
                if (vb::IsNull(dat)) throw unreadable(kPPh24Entry);
                const QString item = dat.toString().section(u';', int(at), int(at));
                if (item.isEmpty()) throw mv::invalidUseOfNullError();
                const std::optional<double> v = mv::stored::parseNumber(item);
                if (!v) throw unreadable(kPPh24Entry);
                credit += *v;
                ++slips;
            } while (entries.next());
        }
        // The self-paid payments feed row 4a and are no slips.
        walk(kSspDocuments, kForeignFeesEntry,
             [&](const mv::Recordset& d) { add(r4a, d, "JMLBRUTO", "PPH"); });

        // Every cell is written on each run; a rate only where its gross is
        // not 0, unrounded.
        mv::Recordset& rs = core_.form();
        for (const Row* r : {&r1, &r2a, &r2b, &r3, &r4a, &r4b, &r5}) {
            rs.setValue(fieldOf(rs, name(r->gross)), r->grossSum);
            rs.setValue(fieldOf(rs, name(r->tax)), r->taxSum);
            if (r->grossSum != 0) rs.setValue(fieldOf(rs, name(r->rate)), r->taxSum * 100 / r->grossSum);
        }
        rs.setValue(fieldOf(rs, QStringLiteral("B2C5")), credit);
        rs.setValue(fieldOf(rs, QStringLiteral("B2D5")), otherParty);
        rs.setValue(fieldOf(rs, name(returnSlipCount())), slips);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

QVariant CF113205::aJmlB5() const {
    return core_.value("JmlB5");
}

double CF113205::aB15() const {
    return core_.number("B15");
}
double CF113205::aB2B5() const {
    return core_.number("B2B5");
}
double CF113205::aB2C5() const {
    return core_.number("B2C5");
}
double CF113205::aB2D5() const {
    return core_.number("B2D5");
}
double CF113205::aB2A5() const {
    return core_.number("B2A5");
}
double CF113205::aB35() const {
    return core_.number("B35");
}
double CF113205::aB4a5() const {
    return core_.number("B4a5");
}
double CF113205::aB55() const {
    return core_.number("B55");
}
