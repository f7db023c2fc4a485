#include "CSPTBuilder.h"

#include "FormSchema.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace {

mv::Error itemError(const mv::Field& f, QStringView item) {
    Q_UNUSED(f);
    Q_UNUSED(item);
    return mv::typeMismatchError();
}

// One item of a form data text as the value of its field. Numbers are read
// from the text in place: most items of a record are numbers.
QVariant readItem(const mv::Field& f, QStringView item) {
    switch (f.type) {
        case mv::FieldType::Double: {
            const auto n = mv::stored::parseNumber(item);
            if (!n) throw itemError(f, item);
            return *n;
        }
        case mv::FieldType::Integer: {
            bool ok = false;
            const int n = item.trimmed().toInt(&ok);
            if (ok) return n;
            const auto d = mv::stored::parseNumber(item);
            if (!d) throw itemError(f, item);
            return static_cast<int>(mv::vb::CLng(*d));
        }
        case mv::FieldType::Date: {
            const auto d = mv::stored::parseDate(item.toString());
            if (!d) throw itemError(f, item);
            return QDateTime(d->date(), d->time(), Qt::UTC);
        }
        case mv::FieldType::Boolean: {
            const QStringView t = item.trimmed();
            if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
            if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
            const auto d = mv::stored::parseNumber(t);
            if (!d) throw itemError(f, item);
            return *d != 0.0;
        }
        case mv::FieldType::Text:
            if (f.size > 0 && item.size() > f.size)
                throw mv::Error(
                    mv::err::ValueTooLong,
                    QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                        .arg(item.left(60))
                        .arg(f.size)
                        .arg(f.name));
            return item.toString();
        case mv::FieldType::Binary:
            return item.toString();
    }
    return item.toString();
}

}  // namespace

mv::Recordset CSPTBuilder::pBuildSPT(const QString& sNmFrm, mv::Recordset& rsSrcFld) {
    QList<mv::Field> fields;
    try {
        const mv::Connection conn = cn_.isOpen() ? cn_ : mv::Connection::current();
        fields = FormSchema::fields(conn, sNmFrm);
        if (fields.isEmpty())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("The form schema \"%1\" cannot be found.").arg(sNmFrm));
    } catch (const mv::Error& e) {
        // Without its schema no form record can be made.
        mv::showError(e.description());
        return {};
    }
    try {
        return pFillFromDatForm(mv::Recordset::fromFields(fields), rsSrcFld);
    } catch (const mv::Error& e) {
        mv::showError(e.description());
        return {};
    }
}

mv::Recordset CSPTBuilder::pFillFromDatForm(mv::Recordset rsNew, mv::Recordset& rsSrc) {
    try {
        if (rsSrc.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        if (rsSrc.eof()) return rsNew;
        const int datForm = rsSrc.fieldIndex(QStringLiteral("DAT_FORM"));
        if (datForm < 0) rsSrc.value(QStringLiteral("DAT_FORM"));  // raises "Item cannot be found"
        const QList<mv::Field>& fields = rsNew.fields();
        const int n = fields.size();
        while (!rsSrc.eof()) {
            const QVariant dat = rsSrc.value(datForm);
            if (mv::vb::IsNull(dat)) return {};  // no message: the caller sees no object
            const QString text = dat.toString();
            QVector<QVariant> values(n);
            // The items are short: the separators are found in one pass
            // over the text rather than by a search from each item on.
            const QChar* at = text.constData();
            const QChar* const end = at + text.size();
            for (int i = 0; i < n; ++i) {
                const QChar* sep = at;
                while (sep != end && *sep != u';') ++sep;
                const QStringView item(at, sep - at);
                if (!item.isEmpty()) values[i] = readItem(fields[i], item);
                if (sep == end) break;
                at = sep + 1;
            }
            rsNew.appendRecord(std::move(values));
            rsSrc.moveNext();
        }
        return rsNew;
    } catch (const mv::Error& e) {
        // Shown here and once more by the build, which then returns no object.
        mv::showError(e.description());
        throw;
    }
}

QString CSPTBuilder::pConvertToString(const mv::Recordset& rsSrc) {
    if (rsSrc.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    return mv::stored::join(rsSrc.currentValues());
}
