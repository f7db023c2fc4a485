#include "StatementCapture.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "RawSqlite.h"
#include "TimedAction.h"

// The capture runs inside the timed actions, so what it does on each call is
// charged to the save and not to the replay: every call finds its
// statement's state by one probe of a table keyed by the statement's
// address, a bound value is a few words with its bytes appended to one arena
// made ready before the saves, and the statements' texts are matched and
// UTF-16 texts turned into UTF-8 only when the capture stops.

namespace bench {

namespace {

// Text bound as UTF-16, kept as it came until the capture stops.
constexpr int kText16 = 0x100;

struct Value {
    int type = SQLITE_NULL;
    std::uint32_t size = 0;  // bytes of a text or blob
    union {
        sqlite3_int64 integer = 0;
        double real;
        std::size_t at;  // where a text's or blob's bytes begin in the arena
    };
};

struct Record {
    int sql;              // while capturing, the statement's text as noted; then index into Data::texts
    std::uint32_t first;  // its values in Data::values
    std::uint32_t count;
    std::uint32_t steps;  // the steps the program took of this run, its last one included
    bool timed;
};

// A growing store whose room is made (and touched) ahead, so that taking
// from it within a timed action neither allocates nor faults a page.
template <typename T>
struct Arena {
    std::vector<T> items;
    std::size_t used = 0;
    explicit Arena(std::size_t room) : items(room) {}
    T* take(std::size_t n) {
        if (used + n > items.size()) items.resize(std::max(items.size() * 2, used + n));
        T* p = items.data() + used;
        used += n;
        return p;
    }
    std::size_t put(const T* from, std::size_t n) {
        const std::size_t at = used;
        if (n) std::memcpy(take(n), from, n * sizeof(T));
        return at;
    }
};

struct StatementState {
    sqlite3_stmt* key = nullptr;
    int sql = -1;
    bool fresh = true;    // the next step begins a run of the statement
    std::size_t run = 0;  // the record of the statement's current run
    std::uint32_t bound = 0;
    std::vector<Value> values;  // the first `bound` are the statement's bindings
};

// The live statements by address: open addressing, linear probing, and
// deletion by shifting back, so that a finalised statement leaves no trace.
// The statement last found is kept aside, since a statement's binds, step
// and reset come one after another.
class StatementTable {
  public:
    StatementTable() { clear(); }
    void clear() {
        slots_.assign(std::size_t(1) << 10, {});
        bits_ = 10;
        mask_ = slots_.size() - 1;
        live_ = 0;
        forget();
    }
    StatementState* find(sqlite3_stmt* s) { return s == lastKey_ ? last_ : look(s); }
    StatementState& at(sqlite3_stmt* s) { return s == lastKey_ ? *last_ : add(s); }
    [[gnu::noinline]] StatementState* look(sqlite3_stmt* s) {
        for (std::size_t i = home(s);; i = (i + 1) & mask_) {
            if (slots_[i].key == s) return remember(&slots_[i]);
            if (!slots_[i].key) return nullptr;
        }
    }
    [[gnu::noinline]] StatementState& add(sqlite3_stmt* s) {
        for (std::size_t i = home(s);; i = (i + 1) & mask_) {
            if (slots_[i].key == s) return *remember(&slots_[i]);
            if (!slots_[i].key) {
                if (2 * (live_ + 1) > slots_.size()) {
                    grow();
                    return add(s);
                }
                ++live_;
                slots_[i].key = s;
                slots_[i].values.reserve(16);
                return *remember(&slots_[i]);
            }
        }
    }
    void erase(sqlite3_stmt* s) {
        forget();
        std::size_t hole = home(s);
        while (slots_[hole].key != s) {
            if (!slots_[hole].key) return;
            hole = (hole + 1) & mask_;
        }
        --live_;
        for (std::size_t i = (hole + 1) & mask_; slots_[i].key; i = (i + 1) & mask_) {
            // An entry moves back into the hole unless its home lies after
            // the hole, up to the entry itself.
            const std::size_t h = home(slots_[i].key);
            const bool stays = hole < i ? (hole < h && h <= i) : (hole < h || h <= i);
            if (stays) continue;
            slots_[hole] = std::move(slots_[i]);
            hole = i;
        }
        slots_[hole] = {};
    }

  private:
    std::size_t home(sqlite3_stmt* s) const {
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(s)) * 0x9E3779B97F4A7C15ull) >>
                           (64 - bits_));
    }
    StatementState* remember(StatementState* st) {
        lastKey_ = st->key;
        last_ = st;
        return st;
    }
    void forget() {
        lastKey_ = nullptr;
        last_ = nullptr;
    }
    void grow() {
        std::vector<StatementState> old(std::size_t(1) << ++bits_);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        live_ = 0;
        forget();
        for (StatementState& e : old)
            if (e.key) at(e.key) = std::move(e);
    }

    std::vector<StatementState> slots_;
    int bits_ = 10;
    std::size_t mask_ = 0;
    std::size_t live_ = 0;
    sqlite3_stmt* lastKey_ = nullptr;
    StatementState* last_ = nullptr;
};

struct NotedText {
    std::size_t at;
    std::size_t size;
};

}  // namespace

struct Capture::Data {
    // Room for the statements of a thousand saves or so, made before they
    // run; a longer capture doubles it.
    Arena<Record> records{std::size_t(1) << 15};
    Arena<Value> values{std::size_t(1) << 18};
    Arena<char> bytes{std::size_t(1) << 22};
    std::vector<NotedText> noted;  // each statement's text, once per statement prepared
    std::vector<std::string> texts;
    StatementTable statements;
    qsizetype timed = 0;
    qsizetype rowsReplayed = 0;
    bool finished = false;

    int noteText(const char* sql) {
        const std::size_t n = sql ? std::strlen(sql) : 0;
        noted.push_back({bytes.put(sql, n), n});
        return int(noted.size()) - 1;
    }
    void record(StatementState& st) {
        const std::size_t first = values.used;
        std::copy_n(st.values.data(), st.bound, values.take(st.bound));
        st.run = records.used;
        *records.take(1) = {st.sql, std::uint32_t(first), st.bound, 0, capture::timed};
        if (capture::timed) ++timed;
    }
    void finish();
};

// Each distinct text is kept once, and the records point at it; UTF-16
// texts become the UTF-8 the replay binds.
void Capture::Data::finish() {
    std::unordered_map<std::string_view, int> index;
    std::vector<int> textOf(noted.size());
    texts.reserve(noted.size());
    for (std::size_t i = 0; i < noted.size(); ++i) {
        const std::string_view text(bytes.items.data() + noted[i].at, noted[i].size);
        auto [it, added] = index.emplace(text, int(texts.size()));
        if (added) texts.emplace_back(text);
        textOf[i] = it->second;
    }
    for (std::size_t r = 0; r < records.used; ++r)
        records.items[r].sql = textOf[size_t(records.items[r].sql)];
    for (std::size_t i = 0; i < values.used; ++i) {
        Value& v = values.items[i];
        if (v.type != kText16) continue;
        QString q(qsizetype(v.size / 2), Qt::Uninitialized);
        if (v.size) std::memcpy(q.data(), bytes.items.data() + v.at, v.size);
        const QByteArray utf8 = q.toUtf8();
        v.type = SQLITE_TEXT;
        v.size = std::uint32_t(utf8.size());
        v.at = bytes.put(utf8.constData(), std::size_t(utf8.size()));
    }
    noted.clear();
}

namespace {

Capture::Data* gActive = nullptr;

template <typename F>
F real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) std::abort();
    return reinterpret_cast<F>(f);
}

[[gnu::noinline]] void widen(std::vector<Value>& values, std::uint32_t n) {
    values.resize(std::max<std::size_t>(n, 2 * values.size()));
}

// Whether a call on `s` is noted: SQLite takes a null statement as a
// harmless no-op, and the table keeps no state for it.
inline bool watching(sqlite3_stmt* s) {
    return gActive && s;
}

inline Value* slot(sqlite3_stmt* s, int i) {
    if (!watching(s) || i < 1) return nullptr;
    StatementState& st = gActive->statements.at(s);
    const auto n = std::uint32_t(i);
    if (st.bound < n) {
        if (st.values.size() < n) [[unlikely]]
            widen(st.values, n);
        // Parameters skipped over are NULL, as SQLite holds them.
        for (std::uint32_t k = st.bound; k + 1 < n; ++k) st.values[k] = {};
        st.bound = n;
    }
    return &st.values[n - 1];
}

// SQLite binds NULL for a text or blob without bytes, and so does the replay.
void keepBytes(Value* v, int type, const void* data, std::size_t n) {
    if (!data) {
        *v = {};
        return;
    }
    v->type = type;
    v->size = std::uint32_t(n);
    v->at = gActive->bytes.put(static_cast<const char*>(data), n);
}

}  // namespace

Capture::Capture() : d_(std::make_unique<Data>()) {
    gActive = d_.get();
    capture::on = true;
}

Capture::~Capture() {
    stop();
}

void Capture::stop() {
    if (gActive == d_.get()) gActive = nullptr;
    capture::on = false;
    d_->statements.clear();
    if (!d_->finished) d_->finish();
    d_->finished = true;
}

qsizetype Capture::statements() const {
    return qsizetype(d_->records.used);
}

qsizetype Capture::timedStatements() const {
    return d_->timed;
}

qsizetype Capture::rowsReplayed() const {
    return d_->rowsReplayed;
}

namespace {

// One captured statement run on the copy: its values bound as captured, as
// many steps taken as the program took (a read that stopped at its first row
// stops there too), and every column of every row read, as the layer reads
// them.
inline qsizetype runRecord(sqlite3_stmt* s, const Value* values, std::uint32_t count, std::uint32_t steps,
                           const char* bytes, const std::string& text) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Value& v = values[i];
        const int at = int(i) + 1;
        switch (v.type) {
            case SQLITE_INTEGER:
                sqlite3_bind_int64(s, at, v.integer);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(s, at, v.real);
                break;
            case SQLITE_TEXT:
                sqlite3_bind_text(s, at, bytes + v.at, int(v.size), SQLITE_STATIC);
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob(s, at, bytes + v.at, int(v.size), SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_null(s, at);
        }
    }
    qsizetype rows = 0;
    for (std::uint32_t n = 0; n < steps; ++n, ++rows) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW)
            throw std::runtime_error(std::string("replay: ") + sqlite3_errmsg(sqlite3_db_handle(s)) + " in " +
                                     text);
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                sqlite3_column_text(s, c);
            else
                sqlite3_column_int64(s, c);
        }
    }
    // Left as the program leaves it: reset, so that a read stopped before its
    // end holds no snapshot of the database open.
    sqlite3_reset(s);
    return rows;
}

// The statements of the timed actions and the others run through functions
// of their own, so that a profiler can count the timed ones alone
// (valgrind --toggle-collect='bench::*replayTimed*').
[[gnu::noinline]] qsizetype replayTimed(sqlite3_stmt* s, const Value* values, std::uint32_t count,
                                        std::uint32_t steps, const char* bytes, const std::string& text) {
    return runRecord(s, values, count, steps, bytes, text);
}
[[gnu::noinline]] qsizetype replayUntimed(sqlite3_stmt* s, const Value* values, std::uint32_t count,
                                          std::uint32_t steps, const char* bytes, const std::string& text) {
    return runRecord(s, values, count, steps, bytes, text);
}

}  // namespace

struct Replay::Data {
    explicit Data(const QString& file) : raw(file) {}
    RawSqlite raw;
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
};

Replay::Replay(const QString& file) : d_(std::make_unique<Data>(file)) {}

Replay::~Replay() = default;

qint64 Capture::replayNs(const QString& file, qint64* cpuNs) const {
    Replay onto(file);
    return replayNs(onto, cpuNs);
}

qint64 Capture::replayNs(Replay& onto, qint64* cpuNs) const {
    if (gActive) throw std::runtime_error("replay: the capture still runs");
    // Each text found once per capture, before anything is timed; a text
    // first seen here is prepared where the program first ran it.
    std::vector<sqlite3_stmt**> prepared(d_->texts.size(), nullptr);
    for (std::size_t i = 0; i < d_->texts.size(); ++i) prepared[i] = &onto.d_->prepared[d_->texts[i]];
    qint64 ns = 0, cpu = 0, cpuFrom = 0;
    QElapsedTimer t;
    bool timing = false;
    const char* bytes = d_->bytes.items.data();
    d_->rowsReplayed = 0;
    for (std::size_t k = 0; k < d_->records.used; ++k) {
        const Record& r = d_->records.items[k];
        if (r.timed != timing) {
            if (timing) {
                ns += t.nsecsElapsed();
                cpu += threadCpuNs() - cpuFrom;
            } else {
                t.restart();
                cpuFrom = threadCpuNs();
            }
            timing = r.timed;
        }
        sqlite3_stmt*& s = *prepared[size_t(r.sql)];
        if (!s) s = onto.d_->raw.prepare(d_->texts[size_t(r.sql)].c_str());
        if (!s) continue;  // a text without a statement
        const Value* values = d_->values.items.data() + r.first;
        d_->rowsReplayed += r.timed
                                ? replayTimed(s, values, r.count, r.steps, bytes, d_->texts[size_t(r.sql)])
                                : replayUntimed(s, values, r.count, r.steps, bytes, d_->texts[size_t(r.sql)]);
    }
    if (timing) {
        ns += t.nsecsElapsed();
        cpu += threadCpuNs() - cpuFrom;
    }
    if (cpuNs) *cpuNs = cpu;
    return ns;
}

}  // namespace bench

// ---------------------------------------------------------------------------
// SQLite's entry points, passed on to the library after noting what they do.

using bench::gActive;
using bench::keepBytes;
using bench::slot;
using bench::watching;

extern "C" {

int sqlite3_step(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_step");
    if (!watching(s)) return next(s);
    bench::StatementState& st = gActive->statements.at(s);
    if (st.fresh) {
        if (st.sql < 0) st.sql = gActive->noteText(sqlite3_sql(s));
        gActive->record(st);
        st.fresh = false;
    }
    ++gActive->records.items[st.run].steps;
    const int rc = next(s);
    // The step may have moved the table's entries; find the statement again.
    if (rc != SQLITE_ROW && watching(s))
        if (bench::StatementState* again = gActive->statements.find(s)) again->fresh = true;
    return rc;
}

int sqlite3_reset(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_reset");
    if (watching(s)) gActive->statements.at(s).fresh = true;
    return next(s);
}

int sqlite3_clear_bindings(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_clear_bindings");
    if (watching(s)) gActive->statements.at(s).bound = 0;
    return next(s);
}

int sqlite3_finalize(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_finalize");
    if (watching(s)) gActive->statements.erase(s);
    return next(s);
}

int sqlite3_bind_null(sqlite3_stmt* s, int i) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int)>("sqlite3_bind_null");
    if (bench::Value* v = slot(s, i)) *v = {};
    return next(s, i);
}

int sqlite3_bind_int(sqlite3_stmt* s, int i, int value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, int)>("sqlite3_bind_int");
    if (bench::Value* v = slot(s, i)) {
        v->type = SQLITE_INTEGER;
        v->integer = value;
    }
    return next(s, i, value);
}

int sqlite3_bind_int64(sqlite3_stmt* s, int i, sqlite3_int64 value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, sqlite3_int64)>("sqlite3_bind_int64");
    if (bench::Value* v = slot(s, i)) {
        v->type = SQLITE_INTEGER;
        v->integer = value;
    }
    return next(s, i, value);
}

int sqlite3_bind_double(sqlite3_stmt* s, int i, double value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, double)>("sqlite3_bind_double");
    if (bench::Value* v = slot(s, i)) {
        v->type = SQLITE_FLOAT;
        v->real = value;
    }
    return next(s, i, value);
}

int sqlite3_bind_text(sqlite3_stmt* s, int i, const char* text, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const char*, int, void (*)(void*))>("sqlite3_bind_text");
    if (bench::Value* v = slot(s, i))
        keepBytes(v, SQLITE_TEXT, text, n < 0 && text ? std::strlen(text) : size_t(std::max(n, 0)));
    return next(s, i, text, n, del);
}

int sqlite3_bind_text16(sqlite3_stmt* s, int i, const void* text, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const void*, int, void (*)(void*))>("sqlite3_bind_text16");
    if (bench::Value* v = slot(s, i)) {
        const std::size_t units =
            n < 0 ? (text ? std::char_traits<char16_t>::length(static_cast<const char16_t*>(text)) : 0)
                  : size_t(n / 2);
        keepBytes(v, bench::kText16, text, units * 2);
    }
    return next(s, i, text, n, del);
}

int sqlite3_bind_blob(sqlite3_stmt* s, int i, const void* data, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const void*, int, void (*)(void*))>("sqlite3_bind_blob");
    if (bench::Value* v = slot(s, i)) keepBytes(v, SQLITE_BLOB, data, n < 0 ? 0 : size_t(n));
    return next(s, i, data, n, del);
}

}  // extern "C"
