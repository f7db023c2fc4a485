/*
 * Calls the three table creation methods of one CGeneralClass, then feeds it the shipped CSV files
 * line by line. A step that fails is recorded as a test failure and the loading goes on.
 */
#include "mv/test/ServiceTables.h"

#include <gtest/gtest.h>

#include <QFile>

#include "CGeneralClass.h"

namespace mv::test {

QString shippedFile(const char* name) {
    return QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(name);
}

void loadServiceTables() {
    CGeneralClass g;
    EXPECT_TRUE(g.CreateNewRefJasa());
    EXPECT_TRUE(g.CreateNewRefJasaPer70_2007());
    EXPECT_TRUE(g.CreateNewRefJasaPMK244());
    const struct {
        const char* file;
        bool (CGeneralClass::*insert)(const QString&);
    } files[] = {{"REF_JASA_PER178_2006.csv", &CGeneralClass::InsertDataNewRefJasa},
                 {"REF_JASA_PER70_2007.csv", &CGeneralClass::InsertDataNewRefJasaPer70_2007},
                 {"REF_JASA_PMK244.csv", &CGeneralClass::InsertDataNewRefJasaPMK244}};
    // Each file is paired with the insert method for its own table. Lines are passed on whole, and
    // the empty part after a final CR LF is skipped.
    for (const auto& f : files) {
        QFile file(shippedFile(f.file));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        // Windows-1252 lines ended by CR LF; the lists hold no character above 127.
        for (const QString& line :
             QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            EXPECT_TRUE((g.*f.insert)(line)) << f.file;
    }
}

}  // namespace mv::test
