/*
 * Fetches a form's schema text from the installation database declarations and, through parse,
 * turns it into fields.
 */
#include "ShippedSchema.h"

#include "FormSchema.h"
#include "mv/InstallationDb.h"

namespace FormSchema {

QString shipped(const QString& name) {
    return mv::db::shippedFormSchema(name);
}

QList<mv::Field> shippedFields(const QString& name) {
    const QString text = shipped(name);
    if (text.isEmpty()) return {};
    return parse(text);
}

}  // namespace FormSchema
