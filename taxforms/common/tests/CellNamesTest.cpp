// Every cell name a business class writes as a literal (named<"B13">()) is
// a cell of each table the class may take: a name no table holds fails
// here, naming the class and the cell, never in a user's hands. The names
// are those noted as the libraries loaded (CellNames.h); each class is held
// to its form's table, a class whose table is chosen at run time (a layout,
// one of a family's slips) to every table it may take.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QString>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CD113207.h"
#include "CD113208.h"
#include "CD113209.h"
#include "CDWklDagang.h"
#include "CF113201.h"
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
#include "CFPPh24.h"
#include "CFWklDagang.h"
#include "CPPhImbalanPelPenLN.h"
#include "CellNames.h"
#include "CellTable.h"
#include "Cells15.h"
#include "Cells2126.h"
#include "Cells22.h"
#include "Cells2326.h"
#include "Cells4_2.h"
#include "CellsF113204.h"
#include "ImportRow23.h"
#include "ReturnFace2326.h"
#include "ReturnFace4_2.h"
#include "SelfPaid15.h"
#include "SelfPaidEntry4_2.h"
#include "Slip15.h"
#include "Slip22.h"
#include "Slip2326.h"
#include "Slip4_2.h"
#include "SlipDocument.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "cf113315.h"
#include "mv/Database.h"

namespace {

std::string className(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : type.name();
}

// A table a class may take, by the form it belongs to.
struct FormTable {
    const char* form;
    const cells::Table* table;
};

// Each class that writes literal names, with every table it may take.
std::map<std::type_index, std::vector<FormTable>> heldClasses() {
    namespace F15 = Family15;
    namespace F21 = Family2126;
    namespace F22 = Family22;
    namespace F23 = Family2326;
    namespace F4 = Family4_2;
    const std::vector<FormTable> slips15{{"F113313", &F15::cellsF113313()},
                                         {"F113314", &F15::cellsF113314()},
                                         {"F113315", &F15::cellsF113315()}};
    const std::vector<FormTable> slips22{{"F113303", &F22::cellsF113303()},
                                         {"F113304", &F22::cellsF113304()},
                                         {"F113305", &F22::cellsF113305()}};
    const std::vector<FormTable> slips23{{"F113306", &F23::cellsF113306()},
                                         {"F113306_2009", &F23::cellsF113306_2009()}};
    const std::vector<FormTable> slips4{{"F113309", &F4::cellsF113309()}, {"F113310", &F4::cellsF113310()},
                                        {"F113311", &F4::cellsF113311()}, {"F113312", &F4::cellsF113312()},
                                        {"F113316", &F4::cellsF113316()}, {"F113317", &F4::cellsF113317()}};
    const std::vector<FormTable> slips21{{"F113301", &F21::cellsF113301()},
                                         {"F113302", &F21::cellsF113302()},
                                         {"F113308_A", &F21::cellsF113308_A()}};
    const std::vector<FormTable> others23{{"F113307", &F23::cellsF113307()},
                                          {"F113308", &F23::cellsF113308()}};
    // The cells every slip has are the withholding slips': the PPh 24 credit
    // sheet (no payee, no slip number) and the domestic airline slip (the
    // airline's address is its ALM, which its own aALM writes) leave the
    // members over the others unreached.
    std::vector<FormTable> everySlip;
    for (const auto* family : {&slips15, &slips22, &slips23, &slips4, &slips21, &others23})
        for (const FormTable& t : *family)
            if (std::strcmp(t.form, "F113315") != 0) everySlip.push_back(t);
    const auto one = [](const char* form, const cells::Table& table) {
        return std::vector<FormTable>{{form, &table}};
    };
    const auto ssp = [](const char* form) {
        return FormTable{form, &F22::cellsSspInput(QLatin1StringView(form))};
    };
    return {
        {typeid(SlipDocument), everySlip},
        // PPh 15
        {typeid(CD113209), one("D113209", F15::cellsD113209())},
        {typeid(CDWklDagang), one("DWklDagang", F15::cellsDWklDagang())},
        {typeid(CF113205), one("F113205", F15::cellsF113205())},
        {typeid(Slip15), slips15},
        {typeid(CF113313), one("F113313", F15::cellsF113313())},
        {typeid(CF113314), one("F113314", F15::cellsF113314())},
        {typeid(cf113315), one("F113315", F15::cellsF113315())},
        {typeid(CFPPh24), one("PPh24", F15::cellsPPh24())},
        {typeid(selfpaid15::Entry15),
         {{"FImblnPelPenLN", &F15::cellsFImblnPelPenLN()}, {"FWklDagang", &F15::cellsFWklDagang()}}},
        {typeid(CFWklDagang), one("FWklDagang", F15::cellsFWklDagang())},
        {typeid(CPPhImbalanPelPenLN), one("FImblnPelPenLN", F15::cellsFImblnPelPenLN())},
        // PPh 21/26
        {typeid(CF113201), one("F113201", F21::cellsF113201())},
        {typeid(CF113301), one("F113301", F21::cellsF113301())},
        {typeid(CF113302), one("F113302", F21::cellsF113302())},
        {typeid(CF113308_A), one("F113308_A", F21::cellsF113308_A())},
        // PPh 22
        {typeid(CF113202), one("F113202", F22::cellsF113202())},
        {typeid(Slip22), slips22},
        {typeid(CF113303), one("F113303", F22::cellsF113303())},
        {typeid(CF113304), one("F113304", F22::cellsF113304())},
        {typeid(CF113305), one("F113305", F22::cellsF113305())},
        // The self-paid import SSP has no party the tax was collected from:
        // the payee members stay unreached on it.
        {typeid(ssp22::SspInput22), {ssp("PPh22MigasFinal"), ssp("PPh22MigasTdkFinal"), ssp("PPh22Impor")}},
        {typeid(ssp22::OilGasInput), {ssp("PPh22MigasFinal"), ssp("PPh22MigasTdkFinal")}},
        {typeid(CInputPPh22Impor), {ssp("PPh22Impor")}},
        {typeid(CInputPPh22DbyrSdr), {ssp("PPh22ImporDbyrSdr")}},
        {typeid(CD113202), one("D113202", F22::cellsD113202())},
        {typeid(CD113203), one("D113203", F22::cellsD113203())},
        // PPh 23/26
        {typeid(Slip2326), slips23},
        {typeid(CF113306), one("F113306", F23::cellsF113306())},
        {typeid(CF113306_2009), one("F113306_2009", F23::cellsF113306_2009())},
        {typeid(CF113307), one("F113307", F23::cellsF113307())},
        {typeid(CF113308), one("F113308", F23::cellsF113308())},
        {typeid(CF113318), one("F113318", F23::cellsF113318())},
        {typeid(ReturnFace2326),
         {{"F113203", &F23::cellsF113203()}, {"F113203_2009", &F23::cellsF113203_2009()}}},
        {typeid(ImportRow23::ReturnCells),
         {{"F113203", &F23::cellsF113203()}, {"F113203_2009", &F23::cellsF113203_2009()}}},
        {typeid(cf113203), one("F113203", F23::cellsF113203())},
        {typeid(cf113203_2009), one("F113203_2009", F23::cellsF113203_2009())},
        // PPh 4(2)
        {typeid(Slip4_2), slips4},
        {typeid(CF113309), one("F113309", F4::cellsF113309())},
        {typeid(CF113310), one("F113310", F4::cellsF113310())},
        {typeid(CF113311), one("F113311", F4::cellsF113311())},
        {typeid(CF113312), one("F113312", F4::cellsF113312())},
        {typeid(CF113316), one("F113316", F4::cellsF113316())},
        {typeid(CF113317), one("F113317", F4::cellsF113317())},
        {typeid(ReturnFace4_2),
         {{"F113204", &F4::cellsF113204().cells.rows()},
          {"F113204_2009", &F4::cellsF113204_2009().cells.rows()}}},
        {typeid(CF113204_2009), one("F113204_2009", F4::cellsF113204_2009().cells.rows())},
        {typeid(CD113207), one("D113207", F4::cellsD113207())},
        {typeid(CD113208), one("D113208", F4::cellsD113208())},
        {typeid(selfpaid4_2::SelfPaidEntry),
         {{"FSewaTnhBgn", &F4::cellsFSewaTnhBgn()}, {"FJasaKonstruksi", &F4::cellsFJasaKonstruksi()}}},
        {typeid(CPPhSewaTanahBangunan), one("FSewaTnhBgn", F4::cellsFSewaTnhBgn())},
    };
}

// The names noted for each class, in the order noted.
std::map<std::type_index, std::vector<cells::NamedCell>> notedNames() {
    std::map<std::type_index, std::vector<cells::NamedCell>> out;
    for (const cells::NamedCell& n : cells::namedCells()) out[*n.owner].push_back(n);
    return out;
}

// A class of the test's own, with a member that no code calls.
class NeverCalled {
    MV_CELL_NAMES(NeverCalled)

  public:
    const char* uncalled() const { return named<"B13">(); }
};

}  // namespace

// Each literal name of each class is a cell of every table the class may
// take, found as its `set` finds it (without regard to case), and a name a
// member writes as its record's lacking (it fails as a missing field does)
// is a cell of none; every class that names cells is held to its tables,
// and every class held names some.
TEST(CellNames, EveryClassNamesOnlyCellsOfItsTables) {
    const auto held = heldClasses();
    const auto noted = notedNames();
    int names = 0;
    for (const auto& [owner, list] : noted) {
        if (owner == std::type_index(typeid(NeverCalled))) continue;
        const std::string who = className(owner);
        const auto tables = held.find(owner);
        if (tables == held.end()) {
            ADD_FAILURE() << who << " names cells but is held to no table";
            continue;
        }
        for (const cells::NamedCell& n : list) {
            ++names;
            for (const FormTable& t : tables->second) {
                if (n.held == cells::Held::Cell)
                    EXPECT_TRUE(cells::cellNamed(*t.table, n.name))
                        << who << " names the cell " << n.name << ", which the table of " << t.form
                        << " lacks";
                else
                    EXPECT_FALSE(cells::cellNamed(*t.table, n.name))
                        << who << " names " << n.name << " as a field its record lacks, which the table of "
                        << t.form << " holds";
            }
        }
    }
    for (const auto& [owner, tables] : held)
        EXPECT_TRUE(noted.count(owner)) << className(owner) << " is held to its tables but names no cell";
    // The families' accessors write some hundreds of names.
    EXPECT_GT(names, 700);
}

// A name is noted as the program starts, whether or not a member that
// writes it is ever called; and what the member hands on is the literal's
// own characters in the program's read-only data, as a plain literal was,
// so the cell access finds its field by that address as before.
TEST(CellNames, ANameIsNotedBeforeAnyCallAndHandedOnAsFixedData) {
    bool noted = false;
    for (const cells::NamedCell& n : cells::namedCells())
        noted = noted || (*n.owner == typeid(NeverCalled) && std::strcmp(n.name, "B13") == 0 &&
                          n.held == cells::Held::Cell);
    EXPECT_TRUE(noted);
    // What a member hands on, by a name of its own (B13 stays uncalled).
    const char* name = cells::used<NeverCalled, "B14">();
    EXPECT_STREQ(name, "B14");
    EXPECT_TRUE(mv::fixedData(name));
    const QStringView wide = cells::used<NeverCalled, "B14">();
    EXPECT_EQ(wide, u"B14");
    EXPECT_TRUE(mv::fixedData(wide.data()));
}
