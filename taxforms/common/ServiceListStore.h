#pragma once
// The stored services lists (ServiceLists) as the services-list windows
// read and save them. Only the PASAL 23 rows of a list's table are ever
// read, counted or written. Rows match the window's fields by position in
// code order, not by code: field i is the row at position i + 1, after the
// row at position 0 (normally "00").
//
//     const auto shown = ServiceListStore::load(cn, ServiceLists::List::Per70);
//     if (!shown) return;  // the one message was shown; nothing may be saved
//     ...
//     if (ServiceListStore::save(cn, list, percentages)) mv::info(...);

#include <QList>
#include <QString>
#include <optional>

#include "ServiceLists.h"
#include "mv/Database.h"

namespace ServiceListStore {

// One field of the window: the stored code, name and percentage, a Null
// name or percentage replaced by the built-in one of its position.
struct Field {
    QString code;
    QString name;
    double percentage = 0;
};

struct Loaded {
    QList<Field> fields;  // N of them
    bool reseeded = false;
};

// The rows of the list. A list that has not N + 1 rows is replaced first by
// the built-in one (the "00" row and N services, their defaults rounded to
// two decimals), in one action. Nothing after the one message of a failure,
// the table as it was.
std::optional<Loaded> load(const mv::Connection& connection, ServiceLists::List list);

// Stores the N percentages (field order) in one action, on a fresh read:
// with N + 1 rows only TARIF_NETTO of each row changes, by position; any
// other count rebuilds the list with the built-in codes and names. Whether
// it landed (after the one message of a failure, nothing changed).
bool save(const mv::Connection& connection, ServiceLists::List list, const QList<double>& percentages);

}  // namespace ServiceListStore
