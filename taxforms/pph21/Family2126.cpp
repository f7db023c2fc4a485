#include "Family2126.h"

#include "CodeSets.h"
#include "FormSchema.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace Family2126 {

QString provisionalNoBukti() {
    return CodeSets::kProvisionalNoBukti2126;
}

QStringList slipForms() {
    return {kSlip21, kSlipFinal, kSlip26};
}

QStringList familyForms() {
    return {kListForm, kReturnForm, kSlip21, kSlipFinal, kSlip26};
}

QString placeholders(qsizetype n) {
    QStringList marks;
    marks.reserve(n);
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

double amount(const QVariant& value) {
    if (vb::IsNull(value) || vb::IsEmpty(value)) return 0;
    return vb::CDbl(value);
}

QString todayText() {
    return mv::stored::dateText(mv::clock().today());
}

QString composeText(const mv::Connection& connection, const QString& schemaName, const QVariantList& values) {
    const QString schema = FormSchema::text(connection, schemaName);
    if (schema.isEmpty())
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The form schema \"%1\" cannot be found.").arg(schemaName));
    const QList<mv::Field> fields = FormSchema::parse(schema);
    for (qsizetype i = 0; i < values.size() && i < fields.size(); ++i) {
        const mv::Field& f = fields[i];
        if (f.type != mv::FieldType::Text || f.size <= 0) continue;
        const QString item = mv::stored::itemText(values[i]);
        if (item.size() > f.size)
            throw mv::Error(
                mv::err::ValueTooLong,
                QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                    .arg(item.left(60))
                    .arg(f.size)
                    .arg(f.name));
    }
    return mv::stored::join(values);
}

QString proposeSlipNumber(const mv::Connection& connection, int iThPjk, int iKdPembetulan) {
    const mv::Recordset settings = connection.query(
        QStringLiteral("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {kArticle});
    double counter = 0;
    QString suffix;
    if (settings.recordCount() == 1) {
        const QVariant noUrut = settings.value(QStringLiteral("NO_URUT"));
        const QVariant format = settings.value(QStringLiteral("FORMAT_STRING"));
        if (vb::IsNull(noUrut) || vb::IsNull(format)) throw mv::invalidUseOfNullError();
        counter = vb::CDbl(noUrut.toString().trimmed());
        suffix = format.toString().trimmed();
    }

    mv::Params p{iThPjk, iKdPembetulan};
    const QStringList forms = slipForms();
    for (const QString& f : forms) p << f;
    mv::Cursor numbers = connection.cursor(
        QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                       "AND KD_FORM IN (%1) ORDER BY NOBUKTI")
            .arg(placeholders(forms.size())),
        p);
    const QString provisional = provisionalNoBukti();
    while (numbers.next()) {
        const QString n = numbers.value(0).toString().trimmed();
        if (n.isEmpty() || n == CodeSets::kNoNumber || n == provisional) continue;
        if (n.size() != suffix.size() + 6 || n.mid(6) != suffix) continue;
        const QString head = n.left(6);
        if (!vb::IsNumeric(head)) continue;
        const double value = vb::CDbl(head);
        if (value >= counter + 1) counter = value;
    }
    const QString digits = vb::CStr(counter + 1);
    return (digits.size() < 6 ? digits.rightJustified(6, QLatin1Char('0')) : digits) + suffix;
}

mv::Recordset slipsNumbered(const mv::Connection& connection, const QString& sNPWP, int iThPjk,
                            const QString& strBukti, int iKdPembetulan) {
    mv::Params p{sNPWP, strBukti, iKdPembetulan, iThPjk, QString(kTaxKind)};
    const QStringList forms = slipForms();
    for (const QString& f : forms) p << f;
    return connection.query(QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? "
                                           "AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND KD_JENIS_PAJAK = ? "
                                           "AND KD_FORM IN (%1)")
                                .arg(placeholders(forms.size())),
                            p);
}

}  // namespace Family2126
