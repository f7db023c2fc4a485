#pragma once
// The form schemas as a new database ships them: the installation SQL is the
// one declaration of each form's schema, which start-up also writes into
// older databases.

#include <QList>
#include <QString>

#include "mv/Database.h"

namespace FormSchema {

// The schema text of `NmForm`; empty when no schema of that name ships.
QString shipped(const QString& name);
// Its fields, in their order; empty when none ships. A form's cells, boxes
// and columns are held to these.
QList<mv::Field> shippedFields(const QString& name);

}  // namespace FormSchema
