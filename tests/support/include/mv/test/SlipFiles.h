#pragma once
// Slip exchange files as the program writes them: slips of one article are
// stored by the slip import engine in a database of their own and written
// by the slip export, so that a test of the import reads exactly what the
// export produces. The caller's database stays the data source.
//
//     const mv::test::SlipFile f{QStringLiteral("21"), 5, 2009};
//     const QByteArray bytes = mv::test::exportedSlipFile(f, 50);

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include "mv/test/Layouts.h"

namespace mv::test {

struct SlipFile {
    QString article;  // "21", "22", "23", "4", "15"
    int month = 5;
    int year = 2009;
    bool collector = true;  // the agent kind "Pemungut" (PPh 22)
    // PPh 23/26: from November 2008 the 2009 layout, else the older one.
    bool layout2009() const { return article == u"23" && (year > 2008 || (year == 2008 && month >= 11)); }
    CodeSets::Layout layout() const { return layoutOf(QStringLiteral("F113203"), layout2009()); }
    int width() const;
    QString agentKind() const;
};

// The agent whose slips the files hold.
inline const char* kSlipAgentNpwp = "012345674123000";

// `count` rows that the engine stores, every form of the article in turn,
// each with its own number (16 digits, as a payment's NTPP must be).
QList<QStringList> slipRows(const SlipFile& file, int count);

// Stores slipRows(file, count) in a database of their own and gives the
// file that the slip export writes of them (title line included). A failure
// of either step fails the running test and gives nothing.
QByteArray exportedSlipFile(const SlipFile& file, int count);

}  // namespace mv::test
