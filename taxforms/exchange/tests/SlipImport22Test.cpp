// The slip import of PPh 22 files: the commodities a file names, the
// headers of the period with one oil and gas list per commodity, the
// collection slips and payments of a collector and of a non-collector with
// their lines, the recomputation, and that a failure or a cancel leaves the
// store as it was.

#include <gtest/gtest.h>

#include "CImporBP.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "mv/ActionScope.h"

using namespace slipimporttest;

namespace {

class Commodities22Test : public SlipImportTest {
  protected:
    Commodities22Test() { cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22")); }
    void stored(const char* code, const char* name) {
        cn.execute(
            q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES (?, "
              "?, 22, 1)"),
            {q(code), q(name)});
    }
    // Adds the names in one action; whether it landed.
    bool add(const QStringList& names) {
        mv::ActionScope scope;
        CImporBP imp;
        if (!imp.pCreateNewKomoditi(names)) {
            (void)scope.commit();
            return false;
        }
        return scope.commit();
    }
    QStringList commodities() {
        QStringList out;
        mv::Recordset rs =
            cn.query(q("SELECT KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO FROM "
                       "JENIS_KOMODITI WHERE PASAL = 22 ORDER BY rowid"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString()}
                       .join(u' ');
        }
        return out;
    }
};

}  // namespace

TEST_F(Commodities22Test, ANewCommodityTakesTheNextTwoDigitCode) {
    ASSERT_TRUE(add({q(" SOLAR ")}));
    EXPECT_EQ(commodities(), QStringList{q("02 SOLAR 22 0")});

    struct Case {
        const char* highest;
        const char* next;
    };
    for (const Case& c : {Case{"08", "09"}, Case{"09", "10"}, Case{"98", "99"}}) {
        SCOPED_TRACE(c.highest);
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        stored(c.highest, "AVTUR");
        ASSERT_TRUE(add({q("PREMIUM")}));
        EXPECT_EQ(commodities().last(), q("%1 PREMIUM 22 0").arg(QLatin1StringView(c.next)));
    }
}

TEST_F(Commodities22Test, ACommodityIsKnownByItsNameInAnyCase) {
    stored("03", "SOLAR");
    // The list's provisional code is not stored.
    ASSERT_TRUE(add({q("solar")}));
    EXPECT_EQ(commodities(), QStringList{q("03 SOLAR 22 1")});
    // With the codes used up, names already stored need none.
    stored("99", "AVTUR");
    ASSERT_TRUE(add({q("Avtur"), q("SOLAR")}));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Commodities22Test, NoCodePastNinetyNine) {
    const QString full = q("Kode Komoditi Sudah Mencapai 99, Komoditi Tidak Dapat Ditambahkan");
    struct Case {
        const char* highest;
        QStringList names;
    };
    const Case cases[] = {
        {"98", {q("PREMIUM"), q("AVTUR")}}, {"99", {q("PREMIUM")}}, {"100", {q("PREMIUM")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        stored(c.highest, "SOLAR");
        const QStringList before = store();
        messages->clear();
        EXPECT_FALSE(add(c.names));
        EXPECT_EQ(store(), before);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown().first().text, full);
    }
}
