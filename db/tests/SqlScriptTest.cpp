/*
 * Feeds small SQL scripts to splitSqlScript and compares the returned list with the expected
 * statements, one parameterised run for each script. The expected lists fix the contract: closing
 * semicolons, empty statements and comments between statements are dropped, while the text of a
 * statement stays as written.
 */
#include <gtest/gtest.h>

#include "SqlScript.h"

namespace {

struct SplitCase {
    const char* what;
    const char* script;
    QStringList statements;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.what;
}

class SqlScriptSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SqlScriptSplit, EndsStatementsOnlyAtARealSemicolon) {
    EXPECT_EQ(mv::db::detail::splitSqlScript(QString::fromUtf8(GetParam().script)), GetParam().statements)
        << GetParam().what;
}

// In the trigger cases the semicolons between BEGIN and its END must not split. ENDING begins with
// END without being that keyword, and the END of a CASE closes the CASE, not the body.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlScriptSplit,
    ::testing::Values(
        SplitCase{"plain statements and empty ones",
                  "CREATE TABLE A (X);\n;;\nINSERT INTO A VALUES (1)",
                  {"CREATE TABLE A (X)", "INSERT INTO A VALUES (1)"}},
        SplitCase{"a semicolon inside a text",
                  "INSERT INTO A VALUES ('it''s; fine');SELECT 2;",
                  {"INSERT INTO A VALUES ('it''s; fine')", "SELECT 2"}},
        SplitCase{"semicolons inside quoted names",
                  "CREATE TABLE \"a;b\" ([c;d] TEXT, `e;f` INTEGER);",
                  {"CREATE TABLE \"a;b\" ([c;d] TEXT, `e;f` INTEGER)"}},
        SplitCase{"comments with semicolons",
                  "-- first; comment\nSELECT 1; /* x; y */ SELECT 2; -- trailing",
                  {"SELECT 1", "SELECT 2"}},
        SplitCase{
            "a trigger body",
            "CREATE TEMP TRIGGER t AFTER INSERT ON A BEGIN UPDATE A SET X = 1; SELECT 1 AS ENDING; END;\n"
            "SELECT 3;",
            {"CREATE TEMP TRIGGER t AFTER INSERT ON A BEGIN UPDATE A SET X = 1; SELECT 1 AS ENDING; END",
             "SELECT 3"}},
        SplitCase{
            "a CASE ending within a trigger body",
            "CREATE TRIGGER t AFTER INSERT ON A BEGIN UPDATE A SET X = CASE WHEN X THEN 1 ELSE 0 END; END;",
            {"CREATE TRIGGER t AFTER INSERT ON A BEGIN UPDATE A SET X = CASE WHEN X THEN 1 ELSE 0 END; "
             "END"}}));

}  // namespace
