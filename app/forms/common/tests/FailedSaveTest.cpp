// A slip whose save failed saves again: a lock held by another program past
// the wait, a fault at any statement of the save, each followed by the same
// save on the same object or window, which then lands with the return its
// family's rebuild makes; a slip another user changed meanwhile is refused
// as such. One row per slip class and per slip window of each family, over
// the shared driver.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "CD113201.h"
#include "CF113202.h"
#include "CF113204_2009.h"
#include "CF113205.h"
#include "CF113301.h"
#include "CF113303.h"
#include "CF113308.h"
#include "CF113309.h"
#include "CF113313.h"
#include "DocumentStore.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "cf113203_2009.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/FailedSaves.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using mv::test::q;

const QString kNpwp = QStringLiteral("012345674123000");
const QString kName = QStringLiteral("PT SAMUDRA JAYA");
const QString kAddress = QStringLiteral("JL PELABUHAN 1");
const QString kPayee = QStringLiteral("987654324012000");
const QString kPayeeName = QStringLiteral("PT MITRA");
const QDate kToday(2009, 4, 10);

class SlipPeriod;

// A family's slip class: the period set up with one stored slip, and the
// slip opened as its window opens it.
struct SlipClass {
    const char* name;
    const char* form;
    // The period's return, rates and counter, and the stored slip.
    std::function<void(SlipPeriod&)> setUp;
    std::function<mv::test::HeldSlip(SlipPeriod&)> open;
    // The family's rebuild of the return from the stored slips, in the
    // caller's action.
    std::function<bool()> rebuild;
    const char* returnForm;
    bool savedBefore = false;
};

void PrintTo(const SlipClass& c, std::ostream* os) {
    *os << c.name;
}

// A fresh database, today 10/04/2009, and the family's period of 03/2009.
class SlipPeriod : public ::testing::Test {
  public:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    // The window a row drives.
    std::unique_ptr<QWidget> w;

    SlipPeriod() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~SlipPeriod() override {
        w.reset();
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mCommon::InitFormMode();
    }

    void counter(int article, const char* first, const char* suffix) {
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {article});
        cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, ?, ?)"),
                   {article, q(first), q(suffix)});
    }
    // The set-up's sequence through the registry, in one action.
    void createReturn(const char* form, const QString& agentKind = {}) {
        auto ret = ReturnClasses::instance().create(q(form));
        ASSERT_TRUE(ret);
        mv::ActionScope scope;
        if (!agentKind.isEmpty()) ret->setAgentKind(agentKind);
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday) &&
                    ret->load(kNpwp, 3, 2009, 0) && ret->total() && ret->defaultRates() && ret->store() &&
                    scope.commit())
            << messages->texts().join(u'|').toStdString();
    }
    static bool inAction(const std::function<bool()>& members) {
        mv::ActionScope scope;
        return members() && scope.commit();
    }
    std::string told() { return messages->texts().join(u'|').toStdString(); }
};

class FailedSaveTest : public SlipPeriod, public ::testing::WithParamInterface<SlipClass> {
  public:
    QString storedReturn() const {
        return mv::test::datForm(cn, {kNpwp, q(GetParam().returnForm), 3, 2009, 0});
    }
    void expectReturnRebuilt() {
        const QString stored = storedReturn();
        mv::ActionScope scope;
        ASSERT_TRUE(GetParam().rebuild()) << messages->texts().join(u'|').toStdString();
        const QString rebuilt = storedReturn();
        scope.rollback();
        EXPECT_EQ(stored.toStdString(), rebuilt.toStdString());
    }
};

// ---- PPh 15: the domestic shipping slip, rate 1.2.

std::unique_ptr<CF113313> newShippingSlip() {
    auto slip = std::make_unique<CF113313>();
    const QString text = q("%1;%2;%3;;;;3;2009;0;01/04/2009;1;;0;0;0;").arg(kNpwp, kName, kAddress);
    EXPECT_TRUE(slip->pCreateF113313Hdr(kNpwp, kName, 3, 2009, 0, q(""), text, QDate(2009, 4, 1),
                                        QDate(2009, 4, 1), q("-")));
    EXPECT_TRUE(slip->pGetF113313(kNpwp, q(""), 3, 2009, 0));
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->getTaxRate());
    EXPECT_TRUE(slip->pAssignOldValues());
    return slip;
}

void shippingAmounts(CF113313& slip, int step) {
    const double gross = 1000000 + 10000 * step;
    slip.ajmlBruto(gross);
    slip.aPPhDiptg(gross * 12 / 1000);
    EXPECT_TRUE(slip.pHitPjk(1));
}

void setUpShipping(SlipPeriod& t) {
    t.counter(15, "000012", "/PPH15");
    t.cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
    t.cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
          "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, 'Tarif', 1.2, 0, 'F113313')"));
    t.createReturn("F113205");
    auto slip = newShippingSlip();
    slip->aNoBuk(q("000013/PPH15"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    shippingAmounts(*slip, 0);
    ASSERT_TRUE(SlipPeriod::inAction([&] { return slip->pUpdate(); })) << t.told();
}

mv::test::HeldSlip openShipping(SlipPeriod&) {
    std::shared_ptr<CF113313> slip = std::make_shared<CF113313>();
    EXPECT_TRUE(slip->pGetF113313(kNpwp, q("000013/PPH15"), 3, 2009, 0));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return {[slip](int step) { shippingAmounts(*slip, step); },
            [slip] { return SlipPeriod::inAction([&] { return slip->pUpdate(); }); }};
}

// A new slip under the next free number, as its window starts it.
mv::test::HeldSlip startShipping(SlipPeriod&) {
    std::shared_ptr<CF113313> slip = newShippingSlip();
    const std::optional<QString> number = slip->getNoBuktiHdr(2009, 0);
    EXPECT_TRUE(number);
    slip->aNoBuk(number.value_or(QString()));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    return {[slip](int step) { shippingAmounts(*slip, step); },
            [slip] { return SlipPeriod::inAction([&] { return slip->pUpdate(); }); }};
}

bool rebuildShipping() {
    CF113205 ret;
    return ret.pGetF113205(kNpwp, 3, 2009, 0) && ret.pHitPjk(1) && ret.pUpdF113205(3, 2009, 0) &&
           ret.pHitPjk(1) && ret.pUpdate();
}

// ---- PPh 22: the import slip, rate 2.5.

std::unique_ptr<CF113303> newImportSlip() {
    auto slip = std::make_unique<CF113303>();
    EXPECT_TRUE(slip->pCreateF113303Hdr(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("-"), q("112"), kName,
                                        kAddress, QDate(2009, 4, 1)));
    EXPECT_TRUE(slip->pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("-"), q("112")));
    EXPECT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    return slip;
}

void importAmounts(CF113303& slip, int step) {
    const double base = 1000000 + 10000 * step;
    mv::Recordset r = slip.rs22Form();
    r.setValue(q("B3a3"), base);
    r.setValue(q("B3a5"), base / 40);
    EXPECT_TRUE(slip.pHitPjk(1));
}

bool saveImport(CF113303& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(3, q("2009"), q("0")); });
}

void setUpImport(SlipPeriod& t) {
    t.counter(22, "000041", "/PPH22");
    t.createReturn("F113202", q("Pemungut"));
    auto slip = newImportSlip();
    slip->aNoBukti(q("000042/PPH22"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kAddress);
    slip->aTGL_POTONG(QDate(2009, 3, 15));
    importAmounts(*slip, 0);
    ASSERT_TRUE(saveImport(*slip)) << t.told();
}

std::shared_ptr<CF113303> openImportSlip() {
    auto slip = std::make_shared<CF113303>();
    EXPECT_TRUE(slip->pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("000042/PPH22"), q("112")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return slip;
}

mv::test::HeldSlip openImport(SlipPeriod&) {
    std::shared_ptr<CF113303> slip = openImportSlip();
    return {[slip](int step) { importAmounts(*slip, step); }, [slip] { return saveImport(*slip); }};
}

bool rebuildImport() {
    CF113202 ret;
    return ret.pGetF113202(kNpwp, 3, q("2009"), q("0")) && ret.getTaxRate() &&
           ret.pUpdF113202(kNpwp, 3, 2009, 0) && ret.pHitPjk3202(1) && ret.pUpdate();
}

// ---- PPh 4(2): the lottery-prize slip at the shipped 25 %.

void prizeAmounts(CF113309& slip, int step) {
    slip.aB13(1000000.0 + 10000 * step);
    EXPECT_TRUE(slip.pHitPjk(1));
}

bool savePrize(CF113309& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(); });
}

void setUpPrize(SlipPeriod& t) {
    t.counter(4, "000041", "/PPH4");
    t.createReturn("F113204_2009");
    auto slip = std::make_unique<CF113309>();
    ASSERT_TRUE(slip->pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113"), kName,
                                        kAddress, QDate(2009, 3, 15)));
    ASSERT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-")));
    ASSERT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    ASSERT_TRUE(slip->pAssignOldValues());
    slip->aB12(q("MOBIL"));
    slip->aNoBukti(q("000042/PPH4"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kAddress);
    prizeAmounts(*slip, 0);
    ASSERT_TRUE(savePrize(*slip)) << t.told();
}

mv::test::HeldSlip openPrize(SlipPeriod&) {
    auto slip = std::make_shared<CF113309>();
    EXPECT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("000042/PPH4")));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk(1));
    return {[slip](int step) { prizeAmounts(*slip, step); }, [slip] { return savePrize(*slip); }};
}

bool rebuildPrize() {
    CF113204_2009 ret;
    return ret.pGetF113204(kNpwp, q("F113204"), q("01"), 3, 2009, 0, q("-"), q("113")) && ret.getTaxRate() &&
           ret.pUpdF113204(3, 2009, 0) && ret.pHitPjk3204(1) && ret.pUpdate();
}

// ---- PPh 21: the slip of a monthly wage, its tax typed.

const QString kProvisional21 = QStringLiteral("TempleteKodeNoBukti");

void wageAmounts(CF113301& slip, int step) {
    const double gross = 4000000 + 10000 * step;
    mv::Recordset r = slip.rs2126Form();
    r.setValue(q("B13"), gross);
    r.setValue(q("B16"), gross / 20);
    EXPECT_TRUE(slip.pHitPjk3302(1));
}

bool saveWage(CF113301& slip) {
    return SlipPeriod::inAction([&] { return slip.pUpdate(); });
}

void setUpWage(SlipPeriod& t) {
    t.counter(21, "0", "/PPH21");
    // What start-up writes at every start: the brackets of the 2008 law.
    t.cn.execute(
        q("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, LAPISAN_2 DOUBLE, "
          "LAPISAN_3 DOUBLE)"));
    t.cn.execute(q("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
    t.createReturn("F113201");
    auto slip = std::make_unique<CF113301>();
    ASSERT_TRUE(slip->pCreateF113301Hdr(kNpwp, kName, 3, 2009, kProvisional21, 0, kAddress));
    ASSERT_TRUE(slip->pGetDataF113301(kNpwp, 3, 2009, kProvisional21, 0));
    ASSERT_TRUE(slip->getTaxRate());
    slip->pAssignStatus(true, false, false);
    ASSERT_TRUE(slip->pAssignOldValues());
    mv::Recordset r = slip->rs2126Form();
    r.setValue(q("NoBukti"), q("000001/PPH21"));
    r.setValue(q("NPWPLT"), kPayee);
    r.setValue(q("NMWPLT"), kPayeeName);
    r.setValue(q("ALMLT"), kAddress);
    r.setValue(q("CMB1"), 0);
    r.setValue(q("B33"), 100000.0);
    wageAmounts(*slip, 0);
    ASSERT_TRUE(saveWage(*slip)) << t.told();
}

mv::test::HeldSlip openWage(SlipPeriod&) {
    auto slip = std::make_shared<CF113301>();
    EXPECT_TRUE(slip->pGetEditF113301(kNpwp, 3, 2009, q("000001/PPH21"), 0));
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    EXPECT_TRUE(slip->pHitPjk3302(1));
    return {[slip](int step) { wageAmounts(*slip, step); }, [slip] { return saveWage(*slip); }};
}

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
    t.counter(23, "000041", "/PPH23");
    {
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

// ---------------------------------------------------------------------------

// ---- The slip windows, as the slip list's "&Ubah" opens them: the boxes
// typed, then "&Simpan" and Yes.

struct WindowRow {
    const char* window;
    int article;
    const char* number;
    // The boxes typed, each with its share of the step's gross.
    std::vector<std::pair<const char*, double>> boxes;
};

mv::test::HeldSlip openWindow(SlipPeriod& t, const WindowRow& r) {
    // The payee is a partner of the agent: leaving its NPWP box takes its
    // name and address from the partner table, without a question.
    t.cn.execute(q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) SELECT ?, ?, ? "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ?)"),
                 {kPayee, kPayeeName, kAddress, kPayee});
    t.w.reset();
    mCommon::InitFormMode();
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = kName;
    s.gAlamatWP = kAddress;
    s.gTglSetor = QDate(2009, 4, 1);
    s.gJenisWP = q("Pemungut");
    s.gJenisBP = 1;
    s.gJenisBP2 = 1;
    Shell::Period& p = s.period(r.article);
    p.month = q("03");
    p.year = q("2009");
    p.correction = q("0");
    p.active = true;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = q(r.number);
    t.w = mv::WindowRegistry::create(q(r.window));
    EXPECT_TRUE(t.w && mv::test::showActive(*t.w));
    QWidget* w = t.w.get();
    mv::ScriptedMessages* messages = &*t.messages;
    return {[w, r](int step) {
                for (QDateEdit* date : w->findChildren<QDateEdit*>()) date->setDate(QDate(2009, 3, 20));
                const double gross = 1000000 + 10000 * step;
                for (const auto& [box, share] : r.boxes)
                    if (auto* b = mv::test::child<QLineEdit>(w, box)) {
                        // The box the window opened on checks itself as the
                        // focus first leaves it, and may pass the focus on.
                        b->setFocus(Qt::TabFocusReason);
                        QApplication::processEvents();
                        mv::test::typeInto(b, QString::number(qint64(gross * share)));
                    }
            },
            [w, messages] {
                QPushButton* save = nullptr;
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == u"&Simpan") save = b;
                EXPECT_TRUE(save);
                if (!save) return false;
                messages->answer(mv::Answer::Yes);
                save->click();
                return messages->texts().contains(q("Data Berhasil Disimpan"));
            }};
}

const WindowRow kShippingWindow{"frmF113313", CodeSets::Article::PPh15, "000013/PPH15", {{"txtfld_6", 1}}};
const WindowRow kImportWindow{
    "frmF113303", CodeSets::Article::PPh22, "000042/PPH22", {{"txtfld_27", 1}, {"txtfld_47", 0.025}}};
const WindowRow kPrizeWindow{"frmF113309", CodeSets::Article::PPh4_2, "000042/PPH4", {{"txtfld_5", 1}}};
const WindowRow kWageWindow{
    "frmF113301", CodeSets::Article::PPh21, "000001/PPH21", {{"txtfld_6", 1}, {"txtfld_7", 0.05}}};
const WindowRow kAbroadWindow{
    "frmF113308", CodeSets::Article::PPh23, "000042/PPH23", {{"txtFld_11", 1}, {"txtFld_13", 0.2}}};

mv::test::HeldSlip shippingWindow(SlipPeriod& t) {
    return openWindow(t, kShippingWindow);
}
mv::test::HeldSlip importWindow(SlipPeriod& t) {
    return openWindow(t, kImportWindow);
}
mv::test::HeldSlip prizeWindow(SlipPeriod& t) {
    return openWindow(t, kPrizeWindow);
}
mv::test::HeldSlip wageWindow(SlipPeriod& t) {
    return openWindow(t, kWageWindow);
}
mv::test::HeldSlip abroadWindow(SlipPeriod& t) {
    return openWindow(t, kAbroadWindow);
}

// ---------------------------------------------------------------------------

TEST_P(FailedSaveTest, TheSameSaveLandsAfterEachFailure) {
    const SlipClass& c = GetParam();
    c.setUp(*this);
    if (HasFatalFailure()) return;
    mv::test::FailedSaves saves;
    saves.open = [this, &c] { return c.open(*this); };
    saves.state = [this] { return mv::test::snapshot(cn, mv::test::slipStoreTables()); };
    saves.expectReturnRebuilt = [this] { expectReturnRebuilt(); };
    saves.otherEdit = [&c](mv::test::OtherConnection& other) {
        other.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, ?, ?) WHERE KD_FORM = ?"),
                      {kPayeeName, kPayeeName + q(" LAIN"), q(c.form)});
    };
    saves.changedText = DocumentStore::changedByOtherText();
    saves.savedBefore = c.savedBefore;
    EXPECT_GT(mv::test::expectFailedSavesRecover(*messages, db.file(), saves), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FailedSaveTest,
    ::testing::Values(
        SlipClass{"CF113313", "F113313", setUpShipping, openShipping, rebuildShipping, "F113205"},
        // A new PPh 15 slip holds itself as saved after a save that landed,
        // and may be saved again.
        SlipClass{"CF113313SavedBefore", "F113313", setUpShipping, startShipping, rebuildShipping, "F113205",
                  true},
        SlipClass{"CF113303", "F113303", setUpImport, openImport, rebuildImport, "F113202"},
        SlipClass{"CF113309", "F113309", setUpPrize, openPrize, rebuildPrize, "F113204"},
        SlipClass{"CF113301", "F113301", setUpWage, openWage, rebuildWage, "F113201"},
        SlipClass{"CF113308", "F113308", setUpAbroad, openAbroad, rebuildAbroad, "F113203"},
        SlipClass{"frmF113313", "F113313", setUpShipping, shippingWindow, rebuildShipping, "F113205"},
        SlipClass{"frmF113303", "F113303", setUpImport, importWindow, rebuildImport, "F113202"},
        SlipClass{"frmF113309", "F113309", setUpPrize, prizeWindow, rebuildPrize, "F113204"},
        SlipClass{"frmF113301", "F113301", setUpWage, wageWindow, rebuildWage, "F113201"},
        SlipClass{"frmF113308", "F113308", setUpAbroad, abroadWindow, rebuildAbroad, "F113203"}),
    [](const auto& info) { return std::string(info.param.name); });

// A PPh 22 slip whose save landed is done with: given the edit status and
// its old values again, its next save is refused, saying so, and stores
// nothing. No window saves an object again after its save landed; opened
// again, the slip saves.
using SavedSlip22 = SlipPeriod;

TEST_F(SavedSlip22, ASecondSaveOfTheSameObjectIsRefusedClearly) {
    setUpImport(*this);
    auto slip = openImportSlip();
    importAmounts(*slip, 1);
    ASSERT_TRUE(saveImport(*slip)) << told();
    slip->pAssignStatus(false, true, false);
    EXPECT_TRUE(slip->pAssignOldValues());
    importAmounts(*slip, 2);
    const QStringList before = mv::test::snapshot(cn, mv::test::slipStoreTables());
    messages->clear();
    EXPECT_FALSE(saveImport(*slip));
    EXPECT_EQ(messages->texts(), QStringList{CF113303::savedText()});
    EXPECT_EQ(mv::test::snapshot(cn, mv::test::slipStoreTables()), before);
    auto again = openImportSlip();
    importAmounts(*again, 2);
    messages->clear();
    EXPECT_TRUE(saveImport(*again)) << told();
}

}  // namespace
