// The documents the batch print offers: the group conditions of every
// article, the union with the payment table and its order, the slip-number
// range and its suffix, and the rows never offered.

#include <gtest/gtest.h>

#include "Shell.h"
#include "cCetakPPh.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The constructor stores this number in the shell as well as in the rows. The query takes no
// taxpayer number as an argument, so rows saved under a number other than the shell's must not be
// offered.
const QString kNpwp = QStringLiteral("012345674123000");

// Holds just what differs between documents. The constructor adds the taxpayer number, month, year
// and correction, so one entry becomes several rows.
struct Doc {
    const char* table;  // "I" the document store, "S" the payment table
    const char* form;
    const char* kind;
    const char* number;
    const char* taxKind;
};

// One period (March 2010, correction 0) of every family, plus rows of
// another period and another agent that are never offered.
const Doc kDocs[] = {
    {"I", "F113201", "01", "-", "111"},
    {"I", "D113201", "05", "-", "111"},
    {"I", "F113301", "02", "000001/PPH21", "111"},
    {"I", "F113302", "03", "000002/PPH21", "111"},
    {"I", "F113308_A", "04", "000003/PPH21", "111"},
    {"I", "F113301", "02", "TempleteKodeNoBukti", "111"},
    {"I", "F113301", "02", "-", "111"},
    {"I", "F113301", "02", "000005/PXH21", "111"},
    {"I", "F113203", "01", "-", "114"},
    {"I", "frmListJasa", "02", "-", "114"},
    {"I", "D113203", "08", "-", "114"},
    {"I", "F113306", "03", "000007/PPH23", "114"},
    {"I", "F113306", "03", "000012/PPH23", "114"},
    {"I", "F113306", "03", "000013/PPH23", "114"},
    {"I", "F113306", "03", "0007/PPH23", "114"},
    {"I", "F113306", "03", "1000000/PPH23", "114"},
    {"I", "F113204", "01", "-", "113"},
    {"I", "F113310", "02", "000001/PPH4", "113"},
    {"I", "D113206", "08", "-", "113"},
    {"S", "D113209", "09", "-", "113"},
    {"I", "F113205", "01", "-", "118"},
    {"I", "F113316", "02", "000001/PPH15", "118"},
    {"I", "D113210", "06", "-", "118"},
    {"S", "D113211", "07", "-", "118"},
    {"I", "F113202", "01", "-", "112"},
    {"I", "F113307", "02", "000001/PPH22", "112"},
    {"I", "D113204", "05", "-", "112"},
    {"S", "D113202", "01", "-", "112"},
    {"S", "D113203", "02", "-", "112"},
    {"S", "DImporDbyrSdr", "03", "-", "112"},
};

// Gives each test newly filled document tables and a shell in which only the taxpayer number is
// set. Tests describe the dialog's choices in an Ask, and offered() turns the query's rows into
// texts that can be compared whole.
class CetakQuery : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Must stay below db: members are built in the order they are declared, and this one is taken
    // from db.
    mv::Connection cn = db.connection();

    CetakQuery() {
        // Reset before the number is set, so nothing left in the global shell by an earlier test
        // can influence the query.
        shell() = Shell{};
        shell().gNPWP = kNpwp;
        // Year 2010, correction 0 and the content 'x' are fixed in the statement. The table name
        // is put in with arg() because a bound parameter cannot stand for a table name; the values
        // are bound in column order.
        auto insert = [&](const char* table, const QString& npwp, const char* form, const char* kind,
                          const char* number, const char* taxKind, int month) {
            cn.execute(
                QStringLiteral(
                    "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                    "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, ?, ?, 2010, "
                    "0, ?, ?, 'x')")
                    .arg(*table == 'I' ? QStringLiteral("DS_FORM_INDUK") : QStringLiteral("DAT_SSP_PPh22")),
                {npwp, QLatin1String(form), QLatin1String(kind), month, QLatin1String(number),
                 QLatin1String(taxKind)});
        };
        // Three rows for each entry, of which only the first matches what offered() asks for: the
        // shell's taxpayer in 03/2010. If the query lost its period or taxpayer condition, the
        // same text would appear twice and the comparison would fail.
        for (const Doc& d : kDocs) {
            insert(d.table, kNpwp, d.form, d.kind, d.number, d.taxKind, 3);
            insert(d.table, kNpwp, d.form, d.kind, d.number, d.taxKind, 4);
            // Same month as the wanted row, so the taxpayer number alone has to keep it out.
            insert(d.table, QStringLiteral("019876543123000"), d.form, d.kind, d.number, d.taxKind, 3);
        }
    }
    // The shell outlives the fixture, so the taxpayer number is cleared for whatever test runs
    // next.
    ~CetakQuery() override { shell() = Shell{}; }

    // The cases fill this by position, so the order of the fields matters: {"F113204", false,
    // true, false} ticks daftar alone. Fields left out keep their defaults, so {"F113204"} asks
    // with no group ticked and no range.
    struct Ask {
        const char* form;
        bool induk = false, daftar = false, bukti = false;
        const char* jenisWP = "Pemungut";
        bool range = false;
        const char* from = "";
        const char* to = "";
        bool filter = true;
    };
    // Runs the query on a new cCetakPPh, always for period 03/2010 and correction 0, and returns
    // "form number" texts in the order of the rows, so that order is tested too.
    QStringList offered(const Ask& a) {
        cCetakPPh q;
        mv::Recordset rs =
            q.aListZuvuPajak(QLatin1String(a.form), a.filter, a.induk, QStringLiteral("03/2010"), a.daftar,
                             a.bukti, QStringLiteral("0"), QLatin1String(a.jenisWP), a.range,
                             QLatin1String(a.from), QLatin1String(a.to));
        QStringList out;
        // A null recordset means the query failed; the marker keeps that apart from a query that
        // ran and found nothing, which gives an empty list.
        if (rs.isNull()) return {QStringLiteral("<none>")};
        if (!rs.isEmpty()) rs.moveFirst();
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(QStringLiteral("KD_FORM")).toString() + u' ' +
                       rs.value(QStringLiteral("NOBUKTI")).toString();
        return out;
    }
};

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items) out << QLatin1String(i);
    return out;
}

TEST_F(CetakQuery, GroupsOfEveryArticle) {
    // Of the five F113301 entries' kinds of number, "TempleteKodeNoBukti" and "-" are missing
    // here: a slip without a real number is not offered, while the return and the list keep their
    // "-".
    const QString all21 = QStringLiteral(
        "D113201 -|F113201 -|F113301 000001/PPH21|F113301 000005/PXH21|"
        "F113302 000002/PPH21|F113308_A 000003/PPH21");
    struct Case {
        Ask ask;
        QString expected;  // "|"-separated, in order
    };
    // With no group ticked the result equals that with all ticked. Order is by plain text:
    // capitals come before small letters, so frmListJasa follows F113306, and 0007 follows 000013.
    // With a range, 7 to 12 becomes 000007/PPH23 to 000012/PPH23, which drops 000013, 0007 and
    // 1000000, and also the return and lists even when they are ticked. Reversed bounds find
    // nothing, and neither does 1000000 to 1000000, although a slip with that number is stored.
    const Case cases[] = {
        {{"F113201"}, all21},
        {{"F113201", true, true, true}, all21},
        {{"F113201", true, true, false}, u"D113201 -|F113201 -"_qs},
        {{"F113201", true, false, true},
         u"F113201 -|F113301 000001/PPH21|F113301 000005/PXH21|F113302 000002/PPH21|F113308_A 000003/PPH21"_qs},
        {{"F113201", false, true, true},
         u"D113201 -|F113301 000001/PPH21|F113301 000005/PXH21|F113302 000002/PPH21|F113308_A 000003/PPH21"_qs},
        {{"F113201", true, false, false}, u"F113201 -"_qs},
        {{"F113201", false, true, false}, u"D113201 -"_qs},
        {{"F113201", false, false, true},
         u"F113301 000001/PPH21|F113301 000005/PXH21|F113302 000002/PPH21|F113308_A 000003/PPH21"_qs},
        {{"F113203", true, true, false}, u"D113203 -|F113203 -|frmListJasa -"_qs},
        {{"F113203", true, false, false}, u"F113203 -|frmListJasa -"_qs},
        {{"F113203", false, true, false}, u"D113203 -"_qs},
        {{"F113203", true, false, true},
         u"F113203 -|F113306 000007/PPH23|F113306 000012/PPH23|F113306 000013/PPH23|F113306 0007/PPH23|F113306 1000000/PPH23|frmListJasa -"_qs},
        {{"F113203", false, true, true},
         u"D113203 -|F113306 000007/PPH23|F113306 000012/PPH23|F113306 000013/PPH23|F113306 0007/PPH23|F113306 1000000/PPH23"_qs},
        // The payment table joins the document store, ordered by form.
        {{"F113204"}, u"D113206 -|D113209 -|F113204 -|F113310 000001/PPH4"_qs},
        {{"F113204", false, true, false}, u"D113206 -|D113209 -"_qs},
        {{"F113204", true, true, false}, u"D113206 -|D113209 -|F113204 -"_qs},
        {{"F113204", false, false, true}, u"F113310 000001/PPH4"_qs},
        {{"F113205"}, u"D113210 -|D113211 -|F113205 -|F113316 000001/PPH15"_qs},
        {{"F113205", false, true, false}, u"D113210 -|D113211 -"_qs},
        {{"F113205", true, false, true}, u"F113205 -|F113316 000001/PPH15"_qs},
        // A collector: both tables, never the self-paid import list.
        {{"F113202"}, u"D113202 -|D113203 -|D113204 -|F113202 -|F113307 000001/PPH22"_qs},
        {{"F113202", true, true, false}, u"D113202 -|D113203 -|D113204 -|F113202 -"_qs},
        {{"F113202", false, false, true}, u"F113307 000001/PPH22"_qs},
        {{"F113202", true, false, false}, u"F113202 -"_qs},
        // Not a collector: the payment table alone, the import list a list.
        {{"F113202", false, false, false, "Bukan Pemungut"}, u"D113202 -|D113203 -|DImporDbyrSdr -"_qs},
        {{"F113202", false, true, false, "Bukan Pemungut"}, u"D113202 -|D113203 -|DImporDbyrSdr -"_qs},
        {{"F113202", false, false, true, "Bukan Pemungut"}, QString()},
        // The range: padded bounds with the suffix, six digits exactly.
        {{"F113203", false, false, true, "Pemungut", true, "7", "12"},
         u"F113306 000007/PPH23|F113306 000012/PPH23"_qs},
        {{"F113203", true, true, true, "Pemungut", true, "7", "12"},
         u"F113306 000007/PPH23|F113306 000012/PPH23"_qs},
        {{"F113203", false, false, true, "Pemungut", false, "7", "12"},
         u"F113306 000007/PPH23|F113306 000012/PPH23|F113306 000013/PPH23|F113306 0007/PPH23|F113306 1000000/PPH23"_qs},
        {{"F113203", false, false, true, "Pemungut", true, "12", "7"}, QString()},
        {{"F113203", false, false, true, "Pemungut", true, "1000000", "1000000"}, QString()},
        {{"F113203", false, false, true, "Pemungut", true, "000013", "9999999"}, u"F113306 000013/PPH23"_qs},
    };
    for (const Case& c : cases) {
        // Names the failing case, for example "F113203 001 Pemungut 7-12", where the three digits
        // are induk, daftar and bukti.
        SCOPED_TRACE(QStringLiteral("%1 %2%3%4 %5 %6-%7")
                         .arg(QLatin1String(c.ask.form))
                         .arg(c.ask.induk)
                         .arg(c.ask.daftar)
                         .arg(c.ask.bukti)
                         .arg(QLatin1String(c.ask.jenisWP))
                         .arg(QLatin1String(c.ask.from), QLatin1String(c.ask.to))
                         .toStdString());
        EXPECT_EQ(offered(c.ask).join(u'|'), c.expected);
        Ask unfiltered = c.ask;
        unfiltered.filter = !c.ask.filter;
        EXPECT_EQ(offered(unfiltered).join(u'|'), c.expected) << "the filter flag changes nothing";
    }
    // Checked once after all cases: finding no documents, as with reversed bounds, must not bring
    // up a message either.
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(CetakQuery, SuffixComesFromTheSettingAndMatchesLiterally) {
    // "/P_H21" must not match "/PXH21" as a wildcard would.
    cn.execute(QStringLiteral(
        "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, '9', ' /P_H21 ')"));
    // Slips only, numbers 1 to 100. Four slips of this article have six-digit numbers in that
    // range (1, 2, 3 and 5), so the suffix alone decides which of them are offered.
    Ask a{"F113201", false, false, true, "Pemungut", true, "1", "100"};
    EXPECT_EQ(offered(a), QStringList());
    // Now the suffix is exactly that of slip 000005, which shows that the empty result before came
    // from the suffix and not from the range.
    cn.execute(QStringLiteral("UPDATE SETTING_NOBUKTI_PPH SET FORMAT_STRING = '/PXH21'"));
    EXPECT_EQ(offered(a), list({"F113301 000005/PXH21"}));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(CetakQuery, DescriptionsAndFailures) {
    cCetakPPh q;
    mv::Recordset kinds = q.aGetList();
    // Stops the test here on a null list, since the next line reads its count.
    ASSERT_FALSE(kinds.isNull());
    EXPECT_GT(kinds.recordCount(), 0);
    // A form the query does not know gives a null recordset and one message, not an empty list.
    EXPECT_TRUE(offered({"PPh24"}) == QStringList{u"<none>"_qs});
    EXPECT_EQ(messages->shown().size(), 1);
    cCetakPPh bad;
    // The form is valid here, but the month "xx" is not a number, so the period alone makes the
    // query fail.
    EXPECT_TRUE(bad.aListZuvuPajak(u"F113201"_qs, false, false, u"xx/2010"_qs, false, false, u"0"_qs,
                                   u"Pemungut"_qs, false, {}, {})
                    .isNull());
    // Messages add up over the whole test: one from the unknown form and one from the bad period.
    EXPECT_EQ(messages->shown().size(), 2);
}

}  // namespace
