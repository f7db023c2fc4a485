#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "Cells15.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "Family2126.h"
#include "Family22.h"
#include "Family2326.h"
#include "Family4_2.h"
#include "FamilyDescriptor.h"
#include "Return2326.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// What the store knows of each family comes from the code tables: the
// return, the lists, the slips with their kinds and chapters.
TEST(FamilyDescriptorTest, EachFamilyAsTheCodeTablesHoldIt) {
    struct Case {
        const char* taxKind;
        int article;
        const char* returnForm;
        QStringList lists;
        QStringList slips;  // form/kind/chapter
        const char* provisional;
    } cases[] = {
        {"111",
         21,
         "F113201",
         {q("D113201")},
         {q("F113301/02/0"), q("F113302/03/1"), q("F113308_A/04/1")},
         "TempleteKodeNoBukti"},
        {"114",
         23,
         "F113203",
         {q("D113205")},
         {q("F113306/03/0"), q("F113307/04/0"), q("F113308/05/1")},
         "-"},
        {"113",
         4,
         "F113204",
         {q("D113206"), q("D113207"), q("D113208"), q("DSewaTnhBgn"), q("DJasaKonstruksi")},
         {q("F113309/02/0"), q("F113310/03/0"), q("F113311/04/0"), q("F113312/05/0"), q("F113316/06/0"),
          q("F113317/07/0")},
         "-"},
        {"118",
         15,
         "F113205",
         {q("D113209"), q("DImblnPelPenLN"), q("DWklDagang")},
         {q("F113313/02/1"), q("F113314/03/1"), q("F113315/04/1"), q("PPh24/05/2")},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxKind);
        const FamilyDescriptor& f = FamilyDescriptor::of(q(c.taxKind));
        EXPECT_EQ(f.article, c.article);
        EXPECT_EQ(f.counterArticle, c.article);
        EXPECT_EQ(QString(f.returnForm->form), q(c.returnForm));
        EXPECT_EQ(f.provisionalNoBukti, q(c.provisional));
        QStringList lists, slips;
        for (const auto* l : f.listForms) lists << QString(l->form);
        for (const SlipForm& s : f.slipForms)
            slips << s.form() + u'/' + s.kind() + u'/' + QString::number(s.chapter);
        EXPECT_EQ(lists, c.lists);
        EXPECT_EQ(slips, c.slips);
    }
    EXPECT_EQ(FamilyDescriptor::of(q("111")).formCodes(),
              (QStringList{q("D113201"), q("F113201"), q("F113301"), q("F113302"), q("F113308_A")}));
    EXPECT_EQ(FamilyDescriptor::of(q("111")).slip(q("f113302")).kind(), q("03"));
    EXPECT_THROW(FamilyDescriptor::of(q("111")).slip(q("F113306")), mv::Error);
    EXPECT_THROW(FamilyDescriptor::of(q("117")), mv::Error);
    // A slip with a line in two lists, or in the chapter its mode picks,
    // has its first row as its own and every row in chaptersOf.
    EXPECT_EQ(QString(FamilyDescriptor::of(q("113")).slip(q("F113311")).list->list), q("D113207"));
    const auto chapters = [](const char* form) {
        QStringList out;
        for (const CodeSets::SlipChapter& c : CodeSets::chaptersOf(q(form)))
            out << QString(c.list) + u'/' + QString::number(c.collNo);
        return out;
    };
    EXPECT_EQ(chapters("F113311"), (QStringList{q("D113207/0"), q("D113208/0")}));
    EXPECT_EQ(chapters("f113312"), (QStringList{q("D113206/0"), q("D113206/1")}));
    EXPECT_EQ(chapters("F113308"), (QStringList{q("D113205/1")}));
    EXPECT_EQ(chapters("F113313"), (QStringList{q("D113209/1"), q("D113209/0")}));
    EXPECT_EQ(chapters("F113315"), (QStringList{q("D113209/1")}));
    // A PPh 24 credit entry bears no slip number of the family's numbering.
    EXPECT_EQ(FamilyDescriptor::of(q("118")).numberedSlipCodes(),
              (QStringList{q("F113313"), q("F113314"), q("F113315")}));
}

// Each family's namespace reads its own family's descriptor, not another's.
TEST(FamilyDescriptorTest, EachFamilysAccessorsReadItsOwnDescriptor) {
    struct Case {
        const char* taxKind;
        const FamilyDescriptor& (*descriptor)();
        QString (*taxKindOf)();
        int (*article)();
        const QString& (*returnForm)();
        const QString& (*returnKind)();
        QString (*provisionalNoBukti)();
    } cases[] = {
        {"111", Family2126::descriptor, Family2126::taxKind, Family2126::article, Family2126::returnForm,
         Family2126::returnKind, Family2126::provisionalNoBukti},
        {"112", Family22::descriptor, Family22::taxKind, Family22::article, Family22::returnForm,
         Family22::returnKind, Family22::provisionalNoBukti},
        {"113", Family4_2::descriptor, Family4_2::taxKind, Family4_2::article, Family4_2::returnForm,
         Family4_2::returnKind, Family4_2::provisionalNoBukti},
        {"114", Family2326::descriptor, Family2326::taxKind, Family2326::article, Family2326::returnForm,
         Family2326::returnKind, Family2326::provisionalNoBukti},
        {"118", Family15::descriptor, Family15::taxKind, Family15::article, Family15::returnForm,
         Family15::returnKind, Family15::provisionalNoBukti},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxKind);
        const FamilyDescriptor& f = FamilyDescriptor::of(q(c.taxKind));
        EXPECT_EQ(&c.descriptor(), &f);
        EXPECT_EQ(c.taxKindOf(), f.taxKind);
        EXPECT_EQ(c.article(), f.article);
        EXPECT_EQ(c.returnForm(), QString(f.returnForm->form));
        EXPECT_EQ(c.returnKind(), QString(f.returnForm->kind));
        EXPECT_EQ(c.provisionalNoBukti(), f.provisionalNoBukti);
    }
    // The families with one list of every slip read it, and their slip and
    // family forms, from the descriptor too.
    for (const auto& [family, listForm, listKind, slipForms, familyForms] :
         {std::tuple{&Family2126::descriptor(), Family2126::listForm(), Family2126::listKind(),
                     Family2126::slipForms(), Family2126::familyForms()},
          std::tuple{&Family2326::descriptor(), Family2326::listForm(), Family2326::listKind(),
                     Family2326::slipForms(), Family2326::familyForms()}}) {
        SCOPED_TRACE(family->taxKind.toStdString());
        EXPECT_EQ(listForm, QString(family->listForms.first()->form));
        EXPECT_EQ(listKind, QString(family->listForms.first()->kind));
        EXPECT_EQ(slipForms, family->slipFormCodes());
        EXPECT_EQ(familyForms, family->formCodes());
    }
    EXPECT_EQ(Family4_2::slipForms(), Family4_2::descriptor().slipFormCodes());
}

// A stored return or list header has been totalled: an empty amount cell
// there is an error, never a 0 that a slip's change is added to.
TEST(StoredCellsTest, AnEmptyCellOfAStoredHeaderIsAnError) {
    mv::Recordset rs = mv::Recordset::fromFields(
        {mv::Field{q("B154"), mv::FieldType::Double}, mv::Field{q("B155"), mv::FieldType::Double}});
    rs.appendRecord({1000.0, QVariant()});
    rs.moveFirst();
    store::StoredCells cells(rs);
    cells.add("B154", 500);
    EXPECT_EQ(rs.value(q("B154")).toDouble(), 1500);
    EXPECT_THROW(cells.add("B155", 100), mv::Error);
    EXPECT_TRUE(mv::vb::IsNull(rs.value(q("B155"))));
    EXPECT_THROW(store::StoredCells(mv::Recordset::fromFields({mv::Field{q("B154"), mv::FieldType::Double}}))
                     .get("B154"),
                 mv::Error);
}

}  // namespace

// The places a save finds once are each field list's own: a record whose
// fields stand in another order reads its own cells, a record without a
// cell stands it at -1 and reading it raises the data layer's error by the
// cell's name, as a read by name did.
TEST(StoredCellsTest, ACellsPlaceIsItsFieldListsOwnAndAMissingCellRaisesByName) {
    using T = mv::FieldType;
    static const std::vector<const char*> cells{"A12", "A15", nullptr};
    const auto record = [](const QList<mv::Field>& fields, const QVector<QVariant>& values) {
        mv::Recordset rs = mv::Recordset::fromFields(fields);
        rs.appendRecord(values);
        rs.moveFirst();
        return rs;
    };
    const mv::Recordset one = record({{q("A12"), T::Double}, {q("A15"), T::Double}}, {100.0, QVariant()});
    const mv::Recordset other =
        record({{q("A15"), T::Double}, {q("X"), T::Double}, {q("a12"), T::Double}}, {7.0, 1.0, 3.0});
    const mv::Recordset lacking = record({{q("A12"), T::Double}}, {5.0});
    const struct {
        const mv::Recordset& rs;
        std::vector<int> places;
        double a12, a15;  // NaN: raises
    } cases[] = {
        {one, {0, 1, -1}, 100, 0},
        {other, {2, 0, -1}, 3, 7},
        {lacking, {0, -1, -1}, 5, std::nan("")},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<const std::vector<int>> places = store::placesOf(c.rs, cells);
        EXPECT_EQ(*places, c.places);
        EXPECT_EQ(*store::placesOf(c.rs, cells), c.places) << "the same again";
        EXPECT_EQ(store::amountAt(c.rs, (*places)[0], cells[0]), c.a12);
        if (!std::isnan(c.a15)) {
            EXPECT_EQ(store::amountAt(c.rs, (*places)[1], cells[1]), c.a15);
            continue;
        }
        try {
            store::amountAt(c.rs, (*places)[1], cells[1]);
            ADD_FAILURE() << "a missing cell was read";
        } catch (const mv::Error& e) {
            EXPECT_EQ(e.number(), mv::err::ItemNotFound);
            EXPECT_TRUE(e.description().contains(q("(A15)"))) << e.description().toStdString();
        }
    }
}

// A list is placed by its names' addresses only where they are the
// library's own fixed texts: names in a buffer since reused for others find
// their own fields.
TEST(StoredCellsTest, NamesInAReusedBufferFindTheirOwnFields) {
    using T = mv::FieldType;
    mv::Recordset rs = mv::Recordset::fromFields({{q("A12"), T::Double}, {q("A15"), T::Double}});
    rs.appendRecord({1.0, 2.0});
    rs.moveFirst();
    char names[2][4] = {"A12", "A15"};
    const std::vector<const char*> cells{names[0], names[1]};
    EXPECT_EQ(*store::placesOf(rs, cells), (std::vector<int>{0, 1}));
    std::swap(names[0], names[1]);
    EXPECT_EQ(*store::placesOf(rs, cells), (std::vector<int>{1, 0}));
    EXPECT_FALSE(store::fixedText(names[0]));
    EXPECT_FALSE(store::fixedText(std::string("A12").c_str()));
    EXPECT_TRUE(store::fixedText(Family15::returnSlipCount()));
    EXPECT_TRUE(store::fixedData(layoutOf(CodeSets::Layout{})->rateItems.data()));
    EXPECT_FALSE(store::fixedData(std::make_unique<int>().get()));
}

// A computation leaves a cell alone only where it is a number field holding
// a whole, finite double: its floor is then the number it holds.
TEST(StoredCellsTest, ACellHoldsAWholeAmountOnlyAsAFiniteWholeDoubleOfANumberField) {
    using T = mv::FieldType;
    mv::Recordset rs = mv::Recordset::fromFields({{q("N"), T::Double}, {q("T"), T::Text, 20}});
    rs.addNew();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int field;
        QVariant v;
        bool whole;
    } cases[] = {
        {0, 1500.0, true},        {0, 0.0, true},    {0, -0.0, true},       {0, -2.0, true},
        {0, 1500.5, false},       {0, -0.25, false}, {0, inf, false},       {0, -inf, false},
        {0, std::nan(""), false}, {0, 1500, false},  {0, q("1500"), false}, {0, QVariant(), false},
        {1, 1500.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::holdsWholeAmount(rs, c.field, c.v), c.whole)
            << c.field << " " << c.v.typeName() << " " << c.v.toString().toStdString();
}

// A slip's identity is read from its own cells, wherever its field list
// places them; a record without one of them says which.
TEST(StoredCellsTest, ASlipsPeriodIsReadFromItsCellsWhereverTheyStand) {
    using T = mv::FieldType;
    const auto record = [](const QList<mv::Field>& fields, const QVector<QVariant>& values) {
        mv::Recordset rs = mv::Recordset::fromFields(fields);
        rs.appendRecord(values);
        rs.moveFirst();
        return rs;
    };
    const mv::Recordset one = record({{q("NPWP"), T::Text, 15},
                                      {q("MS_PAJAK"), T::Integer},
                                      {q("TH_PAJAK"), T::Integer},
                                      {q("KD_PEMBETULAN_KE"), T::Integer}},
                                     {q("010000000000000"), 11, 2026, 0});
    const mv::Recordset other = record({{q("kd_pembetulan_ke"), T::Integer},
                                        {q("X"), T::Double},
                                        {q("th_pajak"), T::Integer},
                                        {q("npwp"), T::Text, 15},
                                        {q("ms_pajak"), T::Integer}},
                                       {2, 1.0, 2025, q("020000000000000"), 3});
    for (const auto& [rs, npwp, month, year, corr] : {std::tuple{&one, "010000000000000", 11, 2026, 0},
                                                      std::tuple{&other, "020000000000000", 3, 2025, 2}}) {
        for (int pass = 0; pass < 2; ++pass) {
            const auto [n, m, y, c] = store::periodCells(*rs);
            EXPECT_EQ(n.toString(), q(npwp));
            EXPECT_EQ(m.toInt(), month);
            EXPECT_EQ(y.toInt(), year);
            EXPECT_EQ(c.toInt(), corr);
        }
    }
    const mv::Recordset lacking =
        record({{q("NPWP"), T::Text, 15}, {q("MS_PAJAK"), T::Integer}, {q("KD_PEMBETULAN_KE"), T::Integer}},
               {q("010000000000000"), 11, 0});
    try {
        store::periodCells(lacking);
        ADD_FAILURE() << "a missing cell was read";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(q("(TH_PAJAK)"))) << e.description().toStdString();
    }
}

// A save leaves out a write only where the cell already holds what it would
// write: a number of another sign of nought, another type or a text that
// differs is written.
TEST(StoredCellsTest, AWriteIsLeftOutOnlyWhereTheCellHoldsItsValue) {
    mv::Recordset rs = mv::Recordset::fromFields({{QStringLiteral("N"), mv::FieldType::Double, 0},
                                                  {QStringLiteral("T"), mv::FieldType::Text, 2},
                                                  {QStringLiteral("I"), mv::FieldType::Integer, 0}});
    rs.addNew();
    const struct {
        QVariant held;
        double number;
        bool holds;
    } numbers[] = {
        {1.5, 1.5, true},   {0.0, 0.0, true},   {0.0, -0.0, false},
        {-0.0, 0.0, false}, {1.5, 1.25, false}, {QVariant(), 0.0, false},
    };
    for (const auto& c : numbers) {
        rs.setValue(0, c.held);
        EXPECT_EQ(store::holdsAlready(rs, 0, c.number), c.holds) << c.held.toString().toStdString();
    }
    rs.setValue(2, 3);
    EXPECT_FALSE(store::holdsAlready(rs, 2, 3.0));
    const struct {
        QVariant held;
        const char* text;
        bool holds;
    } texts[] = {{QStringLiteral("01"), "01", true},
                 {QStringLiteral("01"), "02", false},
                 {QVariant(), "", false},
                 {QStringLiteral("01"), "", false}};
    for (const auto& c : texts) {
        rs.setValue(1, c.held);
        EXPECT_EQ(store::holdsAlready(rs, 1, QString::fromLatin1(c.text)), c.holds) << c.text;
    }
    EXPECT_FALSE(store::holdsAlready(rs, 0, QStringLiteral("01")));
}

// A store that goes on to enter a slip of another agent or period holds that
// one's provisional row and lets the first one go, whichever part of the
// identity differs: another store then takes the first, and keeps its slip
// of the second in memory.
TEST(ProvisionalSlipTest, AStoreHoldsOnlyTheSlipItStartedLast) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    struct Period {
        const char* npwp;
        int month, year, corr;
    };
    const Period first{"012345674123000", 3, 2009, 0};
    const Period laters[] = {{"098765432109000", 3, 2009, 0},
                             {"012345674123000", 4, 2009, 0},
                             {"012345674123000", 3, 2010, 0},
                             {"012345674123000", 3, 2009, 1}};
    const auto start = [](DocumentStore& store, const Period& p) {
        const SlipForm& form = store.family().slip(q("F113309"));
        EXPECT_TRUE(store.startProvisionalSlip(form, q(p.npwp), p.month, p.year, p.corr, q("-"),
                                               ProvisionalMatch::SameKind, [] { return QVariantList{}; }));
        return store.heldInMemory(form, q(p.npwp), p.month, p.year, p.corr).has_value();
    };
    for (const Period& later : laters) {
        SCOPED_TRACE(testing::Message()
                     << later.npwp << ' ' << later.month << ' ' << later.year << ' ' << later.corr);
        DocumentStore entering(q("113"));
        DocumentStore other(q("113"));
        EXPECT_FALSE(start(entering, first));
        EXPECT_FALSE(start(entering, later));
        EXPECT_TRUE(start(other, later)) << "held by the store that started it";
        EXPECT_FALSE(start(other, first)) << "let go by the store that moved on";
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

namespace {

// A stored document's save is measured against the one text its object
// knows to be stored: what it read, or what its last save that landed
// wrote. Another program's write is refused even where it brings back a
// text the object knew before, and a save of an action rolled back leaves
// the object measuring against what was stored before it.
enum class Step {
    Lands,             // the object's save, in an action that commits
    RolledBack,        // the object's save, in an action rolled back
    TwiceInOneAction,  // two saves of the object in one action that commits
    OtherWritesRead,   // another program stores the text the object read
    OtherWritesTried,  // another program stores what the object's last save wrote
};
struct KnownTextCase {
    const char* name;
    std::vector<Step> steps;
    bool lands;  // the object's next save
};
void PrintTo(const KnownTextCase& c, std::ostream* os) {
    *os << c.name;
}

class KnownTextTest : public ::testing::TestWithParam<KnownTextCase> {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();
    const mv::test::DocumentKey key{q("012345674123000"), q("F113205"), 3, 2009, 0};
    CSPTBuilder builder;
    mv::Recordset row, form;
    store::KnownText known;
    double gross = 1000000;
    QString read, tried;

    KnownTextTest() {
        mv::test::addDocument(cn, key, q("01"), q("118"),
                              mv::test::textOf(cn, key.form, {{q("B13"), gross}}));
        row = cn.query(q("SELECT * FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {key.form});
        row.moveFirst();
        form = builder.pBuildSPT(key.form, row);
        row.moveFirst();
        form.moveFirst();
        read = mv::test::datForm(cn, key);
    }
    // The object's save of another gross, in the action open.
    bool save() {
        form.setValue(q("B13"), gross += 10000);
        tried = builder.pConvertToString(form);
        return store::saveFormText(cn, builder, form, row, known);
    }
    void otherProgramStores(const QString& text) {
        ASSERT_EQ(
            mv::test::secondProgramRuns(
                db.file(), q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = ?"), {text, key.form}),
            QString());
    }
    std::string told() { return messages->texts().join(u'|').toStdString(); }
};

TEST_P(KnownTextTest, ASaveLandsOnlyOnTheTextTheObjectLastKnows) {
    for (const Step step : GetParam().steps) {
        switch (step) {
            case Step::Lands: {
                mv::ActionScope scope;
                ASSERT_TRUE(save() && scope.commit()) << told();
                break;
            }
            case Step::RolledBack: {
                mv::ActionScope scope;
                ASSERT_TRUE(save()) << told();
                scope.rollback();
                break;
            }
            case Step::TwiceInOneAction: {
                mv::ActionScope scope;
                ASSERT_TRUE(save() && save() && scope.commit()) << told();
                break;
            }
            case Step::OtherWritesRead:
                otherProgramStores(read);
                break;
            case Step::OtherWritesTried:
                otherProgramStores(tried);
                break;
        }
    }
    const QString stored = mv::test::datForm(cn, key);
    messages->clear();
    bool landed = false;
    {
        mv::ActionScope scope;
        landed = save() && scope.commit();
    }
    EXPECT_EQ(landed, GetParam().lands) << told();
    if (GetParam().lands) {
        EXPECT_TRUE(messages->texts().isEmpty()) << told();
        EXPECT_EQ(mv::test::datForm(cn, key).toStdString(), tried.toStdString());
    } else {
        EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
        EXPECT_EQ(mv::test::datForm(cn, key).toStdString(), stored.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KnownTextTest,
    ::testing::Values(
        KnownTextCase{"AfterItsLoad", {}, true}, KnownTextCase{"AfterItsOwnSave", {Step::Lands}, true},
        KnownTextCase{"AfterTwoSavesInOneAction", {Step::TwiceInOneAction}, true},
        KnownTextCase{"AfterASaveRolledBack", {Step::Lands, Step::RolledBack}, true},
        KnownTextCase{
            "AfterAnotherProgramStoredWhatItsSaveStored", {Step::Lands, Step::OtherWritesTried}, true},
        KnownTextCase{
            "NotWhenAnotherProgramBringsBackTheTextItRead", {Step::Lands, Step::OtherWritesRead}, false},
        KnownTextCase{"NotWhenAnotherProgramBringsBackAnEarlierSave",
                      {Step::Lands, Step::Lands, Step::OtherWritesRead},
                      false},
        KnownTextCase{"NotWhenAnotherProgramStoresWhatARolledBackSaveTried",
                      {Step::RolledBack, Step::OtherWritesTried},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
