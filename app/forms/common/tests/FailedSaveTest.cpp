// A slip whose save failed saves again: a lock held by another program past
// the wait, a fault at any statement of the save, each followed by the same
// save on the same object or window, which then lands with the return its
// family's rebuild makes; a slip another user changed meanwhile is refused
// as such, also where another program brought it back to what it held
// before the object's own save. One row per slip class and per slip window
// of each family, over the shared driver. And a slip class saved again
// through the object whose save landed, a family in each row.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <memory>

#include "CD113201.h"
#include "CF113202.h"
#include "CF113204_2009.h"
#include "CF113205.h"
#include "CF113301.h"
#include "CF113302.h"
#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "CF113306.h"
#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "CF113308_A.h"
#include "CF113309.h"
#include "CF113310.h"
#include "CF113311.h"
#include "CF113312.h"
#include "CF113313.h"
#include "CF113314.h"
#include "CF113316.h"
#include "CF113317.h"
#include "CF113318.h"
#include "Cells15.h"
#include "Cells22.h"
#include "CellsF113204.h"
#include "DocumentStore.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "SlipImport15.h"
#include "SlipImport2126.h"
#include "SlipImport22.h"
#include "SlipImport2326.h"
#include "SlipImport4_2.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "cf113315.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/FailedSaves.h"
#include "mv/test/Faults.h"
#include "mv/test/Layouts.h"
#include "mv/test/Lifecycle.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// GoogleTest finds PrintTo through the namespace of the argument's type. QString is global, so
// this printer has to stand outside the unnamed namespace below, or failures would not show
// strings as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using mv::test::q;

// The one agent of all the set-ups. Returns, slips and the shell's globals are keyed by this
// number, so a set-up that used another would leave its slip outside the return being checked.
const QString kNpwp = QStringLiteral("012345674123000");
const QString kName = QStringLiteral("PT SAMUDRA JAYA");
const QString kAddress = QStringLiteral("JL PELABUHAN 1");
const QString kPayee = QStringLiteral("987654324012000");
// The edit by another program replaces this very text inside the stored slip. Each set-up
// therefore has to store the name, or that edit would change nothing and no conflict would arise.
const QString kPayeeName = QStringLiteral("PT MITRA");
const QDate kToday(2009, 4, 10);

class SlipPeriod;

// A family's slip class: the period set up with one stored slip, and the
// slip opened as its window opens it.
struct SlipClass {
    // Also the name of the generated test, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    // The form code the slip is stored under, by which the other program's edit picks its rows. It
    // can differ from the class name: CF113306_2009 stores under F113306.
    const char* form;
    // The period's return, rates and counter, and the stored slip.
    std::function<void(SlipPeriod&)> setUp;
    // Gives back an edit, which takes a step number, and a save, both on the same object or
    // window. The driver can so repeat a failed save without loading the slip anew.
    std::function<mv::test::HeldSlip(SlipPeriod&)> open;
    // The family's rebuild of the return from the stored slips, in the
    // caller's action.
    std::function<bool()> rebuild;
    // The form code of the document compared with its rebuild. For the bond attachment this is the
    // attachment itself, F113318, and not the return.
    const char* returnForm;
    // Handed on to the driver. The rows that set it start a new slip in `open`, where the others
    // open the stored one.
    bool savedBefore = false;
    // The family has no rebuild of its return: `rebuild` deletes the slip
    // through its class, which leaves the return as it was before the slip.
    bool byRemoval = false;
    // The number the stored document `rebuild` checks is kept under.
    const char* returnNumber = "-";
};

// Without a printer GoogleTest would show the struct's raw bytes as the parameter of a failed
// test.
void PrintTo(const SlipClass& c, std::ostream* os) {
    *os << c.name;
}

// A fresh database, today 10/04/2009, and the family's period of 03/2009.
class SlipPeriod : public ::testing::Test {
  public:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Members are built in the order declared and destroyed in reverse, so the connection is taken
    // from a database that exists and is gone before the database is.
    mv::Connection cn = db.connection();

    // The row's period (03/2009 unless its set-up takes another).
    int month = 3;
    // setUp23 overwrites the month and the year from its form's table, for instance with 10/2008.
    // Whatever reads the return later has to take them from here and not assume 03/2009.
    int year = 2009;
    // The window a row drives.
    std::unique_ptr<QWidget> w;
    // The stored return before the period's slip (for a rebuild by removal).
    QString emptyReturn;

    // The clock is set for the whole process, so every date taken from it in the test is
    // 10/04/2009, 09:30, until the destructor gives it back.
    SlipPeriod() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~SlipPeriod() override {
        // The window goes before the clock and the faults are reset. Left to the members' own
        // destruction it would outlive both, and its closing would run under another state than
        // the test did.
        w.reset();
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    // Leaves the article exactly one counter row. The set-ups then store their slip under the
    // number after it: a counter at 000041 goes with the slip 000042, and a new slip started later
    // takes 000043.
    void counter(int article, const char* first, const char* suffix) {
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {article});
        cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, ?, ?)"),
                   {article, q(first), q(suffix)});
    }
    // The set-up's sequence through the registry, in one action.
    void createReturn(const char* form, const QString& agentKind = {}) {
        // Builds the period's return from the form's code. The members are chained with &&, so the
        // first failure stops the chain before the commit and the messages collected so far are
        // printed. The period 3/2009 is written in, so only families that keep the fixture's
        // default month and year can use it.
        auto ret = ReturnClasses::instance().create(q(form));
        ASSERT_TRUE(ret);
        mv::ActionScope scope;
        if (!agentKind.isEmpty()) ret->setAgentKind(agentKind);
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday) &&
                    ret->load(kNpwp, 3, 2009, 0) && ret->total() && ret->defaultRates() && ret->store() &&
                    scope.commit())
            << messages->texts().join(u'|').toStdString();
    }
    // Commits only when the members returned true, and returns false as well when the commit
    // itself fails. Being static, it serves the slip templates, which have no fixture at hand.
    static bool inAction(const std::function<bool()>& members) {
        mv::ActionScope scope;
        return members() && scope.commit();
    }
    std::string told() { return messages->texts().join(u'|').toStdString(); }
};

class FailedSaveTest : public SlipPeriod, public ::testing::WithParamInterface<SlipClass> {
  public:
    // The key needs the month and year of the fixture, which the row's set-up may have moved, and
    // the document number: "-" for a return, the slip's own number for the bond attachment.
    QString storedReturn() const {
        return mv::test::datForm(
            cn, {kNpwp, q(GetParam().returnForm), month, year, 0, q(GetParam().returnNumber)});
    }
    // Compares the return as the save left it with the one its family makes from the stored slips.
    // The rebuild writes to the same tables, so it runs in an action that is rolled back once the
    // result has been read; the driver then goes on from the state the save left. A rebuild by
    // removal takes the slip away, so there the result has to equal the return from before the
    // slip.
    void expectReturnRebuilt() {
        const QString stored = storedReturn();
        mv::ActionScope scope;
        ASSERT_TRUE(GetParam().rebuild()) << messages->texts().join(u'|').toStdString();
        const QString rebuilt = storedReturn();
        scope.rollback();
        EXPECT_EQ((GetParam().byRemoval ? emptyReturn : stored).toStdString(), rebuilt.toStdString());
    }
};

// ---- PPh 15: a slip of each form at its rate, as its window starts and
// opens it.

// A slip's save in one action, as its window's Simpan runs it.
template <class Slip>
bool saveInAction(Slip& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(); });
}

// Declared without a body, so a slip class that has no specialisation fails to compile instead of
// running with wrong values.
template <class Slip>
struct Form15;
template <>
struct Form15<CF113313> {
    static constexpr const char* form = "F113313";
    // A percentage, the same that setUp15 writes into the rate table for this form. The two must
    // be changed together, since amounts15 works out the tax from this one.
    static constexpr double rate = 1.2;
    // The header's fields joined by semicolons, shared with F113314. F113315 takes another order,
    // with the address last, and builds its own text.
    static QString text() {
        return q("%1;%2;%3;;;;3;2009;0;01/04/2009;1;;0;0;0;").arg(kNpwp, kName, kAddress);
    }
    static bool create(CF113313& s) {
        return s.pCreateF113313Hdr(kNpwp, kName, 3, 2009, 0, q(""), text(), QDate(2009, 4, 1),
                                   QDate(2009, 4, 1), q("-"));
    }
    static bool get(CF113313& s, const QString& n) { return s.pGetF113313(kNpwp, n, 3, 2009, 0); }
};
template <>
struct Form15<CF113314> {
    static constexpr const char* form = "F113314";
    static constexpr double rate = 2.64;
    static bool create(CF113314& s) {
        return s.pCreateF113314Hdr(kNpwp, kName, 3, 2009, 0, q(""), Form15<CF113313>::text(),
                                   QDate(2009, 4, 1), QDate(2009, 4, 1), q("-"));
    }
    static bool get(CF113314& s, const QString& n) { return s.pGetF113314(kNpwp, n, 3, 2009, 0); }
};
template <>
struct Form15<cf113315> {
    static constexpr const char* form = "F113315";
    static constexpr double rate = 1.8;
    static bool create(cf113315& s) {
        return s.pCreateF113315Hdr(kNpwp, kName, 3, 2009, 0, q(""),
                                   q("%1;%2;;;;3;2009;0;01/04/2009;;0;0;0;%3").arg(kNpwp, kName, kAddress),
                                   QDate(2009, 4, 1), QDate(2009, 4, 1), q("-"));
    }
    static bool get(cf113315& s, const QString& n) { return s.pGetF113315(kNpwp, n, 3, 2009, 0); }
};

template <class Slip>
std::shared_ptr<Slip> newSlip15() {
    // The header is created first and then fetched, since the later members work on the fetched
    // slip. The old values are taken last, after the rates are in, and before the caller fills in
    // number, payee and amounts.
    auto slip = std::make_shared<Slip>();
    EXPECT_TRUE(Form15<Slip>::create(*slip));
    EXPECT_TRUE(Form15<Slip>::get(*slip, q("")));
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->getTaxRate());
    EXPECT_TRUE(slip->pAssignOldValues());
    return slip;
}

template <class Slip>
void amounts15(Slip& slip, int step) {
    // Each step gives another gross, so each edit really changes the slip. Step 1 at 1.2 % makes a
    // gross of 1,010,000 and a tax of 12,120; a fraction would be cut off. The computation has to
    // follow the two setters.
    const double gross = 1000000 + 10000 * step;
    slip.ajmlBruto(gross);
    slip.aPPhDiptg(std::floor(gross * Form15<Slip>::rate / 100));
    EXPECT_TRUE(slip.pHitPjk(1));
}

template <class Slip>
mv::test::HeldSlip held15(std::shared_ptr<Slip> slip) {
    // Both functions hold the shared pointer, so the slip lives as long as either of them, and the
    // save always meets the object that the edit changed.
    return {[slip](int step) { amounts15(*slip, step); }, [slip] { return saveInAction(*slip); }};
}

template <class Slip>
void setUp15(SlipPeriod& t) {
    t.counter(15, "000012", "/PPH15");
    // Rates already there for the article are cleared, which leaves one known rate per form.
    t.cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
    // Only the first pair names its type; the braces after it are read as pairs of the same type.
    for (const auto& [form, rate] : {std::pair{"F113313", 1.2}, {"F113314", 2.64}, {"F113315", 1.8}})
        t.cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                       "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, 'Tarif', ?, 0, ?)"),
                     {rate, q(form)});
    t.createReturn("F113205");
    auto slip = newSlip15<Slip>();
    // The number after the counter's 000012. open15 and the PPh 15 window rows look the slip up
    // under this same text.
    slip->aNoBuk(q("000013/PPH15"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    amounts15(*slip, 0);
    ASSERT_TRUE(SlipPeriod::inAction([&] { return slip->pUpdate(); })) << t.told();
}

template <class Slip>
mv::test::HeldSlip open15(SlipPeriod&) {
    auto slip = std::make_shared<Slip>();
    // GoogleTest's ASSERT macros return without a value, so they do not compile in a function that
    // returns a slip. The helpers that hand one back use EXPECT and carry on after a failure,
    // which still fails the test.
    EXPECT_TRUE(Form15<Slip>::get(*slip, q("000013/PPH15")));
    slip->pAssignStatus(false, true, false);
    // The old values are taken straight after loading, while the slip still holds what is stored
    // and before anything is computed or edited.
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return held15(slip);
}

// A new slip under the next free number, as its window starts it.
template <class Slip>
mv::test::HeldSlip start15(SlipPeriod&) {
    std::shared_ptr<Slip> slip = newSlip15<Slip>();
    // Unlike the other families, whose new slips get a number written out here, this one asks the
    // class for it. If no number comes, the test fails above and an empty text is used, so the
    // empty optional is never read.
    const std::optional<QString> number = slip->getNoBuktiHdr(2009, 0);
    EXPECT_TRUE(number);
    slip->aNoBuk(number.value_or(QString()));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    return held15(slip);
}

// Runs in the caller's action and stops at the first member that fails. The computation stands on
// both sides of pUpdF113205, so what pUpdate stores has been computed after the slips' share was
// taken in.
bool rebuild15() {
    CF113205 ret;
    return ret.pGetF113205(kNpwp, 3, 2009, 0) && ret.pHitPjk(1) && ret.pUpdF113205(3, 2009, 0) &&
           ret.pHitPjk(1) && ret.pUpdate();
}

// ---- PPh 22: a slip of each form at its shipped rate: imports (2.5 %),
// industry (line 1 at 0.25 %) and cigarettes (0.15 %).

// A PPh 22 slip form: its codes, the base and tax cells of its first line
// with the line's rate, and the members its window calls.
template <class S>
struct Form22 {
    using Slip = S;
    // The names of the two cells amounts22 writes. They are used just as they are spelled here,
    // and the forms differ even in case: B13 in one, b1 in another.
    const char* base;
    const char* tax;
    double rate;
    bool (*create)(Slip&);
    bool (*get)(Slip&, const QString& number);
    bool (*compute)(Slip&);
    void (*date)(Slip&);
};
// The first date goes into each created header, the second into the slip as its date of
// collection, which lies in the period 03/2009.
const QDate kDated22(2009, 4, 1), kCollected22(2009, 3, 15);

// The tables are passed to the templates below as `const auto& F`, which needs objects of static
// storage at namespace scope. The lambdas capture nothing and so turn into the plain function
// pointers the struct holds.
const Form22<CF113303> kImport22{"B3a3",
                                 "B3a5",
                                 2.5,
                                 [](CF113303& s) {
                                     return s.pCreateF113303Hdr(kNpwp, q("F113303"), q("02"), 3, 2009, 0,
                                                                q("-"), q("112"), kName, kAddress, kDated22);
                                 },
                                 [](CF113303& s, const QString& n) {
                                     return s.pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, n,
                                                          q("112"));
                                 },
                                 [](CF113303& s) { return s.pHitPjk(1); },
                                 [](CF113303& s) { s.aTGL_POTONG(kCollected22); }};
// The function pointers hide that the classes name their members differently: the computation here
// is pHitPjk3304, while the other two forms call pHitPjk.
const Form22<CF113304> kIndustry22{
    "B13",
    "B15",
    0.25,
    [](CF113304& s) {
        return s.pCreateF113304Hdr(kNpwp, q("F113304"), q("03"), 3, 2009, 0, q("-"), q("112"), kName,
                                   kAddress, kDated22);
    },
    [](CF113304& s, const QString& n) {
        return s.pGetF113304(kNpwp, q("F113304"), q("03"), 3, 2009, 0, n, q("112"));
    },
    [](CF113304& s) { return s.pHitPjk3304(1); },
    [](CF113304& s) { s.aTGL_POTONG(kCollected22); }};
// This class computes without an argument and takes its date through aTglRekam. Both differences
// stay inside the table, so the templates need no special case.
const Form22<CF113305> kCigarette22{
    "b1",
    "B3",
    0.15,
    [](CF113305& s) {
        return s.pCreateF113305Hdr(kNpwp, q("F113305"), q("04"), 3, 2009, 0, q("-"), q("112"), kName,
                                   kAddress, kDated22);
    },
    [](CF113305& s, const QString& n) {
        return s.pGetF113305(kNpwp, q("F113305"), q("04"), 3, 2009, 0, n, q("112"));
    },
    [](CF113305& s) { return s.pHitPjk(); },
    [](CF113305& s) { s.aTglRekam(kCollected22); }};

template <const auto& F, class Slip = typename std::remove_cvref_t<decltype(F)>::Slip>
void amounts22(Slip& slip, int step) {
    // Base and tax are written to the cells first and the computation runs after both. For the
    // import form step 1 gives a base of 1,010,000 and, at 2.5 %, a tax of 25,250.
    const double base = 1000000 + 10000 * step;
    mv::Recordset r = slip.rs22Form();
    r.setValue(q(F.base), base);
    r.setValue(q(F.tax), std::floor(base * F.rate / 100));
    EXPECT_TRUE(F.compute(slip));
}

// This family's pUpdate is told the period, with year and correction as text, so it cannot go
// through saveInAction, which calls pUpdate without arguments. The period is fixed at 3/2009.
template <class Slip>
bool save22(Slip& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(3, q("2009"), q("0")); });
}

// The provisional slip of a form started, loaded and given its default
// rates, its status add and its old values taken, as its window starts it.
template <const auto& F>
auto startedSlip() {
    // Serves the PPh 22 and the PPh 23 tables alike, as both have Slip, create and get. The header
    // is created under the number "-" and must be fetched under the same "-"; its real number is
    // given by the caller afterwards.
    auto slip = std::make_shared<typename std::remove_cvref_t<decltype(F)>::Slip>();
    EXPECT_TRUE(F.create(*slip));
    EXPECT_TRUE(F.get(*slip, q("-")));
    EXPECT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    return slip;
}

// A new slip under the number, its payee and date filled, as its window
// starts it.
template <const auto& F>
auto newSlip22(const char* number) {
    const auto slip = startedSlip<F>();
    slip->aNoBukti(q(number));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kAddress);
    F.date(*slip);
    return slip;
}

// The return has to exist before the slip is saved, because the slip's save moves it. The agent
// kind is the one openWindow puts into the shell, so object and window rows work on the same kind
// of return.
template <const auto& F>
void setUp22(SlipPeriod& t) {
    t.counter(22, "000041", "/PPH22");
    t.createReturn("F113202", q("Pemungut"));
    const auto slip = newSlip22<F>("000042/PPH22");
    amounts22<F>(*slip, 0);
    ASSERT_TRUE(save22(*slip)) << t.told();
}

// Returns the slip itself and not the edit and save pair, because the test of the second save has
// to give the object its status and old values again.
template <const auto& F>
auto openSlip22() {
    auto slip = std::make_shared<typename std::remove_cvref_t<decltype(F)>::Slip>();
    EXPECT_TRUE(F.get(*slip, q("000042/PPH22")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(F.compute(*slip));
    return slip;
}

template <const auto& F, class Slip>
mv::test::HeldSlip held22(std::shared_ptr<Slip> slip) {
    return {[slip](int step) { amounts22<F>(*slip, step); }, [slip] { return save22(*slip); }};
}

template <const auto& F>
mv::test::HeldSlip open22(SlipPeriod&) {
    return held22<F>(openSlip22<F>());
}

// The set-up has already stored 000042, so the new slip takes the number after it and both slips
// lie in the same period.
template <const auto& F>
mv::test::HeldSlip start22(SlipPeriod&) {
    return held22<F>(newSlip22<F>("000043/PPH22"));
}

// The return is loaded, given its rates, filled from the stored slips, computed and then stored.
// Year and correction are texts in the first call and numbers in the third, as the two members ask
// for them.
bool rebuild22() {
    CF113202 ret;
    return ret.pGetF113202(kNpwp, 3, q("2009"), q("0")) && ret.getTaxRate() &&
           ret.pUpdF113202(kNpwp, 3, 2009, 0) && ret.pHitPjk3202(1) && ret.pUpdate();
}

// ---- PPh 4(2): the lottery-prize slip at the shipped 25 %, and the rent
// and construction slips the agent withholds itself (mode 1).

template <class S>
struct Form4 {
    using Slip = S;
    // In place of cell names this table has one function that sets the gross and whatever else the
    // form needs, since each of these classes has setters of its own. No tax is set; the
    // computation that follows works from the gross.
    bool (*create)(Slip&);
    bool (*get)(Slip&, const QString& number);
    // The slip's kind and its gross.
    void (*amounts)(Slip&, double gross);
};
// Goes into the header when it is created, which is why newSlip4 has no step that sets a date.
const QDate kWithheld4(2009, 3, 15);

const Form4<CF113309> kPrize4{
    [](CF113309& s) {
        return s.pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113"), kName,
                                   kAddress, kWithheld4);
    },
    [](CF113309& s, const QString& n) { return s.pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, n); },
    [](CF113309& s, double gross) {
        s.aB12(q("MOBIL"));
        s.aB13(gross);
    }};
const Form4<CF113310> kInterest4{
    [](CF113310& s) {
        return s.pCreateF113310Hdr(kNpwp, q("F113310"), q("03"), 3, 2009, 0, q("-"), q("113"), kName,
                                   kAddress, kWithheld4, 1);
    },
    [](CF113310& s, const QString& n) { return s.pGetF113310(kNpwp, q("F113310"), q("03"), 3, 2009, 0, n); },
    [](CF113310& s, double gross) {
        // The two option cells are written on every edit along with the gross, so an edit does not
        // depend on what an earlier one left in them.
        s.aOPTDN4(0);
        s.aOPTLN4(1);
        s.aB1A3(gross);
    }};
const Form4<CF113311> kShares4{
    [](CF113311& s) {
        return s.pCreateF113311Hdr(kNpwp, q("F113311"), q("04"), 3, 2009, 0, q("-"), q("113"), {}, kName,
                                   kAddress, kWithheld4);
    },
    [](CF113311& s, const QString& n) { return s.pGetF113311(kNpwp, q("F113311"), q("04"), 3, 2009, 0, n); },
    [](CF113311& s, double gross) {
        s.aBursa(q("JAKARTA"));
        s.aB13(gross);
    }};
const Form4<CF113317> kBond4{
    [](CF113317& s) {
        return s.pCreateF113317Hdr(kNpwp, q("F113317"), q("07"), 3, 2009, 0, q("-"), q("113"), {}, kName,
                                   kAddress, kWithheld4);
    },
    [](CF113317& s, const QString& n) { return s.pGetF113317(kNpwp, q("F113317"), q("07"), 3, 2009, 0, n); },
    [](CF113317& s, double gross) {
        s.aOPTPPhFINTdkDiptg(qint16(0));
        s.aI1(gross);
    }};
const Form4<CF113312> kRent4{
    [](CF113312& s) {
        return s.pCreateF113312Hdr(kNpwp, q("F113312"), q("05"), 3, 2009, 0, q("-"), q("113"), 1, kName,
                                   kAddress, kWithheld4);
    },
    [](CF113312& s, const QString& n) { return s.pGetF113312(kNpwp, q("F113312"), q("05"), 3, 2009, 0, n); },
    [](CF113312& s, double gross) {
        s.aLokasi(q("RUKO A"));
        s.ajmlBruto(gross);
    }};
const Form4<CF113316> kBuilding4{
    [](CF113316& s) {
        return s.pCreateF113316Hdr(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-"), q("113"), 1, kName,
                                   kAddress, kWithheld4);
    },
    [](CF113316& s, const QString& n) { return s.pGetF113316(kNpwp, q("F113316"), q("06"), 3, 2009, 0, n); },
    [](CF113316& s, double gross) { s.aB13(gross); }};

template <const auto& F, class Slip = typename std::remove_cvref_t<decltype(F)>::Slip>
void amounts4(Slip& slip, int step) {
    // Step 0 is the 1,000,000 that the set-up stores and step 2 makes 1,020,000. The computation
    // must come after the setter.
    F.amounts(slip, 1000000.0 + 10000 * step);
    EXPECT_TRUE(slip.pHitPjk(1));
}

// A new slip under the number, its payee filled, as its window starts it.
template <const auto& F>
auto newSlip4(const char* number) {
    // Close to startedSlip, but with a computation between the fetch and the rates. That order
    // follows the window, so the shared helper is not used here.
    auto slip = std::make_shared<typename std::remove_cvref_t<decltype(F)>::Slip>();
    EXPECT_TRUE(F.create(*slip));
    EXPECT_TRUE(F.get(*slip, q("-")));
    EXPECT_TRUE(slip->pHitPjk(1));  // the window's first look at the new slip
    EXPECT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    slip->aNoBukti(q(number));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kAddress);
    return slip;
}

// The return is created by the registry code F113204_2009 but stored under the form code F113204,
// which is what the rows of this family name as their return form.
template <const auto& F>
void setUp4(SlipPeriod& t) {
    t.counter(4, "000041", "/PPH4");
    t.createReturn("F113204_2009");
    const auto slip = newSlip4<F>("000042/PPH4");
    amounts4<F>(*slip, 0);
    ASSERT_TRUE(saveInAction(*slip)) << t.told();
}

template <const auto& F, class Slip>
mv::test::HeldSlip held4(std::shared_ptr<Slip> slip) {
    return {[slip](int step) { amounts4<F>(*slip, step); }, [slip] { return saveInAction(*slip); }};
}

template <const auto& F>
mv::test::HeldSlip open4(SlipPeriod&) {
    auto slip = std::make_shared<typename std::remove_cvref_t<decltype(F)>::Slip>();
    EXPECT_TRUE(F.get(*slip, q("000042/PPH4")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return held4<F>(slip);
}

template <const auto& F>
mv::test::HeldSlip start4(SlipPeriod&) {
    return held4<F>(newSlip4<F>("000043/PPH4"));
}

// In spite of its name this rebuilds the return for all six PPh 4(2) forms, as they share one
// return. It goes through the 2009 class with the form code F113204.
bool rebuildPrize() {
    CF113204_2009 ret;
    return ret.pGetF113204(kNpwp, q("F113204"), q("01"), 3, 2009, 0, q("-"), q("113")) && ret.getTaxRate() &&
           ret.pUpdF113204(3, 2009, 0) && ret.pHitPjk3204(1) && ret.pUpdate();
}

// ---- PPh 21: the slip of a monthly wage and the final slip, their tax
// typed.

const QString kProvisional21 = QStringLiteral("TempleteKodeNoBukti");

// These classes load a new slip and a stored one through different members: get takes the
// provisional number the header was created under, open takes the real one.
template <class Slip>
struct Form21;
template <>
struct Form21<CF113301> {
    static constexpr const char* gross = "B13";
    static constexpr const char* tax = "B16";
    static bool create(CF113301& s) {
        return s.pCreateF113301Hdr(kNpwp, kName, 3, 2009, kProvisional21, 0, kAddress);
    }
    static bool get(CF113301& s) { return s.pGetDataF113301(kNpwp, 3, 2009, kProvisional21, 0); }
    static bool open(CF113301& s, const QString& n) { return s.pGetEditF113301(kNpwp, 3, 2009, n, 0); }
    // The kind of wage and the deduction the wage slip asks for.
    static void kind(mv::Recordset& r) {
        // Set once when the slip is started. amounts21 writes only gross and tax, so these two
        // cells stay the same through all later steps.
        r.setValue(q("CMB1"), 0);
        r.setValue(q("B33"), 100000.0);
    }
    static bool compute(CF113301& s) { return s.pHitPjk3302(1); }
};
template <>
struct Form21<CF113302> {
    static constexpr const char* gross = "B13";
    static constexpr const char* tax = "B15";
    static bool create(CF113302& s) {
        return s.pCreateF113302Hdr(kNpwp, kName, 3, 2009, kProvisional21, 0, kAddress);
    }
    static bool get(CF113302& s) { return s.pGetDataF113302(kNpwp, 3, 2009, kProvisional21, 0); }
    static bool open(CF113302& s, const QString& n) { return s.pGetEditF113302(kNpwp, 3, 2009, n, 0); }
    // Does nothing, so that newSlip21 can call it for each class alike.
    static void kind(mv::Recordset&) {}
    static bool compute(CF113302& s) { return s.pHitPjk3302(1); }
};
template <>
struct Form21<CF113308_A> {
    static constexpr const char* gross = "A52";
    static constexpr const char* tax = "A55";
    // The class's members carry the code F113308 without a suffix, though its row finds the stored
    // slip under F113308_A.
    static bool create(CF113308_A& s) {
        return s.pCreateF113308Hdr(kNpwp, kName, 3, 2009, kProvisional21, 0, kAddress);
    }
    static bool get(CF113308_A& s) { return s.pGetDataF113308(kNpwp, 3, 2009, kProvisional21, 0); }
    static bool open(CF113308_A& s, const QString& n) { return s.pGetEditF113308(kNpwp, 3, 2009, n, 0); }
    static void kind(mv::Recordset&) {}
    static bool compute(CF113308_A& s) { return s.pHitPjk(1); }
};

template <class Slip>
void amounts21(Slip& slip, int step) {
    // Step 1 gives a gross of 4,010,000 and a tax of 200,500. A step adds 10,000 to the gross and
    // so exactly 500 to the tax, which keeps the tax a whole number.
    const double gross = 4000000 + 10000 * step;
    mv::Recordset r = slip.rs2126Form();
    r.setValue(q(Form21<Slip>::gross), gross);
    r.setValue(q(Form21<Slip>::tax), gross / 20);
    EXPECT_TRUE(Form21<Slip>::compute(slip));
}

// A new slip under the number, its payee and kind filled, as its window
// starts it.
template <class Slip>
std::shared_ptr<Slip> newSlip21(const char* number) {
    // The slip is created and fetched under the provisional number. The real number and the payee
    // are written into its cells only after the old values were taken.
    auto slip = std::make_shared<Slip>();
    EXPECT_TRUE(Form21<Slip>::create(*slip));
    EXPECT_TRUE(Form21<Slip>::get(*slip));
    EXPECT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    mv::Recordset r = slip->rs2126Form();
    r.setValue(q("NoBukti"), q(number));
    r.setValue(q("NPWPLT"), kPayee);
    r.setValue(q("NMWPLT"), kPayeeName);
    r.setValue(q("ALMLT"), kAddress);
    Form21<Slip>::kind(r);
    return slip;
}

template <class Slip>
void setUp21(SlipPeriod& t) {
    // The counter starts at 0, so the stored slip is 000001, the number that open21 and the PPh 21
    // window rows ask for.
    t.counter(21, "0", "/PPH21");
    // What start-up writes at every start: the brackets of the 2008 law.
    t.cn.execute(
        q("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, LAPISAN_2 DOUBLE, "
          "LAPISAN_3 DOUBLE)"));
    t.cn.execute(q("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
    // The return comes after the bracket table and before the slip, whose save needs the return to
    // be there.
    t.createReturn("F113201");
    const auto slip = newSlip21<Slip>("000001/PPH21");
    amounts21(*slip, 0);
    ASSERT_TRUE(saveInAction(*slip)) << t.told();
}

template <class Slip>
mv::test::HeldSlip held21(std::shared_ptr<Slip> slip) {
    return {[slip](int step) { amounts21(*slip, step); }, [slip] { return saveInAction(*slip); }};
}

template <class Slip>
mv::test::HeldSlip open21(SlipPeriod&) {
    auto slip = std::make_shared<Slip>();
    EXPECT_TRUE(Form21<Slip>::open(*slip, q("000001/PPH21")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(Form21<Slip>::compute(*slip));
    return held21(slip);
}

template <class Slip>
mv::test::HeldSlip start21(SlipPeriod&) {
    return held21(newSlip21<Slip>("000002/PPH21"));
}

// Works through the list and not the return: the list is loaded, computed again and stored, and
// only then moved into F113201. In the other order the return would be made from the list as it
// was before. All three PPh 21 classes use it.
bool rebuildWage() {
    CD113201 list;
    if (!list.pGetD113201(kNpwp, 3, 2009, 0)) return false;
    list.pHitDaftarAfterImpor();
    return list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 0);
}

// ---------------------------------------------------------------------------

// ---- PPh 23/26: the PPh 26 slip, its first line at 20 %. The family has
// no rebuild of its return: the line and the count are made again from the
// one stored slip.

void abroadAmounts(CF113308& slip, int step) {
    // A fifth of the gross is the tax at 20 %: step 1 gives 1,010,000 and 202,000. The rate in A14
    // and the divisor have to be changed together.
    const double gross = 1000000 + 10000 * step;
    mv::Recordset r = slip.rs2326Form();
    r.setValue(q("A12"), gross);
    r.setValue(q("A14"), 20.0);
    r.setValue(q("A15"), gross / 5);
    EXPECT_TRUE(slip.pHitPjk(1));
}

bool saveAbroad(CF113308& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(); });
}

void setUpAbroad(SlipPeriod& t) {
    // Does by hand what the other set-ups leave to helpers: the counter first, then the period's
    // return, then one slip started, filled and saved. Each step builds on the one before.
    t.counter(23, "000041", "/PPH23");
    {
        // The block ends the return object before the slip is started, so no loaded copy of the
        // return is about while the slip's save changes the stored one.
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), 3, 2009, 0, q("-"), q("114"), kToday,
                                          kName, kAddress, QDate(2009, 4, 1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), 3, 2009, 0, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1) && ret.pUpdate()) << t.told();
    }
    auto slip = std::make_unique<CF113308>();
    ASSERT_TRUE(slip->pCreateF113308Hdr(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-"), q("114"), {}, kName,
                                        kAddress, QDate(2009, 3, 31)));
    ASSERT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-")));
    ASSERT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    ASSERT_TRUE(slip->pAssignOldValues());
    // The number, payee and date come after the old values were taken, in the same order as for
    // the other families' new slips.
    slip->aNoBukti(q("000042/PPH23"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(QVariant(kAddress));
    slip->aTGL_POTONG(QDate(2009, 3, 20));
    abroadAmounts(*slip, 0);
    ASSERT_TRUE(saveAbroad(*slip)) << t.told();
}

mv::test::HeldSlip openAbroad(SlipPeriod&) {
    auto slip = std::make_shared<CF113308>();
    EXPECT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("000042/PPH23")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return {[slip](int step) { abroadAmounts(*slip, step); }, [slip] { return saveAbroad(*slip); }};
}

// Makes the return's line by copying gross, rate and tax of the stored slip and setting the count
// to 1. This is right only while the period holds exactly this one slip; a second one would have
// to be added to the amounts and the count. After step 1 the line holds 1,010,000, 20 and 202,000.
bool rebuildAbroad() {
    const mv::Connection cn = mv::Connection::open();
    const mv::Recordset slip = mv::test::stored(cn, {kNpwp, q("F113308"), 3, 2009, 0, q("000042/PPH23")});
    cf113203_2009 ret;
    if (!ret.pGetF113203(kNpwp, q("F113203"), q("01"), 3, 2009, 0, q("-"), q("114"))) return false;
    mv::Recordset r = ret.rs2326Form();
    r.setValue(q("B213"), slip.value(q("A12")));
    r.setValue(q("B215"), slip.value(q("A14")));
    r.setValue(q("B216"), slip.value(q("A15")));
    r.setValue(q("C4"), 1.0);
    return ret.pHitPjk3203(1) && ret.pUpdate();
}

// ---- PPh 23: the 2009 slip of services (line 1 at its shipped rate) and
// the cooperative's interest slip.

template <class S, class R = cf113203_2009>
struct Form23 {
    using Slip = S;
    using Return = R;
    // Besides creating and loading, this table has the class's own deletion, because the family
    // checks its return by removing the slip. The period is part of the table too, as one form
    // lies in an earlier year.
    bool (*create)(Slip&);
    bool (*get)(Slip&, const QString& number);
    bool (*remove)(Slip&, const QString& number);
    void (*amount)(Slip&, double gross);
    int month = 3;
    int year = 2009;
};
const QDate kWithheld23(2009, 3, 10);

const Form23<CF113306_2009> kServices23{
    [](CF113306_2009& s) {
        return s.pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), 3, 2009, 0, q("-"), q("114"), q("user"),
                                        kName, kAddress, kWithheld23);
    },
    [](CF113306_2009& s, const QString& n) {
        return s.pGetF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, n, q("114"));
    },
    [](CF113306_2009& s, const QString& n) {
        return s.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, n, q("114"));
    },
    [](CF113306_2009& s, double gross) { s.aA13(gross); }};
const Form23<CF113307> kInterest23{
    [](CF113307& s) {
        return s.pCreateF113307Hdr(kNpwp, q("F113307"), q("04"), 3, 2009, 0, q("-"), q("114"), q("user"),
                                   kName, kAddress, kWithheld23);
    },
    [](CF113307& s, const QString& n) { return s.pGetF113307(kNpwp, q("F113307"), q("04"), 3, 2009, 0, n); },
    [](CF113307& s, const QString& n) {
        return s.pDeleteF113307(kNpwp, q("F113307"), q("04"), 3, 2009, 0, n, q("114"));
    },
    [](CF113307& s, double gross) { s.aJMLPHSL(gross); }};
// The slip of the layout before November 2008, in a period of that layout.
const Form23<CF113306, cf113203> kOlder23{
    [](CF113306& s) {
        // The period 10/2008 stands both inside these functions and in the two numbers at the end
        // of the table. setUp23 creates the return from those numbers, so the two places must
        // agree or the slip would find no return in its period.
        return s.pCreateF113306Hdr(kNpwp, q("F113306"), q("03"), 10, 2008, 0, q("-"), q("114"), q("user"),
                                   kName, kAddress, QDate(2008, 11, 1));
    },
    [](CF113306& s, const QString& n) {
        return s.pGetF113306(kNpwp, q("F113306"), q("03"), 10, 2008, 0, n, q("114"));
    },
    [](CF113306& s, const QString& n) {
        return s.pDeleteF113306(kNpwp, q("F113306"), q("03"), 10, 2008, 0, n, q("114"));
    },
    [](CF113306& s, double gross) { s.aA13(gross); },
    10,
    2008};

template <const auto& F, class Slip = typename std::remove_cvref_t<decltype(F)>::Slip>
void amounts23(Slip& slip, int step) {
    // Step 0 gives the gross of 1,000,000 that the set-up stores, and rebuildBond later looks for
    // exactly this amount in the slip.
    F.amount(slip, 1000000.0 + 10000 * step);
    EXPECT_TRUE(slip.pHitPjk(1));
}

// A new slip under the number, its payee and date filled, as its window
// starts it.
template <const auto& F>
auto newSlip23(const SlipPeriod& t, const char* number) {
    const auto slip = startedSlip<F>();
    EXPECT_TRUE(slip->pHitPjk(1));
    slip->aNPWPLT(kPayee);
    slip->aNoBukti(q(number));
    // Keeps only the day of kWithheld23 and takes month and year from the fixture: 10/03/2009 for
    // most forms, 10/10/2008 for the older layout.
    slip->aTGL_POTONG(QDate(t.year, t.month, kWithheld23.day()));
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kAddress);
    return slip;
}

template <const auto& F>
void setUp23(SlipPeriod& t) {
    t.counter(23, "000041", "/PPH23");
    // The service tables are loaded before the return and the slip ask for their rates.
    mv::test::loadServiceTables();
    // Taken over before the return is created, because the return, the slip's date and the later
    // comparison all read the period from the fixture.
    t.month = F.month;
    t.year = F.year;
    {
        typename std::remove_cvref_t<decltype(F)>::Return ret;
        // The date is the first day of the month after the period: for 10/2008 that is 01/11/2008,
        // the same date the older slip's header is created with.
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), t.month, t.year, 0, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(t.year, t.month, 1).addMonths(1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), t.month, t.year, 0, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1) && ret.getTaxRate() && ret.pUpdate()) << t.told();
    }
    // Must be read after the return is stored and before the slip is saved. Read later it would
    // hold the slip's amounts, and removing the slip could never lead back to it.
    t.emptyReturn = mv::test::datForm(t.cn, {kNpwp, q("F113203"), t.month, t.year, 0});
    const auto slip = newSlip23<F>(t, "000042/PPH23");
    amounts23<F>(*slip, 0);
    ASSERT_TRUE(saveInAction(*slip)) << t.told();
}

template <const auto& F, class Slip>
mv::test::HeldSlip held23(std::shared_ptr<Slip> slip) {
    return {[slip](int step) { amounts23<F>(*slip, step); }, [slip] { return saveInAction(*slip); }};
}

template <const auto& F>
mv::test::HeldSlip open23(SlipPeriod&) {
    auto slip = std::make_shared<typename std::remove_cvref_t<decltype(F)>::Slip>();
    EXPECT_TRUE(F.get(*slip, q("000042/PPH23")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return held23<F>(slip);
}

template <const auto& F>
mv::test::HeldSlip start23(SlipPeriod& t) {
    return held23<F>(newSlip23<F>(t, "000043/PPH23"));
}

// Stands in as the rebuild: a fresh slip object deletes the stored slip through its class. Only
// 000042 is removed, so the period may hold no other slip when this runs. expectReturnRebuilt
// rolls the deletion back.
template <const auto& F>
bool remove23() {
    typename std::remove_cvref_t<decltype(F)>::Slip slip;
    return F.remove(slip, q("000042/PPH23"));
}

// ---- PPh 23/26: the bond attachment of the services slip, saved on its
// own. It moves no return: the stored attachment is checked against its own
// computation, and its slip stays as the set-up stored it.

const QString kSlip23 = QStringLiteral("000042/PPH23");

// Step 0 sets B1 to 1,000,000 and I1 to 950,000, step 1 to 1,010,000 and 951,000. The other two
// cells are set to the same value each time.
void bondAmounts(CF113318& a, int step) {
    a.aB1(1000000.0 + 10000 * step);
    a.aD1(10.0);
    a.aH1(900000.0);
    a.aI1(950000.0 + 1000 * step);
    EXPECT_TRUE(a.pHitPjk(1));
}

// The attachment is looked up by the number of its slip, so the slip has to be stored before the
// attachment is created.
bool getBond(CF113318& a) {
    return a.pGetF113318Induk(kNpwp, q("F113318"), q("06"), 3, 2009, 0, kSlip23, q("114"));
}

bool saveBond(CF113318& a) {
    return SlipPeriod::inAction([&] { return a.pUpdate(); });
}

void setUpBond(SlipPeriod& t) {
    setUp23<kServices23>(t);
    // A failed ASSERT leaves only the function it stands in. Without this test the set-up would go
    // on to attach a bond to a slip that was not stored.
    if (::testing::Test::HasFatalFailure()) return;
    CF113318 a;
    ASSERT_TRUE(a.pCreateF113318HdrInduk(q("F113318"), kNpwp, kName, kAddress, kPayee, kPayeeName, kAddress,
                                         3, 2009, 0, kSlip23, QDate(2009, 4, 1), q("06"), q("114"), 0, 0));
    ASSERT_TRUE(getBond(a));
    ASSERT_TRUE(a.pAssignOldValues());
    a.aA1(q("OBLIGASI A"));
    a.aC1(q("SERI 1"));
    bondAmounts(a, 0);
    ASSERT_TRUE(saveBond(a)) << t.told();
}

mv::test::HeldSlip openBond(SlipPeriod&) {
    auto a = std::make_shared<CF113318>();
    // The attachment takes its old values but, unlike the slips, is given no add or edit status.
    EXPECT_TRUE(getBond(*a));
    EXPECT_TRUE(a->pAssignOldValues());
    return {[a](int step) { bondAmounts(*a, step); }, [a] { return saveBond(*a); }};
}

// The stored attachment computed again, its slip still of the set-up's gross.
bool rebuildBond() {
    // Two checks in one: the attachment, loaded and computed again, must store to the same text,
    // and the slip it belongs to must still show the gross of 1,000,000 from the set-up. Saving
    // the attachment alone must not have touched the slip. The amount is whole, so it can be
    // compared exactly.
    CF113318 a;
    const mv::Recordset slip =
        mv::test::stored(mv::Connection::open(), {kNpwp, q("F113306"), 3, 2009, 0, kSlip23});
    return getBond(a) && a.pAssignOldValues() && a.pHitPjk(1) && a.pUpdate() &&
           slip.value(q("A13")).toDouble() == 1000000.0;
}

// ---------------------------------------------------------------------------

// ---- The slip windows, as the slip list's "&Ubah" opens them: the boxes
// typed, then "&Simpan" and Yes.

struct WindowRow {
    // The code the registry creates the window by. Together with the article, whose period the
    // shell is given, and the slip's number it is all openWindow needs to find the stored slip.
    const char* window;
    int article;
    const char* number;
    // The boxes typed, each with its share of the step's gross.
    std::vector<std::pair<const char*, double>> boxes;
    // The boxes of the slip's attachment dialog, typed alike after the
    // slip's: its "Lampiran" button opens it, its Ok takes its total.
    std::vector<std::pair<const char*, double>> attachment = {};
};

// Types each box its share of `gross`, as the user moves through them.
void typeBoxes(QWidget* w, const std::vector<std::pair<const char*, double>>& boxes, double gross) {
    // The amount is cut to a whole number before it is typed: a share of 0.2 of 1,010,000 is typed
    // as 202000.
    for (const auto& [box, share] : boxes)
        if (auto* b = mv::test::child<QLineEdit>(w, box)) {
            // The box the window opened on checks itself as the focus
            // first leaves it, and may pass the focus on.
            b->setFocus(Qt::TabFocusReason);
            // Lets the handlers that the change of focus set off run to their end before the first
            // key arrives.
            QApplication::processEvents();
            mv::test::typeInto(b, QString::number(qint64(gross * share)));
        }
}

mv::test::HeldSlip openWindow(SlipPeriod& t, const WindowRow& r) {
    // The payee is a partner of the agent: leaving its NPWP box takes its
    // name and address from the partner table, without a question.
    t.cn.execute(q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) SELECT ?, ?, ? "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ?)"),
                 {kPayee, kPayeeName, kAddress, kPayee});
    // The window opened before is destroyed first, so it never sees the shell's values change
    // under it.
    t.w.reset();
    mCommon::InitFormMode();
    Shell& s = shell();
    // All the shell's values are set before the window is created, so it finds the agent, period,
    // mode and slip number in place when it starts.
    s.gNPWP = kNpwp;
    s.gNamaWP = kName;
    s.gAlamatWP = kAddress;
    s.gTglSetor = QDate(2009, 4, 1);
    s.gJenisWP = q("Pemungut");
    s.gJenisBP = 1;
    s.gJenisBP2 = 1;
    Shell::Period& p = s.period(r.article);
    // The shell keeps the month as two digits: month 3 becomes "03".
    p.month = QStringLiteral("%1").arg(t.month, 2, 10, QLatin1Char('0'));
    p.year = QString::number(t.year);
    p.correction = q("0");
    p.active = true;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = q(r.number);
    t.w = mv::WindowRegistry::create(q(r.window));
    EXPECT_TRUE(t.w && mv::test::showActive(*t.w));
    // The functions returned below hold only this plain pointer while the fixture owns the window.
    // They may not be called once the fixture's window has been reset or replaced.
    QWidget* w = t.w.get();
    mv::ScriptedMessages* messages = &*t.messages;
    const QDate withheld(t.year, t.month, 20);
    return {[w, r, withheld, messages](int step) {
                // Every date box of the window gets the 20th of the period's month, so no date
                // falls outside the period.
                for (QDateEdit* date : w->findChildren<QDateEdit*>()) date->setDate(withheld);
                const double gross = 1000000 + 10000 * step;
                typeBoxes(w, r.boxes, gross);
                if (r.attachment.empty()) return;
                bool taken = false;
                // Has to be set up before the button is clicked, since the click does not return
                // until the dialog is closed. The function can use the local variables by
                // reference because it runs during that click.
                mv::test::whenModal([&](QWidget* dialog) {
                    ASSERT_TRUE(dialog);
                    for (QDateEdit* date : dialog->findChildren<QDateEdit*>()) date->setDate(withheld);
                    typeBoxes(dialog, r.attachment, gross);
                    messages->answer(mv::Answer::Yes);
                    mv::test::child<QPushButton>(dialog, "cmdSimpan")->click();
                    // A dialog that took its boxes has closed itself. One still showing has
                    // refused them, and is closed here so that the click can return and the test
                    // fail below instead of waiting forever.
                    taken = !dialog->isVisible();
                    if (!taken) dialog->close();
                });
                mv::test::child<QPushButton>(w, "cmdLampiran")->click();
                EXPECT_TRUE(taken) << messages->texts().join(u'|').toStdString();
            },
            [w, messages] {
                QPushButton* save = nullptr;
                // The button is found by its caption, so one search serves all the windows.
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == u"&Simpan") save = b;
                EXPECT_TRUE(save);
                if (!save) return false;
                messages->answer(mv::Answer::Yes);
                save->click();
                // A click gives back no result, so the save counts as landed when its success
                // message is among those collected.
                return messages->texts().contains(q("Data Berhasil Disimpan"));
            },
            true};
}

// Turns a row into a plain function with the signature that SlipClass::open expects, so windows
// and objects can stand in the same table.
template <const WindowRow& row>
mv::test::HeldSlip window(SlipPeriod& t) {
    return openWindow(t, row);
}

// The numbers in these rows have to be those the matching set-ups store: 000013 for PPh 15, 000001
// for PPh 21 and 000042 for the others.
const WindowRow kWindow113313{"frmF113313", CodeSets::Article::PPh15, "000013/PPH15", {{"txtfld_6", 1}}};
const WindowRow kWindow113314{"frmF113314", CodeSets::Article::PPh15, "000013/PPH15", {{"txtFld_6", 1}}};
const WindowRow kWindow113315{"frmF113315", CodeSets::Article::PPh15, "000013/PPH15", {{"txtfld_4", 1}}};
// Base and tax are both typed here: the second box gets 2.5 % of the first, the rate kImport22
// also uses.
const WindowRow kWindow113303{
    "frmF113303", CodeSets::Article::PPh22, "000042/PPH22", {{"txtfld_27", 1}, {"txtfld_47", 0.025}}};
const WindowRow kWindow113304{
    "frmF113304", CodeSets::Article::PPh22, "000042/PPH22", {{"txtfld_4", 1}, {"txtfld_6", 0.0025}}};
// Only the base is typed for this form, although its class row writes the tax cell as well.
const WindowRow kWindow113305{"frmF113305", CodeSets::Article::PPh22, "000042/PPH22", {{"txtfld_4", 1}}};
const WindowRow kWindow113309{"frmF113309", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_5", 1}}};
const WindowRow kWindow113312{"frmF113312", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_5", 1}}};
const WindowRow kWindow113316{"frmF113316", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_4", 1}}};
const WindowRow kWindow113301{
    "frmF113301", CodeSets::Article::PPh21, "000001/PPH21", {{"txtfld_6", 1}, {"txtfld_7", 0.05}}};
const WindowRow kWindow113302{
    "frmF113302", CodeSets::Article::PPh21, "000001/PPH21", {{"txtfld_4", 1}, {"txtfld_5", 0.05}}};
// The tax box gets a fifth of the gross here, where the object's own steps use a twentieth. That
// does no harm to the comparison, since the return is always rebuilt from whatever the slip
// stored.
const WindowRow kWindow113308A{
    "frmF113308_A", CodeSets::Article::PPh21, "000001/PPH21", {{"txtfld_16", 1}, {"txtfld_18", 0.2}}};
const WindowRow kWindow113308{
    "frmF113308", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}, {"txtFld_13", 0.2}}};
const WindowRow kWindow113310{"frmF113310", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_58", 1}}};
const WindowRow kWindow113311{"frmF113311", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_4", 1}}};
const WindowRow kWindow113317{"frmF113317", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_9", 1}}};
const WindowRow kWindow113306_2009{
    "frmF113306_2009", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}}};
const WindowRow kWindow113306{"frmF113306", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}}};
// The same window as kWindow113306_2009 with one box more in the attachment. That second list is
// what makes an edit open the attachment dialog after the slip's own boxes are typed.
const WindowRow kWindow113318{
    "frmF113306_2009", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}}, {{"txtFld_12", 1}}};
const WindowRow kWindow113307{"frmF113307", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}}};

// ---------------------------------------------------------------------------

TEST_P(FailedSaveTest, TheSameSaveLandsAfterEachFailure) {
    // The driver knows nothing of the families: it gets the opening of the slip, a picture of the
    // tables, the check of the return and an edit by another program as functions, and runs the
    // same failures for each row.
    const SlipClass& c = GetParam();
    c.setUp(*this);
    // Stops when the set-up failed, since without a stored slip each later expectation would fail
    // for the wrong reason.
    if (HasFatalFailure()) return;
    mv::test::FailedSaves saves;
    saves.open = [this, &c] { return c.open(*this); };
    // A snapshot of all the tables a slip's save writes to, by which two states of the store can
    // be compared.
    saves.state = [this] { return mv::test::snapshot(cn, mv::test::slipStoreTables()); };
    saves.expectReturnRebuilt = [this] { expectReturnRebuilt(); };
    saves.otherEdit = [&c](mv::test::OtherConnection& other) {
        // Changes the payee's name inside the stored text from PT MITRA to PT MITRA LAIN, in the
        // rows of this form only. Searching for the longer name would find nothing the first time.
        other.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, ?, ?) WHERE KD_FORM = ?"),
                      {kPayeeName, kPayeeName + q(" LAIN"), q(c.form)});
    };
    saves.changedText = DocumentStore::changedByOtherText();
    saves.form = q(c.form);
    // A PPh 22 slip whose save landed refuses every further save.
    if (q(c.returnForm) == u"F113202") saves.savedText = CF113303::savedText();
    saves.savedBefore = c.savedBefore;
    // The count the driver returns has to be above 3, so a row for which it hardly ran does not
    // pass unnoticed.
    EXPECT_GT(mv::test::expectFailedSavesRecover(*messages, db.file(), saves), 3);
}

// The fields after the return form are given by position: savedBefore, byRemoval, returnNumber.
// Rows checked by removal therefore write false before their true. The frm rows reuse the class
// rows' set-ups and put a window in place of the object. The two bond rows differ further:
// CF113318 compares the attachment itself, frmF113318 the return once the slip is removed.
INSTANTIATE_TEST_SUITE_P(
    Families, FailedSaveTest,
    ::testing::Values(
        SlipClass{"CF113313", "F113313", setUp15<CF113313>, open15<CF113313>, rebuild15, "F113205"},
        // A new PPh 15 slip holds itself as saved after a save that landed,
        // and may be saved again.
        SlipClass{"CF113313SavedBefore", "F113313", setUp15<CF113313>, start15<CF113313>, rebuild15,
                  "F113205", true},
        SlipClass{"CF113314", "F113314", setUp15<CF113314>, open15<CF113314>, rebuild15, "F113205"},
        SlipClass{"CF113314SavedBefore", "F113314", setUp15<CF113314>, start15<CF113314>, rebuild15,
                  "F113205", true},
        SlipClass{"cf113315", "F113315", setUp15<cf113315>, open15<cf113315>, rebuild15, "F113205"},
        SlipClass{"cf113315SavedBefore", "F113315", setUp15<cf113315>, start15<cf113315>, rebuild15,
                  "F113205", true},
        SlipClass{"CF113303", "F113303", setUp22<kImport22>, open22<kImport22>, rebuild22, "F113202"},
        SlipClass{"CF113304", "F113304", setUp22<kIndustry22>, open22<kIndustry22>, rebuild22, "F113202"},
        SlipClass{"CF113305", "F113305", setUp22<kCigarette22>, open22<kCigarette22>, rebuild22, "F113202"},
        SlipClass{"CF113309", "F113309", setUp4<kPrize4>, open4<kPrize4>, rebuildPrize, "F113204"},
        SlipClass{"CF113310", "F113310", setUp4<kInterest4>, open4<kInterest4>, rebuildPrize, "F113204"},
        SlipClass{"CF113311", "F113311", setUp4<kShares4>, open4<kShares4>, rebuildPrize, "F113204"},
        SlipClass{"CF113312", "F113312", setUp4<kRent4>, open4<kRent4>, rebuildPrize, "F113204"},
        SlipClass{"CF113316", "F113316", setUp4<kBuilding4>, open4<kBuilding4>, rebuildPrize, "F113204"},
        SlipClass{"CF113317", "F113317", setUp4<kBond4>, open4<kBond4>, rebuildPrize, "F113204"},
        SlipClass{"CF113301", "F113301", setUp21<CF113301>, open21<CF113301>, rebuildWage, "F113201"},
        SlipClass{"CF113302", "F113302", setUp21<CF113302>, open21<CF113302>, rebuildWage, "F113201"},
        SlipClass{"CF113308_A", "F113308_A", setUp21<CF113308_A>, open21<CF113308_A>, rebuildWage, "F113201"},
        SlipClass{"CF113308", "F113308", setUpAbroad, openAbroad, rebuildAbroad, "F113203"},
        SlipClass{"CF113306_2009", "F113306", setUp23<kServices23>, open23<kServices23>,
                  remove23<kServices23>, "F113203", false, true},
        SlipClass{"CF113307", "F113307", setUp23<kInterest23>, open23<kInterest23>, remove23<kInterest23>,
                  "F113203", false, true},
        SlipClass{"CF113306", "F113306", setUp23<kOlder23>, open23<kOlder23>, remove23<kOlder23>, "F113203",
                  false, true},
        SlipClass{"CF113318", "F113318", setUpBond, openBond, rebuildBond, "F113318", false, false,
                  "000042/PPH23"},
        SlipClass{"frmF113313", "F113313", setUp15<CF113313>, window<kWindow113313>, rebuild15, "F113205"},
        SlipClass{"frmF113314", "F113314", setUp15<CF113314>, window<kWindow113314>, rebuild15, "F113205"},
        SlipClass{"frmF113315", "F113315", setUp15<cf113315>, window<kWindow113315>, rebuild15, "F113205"},
        SlipClass{"frmF113303", "F113303", setUp22<kImport22>, window<kWindow113303>, rebuild22, "F113202"},
        SlipClass{"frmF113304", "F113304", setUp22<kIndustry22>, window<kWindow113304>, rebuild22, "F113202"},
        SlipClass{"frmF113305", "F113305", setUp22<kCigarette22>, window<kWindow113305>, rebuild22,
                  "F113202"},
        SlipClass{"frmF113309", "F113309", setUp4<kPrize4>, window<kWindow113309>, rebuildPrize, "F113204"},
        SlipClass{"frmF113312", "F113312", setUp4<kRent4>, window<kWindow113312>, rebuildPrize, "F113204"},
        SlipClass{"frmF113316", "F113316", setUp4<kBuilding4>, window<kWindow113316>, rebuildPrize,
                  "F113204"},
        SlipClass{"frmF113310", "F113310", setUp4<kInterest4>, window<kWindow113310>, rebuildPrize,
                  "F113204"},
        SlipClass{"frmF113311", "F113311", setUp4<kShares4>, window<kWindow113311>, rebuildPrize, "F113204"},
        SlipClass{"frmF113317", "F113317", setUp4<kBond4>, window<kWindow113317>, rebuildPrize, "F113204"},
        SlipClass{"frmF113301", "F113301", setUp21<CF113301>, window<kWindow113301>, rebuildWage, "F113201"},
        SlipClass{"frmF113302", "F113302", setUp21<CF113302>, window<kWindow113302>, rebuildWage, "F113201"},
        SlipClass{"frmF113308_A", "F113308_A", setUp21<CF113308_A>, window<kWindow113308A>, rebuildWage,
                  "F113201"},
        SlipClass{"frmF113308", "F113308", setUpAbroad, window<kWindow113308>, rebuildAbroad, "F113203"},
        SlipClass{"frmF113306_2009", "F113306", setUp23<kServices23>, window<kWindow113306_2009>,
                  remove23<kServices23>, "F113203", false, true},
        SlipClass{"frmF113307", "F113307", setUp23<kInterest23>, window<kWindow113307>, remove23<kInterest23>,
                  "F113203", false, true},
        SlipClass{"frmF113318", "F113318", setUpBond, window<kWindow113318>, remove23<kServices23>, "F113203",
                  false, true},
        SlipClass{"frmF113306", "F113306", setUp23<kOlder23>, window<kWindow113306>, remove23<kOlder23>,
                  "F113203", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A PPh 22 slip whose save landed is done with: given the edit status and
// its old values again, its next save is refused, saying so, and stores
// nothing. No window saves an object again after its save landed; opened
// again, the slip saves.
using SavedSlip22 = SlipPeriod;

TEST_F(SavedSlip22, ASecondSaveOfTheSameObjectIsRefusedClearly) {
    setUp22<kImport22>(*this);
    auto slip = openSlip22<kImport22>();
    amounts22<kImport22>(*slip, 1);
    ASSERT_TRUE(save22(*slip)) << told();
    // Status and old values are set again just as for a slip freshly opened, so the refusal cannot
    // be put down to a step left out.
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    amounts22<kImport22>(*slip, 2);
    // Taken after the edit and before the save, so any difference found later comes from the
    // refused save alone.
    const QStringList before = mv::test::snapshot(cn, mv::test::slipStoreTables());
    messages->clear();
    EXPECT_FALSE(save22(*slip));
    EXPECT_EQ(messages->texts(), QStringList{CF113303::savedText()});
    EXPECT_EQ(mv::test::snapshot(cn, mv::test::slipStoreTables()), before);
    // A new object loads what the first save stored, with a gross of 1,010,000, and moves it to
    // 1,020,000. The refusal thus belongs to the used object and not to the stored slip.
    auto again = openSlip22<kImport22>();
    amounts22<kImport22>(*again, 2);
    messages->clear();
    EXPECT_TRUE(save22(*again)) << told();
}

// ---------------------------------------------------------------------------

// ---- A slip class saved three times through one object, as a window's
// "Ubah" opens it or as it starts a new slip: once a save has landed the
// object holds the slip as it stored it, so each save moves the return and
// the lists by what changed since the save before, and the next save of a
// new slip is an edit of it; a save that the caller's action rolls back
// moves nothing, and the save after it is measured from the last that
// landed. The PPh 22 slip refuses every save after its first, storing
// nothing.

namespace lc = mv::test::lifecycle;

struct SavedAgain {
    const char* name;
    // The period with one stored slip (SlipClass::setUp).
    std::function<void(SlipPeriod&)> setUp;
    // That slip opened, or a new one started, as its window does.
    std::function<mv::test::HeldSlip(SlipPeriod&)> open;
    // Its new slip lies beside the stored one, so the return and the lists have to hold two slips,
    // which the opened case does not try.
    std::function<mv::test::HeldSlip(SlipPeriod&)> start;
    // The family's rebuild of its return and lists from the stored slips,
    // or, where the return has none, the slip deletion that leaves it as
    // the slips found it; and the slip forms whose list lines are checked.
    std::function<void(lc::Family&)> family;
    // The refusal of a further save, where the class refuses it.
    QString refused = {};
};

void PrintTo(const SavedAgain& c, std::ostream* os) {
    *os << c.name;
}

// The removal is left empty for families that can rebuild their return; it is needed only where
// the check deletes the slips.
lc::SlipKind listedForm(const char* form, std::function<bool(const QString&)> remove = {}) {
    lc::SlipKind k;
    k.form = q(form);
    k.remove = std::move(remove);
    return k;
}

const SavedAgain kSavedAgain[] = {
    {"PPh21", setUp21<CF113301>, open21<CF113301>, start21<CF113301>,
     [](lc::Family& f) {
         f.documents = {{q("F113201"), q("F113201")}, {q("D113201"), q("D113201")}};
         f.rebuild = [] { return SlipImport2126::recompute(kNpwp, 3, 2009, 0); };
         f.kinds = {listedForm("F113301")};
     }},
    {"PPh22", setUp22<kImport22>, open22<kImport22>, start22<kImport22>,
     [](lc::Family& f) {
         f.documents = {{q("F113202"), q("F113202")}, {q("D113204"), q("D113204")}};
         f.rebuild = [] { return SlipImport22::recompute(kNpwp, 3, 2009, 0, {}); };
         f.derived = lc::rateCells(q("F113202"), Family22::cellsF113202());
         f.kinds = {listedForm("F113303")};
     },
     CF113303::savedText()},
    {"PPh23", setUp23<kServices23>, open23<kServices23>, start23<kServices23>,
     [](lc::Family& f) {
         // Only the list is compared with a rebuild here. The return is checked through `emptied`:
         // once the slips are deleted, return and list must hold what they held without them.
         f.documents = {{q("D113205"), q("D113205")}};
         f.rebuild = [] { return SlipImport2326::recompute(kNpwp, 3, 2009, 0); };
         f.emptied = {{q("F113203"), q("F113203_2009")}, {q("D113205"), q("D113205")}};
         // Takes any number, unlike remove23, because a started slip adds 000043 to the stored
         // 000042 and both have to be removed.
         f.kinds = {listedForm("F113306", [](const QString& n) {
             CF113306_2009 slip;
             return kServices23.remove(slip, n);
         })};
     }},
    {"PPh4", setUp4<kPrize4>, open4<kPrize4>, start4<kPrize4>,
     [](lc::Family& f) {
         f.documents = {{q("F113204"), q("F113204_2009")}, {q("D113206"), q("D113206")}};
         f.rebuild = [] {
             return SlipImport4_2::recompute(kNpwp, 3, 2009, 0, {}, mv::test::layoutOf(q("F113204"), true));
         };
         f.derived = lc::rateCells(q("F113204"), Family4_2::cellsF113204_2009().cells);
         f.kinds = {listedForm("F113309")};
     }},
    // The PPh 15 slip's list line is its window's to write.
    {"PPh15", setUp15<CF113313>, open15<CF113313>, start15<CF113313>,
     [](lc::Family& f) {
         f.documents = {{q("F113205"), q("F113205")}};
         f.rebuild = [] { return SlipImport15::recompute(kNpwp, 3, 2009, 0); };
         f.derived = lc::rateCells(q("F113205"), Family15::cellsF113205());
     }},
};

class SavedAgainTest : public SlipPeriod,
                       public ::testing::WithParamInterface<std::tuple<SavedAgain, bool>> {};

TEST_P(SavedAgainTest, EachSaveMovesTheReturnAndTheListsByItsOwnChange) {
    const auto& [c, opened] = GetParam();
    c.setUp(*this);
    if (HasFatalFailure()) return;
    lc::Family f;
    f.cn = cn;
    // Read after the set-up, which may have changed the fixture's month and year.
    f.period = {kNpwp, month, year, 0};
    c.family(f);
    // Where the return has no rebuild: what deleting every slip leaves of
    // it before the saves, which it must leave after each.
    std::optional<std::map<QString, double>> emptied;
    // Worked out before the first save, to serve as the measure for all three. An empty result
    // means the slips could not be deleted, and the test ends there.
    if (!f.emptied.empty()) {
        emptied = lc::emptiedCells(f);
        ASSERT_TRUE(emptied) << told();
    }
    // Called after every save, also a refused one: the return and the lists must agree with the
    // stored slips whether or not anything was written.
    const auto expectAsTheSlipsMakeThem = [&] {
        EXPECT_EQ(lc::differencesFromRebuild(f), QStringList());
        if (emptied) {
            EXPECT_EQ(lc::differencesWhenEmptied(f, *emptied), QStringList());
        }
        EXPECT_EQ(lc::lineFaults(f), QStringList());
    };
    const auto state = [this] { return mv::test::snapshot(cn, mv::test::slipStoreTables()); };
    mv::test::HeldSlip slip = opened ? c.open(*this) : c.start(*this);
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(::testing::Message() << "save " << save);
        // The first save has to land for every family. Only from the second on does a family with
        // a refusal text have to refuse.
        const bool refused = save > 1 && !c.refused.isEmpty();
        if (save == 3) {
            SCOPED_TRACE("rolled back by the caller's action");
            // A far step, so a trace of it would show. With amounts from 1,000,000 the slip stands
            // at 1,020,000 after save 2 and goes to 1,100,000 here. Save 3 then sets 1,030,000 and
            // must move the return by 10,000; measured from the save rolled back it would move it
            // by minus 70,000.
            slip.edit(10);
            const QStringList before = state();
            {
                mv::ActionScope caller;
                // The save's own action lies inside the caller's, so it reports success although
                // nothing is final yet. The rollback that follows then has to undo all of it.
                EXPECT_EQ(slip.save(), !refused) << told();
                caller.rollback();
            }
            EXPECT_EQ(state(), before);
        }
        slip.edit(save);
        // Taken after the edit, so a refused save is judged by its own writes only.
        const QStringList before = state();
        messages->clear();
        EXPECT_EQ(slip.save(), !refused) << told();
        if (refused) {
            EXPECT_EQ(messages->texts(), QStringList{c.refused});
            EXPECT_EQ(state(), before);
        } else {
            // A slip object that lands says nothing; the message of success that openWindow looks
            // for comes from the window.
            EXPECT_TRUE(messages->texts().isEmpty()) << told();
        }
        expectAsTheSlipsMakeThem();
    }
}

// Five families, each once with its stored slip opened and once with a new one started, make ten
// tests. The ending Opened or New keeps the names of the two apart, as GoogleTest asks for unique
// names.
INSTANTIATE_TEST_SUITE_P(Families, SavedAgainTest,
                         ::testing::Combine(::testing::ValuesIn(kSavedAgain), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Opened" : "New");
                         });

}  // namespace
