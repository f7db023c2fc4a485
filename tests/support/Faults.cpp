/*
 * Checks that database actions which fail or are refused leave the stored rows as they were and
 * show the user one message. The fault sweep makes statement 1 fail, then statement 2, and so on
 * until the action succeeds, and compares text snapshots of the tables along the way. Other
 * helpers count the SELECTs an action makes, look for numbers stored in exponent form, and put
 * slips through refused values before a save that must succeed. The fault setting and the
 * statement log are shared by these helpers, so faults are cleared around each measured run.
 */
#include "mv/test/Faults.h"
#include "mv/test/StoredTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <iostream>

#include "mv/Error.h"
#include "mv/StatementLog.h"

namespace mv::test {

// Turns each chosen table into a heading line and one line per row, so two states compare as plain
// lists. An empty table list chooses every table but SQLite's own; names are matched without
// regard to case.
QStringList snapshot(const Connection& cn, const QStringList& tables) {
    struct Table {
        QString name;
        bool hasRowid;
    };
    QList<Table> chosen;
    // The underscore is escaped because LIKE takes a bare one as any single character, which would
    // also drop a table named sqliteX.
    Cursor list = cn.cursor(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name"));
    while (list.next()) {
        const QString name = list.value(0).toString();
        if (!tables.isEmpty() && !tables.contains(name, Qt::CaseInsensitive)) continue;
        // A WITHOUT ROWID table has no rowid to select or order by, so the SQL that created it
        // decides which query is used below.
        chosen.append({name, !list.value(1).toString().contains(QLatin1StringView("WITHOUT ROWID"),
                                                                Qt::CaseInsensitive)});
    }
    QStringList rows;
    for (const Table& t : chosen) {
        rows << QStringLiteral("-- ") + t.name;
        // Table names come from the database's own catalogue, never from input.
        const QString quoted = u'"' + QString(t.name).replace(u'"', QLatin1StringView("\"\"")) + u'"';
        // With the rowid in the line, a row deleted and inserted again under another rowid counts
        // as a change even if its values are the same.
        Cursor c = cn.cursor(t.hasRowid ? QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoted)
                                        : QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(quoted));
        while (c.next()) {
            QStringList values;
            for (int i = 0; i < c.fieldCount(); ++i) {
                const QVariant v = c.value(i);
                // A null value would turn into an empty string and hide a change between the two.
                values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            rows << values.join(u'|');
        }
    }
    return rows;
}

// Counts recorded statements that start with SELECT and hold the table name as a whole word. A
// query on PARTNER_INFO_X does not count for PARTNER_INFO, since the underscore is a word
// character. A statement naming the table twice counts once.
int readsOf(const QString& table, const std::function<void()>& action) {
    FaultInjection::clear();
    statementlog::start();
    action();
    const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)),
                                   QRegularExpression::CaseInsensitiveOption);
    int reads = 0;
    for (const QString& sql : statementlog::recorded())
        if (sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive) &&
            named.match(sql).hasMatch())
            ++reads;
    FaultInjection::clear();
    return reads;
}

// Returns how many runs failed before one succeeded: if each of an action's five statements stops
// it, runs 1 to 5 fail, run 6 gets through and the result is 5. The action must return true only
// when it took effect, and must be repeatable after a failure. With besideQuestions, messages
// offering more than Ok are not counted as the one expected.
int sweepFaults(ScriptedMessages& messages, const std::function<QStringList()>& state,
                const std::function<bool()>& action, bool besideQuestions) {
    // Taken once, before the first run, so that anything a failed run leaves behind is also seen
    // in the runs after it.
    const QStringList before = state();
    int n = 1;
    // No write path of the program runs anywhere near this many statements;
    // an action that never lands would otherwise sweep for ever.
    constexpr int kMostStatements = 100000;
    for (;; ++n) {
        if (n > kMostStatements) {
            ADD_FAILURE() << "the action never succeeded in " << kMostStatements << " runs";
            break;
        }
        messages.clear();
        FaultInjection::failStatement(n);
        const bool ok = action();
        const int ran = FaultInjection::statementCount();
        // Cleared before state() runs its own queries, so that no fault is pending while it reads.
        FaultInjection::clear();
        if (ok) break;
        // A run that fails without reaching the statement made to fail
        // would fail for ever: the action cannot land at all.
        if (ran < n) {
            ADD_FAILURE() << "the action fails without the fault at statement " << n << ": "
                          << messages.texts().join(u'\n').toStdString();
            break;
        }
        // Only failed runs get here; the run that succeeds has left the loop and may change the
        // tables.
        EXPECT_EQ(state(), before) << "statement " << n;
        qsizetype shown = 0;
        for (const Message& m : messages.shown())
            if (!besideQuestions || m.buttons == Buttons::Ok) ++shown;
        EXPECT_EQ(shown, 1) << "statement " << n;
        // A fatal assertion inside the action returns only from that function, so the sweep has to
        // look for it and stop.
        if (::testing::Test::HasFatalFailure()) break;
    }
    return n - 1;
}

// The tables that sweepDiscard() and expectSlipRefusals() compare; a change in another table does
// not show in their snapshots.
QStringList slipStoreTables() {
    return {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
            QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")};
}

// Needs a stored row with the number '-' for the form. The action counts as successful once that
// row is gone, whatever answerNo() showed, and at least one fault must have stopped it.
void sweepDiscard(const Connection& cn, ScriptedMessages& messages, const QString& form,
                  const std::function<void()>& answerNo, const std::function<QString()>& number) {
    const auto provisionals = [&] {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = '-' AND KD_FORM = ?"),
                    {form})
            .toInt();
    };
    // The row is followed by its rowid because another provisional row with the same '-' may exist
    // after the discard.
    const QVariant provisional = cn.scalar(
        QStringLiteral("SELECT rowid FROM DS_FORM_INDUK WHERE NOBUKTI = '-' AND KD_FORM = ?"), {form});
    ASSERT_TRUE(provisional.isValid());
    const QString typed = number();
    EXPECT_GT(sweepFaults(
                  messages, [&] { return snapshot(cn, slipStoreTables()); },
                  [&] {
                      answerNo();
                      const bool gone =
                          cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE rowid = ?"),
                                    {provisional})
                              .toInt() == 0;
                      if (!gone) {
                          // As long as the row is still there, the number the user typed must not
                          // be lost.
                          EXPECT_EQ(number(), typed);
                      }
                      return gone;
                  },
                  true),
              0);
    // The sweep clears the messages before each run, so these are the ones of the last run.
    EXPECT_LE(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
    EXPECT_LE(provisionals(), 1);
}

QStringList exponentTexts(const Connection& cn) {
    // Matches a whole item such as 1.5E+15 or 2e7, with a point or a comma, but not 12.5 or 1E.
    static const QRegularExpression exponent(QStringLiteral("^[-+]?[0-9]*[.,]?[0-9]+[eE][-+]?[0-9]+$"));
    QStringList tables;
    Cursor names = cn.cursor(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (names.next()) tables << names.value(0).toString();
    QStringList out;
    for (const QString& table : tables) {
        bool hasText = false;
        // Tables without the column are passed over, as they have nothing to read.
        for (const Field& f : cn.tableFields(table))
            if (f.name.compare(u"DAT_FORM", Qt::CaseInsensitive) == 0) hasText = true;
        if (!hasText) continue;
        // Names from the database's own catalogue. An exponent has a digit
        // before its "E", which the GLOB finds without splitting every text.
        Cursor rows =
            cn.cursor(QStringLiteral("SELECT rowid, DAT_FORM FROM \"%1\" WHERE DAT_FORM GLOB '*[0-9][eE]*'")
                          .arg(table));
        while (rows.next())
            for (const QString& item : rows.value(1).toString().split(u';'))
                if (exponent.match(item).hasMatch())
                    out << QStringLiteral("%1 %2: %3").arg(table, rows.value(0).toString(), item);
    }
    return out;
}

QStringList exponentTextsIn(const QString& file) {
    QFile f(file);
    // Both sides are 16 bytes long, because the literal keeps its written zero byte. A missing
    // file or one of another kind gives the same empty list as a database without such texts.
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArrayLiteral("SQLite format 3\0")) return {};
    f.close();
    try {
        const Connection cn = Connection::openFile(file, true);
        QStringList out = exponentTexts(cn);
        for (QString& item : out) item.prepend(QFileInfo(file).fileName() + u' ');
        return out;
    } catch (const Error&) {
        // A file a test damaged on purpose holds no texts to read.
        return {};
    }
}

void expectNoExponentIn(const QString& file) {
    const QStringList found = exponentTextsIn(file);
    EXPECT_TRUE(found.isEmpty()) << "stored number texts in exponent form: "
                                 << found.join(QStringLiteral(", ")).toStdString();
}

// Each case changes one value of a new slip and expects save() to refuse it. What made() returns
// must be savable as it stands, since the last step saves one unchanged.
void expectSlipRefusals(const Connection& cn, ScriptedMessages& messages,
                        const std::function<SlipUnderTest()>& made) {
    struct Case {
        const char* what;
        std::function<void(SlipUnderTest&)> change;
        QString text;  // held by the one message
    };
    const QList<Case> cases{
        {"an amount of 10^15", [](SlipUnderTest& s) { s.amount(1e15); },
         QStringLiteral("Melebihi Batas Nilai")},
        {"a negative amount", [](SlipUnderTest& s) { s.amount(-5000); },
         QStringLiteral("Harus Lebih Besar Atau Sama Dengan Nol")},
        {"an empty payee NPWP", [](SlipUnderTest& s) { s.npwp(QString()); },
         QStringLiteral("Data NPWP Harus Diisi")},
        {"a name outside Windows-1252", [](SlipUnderTest& s) { s.name(QStringLiteral("PT \u4E2D")); },
         QStringLiteral("NMWPLT Memuat Karakter \"\u4E2D\" Yang Tidak Dapat Disimpan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlipUnderTest slip = made();
        c.change(slip);
        // Taken after the slip is made and changed, so that only what save() does is measured.
        const QStringList before = snapshot(cn, slipStoreTables());
        messages.clear();
        EXPECT_FALSE(slip.save());
        // A wrong number of messages ends the whole function, including the cases still to come
        // and the final save.
        ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_TRUE(messages.texts().value(0).contains(c.text)) << messages.texts().value(0).toStdString();
        std::cout << c.what << ": " << messages.texts().value(0).toStdString() << "\n";
        EXPECT_EQ(snapshot(cn, slipStoreTables()), before);
    }
    messages.clear();
    SlipUnderTest slip = made();
    EXPECT_TRUE(slip.save()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(exponentTexts(cn), QStringList());
}

}  // namespace mv::test
