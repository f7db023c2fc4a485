#pragma once
// The file work of database maintenance, apart from its window. Each step
// leaves the database whole whatever fails: copies are written under a
// temporary name and renamed into place, and the database is never deleted
// before its replacement exists.

#include <QString>

namespace DbaseMaintenance {

struct Result {
    bool ok = false;
    QString error;  // what failed, for the message
    explicit operator bool() const { return ok; }
};

// Whether two paths name the same file (canonical paths; a missing file by
// its absolute, cleaned path).
bool samePath(const QString& a, const QString& b);

// A consistent copy of the database (what is committed, the write-ahead
// log included) at `target`. With `overwrite` false an existing target is
// refused and left untouched.
Result backup(const QString& database, const QString& target, bool overwrite);

// Compacts the database through "Backup.mdb" in its folder: the compacted
// copy is checked and renamed over the original. An existing "Backup.mdb"
// is refused; none is left behind.
Result compact(const QString& database);

// True when `file` is a database of this system (opens read-only, passes
// the integrity check, and holds the document store and the user tables).
bool isSystemDatabase(const QString& file, QString* why = nullptr);

// Replaces the database by `source`, after checking it, keeping the
// replaced file as "<database>.before-restore" beside it.
Result restore(const QString& source, const QString& database);

}  // namespace DbaseMaintenance
