#pragma once
// Two programs on one database, for the tests of saves at the same moment:
// the test drives helper programs line by line over their standard streams,
// each helper waits for its line, acts and answers with one line.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "mv/MessageService.h"

namespace mv::test {

// The helper's side: waits for the next line on standard input; false at
// its end.
inline bool waitLine() {
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
    return c != EOF;
}

// The helper's side: the boxes shown, on one line.
inline QString shownTexts(const ScriptedMessages& messages) {
    return messages.texts().join(u'|').replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

// The test's side: the helper's next line, or what it wrote to standard
// error when it gave none.
inline QString nextLine(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000))
            return QStringLiteral("(no answer) ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readLine()).trimmed();
}

// The test's side: the line reaches every helper before any answer is
// awaited.
inline void sendToAll(std::initializer_list<QProcess*> helpers, const char* line) {
    for (QProcess* p : helpers) p->write(line);
    for (QProcess* p : helpers) p->waitForBytesWritten(10000);
}

// The test's side: the helpers are told their input has ended and given
// time to finish.
inline void endAll(std::initializer_list<QProcess*> helpers) {
    for (QProcess* p : helpers) {
        p->closeWriteChannel();
        if (!p->waitForFinished(10000)) p->kill();
    }
}

}  // namespace mv::test

namespace mv::test {

// Another program's write: the test binary, started again, opens the file in
// a connection of its own (plain SQLite, none of this program's layer), runs
// one statement with these values in one transaction and ends. What the
// running process remembered is then seen against a commit it took no part
// in. Returns the error the other program met, empty when it committed.
QString secondProgramRuns(const QString& file, const QString& sql, const QStringList& values = {});
// The same for several statements without values, all in the one
// transaction: what a user does to the file with a database tool of its own.
QString secondProgramRunsStatements(const QString& file, const QStringList& statements);

// Another program that takes the database's write lock (BEGIN IMMEDIATE)
// and keeps it until released or destroyed, writing nothing.
class SecondProgramHoldingLock {
  public:
    explicit SecondProgramHoldingLock(const QString& file);
    ~SecondProgramHoldingLock();
    SecondProgramHoldingLock(const SecondProgramHoldingLock&) = delete;
    SecondProgramHoldingLock& operator=(const SecondProgramHoldingLock&) = delete;
    // Whether the lock was taken; otherwise what the program answered.
    bool holds() const { return answer_ == QLatin1String("held"); }
    const QString& answer() const { return answer_; }
    void release();

  private:
    QProcess process_;
    QString answer_;
};

// The other program's side, called by the test main before anything else:
// when started by secondProgramRuns it runs the statement and returns its
// exit status; -1 when the binary runs its tests.
int runAsSecondProgram(int argc, char** argv);

}  // namespace mv::test
