/*
 * Puts documents straight into DS_FORM_INDUK and reads them back, so tests can set up and inspect
 * stored forms without a form object. A text is laid out in the order of a schema's fields,
 * inserted under its key, and later split again into a one-record Recordset by the same field
 * order. Writer and reader therefore have to use the same schema.
 */
#include "mv/test/DocumentStore.h"

#include <gtest/gtest.h>

#include "FormSchema.h"
#include "mv/StoredText.h"

namespace mv::test {

QString textOf(const Connection& cn, const QString& schema, const QVariantMap& values) {
    const QList<Field> fields = FormSchema::parse(FormSchema::text(cn, schema));
    QVariantList items;
    for (const Field& f : fields) {
        QVariant v;
        // Keys match without regard to case. A field without a key keeps its place as an empty
        // item, and a key that names no field is dropped silently.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) v = it.value();
        items << v;
    }
    return stored::join(items);
}

void addDocument(const Connection& cn, const DocumentKey& key, const QString& kind, const QString& taxKind,
                 const QString& text) {
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '01/04/2009', '02/04/2009', '-')"),
        {key.npwp, key.form, kind, key.month, key.year, key.corr, key.number, taxKind, text});
}

QString datForm(const Connection& cn, const DocumentKey& key) {
    return cn
        .scalar(QStringLiteral(
                    "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                    "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
                {key.npwp, key.form, key.month, key.year, key.corr, key.number})
        .toString();
}

Recordset stored(const Connection& cn, const DocumentKey& key, const QString& schema) {
    const QList<Field> fields = FormSchema::parse(FormSchema::text(cn, schema.isEmpty() ? key.form : schema));
    Recordset rs = Recordset::fromFields(fields);
    const QStringList items = datForm(cn, key).split(u';');
    QVector<QVariant> values(fields.size());
    // A short text leaves the remaining fields null, and items beyond the last field are ignored.
    for (int i = 0; i < fields.size() && i < items.size(); ++i) {
        if (items[i].isEmpty()) continue;
        // Only Double items are converted; the others stay strings here.
        if (fields[i].type == FieldType::Double)
            values[i] = *stored::parseNumber(items[i]);
        else
            values[i] = items[i];
    }
    rs.appendRecord(values);
    return rs;
}

void expectSameValues(const Recordset& a, const Recordset& b) {
    // A fatal assertion leaves only this helper, not the calling test.
    ASSERT_EQ(a.fieldCount(), b.fieldCount());
    for (int i = 0; i < a.fieldCount(); ++i) {
        SCOPED_TRACE(a.field(i).name.toStdString());
        // Types are compared separately because QVariant treats an integer 5 and a double 5.0 as
        // equal.
        EXPECT_EQ(a.value(i).typeId(), b.value(i).typeId());
        EXPECT_EQ(a.value(i), b.value(i));
    }
}

}  // namespace mv::test
