// The PPh 4(2) return in the reporting file, both layouts, read back as the
// tax office reads it, and its amounts on the reporting screen.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "CLaporData.h"
#include "CSSP.h"
#include "ReportingAmounts.h"
#include "ReportingFile.h"
#include "ReportingFixture4_2.h"
#include "mv/AnsiText.h"
#include "mv/test/Locale.h"

using namespace reporting4_2;

namespace {

// The expected first line for cells2009(). After the status, the due amount and the heading items
// come thirteen groups of base, rate and tax, then the total tax 20935000, the remaining items and
// the sum of the thirteen bases. That last field is computed for the file: 1350000 + 500000 +
// 2000000000 and so on up to 3000000 give 2599850000.
const char* const kReturnLine2009 =
    "113;01;F113204;1;19675000;012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;01/04/2009;01/04/2009;0;"
    "1350000;20;255000;500000;20;100000;0;0;0;2000000000;0.5;10000000;500000000;0.1;500000;10000000;20;"
    "2000000;5000000;25;1250000;48000000;10;4800000;2000000;10;200000;12000000;10;1200000;17000000;10;"
    "480000;1000000;4;40000;3000000;2;60000;20935000;;1;0;1;1;0;0;0;0;2599850000;";

// Tests store a return with its documents and payments, export them through CLaporData into a
// temporary folder and read the file back as lines. The file name is fixed, so a test can put an
// older file there first and see whether a failed export leaves it alone.
class Reporting4_2Test : public Reporting4_2Fixture {
  protected:
    // Kind 409 is the one given a reference row here. The tests also expect the payment of kind
    // 390 in the file and in the amounts.
    Reporting4_2Test() {
        CSSP ssp;
        ssp.CreateNewRefSSP();
        EXPECT_TRUE(ssp.InsertDataNewRefSSP(q("0118;411128;409;Zuvu;PPh 4(2)")));
    }
    QTemporaryDir out;
    // The name stays that of March 2009 even when an October 2008 return is written, since the
    // export takes the path as it is given.
    QString path() const { return out.filePath(kNpwp + q("0320090F113204.csv")); }

    // The layout is chosen by the flag and not by the period, so a test can hand a stored text to
    // the content of the other layout. The amount is passed through to the fifth field of the
    // return line and is not derived from the cells.
    bool write(bool layout2009, const QString& month = q("03"), const QString& year = q("2009"),
               quint8 status = 1, double amount = 19675000) {
        CLaporData writer;
        return layout2009 ? writer.pEksporDataSPT4_2009(month, year, 0, path(), status, kNpwp, amount)
                          : writer.pEksporDataSPT4(month, year, 0, path(), status, kNpwp, amount);
    }
    // The lines of the written file, read back.
    QStringList lines() {
        const ReportingFile::Contents contents = ReportingFile::read(path());
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        QString text = mv::ansi::decode(contents.plain);
        EXPECT_TRUE(text.endsWith(q("\r\n")));
        // The final line end is cut off before splitting, as it would otherwise add an empty last
        // element and upset the line counts. Splitting on CR LF also keeps a lone LF inside its
        // line.
        text.chop(2);
        return text.split(q("\r\n"));
    }
    // With no messages the index is -1, for which value() gives an empty string instead of
    // failing.
    QString lastMessage() { return messages->texts().value(messages->texts().size() - 1); }
};

TEST_F(Reporting4_2Test, The2009FileCarriesTheReturnTheDocumentsAndThePayments) {
    store2009(cells2009());
    // Checks the stored total first, so that a wrong fixture or total is not mistaken for a fault
    // of the export.
    ASSERT_EQ(itemOf(stored(q("F113204")), 48), q("20935000")) << "JmlB5";
    addDocuments();
    // Being entered, and the lists: never written.
    addDocument(q("F113309"), q("02"), q("-"), slipText(q("F113309"), q("-"), {{q("B13"), 7}}));
    addSelfPaid(q("FSewaTnhBgn"), q("12"), q("-"), entryText(q("FSewaTnhBgn"), q("-"), {}));
    addPayments();
    addTransfer();
    ASSERT_TRUE(write(true)) << messages->texts().join(u'|').toStdString();
    const QStringList l = lines();
    // The return, then six slips and two self-paid entries, then two payments and one transfer.
    // The documents numbered "-" would raise the count.
    ASSERT_EQ(l.size(), 1 + 8 + 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], q(kReturnLine2009));
    // There are 63 fields; the semicolon that ends the line adds an empty 64th piece.
    EXPECT_EQ(l[0].split(u';').size(), 64);
    // Slips are read from storage by their number, while self-paid entries come from their own
    // store, so the number is ignored for them.
    const auto doc = [&](const char* form, const char* number, bool selfPaid = false) {
        return selfPaid ? storedSelfPaid(q(form))
                        : mv::test::datForm(cn, {kNpwp, q(form), 3, 2009, 0, q(number)});
    };
    // A document's stored text is copied unchanged behind its prefix. This form gets one more
    // field, the sum of its gross amounts.
    EXPECT_EQ(l[1], q("113;02;F113309;") + doc("F113309", "000042/PPH4") + q(";5000000;"));
    EXPECT_EQ(l[2], q("113;03;F113310;") + doc("F113310", "000043/PPH4") + q(";1800000;"));
    EXPECT_EQ(l[3], q("113;04;F113311;") + doc("F113311", "000045/PPH4") + q(";2500000000;"));
    // The rent slip, like the bond slip and the self-paid rent entry below, ends with its own text
    // and gets no sum.
    EXPECT_EQ(l[4], q("113;05;F113312;") + doc("F113312", "000046/PPH4") + q(";"));
    EXPECT_EQ(l[5], q("113;06;F113316;") + doc("F113316", "000047/PPH4") + q(";17000000;"));
    EXPECT_EQ(l[6], q("113;07;F113317;") + doc("F113317", "000044/PPH4") + q(";"));
    EXPECT_EQ(l[7], q("113;12;FSewaTnhBgn;") + doc("FSewaTnhBgn", "", true) + q(";"));
    EXPECT_TRUE(l[8].startsWith(q("113;14;FJasaKonstruksi;"))) << l[8].toStdString();
    // The 390 payment is reported, as the recount counts it.
    EXPECT_TRUE(l[9].startsWith(q("113;SSP4;3;2009;N1;"))) << l[9].toStdString();
    EXPECT_TRUE(l[10].startsWith(q("113;SSP4;3;2009;N2;"))) << l[10].toStdString();
    EXPECT_TRUE(l[10].endsWith(q(";390;"))) << l[10].toStdString();
    EXPECT_TRUE(l[11].startsWith(q("113;PBK4;3;2009;PBK-1;"))) << l[11].toStdString();

    // The tax office's reader gets the same bytes.
    QProcess tool;
    // A separate program reads the file, so the comparison does not rest on the process that wrote
    // it. Its output must equal the plain content byte for byte.
    tool.start(q(MORVANE_READREPORT), {path()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), ReportingFile::read(path()).plain);
}

TEST_F(Reporting4_2Test, TheReturnLineIsTheSameUnderADecimalCommaLocale) {
    store2009(cells2009());
    ASSERT_TRUE(write(true));
    const QByteArray plain = ReportingFile::read(path()).plain;
    // The first export ran before this locale was set. Rates such as 0.5 and 0.1 would become 0,5
    // and 0,1 if the line followed the display locale.
    mv::test::DisplayLocale comma("de_DE");
    ASSERT_TRUE(write(true));
    EXPECT_EQ(ReportingFile::read(path()).plain, plain);
    EXPECT_EQ(lines().value(0), q(kReturnLine2009));
}

// A document that cannot be written stops the file, names itself, and an
// older file of the name keeps its bytes.
TEST_F(Reporting4_2Test, ADocumentThatCannotBeWrittenStopsTheFile) {
    // The message is compared by its ending, which names the document as form and number. The
    // return itself carries "-" as its number.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"older text handed to the 2009 content",
         [this] {
             // The first 56 of the 107 items have the length of an older return, but here they go
             // to the 2009 export, which must refuse them by their count.
             const QStringList it = stored(q("F113204")).split(u';').mid(0, 56);
             cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113204'"),
                        {it.join(u';')});
         },
         "Jumlah Item Data SPT Tidak Sesuai Dengan Layout SPT [F113204 -]"},
        {"an empty gross cell of position 62",
         [this] {
             QStringList it = stored(q("F113204")).split(u';');
             it[83] = QString();  // B8B31
             cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113204'"),
                        {it.join(u';')});
         },
         " [F113204 -]"},
        {"a lottery slip of 27 items, its sixth gross missing",
         [this] { addDocument(q("F113309"), q("02"), q("000042/PPH4"), QStringList(27, q("0")).join(u';')); },
         " [F113309 000042/PPH4]"},
        {"an interest slip with abc at item 25",
         [this] {
             // Index 25 counts from 0. The text has the right number of items, so the refusal
             // comes from a value that is not a number.
             QStringList it = slipText(q("F113310"), q("000043/PPH4"), {}).split(u';');
             it[25] = q("abc");
             addDocument(q("F113310"), q("03"), q("000043/PPH4"), it.join(u';'));
         },
         " [F113310 000043/PPH4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left a damaged return or slip behind, so each case starts from an empty
        // table.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        store2009(cells2009());
        {
            // The inner block closes the file, so its bytes are on disk before the export touches
            // the same path.
            QFile older(path());
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        c.arrange();
        messages->clear();
        EXPECT_FALSE(write(true));
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(lastMessage().endsWith(q(c.message))) << lastMessage().toStdString();
        QFile older(path());
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        // The old bytes can survive only if nothing is written to the target until each document
        // has been converted.
        EXPECT_EQ(older.readAll(), QByteArray("older"));
    }
}

TEST_F(Reporting4_2Test, ACrLfInAnAddressGoesALoneLfStays) {
    store2009(cells2009());
    // The address is replaced in the finished slip text. A CR LF left in it would split the record
    // into two lines of the file, so it is removed and JL and TEST run together; the lone LF does
    // not end a line and stays.
    addDocument(q("F113312"), q("05"), q("000046/PPH4"),
                slipText(q("F113312"), q("000046/PPH4"), {{q("KD_PEMOTONG"), 1}})
                    .replace(q("JL TEST 2"), q("JL\r\nTEST\n2")));
    ASSERT_TRUE(write(true)) << messages->texts().join(u'|').toStdString();
    const QStringList l = lines();
    ASSERT_GE(l.size(), 2);
    EXPECT_TRUE(l[1].contains(q("JLTEST\n2"))) << l[1].toStdString();
}

TEST_F(Reporting4_2Test, EveryFailedStatementKeepsTheOlderFile) {
    store2009(cells2009());
    addDocuments();
    addPayments();
    {
        QFile older(path());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    const int faults = mv::test::sweepFaults(
        *messages,
        [&] {
            // Latin-1 maps each byte to one character, so comparing these strings compares the
            // file's bytes.
            QFile f(path());
            f.open(QIODevice::ReadOnly);
            return QStringList{QString::fromLatin1(f.readAll())};
        },
        [&] { return write(true); });
    // The state watched here is the file and not the database. The bound ensures that the sweep
    // failed several statements, those reading the documents and payments among them.
    EXPECT_GT(faults, 2);
}

TEST_F(Reporting4_2Test, TheOlderLineCarriesTheStoredTextWhole) {
    storeOlder(cellsOlder());
    const QString text = stored(q("F113204"), 10, 2008);
    ASSERT_EQ(text.split(u';').size(), 56);
    ASSERT_TRUE(write(false, q("10"), q("2008"), 1, 19615000)) << messages->texts().join(u'|').toStdString();
    const QStringList l = lines();
    // Five fields in front, the 56 stored items and the gross sum behind make 62 fields, and the
    // final semicolon makes 63 pieces. The amount is 20875000 - 1200000 - 60000 = 19615000.
    EXPECT_EQ(l[0], q("113;01;F113204;1;19615000;") + text + q(";2599800000;"));
    EXPECT_EQ(l[0].split(u';').size(), 63);

    // A null total means that the export must refuse the text. Surplus items are accepted and
    // copied, but the 44 items of the third case end at index 43 and lack the last base at 44, and
    // item 41 of the last case is itself a base.
    struct Case {
        const char* what;
        int items;
        int emptied;  // an item made empty, or -1
        const char* total;
    } cases[] = {
        {"only B73", 56, -1, "600000"},
        {"60 items", 60, -1, "2599800000"},
        {"44 items", 44, -1, nullptr},
        {"item 41 empty", 56, 41, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList it = text.split(u';');
        // Wrapped in QByteArray so that the characters are compared; == on two char pointers would
        // compare addresses.
        if (c.total && QByteArray(c.total) == "600000") {
            // The thirteen base items stand at every third index from 8 to 44. With the others at
            // 0 the sum is the 600000 of item 38 alone.
            for (int i : {8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44}) it[i] = q("0");
            it[38] = q("600000");
        }
        while (it.size() < c.items) it << q("7");
        // The list is first filled up with 7s and then cut, so the same two steps serve the longer
        // and the shorter case.
        it = it.mid(0, c.items);
        if (c.emptied >= 0) it[c.emptied] = QString();
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113204'"), {it.join(u';')});
        messages->clear();
        // Without this the file of the case before would still be there, and the check that a
        // refusal writes nothing would fail.
        QFile::remove(path());
        const bool written = write(false, q("10"), q("2008"));
        EXPECT_EQ(written, c.total != nullptr) << messages->texts().join(u'|').toStdString();
        if (c.total) {
            EXPECT_EQ(lines()[0], q("113;01;F113204;1;19675000;") + it.join(u';') + u';' + q(c.total) + u';');
        } else {
            EXPECT_TRUE(lastMessage().endsWith(q(" [F113204 -]"))) << lastMessage().toStdString();
            EXPECT_FALSE(QFile::exists(path()));
        }
    }
}

TEST_F(Reporting4_2Test, TheOlderFileCarriesTheDocumentsAsThe2009One) {
    storeOlder(cellsOlder());
    addDocuments(10, 2008);
    ASSERT_TRUE(write(false, q("10"), q("2008"))) << messages->texts().join(u'|').toStdString();
    const QStringList l = lines();
    // One return line and eight documents, as no payments are stored in this test.
    ASSERT_EQ(l.size(), 9);
    EXPECT_TRUE(l[1].startsWith(q("113;02;F113309;")) && l[1].endsWith(q(";5000000;")));
    EXPECT_TRUE(l[6].startsWith(q("113;07;F113317;")));
    EXPECT_TRUE(l[8].startsWith(q("113;14;FJasaKonstruksi;")));
}

// ---------------------------------------------------------------------------
// The reporting screen's amounts

class Amounts4_2Test : public Reporting4_2Fixture {
  protected:
    // The month and year go in twice, as numbers and as text with the month in two digits. An
    // empty result means that the return could not be weighed.
    std::optional<ReturnAmounts> amounts(int month = 3, int year = 2009, int corr = 0) {
        auto a = ReportingAmounts::instance().create(q("F113204"));
        EXPECT_TRUE(a);
        return a->compute(kNpwp, month, year, corr, q("%1").arg(month, 2, 10, QLatin1Char('0')),
                          QString::number(year));
    }
    // Every cell the screen weighs 0 but those given.
    static QVariantMap zero2009(QVariantMap cells) {
        // The cells have to be filled one by one, because an empty one makes the whole return
        // unweighable instead of counting as 0. Cells given by the caller are left alone.
        for (const char* c : {"B1a51_2", "B1a52_2", "B1b5_2", "B1C5_2", "B2a5", "B2b5", "B35",   "B45",
                              "B55",     "B6a5",    "B6b5",   "B7A5",   "B7B5", "B7C5", "B8A51", "B8B51",
                              "B8C51",   "B8A52",   "B8B52",  "B8C52",  "B9A5", "B9B5", "B9C5"})
            if (!cells.contains(q(c))) cells.insert(q(c), 0);
        return cells;
    }
};

TEST_F(Amounts4_2Test, TheScreenWeighsTheDueTaxPaymentsAndNil) {
    store2009(cells2009());
    addPayments();
    std::optional<ReturnAmounts> a = amounts();
    ASSERT_TRUE(a) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(a->dueTax, 19675000);
    EXPECT_EQ(a->ssp, 19675000);  // the 390 payment counted
    EXPECT_EQ(a->pbk, 0);
    EXPECT_FALSE(a->nil);
    // The payment of kind 390 is 675000. Without it the payments fall short of the due tax by just
    // that amount.
    cn.execute(q("DELETE FROM datSSP WHERE KdJnsStr = '390'"));
    a = amounts();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dueTax - a->ssp, 675000);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Amounts4_2Test, TheDueTaxLeavesOutTaxWithheldElsewhere) {
    struct Case {
        const char* what;
        QVariantMap cells;
        double due;
        bool nil;
    } cases[] = {
        {"line 8(2) withheld elsewhere",
         zero2009({{q("B8A52"), 100000}, {q("B8B52"), 100000}, {q("B8C52"), 100000}}), 0, true},
        {"a self-paid construction entry", zero2009({{q("B8B51"), 40000}}), 40000, false},
        {"line 6b alone", zero2009({{q("B6b5"), 50000}}), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        store2009(c.cells);
        const std::optional<ReturnAmounts> a = amounts();
        ASSERT_TRUE(a) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(a->dueTax, c.due);
        EXPECT_EQ(a->nil, c.nil);
    }
}

TEST_F(Amounts4_2Test, TheOlderReturnIsWeighedByItsOwnCells) {
    QVariantMap cells;
    for (const char* c :
         {"B1a51", "B1a52", "B1b5", "B2a5", "B2b5", "B35", "B45", "B55", "B6a5", "B75", "B8a5"})
        cells.insert(q(c), 0);
    cells.insert(q("B6b5"), 60000);
    cells.insert(q("B8b5"), 50000);
    storeOlder(cells);
    CF113204 ret;
    ASSERT_TRUE(load(ret, 10, 2008));
    // The taxes add up to 60000 + 50000 = 110000, but the total is set to 100000. Taking both
    // lines off that total would give -10000, while a due tax of 0 is expected.
    ret.rs4_2Form().setValue(q("JmlB5"), 100000);  // as a return stored before the totals
    // The amounts are computed from the stored return, so the changed total has to be saved first.
    ASSERT_TRUE(ret.pUpdate());
    std::optional<ReturnAmounts> a = amounts(10, 2008);
    ASSERT_TRUE(a) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(a->dueTax, 0);
    EXPECT_TRUE(a->nil);

    // A 12/2008 return stored with 56 items is weighed as the older one.
    storeOlder(cellsOlder(), 12, 2008);
    a = amounts(12, 2008);
    ASSERT_TRUE(a) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(a->dueTax, 20875000 - 1200000 - 60000);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// An empty cell is a damaged return, never read as 0; a missing return or
// a failed payment total: one message, no amounts.
TEST_F(Amounts4_2Test, AReturnThatCannotBeWeighedIsNotReportable) {
    struct Case {
        const char* what;
        int month, year;
        int item;  // emptied item of the stored text (from 0), or -1
        int corr = 0;
        bool failSsp = false;
    } cases[] = {
        {"2009, empty B6b5", 3, 2009, 37},
        {"2009, empty B45", 3, 2009, 28},
        {"older, empty JmlB5", 10, 2008, 47},
        {"a correction not stored", 3, 2009, -1, 1},
        {"the SSP total failing", 3, 2009, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        if (c.year == 2009)
            store2009(cells2009());
        else
            storeOlder(cellsOlder());
        if (c.item >= 0) {
            // The item is emptied in the stored text, after the return was saved in good order, so
            // the damage is first met when the amounts are computed.
            QStringList it = stored(q("F113204"), c.month, c.year).split(u';');
            it[c.item] = QString();
            cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113204'"), {it.join(u';')});
        }
        // Makes the payment total fail while the return itself is sound. The result must then be
        // no amounts at all, not a return that looks unpaid.
        if (c.failSsp) mv::FaultInjection::failTable(q("datSSP"), true);
        messages->clear();
        EXPECT_FALSE(amounts(c.month, c.year, c.corr));
        // Lifted before the next case, so that a fault set for one case does not reach the ones
        // that follow.
        mv::FaultInjection::clear();
        EXPECT_EQ(messages->texts().size(), 1) << messages->texts().join(u'|').toStdString();
    }
}

}  // namespace

namespace {

TEST_F(Reporting4_2Test, AFolderThatDoesNotExistWritesNothing) {
    store2009(cells2009());
    CLaporData writer;
    // The temporary folder exists but its subfolder does not. The export must not create it: it
    // refuses with the message about the location and leaves no file.
    const QString file = out.filePath(q("missing/") + kNpwp + q("0320090F113204.csv"));
    EXPECT_FALSE(writer.pEksporDataSPT4_2009(q("03"), q("2009"), 0, file, 1, kNpwp, 0));
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->texts().first(),
              q("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan"));
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
