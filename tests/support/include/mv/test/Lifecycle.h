#pragma once
// A month of a family's slips lived through at random: slips added, opened
// and edited, edited again on the object that saved them, deleted, their
// kind, mode or line changed, their amounts moved across lines, payees
// without an NPWP. After every action the family's stored return and list
// headers must equal what the family's own rebuild makes of the stored
// slips (rebuilt in an action that is rolled back), and every stored slip
// must have its one list line.
//
// A family test describes its slip forms (SlipKind: how its window starts,
// opens and deletes a slip, and which cells a user fills) and its rebuild;
// run() does the rest. The number of actions is the test's own unless
// MORVANE_LIFECYCLE_ACTIONS says otherwise (a long run of 10,000 actions).

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "CellTable.h"
#include "mv/Database.h"

namespace mv::test::lifecycle {

using Rng = std::mt19937;

// The period every action works in.
struct Period {
    QString npwp;
    int month = 0;
    int year = 0;
    int corr = 0;
};

// A slip class object as its window holds it. `object` keeps the class
// object alive; the functions reach it.
struct Slip {
    std::shared_ptr<void> object;
    // The slip record (a shared handle: writing it writes the object's).
    std::function<Recordset()> record;
    // The class's normalisation, as the window runs it after each edit.
    std::function<bool()> normalise;
    // The save, as the window's Simpan runs it (one ActionScope); true when
    // it landed.
    std::function<bool()> save;
    // After a save that landed: the object takes the slip as saved for a
    // further edit (status edit, old values again), as a class does itself
    // once the save's action has landed.
    std::function<bool()> again;
};

// A cell that a user picks a value for: a kind, a mode or a line, with the
// values offered. A fixed cell (the withholding mode) is picked once, on a
// new slip.
struct CodeCell {
    QString name;
    QVariantList values;
    bool fixed = false;
};

// A row of amounts: the gross (or base) and its tax; no tax cell when the
// class computes it.
struct AmountRow {
    QString gross;
    QString tax;
};

struct SlipKind {
    QString form;
    std::vector<AmountRow> rows;
    std::vector<CodeCell> codes;
    // The payee's NPWP cell and the NPWP a payee without one is given.
    QString payeeNpwp = QStringLiteral("NPWPLT");
    // Other cells a new slip needs, as its window fills them.
    QVariantMap fixedCells;
    // How its window starts a new slip, opens a stored one, and how the
    // list window deletes one (its ActionScope included).
    std::function<Slip()> start;
    std::function<Slip(const QString& number)> open;
    std::function<bool(const QString& number)> remove;
    // Whether an object still holds its slip after a save that landed (a
    // class that releases it is opened again for every edit).
    bool keeps = true;
    // How often a new slip is of this kind, against the other kinds.
    int weight = 1;
};

// The stored documents whose number cells are compared, by form code (the
// document's KD_FORM) and the schema that reads it.
struct Document {
    QString form;
    QString schema;
};

struct Family {
    Connection cn;
    Period period;
    std::vector<SlipKind> kinds;
    std::vector<Document> documents;
    // The family's own rebuild of the return and its lists from the stored
    // slips, run inside an action that the check rolls back.
    std::function<bool()> rebuild;
    // For a family whose return has no rebuild from its slips: these
    // documents, once every stored slip is deleted through its class (in an
    // action that the check rolls back), must be as they were before the
    // first action.
    std::vector<Document> emptied;
    // Those documents as the first run found them.
    std::optional<std::map<QString, double>> empty;
    // Cells the rebuild derives by another rule than the carry (none unless
    // a family says so): left out of the comparison.
    std::function<bool(const QString& form, const QString& cell)> derived;
    // The messages shown so far, told with an action that did not land.
    std::function<QString()> messages;
    // The most slips stored at once.
    int most = 30;
    // The number of the n-th new slip; "00000n/LC" when not given.
    std::function<QString(int)> number;
};

// What a run found.
struct Outcome {
    int actions = 0;
    // Actions after which the stored documents and the rebuild parted, or a
    // slip lost its line; each one is rebuilt and the run goes on.
    int differences = 0;
    // Actions that did not land (a refused save, a message shown).
    int failures = 0;
    // The first finding, with the actions that led to it.
    QString first;
};

// The cells a return's cell table names as rates, which the save keeps to
// two decimals (and at the default when a line's base falls to 0) and the
// rebuild as the plain quotient: a Family's `derived`.
template <class Table>
std::function<bool(const QString&, const QString&)> rateCells(const QString& form, const Table& table) {
    QSet<QString> rates;
    for (const auto& c : table)
        if (c.kind == cells::Kind::Rate) rates.insert(QString::fromLatin1(c.name).toUpper());
    return [form, rates](const QString& f, const QString& cell) {
        return f == form && rates.contains(cell.toUpper());
    };
}

// The number of actions of a family's lifecycle: MORVANE_LIFECYCLE_ACTIONS
// when set, else `fallback`.
int actionCount(int fallback);

// Runs `count` actions drawn from `seed`, checking after each one. A run
// takes over the slips an earlier run of the family left.
Outcome run(Family& family, unsigned seed, int count);

// A run of each seed in turn, ciCount actions each (or the long run's
// MORVANE_LIFECYCLE_ACTIONS shared out over them), expected to find
// nothing; what each found is printed.
void expectCleanRuns(Family& family, std::initializer_list<unsigned> seeds, int ciCount = 150);

// The checks on their own: how the stored documents differ from the
// family's rebuild (nothing stays of the rebuild), and the slips without
// their one list line or lines without their slip.
QStringList differencesFromRebuild(const Family& family);
QStringList differencesWhenEmptied(const Family& family, const std::map<QString, double>& before);
// The documents `emptied` once every stored slip is deleted through its
// class, in an action that is rolled back; nothing when a deletion failed.
std::optional<std::map<QString, double>> emptiedCells(const Family& family);
// The number cells of the documents, by "FORM.CELL".
std::map<QString, double> storedCells(const Family& family, const std::vector<Document>& documents);
QStringList lineFaults(const Family& family);

}  // namespace mv::test::lifecycle
