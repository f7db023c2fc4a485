#pragma once
// The rows of a slip exchange file of each article as the benchmarks import
// them through the one import action (SlipImport): row i of an article is
// one of its forms in turn, with a payee, a number and amounts of its own;
// and what an article's import needs beside its rows (its period's month,
// layout, list, exchanges or commodities, and for PPh 23/26 the service
// tables as start-up loads them).

#include <QFile>
#include <QString>
#include <QStringList>
#include <iterator>

#include "CGeneralClass.h"
#include "SlipImport.h"

namespace bench {

inline const QString kImportNpwp = QStringLiteral("012345674123000");

inline QStringList row21(int i) {
    QStringList r(52, QStringLiteral("0"));
    const int kind = i % 10;
    r[0] = kind < 8    ? QStringLiteral("F113301")
           : kind == 8 ? QStringLiteral("F113302")
                       : QStringLiteral("F113308_A");
    r[4] = QStringLiteral("%1").arg(100000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PEGAWAI %1").arg(i % 5000);
    r[6] = QStringLiteral("JL MAWAR %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH21").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("15/05/2009");
    r[13] = QString::number(5000000 + i);
    r[14] = QStringLiteral("5");
    r[15] = QString::number(250000 + i / 20);
    r[27] = QString::number(1000 + i % 100);
    r[50] = QString::number(250000 + i / 20);
    r[51] = QStringLiteral("INV-%1").arg(i);
    return r;
}

inline QStringList row23(int i) {
    QStringList r(68, QStringLiteral("0"));
    const int kind = i % 20;
    r[0] = kind < 14   ? QStringLiteral("F113306")
           : kind < 17 ? QStringLiteral("F113307")
                       : QStringLiteral("F113308");
    r[4] = QStringLiteral("%1").arg(200000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("CV MITRA %1").arg(i % 5000);
    r[6] = QStringLiteral("JL ANGGREK %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH23").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("10/03/2009");
    r[9] = QString();
    r[13] = QString();
    r[10] = QString::number(1000000 + i);
    r[11] = QStringLiteral("15");
    r[12] = QString::number(150000 + i);
    r[46] = QStringLiteral("0%1").arg(1 + i % 5);
    r[47] = QString::number(2000000 + i);
    r[49] = QStringLiteral("2");
    r[50] = QString::number(40000 + i);
    r[51] = QStringLiteral("00");
    r[56] = QStringLiteral("00");
    r[61] = QString::number(190000 + 2 * i);
    for (int c = 62; c < 68; ++c) r[c] = QString();
    return r;
}

// PPh 4(2): the eight forms in turn over three exchanges.
inline QStringList row4(int i) {
    static const char* const forms[] = {"F113309", "F113310", "F113311",     "F113312",
                                        "F113316", "F113317", "FSewaTnhBgn", "FJasaKonstruksi"};
    static const char* const exchanges[] = {"JAKARTA", "SURABAYA", "BALI"};
    QStringList r(59, QStringLiteral("0"));
    const int kind = i % 8;
    r[0] = QLatin1StringView(forms[kind]);
    r[4] = QStringLiteral("%1").arg(300000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT EMITEN %1").arg(i % 5000);
    r[6] = QStringLiteral("JL BURSA %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH4").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("05/03/2009");
    r[9] = QLatin1StringView(exchanges[i % 3]);
    r[11] = QString::number(1 + i % 3);
    r[12] = QString::number(1000000 + i);
    r[14] = QString::number(1000 + i % 100);
    r[46] = r[14];
    for (int c : {16, 21, 26, 31, 36, 43, 48, 49, 50, 51, 54, 55, 56, 57, 58, 59}) r[c - 1] = QString();
    return r;
}

// PPh 22: the seven forms in turn, the oil and gas payments over three
// commodities.
inline QStringList row22(int i) {
    static const char* const forms[] = {
        "F113303",    "F113304",          "F113305", "PPh22MigasFinal", "PPh22MigasTdkFinal",
        "PPh22Impor", "PPh22ImporDbyrSdr"};
    static const char* const commodities[] = {"SOLAR", "PREMIUM", "AVTUR"};
    QStringList r(39, QStringLiteral("0"));
    r[0] = QLatin1StringView(forms[i % 7]);
    r[4] = QStringLiteral("%1").arg(400000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT NIAGA %1").arg(i % 5000);
    r[6] = QStringLiteral("JL KILANG %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH22").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("10/03/2009");
    r[9] = QLatin1StringView(commodities[i % 3]);
    r[13] = QString::number(2000000 + i);
    r[15] = QString::number(5000 + i % 100);
    r[37] = r[15];
    for (int c : {12, 26, 30, 34, 39}) r[c - 1] = QString();
    return r;
}

// PPh 15: the slips, entries and self-paid payments in turn.
inline QStringList row15(int i) {
    static const char* const forms[] = {"F113313", "F113314", "F113315", "PPh24", "FImblnPelPenLN"};
    QStringList r(15, QStringLiteral("0"));
    r[0] = QLatin1StringView(forms[i % 5]);
    r[4] = QStringLiteral("%1").arg(500000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT KAPAL %1").arg(i % 5000);
    r[6] = QStringLiteral("JL PELABUHAN %1").arg(i % 97);
    r[7] = r[0] == u"PPh24" ? QString::number(i) : QStringLiteral("%1/PPH15").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("12/05/2009");
    r[9] = QStringLiteral("SINGAPURA");
    r[10] = QString::number(1 + i % 4);
    r[11] = QString::number(3000000 + i);
    r[13] = QString::number(36000 + i % 100);
    r[14] = QString();
    return r;
}

struct Article {
    const char* code;
    int month;
    bool layout2009;
    QStringList (*row)(int);
    const char* listForm;
    int collection;
    // Whether it imports into a year that already holds slips.
    bool fullYear;
};

inline const Article kArticles[] = {
    {"21", 5, false, row21, "D113201", 0, true},  {"23", 3, true, row23, "D113205", 0, true},
    {"4", 3, true, row4, "D113206", 0, false},    {"22", 3, false, row22, "D113204", 0, false},
    {"15", 5, false, row15, "D113209", 1, false},
};
constexpr int kArticleCount = int(std::size(kArticles));

inline SlipImport::Lists listsOf(const Article& a) {
    SlipImport::Lists l;
    const QStringList names{QStringLiteral("JAKARTA"), QStringLiteral("SURABAYA"), QStringLiteral("BALI")};
    if (QLatin1StringView(a.code) == QLatin1StringView("4")) l.exchanges = names;
    if (QLatin1StringView(a.code) == QLatin1StringView("22")) {
        l.commodities = {QStringLiteral("SOLAR"), QStringLiteral("PREMIUM"), QStringLiteral("AVTUR")};
        l.collector = true;
    }
    return l;
}

// The service tables of a PPh 23/26 import, read from the application's
// data folder `folder`; false when a file cannot be read.
inline bool loadServiceTables(const QString& folder, QString& failure) {
    CGeneralClass g;
    g.CreateNewRefJasaPer70_2007();
    g.CreateNewRefJasaPMK244();
    for (const char* file : {"REF_JASA_PER70_2007.csv", "REF_JASA_PMK244.csv"}) {
        QFile f(folder + u'/' + QLatin1StringView(file));
        if (!f.open(QIODevice::ReadOnly)) {
            failure = QStringLiteral("%1 cannot be read").arg(QLatin1StringView(file));
            return false;
        }
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
            if (!l.trimmed().isEmpty())
                QLatin1StringView(file).startsWith(QLatin1StringView("REF_JASA_PMK"))
                    ? g.InsertDataNewRefJasaPMK244(l)
                    : g.InsertDataNewRefJasaPer70_2007(l);
    }
    return true;
}

}  // namespace bench
