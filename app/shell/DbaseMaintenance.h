#pragma once
// The file work of database maintenance, apart from its window. Each step
// leaves the database whole whatever fails: copies are written under a
// temporary name and renamed into place, and the database is never deleted
// before its replacement exists. Every copy is readable by its owner only
// from its first byte, and a copy left by an earlier run that was cut short
// is cleared, with its journals, by the next run of the same step.

#include <QString>

namespace DbaseMaintenance {

struct Result {
    bool ok = false;
    QString error;        // what failed, in the program's own words, for the message
    bool exists = false;  // a backup refused because its target exists
    explicit operator bool() const { return ok; }
};

// Whether two paths name the same file (the same file on disk, through
// links too; a missing file by its absolute, cleaned path).
bool samePath(const QString& a, const QString& b);

// A consistent copy of the database (what is committed, the write-ahead
// log included) at `target`. With `overwrite` false an existing target is
// refused (`exists` set) and left untouched.
Result backup(const QString& database, const QString& target, bool overwrite);

// Compacts the database through "Backup.mdb" in its folder: the compacted
// copy is checked and renamed over the original. A "Backup.mdb" that an
// earlier compact left (ours: owner only, our user) is removed first; any
// other file of that name is refused and kept. Refused while another
// program has the database open.
Result compact(const QString& database);

// True when `file` is a database of this system: it opens read-only,
// passes the integrity check, and holds every table of the installation
// database with all of its columns.
bool isSystemDatabase(const QString& file, QString* why = nullptr);

// Replaces the database by `source`, after checking it (a database of this
// system that holds a user, who can log in over it), keeping the replaced
// file as "<database>.before-restore" beside it. Refused while another
// program has the database open.
Result restore(const QString& source, const QString& database);

// The reason given when another program has the database open.
QString inUseText();

// What each refused step leaves as it was, the message's last line.
QString backupUnchangedText();
QString compactUnchangedText();
QString restoreUnchangedText();

}  // namespace DbaseMaintenance
