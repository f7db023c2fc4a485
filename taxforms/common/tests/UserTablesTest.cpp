/*
 * Checks what a new database brings for users, groups, menu rights and the PTKP periods, and which
 * duplicates its keys refuse. No class stands between test and tables: rows are written and read
 * with plain SQL. The first test walks the menu catalogue in ID_MENU order against the fixed list
 * of names, the second reads the initial contents, and the third tries pairs of inserts. Each
 * opens its own temporary database, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "mv/Error.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// The rights flags of the login, in their fixed order: ID_MENU 1 to 61.
const char* const kRights[] = {
    "mnuPPh21",
    "mnuBP21",
    "mnuBP21Final",
    "mnuBP26On21",
    "mnuDaftarBP21",
    "mnuSSPPBK21",
    "mnuSPT21",
    "mnuPPh22",
    "mnuBP22Impor",
    "mnuBP22Industri",
    "mnuBP22Rokok",
    "mnuDaftarBP22",
    "mnuDaftarSSPMigas",
    "mnuDaftarSSPImpor",
    "mnuSSPPBK22",
    "mnuSPT22",
    "mnuPPh23",
    "mnuBP23",
    "mnuBP23Final",
    "mnuBP26On23",
    "mnuDaftarBP23",
    "mnuSSPPBK23",
    "mnuSPT23",
    "mnuPPh4",
    "mnuBPHadiahUndian",
    "mnuBPBungaDeposito",
    "mnuBPSahamObligasi",
    "mnuBPSewaTanah1",
    "mnuBPSewaTanah2",
    "mnuBPJasaKonstruksi1",
    "mnuBPJasaKonstruksi2",
    "mnuBPBungaDiskontoObligasi",
    "mnuDaftarBP4",
    "mnuDaftarJmlBrutoTransSaham",
    "mnuDaftarBungaObligasi",
    "mnuSSPPBK4",
    "mnuSPT4",
    "mnuDaftarSewaTanahBangunan",
    "mnuDaftarJasaKonstruksi",
    "mnuPPh15",
    "mnuBPImbalanDbyrKpdPerushPelayaranDN",
    "mnuBPImbalanDiprlhPerushPelayaranDN",
    "mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN",
    "mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN",
    "mnuBPImbalanDbyrKpdPerushPenerbanganDN",
    "mnuDaftarBP15",
    "mnuSSPPBK15",
    "mnuSPT15",
    "mnuDaftarImblnPelPenLN",
    "mnuSPTPPhPerwakilanDagang",
    "mnuSettingTarif",
    "mnuTabelReferensi",
    "mnuImporData",
    "mnuEksporData",
    "mnuHapusSPT",
    "mnuCetak",
    "mnuMaintainDbase",
    "mnuMaintainUser",
    "mnuLaporData",
    "mnuProfile",
    "mnuRekSSP",
};
// The five items that act as parents. They have no parent themselves, and the other items among
// the first 50 name one of them.
const QSet<QString> kArticleMenus{q("mnuPPh21"), q("mnuPPh22"), q("mnuPPh23"), q("mnuPPh4"), q("mnuPPh15")};

// The rights trees hang each item under its parent, built in ID_MENU order,
// and find an item by its description.
TEST(UserTablesTest, RightsCatalogueFollowsTheMenu) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::Recordset rs =
        cn.query(q("SELECT ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC FROM tMenuREdEvuv "
                   "ORDER BY ID_MENU"));
    // Stops the test on a wrong count, because the loop indexes kRights by row and a 62nd row
    // would read past its end.
    ASSERT_EQ(rs.recordCount(), 61);
    QHash<QString, int> idOf;
    QSet<QString> descriptions;
    int id = 0;
    // id counts from 0 and ID_MENU from 1: the first row is kRights[0] with ID_MENU 1, the last
    // kRights[60] with 61.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++id) {
        const QString child = rs[q("MENU_CHILD")].toString();
        SCOPED_TRACE(child.toStdString());
        EXPECT_EQ(rs[q("ID_MENU")].toInt(), id + 1);
        EXPECT_EQ(child, q(kRights[id]));
        const QString desc = rs[q("MENU_DESC")].toString();
        EXPECT_FALSE(desc.isEmpty());
        // In a menu caption an ampersand marks the access key; a description that serves as a
        // search text must not carry one.
        EXPECT_FALSE(desc.contains(u'&'));
        // Two descriptions that differ in case alone count as equal, since a search by description
        // could then hit the wrong item.
        EXPECT_FALSE(descriptions.contains(desc.toLower())) << desc.toStdString();
        descriptions.insert(desc.toLower());

        const QVariant parent = rs[q("MENU_PARENT")];
        // Rows 0 to 49 are ID_MENU 1 to 50, the article menus with their items. From
        // mnuSettingTarif, ID_MENU 51, onwards every item stands at the top.
        if (id < 50) {
            // Article items sit under the article menu before them.
            if (kArticleMenus.contains(child)) {
                EXPECT_TRUE(parent.isNull());
            } else {
                ASSERT_FALSE(parent.isNull());
                EXPECT_TRUE(kArticleMenus.contains(parent.toString()));
                // idOf holds just the rows already passed, so this proves that a parent comes
                // before its children. A tree built in one pass needs that order.
                EXPECT_TRUE(idOf.contains(parent.toString()));
            }
        } else {
            EXPECT_TRUE(parent.isNull());
        }
        // Entered after the checks, so that an item cannot pass as its own parent.
        idOf.insert(child, id + 1);
    }
    // Captions that recur under several articles carry their article.
    EXPECT_EQ(cn.scalar(q("SELECT MENU_DESC FROM tMenuREdEvuv WHERE MENU_CHILD = 'mnuBP26On23'")).toString(),
              q("Bukti Potong PPh Pasal 26 - Pasal 23 Dan Atau 26"));
}

TEST(UserTablesTest, InstallationHasNoUserAndKnowsThePtkpBefore2009) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM tUserREdEvuv")).toInt(), 0);
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 0);
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM tHakMenuREdEvuv")).toInt(), 0);
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_UMP_PPH_ZUVU")).toInt(), 0);

    // The columns are read by position, so the test also fixes their order: code, the two amounts,
    // first day and last day.
    mv::Recordset rs = cn.query(q("SELECT * FROM RefPTKP ORDER BY KdPTKP"));
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rs.value(0).toInt())
                    .arg(rs.value(1).toDouble(), 0, 'f', 0)
                    .arg(rs.value(2).toDouble(), 0, 'f', 0)
                    .arg(rs.value(3).toDateTime().date().toString(Qt::ISODate),
                         rs.value(4).toDateTime().date().toString(Qt::ISODate));
    // The periods join without a gap: one ends on 2004-12-31 and the next begins on 2005-01-01.
    EXPECT_EQ(rows, (QStringList{q("1 2880000 1440000 2001-01-01 2004-12-31"),
                                 q("2 12000000 1200000 2005-01-01 2005-12-31"),
                                 q("3 13200000 1200000 2006-01-01 2008-12-31")}));
    // Start-up adds its period without a code.
    cn.execute(q("INSERT INTO RefPTKP (PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (1, 1, ?, ?)"),
               {QDate(2009, 1, 1), QDate(2016, 12, 31)});
    // The insert named no KdPTKP, so the table itself numbers the row: after 1, 2 and 3 comes 4.
    EXPECT_EQ(cn.scalar(q("SELECT MAX(KdPTKP) FROM RefPTKP")).toInt(), 4);
}

TEST(UserTablesTest, KeysRefuseDuplicates) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        mv::Params a, b;
        bool secondAccepted;
    };
    // The user insert names group 01 although the new database has no groups, and the right insert
    // names a user that does not exist. Both are accepted, so these links are not enforced by the
    // tables.
    const char* user = "INSERT INTO tUserREdEvuv (UNAME, KDGROUP) VALUES (?, '01')";
    const char* group = "INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES (?, ?)";
    const char* right = "INSERT INTO tHakMenuREdEvuv VALUES (?, ?)";
    // Names are unique without regard to case. A group is held to two keys: the third case repeats
    // the name under a new code, the fourth the code under a new name. A right is unique as a
    // pair, so the same user may hold menus 1 and 2.
    const Case cases[]{
        {"user name in other case", user, user, {q("Budi")}, {q("BUDI")}, false},
        {"other user", user, user, {q("Budi")}, {q("Ani")}, true},
        {"group name in other case", group, group, {q("01"), q("Admin")}, {q("02"), q("ADMIN")}, false},
        {"group code", group, group, {q("01"), q("Admin")}, {q("01"), q("Kasir")}, false},
        {"same right twice", right, right, {q("budi"), 1}, {q("Budi"), 1}, false},
        {"another right", right, right, {q("budi"), 1}, {q("budi"), 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each case, since "Budi" left over from the first would make the first
        // insert of the second fail.
        mv::test::TempDatabase db;
        const mv::Connection cn = db.connection();
        // Outside the try, so that a failure here breaks the test and is not taken for the refusal
        // of the second insert.
        cn.execute(q(c.first), c.a);
        bool accepted = true;
        try {
            cn.execute(q(c.second), c.b);
        } catch (const mv::Error& e) {
            // The number is checked so that some other SQL error does not pass as a refused
            // duplicate.
            EXPECT_EQ(e.number(), mv::err::DuplicateKey);
            accepted = false;
        }
        EXPECT_EQ(accepted, c.secondAccepted);
    }
}

}  // namespace
