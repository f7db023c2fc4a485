#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <clocale>
#include <cstdio>

#include "CSPTBuilder.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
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
    EXPECT_EQ(builder.pConvertToString(rs), text);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("d0")).toDouble(), 0.3);

    QLocale::setDefault(qtPrevious);
    std::setlocale(LC_ALL, saved.c_str());
}

INSTANTIATE_TEST_SUITE_P(Locales, BuilderLocale, ::testing::Values("C", "de_DE.UTF-8", "id_ID.UTF-8"));

}  // namespace
