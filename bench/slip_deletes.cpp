// The cost of deleting one slip as its period fills, in every family: for
// each size given (by default 1,000, 10,000 and 100,000 slips; PPh 15 up to
// 30,000, its list's limit), a fresh database whose period is filled
// through the slip import with that many rows of the family's forms (half
// of them of the form deleted), then 200 deletes of that form through its
// slip class, each one action as the list window's Hapus runs it; three
// such runs. Besides the first form of each family: the PPh 4(2) share-sale
// slip (its broker and daily lists) and the PPh 24 entry (chapter 2 of the
// PPh 15 list). Prints the better run's milliseconds per delete and its growth
// from the first size; then the same in processor time, which a loaded
// machine does not inflate.
//
// With "window" first: the PPh 23/26 list window (frmD113205) over a period
// of each size given (by default 2,000 and 50,000 imported slips), 200
// ticked Pasal 23 slips deleted with one Hapus, better of three: the seconds
// until "Data Berhasil Dihapus" (the delete's one action), its growth, and
// the seconds of the whole click with the list shown again.
//
//     bench_slip_deletes [size ...]
//     bench_slip_deletes window [size ...]
//
// The database lies where the temporary folder is: TMPDIR=/dev/shm for
// tmpfs, a folder on disk otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <functional>

#include "CF113301.h"
#include "CF113303.h"
#include "CF113306_2009.h"
#include "CF113309.h"
#include "CF113311.h"
#include "CF113313.h"
#include "CFPPh24.h"
#include "Family15.h"
#include "ImportRows.h"
#include "Pph23ListWindow.h"
#include "SizeRun.h"
#include "TimedAction.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/MessageHook.h"

namespace {

using bench::Article;
const QString& kNpwp = bench::kImportNpwp;
constexpr int kDeletes = 200;
constexpr int kRuns = 3;
constexpr int kPph15Limit = 30000;

// What a family's delete bench needs: its article, the form it deletes
// (the `first`th of its forms, every `kinds`th row of the article), what the list
// window knows of a slip before its delete (untimed; nothing by default)
// and the members the list window's Hapus runs to delete one slip of it,
// which the bench runs in an action of their own.
struct Family {
    const char* name;
    const char* article;
    int kinds;
    std::function<bool(const Article&, const QString& number, const QVariant& known)> members;
    std::function<QVariant(const Article&, const QString& number)> known = {};
    int first = 0;
};

const Article& articleOf(const char* code) {
    for (const Article& a : bench::kArticles)
        if (qstrcmp(a.code, code) == 0) return a;
    throw std::logic_error("no article");
}

const Family kFamilies[] = {
    {"PPh 21/26", "21", 10,
     [](const Article& a, const QString& n, const QVariant&) {
         return CF113301().pDel(kNpwp, QStringLiteral("F113301"), QStringLiteral("02"), a.month, 2009, 0, n,
                                QStringLiteral("111"));
     }},
    {"PPh 22", "22", 7,
     [](const Article& a, const QString& n, const QVariant&) {
         return CF113303().pDeleteF113303(kNpwp, QStringLiteral("F113303"), QStringLiteral("02"), a.month,
                                          2009, 0, n, QStringLiteral("112"));
     }},
    {"PPh 23/26", "23", 20,
     [](const Article& a, const QString& n, const QVariant&) {
         return CF113306_2009().pDeleteF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"),
                                                    a.month, 2009, 0, n, QStringLiteral("114"));
     }},
    {"PPh 4(2)", "4", 8,
     [](const Article& a, const QString& n, const QVariant&) {
         return CF113309().pDeleteF113309(kNpwp, QStringLiteral("F113309"), QStringLiteral("02"), a.month,
                                          2009, 0, n, QStringLiteral("113"));
     }},
    {"PPh 15", "15", 5,
     [](const Article& a, const QString& n, const QVariant& listed) {
         const int chapter = listed.isNull() ? Family15::kSlipChapter : listed.toInt();
         CF113313 slip;
         return slip.pDeleteF113313(kNpwp, QStringLiteral("F113313"), QStringLiteral("02"), a.month, 2009, 0,
                                    n, QStringLiteral("118"), chapter) &&
                slip.pUpdAfterDelete(kNpwp, QStringLiteral("F113313"), QStringLiteral("02"), a.month, 2009, 0,
                                     n, QStringLiteral("118"));
     },
     // The chapter its line is listed in, which the list window's row tells.
     [](const Article& a, const QString& n) {
         return mv::Connection::current().scalar(
             QStringLiteral("SELECT COLLNO FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND MS_PAJAK = ? "
                            "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ?"),
             {a.month, n});
     }},
    {"PPh 4(2) share sale", "4", 8,
     [](const Article& a, const QString& n, const QVariant& exchange) {
         return CF113311().pDeleteF113311(kNpwp, QStringLiteral("F113311"), QStringLiteral("04"), a.month,
                                          2009, 0, n, QStringLiteral("113"), exchange.toString());
     },
     // The exchange of its line, which the list window's row tells.
     [](const Article& a, const QString& n) {
         return mv::Connection::current().scalar(
             QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113207' AND MS_PAJAK = ? "
                            "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ?"),
             {a.month, n}).toString().section(u';', 2, 2);
     },
     2},
    {"PPh 24 entry", "15", 5,
     [](const Article& a, const QString& n, const QVariant&) {
         return CFPPh24().pDelete(kNpwp, QStringLiteral("PPh24"), QStringLiteral("05"), a.month, 2009, 0, n,
                                  QStringLiteral("118"));
     },
     {},
     3},
};

// Row i of the file: the even ones of the form deleted (the article's rows
// whose index is `first` past a multiple of `kinds`), the odd ones of its
// other forms.
int rowIndex(int i, int kinds, int first) {
    const int k = i / 2;
    return k * kinds + (i % 2 == 0 ? first : (first + 1 + k % (kinds - 1)) % kinds);
}

// The number of the j-th slip of the form deleted.
QString deletedNumber(const Article& a, int j, int kinds, int first) {
    return a.row(rowIndex(2 * j, kinds, first))[7].trimmed();
}

// A fresh database whose period holds `n` imported rows of the article.
bool fill(const Article& a, int n, int kinds, int first, QString& failure) {
    mv::Connection::current().execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                       "'JL MERDEKA 1')"),
        {kNpwp});
    if (QLatin1StringView(a.code) == QLatin1StringView("23") &&
        !bench::loadServiceTables(QStringLiteral(MORVANE_APP_DATA), failure))
        return false;
    QList<SlipImport::Row> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) rows << SlipImport::Row{a.row(rowIndex(i, kinds, first)), i + 2};
    const SlipImport::Result r =
        SlipImport::run(QString::fromLatin1(a.code), {kNpwp, a.month, 2009, 0}, rows,
                        CodeSets::layoutNamed(QStringLiteral("F113203"),
                                              a.layout2009 ? CodeSets::k2009 : QLatin1StringView{}),
                        bench::listsOf(a));
    if (r.kind != SlipImport::Result::Kind::Landed || r.stored != n) {
        failure = QStringLiteral("the import stored %1 of %2").arg(r.stored).arg(n);
        return false;
    }
    return true;
}

QString shown(mv::ScopedScriptedMessages& messages) {
    return messages->texts().join(QStringLiteral(" | "));
}

int classes(int argc, char** argv) {
    return bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        "family               slips in period   ms/delete   growth   cpu ms/delete   cpu growth\n",
        [](int n, QTextStream& out, bench::Growth&) {
            static bench::Growth growth[std::size(kFamilies)], cpuGrowth[std::size(kFamilies)];
            static int last15[std::size(kFamilies)] = {};
            for (size_t f = 0; f < std::size(kFamilies); ++f) {
                const Family& family = kFamilies[f];
                const Article& a = articleOf(family.article);
                const bool pph15 = QLatin1StringView(a.code) == QLatin1StringView("15");
                const int size = pph15 ? std::min(n, kPph15Limit) : n;
                if (pph15 && size == last15[f]) continue;
                if (pph15) last15[f] = size;
                // A period of this size for each run, its form's slips half
                // of it (fewer deletes in a period too small for 200).
                const int deletes = std::min(kDeletes, size / 2);
                double best = 0, bestCpu = 0;
                for (int run = 0; run < kRuns; ++run) {
                    mv::ScopedScriptedMessages messages;
                    bench::FreshDatabase db;
                    QString failure;
                    if (!fill(a, size, family.kinds, family.first, failure)) {
                        QTextStream(stderr)
                            << family.name << ": " << failure << ' ' << shown(messages) << '\n';
                        return false;
                    }
                    qint64 ns = 0;
                    const qint64 cpuBefore = bench::cpuNs;
                    for (int j = 0; j < deletes; ++j) {
                        const QString number = deletedNumber(a, j, family.kinds, family.first);
                        const QVariant known = family.known ? family.known(a, number) : QVariant();
                        if (!bench::timedAction(ns, [&] { return family.members(a, number, known); })) {
                            QTextStream(stderr) << family.name << ": the delete of " << number
                                                << " failed: " << shown(messages) << '\n';
                            return false;
                        }
                    }
                    const double ms = ns / 1e6 / deletes;
                    const double cpuMs = (bench::cpuNs - cpuBefore) / 1e6 / deletes;
                    if (run == 0 || ms < best) best = ms;
                    if (run == 0 || cpuMs < bestCpu) bestCpu = cpuMs;
                }
                out << QString::fromLatin1(family.name).leftJustified(20)
                    << QString::number(size).rightJustified(16) << bench::figure(best, 12)
                    << bench::figure(growth[f](best), 9) << bench::figure(bestCpu, 16)
                    << bench::figure(cpuGrowth[f](bestCpu), 13) << Qt::endl;
            }
            return true;
        });
}

// One Hapus of the first `ticked` slips of the Pasal 23 list in a window
// over the period: the seconds until the success message, and of the whole
// click.
bool windowDelete(const Article& a, int ticked, double& deleteS, double& clickS) {
    frmD113205 w;
    bench::openTicked(w, kNpwp, a.month, 2009, ticked);
    QElapsedTimer t;
    qint64 deleteNs = -1;
    mv::test::MessageHook done(QStringLiteral("Data Berhasil Dihapus"), [&] { deleteNs = t.nsecsElapsed(); });
    t.start();
    w.findChild<QPushButton*>(QStringLiteral("cmdHapus"))->click();
    const qint64 clickNs = t.nsecsElapsed();
    deleteS = deleteNs / 1e9;
    clickS = clickNs / 1e9;
    return deleteNs >= 0;
}

qint64 pph23Slips(const mv::Connection& cn) {
    return cn
        .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113306', 'F113307')"))
        .toLongLong();
}

int window(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {2000, 50000}, 2);
    const Article& a = articleOf("23");
    std::printf("PPh 23/26 slip list (frmD113205): one Hapus of up to %d ticked slips, better of %d\n",
                kDeletes, kRuns);
    std::printf("  slips in period   ticked   delete s   growth   click with the list shown again s\n");
    bench::Growth growth;
    for (const int n : sizes) {
        // The Pasal 23 list holds 85 % of the slips.
        const int ticked = std::min(kDeletes, n / 2);
        double bestDelete = 0, bestClick = 0;
        for (int run = 0; run < kRuns; ++run) {
            mv::ScopedScriptedMessages messages;
            bench::FreshDatabase db;
            QString failure;
            if (!fill(a, n, 20, 0, failure)) {
                std::fprintf(stderr, "%s %s\n", qPrintable(failure), qPrintable(shown(messages)));
                return 1;
            }
            const qint64 before = pph23Slips(db.connection());
            messages->answer(mv::Answer::Yes);
            double d = 0, c = 0;
            if (!windowDelete(a, ticked, d, c) || pph23Slips(db.connection()) != before - ticked) {
                std::fprintf(stderr, "the delete did not land: %s\n", qPrintable(shown(messages)));
                return 1;
            }
            if (run == 0 || d < bestDelete) bestDelete = d;
            if (run == 0 || c < bestClick) bestClick = c;
        }
        std::printf("%17d  %7d  %9.3f  %7.2f  %34.3f\n", n, ticked, bestDelete, growth(bestDelete),
                    bestClick);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
    if (argc > 1 && QByteArrayView(argv[1]) == "window") return window(argc, argv);
    return classes(argc, argv);
}
