#pragma once
// A second connection on the test's database file, as another program on
// the same database holds one: it takes the write lock (BEGIN IMMEDIATE) and
// keeps it as long as the test needs, and writes rows as that program would.

#include <QString>
#include <QVariantList>

namespace mv::test {

class OtherConnection {
  public:
    explicit OtherConnection(const QString& file);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Takes the database's write lock and keeps it until released.
    void holdWriteLock();
    // Gives it up again, writing nothing.
    void releaseWriteLock();
    // One statement, committed at once.
    void execute(const QString& sql, const QVariantList& values = {});

  private:
    QString name_;
    bool holding_ = false;
};

// How long this thread's connections wait for another connection's write
// lock, for the life of the object (then the program's own wait again).
class ShortBusyTimeout {
  public:
    explicit ShortBusyTimeout(int milliseconds = 50);
    ~ShortBusyTimeout();
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;
};

}  // namespace mv::test
