/*
 * Exercises the stored services list of a tax period on two levels: CListJasaPs23, which is handed
 * a return's record, and ServicesList, whose load, change and store steps work on one document.
 * Tests put a list in the store through either level and read it back as semicolon-joined text, by
 * plain SQL or as a snapshot. The agent, period and reporting date flow from the return into the
 * list, while the totals come either from the slots or from the return, whichever was written
 * last. Failing calls are checked for their message and for an unchanged store.
 */
#include "CListJasaPs23.h"
#include "DocumentStore.h"
#include "ListFixture23.h"
#include "ServicesList.h"
#include "mv/ActionScope.h"

using namespace fixture23;

namespace {

// The helpers share one default period, May 2009 with correction 0. A test that passes another
// period to one of them has to pass it to the others too, or it reads a list it did not write.
class ServicesListTest : public Period23Test {
  protected:
    // A return record of the period, with what the services list reads of it.
    static mv::Recordset returnRecord(int month = 5, int year = 2009, int corr = 0,
                                      QVariant gross = 1000000.0, QVariant tax = 20000.0,
                                      QVariant reported = QDate(2009, 6, 20)) {
        using T = mv::FieldType;
        // appendRecord fills these fields by position, so the field order and the value order
        // below must change together. Date, gross and tax come in as QVariant so that a test can
        // leave one of them null.
        mv::Recordset rs = mv::Recordset::fromFields({{q("NPWP"), T::Text, 15},
                                                      {q("NMWP"), T::Text, 50},
                                                      {q("ALM"), T::Text, 255},
                                                      {q("MS_PAJAK"), T::Integer},
                                                      {q("TH_PAJAK"), T::Integer},
                                                      {q("KD_PEMBETULAN_KE"), T::Integer},
                                                      {q("TGL_LAPOR"), T::Date},
                                                      {q("B19A3"), T::Double},
                                                      {q("B19A6"), T::Double}});
        rs.appendRecord({kNpwp, kName, kAddress, month, year, corr, reported, gross, tax});
        rs.moveFirst();
        return rs;
    }
    // The tests split this text at the semicolons: items 0 to 5 are agent and period, 6 and 7 the
    // gross and tax totals, and from item 8 on each slot takes three items (code, gross, tax).
    // Slot 5 thus starts at 8 + 4 * 3 = 20.
    QString list(int month = 5, int year = 2009, int corr = 0) {
        return datForm(q("frmListJasa"), month, year, corr);
    }
    // Writes slots into the stored list of the period, as a slip's save does.
    void writeSlots(const ServicesList::Slots& values, int month = 5, int year = 2009, int corr = 0) {
        CSPTBuilder builder;
        // The object load returns must be the one given to store, which refuses it if the document
        // has changed since. A failing ASSERT here leaves only this helper; the calling test runs
        // on.
        ServicesList::Loaded l = ServicesList::load(cn, builder, kNpwp, month, year, corr);
        ASSERT_TRUE(l.found());
        ServicesList::writeSlots(l.form, values);
        ASSERT_TRUE(ServicesList::store(cn, builder, l));
    }
    static ServicesList::Slots someSlots() {
        ServicesList::Slots s;
        // Slots not in use get code 00, whereas a newly created list numbers its slots 01 to 37,
        // so a test can tell written slots from created ones. The array counts from 0: s[4] is
        // slot 5.
        for (int i = 1; i <= ServicesList::kSlots; ++i) s[i - 1] = {q("00"), 0, 0};
        s[0] = {q("012"), 1500000, 30000};
        s[4] = {q("052"), 2000000, 40000};
        return s;
    }
};

// ---------------------------------------------------------------------------
// The document

TEST_F(ServicesListTest, ANewListHoldsTheReturnsAgentAndThirtySevenEmptySlots) {
    CListJasaPs23 jasa;
    const mv::Recordset ret = returnRecord(3, 2007, 0);
    // Compared with a filled optional because the answer has three states: true, false for no such
    // list, and no value when the look-up itself failed.
    EXPECT_EQ(jasa.pCheckRecord(ret), std::optional<bool>(false));
    ASSERT_TRUE(jasa.CreateListJasa(ret));
    EXPECT_EQ(jasa.pCheckRecord(ret), std::optional<bool>(true));
    // Correction number and month both belong to the look-up: the list of March 2007, correction
    // 0, does not answer for correction 1 or for April.
    EXPECT_EQ(jasa.pCheckRecord(returnRecord(3, 2007, 1)), std::optional<bool>(false));
    EXPECT_EQ(jasa.pCheckRecord(returnRecord(4, 2007, 0)), std::optional<bool>(false));

    const QStringList items = list(3, 2007).split(u';');
    // Eight leading items plus 37 slots of three items each: 8 + 111 = 119.
    ASSERT_EQ(items.size(), 119);
    EXPECT_EQ(items.mid(0, 8).join(u';'), kNpwp + q(";") + kName + u';' + kAddress + q(";3;2007;0;0;0"));
    for (int i = 1; i <= 37; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[ServicesList::codeField(i)], QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')));
        EXPECT_EQ(items[ServicesList::grossField(i)], q("0"));
        EXPECT_EQ(items[ServicesList::taxField(i)], q("0"));
    }
    // Literal positions back up the loop above, which relies on the field functions themselves:
    // slot 1 starts at item 8, slot 37 at 8 + 36 * 3 = 116.
    EXPECT_EQ(items[8], q("01"));
    EXPECT_EQ(items[116], q("37"));
    // Both dates are the return's reporting date, 20 June 2009, although the list is for March
    // 2007. Joining with || gives NULL if one part is NULL, so this also shows that NIP is stored
    // as empty text.
    EXPECT_EQ(
        cn.scalar(q("SELECT JENIS_DOKUMEN || '|' || NOBUKTI || '|' || KD_JENIS_PAJAK || '|' || TGL_REKAM "
                    "|| '|' || TGL_UBAH || '|' || NIP FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa'"))
            .toString(),
        q("02|-|114|20/06/2009|20/06/2009|"));

    // The typed record: the totals by name, the slots by position.
    const mv::Recordset rec = jasa.rsGetJasaInduk(ret);
    ASSERT_EQ(rec.recordCount(), 1);
    EXPECT_EQ(rec.value(q("jmlphsl")).toDouble(), 0);
    EXPECT_EQ(rec.value(ServicesList::codeField(37)).toString(), q("37"));
    EXPECT_EQ(jasa.rsReportJasa(kNpwp, 3, 2007, 0).recordCount(), 1);
    EXPECT_EQ(jasa.rsReportJasa(kNpwp, 3, 2007, 1).recordCount(), 0);  // none: no records, no message
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(ServicesListTest, CreatingDoesNotLookFirstAndTheKeyRefusesASecondList) {
    CListJasaPs23 jasa;
    ASSERT_TRUE(jasa.CreateListJasa(returnRecord()));
    const QStringList before = snapshot();
    // The second create runs into the table's key: it returns false with one message, and the
    // first list stays exactly as stored.
    EXPECT_FALSE(jasa.CreateListJasa(returnRecord()));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);
    // A return without a reporting date dates its list with nothing.
    ASSERT_TRUE(jasa.CreateListJasa(returnRecord(6, 2009, 0, 0.0, 0.0, QVariant())));
    EXPECT_EQ(cn.scalar(q("SELECT TGL_REKAM FROM DS_FORM_INDUK WHERE MS_PAJAK = 6")).toString(), q(""));
}

TEST_F(ServicesListTest, WritingSlotsSetsTheTotalsToTheirSums) {
    ASSERT_TRUE(CListJasaPs23().CreateListJasa(returnRecord()));
    writeSlots(someSlots());
    const QStringList items = list().split(u';');
    // Nobody passes totals here; they follow from the slots: 1500000 + 2000000 gross and 30000 +
    // 40000 tax.
    EXPECT_EQ(items[6], q("3500000"));
    EXPECT_EQ(items[7], q("70000"));
    EXPECT_EQ(items.mid(8, 3).join(u';'), q("012;1500000;30000"));
    EXPECT_EQ(items.mid(20, 3).join(u';'), q("052;2000000;40000"));
    EXPECT_EQ(items.mid(11, 3).join(u';'), q("00;0;0"));
    EXPECT_EQ(items.mid(0, 6).join(u';'), kNpwp + u';' + kName + u';' + kAddress + q(";5;2009;0"));

    CSPTBuilder builder;
    const ServicesList::Slots read =
        ServicesList::slotsOf(ServicesList::load(cn, builder, kNpwp, 5, 2009, 0).form);
    EXPECT_EQ(read[4].code, q("052"));
    EXPECT_EQ(read[4].gross, 2000000);
    EXPECT_EQ(read[36].tax, 0);
}

TEST_F(ServicesListTest, TwoListsOfAPeriodAreReadAndDeletedFirstFirst) {
    // Only a list of another document kind can stand beside the list.
    addDocument(q("frmListJasa"), q("02"), textOf(q("frmListJasa"), {{q("NPWP"), q("first")}}));
    addDocument(q("frmListJasa"), q("99"), textOf(q("frmListJasa"), {{q("NPWP"), q("second")}}));
    CSPTBuilder builder;
    EXPECT_EQ(ServicesList::load(cn, builder, kNpwp, 5, 2009, 0).form.value(q("NPWP")).toString(),
              q("first"));
    // Each call deletes one document, so the second list becomes the one that load finds. Once
    // both are gone a further call returns false.
    EXPECT_TRUE(ServicesList::removeFirst(cn, kNpwp, 5, 2009, 0));
    EXPECT_EQ(ServicesList::load(cn, builder, kNpwp, 5, 2009, 0).form.value(q("NPWP")).toString(),
              q("second"));
    EXPECT_TRUE(ServicesList::removeFirst(cn, kNpwp, 5, 2009, 0));
    EXPECT_FALSE(ServicesList::removeFirst(cn, kNpwp, 5, 2009, 0));
    EXPECT_FALSE(ServicesList::exists(cn, kNpwp, 5, 2009, 0));
}

// ---------------------------------------------------------------------------
// The totals from the return

TEST_F(ServicesListTest, StoringTheTotalsTakesTheReturnsOtherServicesLine) {
    // pUpdate overwrites the totals with the return's B19A3 and B19A6 and leaves the slots alone,
    // so afterwards the totals need not equal the slots' sums: 3500000 in the slots, 1000000 in
    // the total.
    CListJasaPs23 jasa;
    struct Case {
        const char* what;
        bool listBefore;
        QVariant gross, tax;
        bool lands;
        const char* totals;  // items 6 and 7 afterwards; empty: no list
    } cases[] = {
        {"a list whose slots hold other sums", true, 1000000.0, 20000.0, true, "1000000;20000"},
        {"no list yet: created, then totalled", false, 250000.5, 5000.0, true, "250000.5;5000"},
        {"an empty gross on the return", true, QVariant(), 20000.0, false, "3500000;70000"},
        {"an empty tax on the return, no list", false, 1.0, QVariant(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a list; one left from the case before would make the create
        // fail on the key.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        messages->clear();
        if (c.listBefore) {
            ASSERT_TRUE(jasa.CreateListJasa(returnRecord()));
            writeSlots(someSlots());
        }
        const QString slotsBefore = list().split(u';').mid(8).join(u';');
        // A null gross or tax is refused with one message. Without a list beforehand, the refusal
        // must not leave a newly created one behind, which the empty totals of the last case
        // check.
        EXPECT_EQ(jasa.pUpdate(returnRecord(5, 2009, 0, c.gross, c.tax)), c.lands);
        EXPECT_EQ(messages->shown().size(), c.lands ? 0 : 1);
        // The object keeps no form after pUpdate, whether it landed or not, so the next case
        // cannot pick up an old one.
        EXPECT_TRUE(jasa.rsForm().isNull());
        const QStringList items = list().split(u';');
        EXPECT_EQ(list().isEmpty() ? QString() : items.mid(6, 2).join(u';'), q(c.totals));
        if (c.listBefore) {
            EXPECT_EQ(items.mid(8).join(u';'), slotsBefore);
        }
    }
}

TEST_F(ServicesListTest, AStoredReturnOfThe2009LayoutGivesItsListItsTotalsAndItsDate) {
    // The return as stored, read through its own schema.
    addDocument(q("F113203"), q("01"),
                textOf(q("F113203_2009"), {{q("NPWP"), kNpwp},
                                           {q("NMWP"), kName},
                                           {q("ALM"), kAddress},
                                           {q("MS_PAJAK"), 5},
                                           {q("TH_PAJAK"), 2009},
                                           {q("KD_PEMBETULAN_KE"), 1},
                                           {q("TGL_LAPOR"), QDate(2009, 6, 15)},
                                           {q("B19A3"), 1000000.0},
                                           {q("B19A6"), 20000.0}}),
                5, 2009, 1);
    // The return is read back under correction 1, and the list must be created under that same
    // number; list() below would not find it under the default 0.
    const mv::Recordset ret = mv::test::stored(cn, {kNpwp, q("F113203"), 5, 2009, 1}, q("F113203_2009"));
    ASSERT_EQ(ret.recordCount(), 1);
    CListJasaPs23 jasa;
    ASSERT_TRUE(jasa.pUpdate(ret));
    EXPECT_EQ(list(5, 2009, 1).split(u';').mid(0, 11).join(u';'),
              kNpwp + u';' + kName + u';' + kAddress + q(";5;2009;1;1000000;20000;01;0;0"));
    EXPECT_EQ(
        cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa'"))
            .toString(),
        q("15/06/2009|15/06/2009"));
    EXPECT_EQ(jasa.rsGetJasaInduk(ret).value(q("JmlPjk")).toDouble(), 20000);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(ServicesListTest, ASaveBetweenAnotherObjectsLoadAndStoreIsNotOverwritten) {
    ASSERT_TRUE(CListJasaPs23().CreateListJasa(returnRecord()));
    CSPTBuilder builder;
    // Loaded before the other save, so this copy still has the empty slots. Storing it would wipe
    // out the slots written next.
    ServicesList::Loaded stale = ServicesList::load(cn, builder, kNpwp, 5, 2009, 0);
    // Another program stores the slots of a slip meanwhile.
    writeSlots(someSlots());
    const QStringList before = snapshot();
    // This changes the loaded copy only; nothing reaches the store until store is called.
    ServicesList::setTotals(stale.form, 1, 1);
    {
        // The refused store also spoils the action around it: commit returns false, and the one
        // message shown is the notice of the other change.
        mv::ActionScope scope;
        EXPECT_FALSE(ServicesList::store(cn, builder, stale));
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(snapshot(), before);

    // pUpdate reads the list within its own action: the slots stored
    // meanwhile stay, only the totals are the return's.
    messages->clear();
    ASSERT_TRUE(CListJasaPs23().pUpdate(returnRecord()));
    EXPECT_EQ(list().split(u';').mid(6, 5).join(u';'), q("1000000;20000;012;1500000;30000"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ServicesListTest, EveryFailedStatementOfACreateOrUpdateLeavesTheStoreAsItWas) {
    // Each path is a whole action whose statements are made to fail in turn, covering a create, an
    // update and an update that must create first.
    struct Path {
        const char* what;
        bool listBefore;
        std::function<bool()> action;
        const char* totals;  // items 6 and 7 once it landed
    } paths[] = {
        {"CreateListJasa", false, [&] { return CListJasaPs23().CreateListJasa(returnRecord()); }, "0;0"},
        {"pUpdate of a stored list", true, [&] { return CListJasaPs23().pUpdate(returnRecord()); },
         "1000000;20000"},
        {"pUpdate creating the list", false, [&] { return CListJasaPs23().pUpdate(returnRecord()); },
         "1000000;20000"},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        if (p.listBefore) {
            ASSERT_TRUE(CListJasaPs23().CreateListJasa(returnRecord()));
            writeSlots(someSlots());
        }
        messages->clear();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, p.action);
        // A sweep that hit hardly any statement would prove nothing, hence the lower bound. The
        // totals checked below show that the action has landed by the end of the sweep.
        EXPECT_GT(swept, 2);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
        EXPECT_EQ(list().split(u';').mid(6, 2).join(u';'), q(p.totals));
    }
}

TEST_F(ServicesListTest, AFailedExistenceCheckAnswersNothing) {
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    CListJasaPs23 jasa;
    // A failed read must not look like "no list", since a caller could then create a second one.
    // Each of the two calls shows its own message.
    EXPECT_EQ(jasa.pCheckRecord(returnRecord()), std::nullopt);
    EXPECT_TRUE(jasa.rsGetJasaInduk(returnRecord()).isNull());
    EXPECT_EQ(messages->shown().size(), 2);
}

// ---------------------------------------------------------------------------
// The reference lists

TEST_F(ServicesListTest, TheReferenceListInForceOnADay) {
    loadServiceTables();
    // A fatal failure inside a helper only returns from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // The expected list comes straight from the table: article 23 only, without the 00 row, in
    // code order.
    const auto codes = [this](const char* table) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI FROM %1 WHERE PASAL = 23 "
                                     "AND KODE_KOMODITI <> '00' ORDER BY KODE_KOMODITI")
                          .arg(QLatin1StringView(table)));
        while (c.next()) out << c.value(0).toString() + u' ' + c.value(1).toString();
        return out;
    };
    // The days sit on both sides of each change of table: the first ends with 2006, the second on
    // 8 April 2007, the third with 2008, and the fourth applies from 1 January 2009.
    struct Case {
        int day, month, year;
        const char* table;
    } cases[] = {
        {1, 1, 2006, "JENIS_KOMODITI"},        {31, 12, 2006, "JENIS_KOMODITI"},
        {1, 1, 2007, "REF_JASA_PER178_2006"},  {1, 4, 2007, "REF_JASA_PER178_2006"},
        {8, 4, 2007, "REF_JASA_PER178_2006"},  {9, 4, 2007, "REF_JASA_PER70_2007"},
        {31, 12, 2008, "REF_JASA_PER70_2007"}, {1, 1, 2009, "REF_JASA_PMK244"},
        {1, 5, 2010, "REF_JASA_PMK244"},
    };
    CListJasaPs23 jasa;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.day).arg(c.month).arg(c.year).toStdString());
        mv::Recordset rs = jasa.rsListJasa(c.day, c.month, c.year);
        ASSERT_FALSE(rs.isNull());
        const QStringList expected = codes(c.table);
        // Without this check, two empty lists would count as a match.
        ASSERT_FALSE(expected.isEmpty());
        QStringList got;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            got << rs.value(q("KODE_KOMODITI")).toString() + u' ' + rs.value(q("NAMA_KOMODITI")).toString();
        EXPECT_EQ(got, expected);
    }
    // The four tables are told apart by what they hold.
    EXPECT_NE(codes("REF_JASA_PER70_2007"), codes("REF_JASA_PMK244"));
    EXPECT_NE(codes("REF_JASA_PER178_2006"), codes("REF_JASA_PER70_2007"));
    EXPECT_TRUE(messages->shown().isEmpty());

    // A table whose only PASAL 23 row is "00" lists nothing; a day that does
    // not exist and a missing table fail with a message.
    cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI <> '00' AND PASAL = 23"));
    ASSERT_EQ(count(q("SELECT COUNT(*) FROM REF_JASA_PMK244 WHERE PASAL = 23")), 1);
    // An empty result is a valid record set with no rows and no message, unlike the null set of
    // the two failures below, which account for the two messages counted at the end.
    EXPECT_EQ(jasa.rsListJasa(1, 5, 2009).recordCount(), 0);
    EXPECT_TRUE(jasa.rsListJasa(31, 2, 2009).isNull());
    cn.execute(q("DROP TABLE REF_JASA_PER70_2007"));
    EXPECT_TRUE(jasa.rsListJasa(1, 5, 2008).isNull());
    EXPECT_EQ(messages->shown().size(), 2);
}

}  // namespace
