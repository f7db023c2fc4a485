// The slip import's column table of the PPh 22 slips against their cell
// tables, for a collector and for any other agent.

#include <gtest/gtest.h>

#include "Cells22.h"
#include "SspInput22.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;
using mv::test::expectLineCopiesItsSlip;
using mv::test::expectLineReadsCells;

TEST(ImportCells22Test, EachSlipReadsTheCellsOfItsTable) {
    for (const bool collector : {false, true}) {
        SCOPED_TRACE(collector ? "collector" : "other agent");
        expectFormReadsCells("22", 39, "F113303", Family22::cellsF113303(), nullptr, collector);
        expectFormReadsCells("22", 39, "F113304", Family22::cellsF113304(), nullptr, collector);
        expectFormReadsCells("22", 39, "F113305", Family22::cellsF113305(), nullptr, collector);
    }
}

// Each slip's list line reads the columns of the slip cells it copies, and
// its base the columns of the prices its exchange line carries.
TEST(ImportCells22Test, EachSlipsListLineReadsTheSlipCellsItCopies) {
    const auto expectLine = [](QLatin1StringView slip, const auto& table) {
        SCOPED_TRACE(QString(slip).toStdString());
        const QByteArray code = QString(slip).toLatin1();
        for (const bool collector : {false, true}) {
            expectLineReadsCells("22", 39, code.constData(), Family22::cellsD113204Line(slip), collector);
            expectLineCopiesItsSlip("22", 39, code.constData(), Family22::cellsD113204Line(slip), table,
                                    Family22::slipListBase(slip), collector);
        }
    };
    expectLine(Family22::kImportSlip, Family22::cellsF113303());
    expectLine(Family22::kIndustrySlip, Family22::cellsF113304());
    expectLine(Family22::kCigaretteSlip, Family22::cellsF113305());
}

// Each oil and gas or import SSP's list line reads the columns of the SSP's
// cells it copies, its tax the SSP's PPh.
TEST(ImportCells22Test, EachSspsListLineReadsTheSspCellsItCopies) {
    const auto expectLine = [](const ssp22::SspTable& ssp, const auto& line) {
        SCOPED_TRACE(QString(ssp.form).toStdString());
        const QByteArray code = QString(ssp.form).toLatin1();
        for (const bool collector : {false, true}) {
            expectLineReadsCells("22", 39, code.constData(), line, collector);
            expectLineCopiesItsSlip("22", 39, code.constData(), line, Family22::cellsSspInput(ssp.form), {},
                                    collector);
        }
    };
    expectLine(ssp22::kMigasFinal, Family22::cellsD113202Line(0));
    expectLine(ssp22::kMigasTdkFinal, Family22::cellsD113202Line(1));
    expectLine(ssp22::kImpor, Family22::cellsD113203Line());
}
