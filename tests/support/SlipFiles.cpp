/*
 * Builds import rows for the slip forms of an article and turns them into the file the exporter
 * writes for them. slipRows() sets the head columns, lets fill() give the remaining columns values
 * by their item's source, and has settle() overwrite those that accept only certain codes.
 * exportedSlipFile() imports these rows into a database of its own, exports them from there and
 * returns the bytes. It borrows the message service and the odbc.ini file, which are shared by the
 * whole process, and puts both back afterwards.
 */
#include "mv/test/SlipFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CEksporBP.h"
#include "SlipImport.h"
#include "SlipImportItems.h"
#include "mv/MessageService.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"

namespace mv::test {

namespace S = SlipImportItems;

int SlipFile::width() const {
    const auto a = SlipImportArticles::instance().create(article);
    // An article that is not known has width 0.
    return a ? a->width(layout()) : 0;
}

QString SlipFile::agentKind() const {
    return collector ? QStringLiteral("Pemungut") : QStringLiteral("Pemotong");
}

namespace {

// A value of the kind the column's item reads, that every check passes.
QString valueFor(const S::Item& item, const QString& date, int row) {
    switch (item.source) {
        case S::Source::Text:
            return QStringLiteral("TEKS %1 %2").arg(item.arg).arg(row);
        case S::Source::Date:
        case S::Source::OptionalDate:
            return date;
        case S::Source::Whole:
            // Differs by row and column, so a swapped cell shows: column 12 holds 1012 in row 0
            // and 2012 in row 1.
            return QString::number(1000 * (row + 1) + item.arg);
        case S::Source::Number:
            return QStringLiteral("5");
        case S::Source::Code:
            return QStringLiteral("1");
        case S::Source::OptionOn:
        case S::Source::OptionOff:
        case S::Source::TaxIfZero:
            return QStringLiteral("0");
        default:
            // Leaves the cell empty, so a later item for the same column can still fill it.
            return {};
    }
}

void fill(QStringList& r, const QList<S::Item>& items, const QString& date, int row) {
    for (const S::Item& i : items) {
        // An item's arg counts columns from 1 while the list counts from 0, so arg 10 is r[9], the
        // first cell after the head r[0] to r[8].
        if (i.arg < 10 || i.arg > r.size()) continue;  // the head is set apart
        if (i.source == S::Source::Profile || i.source == S::Source::Period || i.source == S::Source::Fixed ||
            i.source == S::Source::Seq || i.source == S::Source::Gross)
            continue;
        // Only empty cells are filled. Where the form, its line and its second part name the same
        // column, the first value stays.
        if (r[i.arg - 1].isEmpty()) r[i.arg - 1] = valueFor(i, date, row);
    }
}

// Columns that hold a code of a closed set, left empty (the check reads
// empty as its default) or given a value of the set.
void settle(const SlipFile& file, QStringList& r) {
    if (file.article == u"21") {
        // The employee's codes, dependants and working days; the options
        // of the commission and honorarium items.
        r[9] = QStringLiteral("1");
        r[10] = QStringLiteral("1");
        r[11] = QStringLiteral("2");
        r[12] = QStringLiteral("22");
        r[25] = QStringLiteral("0");
        r[33] = QStringLiteral("0");
        r[35] = QStringLiteral("0");
    }
    if (file.article == u"23") {
        // The service fields of items 5 to 7 (older) or 7b to 7d (2009).
        const QList<int> services =
            file.layout2009() ? QList<int>{46, 47, 51, 52, 56, 57} : QList<int>{34, 35, 39, 40, 44, 45};
        for (const int i : services) r[i] = QStringLiteral("0");
        // The bond attachment's article and "not withheld" codes: 0 or 1.
        if (r[0] == u"F113318") {
            const int codes = file.layout2009() ? 63 : 51;
            r[codes] = QStringLiteral("1");
            r[codes + 1] = QStringLiteral("0");
        }
        // One service of the 2009 list on the PPh 23 slip.
        if (file.layout2009() && r[0] == u"F113306") {
            // Replaces two of the zeros set by the loop above, so this must stay below it.
            r[46] = QStringLiteral("33");
            r[47] = QStringLiteral("1000000");
        }
    }
}

}  // namespace

QList<QStringList> slipRows(const SlipFile& file, int count) {
    const int width = file.width();
    // The forms the export writes for the agent: a collector has no
    // self-paid import; any other agent exports its payment inputs alone.
    QList<const S::Form*> forms;
    for (const S::Form& f : S::formsOf(file.article, width, file.collector)) {
        if (file.article == u"22" && file.collector && f.form == u"PPh22ImporDbyrSdr") continue;
        if (file.article == u"22" && !file.collector && !f.payment()) continue;
        forms << &f;
    }
    QList<QStringList> rows;
    if (forms.isEmpty()) {
        ADD_FAILURE() << "no slip forms of article " << file.article.toStdString();
        return rows;
    }
    const QString date = QStringLiteral("15/%1/%2").arg(file.month, 2, 10, QLatin1Char('0')).arg(file.year);
    for (int n = 0; n < count; ++n) {
        // Takes the forms in turn: five rows over three forms use forms 0, 1, 2, 0, 1.
        const S::Form& form = *forms[n % forms.size()];
        QStringList r(width);
        r[0] = form.form;
        r[1] = QString::number(file.month);
        r[2] = QString::number(file.year);
        r[3] = QStringLiteral("0");
        r[4] = QStringLiteral("987654324012000");
        r[5] = QStringLiteral("WP NOMOR %1").arg(n + 1);
        r[6] = QStringLiteral("JL MAWAR %1").arg(n + 1);
        // Sixteen digits that differ by row, 1000000000000001 for the first. exportedSlipFile()
        // looks for this cell when slips are missing from the export.
        r[7] = QStringLiteral("%1").arg(1000000000000000LL + n + 1);
        if (form.form == u"PPh24") r[7] = QString::number(n + 1);
        r[8] = date;
        fill(r, form.items, date, n);
        if (form.line) fill(r, form.line->items, date, n);
        if (form.second) fill(r, form.second->items, date, n);
        settle(file, r);
        rows << r;
    }
    return rows;
}

// Gives an empty array, along with a recorded test failure, when the import or the export does not
// handle exactly `count` slips.
QByteArray exportedSlipFile(const SlipFile& file, int count) {
    const QString iniPath = QString::fromLocal8Bit(qgetenv("ODBCINI"));
    // Kept because the TempDatabase below overwrites odbc.ini and removes it at its end, which
    // would cut off a database the caller has already set up.
    QByteArray ini;
    {
        QFile f(iniPath);
        if (f.open(QIODevice::ReadOnly)) ini = f.readAll();
    }
    QByteArray bytes;
    const auto told = std::make_shared<ScriptedMessages>();
    // Collects the messages of the import and the export, so the failure texts below can quote
    // them.
    const auto previous = setMessageService(told);
    {
        TempDatabase own;
        const Connection cn = own.connection();
        const QString npwp = QString::fromLatin1(kSlipAgentNpwp);
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                           "'JL MERDEKA 1')"),
            {npwp});
        // Loaded ahead of the import, and for article 23 alone.
        if (file.article == u"23") loadServiceTables();
        QList<SlipImport::Row> rows;
        int line = 2;
        for (const QStringList& r : slipRows(file, count)) rows << SlipImport::Row{r, line++};
        const SlipImport::Result stored =
            SlipImport::run(file.article, {npwp, file.month, file.year, 0}, rows, file.layout(),
                            SlipImport::Lists{{}, {}, file.collector});
        // Every row has to be stored, or the count of exported lines further down would have
        // nothing to be compared with.
        if (stored.kind != SlipImport::Result::Kind::Landed || stored.stored != count) {
            ADD_FAILURE() << "the slips of article " << file.article.toStdString()
                          << " were not stored: " << told->texts().join(u'|').toStdString();
        } else {
            // Lives to the end of this branch, so the exported file must be read before then.
            QTemporaryDir folder;
            CEksporBP exporter;
            const CEksporBP::Result written = exporter.pEksporPPh(
                npwp, file.article.toInt(), QStringLiteral("%1").arg(file.month, 2, 10, QLatin1Char('0')),
                QString::number(file.year), 0, folder.path(), file.agentKind());
            QFile f(written.path);
            if (!written.written || !f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "the slips of article " << file.article.toStdString()
                              << " were not exported: " << told->texts().join(u'|').toStdString();
            } else if (written.lines != count) {
                // Which slips the file lacks.
                const QByteArray text = f.readAll();
                QStringList missing;
                // The semicolons make the whole cell match: a slip numbered 1 is not taken for
                // found because ;10; is there.
                for (const SlipImport::Row& r : rows)
                    if (!text.contains(';' + r.fields[7].toLatin1() + ';'))
                        missing << r.fields[0] + u' ' + r.fields[7];
                ADD_FAILURE() << "the export of article " << file.article.toStdString() << " wrote "
                              << written.lines << " of " << count
                              << " stored slips; missing: " << missing.join(u", ").toStdString();
            } else {
                bytes = f.readAll();
            }
        }
    }
    setMessageService(previous);
    QFile f(iniPath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(ini);
    return bytes;
}

}  // namespace mv::test
