#include "StatementCapture.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QHash>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "RawSqlite.h"
#include "TimedAction.h"

namespace bench {

namespace {

struct Value {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;  // text as UTF-8, or a blob
};

struct Record {
    int sql;  // index into Data::texts
    std::vector<Value> values;
    bool timed;
};

struct StatementState {
    int sql = -1;
    std::vector<Value> values;
    bool fresh = true;  // the next step begins a run of the statement
};

}  // namespace

struct Capture::Data {
    std::vector<std::string> texts;
    std::unordered_map<std::string, int> textIndex;
    std::unordered_map<sqlite3_stmt*, StatementState> statements;
    std::vector<Record> records;
    qsizetype timed = 0;
};

namespace {

Capture::Data* gActive = nullptr;

template <typename F>
F real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) std::abort();
    return reinterpret_cast<F>(f);
}

Value* slot(sqlite3_stmt* s, int i) {
    if (!gActive || i < 1) return nullptr;
    std::vector<Value>& v = gActive->statements[s].values;
    if (v.size() < size_t(i)) v.resize(size_t(i));
    return &v[size_t(i) - 1];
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
}

qsizetype Capture::statements() const {
    return qsizetype(d_->records.size());
}

qsizetype Capture::timedStatements() const {
    return d_->timed;
}

qint64 Capture::replayNs(const QString& file, qint64* cpuNs) const {
    if (gActive) throw std::runtime_error("replay: the capture still runs");
    RawSqlite raw(file);
    std::vector<sqlite3_stmt*> prepared(d_->texts.size(), nullptr);
    qint64 ns = 0, cpu = 0, cpuFrom = 0;
    QElapsedTimer t;
    bool timing = false;
    for (const Record& r : d_->records) {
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
        sqlite3_stmt*& s = prepared[size_t(r.sql)];
        if (!s) s = raw.prepare(d_->texts[size_t(r.sql)].c_str());
        if (!s) continue;  // a text without a statement
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        for (size_t i = 0; i < r.values.size(); ++i) {
            const Value& v = r.values[i];
            const int at = int(i) + 1;
            switch (v.type) {
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(s, at, v.integer);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(s, at, v.real);
                    break;
                case SQLITE_TEXT:
                    sqlite3_bind_text(s, at, v.bytes.data(), int(v.bytes.size()), SQLITE_STATIC);
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(s, at, v.bytes.data(), int(v.bytes.size()), SQLITE_STATIC);
                    break;
                default:
                    sqlite3_bind_null(s, at);
            }
        }
        // Every column of every row is read, as the layer reads them.
        for (int rc; (rc = sqlite3_step(s)) != SQLITE_DONE;) {
            if (rc != SQLITE_ROW)
                throw std::runtime_error(std::string("replay: ") + sqlite3_errmsg(sqlite3_db_handle(s)) +
                                         " in " + d_->texts[size_t(r.sql)]);
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                    sqlite3_column_text(s, c);
                else
                    sqlite3_column_int64(s, c);
            }
        }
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
using bench::slot;

extern "C" {

int sqlite3_step(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_step");
    if (!gActive) return next(s);
    bench::StatementState& st = gActive->statements[s];
    if (st.fresh) {
        if (st.sql < 0) {
            const std::string text = sqlite3_sql(s) ? sqlite3_sql(s) : "";
            auto [it, added] = gActive->textIndex.emplace(text, int(gActive->texts.size()));
            if (added) gActive->texts.push_back(text);
            st.sql = it->second;
        }
        gActive->records.push_back({st.sql, st.values, bench::capture::timed});
        if (bench::capture::timed) ++gActive->timed;
        st.fresh = false;
    }
    const int rc = next(s);
    if (rc != SQLITE_ROW) st.fresh = true;
    return rc;
}

int sqlite3_reset(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_reset");
    if (gActive) gActive->statements[s].fresh = true;
    return next(s);
}

int sqlite3_clear_bindings(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_clear_bindings");
    if (gActive) gActive->statements[s].values.clear();
    return next(s);
}

int sqlite3_finalize(sqlite3_stmt* s) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*)>("sqlite3_finalize");
    if (gActive) gActive->statements.erase(s);
    return next(s);
}

int sqlite3_bind_null(sqlite3_stmt* s, int i) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int)>("sqlite3_bind_null");
    if (bench::Value* v = slot(s, i)) *v = {};
    return next(s, i);
}

int sqlite3_bind_int(sqlite3_stmt* s, int i, int value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, int)>("sqlite3_bind_int");
    if (bench::Value* v = slot(s, i)) *v = {SQLITE_INTEGER, value, 0, {}};
    return next(s, i, value);
}

int sqlite3_bind_int64(sqlite3_stmt* s, int i, sqlite3_int64 value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, sqlite3_int64)>("sqlite3_bind_int64");
    if (bench::Value* v = slot(s, i)) *v = {SQLITE_INTEGER, value, 0, {}};
    return next(s, i, value);
}

int sqlite3_bind_double(sqlite3_stmt* s, int i, double value) {
    static const auto next = bench::real<int (*)(sqlite3_stmt*, int, double)>("sqlite3_bind_double");
    if (bench::Value* v = slot(s, i)) *v = {SQLITE_FLOAT, 0, value, {}};
    return next(s, i, value);
}

int sqlite3_bind_text(sqlite3_stmt* s, int i, const char* text, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const char*, int, void (*)(void*))>("sqlite3_bind_text");
    if (bench::Value* v = slot(s, i))
        *v = {SQLITE_TEXT, 0, 0, n < 0 ? std::string(text) : std::string(text, size_t(n))};
    return next(s, i, text, n, del);
}

int sqlite3_bind_text16(sqlite3_stmt* s, int i, const void* text, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const void*, int, void (*)(void*))>("sqlite3_bind_text16");
    if (bench::Value* v = slot(s, i)) {
        const auto* u = static_cast<const char16_t*>(text);
        const QString q = n < 0 ? QString::fromUtf16(u) : QString::fromUtf16(u, n / 2);
        const QByteArray utf8 = q.toUtf8();
        *v = {SQLITE_TEXT, 0, 0, std::string(utf8.constData(), size_t(utf8.size()))};
    }
    return next(s, i, text, n, del);
}

int sqlite3_bind_blob(sqlite3_stmt* s, int i, const void* data, int n, void (*del)(void*)) {
    static const auto next =
        bench::real<int (*)(sqlite3_stmt*, int, const void*, int, void (*)(void*))>("sqlite3_bind_blob");
    if (bench::Value* v = slot(s, i))
        *v = {SQLITE_BLOB, 0, 0, std::string(static_cast<const char*>(data), size_t(n))};
    return next(s, i, data, n, del);
}

}  // extern "C"
