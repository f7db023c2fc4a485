// The transfer store: the provisional transfer, loading one into a copy in
// memory, saving it over its stored row or as a new one, deleting by number,
// and the code lists of an article.

#include <QDate>

#include "CPBK.h"
#include "PaymentFixture.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace {

// The clock of the fixture stands at 10:15 on this day, while the stored dates are expected at
// 00:00, so a time of day leaking into a date column would show.
const QDate kToday(2009, 6, 12);

// Each test starts with one profile row and a stopped clock, which are the two sources a
// provisional transfer is filled from. Results are read back from the table with rows() rather
// than from the object under test, because a setter alone must leave the table untouched.
class TransferStore : public PaymentFixture {
  protected:
    void SetUp() override {
        // The base set-up has to run first, since the insert below needs its `db`. The profile
        // values carry blanks at both ends on purpose: the first test expects them trimmed.
        PaymentFixture::SetUp();
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(10, 15))));
        db.connection().execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
            {QStringLiteral(" 012345678901000 "), QStringLiteral("  PT Maju Jaya "),
             QStringLiteral(" Jl. Sudirman 1 ")});
    }
    // Gives one string per stored row in order of insertion, the fields joined by "|". A null
    // reads as an empty string here, so this helper cannot tell a null from an empty text.
    // `columns` goes into the SQL as it stands, so "*" works too.
    QStringList rows(const QString& columns) {
        QStringList out;
        mv::Recordset rs =
            db.connection().query(QStringLiteral("SELECT %1 FROM datGorvine ORDER BY rowid").arg(columns));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const QVariant v = rs.value(i);
                // Dates are written down to the minute so that a comparison sees a time of day, as
                // in "2009-06-12 00:00".
                f << (v.typeId() == QMetaType::QDateTime
                          ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : v.toString());
            }
            out << f.join(u'|');
        }
        return out;
    }
};

}  // namespace

// Compares the whole stored row, so that a column filled by mistake is noticed as well as one left
// empty.
TEST_F(TransferStore, TheProvisionalTransferCarriesTheProfileAndToday) {
    CPBK pbk;
    ASSERT_TRUE(pbk.pCreateNewPBK(23, QStringLiteral("anything"), 5, 2009));
    const QString t = QStringLiteral("2009-06-12 00:00");
    // One entry per column in the table's own order, 38 in all. A column added to `datGorvine` or
    // moved within it shifts the entries and needs the same change here.
    const QStringList expected{QStringLiteral("23"),
                               "-",
                               "5",
                               "2009",
                               "1",
                               "",
                               "",
                               t,
                               "",
                               "",
                               "",
                               "",
                               "",
                               "5",
                               "2009",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "PT Maju Jaya",
                               "Jl. Sudirman 1",
                               "012345678901000",
                               "",
                               "",
                               "5",
                               "2009",
                               "",
                               "",
                               "",
                               "",
                               "",
                               t,
                               "0",
                               "",
                               t,
                               "",
                               ""};
    const QStringList stored = rows(QStringLiteral("*"));
    ASSERT_EQ(stored.size(), 1);
    // split() keeps empty parts, so an empty column still takes its place and the positions stay
    // aligned with the list.
    EXPECT_EQ(stored.first().split(u'|'), expected);
    // The number handed to pCreateNewPBK is not a key: "-" is found and "anything" is not. The
    // last check changes only the month, from 5 to 6, and must miss. The dereference relies on the
    // checks having an answer, which they lack after an error.
    EXPECT_TRUE(*pbk.PCheckPBK(npwp(), 23, QStringLiteral("-"), 5, 2009));
    EXPECT_FALSE(*pbk.PCheckPBK(npwp(), 23, QStringLiteral("anything"), 5, 2009));
    EXPECT_FALSE(*pbk.PCheckPBK(npwp(), 23, QStringLiteral("-"), 6, 2009));
}

// Follows one transfer from "-" to "123" and on to its deletion, looking at the table after each
// stage.
TEST_F(TransferStore, SavingUnderTheProvisionalNumberRenamesItsRow) {
    CPBK pbk;
    ASSERT_TRUE(pbk.pCreateNewPBK(21, QStringLiteral("-"), 5, 2009));
    ASSERT_TRUE(pbk.pGetListPBK(npwp(), 21, QStringLiteral("-"), 5, 2009));
    pbk.aNoBuktiPBK(QStringLiteral("123"));
    pbk.aJumlahPBK(2500000);
    // This change must not reach the table: the save finds a stored row, and a stored row keeps
    // its destination. The expected name below is therefore still the one from the profile.
    pbk.aNamaTertuju(QStringLiteral("Another name"));
    // Until the save the table keeps what it had.
    EXPECT_EQ(rows(QStringLiteral("NoBuktiPBK, JumlahPBK")), QStringList{QStringLiteral("-|0")});
    // The last argument is the number the transfer was loaded under, not the new one. It finds the
    // row "-", which then takes the number 123 from the record.
    ASSERT_TRUE(pbk.pUpdate(npwp(), 21, 5, 2009, QStringLiteral("-")));
    EXPECT_EQ(rows(QStringLiteral("NoBuktiPBK, JumlahPBK, NamaTertuju")),
              QStringList{QStringLiteral("123|2500000|PT Maju Jaya")});
    EXPECT_FALSE(*pbk.PCheckPBK(npwp(), 21, QStringLiteral("-"), 5, 2009));
    // Zero is a proper answer, meaning nothing carried the number, and it comes without a message;
    // only a failure leaves the optional empty.
    EXPECT_EQ(*pbk.pDelPBKNew(npwp(), 21, QStringLiteral("-"), 5, 2009), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // After the save there is no record to write to.
    pbk.aNoBuktiPBK(QStringLiteral("999"));
    // The save emptied the record, so the setter has nothing to change and says so once. The
    // pUpdate that follows is refused for the same reason and leaves row 123 alone.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(pbk.pUpdate(npwp(), 21, 5, 2009, QStringLiteral("123")));
    EXPECT_EQ(rows(QStringLiteral("NoBuktiPBK")), QStringList{QStringLiteral("123")});
    EXPECT_EQ(*pbk.pDelPBKNew(npwp(), 21, QStringLiteral("123"), 5, 2009), 1);
    EXPECT_TRUE(rows(QStringLiteral("*")).isEmpty());
}

// No row is stored under 555, so the save adds one. It carries the record's number 777, not the
// key 555, and the typed name "Cabang", as there is no stored destination to keep. The provisional
// row the record was loaded from stays as it was.
TEST_F(TransferStore, SavingANumberWithoutARowAddsOneWithTheRecordsDestination) {
    CPBK pbk;
    ASSERT_TRUE(pbk.pCreateNewPBK(21, QStringLiteral("-"), 5, 2009));
    ASSERT_TRUE(pbk.pGetListPBK(npwp(), 21, QStringLiteral("-"), 5, 2009));
    pbk.aNoBuktiPBK(QStringLiteral("777"));
    pbk.aNamaTertuju(QStringLiteral("Cabang"));
    ASSERT_TRUE(pbk.pUpdate(npwp(), 21, 5, 2009, QStringLiteral("555")));
    EXPECT_EQ(rows(QStringLiteral("NoBuktiPBK, NamaTertuju, NPWPTertuju")),
              QStringList({QStringLiteral("-|PT Maju Jaya|012345678901000"),
                           QStringLiteral("777|Cabang|012345678901000")}));
}

// Row B names a foreign source but this return as destination and is listed; row C has a foreign
// destination and is not. The numbers come back in the order stored, "-" before "B".
TEST_F(TransferStore, TheListOfAReturnFollowsItsDestination) {
    CPBK pbk;
    ASSERT_TRUE(pbk.pCreateNewPBK(21, QStringLiteral("-"), 5, 2009));
    db.connection().execute(
        QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, npwp) "
                       "VALUES (21, 'B', 5, 2009, ?, '999999999999999')"),
        {npwp()});
    db.connection().execute(
        QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, "
                       "NPWPTertuju) VALUES (21, 'C', 5, 2009, '999999999999999')"));
    ASSERT_TRUE(pbk.pGetDaftarPBK(npwp(), 21, 5, 2009));
    mv::Recordset rs = pbk.rsPBKForm();
    QStringList numbers;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        numbers << rs.value(QStringLiteral("NoBuktiPBK")).toString();
    EXPECT_EQ(numbers, QStringList({QStringLiteral("-"), QStringLiteral("B")}));
}

// The row is inserted without a basis, so the first read finds a null, shows one message and
// returns an empty value. Once 3 is set, it is read back from memory with no save between.
TEST_F(TransferStore, AnEmptyBasisReadsAsNothingAfterItsMessage) {
    db.connection().execute(QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, "
                                           "NPWPTertuju) VALUES (21, 'A', 5, 2009, ?)"),
                            {npwp()});
    CPBK pbk;
    ASSERT_TRUE(pbk.pGetListPBK(npwp(), 21, QStringLiteral("A"), 5, 2009));
    EXPECT_TRUE(mv::vb::IsEmpty(pbk.aOptDasarPBK()));
    EXPECT_EQ(messages->shown().size(), 1);
    pbk.aOptDasarPBK(3);
    EXPECT_EQ(pbk.aOptDasarPBK().toInt(), 3);
}

// Checks the lists against the reference rows the fixture provides, so a change of those rows can
// change the expected codes.
TEST_F(TransferStore, CodeListsOfAnArticle) {
    CPBK pbk;
    // Collects the first column only, which is the code in each of the lists compared here.
    auto codes = [](mv::Recordset rs) {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
        return out;
    };
    EXPECT_FALSE(codes(pbk.aListKdJnsPjk(21)).contains(QStringLiteral("0119")));
    EXPECT_EQ(codes(pbk.aListKdJnsPjk(21)), QStringList({QStringLiteral("0111"), QStringLiteral("0117")}));
    EXPECT_TRUE(codes(pbk.aListKdJnsPjk(22)).contains(QStringLiteral("0119")));
    // An article without codes of its own, here 99, is not given an empty list but each distinct
    // old code of the reference table.
    EXPECT_EQ(codes(pbk.aListKdJnsPjk(99)), codes(db.connection().query(QStringLiteral(
                                                "SELECT DISTINCT KDMAP_LAMA FROM REF_SSP_NEW ORDER BY 1"))));
    EXPECT_EQ(codes(pbk.aListKdJnsSetoran(4)), QStringList({"199", "300", "310", "312", "320", "322", "390",
                                                            "403", "404", "405", "406", "409"}));
    // COUNT(DISTINCT ...) passes over nulls while a SELECT DISTINCT would return one as a row, so
    // the two figures agree only as long as no payment type is null.
    EXPECT_EQ(pbk.aAllKJS().recordCount(),
              count(QStringLiteral("SELECT COUNT(DISTINCT KD_JNS_BYR) FROM REF_SSP_NEW")));
}
