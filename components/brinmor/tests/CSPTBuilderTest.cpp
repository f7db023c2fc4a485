#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "CSPTBuilder.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

class Builder : public ::testing::Test {
  protected:
    void SetUp() override {
        conn = db.connection();
        addSchema(
            QStringLiteral("T4"),
            QStringLiteral(
                "Shape Append  NEW adVarChar(15) AS NPWP, NEW adDouble AS B13,NEW adInteger AS MS_PAJAK, "
                "NEW adDate AS  TGL"));
        addSchema(QStringLiteral("T3"),
                  QStringLiteral(
                      "Shape Append NEW adVarChar(10) AS A, NEW adVarChar(10) AS B, NEW adVarChar(10) AS C"));
        addSchema(QStringLiteral("T1"), QStringLiteral("Shape Append NEW adDouble AS X"));
    }
    void addSchema(const QString& name, const QString& text) {
        conn.execute(QStringLiteral("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                     {name, text});
    }
    // Source rows as a disconnected set with a DAT_FORM column.
    static Recordset source(const QVariantList& datForms) {
        Recordset rs = Recordset::fromFields({{QStringLiteral("DAT_FORM"), FieldType::Text, 0}});
        for (const QVariant& d : datForms) {
            rs.addNew();
            rs.setValue(0, d);
            rs.update();
        }
        rs.moveFirst();
        return rs;
    }

    test::TempDatabase db;
    Connection conn;
    ScopedScriptedMessages messages;
    CSPTBuilder builder;
};

TEST_F(Builder, ParsesSchemaTextsLooselySpaced) {
    const auto fields =
        FormSchema::parse(QStringLiteral("SHAPE APPEND NEW adVarChar(15) AS NPWP,  NEW adInteger AS MS_PAJAK "
                                         ", NEW adDouble AS B13, NEW adDate AS TGL"));
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0].size, 15);
    EXPECT_EQ(fields[1].name, QStringLiteral("MS_PAJAK"));
    EXPECT_EQ(fields[2].type, FieldType::Double);
    EXPECT_EQ(fields[3].type, FieldType::Date);
    EXPECT_THROW(FormSchema::parse(QStringLiteral("NEW adDouble AS X")), Error);
    EXPECT_THROW(FormSchema::parse(QStringLiteral("Shape Append NEW adGuid AS X")), Error);
}

struct FillCase {
    const char* schema;
    QVariantList datForms;
    int records;                 // -1: no object
    QList<QVariantList> values;  // of the last record, by field; invalid = Null
    int messages;
};

TEST_F(Builder, FillCases) {
    const QVariant N;  // Null
    const FillCase cases[] = {
        {"T4", {}, 0, {}, 0},
        {"T4", {QString()}, 1, {{N, N, N, N}}, 0},  // the empty text: one record, every field Null
        {"T4",
         {QStringLiteral("012345678901000;1500.5")},
         1,
         {{QStringLiteral("012345678901000"), 1500.5, N, N}},
         0},
        {"T3",
         {QStringLiteral("a;b;c;d;e")},
         1,
         {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
         0},
        {"T3", {QStringLiteral("a;;c")}, 1, {{QStringLiteral("a"), N, QStringLiteral("c")}}, 0},
        {"T3", {QStringLiteral("a;b;")}, 1, {{QStringLiteral("a"), QStringLiteral("b"), N}}, 0},
        {"T4", {QStringLiteral("x;1;2;01/02/2009"), N, QStringLiteral("y")}, -1, {}, 0},  // a Null DAT_FORM
        {"T4", {QStringLiteral("x;abc")}, -1, {}, 2},    // letters in a number: shown twice
        {"T1", {QStringLiteral("0,3")}, 1, {{0.3}}, 0},  // older texts with a decimal comma
        {"T4",
         {QStringLiteral("a;1"), QStringLiteral("b;2;3;31/12/2008 10:30:00")},
         2,
         {{QStringLiteral("b"), 2.0, 3, QDateTime(QDate(2008, 12, 31), QTime(10, 30), Qt::UTC)}},
         0},
        {"NOPE", {QStringLiteral("a")}, -1, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.schema) + " " +
                     QVariant(c.datForms).toStringList().join(u'|').toStdString());
        messages->clear();
        Recordset src = source(c.datForms);
        const Recordset rs = builder.pBuildSPT(QString::fromLatin1(c.schema), src);
        EXPECT_EQ(messages->shown().size(), c.messages);
        if (c.records < 0) {
            EXPECT_TRUE(rs.isNull());
            continue;
        }
        ASSERT_FALSE(rs.isNull());
        EXPECT_EQ(rs.recordCount(), c.records);
        EXPECT_TRUE(src.eof());
        if (c.records == 0) {
            EXPECT_EQ(rs.fieldCount(), 4);
            continue;
        }
        EXPECT_EQ(rs.position(), c.records - 1);  // left on the record of the last row
        const QVariantList& want = c.values[0];
        for (int i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            if (!want[i].isValid())
                EXPECT_TRUE(rs.value(i).isNull());
            else
                EXPECT_EQ(rs.value(i), want[i]);
        }
    }
}

TEST_F(Builder, ConvertsNullsAndEmptyTextsToEmptyItems) {
    Recordset src = source({QString()});
    Recordset rs = builder.pBuildSPT(QStringLiteral("T3"), src);
    EXPECT_EQ(builder.pConvertToString(rs), QStringLiteral(";;"));
    rs.setValue(1, QString());
    EXPECT_EQ(builder.pConvertToString(rs), QStringLiteral(";;"));
    Recordset one = source({QStringLiteral("2.5")});
    EXPECT_EQ(builder.pConvertToString(builder.pBuildSPT(QStringLiteral("T1"), one)), QStringLiteral("2.5"));
}

TEST_F(Builder, RefusesAValueTheTextCannotHold) {
    Recordset src = source({QString()});
    Recordset rs = builder.pBuildSPT(QStringLiteral("T3"), src);
    rs.setValue(0, QStringLiteral("a;b"));
    EXPECT_THROW(builder.pConvertToString(rs), Error);
    rs.setValue(0, QStringLiteral("a\r\nb"));
    EXPECT_THROW(builder.pConvertToString(rs), Error);
    EXPECT_TRUE(messages->shown().isEmpty());  // passed on to the caller, not shown
    EXPECT_THROW(builder.pConvertToString(Recordset::fromFields({{QStringLiteral("A")}})),
                 Error);  // no current record
}

TEST_F(Builder, SchemaCacheFollowsWritesToTheSchemaTable) {
    Recordset src = source({QStringLiteral("1;2")});
    EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 1);
    conn.execute(QStringLiteral("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = 'T1'"),
                 {QStringLiteral("Shape Append NEW adDouble AS X, NEW adDouble AS Y")});
    src.moveFirst();
    EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 2);
}

TEST_F(Builder, SchemaCacheForgetsWhatARolledBackActionWrote) {
    Recordset src = source({QStringLiteral("1;2")});
    {
        ActionScope scope;
        conn.execute(QStringLiteral("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = 'T1'"),
                     {QStringLiteral("Shape Append NEW adDouble AS X, NEW adDouble AS Y")});
        EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 2);
        scope.rollback();
    }
    src.moveFirst();
    EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 1);
}

TEST_F(Builder, SchemaCacheForgetsTheSchemasOfAReplacedFile) {
    // A restored file whose schema of T1 differs from the open one's.
    conn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString restored = db.folder() + QStringLiteral("/restored.db");
    ASSERT_TRUE(QFile::copy(db.file(), restored));
    Connection::openFile(restored).execute(
        QStringLiteral("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = 'T1'"),
        {QStringLiteral("Shape Append NEW adDouble AS X, NEW adDouble AS Y")});
    Connection::closeAllOn(restored);
    Recordset src = source({QStringLiteral("1;2")});
    EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 1);

    Connection::closeAllOn(db.file());
    ASSERT_EQ(std::rename(restored.toLocal8Bit().constData(), db.file().toLocal8Bit().constData()), 0);
    src.moveFirst();
    EXPECT_EQ(builder.pBuildSPT(QStringLiteral("T1"), src).fieldCount(), 2);
}

// Another program's write of a schema (an upgrade run by a newer program on a
// shared file) is seen by the next look, inside an action or outside one,
// also when this program closed every connection and opened a new one in
// between: a new connection's data version may stand where the old one's did.
TEST_F(Builder, SchemaCacheSeesAnotherProgramsWrites) {
    const QString file = db.file();
    const auto fieldsOfT1 = [&](bool inAction) {
        std::optional<ActionScope> scope;
        if (inAction) scope.emplace();
        return FormSchema::fields(conn, QStringLiteral("T1")).size();
    };
    const auto otherProgramGivesT1 = [&](const char* fields) {
        return test::secondProgramRuns(
            file, QStringLiteral("UPDATE refSchForm SET FrmSchema = ? WHERE NmForm = 'T1'"),
            {QStringLiteral("Shape Append ") + QLatin1StringView(fields)});
    };
    for (const bool inAction : {false, true}) {
        SCOPED_TRACE(inAction ? "in an action" : "outside any action");
        conn = {};
        conn = db.connection();
        ASSERT_EQ(otherProgramGivesT1("NEW adDouble AS X"), QString());
        EXPECT_EQ(fieldsOfT1(inAction), 1);
        EXPECT_EQ(fieldsOfT1(inAction), 1);

        conn = {};  // the last object holding the connection goes
        ASSERT_EQ(otherProgramGivesT1("NEW adDouble AS X, NEW adDouble AS Y"), QString());
        conn = db.connection();
        EXPECT_EQ(fieldsOfT1(inAction), 2);

        ASSERT_EQ(otherProgramGivesT1("NEW adDouble AS X, NEW adDouble AS Y, NEW adDouble AS Z"), QString());
        EXPECT_EQ(fieldsOfT1(inAction), 3);
    }
}

// A kept record handed out for a text must be the record reading the text
// gives, down to the last bit: the save after it joins it back into what is
// stored.
class BuilderKeep : public Builder {
  protected:
    static constexpr const char* kSchema =
        "Shape Append NEW adVarChar(15) AS NPWP, NEW adDouble AS A, NEW adDouble AS B, NEW adInteger AS N, "
        "NEW adDate AS TGL, NEW adBoolean AS OK, NEW adVarChar(20) AS NM, NEW adDouble AS C";
    void SetUp() override {
        Builder::SetUp();
        addSchema(QStringLiteral("K"), QString::fromLatin1(kSchema));
    }
    // The record of `text` as reading it gives: by a schema of the same
    // fields whose field list no keep has seen (one more blank at its end).
    Recordset read(const QString& text) {
        static int twins = 0;
        const QString name = QStringLiteral("P%1").arg(++twins);
        addSchema(name, QString::fromLatin1(kSchema) + QString(twins, u' '));
        Recordset src = source({text});
        const quint64 before = CSPTBuilder::textsRead();
        Recordset rs = builder.pBuildSPT(name, src);
        EXPECT_EQ(CSPTBuilder::textsRead(), before + 1) << "the twin schema's text was not read";
        return rs;
    }
    // The record of `text` by the kept schema, and whether it was read.
    Recordset build(const QVariantList& texts, bool* wasRead = nullptr) {
        Recordset src = source(texts);
        const quint64 before = CSPTBuilder::textsRead();
        Recordset rs = builder.pBuildSPT(QStringLiteral("K"), src);
        if (wasRead) *wasRead = CSPTBuilder::textsRead() != before;
        EXPECT_TRUE(rs.isNull() || src.eof());
        return rs;
    }
    // Same records, fields, position, types, Null and Empty, numbers to
    // their bits, dates to their millisecond and time spec.
    static void expectSameRecords(Recordset got, Recordset want) {
        ASSERT_EQ(got.isNull(), want.isNull());
        if (got.isNull()) return;
        ASSERT_EQ(got.recordCount(), want.recordCount());
        ASSERT_EQ(got.fieldCount(), want.fieldCount());
        EXPECT_EQ(got.position(), want.position());
        EXPECT_EQ(got.bof(), want.bof());
        EXPECT_EQ(got.eof(), want.eof());
        EXPECT_EQ(got.editing(), want.editing());
        const int at = got.position();
        for (int r = 0; r < got.recordCount(); ++r) {
            got.setPosition(r);
            want.setPosition(r);
            for (int i = 0; i < got.fieldCount(); ++i) {
                SCOPED_TRACE(testing::Message() << "record " << r << ", field " << i);
                EXPECT_EQ(got.field(i).name, want.field(i).name);
                const QVariant g = got.value(i), w = want.value(i);
                ASSERT_EQ(g.typeId(), w.typeId());
                EXPECT_EQ(vb::IsNull(g), vb::IsNull(w));
                EXPECT_EQ(vb::IsEmpty(g), vb::IsEmpty(w));
                EXPECT_EQ(g.isValid(), w.isValid());
                if (g.typeId() == QMetaType::Double)
                    EXPECT_EQ(std::bit_cast<quint64>(g.toDouble()), std::bit_cast<quint64>(w.toDouble()))
                        << g.toDouble() << " against " << w.toDouble();
                else if (g.typeId() == QMetaType::QDateTime) {
                    EXPECT_EQ(g.toDateTime(), w.toDateTime());
                    EXPECT_EQ(g.toDateTime().timeSpec(), w.toDateTime().timeSpec());
                    EXPECT_EQ(g.toDateTime().time().msec(), w.toDateTime().time().msec());
                } else
                    EXPECT_EQ(g, w);
            }
        }
        if (at >= 0) got.setPosition(at);
        if (at >= 0) want.setPosition(at);
    }
};

TEST_F(BuilderKeep, AReadTextReadsAgainFromTheKeepAsItsReadingGives) {
    const QString texts[] = {
        QStringLiteral("012345678901000;1500.5;0;3;01/04/2009;True;nama;-2.75"),
        QStringLiteral(";;;;;;;"),
        QString(),
        QStringLiteral("x;0,3;1E+14;-7;31/12/2008 23:59:01;False;;0.333333333333333"),
        QStringLiteral("x;1500.5"),  // fewer items than fields
        QStringLiteral("a;1;2;3;01/01/2009;0;b;4;more;items"),
        QStringLiteral("x;-0;999999999999999;;01/02/2009 9:05:00;-1;;1.5E-05"),
        QStringLiteral("012345678901000;1500.5;0;3;01/04/2009;True;nama;-2.74"),  // one digit from the first
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        bool wasRead = false;
        const Recordset first = build({text}, &wasRead);
        EXPECT_TRUE(wasRead) << "a text other than the kept one must be read";
        const Recordset again = build({text}, &wasRead);
        EXPECT_FALSE(wasRead) << "the kept text was read again";
        EXPECT_FALSE(again.sameAs(first));
        expectSameRecords(again, read(text));
        expectSameRecords(first, read(text));
    }
    // Several rows of one text: each row gets a record of its own.
    const QString one = texts[0];
    expectSameRecords(build({one, one, texts[3], one}), [&] {
        Recordset src = source({one, one, texts[3], one});
        addSchema(QStringLiteral("ROWS"), QString::fromLatin1(kSchema) + QStringLiteral("   \t"));
        return builder.pBuildSPT(QStringLiteral("ROWS"), src);
    }());
}

TEST_F(BuilderKeep, AJoinedTextReadsBackFromTheKeepAsItsReadingGives) {
    const QVariant N;  // Null
    struct Case {
        const char* why;
        QVariantList values;  // set field by field on a record read from an empty text
    };
    const Case cases[] = {
        {"whole amounts",
         {QStringLiteral("012345678901000"), 1500000.0, 0.0, 3, QDate(2009, 4, 1), true,
          QStringLiteral("nama"), 999999999999999.0}},
        {"fractions", {N, 0.1 + 0.2, 1.0 / 3.0, 7, N, false, N, -2.75}},
        {"tiny and negative nought", {N, 1.5e-5, -0.0, -12, N, N, N, 1e-300}},
        {"empty texts and Nulls", {QString(), N, N, N, N, N, QStringLiteral(""), N}},
        {"a time with milliseconds",
         {N, N, N, N, QDateTime(QDate(2008, 12, 31), QTime(23, 59, 1, 500), Qt::UTC), N, N, N}},
        {"a local time", {N, N, N, N, QDateTime(QDate(2009, 1, 2), QTime(9, 5), Qt::LocalTime), N, N, N}},
        {"a date at midnight", {N, N, N, N, QDateTime(QDate(2009, 1, 2), QTime(0, 0), Qt::UTC), N, N, N}},
        {"text as numbers", {QStringLiteral("1"), QStringLiteral("2,5"), 4, QStringLiteral("5"), N, 1, 7, N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Recordset record = build({QString()});
        for (int i = 0; i < c.values.size(); ++i) record.setValue(i, c.values[i]);
        const QString text = builder.pConvertToString(record);
        bool wasRead = true;
        const Recordset back = build({text}, &wasRead);
        EXPECT_FALSE(wasRead) << "the joined text was read again";
        expectSameRecords(back, read(text));
        EXPECT_EQ(builder.pConvertToString(back), text);
        // The record joined again with one amount changed, its other items
        // copied from its join before: kept as its reading gives too.
        EXPECT_EQ(builder.pConvertToString(record), text);
        record.setValue(7, 4.125);
        const QString edited = builder.pConvertToString(record);
        const Recordset again = build({edited}, &wasRead);
        EXPECT_FALSE(wasRead) << "the joined text was read again";
        expectSameRecords(again, read(edited));
    }
}

TEST_F(BuilderKeep, AJoinedTextTheReadingRefusesIsReadAgain) {
    // A record made by hand may hold a text longer than its field: reading
    // its text refuses it, and so must the build.
    Recordset record = build({QString()});
    Recordset made = Recordset::fromFields(record.fields());
    made.appendRecord({QStringLiteral("0123456789012345678")});
    const QString text = builder.pConvertToString(made);
    bool wasRead = false;
    EXPECT_TRUE(build({text}, &wasRead).isNull());
    EXPECT_TRUE(wasRead);
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(BuilderKeep, ARecordFromTheKeepSharesNothingWithIt) {
    const QString text = QStringLiteral("x;1;2;3;01/04/2009;True;nama;4");
    Recordset first = build({text});
    Recordset second = build({text});
    second.setValue(1, 99.0);
    second.setValue(6, QStringLiteral("lain"));
    second.setValue(4, QDate(2010, 1, 1));
    second.update();
    EXPECT_EQ(first.value(1).toDouble(), 1.0);
    second.cancelUpdate();
    Recordset third = build({text});
    third.addNew();
    third.cancelUpdate();
    expectSameRecords(build({text}), read(text));
    expectSameRecords(first, read(text));
    // What the build's caller joins is kept: a record taken from the keep
    // and changed afterwards leaves what was kept alone.
    Recordset joined = build({text});
    joined.setValue(1, 5.0);
    const QString changed = builder.pConvertToString(joined);
    joined.setValue(1, 6.0);
    expectSameRecords(build({changed}), read(changed));
}

TEST_F(BuilderKeep, ARecordGivenTheKeptValuesLeavesTheKeepAsItsTextReads) {
    // A save's return: joined, its record gone, built again from its text
    // by the next save, changed and joined again.
    const QVariantList values{
        QStringLiteral("012345678901000"), 1500.5, 1.0 / 3.0, 3, QDate(2009, 4, 1), true, QString(), 2.0};
    QString text;
    {
        Recordset saved = build({QString()});
        for (int i = 0; i < values.size(); ++i) saved.setValue(i, values[i]);
        text = builder.pConvertToString(saved);
    }
    bool wasRead = true;
    Recordset next = build({text}, &wasRead);
    EXPECT_FALSE(wasRead) << "the joined text was read again";
    expectSameRecords(next, read(text));
    next.setValue(1, 99.0);
    next.setValue(6, QStringLiteral("lain"));
    next.setValue(4, QDate(2010, 1, 1));
    expectSameRecords(build({text}), read(text));
    // Its join takes what it can from the text joined before.
    Recordset alone = read(text);
    alone.setValue(1, 99.0);
    alone.setValue(6, QStringLiteral("lain"));
    alone.setValue(4, QDate(2010, 1, 1));
    const QString changed = builder.pConvertToString(next);
    EXPECT_EQ(changed, builder.pConvertToString(alone));
    next.setValue(2, 4.0);
    expectSameRecords(build({changed}, &wasRead), read(changed));
    EXPECT_FALSE(wasRead) << "the joined text was read again";
    EXPECT_EQ(builder.pConvertToString(next), [&] {
        alone.setValue(2, 4.0);
        return builder.pConvertToString(alone);
    }());
}

TEST_F(BuilderKeep, TheTextJoinedLastIsKeptBesideTheTextReadLast) {
    // As a save does: a slip is saved, the next one is read as it was
    // started, then saved; its list's text is read again as it was saved.
    Recordset saved = build({QString()});
    const QVariantList values{QStringLiteral("012345678901000"),
                              1500.5,
                              0.0,
                              3,
                              QDate(2009, 4, 1),
                              true,
                              QStringLiteral("nama"),
                              2.0};
    for (int i = 0; i < values.size(); ++i) saved.setValue(i, values[i]);
    const QString joined = builder.pConvertToString(saved);
    const QString started = QStringLiteral("012345678901000;0;0;3;01/04/2009;True;;0");
    bool wasRead = false;
    Recordset next = build({started}, &wasRead);
    EXPECT_TRUE(wasRead);
    expectSameRecords(build({joined}, &wasRead), read(joined));
    EXPECT_FALSE(wasRead) << "the joined text was read again after another text was read";
    build({started}, &wasRead);
    EXPECT_FALSE(wasRead) << "the text read was read again after the joined one was built";
    // Its join, which takes what it can from the text joined before, is
    // what a join of its own writes.
    Recordset alone = read(started);
    for (Recordset* r : {&next, &alone}) {
        r->setValue(1, 1750.25);
        r->setValue(6, QStringLiteral("nama"));
    }
    EXPECT_EQ(builder.pConvertToString(next), builder.pConvertToString(alone));
}

// The same text comes back whatever the machine's number settings.
class BuilderLocale : public Builder, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuilderLocale, RoundTripsALongRecord) {
    QStringList items{QStringLiteral("Shape Append NEW adVarChar(15) AS NPWP")};
    QStringList values{QStringLiteral("012345678901000")};
    for (int i = 0; i < 40; ++i) {
        items << QStringLiteral("NEW adDouble AS D%1").arg(i);
        static const char* samples[] = {"0.3", "1500000",          "-2.75", "0.333333333333333", "1.5E-05",
                                        "",    "12345678901234.5", "0"};
        values << QString::fromLatin1(samples[i % 8]);
    }
    items << QStringLiteral("NEW adInteger AS MS_PAJAK") << QStringLiteral("NEW adDate AS TGL")
          << QStringLiteral("NEW adDate AS TGL2") << QStringLiteral("NEW adVarChar(50) AS NM");
    values << QStringLiteral("12") << QStringLiteral("01/04/2009") << QStringLiteral("31/12/2008 23:59:01")
           << QString();
    addSchema(QStringLiteral("LONG"), items.join(QStringLiteral(", ")));

    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!test::useProcessLocale(GetParam()))
        GTEST_SKIP() << GetParam() << " cannot be made here (no locale sources)";
    if (std::string(GetParam()) != "C") {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    const QLocale qtPrevious;
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()).section(u'.', 0, 0)));

    const QString text = values.join(u';');
    Recordset src = source({text});
    const Recordset rs = builder.pBuildSPT(QStringLiteral("LONG"), src);
    ASSERT_FALSE(rs.isNull());
    // An older text's exponent is read; the text written has plain digits.
    EXPECT_EQ(builder.pConvertToString(rs),
              QString(text).replace(QStringLiteral("1.5E-05"), QStringLiteral("0.000015")));
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("d0")).toDouble(), 0.3);

    QLocale::setDefault(qtPrevious);
    std::setlocale(LC_ALL, saved.c_str());
}

INSTANTIATE_TEST_SUITE_P(Locales, BuilderLocale, ::testing::Values("C", "de_DE.UTF-8", "id_ID.UTF-8"));

}  // namespace
