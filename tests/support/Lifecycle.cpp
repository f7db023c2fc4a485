/*
 * Runs random sequences of adding, editing and deleting slips and checks the stored documents
 * after each action. A Family supplies the connection, the period, the slip kinds and the
 * callbacks; Run draws the actions from a seeded generator and remembers which slips should exist.
 * Where the family allows it, the stored cells are compared with a full rebuild and with the cells
 * left once every slip is deleted. Both trials work inside an ActionScope that is rolled back, so
 * the run goes on from its own state. List lines and slip numbers are checked as well.
 */
#include "mv/test/Lifecycle.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <iostream>
#include <map>

#include "CodeSets.h"
#include "mv/ActionScope.h"
#include "mv/test/DocumentStore.h"

namespace mv::test::lifecycle {

namespace {

// Amounts a user types: round ones, odd ones and zeros often enough that
// rows fall to 0 and rise from it.
constexpr double kAmounts[] = {0, 0, 150000, 500000, 1000000, 1234567, 2500000, 7250000, 10000000};
// Percentages of the gross amount; 0 gives rows that have an amount but no tax.
constexpr double kRates[] = {0, 2, 4, 5, 15};
const QString kWithoutNpwp = QStringLiteral("000000000000000");
const QString kPayee = QStringLiteral("098765432109000");
// Numbers that no stored slip bears.
const QSet<QString> kProvisional{QStringLiteral("TempleteKodeNoBukti"), QStringLiteral("-"), QString()};

// The numbers of the stored slips of a form in the period.
QStringList storedNumbers(const Family& f, const QString& form) {
    const Period& p = f.period;
    QStringList out;
    Cursor c = f.cn.cursor(
        QStringLiteral(
            "SELECT NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND "
            "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? ORDER BY NOBUKTI"),
        {p.npwp, form, p.month, p.year, p.corr});
    while (c.next())
        if (const QString n = c.value(0).toString(); !kProvisional.contains(n)) out << n;
    return out;
}

template <class T>
const T& pick(Rng& rng, const std::vector<T>& from) {
    // Both bounds are inclusive, hence the minus one; the list must not be empty, or the upper
    // bound would wrap round.
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}
// Gives 0 to n - 1, so n must be at least 1.
int below(Rng& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}
// True about once in inN draws.
bool chance(Rng& rng, int inN) {
    return below(rng, inN) == 0;
}
double amount(Rng& rng) {
    return kAmounts[below(rng, int(std::size(kAmounts)))];
}

QString text(const QVariant& v) {
    return v.isNull() ? QStringLiteral("(empty)") : v.toString();
}

}  // namespace

// Every number cell of the documents.
std::map<QString, double> storedCells(const Family& f, const std::vector<Document>& documents) {
    std::map<QString, double> out;
    for (const Document& d : documents) {
        const Recordset rs =
            stored(f.cn, {f.period.npwp, d.form, f.period.month, f.period.year, f.period.corr}, d.schema);
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const Field& field = rs.field(i);
            if (field.type != FieldType::Double) continue;
            // Left out on both sides of a comparison, so a derived cell is never reported.
            if (f.derived && f.derived(d.form, field.name)) continue;
            // An empty cell becomes 0 here, so empty and zero compare as equal.
            out[d.form + u'.' + field.name] = rs.value(i).toDouble();
        }
    }
    return out;
}

namespace {

// Goes through the cells of the second map only; a cell found in the first alone is not reported.
QStringList compare(const std::map<QString, double>& kept, const std::map<QString, double>& rebuilt) {
    QStringList out;
    for (const auto& [cell, value] : rebuilt) {
        const auto it = kept.find(cell);
        // NaN differs from every number, so a cell missing from the kept ones always shows up as a
        // difference.
        const double have = it == kept.end() ? std::nan("") : it->second;
        // The comparison is exact while the text has two decimals: 10.001 against 10.002 is
        // reported, yet both print as 10.00.
        if (have != value)
            out << QStringLiteral("%1 stored %2, expected %3")
                       .arg(cell)
                       .arg(have, 0, 'f', 2)
                       .arg(value, 0, 'f', 2);
    }
    return out;
}

// One slip as the run knows it: its kind, and the object that last saved it
// (nothing once another object saved it, whose save that one would refuse).
struct Known {
    // Index into the family's kinds.
    size_t kind = 0;
    std::optional<Slip> kept;
};

// One random run over a family, which must outlive it. slips_ is the expected set of stored slips
// and gains or loses an entry only when an action landed, which is what lostSlips() relies on.
class Run {
  public:
    Run(Family& family, unsigned seed) : f_(family), rng_(seed) {
        // Reads the cells as they are now and keeps them in the family, so later runs use the same
        // ones. A family that starts with slips that affect these cells has to bring its own
        // values.
        if (!f_.emptied.empty() && !f_.empty) f_.empty = storedCells(f_, f_.emptied);
        // Slips already stored join the run without a saving object; a number found under two
        // kinds stays with the first.
        for (size_t k = 0; k < f_.kinds.size(); ++k)
            for (const QString& n : storedNumbers(f_, f_.kinds[k].form))
                if (!slips_.count(n)) slips_[n] = Known{k, std::nullopt};
    }

    // The checks also run after an action that did not land, since a failed action must leave the
    // documents consistent too. Failures and differences are counted separately, so one action can
    // add to both.
    Outcome go(int count) {
        Outcome out;
        for (int i = 1; i <= count; ++i) {
            const QString did = act();
            log_ << QStringLiteral("%1. %2").arg(i).arg(did);
            out.actions = i;
            if (!landed_) {
                ++out.failures;
                note(out, QStringLiteral("the action did not land") +
                              (f_.messages ? QStringLiteral(": ") + f_.messages() : QString()));
            }
            QStringList found;
            if (f_.rebuild) found += differencesFromRebuild(f_);
            if (f_.empty) found += differencesWhenEmptied(f_, *f_.empty);
            found += lineFaults(f_);
            found += lostSlips();
            if (!found.isEmpty()) {
                ++out.differences;
                note(out, found.join(u'\n'));
                // Without this, one difference would be counted again after each later action.
                resync();
            }
        }
        return out;
    }

  private:
    void note(Outcome& out, const QString& what) {
        // Only the first fault is described, as later ones may merely follow from it.
        if (!out.first.isEmpty()) return;
        // The actions that led there, the last ones when the run is long.
        const QStringList shown = log_.mid(std::max<qsizetype>(0, log_.size() - 60));
        out.first = what + QStringLiteral("\nafter:\n") + shown.join(u'\n');
    }

    // Stores what the rebuild makes, so that the run goes on from a state
    // both agree on.
    void resync() {
        if (f_.rebuild) {
            ActionScope scope;
            if (f_.rebuild()) scope.commit();
        }
        // The kept objects saved against the state before the rebuild, so the next edits open
        // their slips afresh.
        for (auto& [number, known] : slips_) known.kept.reset();
    }

    // The stored slips of the kinds, against what the run saved.
    QStringList lostSlips() const {
        QStringList out;
        // Numbers of all kinds are gathered first, then compared in both directions: expected but
        // not stored, and stored but not expected.
        QSet<QString> there;
        for (const SlipKind& k : f_.kinds)
            for (const QString& n : storedNumbers(f_, k.form)) there.insert(n);
        for (const auto& [number, known] : slips_)
            if (!there.contains(number)) out << QStringLiteral("slip %1 is not stored").arg(number);
        for (const QString& n : there)
            if (!slips_.count(n)) out << QStringLiteral("slip %1 is stored but was deleted").arg(n);
        return out;
    }

    // With no slips the only possible action is an add. Below the limit, adds come up in 1/4 + 3/4
    // * 1/7 of the draws, about 36 percent; at the limit 1/7 are still adds, so f_.most slows
    // growth but is no hard ceiling.
    QString act() {
        landed_ = true;
        const bool full = int(slips_.size()) >= f_.most;
        if (slips_.empty() || (!full && chance(rng_, 4))) return add();
        switch (below(rng_, 7)) {
            case 0:
                return add();
            case 1:
                return edit(Change::Amounts, false);
            case 2:
                return edit(Change::Amounts, true);
            case 3:
                return remove();
            case 4:
                return edit(Change::Code, chance(rng_, 2));
            case 5:
                return edit(Change::Move, chance(rng_, 2));
            default:
                return edit(Change::Payee, chance(rng_, 2));
        }
    }

    // Picks a kind in proportion to its weight. With weights 3 and 1, draws 0 to 2 go below zero
    // at the first kind, while 3 becomes 0 there and -1 at the second. The weights must add up to
    // at least 1.
    size_t drawKind() {
        int total = 0;
        for (const SlipKind& k : f_.kinds) total += k.weight;
        int at = below(rng_, total);
        for (size_t i = 0; i < f_.kinds.size(); ++i) {
            at -= f_.kinds[i].weight;
            if (at < 0) return i;
        }
        return 0;
    }

    // Sets a cell as the window's box does, and says so.
    static void put(Recordset rs, const QString& cell, const QVariant& v, QStringList& said) {
        // The Recordset arrives by value here and in fillRow(), so its copies have to share the
        // record for the cell to reach the slip.
        rs.setValue(cell, v);
        said << cell + u'=' + text(v);
    }

    // The tax is rounded down to a whole number: 1234567 at 15 percent is 185185.05 and is stored
    // as 185185. A row without a tax cell draws no rate.
    void fillRow(Recordset rs, const AmountRow& row, double gross, QStringList& said) {
        put(rs, row.gross, gross, said);
        if (!row.tax.isEmpty())
            put(rs, row.tax, std::floor(gross * kRates[below(rng_, int(std::size(kRates)))] / 100), said);
    }

    QString add() {
        const size_t kind = drawKind();
        const SlipKind& k = f_.kinds[kind];
        Slip slip = k.start();
        // Unique over every run of the process.
        static int made = 0;
        ++made;
        // Without a numbering function of the family, the seventh slip is 000007/LC.
        const QString number =
            f_.number ? f_.number(made) : QStringLiteral("%1/LC").arg(made, 6, 10, QChar(u'0'));
        Recordset rs = slip.record();
        QStringList said;
        // Not written to the log, because they are the same for each slip of the kind.
        for (auto it = k.fixedCells.begin(); it != k.fixedCells.end(); ++it)
            rs.setValue(it.key(), it.value());
        rs.setValue(QStringLiteral("NoBukti"), number);
        put(rs, k.payeeNpwp, chance(rng_, 6) ? kWithoutNpwp : kPayee, said);
        for (const CodeCell& c : k.codes) put(rs, c.name, c.values[below(rng_, int(c.values.size()))], said);
        // The first row is always filled and the others every second time. The draw comes before
        // the test for the first row, so it is used up there as well.
        for (const AmountRow& row : k.rows)
            if (chance(rng_, 2) || &row == &k.rows.front()) fillRow(rs, row, amount(rng_), said);
        // save() is not reached when normalise() refuses the slip.
        landed_ = slip.normalise() && slip.save();
        if (landed_) slips_[number] = Known{kind, k.keeps ? std::optional<Slip>(slip) : std::nullopt};
        return QStringLiteral("add %1 %2: %3").arg(k.form, number, said.join(u' '));
    }

    QString remove() {
        auto it = slips_.begin();
        std::advance(it, below(rng_, int(slips_.size())));
        // Copied, because the map entry may be erased before the log text is built.
        const QString number = it->first;
        const SlipKind& k = f_.kinds[it->second.kind];
        // Dropped even if the deletion fails; a later edit then opens the slip from the store.
        it->second.kept.reset();
        landed_ = k.remove(number);
        // A deletion that did not land leaves the slip expected, or lostSlips() would report it as
        // stored but deleted.
        if (landed_) slips_.erase(number);
        return QStringLiteral("delete %1 %2").arg(k.form, number);
    }

    // Amounts refills one or two rows, Code switches one code, Move adds one row to another and
    // empties it, and Payee swaps between the two NPWP values.
    enum class Change { Amounts, Code, Move, Payee };

    // Edits a random slip, either through the object that last saved it or through a newly opened
    // one. If no slip has a kept object, any slip is opened instead, and the log says which way
    // was taken.
    QString edit(Change change, bool onKept) {
        // A slip whose saving object is kept, when one is asked for and there is one.
        std::vector<QString> numbers;
        for (const auto& [number, known] : slips_)
            if (!onKept || known.kept) numbers.push_back(number);
        if (numbers.empty()) {
            onKept = false;
            for (const auto& [number, known] : slips_) numbers.push_back(number);
        }
        const QString number = pick(rng_, numbers);
        Known& known = slips_[number];
        const SlipKind& k = f_.kinds[known.kind];
        Slip slip;
        if (onKept) {
            slip = *known.kept;
            // A kept object has to take the slip up again before it can be changed; a refusal
            // counts as an action that did not land.
            if (!slip.again()) {
                landed_ = false;
                return QStringLiteral("edit the kept %1: it cannot take the slip again").arg(number);
            }
        } else {
            slip = k.open(number);
        }
        // Any other object of this slip now holds it as it was before.
        known.kept.reset();
        Recordset rs = slip.record();
        QStringList said;
        switch (change) {
            case Change::Amounts: {
                const int rows = 1 + below(rng_, 2);
                for (int i = 0; i < rows; ++i) fillRow(rs, pick(rng_, k.rows), amount(rng_), said);
                break;
            }
            case Change::Code: {
                // Only codes that are not fixed and have more than one value can change. If there
                // are none, an amount is edited, so the action still changes cells.
                std::vector<CodeCell> open;
                for (const CodeCell& c : k.codes)
                    if (!c.fixed && c.values.size() > 1) open.push_back(c);
                if (open.empty()) {
                    fillRow(rs, pick(rng_, k.rows), amount(rng_), said);
                    break;
                }
                const CodeCell& c = pick(rng_, open);
                // The present value is left out so that the edit picks a different one.
                QVariantList others;
                for (const QVariant& v : c.values)
                    if (v != rs.value(c.name)) others << v;
                put(rs, c.name, others.isEmpty() ? c.values.front() : others[below(rng_, int(others.size()))],
                    said);
                break;
            }
            case Change::Move: {
                if (k.rows.size() < 2) {
                    fillRow(rs, k.rows.front(), amount(rng_), said);
                    break;
                }
                const AmountRow& from = pick(rng_, k.rows);
                // pick() returns a reference into k.rows, so addresses tell the rows apart. The
                // loop can end because there are at least two rows.
                const AmountRow* to = &from;
                while (to == &from) to = &pick(rng_, k.rows);
                const auto valueOf = [&](const QString& cell) {
                    const QVariant v = rs.value(cell);
                    return v.isNull() ? 0.0 : v.toDouble();
                };
                // Both amounts are read before the source is emptied: 1000000 plus 500000 gives
                // 1500000 and 0, and the total stays the same.
                put(rs, to->gross, valueOf(to->gross) + valueOf(from.gross), said);
                // The tax moves only if both rows have a cell for it; a source row's tax is set to
                // 0 below in either case.
                if (!to->tax.isEmpty() && !from.tax.isEmpty())
                    put(rs, to->tax, valueOf(to->tax) + valueOf(from.tax), said);
                put(rs, from.gross, 0.0, said);
                if (!from.tax.isEmpty()) put(rs, from.tax, 0.0, said);
                break;
            }
            case Change::Payee:
                put(rs, k.payeeNpwp, rs.value(k.payeeNpwp).toString() == kWithoutNpwp ? kPayee : kWithoutNpwp,
                    said);
                break;
        }
        landed_ = slip.normalise() && slip.save();
        // Kinds that do not keep their object stay without one, as it was reset above.
        if (landed_ && k.keeps) known.kept = slip;
        return QStringLiteral("edit %1 %2 %3: %4")
            .arg(onKept ? QStringLiteral("the kept") : QStringLiteral("opened"), k.form, number,
                 said.join(u' '));
    }

    Family& f_;
    Rng rng_;
    std::map<QString, Known> slips_;
    QStringList log_;
    bool landed_ = true;
};

}  // namespace

// The variable replaces the fallback only if it holds a whole number above 0.
int actionCount(int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MORVANE_LIFECYCLE_ACTIONS", &ok);
    return ok && n > 0 ? n : fallback;
}

// Each call builds a new Run, which takes over the slips earlier runs left in the store.
Outcome run(Family& family, unsigned seed, int count) {
    return Run(family, seed).go(count);
}

void expectCleanRuns(Family& family, std::initializer_list<unsigned> seeds, int ciCount) {
    // A long run's actions are shared out over the seeds.
    int left = actionCount(ciCount * int(seeds.size()));
    int runs = int(seeds.size());
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(seed);
        // Dividing what is left by the runs still to come loses no action: 10 over three seeds
        // gives 3, 3 and 4.
        const int count = left / runs--;
        left -= count;
        const Outcome out = run(family, seed, count);
        EXPECT_EQ(out.differences, 0) << out.first.toStdString();
        EXPECT_EQ(out.failures, 0) << out.first.toStdString();
        std::cout << "seed " << seed << ": " << out.actions << " actions, " << out.differences
                  << " differences, " << out.failures << " not landed\n";
    }
}

// Needs family.rebuild to be set. The present cells are read first, then the rebuild runs in a
// scope of its own.
QStringList differencesFromRebuild(const Family& family) {
    const std::map<QString, double> kept = storedCells(family, family.documents);
    std::map<QString, double> rebuilt;
    {
        ActionScope scope;
        const bool ok = family.rebuild();
        // Read before the rollback, while the rebuilt values are still there to be seen.
        if (ok) rebuilt = storedCells(family, family.documents);
        scope.rollback();
        if (!ok) return {QStringLiteral("the rebuild failed")};
    }
    return compare(kept, rebuilt);
}

// Deletes every stored slip on trial, reads the remaining cells and rolls back. Gives nothing if a
// deletion fails, and tries no further ones after that.
std::optional<std::map<QString, double>> emptiedCells(const Family& family) {
    std::map<QString, double> emptied;
    ActionScope scope;
    bool ok = true;
    // storedNumbers() returns a finished list, so no cursor is open on the slips while they are
    // being deleted.
    for (const SlipKind& k : family.kinds)
        for (const QString& n : storedNumbers(family, k.form))
            if (ok) ok = k.remove(n);
    if (ok) emptied = storedCells(family, family.emptied);
    scope.rollback();
    if (!ok) return std::nullopt;
    return emptied;
}

// The map passed in holds the cells expected with no slips stored, not those before this call.
QStringList differencesWhenEmptied(const Family& family, const std::map<QString, double>& before) {
    const std::optional<std::map<QString, double>> emptied = emptiedCells(family);
    if (!emptied) return {QStringLiteral("deleting every slip failed")};
    QStringList out;
    for (const QString& d : compare(before, *emptied)) out << QStringLiteral("with every slip deleted, ") + d;
    return out;
}

// Each stored slip must have exactly one line in its list, and the list may hold no line of an
// unknown slip within the chapters looked at.
QStringList lineFaults(const Family& family) {
    const Period& p = family.period;
    QStringList out;
    // The stored slips of each list, and the chapters they have lines in.
    struct Listed {
        QSet<int> chapters;
        QSet<QString> slips;
    };
    std::map<QString, Listed> lists;
    for (const SlipKind& k : family.kinds) {
        const QStringList numbers = storedNumbers(family, k.form);
        for (const CodeSets::SlipChapter& c : CodeSets::kSlipChapters) {
            if (k.form.compare(c.slip, Qt::CaseInsensitive) != 0) continue;
            // Kinds can share a list, so their chapters and slips are merged before the lines are
            // counted.
            Listed& l = lists[QString(c.list)];
            l.chapters.insert(c.collNo);
            for (const QString& n : numbers) l.slips.insert(n);
        }
    }
    for (const auto& [list, listed] : lists) {
        const CodeSets::ListCollections* where = CodeSets::findList(list);
        // A list without a known table cannot be looked up and is passed over.
        if (!where) continue;
        const Recordset lines = family.cn.query(
            QStringLiteral(
                "SELECT NOBUKTI, COLLNO FROM %1 WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                "KD_PEMBETULAN_KE = ?")
                .arg(CodeSets::tableName(where->table)),
            {list, p.month, p.year, p.corr});
        std::map<QString, int> count;
        for (int i = 0; i < lines.recordCount(); ++i) {
            // The position is moved on a copy, because lines is const.
            Recordset r = lines;
            r.setPosition(i);
            // Lines in other chapters are not matched against these slips, so they must not be
            // reported as strays.
            if (!listed.chapters.contains(r.value(1).toInt())) continue;
            const QString n = r.value(0).toString();
            ++count[n];
            if (!listed.slips.contains(n))
                out << QStringLiteral("%1 holds a line of %2, which is no slip").arg(list, n);
        }
        for (const QString& n : listed.slips) {
            // Both 0 and 2 or more are faults: a line that is missing, or one that was written
            // again.
            const int c = count.count(n) ? count[n] : 0;
            if (c != 1) out << QStringLiteral("%1 holds %2 lines of slip %3").arg(list).arg(c).arg(n);
        }
    }
    return out;
}

}  // namespace mv::test::lifecycle
