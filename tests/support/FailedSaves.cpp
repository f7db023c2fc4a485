/*
 * Drives a slip's save through the ways it can be stopped: a held write lock, a failure at each of
 * its statements in turn, and changes made by others since the slip was read. A stopped save must
 * leave the stored state as it was and tell the user exactly one thing. After a lock or a failed
 * statement the same slip must then save; after another's change it must be refused. The
 * form-specific steps come from the caller's FailedSaves, and the rows themselves are compared and
 * restored as SQL literals.
 */
#include "mv/test/FailedSaves.h"

#include <gtest/gtest.h>

#include <QHash>

#include "mv/Database.h"
#include "mv/test/Faults.h"
#include "mv/test/SecondProgram.h"

namespace mv::test {

namespace {

// A row of the slip store's tables, each value as an SQL literal
// (SQLite's quote()), under its rowid.
struct StoredRow {
    QString table;
    qint64 rowid = 0;
    QStringList literals;
};

struct StoredRows {
    QHash<QString, QStringList> columns;  // by table, in the order of the literals
    QList<StoredRow> rows;

    // Rows are paired by table and rowid, never by content, so a changed row still finds its
    // earlier self. The pointer leads into this object's list and is valid only while that lives
    // unchanged.
    const StoredRow* find(const StoredRow& r) const {
        for (const StoredRow& mine : rows)
            if (mine.table == r.table && mine.rowid == r.rowid) return &mine;
        return nullptr;
    }
};

StoredRows storedRows() {
    const Connection cn = Connection::open();
    StoredRows out;
    for (const QString& table : slipStoreTables()) {
        QStringList columns, quoted;
        Cursor names = cn.cursor(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        while (names.next()) columns << names.value(0).toString();
        // Quoted values serve twice: they can be compared as plain text, and they can be pasted
        // into a statement as they are, with NULL and embedded quotes already written correctly.
        for (const QString& c : columns) quoted << QStringLiteral("quote(%1)").arg(c);
        // Names from the database's own catalogue and the test's own list.
        Cursor rows = cn.cursor(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                    .arg(quoted.join(QStringLiteral(", ")), table));
        while (rows.next()) {
            // Column 0 is the rowid, so the literals start at 1 and literal i belongs to column i
            // of the table.
            StoredRow r{table, rows.value(0).toLongLong(), {}};
            for (int i = 1; i < rows.fieldCount(); ++i) r.literals << rows.value(i).toString();
            out.rows << r;
        }
        out.columns.insert(table, columns);
    }
    return out;
}

// How another user brings the slip back to what it held before.
enum class Back { EditedBack, EnteredAgain, PutBackWithATool };

// The statements that make the rows of `now` those of `before`: the slip's
// row (of `form`) and every row its save moved. Edited back, each changed
// row takes its old values; entered again, the slip's row is deleted and
// added anew; put back with a tool, each row is written back whole under
// its own rowid.
QStringList bringBack(const StoredRows& before, const StoredRows& now, Back way, const QString& form) {
    QStringList deletes, updates, inserts;
    // Without its own rowid the row gets one from SQLite, as a newly entered slip would; with it,
    // the row returns to its old identity.
    const auto insert = [&](const StoredRow& r, bool ownRowid) {
        QStringList columns = before.columns.value(r.table), values = r.literals;
        if (ownRowid) {
            columns.prepend(QStringLiteral("rowid"));
            values.prepend(QString::number(r.rowid));
        }
        inserts << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(r.table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    };
    const auto remove = [&](const StoredRow& r) {
        deletes << QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(r.table).arg(r.rowid);
    };
    for (const StoredRow& r : now.rows) {
        const StoredRow* old = before.find(r);
        // The save added this row, so bringing the old state back means deleting it.
        if (!old) {
            remove(r);
            continue;
        }
        if (old->literals == r.literals) continue;
        const QStringList& columns = before.columns.value(r.table);
        const qsizetype formAt = columns.indexOf(QStringLiteral("KD_FORM"));
        // The literals carry their quotes, so the form is compared as 'F113309' with the quotes
        // included. A table without KD_FORM gives formAt -1 and is never taken for the slip.
        const bool slip = r.table == QStringLiteral("DS_FORM_INDUK") && formAt >= 0 &&
                          r.literals.value(formAt) == u'\'' + form + u'\'';
        // Entering again replaces just the slip's own row; other rows the save moved, such as a
        // return's, fall through to the UPDATE. The tool replaces every changed row.
        if (way == Back::PutBackWithATool || (way == Back::EnteredAgain && slip)) {
            remove(r);
            insert(*old, way == Back::PutBackWithATool);
            continue;
        }
        // Only the columns that differ are set. The list cannot be empty, since rows with equal
        // literals were skipped above.
        QStringList set;
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (old->literals.value(i) != r.literals.value(i))
                set << columns[i] + QStringLiteral(" = ") + old->literals.value(i);
        updates << QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                       .arg(r.table, set.join(QStringLiteral(", ")))
                       .arg(r.rowid);
    }
    for (const StoredRow& r : before.rows)
        if (!now.find(r)) insert(r, way == Back::PutBackWithATool);
    // Deletes run first, or a row put back would meet the one it replaces under the same rowid or
    // key.
    return deletes + updates + inserts;
}

std::string told(const ScriptedMessages& messages) {
    return messages.texts().join(u'|').toStdString();
}

// What the user is told, besides the questions a save asks on its way.
QStringList toldBesideQuestions(const ScriptedMessages& messages) {
    QStringList out;
    for (const Message& m : messages.shown())
        if (m.buttons == Buttons::Ok) out << m.text;
    return out;
}

}  // namespace

// Returns how many statements of the save were made to fail, which lets the caller check that the
// save was really exercised.
int expectFailedSavesRecover(ScriptedMessages& messages, const QString& databaseFile, const FailedSaves& c) {
    // Each scenario starts from a newly opened slip. With savedBefore it has already been saved
    // once, so the tested save is a later one by the same object.
    const auto ready = [&] {
        HeldSlip slip = c.open();
        if (c.savedBefore) {
            slip.edit(0);
            EXPECT_TRUE(slip.save()) << told(messages);
        }
        return slip;
    };

    {
        SCOPED_TRACE("the write lock held past the wait by another program");
        HeldSlip slip = ready();
        slip.edit(1);
        const QStringList before = c.state();
        // The other program must hold the lock before the save starts, and the shortened wait
        // keeps the test from sitting out the normal one.
        SecondProgramHoldingLock other(databaseFile);
        EXPECT_TRUE(other.holds()) << other.answer().toStdString();
        const ShortBusyTimeout wait;
        messages.clear();
        EXPECT_FALSE(slip.save());
        other.release();
        const QStringList shown = toldBesideQuestions(messages);
        EXPECT_EQ(shown.size(), 1) << told(messages);
        EXPECT_EQ(shown.value(0), engine::busyText()) << told(messages);
        EXPECT_EQ(c.state(), before);
        messages.clear();
        // The same object saves again without a new edit, so the refused save must have kept what
        // the user entered.
        EXPECT_TRUE(slip.save()) << told(messages);
        c.expectReturnRebuilt();
    }

    // Each statement fails in turn, in turn as a plain failure, as a full
    // disk and as a file that can no longer be written; the last two are
    // told in the program's own words.
    struct Fault {
        FaultInjection::As as;
        QString told;
    };
    const Fault faults[] = {{FaultInjection::As::Failure, {}},
                            {FaultInjection::As::DiskFull, engine::diskFullText()},
                            {FaultInjection::As::ReadOnly, engine::readOnlyText()}};
    int n = 1;
    // Counts up until a save succeeds, meaning it has fewer than n statements. The kind of failure
    // rotates by n % 3: statement 1 meets a full disk, 2 a read-only file, 3 a plain failure, 4 a
    // full disk again.
    for (;; ++n) {
        SCOPED_TRACE(::testing::Message() << "a fault at statement " << n);
        const Fault& fault = faults[n % std::size(faults)];
        HeldSlip slip = ready();
        slip.edit(10 + n);
        const QStringList before = c.state();
        messages.clear();
        FaultInjection::failStatement(n, fault.as);
        const bool landed = slip.save();
        // The count is read before state() runs statements of its own; clearing the fault then
        // lets state() and the second save run undisturbed.
        const int ran = FaultInjection::statementCount();
        FaultInjection::clear();
        if (landed) break;
        // The save failed before statement n was reached, so something else is wrong. Without this
        // exit the loop would never end.
        if (ran < n) {
            ADD_FAILURE() << "the save fails without the fault: " << told(messages);
            break;
        }
        const QStringList shown = toldBesideQuestions(messages);
        EXPECT_EQ(shown.size(), 1) << told(messages);
        // A plain failure has no fixed wording to compare, so for it only the number of messages
        // is checked.
        if (!fault.told.isEmpty()) {
            EXPECT_EQ(shown.value(0), fault.told) << told(messages);
        }
        EXPECT_EQ(c.state(), before);
        messages.clear();
        EXPECT_TRUE(slip.save()) << told(messages);
        c.expectReturnRebuilt();
        if (::testing::Test::HasFailure()) break;
    }

    {
        SCOPED_TRACE("another user's change");
        HeldSlip slip = ready();
        slip.edit(2);
        OtherConnection other(databaseFile);
        c.otherEdit(other);
        // Taken after the other user's edit: the refused save must keep that edit, not bring back
        // the text from before it.
        const QStringList before = c.state();
        messages.clear();
        EXPECT_FALSE(slip.save());
        EXPECT_EQ(toldBesideQuestions(messages), QStringList{c.changedText});
        EXPECT_EQ(c.state(), before);
    }

    const std::pair<Back, const char*> ways[] = {
        {Back::EditedBack, "another program edits the slip back to its earlier text"},
        {Back::EnteredAgain, "another program deletes the slip and enters it again as it was"},
        {Back::PutBackWithATool, "another program puts the rows back as they were"}};
    int step = 500;
    for (const auto& [way, name] : ways) {
        SCOPED_TRACE(name);
        HeldSlip slip = ready();
        // Taken before the save, so that bringBack() can undo exactly what the save changes.
        const StoredRows before = storedRows();
        slip.edit(step++);
        messages.clear();
        EXPECT_TRUE(slip.save()) << told(messages);
        const QString error =
            secondProgramRunsStatements(databaseFile, bringBack(before, storedRows(), way, c.form));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // The rows are again what they were when the slip was opened, but not what it last saved.
        // Comparing with the text first read would let this save through, so it must be refused. A
        // slip with goesWithItsSave set gets no second save.
        if (!slip.goesWithItsSave) {
            slip.edit(step++);
            const QStringList held = c.state();
            messages.clear();
            EXPECT_FALSE(slip.save());
            EXPECT_EQ(toldBesideQuestions(messages),
                      QStringList{c.savedText.isEmpty() ? c.changedText : c.savedText});
            EXPECT_EQ(c.state(), held);
        }
        c.expectReturnRebuilt();
        // A slip opened afresh reads the restored rows and must save normally; the refusal
        // concerns only the slip held open.
        HeldSlip again = c.open();
        again.edit(step++);
        messages.clear();
        EXPECT_TRUE(again.save()) << told(messages);
        c.expectReturnRebuilt();
        if (::testing::Test::HasFailure()) break;
    }
    // Round n is the one that succeeded, so success in round 8 means 7 statements failed in turn.
    return n - 1;
}

}  // namespace mv::test
