#pragma once
// The statements a benchmark's actions run, captured at SQLite's own entry
// points as they run (every first step of a statement, with the values bound
// to it), and replayed straight on SQLite on a copy of the database as it
// stood before them: the floor of the same work without any layer above
// SQLite. A benchmark that captures links StatementCapture.cpp and exports
// its symbols (morvane_bench ... CAPTURE), so that the data layer's and the
// Qt driver's calls reach it.
//
//     const QString copy = db.copyForFloor();
//     bench::Capture capture;            // from here on, statements are kept
//     ... saves, each through bench::timedAction ...
//     capture.stop();
//     const qint64 floorNs = capture.replayNs(copy);
//
// The replay runs every captured statement in order, so that the copy goes
// through the same states, and times those the timed actions ran. Each run
// takes the steps the program took of it: a lookup that stopped at its first
// row is not read to its end.
//
// To take turns with the program, each turn's saves are captured on their
// own and replayed onto one Replay, which keeps the copy open and each text
// prepared once across the turns:
//
//     bench::Replay replay(db.copyForFloor());
//     for (each round) {
//         bench::Capture capture;
//         ... the round's saves ...
//         capture.stop();
//         floorNs += capture.replayNs(replay);
//     }

#include <QString>
#include <QtGlobal>
#include <memory>

namespace bench {

class RawSqlite;

// The copy the captured statements are replayed on, with the statements
// prepared on it so far, by text.
class Replay {
  public:
    explicit Replay(const QString& file);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    struct Data;

  private:
    friend class Capture;
    std::unique_ptr<Data> d_;
};

namespace capture {
// Set while a Capture runs; `timed` while a timed action runs inside it.
inline bool on = false;
inline bool timed = false;
}  // namespace capture

class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    void stop();
    // The statements captured, and those of the timed actions.
    qsizetype statements() const;
    qsizetype timedStatements() const;
    // The rows the last replay read: as many of each run as the program
    // stepped through, where it stopped before a read's end.
    qsizetype rowsReplayed() const;
    // Nanoseconds the timed statements take replayed on `file`, each text
    // prepared once, and the processor time they take into `*cpuNs`; throws
    // std::runtime_error when a statement fails.
    qint64 replayNs(const QString& file, qint64* cpuNs = nullptr) const;
    // The same onto a replay that earlier captures have run on.
    qint64 replayNs(Replay& onto, qint64* cpuNs = nullptr) const;

    struct Data;

  private:
    std::unique_ptr<Data> d_;
};

}  // namespace bench
