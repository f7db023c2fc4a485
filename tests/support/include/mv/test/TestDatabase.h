#pragma once
// What every test needs: an environment of its own (settings, data folder,
// odbc.ini), a fresh installation database reached through the data source,
// and the scripted services.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "mv/Database.h"

namespace mv::test {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME, HOME-relative files and ODBCINI
// into a temporary folder of this process. Called by the test mains.
void isolateEnvironment();
// The process's temporary folder.
QString scratchFolder();
// Sets the process's C locale to `name` (as "de_DE.UTF-8"). A machine that
// has the locale sources but not the compiled locale gets it built into the
// scratch folder, so that decimal-comma runs do run on a fresh machine.
// False when it cannot be had here.
bool useProcessLocale(const char* name);

class TempDatabase {
  public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const QString& file() const { return file_; }
    QString folder() const { return dir_.path(); }
    // A connection through the data source, as business classes open theirs.
    Connection connection() const { return Connection::open(); }

  private:
    QTemporaryDir dir_;
    QString file_;
};

}  // namespace mv::test
