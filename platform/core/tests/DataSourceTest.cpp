/*
 * Exercises lookup and creation of a data source entry in the ini file named by the ODBCINI
 * environment variable. That file is the state the tests share, so each test writes its own
 * content before it looks anything up.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "mv/DataSource.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

QString iniPath() {
    return QString::fromLocal8Bit(qgetenv("ODBCINI"));
}

// The file is closed, and so flushed, when f goes out of scope, so a lookup after the call sees
// the whole text. A failed ASSERT leaves only this helper, not the calling test.
void writeIni(const QByteArray& text) {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

TEST(DataSource, FindsItsSectionWithoutRegardToCase) {
    writeIni(
        "[Other]\nDatabase=/x/other.db\n\n[ridarized]\ndriver = SQLite3\nDATABASE = "
        "/data/Morvane.db\nPassword=s3cret\n");
    const auto e = DataSource::find();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->database, QStringLiteral("/data/Morvane.db"));
    EXPECT_EQ(e->password, QStringLiteral("s3cret"));
    EXPECT_FALSE(DataSource::find(QStringLiteral("Missing")).has_value());
}

// The entry is read once and kept; any change of a file is read again at
// once, even one written in the same instant with the same length.
TEST(DataSource, AChangedFileIsReadAgain) {
    // Only one digit changes between rounds, so length cannot reveal the change and a stale entry
    // would show the previous number.
    for (int i = 0; i < 5; ++i) {
        const QByteArray file = QByteArray("/data/Morvane") + QByteArray::number(i) + ".db";
        writeIni("[riDArIzed]\nDatabase=" + file + "\n");
        ASSERT_EQ(DataSource::find()->database, QString::fromLatin1(file));
    }
    QFile::remove(iniPath());
    EXPECT_FALSE(DataSource::find().has_value());
    writeIni("[riDArIzed]\nDatabase=/data/back.db\n");
    EXPECT_EQ(DataSource::find()->database, QStringLiteral("/data/back.db"));
}

TEST(DataSource, WritesTheEntryOnlyWhenMissing) {
    // The text has no final line break, so an entry appended directly would run into the Other
    // path checked below.
    writeIni("[Other]\nDatabase=/x/other.db");
    ASSERT_TRUE(DataSource::writeEntryIfMissing(kDataSourceName, QStringLiteral("/first/Morvane.db")));
    // Finding the entry already present counts as success, and the first path stays.
    ASSERT_TRUE(DataSource::writeEntryIfMissing(kDataSourceName, QStringLiteral("/second/Morvane.db")));
    EXPECT_EQ(DataSource::find()->database, QStringLiteral("/first/Morvane.db"));
    EXPECT_EQ(DataSource::find(QStringLiteral("Other"))->database, QStringLiteral("/x/other.db"));
    QFile::remove(iniPath());
}

}  // namespace
