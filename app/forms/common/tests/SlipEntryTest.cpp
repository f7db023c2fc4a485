/*
 * Tests the rules a withholding slip's entry shares: the check of the payee's NPWP, the completing
 * of a typed slip number, whether a number is free, the adding of payees without NPWP and the
 * characters of the text boxes. The SlipEntry calls are handed no connection, yet work on the rows
 * the tests insert into the temporary database. Messages are collected instead of shown, so a test
 * can count them and compare their texts. Failing lookups and writes are brought about per table
 * by fault injection, which has to be cleared before the next step that needs the table.
 */
#include "forms/common/SlipEntry.h"

#include "DocumentStore.h"

#include <gtest/gtest.h>

#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

// Each test gets a database and a message list of its own; only the injected faults outlive a
// fixture.
class SlipEntryTest : public ::testing::Test {
  protected:
    // Faults are set by static calls, not on the database below, so one left by a test that
    // stopped at an ASSERT would fail the next test too. Hence the clearing on both sides.
    void SetUp() override { mv::FaultInjection::clear(); }
    void TearDown() override { mv::FaultInjection::clear(); }

    mv::Connection cn() const { return db.connection(); }
    // Tells an added row from a reused one, as adding a partner answers true in both cases.
    int partners(const QString& npwp) const {
        return cn()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp})
            .toInt();
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
};

// The cases fix the order of the rules. An NPWP of ten digits that starts with nine zeros fails on
// its length before the zeros count. Twelve zeros and 123 are refused for the office code 000,
// while fifteen zeros pass as a payee without NPWP. Only a number that passes them all is looked
// up.
TEST_F(SlipEntryTest, PayeeNpwpRulesRunInOrderThenThePartnerTableDecides) {
    cn().execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('012345674123000', 'PT MAJU', 'JL. MERDEKA 1')"));
    using P = SlipEntry::Payee;
    struct Case {
        const char* digits;
        P::Kind kind;
        const char* message;  // "" for none
    } cases[] = {
        {"000000000000000", P::WithoutNpwp, ""},
        {"000000000123456", P::WithoutNpwp, ""},
        // Nine zeros begin a payee without NPWP only in a whole NPWP.
        {"0000000001", P::Refused, "Data NPWP Harus 15 Karakter"},
        {"00000000012345", P::Refused, "Data NPWP Harus 15 Karakter"},
        {"000000000000123", P::Refused, "Kode KPP Tidak Valid"},
        {"", P::Refused, "Data NPWP Harus Diisi"},
        {"01234567412300", P::Refused, "Data NPWP Harus 15 Karakter"},
        {"012345675123000", P::Refused, "NPWP Tersebut Tidak Valid"},
        {"240012349123000", P::Unregistered, "NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru"},
        {"012345674123000", P::Registered, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        // Messages add up over the cases, and the count below is of this case alone.
        messages->clear();
        const P payee = SlipEntry::checkPayeeNpwp(QString::fromLatin1(c.digits));
        EXPECT_EQ(payee.kind, c.kind);
        // Unregistered is no refusal but has a message as well, so the text and not the kind
        // decides whether one is expected.
        if (*c.message) {
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_EQ(messages->shown()[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
            EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Information);
        } else {
            EXPECT_TRUE(messages->shown().isEmpty());
        }
    }
    const P found = SlipEntry::checkPayeeNpwp(QStringLiteral("012345674123000"));
    EXPECT_EQ(found.name, QStringLiteral("PT MAJU"));
    EXPECT_EQ(found.address, QStringLiteral("JL. MERDEKA 1"));

    // A lookup that fails refuses with its own message, never "unknown".
    messages->clear();
    mv::FaultInjection::failTable(QStringLiteral("PARTNER_INFO"), true);
    // The same NPWP was Registered a moment ago, so only the failed lookup can account for the
    // refusal.
    EXPECT_EQ(SlipEntry::checkPayeeNpwp(QStringLiteral("012345674123000")).kind, P::Refused);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_NE(messages->shown()[0].text,
              QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru"));
}

// Up to six digits are padded to six and get the article's suffix, so " 12 " becomes 000012/PPH21.
// Seven digits, other characters or a number already complete are only trimmed. A blank entry
// takes the next number, and only then is it marked as proposed.
TEST_F(SlipEntryTest, TypedNumbersAreCompletedWithTheCounterOfTheArticle) {
    struct Case {
        const char* typed;
        const char* number;
        bool proposed;
    };
    // With no row for the article, numbering starts at 1 and the suffix is still /PPH21.
    const Case withoutCounter[] = {{"", "000001/PPH21", true}, {"12", "000012/PPH21", false}};
    const Case withCounter[] = {
        {"7", "000007/PPH21", false},
        {"", "000042/PPH21", true},
        {"   ", "000042/PPH21", true},
        {" 12 ", "000012/PPH21", false},
        {"1234567", "1234567", false},
        {"12A", "12A", false},
        {"000123/PPH21 ", "000123/PPH21", false},
    };
    // Made before the counter's row exists, yet it must propose from that row later: the counter
    // is read at each proposal, not kept from the start.
    DocumentStore store(QStringLiteral("111"));
    const auto propose = [&store] { return store.proposeSlipNumberShown(2009, 0); };
    // An ASSERT leaves only this lambda, so the cases after a failed one still run.
    const auto run = [&](const Case& c) {
        SCOPED_TRACE(c.typed);
        const auto n = SlipEntry::completeNumber(QString::fromLatin1(c.typed), 21, propose);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->text, QString::fromLatin1(c.number));
        EXPECT_EQ(n->proposed, c.proposed);
    };
    // Has to run before the insert below, which ends the state without a counter.
    for (const Case& c : withoutCounter) run(c);
    // The stored number is the last one used: 000041 gives 000042. Both blank entries expect 42,
    // so proposing does not move the counter on.
    cn().execute(QStringLiteral(
        "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, '000041', '/PPH21')"));
    for (const Case& c : withCounter) run(c);
    EXPECT_TRUE(messages->shown().isEmpty());

    // Without the counter nothing is made up.
    mv::FaultInjection::failTable(QStringLiteral("SETTING_NOBUKTI_PPH"), true);
    // Even a typed 7 is refused, though it needs no proposal. Each of the two calls shows one
    // message.
    EXPECT_FALSE(SlipEntry::completeNumber(QStringLiteral("7"), 21, propose).has_value());
    EXPECT_FALSE(SlipEntry::completeNumber(QString(), 21, propose).has_value());
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(SlipEntryTest, ANumberIsFreeWhenUnusedOrTheEditedSlipsOwn) {
    // Builds the lookup's result in memory. Without numbers it is a recordset with its field but
    // no rows, a lookup that found nothing; the default-made recordset in the cases stands for a
    // lookup that failed, and that never frees a number.
    const auto rows = [](std::initializer_list<const char*> numbers) {
        mv::Recordset rs = mv::Recordset::fromFields({{QStringLiteral("NOBUKTI"), mv::FieldType::Text, 30}});
        for (const char* n : numbers) {
            rs.addNew();
            rs.setValue(0, QString::fromLatin1(n));
            rs.update();
        }
        return rs;
    };
    // Passed in every case, but it counts only while editing: a new slip with this very number is
    // refused.
    const QString own = QStringLiteral("000007/PPH21");
    struct Case {
        const char* what;
        mv::Recordset found;
        bool editing;
        bool free;
    } cases[] = {
        {"none found", rows({}), false, true},
        {"found, new slip", rows({"000007/PPH21"}), false, false},
        {"found, its own number", rows({"000007/PPH21"}), true, true},
        {"found, another slip's", rows({"000008/PPH21"}), true, false},
        {"lookup failed", mv::Recordset(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SlipEntry::numberFree(c.found, c.editing, own), c.free);
    }
}

TEST_F(SlipEntryTest, APayeeWithoutNpwpBecomesAPartnerOncePerNameAndAddress) {
    const QString nil = QStringLiteral("000000000000000");
    // Name and address are trimmed before they are compared and stored, so this call and the next
    // mean the same partner and leave one row.
    EXPECT_TRUE(SlipEntry::addPartnerWithoutNpwp(nil, QStringLiteral(" BUDI "), QStringLiteral("JL. A ")));
    EXPECT_TRUE(SlipEntry::addPartnerWithoutNpwp(nil, QStringLiteral("BUDI"), QStringLiteral("JL. A")));
    EXPECT_EQ(partners(nil), 1);
    EXPECT_TRUE(SlipEntry::addPartnerWithoutNpwp(nil, QStringLiteral("BUDI"), QStringLiteral("JL. B")));
    EXPECT_EQ(partners(nil), 2);
    const mv::Recordset row = cn().query(
        QStringLiteral("SELECT * FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND ALAMAT_PARTNER = 'JL. A'"),
        {nil});
    EXPECT_EQ(row.value(QStringLiteral("NAMA_WP_PARTNER")).toString(), QStringLiteral("BUDI"));
    EXPECT_EQ(row.value(QStringLiteral("KODE_FAKTUR_PARTNER")).toString(), QStringLiteral("-"));
    EXPECT_EQ(row.value(QStringLiteral("JENIS_WP_PARTNER")).toInt(), 2);
    EXPECT_EQ(row.value(QStringLiteral("KODE_POS_PARTNER")).toString(), QString());
    // A null cell would also read as an empty string, so the line above alone could not tell the
    // two apart.
    EXPECT_FALSE(row.value(QStringLiteral("KODE_POS_PARTNER")).isNull());

    // A registered payee's NPWP adds nothing.
    EXPECT_TRUE(SlipEntry::addPartnerWithoutNpwp(QStringLiteral("012345674123000"), QStringLiteral("X"),
                                                 QStringLiteral("Y")));
    EXPECT_EQ(partners(QStringLiteral("012345674123000")), 0);

    // It belongs to the save: a failure fails the save's scope, and a save
    // rolled back takes the row with it.
    {
        mv::ActionScope save;
        mv::FaultInjection::failTable(QStringLiteral("PARTNER_INFO"));
        EXPECT_FALSE(SlipEntry::addPartnerWithoutNpwp(QStringLiteral("000000000123456"),
                                                      QStringLiteral("SITI"), QStringLiteral("JL. C")));
        EXPECT_TRUE(save.failed());
        EXPECT_TRUE(messages->shown().isEmpty());  // the scope shows it once, at its end
        mv::FaultInjection::clear();
    }
    // Counted after the block, because the scope shows its message when it ends.
    EXPECT_EQ(messages->shown().size(), 1);
    {
        mv::ActionScope save;
        EXPECT_TRUE(SlipEntry::addPartnerWithoutNpwp(QStringLiteral("000000000123456"),
                                                     QStringLiteral("SITI"), QStringLiteral("JL. C")));
        // The add has succeeded by now; the row must go all the same, as it was written inside
        // this scope.
        save.rollback();
    }
    EXPECT_EQ(partners(QStringLiteral("000000000123456")), 0);
}

TEST_F(SlipEntryTest, TextBoxesKeepOutTheirCharacters) {
    const mv::KeyFilter filter = SlipEntry::textFilter(30);
    // The letters between the dropped characters run from A to I, so one wrongly kept shows up
    // between them. The letter after \x7f must not be a hexadecimal digit, or the escape would
    // swallow it.
    EXPECT_EQ(filter.clean(QStringLiteral("jl. a;b'c*d+e!\"#$%f:<=>?@g[\\]^_`h~\x7fi (12)/3-4,&")),
              QStringLiteral("JL. ABCDEFGHI (12)/3-4,&"));
    EXPECT_EQ(filter.maxLength, 30);

    // The return windows' boxes also drop the comma, the ampersand, the
    // brackets and the braces.
    const mv::KeyFilter ret = SlipEntry::returnTextFilter(10);
    EXPECT_EQ(ret.clean(QStringLiteral("ab-1/x!,")), QStringLiteral("AB-1/X"));
    // Only the brackets and braces go, what they enclose stays: "(d)" leaves D and "{e}" leaves E.
    EXPECT_EQ(ret.clean(QStringLiteral("a.b c&(d)*+{e}|~\x7f")), QStringLiteral("A.B CDE"));
    EXPECT_EQ(ret.maxLength, 10);
}

}  // namespace
