// What keeps a payment whole on its way to the exchange file: a transfer
// number stored once per return (the save's own test and the database's
// unique index), and no stored value that would end or break its line in
// the file or that the file's code page cannot hold.

#include <QDate>

#include "CPBK.h"
#include "PaymentFixture.h"
#include "mv/ActionScope.h"
#include "mv/test/Faults.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

class TransferGuard : public PaymentFixture {
  protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        db.connection().execute(q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
                                {npwp(), q("PT MAJU JAYA"), q("JL. SUDIRMAN 1")});
    }
    // A new transfer of 03/2009 loaded as the entry window loads it.
    void openNew(CPBK& pbk) {
        ASSERT_TRUE(pbk.pCreateNewPBK(21, q("-"), 3, 2009));
        ASSERT_TRUE(pbk.pGetListPBK(npwp(), 21, q("-"), 3, 2009));
    }
    void addTransfer(const QString& number) {
        db.connection().execute(
            q("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
              "JumlahPBK) VALUES (21, ?, 3, 2009, ?, 1000)"),
            {number, npwp()});
    }
    QStringList transfers() {
        QStringList out;
        mv::Cursor c =
            db.connection().cursor(q("SELECT NoBuktiPBK, Nama, JumlahPBK FROM datGorvine ORDER BY rowid"));
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' +
                       QString::number(c.value(2).toDouble(), 'f', 0);
        return out;
    }
    bool save(CPBK& pbk, const QString& loadedAs) {
        mv::ActionScope scope;
        return pbk.pUpdate(npwp(), 21, 3, 2009, loadedAs) && scope.commit();
    }
    bool uniqueIndex() {
        return count(q("SELECT COUNT(*) FROM pragma_index_list('datGorvine') WHERE \"unique\" = 1")) == 1;
    }
};

TEST_F(TransferGuard, ASaveOfANumberStoredMeanwhileIsRefusedAndWritesNothing) {
    CPBK pbk;
    openNew(pbk);
    ASSERT_EQ(pbk.PCheckPBK(npwp(), 21, q("123"), 3, 2009), std::optional<bool>(false));
    pbk.aNoBuktiPBK(q("123"));
    pbk.aJumlahPBK(500000);
    addTransfer(q("123"));  // another program, after the window's check
    const QStringList before = transfers();
    EXPECT_FALSE(save(pbk, q("-")));
    EXPECT_EQ(transfers(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().first().text, CPBK::numberTakenText());
    EXPECT_EQ(messages->shown().first().title, q("INFORMASI"));
    EXPECT_EQ(messages->shown().first().icon, mv::Icon::Information);
    // The window keeps what was typed: another number then lands.
    pbk.aNoBuktiPBK(q("124"));
    EXPECT_TRUE(save(pbk, q("-")));
    EXPECT_EQ(transfers(), (QStringList{q("124||500000"), q("123||1000")}));
}

TEST_F(TransferGuard, AReturnHasOneProvisionalTransferWhoeverStartsOne) {
    CPBK first, second;
    ASSERT_TRUE(first.pCreateNewPBK(21, q("-"), 3, 2009));
    EXPECT_TRUE(second.pCreateNewPBK(21, q("-"), 3, 2009));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM datGorvine WHERE NoBuktiPBK = '-'")), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(TransferGuard, TheUpgradeReportsDoubledNumbersDeletesNothingAndMakesTheIndexOnceTheyAreGone) {
    // A database of an earlier release: the index of the number test is not
    // unique, and two programs have stored one number twice.
    db.connection().execute(q("DROP INDEX datGorvine_RETURN"));
    db.connection().execute(
        q("CREATE INDEX datGorvine_RETURN ON datGorvine "
          "(NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK)"));
    addTransfer(q("123"));
    addTransfer(q("123"));
    addTransfer(q("124"));
    const QStringList before = transfers();
    CPBK pbk;
    EXPECT_EQ(pbk.pUniqueNumbers(),
              QStringList{q("NPWP 012345678901000, Pasal 21, Zuvu 03/2009, Nomor 123: 2 Baris")});
    EXPECT_EQ(transfers(), before);
    EXPECT_FALSE(uniqueIndex());
    // Every later start says it again until the user has mended it.
    EXPECT_EQ(pbk.pUniqueNumbers()->size(), 1);
    ASSERT_EQ(*pbk.pDelPBKNew(npwp(), 21, q("123"), 3, 2009), 2);
    EXPECT_EQ(pbk.pUniqueNumbers(), QStringList{});
    EXPECT_TRUE(uniqueIndex());
    EXPECT_TRUE(messages->shown().isEmpty());
    // From then on the database itself refuses a second row of a number.
    EXPECT_THROW(addTransfer(q("124")), mv::Error);
    EXPECT_EQ(transfers(), QStringList{q("124||1000")});
    EXPECT_EQ(pbk.pUniqueNumbers(), QStringList{});
}

TEST_F(TransferGuard, AnUpgradeCutShortKeepsTheOlderIndexAndTheRows) {
    db.connection().execute(q("DROP INDEX datGorvine_RETURN"));
    db.connection().execute(
        q("CREATE INDEX datGorvine_RETURN ON datGorvine "
          "(NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK)"));
    addTransfer(q("123"));
    const QStringList before = mv::test::snapshot(db.connection());
    // Every statement of the upgrade fails once, until one runs through.
    for (int n = 1; n < 100; ++n) {
        SCOPED_TRACE(n);
        messages->clear();
        mv::FaultInjection::failStatement(n);
        CPBK pbk;
        const auto result = pbk.pUniqueNumbers();
        mv::FaultInjection::clear();
        if (result) {
            EXPECT_EQ(result, QStringList{});
            EXPECT_TRUE(uniqueIndex());
            EXPECT_GT(n, 3);
            break;
        }
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(mv::test::snapshot(db.connection()), before);
        EXPECT_FALSE(uniqueIndex());
        EXPECT_EQ(
            count(q("SELECT COUNT(*) FROM pragma_index_list('datGorvine') WHERE name = 'datGorvine_RETURN'")),
            1);
    }
}

TEST_F(TransferGuard, ANewDatabaseHasTheIndexAlready) {
    EXPECT_TRUE(uniqueIndex());
    CPBK pbk;
    EXPECT_EQ(pbk.pUniqueNumbers(), QStringList{});
}

// Values that would end or break their line in the SSP/PBK exchange file,
// or that its code page cannot hold, are refused when they are stored.
TEST_F(TransferGuard, ValuesTheExchangeFileCannotCarryAreRefusedWhenStored) {
    struct Value {
        const char* name;
        QString text;
        QString fault;
    };
    const Value values[] = {
        {"CR LF", q("12\r\n34"), q("Memuat Karakter Kontrol (Kode 0D)")},
        {"lone LF", q("12\n34"), q("Memuat Karakter Kontrol (Kode 0A)")},
        {"NUL", q("12") + QChar(0) + q("34"), q("Memuat Karakter Kontrol (Kode 00)")},
        {"Cyrillic", q("12\u041634"),
         q("Karakter \"\u0416\" (U+0416) tidak dapat ditulis dalam kode halaman Windows-1252")},
    };
    enum class Field { PbkNumber, PbkName, SspNtpp };
    const struct {
        const char* name;
        Field field;
        const char* column;
        const char* caption;
    } fields[] = {{"PBK number", Field::PbkNumber, "NoBuktiPBK", "Nomor Bukti Pemindahbukuan"},
                  {"PBK name", Field::PbkName, "Nama", "Nama"},
                  {"SSP NTPP", Field::SspNtpp, nullptr, "NTPP"}};
    for (const auto& f : fields) {
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(f.name) + ", " + v.name);
            db.connection().execute(q("DELETE FROM datGorvine"));
            db.connection().execute(q("DELETE FROM datSSP"));
            messages->clear();
            const QString refusal = QLatin1StringView(f.caption) + q(" Tidak Valid: ") + v.fault;
            if (f.field == Field::SspNtpp) {
                CSSP ssp;
                EXPECT_FALSE(ssp.pCreateSSP(21, npwp(), q("032009"), q("0111"), v.text, 1000, q("100"),
                                            QDate(2009, 4, 1), 0));
                EXPECT_EQ(messages->texts(), QStringList{refusal});
                EXPECT_EQ(count(q("SELECT COUNT(*) FROM datSSP")), 0);
                // A rewrite is refused the same way.
                addSlip(21, q("032009"), q("0111"), q("100"), QDate(2009, 4, 1), 1000, q("1234567890123456"));
                messages->clear();
                EXPECT_FALSE(ssp.pUpdateSSP(q("0111"), v.text, 1000, q("100"), QDate(2009, 4, 1), 0,
                                            q("0111"), q("1234567890123456"), q("100"), QDate(2009, 4, 1), 0,
                                            npwp(), q("032009"), 21));
                EXPECT_EQ(messages->texts(), QStringList{refusal});
                EXPECT_EQ(count(q("SELECT COUNT(*) FROM datSSP WHERE NTPP = '1234567890123456'")), 1);
                continue;
            }
            const QString column = QLatin1StringView(f.column);
            CPBK pbk;
            openNew(pbk);
            const QVariant was = pbk.rsPBKForm().value(column);
            // By the setter: the record keeps what it held.
            if (f.field == Field::PbkNumber)
                pbk.aNoBuktiPBK(v.text);
            else
                pbk.aNama(v.text);
            EXPECT_EQ(messages->texts(), QStringList{refusal});
            EXPECT_EQ(pbk.rsPBKForm().value(column), was);
            // Written into the record by other means: the save refuses it.
            pbk.aNoBuktiPBK(q("555"));
            pbk.rsPBKForm().setValue(column, v.text);
            const QStringList before = transfers();
            messages->clear();
            EXPECT_FALSE(save(pbk, q("-")));
            EXPECT_EQ(messages->texts(), QStringList{refusal});
            EXPECT_EQ(transfers(), before);
        }
    }
}

}  // namespace
