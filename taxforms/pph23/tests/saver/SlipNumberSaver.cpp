// Enters and saves PPh 23/26 slips of 03/2009 into the database that the
// environment's data source names, as the slip windows do, so that a test
// can run two programs on one database and let them save at the same
// moment. Each round waits for a line on standard input, does the window's
// part before its question (a new slip, the proposed number, the number
// check, the cells), prints "ready <round> <number>", waits for a second
// line and saves. A save that lands prints "saved <round> <number>"; one
// that is refused prints "refused <round> <messages shown>" and, as the user
// then does, takes the next proposed number and saves again: "... then
// saved <number>" (or "... then refused").
//
//     pph23_slip_number_saver 23 ROUNDS   2009 PPh 23 slips (F113306)
//     pph23_slip_number_saver 26 ROUNDS   PPh 26 slips (F113308)

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <memory>
#include <optional>

#include "CF113306_2009.h"
#include "CF113308.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/SecondProgram.h"

namespace {

using mv::test::shownTexts;
using mv::test::waitLine;

const QString kNpwp = QStringLiteral("012345674123000");
const QString kPayee = QStringLiteral("098765432109000");

// One slip as its window holds it, of either form.
class Entry {
  public:
    virtual ~Entry() = default;
    virtual bool start() = 0;
    virtual std::optional<QString> proposal() = 0;
    virtual bool free(const QString& number) = 0;
    virtual void fill(const QString& number, int round) = 0;
    virtual bool save() = 0;
};

template <class Slip>
class EntryOf : public Entry {
  public:
    std::optional<QString> proposal() override { return slip_->getNoBuktiHdr(2009, 0); }
    bool free(const QString& number) override {
        const mv::Recordset found = slip_->pCheckNoBukti(kNpwp, 2009, number, 0);
        return found && found.isEmpty();
    }
    bool save() override {
        mv::ActionScope scope;
        return slip_->pUpdate() && scope.commit();
    }

  protected:
    void payee(const QString& number) {
        slip_->aNoBukti(number);
        slip_->aNPWPLT(kPayee);
        slip_->aNMWPLT(QStringLiteral("CV SUMBER"));
        slip_->aALMLT(QStringLiteral("JL MAWAR 2"));
        slip_->aTGL_POTONG(QDate(2009, 3, 10));
    }
    std::unique_ptr<Slip> slip_ = std::make_unique<Slip>();
};

class Pph23 : public EntryOf<CF113306_2009> {
  public:
    bool start() override {
        if (!slip_->pCreateF113306_2009Hdr(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), 3, 2009, 0,
                                           QStringLiteral("-"), QStringLiteral("114"), QStringLiteral("user"),
                                           QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1"),
                                           QDate(2009, 3, 31)) ||
            !slip_->pGetF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), 3, 2009, 0,
                                     QStringLiteral("-"), QStringLiteral("114")) ||
            !slip_->getTaxRate())
            return false;
        slip_->pAssignStatus(true, false, false);
        return slip_->pAssignOldValues() && slip_->pHitPjk(1);
    }
    void fill(const QString& number, int round) override {
        slip_->aA73a(1000000.0 + round);
        slip_->aA75a(2);
        payee(number);
        slip_->pHitPjk(1);
    }
};

class Pph26 : public EntryOf<CF113308> {
  public:
    bool start() override {
        if (!slip_->pCreateF113308Hdr(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), 3, 2009, 0,
                                      QStringLiteral("-"), QStringLiteral("114"), {},
                                      QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1"),
                                      QDate(2009, 3, 31)) ||
            !slip_->pGetF113308(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), 3, 2009, 0,
                                QStringLiteral("-")) ||
            !slip_->getTaxRate())
            return false;
        slip_->pAssignStatus(true, false, false);
        return slip_->pAssignOldValues() && slip_->pHitPjk(1);
    }
    void fill(const QString& number, int round) override {
        payee(number);
        slip_->aA12(2000000.0 + round);
        slip_->pHitPjk(1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString form = QString::fromLocal8Bit(argv[1]);
    const int rounds = QString::fromLocal8Bit(argv[2]).toInt();
    QTextStream out(stdout);
    for (int round = 1; round <= rounds; ++round) {
        mv::ScopedScriptedMessages messages;
        if (!waitLine()) return 3;
        std::unique_ptr<Entry> entry;
        if (form == u"26")
            entry = std::make_unique<Pph26>();
        else
            entry = std::make_unique<Pph23>();
        const std::optional<QString> number = entry->start() ? entry->proposal() : std::nullopt;
        if (!number || !entry->free(*number)) {
            out << "failed " << round << ' ' << shownTexts(*messages) << Qt::endl;
            return 4;
        }
        entry->fill(*number, round);
        out << "ready " << round << ' ' << *number << Qt::endl;
        if (!waitLine()) return 3;
        if (entry->save()) {
            out << "saved " << round << ' ' << *number << Qt::endl;
            continue;
        }
        out << "refused " << round << ' ' << shownTexts(*messages) << " then ";
        const std::optional<QString> next = entry->proposal();
        if (next && entry->free(*next)) {
            entry->fill(*next, round);
            if (entry->save()) {
                out << "saved " << *next << Qt::endl;
                continue;
            }
        }
        out << "refused" << Qt::endl;
    }
    return 0;
}
