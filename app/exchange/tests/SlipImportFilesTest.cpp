// Files written by the slip export, read back by the slip import window:
// every row valid and imported once; and the same files damaged at random,
// each mutation either refused at Load or imported whole.
//
// The suite runs a small fixed share of the mutations;
// MORVANE_SLIP_FUZZ=<n> runs n per article and layout (the full run takes
// 2000, under the sanitizers), MORVANE_SLIP_FUZZ_CASE=<i> one of them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <iostream>

#include "Shell.h"
#include "SlipImport.h"
#include "frmImportREdEvuvPer42.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/Files.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/SlipFiles.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
using mv::test::SlipFile;

struct Case {
    const char* name;
    SlipFile file;
};

const QList<Case>& cases() {
    static const QList<Case> c{
        {"PPh 21/26", {QStringLiteral("21"), 5, 2009}},
        {"PPh 23/26 older layout", {QStringLiteral("23"), 10, 2008}},
        {"PPh 23/26 2009 layout", {QStringLiteral("23"), 5, 2009}},
        {"PPh 4(2)", {QStringLiteral("4"), 5, 2009}},
        {"PPh 22 collector", {QStringLiteral("22"), 5, 2009, true}},
        {"PPh 22 non-collector", {QStringLiteral("22"), 5, 2009, false}},
        {"PPh 15", {QStringLiteral("15"), 5, 2009}},
    };
    return c;
}

int optionOf(const QString& article) {
    return QStringList{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("4"),
                       QStringLiteral("15")}
        .indexOf(article);
}

// One database and one window for the rows of one article and period.
class ImportBench {
  public:
    explicit ImportBench(const SlipFile& file) : file_(file) {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        mv::setProgress(progress);
        shell() = Shell{};
        shell().gNPWP = QString::fromLatin1(mv::test::kSlipAgentNpwp);
        shell().gJenisWP = file.collector ? QStringLiteral("Pemungut") : QStringLiteral("Pemotong");
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                           "'JL MERDEKA 1')"),
            {shell().gNPWP});
        if (file.article == u"23") mv::test::loadServiceTables();
        window = std::make_unique<frmImportREdEvuvPer42>();
        auto* option =
            child<QRadioButton>(window.get(), QStringLiteral("optPasal_%1").arg(optionOf(file.article)));
        offered = option->isEnabled();
        option->click();
        child<QComboBox>(window.get(), "cmbMsPajak")->setCurrentIndex(file.month - 1);
        child<QDateEdit>(window.get(), "DtThPajak")->setDate(QDate(file.year, 1, 1));
        child<QLineEdit>(window.get(), "TxtPembetulan")->setText(QStringLiteral("0"));
    }
    ~ImportBench() {
        window.reset();
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
        mv::setProgress(nullptr);
    }
    // Loads the bytes as "Tampilkan Data" does.
    void load(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("slips.csv"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        messages->clear();
        dialogs->answer(path);
        child<QPushButton>(window.get(), "cmdBrowse")->click();
        child<QPushButton>(window.get(), "cmdLoad")->click();
    }
    int rows(const char* list) { return child<QTableView>(window.get(), list)->model()->rowCount(); }
    QString cell(const char* list, int r, int c) {
        const QAbstractItemModel* m = child<QTableView>(window.get(), list)->model();
        return m->data(m->index(r, c)).toString();
    }
    QString errors() {
        QStringList out;
        const QAbstractItemModel* m = child<QTableView>(window.get(), "lvError")->model();
        for (int r = 0; r < std::min(m->rowCount(), 5); ++r) out << cell("lvError", r, m->columnCount() - 1);
        return out.join(u'\n');
    }
    // Import with Yes, then No to the partner question; the messages shown.
    QStringList import() {
        messages->clear();
        messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
        child<QPushButton>(window.get(), "cmdInsert")->click();
        return messages->texts();
    }
    SlipImport::Period period() const {
        return {QString::fromLatin1(mv::test::kSlipAgentNpwp), file_.month, file_.year, 0};
    }

    SlipFile file_;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
    QTemporaryDir dir;
    std::unique_ptr<frmImportREdEvuvPer42> window;
    bool offered = false;  // the article's family is built
};

// The documents and payments stored with NULL for a text column.
int nullTexts(const mv::Connection& cn) {
    int n = 0;
    for (const char* table : {"DS_FORM_INDUK", "DAT_SSP_PPh22"})
        n += cn.scalar(
                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NPWP IS NULL OR KD_FORM IS NULL OR "
                                  "JENIS_DOKUMEN IS NULL OR NOBUKTI IS NULL OR KD_JENIS_PAJAK IS NULL OR "
                                  "DAT_FORM IS NULL OR TGL_REKAM IS NULL OR TGL_UBAH IS NULL OR NIP IS NULL")
                       .arg(QLatin1StringView(table)))
                 .toInt();
    return n;
}

QString storedText(int n) {
    return QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris (Record)").arg(n);
}

TEST(SlipImportFiles, AnExportedFileImportsEveryRowOnce) {
    constexpr int kRows = 12;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ImportBench bench(c.file);
        if (!bench.offered) {
            std::cout << c.name << ": not offered (its family is not built)\n";
            continue;
        }
        const QByteArray bytes = mv::test::exportedSlipFile(c.file, kRows);
        ASSERT_FALSE(bytes.isEmpty());
        bench.load(bytes);
        EXPECT_TRUE(bench.messages->shown().isEmpty()) << bench.messages->texts().join(u'|').toStdString();
        ASSERT_EQ(bench.rows("lvImport"), kRows) << bench.errors().toStdString();
        EXPECT_EQ(bench.rows("lvError"), 0);
        QList<SlipImport::Row> again;
        for (int i = 1; i <= kRows; ++i) again << SlipImport::Row{bench.window->GetRowData(i), i + 1};
        const QStringList told = bench.import();
        ASSERT_GE(told.size(), 2) << told.join(u'|').toStdString();
        EXPECT_EQ(told[1], storedText(kRows)) << told.join(u'|').toStdString();
        // The headers the import built hold the empty text where they have none.
        EXPECT_EQ(nullTexts(bench.cn), 0);

        // The same rows once more store nothing.
        const QStringList before = mv::test::snapshot(bench.cn);
        bench.messages->clear();
        const SlipImport::Result r = SlipImport::run(c.file.article, bench.period(), again, c.file.layout(),
                                                     SlipImport::Lists{{}, {}, c.file.collector});
        EXPECT_EQ(r.kind, SlipImport::Result::Kind::Landed)
            << bench.messages->texts().join(u'|').toStdString();
        EXPECT_EQ(r.stored, 0);
        EXPECT_EQ(r.alreadyStored, kRows);
        EXPECT_EQ(mv::test::snapshot(bench.cn), before);
    }
}

// A list of the window as text: its titles, then each row's cells.
QStringList listText(const ImportBench& bench, const char* list) {
    const QAbstractItemModel* m = child<QTableView>(bench.window.get(), list)->model();
    QStringList out;
    QStringList titles;
    for (int c = 0; c < m->columnCount(); ++c) titles << m->headerData(c, Qt::Horizontal).toString();
    out << titles.join(u'|');
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The rows of a snapshot that another lacks ("+"), and those it lost ("-"),
// each after its table's name.
QStringList changes(const QStringList& before, const QStringList& after) {
    const QSet<QString> was(before.begin(), before.end()), is(after.begin(), after.end());
    QStringList out;
    const auto side = [&](const QStringList& rows, const QSet<QString>& other, QChar mark) {
        QString table;
        for (const QString& row : rows) {
            if (row.startsWith(QStringLiteral("-- "))) {
                table = row;
            } else if (!other.contains(row)) {
                out << mark + table.mid(3) + u' ' + row;
            }
        }
    };
    side(after, was, u'+');
    side(before, is, u'-');
    return out;
}

// The import of each family's exported file, and the Load of the same file
// once it is stored: the lists with their titles and messages, what the
// import told, and every row it added or changed in any table, as the
// file kept beside this test holds them (MORVANE_UPDATE_GOLDEN=1 writes
// them anew).
TEST(SlipImportFiles, EachFamilysFileImportsAsItAlwaysDid) {
    constexpr int kRows = 12;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ImportBench bench(c.file);
        ASSERT_TRUE(bench.offered);
        const QByteArray bytes = mv::test::exportedSlipFile(c.file, kRows);
        ASSERT_FALSE(bytes.isEmpty());
        const QStringList before = mv::test::snapshot(bench.cn);
        bench.load(bytes);
        QStringList dump{QStringLiteral("== valid rows")};
        dump << listText(bench, "lvImport");
        dump << QStringLiteral("== told") << bench.import();
        dump << QStringLiteral("== tables") << changes(before, mv::test::snapshot(bench.cn));
        bench.load(bytes);
        dump << QStringLiteral("== refused once stored") << listText(bench, "lvError");
        dump << QStringLiteral("== told") << bench.messages->texts();
        const QString text = dump.join(u'\n') + u'\n';

        QString name = QString::fromLatin1(c.name).toLower();
        name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        while (name.endsWith(u'-')) name.chop(1);
        mv::test::expectGolden(QStringLiteral(SLIP_IMPORT_GOLDEN "/%1.txt").arg(name), text);
    }
}

// One value of an exported file changed, as a person editing it in a
// spreadsheet might: what Load says of the row (its text names the column,
// "(Baris Ke: n)" the row), and the import storing exactly the rows Load
// showed valid, none passed over as stored already.
TEST(SlipImportFiles, LoadRefusesWhatTheWindowsRefuse) {
    constexpr int kRows = 12;
    const SlipFile pph21{QStringLiteral("21"), 5, 2009};
    const SlipFile pph23{QStringLiteral("23"), 5, 2009};
    const SlipFile pph4{QStringLiteral("4"), 5, 2009};
    const SlipFile collector{QStringLiteral("22"), 5, 2009, true};
    const SlipFile agent{QStringLiteral("22"), 5, 2009, false};
    const SlipFile pph15{QStringLiteral("15"), 5, 2009};
    struct Case {
        const char* name;
        SlipFile file;
        const char* form;  // the first row of this form is changed
        int column;        // counted from 1; 0: the row is repeated at the end
        QString value;
        QString error;  // what Load says of the row; empty: it stays valid
    };
    const QList<Case> cases{
        {"repeated payment line",
         agent,
         "PPh22ImporDbyrSdr",
         0,
         {},
         QStringLiteral("Data Sama Dengan Baris Ke: %1 (PPh22ImporDbyrSdr Nomor %2); ")},
        {"name outside Windows-1252", pph4, "F113309", 6, QStringLiteral("PT \u4E2D"),
         QStringLiteral("Kolom 6 Memuat Karakter \"\u4E2D\" Yang Tidak Dapat Disimpan; ")},
        {"address outside Windows-1252", pph4, "F113316", 7, QStringLiteral("JL \u0416"),
         QStringLiteral("Kolom 7 Memuat Karakter \"\u0416\" Yang Tidak Dapat Disimpan; ")},
        {"negative lottery gross", pph4, "F113309", 13, QStringLiteral("-5000"),
         QStringLiteral("Kolom 13 Harus Lebih Besar Atau Sama Dengan Nol: \"-5000\"; ")},
        {"negative lottery tax", pph4, "F113309", 15, QStringLiteral("-5000"),
         QStringLiteral("Kolom 15 Harus Lebih Besar Atau Sama Dengan Nol: \"-5000\"; ")},
        {"negative construction gross", pph4, "F113316", 13, QStringLiteral("-5000000"),
         QStringLiteral("Kolom 13 Harus Lebih Besar Atau Sama Dengan Nol: \"-5000000\"; ")},
        {"negative shipping tax", pph15, "F113313", 14, QStringLiteral("-5000"),
         QStringLiteral("Kolom 14 Harus Lebih Besar Atau Sama Dengan Nol: \"-5000\"; ")},
        {"bond discount below zero", pph4, "F113317", 28, QStringLiteral("-5000"), {}},
        {"792.000", pph23, "F113306", 11, QStringLiteral("792.000"),
         QStringLiteral("Kolom 11 Format Angka Tidak Jelas: \"792.000\"; ")},
        {"1,000", pph21, "F113301", 14, QStringLiteral("1,000"),
         QStringLiteral("Kolom 14 Format Angka Tidak Jelas: \"1,000\"; ")},
        {"792000", pph23, "F113306", 11, QStringLiteral("792000"), {}},
        {"150.5", pph23, "F113306", 11, QStringLiteral("150.5"), {}},
        {"150,50", pph21, "F113301", 14, QStringLiteral("150,50"), {}},
        {"a rate of 2.500", pph23, "F113306", 12, QStringLiteral("2.500"), {}},
        {"10^15", collector, "F113303", 14, QStringLiteral("1000000000000000"),
         QStringLiteral("Kolom 14 Melebihi Batas Nilai: \"1000000000000000\"; ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportBench bench(c.file);
        ASSERT_TRUE(bench.offered);
        QStringList lines =
            QString::fromLatin1(mv::test::exportedSlipFile(c.file, kRows)).split(QStringLiteral("\r\n"));
        ASSERT_GT(lines.size(), kRows);
        int at = 1;  // the changed row's index in `lines`; its file line is at + 1
        while (at <= kRows && lines[at].section(u';', 0, 0) != QLatin1StringView(c.form)) ++at;
        ASSERT_LE(at, kRows) << "no " << c.form << " row";
        QString error = c.error;
        int line = at + 1;
        if (c.column == 0) {
            lines.insert(kRows + 1, lines[at]);
            error = error.arg(line).arg(lines[at].section(u';', 7, 7));
            line = kRows + 2;
        } else {
            QStringList fields = lines[at].split(u';');
            fields[c.column - 1] = c.value;
            lines[at] = fields.join(u';');
        }
        bench.load(lines.join(QStringLiteral("\r\n")).toUtf8());
        const int total = kRows + (c.column == 0 ? 1 : 0);
        const int valid = bench.rows("lvImport");
        if (error.isEmpty()) {
            EXPECT_EQ(valid, total) << bench.errors().toStdString();
        } else {
            EXPECT_EQ(valid, total - 1);
            ASSERT_EQ(bench.rows("lvError"), 1);
            EXPECT_EQ(bench.errors(), error + QStringLiteral("(Baris Ke: %1)").arg(line));
        }
        const QString said = bench.errors();
        const QStringList told = bench.import();
        ASSERT_GE(told.size(), 2) << told.join(u'|').toStdString();
        EXPECT_EQ(told[1], storedText(valid)) << told.join(u'|').toStdString();
        EXPECT_EQ(mv::test::exponentTexts(bench.cn), QStringList());
        std::cout << c.name << " (" << c.file.article.toStdString() << " " << c.form
                  << "): " << (error.isEmpty() ? std::string("valid") : said.toStdString())
                  << "; shown valid " << valid << ", " << told[1].toStdString() << "\n";
    }
}

// Every statement of the import of a PPh 23/26 file in the 2009 layout, with
// its services, made to fail in turn: each failure leaves every table as it
// was, with one message, the lists and Import kept.
TEST(SlipImportFiles, AFailedImportOfServicesLeavesEveryTableAsItWas) {
    const SlipFile file{QStringLiteral("23"), 5, 2009};
    ImportBench bench(file);
    const QByteArray bytes = mv::test::exportedSlipFile(file, 4);
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.contains(";33;1000000;")) << "no service in the file";
    bench.load(bytes);
    ASSERT_EQ(bench.rows("lvImport"), 4) << bench.errors().toStdString();
    mv::ScriptedMessages told;
    const auto previous = mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(told));
    const int swept = mv::test::sweepFaults(
        told, [&] { return mv::test::snapshot(bench.cn); },
        [&] {
            child<QPushButton>(bench.window.get(), "cmdInsert")->click();
            const bool stored = told.texts().contains(storedText(4));
            if (!stored) {
                EXPECT_EQ(bench.rows("lvImport"), 4);
                EXPECT_TRUE(child<QPushButton>(bench.window.get(), "cmdInsert")->isEnabled());
            }
            return stored;
        });
    mv::setMessageService(previous);
    EXPECT_GE(swept, 4);
    EXPECT_EQ(bench.cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306'"))
                  .toInt(),
              1);
}

// ---- random damage ---------------------------------------------------------

// One damage of the kinds a file meets on its way: a byte changed, a field
// emptied or lengthened, a control character, a field added or dropped, a
// line end inserted, bytes deleted, the file cut.
void mutate(QByteArray& b, QRandomGenerator& rng) {
    if (b.isEmpty()) return;
    const auto at = [&] { return static_cast<qsizetype>(rng.bounded(static_cast<quint32>(b.size()))); };
    // A field's bounds around a position.
    const auto field = [&](qsizetype p, qsizetype& from, qsizetype& to) {
        from = p;
        while (from > 0 && b[from - 1] != ';' && b[from - 1] != '\n' && b[from - 1] != '\r') --from;
        to = p;
        while (to < b.size() && b[to] != ';' && b[to] != '\n' && b[to] != '\r') ++to;
    };
    static const char kControls[] = {'\0', '\x01', '\t', '\x1f', '\x7f', '\x81', '\x8d', '\x9d'};
    static const char* const kValues[] = {"-",
                                          "0",
                                          "",
                                          "1.500.000",
                                          "5%",
                                          "99/99/9999",
                                          "31/02/2009",
                                          "0000000000000000",
                                          "99999999999999999999999",
                                          "1e5",
                                          " ",
                                          "TempleteKodeNoBukti",
                                          "-1",
                                          "32768",
                                          "abc"};
    qsizetype from = 0, to = 0;
    switch (rng.bounded(12)) {
        case 0:
            b[at()] = static_cast<char>(rng.bounded(256));
            break;
        case 1:
            b[at()] = static_cast<char>(0x20 + rng.bounded(0x5f));
            break;
        case 2:
            field(at(), from, to);
            b.remove(from, to - from);
            break;
        case 3: {
            field(at(), from, to);
            const int n = static_cast<int>(rng.bounded(1, 300));
            b.insert(to, QByteArray(n, rng.bounded(2) ? 'X' : '9'));
            break;
        }
        case 4:
            b.insert(at(), kControls[rng.bounded(static_cast<quint32>(sizeof kControls))]);
            break;
        case 5:
            b.insert(at(), ';');
            break;
        case 6: {
            const qsizetype p = b.indexOf(';', at());
            if (p >= 0) b.remove(p, 1);
            break;
        }
        case 7:
            b.insert(at(), rng.bounded(2) ? '\r' : '\n');
            break;
        case 8:
            b.truncate(at());
            break;
        case 9: {
            const qsizetype p = at();
            b.remove(p, rng.bounded(1, 40));
            break;
        }
        case 10:
            field(at(), from, to);
            b.replace(from, to - from, kValues[rng.bounded(static_cast<quint32>(std::size(kValues)))]);
            break;
        default:
            b[at()] = static_cast<char>('0' + rng.bounded(10));
            break;
    }
}

// The largest rowid of every table, to take the database back after an
// import.
QList<std::pair<QString, qint64>> rowids(const mv::Connection& cn) {
    QList<std::pair<QString, qint64>> out;
    mv::Cursor c = cn.cursor(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\' AND sql NOT LIKE '%WITHOUT ROWID%'"));
    QStringList names;
    while (c.next()) names << c.value(0).toString();
    for (const QString& n : names)
        // Names from the database's own catalogue.
        out.append(
            {n, cn.scalar(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM \"%1\"").arg(n)).toLongLong()});
    return out;
}

void takeBack(const mv::Connection& cn, const QList<std::pair<QString, qint64>>& marks) {
    for (const auto& [name, last] : marks)
        cn.execute(QStringLiteral("DELETE FROM \"%1\" WHERE rowid > ?").arg(name), {last});
}

int mutationsPerCase() {
    const int asked = qEnvironmentVariableIntValue("MORVANE_SLIP_FUZZ");
    return asked > 0 ? asked : 25;
}

TEST(SlipImportFiles, ADamagedFileIsRefusedAtLoadOrImportedWhole) {
    const int runs = mutationsPerCase();
    qint64 longestLoad = 0;
    QString longestAt;
    int refused = 0;
    int loadsWithRows = 0;
    // MORVANE_SLIP_FUZZ_CASE=<n> runs the n-th article and layout alone (from
    // 0), so that a long run can be shared out.
    const QString only = qEnvironmentVariable("MORVANE_SLIP_FUZZ_CASE");
    for (int ci = 0; ci < cases().size(); ++ci) {
        if (!only.isEmpty() && only.toInt() != ci) continue;
        const Case& c = cases()[ci];
        SCOPED_TRACE(c.name);
        ImportBench bench(c.file);
        if (!bench.offered) {
            std::cout << c.name << ": not offered (its family is not built)\n";
            continue;
        }
        const QByteArray valid = mv::test::exportedSlipFile(c.file, 50);
        ASSERT_FALSE(valid.isEmpty());
        const auto marks = rowids(bench.cn);
        for (int k = 0; k < runs; ++k) {
            QRandomGenerator rng(static_cast<quint32>(1000 * ci + k));
            QByteArray bytes = valid;
            for (int m = static_cast<int>(rng.bounded(1, 4)); m > 0; --m) mutate(bytes, rng);
            QElapsedTimer t;
            t.start();
            bench.load(bytes);
            if (t.elapsed() > longestLoad) {
                longestLoad = t.elapsed();
                longestAt = QStringLiteral("%1 mutation %2").arg(QString::fromLatin1(c.name)).arg(k);
            }
            const int validRows = bench.rows("lvImport");
            if (validRows == 0) continue;
            ++loadsWithRows;
            const QStringList told = bench.import();
            const bool landed = told.size() >= 2 && told[1] == storedText(validRows);
            takeBack(bench.cn, marks);
            if (landed) continue;
            // Every refusal is told, each with its file kept, and the run goes on.
            ++refused;
            const QString path = QDir::temp().filePath(QStringLiteral("slip-fuzz-%1-%2.csv").arg(ci).arg(k));
            QFile keep(path);
            if (keep.open(QIODevice::WriteOnly)) keep.write(bytes);
            ADD_FAILURE() << c.name << " mutation " << k << " left " << validRows
                          << " valid rows; the import said: " << told.join(u'|').toStdString() << " (kept as "
                          << path.toStdString() << ")";
        }
    }
    std::cout << "mutations per article and layout: " << runs << ", imports: " << loadsWithRows
              << ", refused by the import: " << refused << ", longest Load: " << longestLoad << " ms ("
              << longestAt.toStdString() << ")\n";
}

}  // namespace
