#pragma once
// The data source the program connects through, kept as unixODBC keeps its
// entries: $ODBCINI, else ~/.odbc.ini, then /etc/odbc.ini; one section per
// data source, `Database=` naming the database file. The program only reads
// the entry; the set-up command writes it.

#include <QString>
#include <optional>

namespace mv {

inline const QString kDataSourceName = QStringLiteral("riDArIzed");

struct DataSourceEntry {
    QString name;
    QString database;  // the database file
    QString password;  // handed on as the data source gives it; never logged
    QString iniFile;   // the file the entry was found in
};

class DataSource {
public:
    // The files searched, in order.
    static QStringList iniFiles();
    // The user's own odbc.ini: $ODBCINI, else ~/.odbc.ini.
    static QString userIniFile();
    static std::optional<DataSourceEntry> find(const QString& name = kDataSourceName);
    // Adds the entry to the user's odbc.ini when no file names it. Returns
    // false (and the reason) when the file cannot be written. Never rewrites
    // an existing entry.
    static bool writeEntryIfMissing(const QString& name, const QString& databaseFile, QString* error = nullptr);
};

}  // namespace mv
