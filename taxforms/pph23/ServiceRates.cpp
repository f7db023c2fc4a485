#include "ServiceRates.h"

#include <QVarLengthArray>

#include "Regulations2326.h"
#include "StampHeld.h"
#include "mv/CurrentAction.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace ServiceRates {

namespace {

// The rows read once and held for the actions that follow: every slip's
// save asks for the rates of the services lines without a gross, and the
// next save asks for them again. They hold while the store shows the stamp
// they were read under (the same connection, no write of this program to a
// services table or a rollback, no commit of another program since).
// Outside any action every call reads afresh.
struct Entry {
    Table table;
    int article;
    QList<Row> rows;
};
// A save reads one article of one table; a period of either layout two.
using Held = store::StampHeld<QVarLengthArray<Entry, 2>>;

Held& held() {
    thread_local Held h;
    return h;
}

const QString& rowsQuery(Table table) {
    // One text per table, kept at one address: the connection finds its
    // statement again without comparing texts. The tables are the
    // regulations' own: the 2009 one is the latest, the one before it the
    // last the older layout knows.
    const auto text = [](const services::Regulation& r) {
        return QStringLiteral("SELECT KODE_KOMODITI, TARIF_NETTO FROM %1 WHERE PASAL = ? ORDER BY rowid")
            .arg(QLatin1StringView(r.table));
    };
    static const QString per70 = text(services::latest(services::Forms::Older));
    static const QString pmk244 = text(services::latest());
    return table == Table::Pmk244 ? pmk244 : per70;
}

constexpr char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

constexpr std::array<QStringView, 3> kNetCodes{u"01", u"02", u"03"};

}  // namespace

std::optional<QList<Row>> rowsOf(const mv::Connection& connection, Table table, int article) {
    // Any write of this program to a services table (rows, or the table made
    // again) moves the stamp.
    static const bool watching = (mv::watchTableWrites(QStringLiteral("REF_JASA_")), true);
    Q_UNUSED(watching);
    const quint64 action = mv::currentAction();
    try {
        if (action != 0 && held().stillHeld(connection))
            for (const Entry& e : held().content)
                if (e.table == table && e.article == article) return e.rows;
        QList<Row> rows;
        mv::Cursor c = connection.cursor(rowsQuery(table), {article});
        while (c.next()) rows.append({c.value(0).toString(), c.value(1)});
        if (action != 0) held().content.append({table, article, rows});
        return rows;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool sameCode(QStringView stored, QStringView asked) {
    if (stored.size() != asked.size()) return false;
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (folded(stored[i].unicode()) != folded(asked[i].unicode())) return false;
    return true;
}

std::optional<double> firstRate(const mv::Connection& connection, Table table, int article,
                                QStringView code) {
    const auto rows = rowsOf(connection, table, article);
    if (!rows) return std::nullopt;
    return firstRate(*rows, code);
}

std::optional<double> firstRate(const QList<Row>& rows, QStringView code) {
    try {
        for (const Row& r : rows)
            if (sameCode(r.code, code)) return mv::vb::CDbl(r.net);
        return 0.0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool readNets(const mv::Connection& connection, Table table, int article, std::array<double, 3>& nets) {
    const auto rows = rowsOf(connection, table, article);
    if (!rows) return false;
    try {
        std::array<double, 3> read = nets;
        bool any = false;
        for (size_t i = 0; i < kNetCodes.size(); ++i)
            for (const Row& r : *rows)
                if (sameCode(r.code, kNetCodes[i])) {
                    read[i] = mv::vb::CDbl(r.net);
                    any = true;
                }
        nets = any ? read : std::array<double, 3>{};
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

}  // namespace ServiceRates
