#pragma once
// What an answer kept between actions was read under. Whatever the program
// remembers of the store from one action to the next (the rate settings,
// the form schemas) keeps the stamp it read under and holds only while the
// store still shows that stamp:
//   - the connection: a number of its own given to each SQLite handle this
//     process opens, never used again, so that nothing read through a
//     closed connection is taken for what a new one reads;
//   - this process's write counter (tableWriteGeneration): its own writes
//     to the watched tables, its rollbacks, and files closed or replaced
//     under their names;
//   - PRAGMA data_version on that same connection: every commit of another
//     connection or program since (SQLite counts it per connection, so it
//     means nothing apart from the connection it was read on).

#include <QtGlobal>

namespace mv {

class Connection;

struct StoreStamp {
    quint64 connection = 0;  // 0: nothing read; matches no store
    quint64 writes = 0;
    qint64 dataVersion = 0;
    friend bool operator==(const StoreStamp&, const StoreStamp&) = default;
};

// The store as the connection shows it now. Inside an action the look is
// taken once, in the action's own transaction (no other program can commit
// while it is open), and again only after a rollback there; outside any
// action every call looks. Throws the database's error.
StoreStamp storeStamp(const Connection& connection);

}  // namespace mv
