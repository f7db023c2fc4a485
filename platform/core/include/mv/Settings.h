#pragma once
// Per-user settings (in place of the registry and control-panel values), an
// INI file under the XDG config folder.

#include <QLocale>
#include <QSettings>
#include <QString>
#include <memory>

namespace mv {

class Settings {
  public:
    // The per-user settings file: $XDG_CONFIG_HOME/Morvane/Morvane.ini.
    static std::unique_ptr<QSettings> open();

    // The user's short date pattern, as Windows keeps it per user; empty
    // when never set (then the locale's own pattern stands).
    static QString shortDatePattern();
    static void setShortDatePattern(const QString& pattern);
    // The pattern dates are shown in: the user's own, else the locale's
    // short pattern, both in the Windows form ("DD/MM/YYYY").
    static QString shortDatePatternInUse();
    // A Windows short date pattern as Qt writes dates ("DD/MM/YYYY" ->
    // "dd/MM/yyyy"). Windows spells the month "M" and takes the other
    // letters in any case.
    static QString qtDatePattern(const QString& pattern);

    // The folder of the reference files and "Help File/".
    static QString applicationFolder();

    // A command line kept in the settings (regional-settings panel, system
    // information); empty when absent.
    static QString command(const QString& key);

    // Password of the data source when the odbc.ini entry carries none.
    static QString databasePassword();
};

}  // namespace mv
