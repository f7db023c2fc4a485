#pragma once
// The form schema text: "Shape Append" followed by comma-separated items
// "NEW <type> AS <name>", the field order of a form data text.

#include <QList>
#include <QString>

#include "mv/Database.h"

namespace FormSchema {

// The fields of a schema text, in their written order. Throws mv::Error on
// a text that is not a schema.
QList<mv::Field> parse(const QString& schemaText);

// The schema text of `NmForm` in refSchForm, read through a cache that every
// write to refSchForm invalidates. Empty when no row names it.
QString text(const mv::Connection& connection, const QString& name);

// The parsed fields of `NmForm`'s schema through the same cache; empty when
// no row names it. Throws mv::Error when the stored text is not a schema.
QList<mv::Field> fields(const mv::Connection& connection, const QString& name);

}  // namespace FormSchema
