#pragma once
// Documents of any return family stored and read back by field name, for
// tests that set up a period without going through the business classes,
// or check what they stored.

#include <QString>
#include <QVariantMap>

#include "mv/Database.h"

namespace mv::test {

// A stored text of `schema` with the given fields (by name, any case) and
// every other item empty.
QString textOf(const Connection& cn, const QString& schema, const QVariantMap& values);

// The identity of one document row of DS_FORM_INDUK.
struct DocumentKey {
    QString npwp;
    QString form;
    int month = 0;
    int year = 0;
    int corr = 0;
    QString number = QStringLiteral("-");
};

// Stores a document row as the program does (TGL_REKAM "01/04/2009",
// TGL_UBAH "02/04/2009", NIP "-").
void addDocument(const Connection& cn, const DocumentKey& key, const QString& kind, const QString& taxKind,
                 const QString& text);

// The stored text of a document; empty when there is none.
QString datForm(const Connection& cn, const DocumentKey& key);

// The stored document as a record of its form's schema (numbers as numbers,
// empty items Null), or of `schema` when given.
Recordset stored(const Connection& cn, const DocumentKey& key, const QString& schema = {});

// Fails the test where the current records of `a` and `b` (two computations
// of one form record) differ in any field's value or its type.
void expectSameValues(const Recordset& a, const Recordset& b);

}  // namespace mv::test
