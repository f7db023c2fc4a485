#include "Family2126.h"

#include "CD113201.h"
#include "CGeneralClass.h"
#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace Family2126 {

mv::Connection openConnection() {
    try {
        return mv::Connection::open();
    } catch (const mv::Error& e) {
        mv::showError(QStringLiteral("%1: Class_Initialize Sub: %2").arg(e.number()).arg(e.description()));
    }
    return {};
}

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

void setCell(mv::Recordset& form, QStringView name, const QVariant& v) {
    try {
        form.setValue(name.toString(), v);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant variantCell(const mv::Recordset& form, QStringView name) {
    try {
        return form.value(name.toString());
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

double doubleCell(const mv::Recordset& form, QStringView name) {
    try {
        return vb::CDbl(form.value(name.toString()));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

void cancelPendingEdit(mv::Recordset& row) {
    try {
        if (!row.isNull() && row.editing()) row.cancelUpdate();
    } catch (const mv::Error&) {
    }
}

bool saveFormText(CSPTBuilder& builder, const mv::Recordset& form, mv::Recordset& row) {
    try {
        const QString text = builder.pConvertToString(form);
        row.setValue(QStringLiteral("DAT_FORM"), text);
        row.update();
        row.requery();
        if (!row.isEmpty()) row.moveFirst();
    } catch (const mv::Error& e) {
        cancelPendingEdit(row);
        mv::showError(e);
        return false;
    }
    return true;
}

mv::Recordset readSlips(const mv::Connection& connection, CSPTBuilder& builder, QLatin1StringView form,
                        mv::Recordset& row, const QString& sNPWP, int month, int year, int corr,
                        const QString* number) {
    mv::Params p{sNPWP, QString(form), month, year, corr};
    if (number) p << *number;
    row = connection.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                          "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?%1 "
                                          "ORDER BY rowid")
                               .arg(number ? QStringLiteral(" AND NOBUKTI = ?") : QString()),
                           p);
    if (!row.isEmpty()) row.moveFirst();
    mv::Recordset slips = builder.pBuildSPT(form, row);
    row = {};
    return slips;
}

mv::Recordset readSlipNumbered(const mv::Connection& connection, CSPTBuilder& builder, QLatin1StringView form,
                               QLatin1StringView kind, mv::Recordset& row, const QString& sNPWP, int iMsPjk,
                               int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    row =
        connection.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                        "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                        "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?"),
                         {sNPWP, QString(form), QString(kind), iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk});
    if (!row.isEmpty()) row.moveFirst();
    mv::Recordset slip = builder.pBuildSPT(form, row);
    row = {};
    return slip;
}

bool deleteSavedSlip(const mv::Connection& connection, const QString& sNPWP, const QString& snmForm,
                     const QString& sJnsDok, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                     const QString& sJnsPjk, int chapter) {
    connection.execute(
        QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                       "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? "
                       "AND KD_JENIS_PAJAK = ?"),
        {sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk});
    CD113201 list;
    return list.pDeleteD113201Coll(snmForm, iMsPjk, iThPjk, iCorrSeq, sNoBukti, chapter);
}

bool startProvisionalSlip(const mv::Connection& connection, QLatin1StringView form, QLatin1StringView kind,
                          const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& NoBukti,
                          ProvisionalMatch match, const std::function<QVariantList()>& items) {
    mv::ActionScope scope;
    try {
        if (NoBukti == provisionalNoBukti()) {
            if (match == ProvisionalMatch::SameKind)
                connection.execute(
                    QStringLiteral(
                        "DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                        "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND JENIS_DOKUMEN = ? AND NOBUKTI = ?"),
                    {sNPWP, QString(form), iMsPjk, iThPjk, iCorrSeq, QString(kind), NoBukti});
            else
                connection.execute(
                    QStringLiteral(
                        "DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                        "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
                    {sNPWP, QString(form), iMsPjk, iThPjk, iCorrSeq, NoBukti});
        } else {
            const qint64 present =
                connection
                    .scalar(
                        QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                       "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                       "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?"),
                        {sNPWP, QString(form), QString(kind), iMsPjk, iThPjk, iCorrSeq, NoBukti,
                         QString(kTaxKind)})
                    .toLongLong();
            if (present > 0) return scope.commit();
        }
        const QString text = composeText(connection, form, items());
        const QString today = todayText();
        connection.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '-')"),
            {sNPWP, QString(form), QString(kind), iMsPjk, iThPjk, iCorrSeq, NoBukti, QString(kTaxKind), text,
             today, today});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

QVariant slipNumberToSave(bool bAddData, bool bEditData, const mv::Recordset& slip) {
    if (!bAddData && !bEditData)
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The slip cannot be saved: it is neither a new nor an edited slip."));
    const QVariant number = slip.value(QStringLiteral("NoBukti"));
    // A slip saved under the provisional number would be carried into the
    // list and the return and then be taken for a slip still being entered.
    if (vb::IsNull(number) || vb::CStr(number).trimmed().isEmpty() ||
        vb::CStr(number) == provisionalNoBukti())
        throw mv::Error(mv::err::DataError, QStringLiteral("Nomor Bukti Potong Belum Diisi"));
    return number;
}

bool storeSlipRow(const mv::Connection& connection, mv::Recordset& row, QLatin1StringView form,
                  QLatin1StringView kind, const mv::Recordset& slip, const QString& oldNoBukti,
                  const QString& text, const QVariant& number) {
    const QVariant npwp = slip.value(QStringLiteral("NPWP"));
    const QVariant month = slip.value(QStringLiteral("MS_PAJAK"));
    const QVariant year = slip.value(QStringLiteral("TH_PAJAK"));
    const QVariant corr = slip.value(QStringLiteral("KD_PEMBETULAN_KE"));
    row = connection.query(
        QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                       "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                       "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?"),
        {npwp, QString(form), QString(kind), month, year, corr, oldNoBukti, QString(kTaxKind)});
    if (row.isEmpty()) {
        const QString today = todayText();
        row.addNew();
        row.setValue(QStringLiteral("NPWP"), npwp);
        row.setValue(QStringLiteral("KD_FORM"), QString(form));
        row.setValue(QStringLiteral("JENIS_DOKUMEN"), QString(kind));
        row.setValue(QStringLiteral("MS_PAJAK"), month);
        row.setValue(QStringLiteral("TH_PAJAK"), year);
        row.setValue(QStringLiteral("KD_PEMBETULAN_KE"), corr);
        row.setValue(QStringLiteral("KD_JENIS_PAJAK"), QString(kTaxKind));
        row.setValue(QStringLiteral("TGL_REKAM"), today);
        row.setValue(QStringLiteral("TGL_UBAH"), today);
        row.setValue(QStringLiteral("NIP"), QString());
    } else {
        row.moveFirst();
    }
    row.setValue(QStringLiteral("DAT_FORM"), text);
    row.setValue(QStringLiteral("NOBUKTI"), number);
    row.update();

    CGeneralClass general;
    return general.pUpdateNoNuktiHdr(kArticle, vb::CStr(number));
}

bool removeSlip(const mv::Connection& connection, QLatin1StringView form, const QString& sNPWP, int iMsPjk,
                int iThPjk, int iCorrSeq, const QString& sbukti) {
    mv::ActionScope scope;
    try {
        connection.execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                           "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
            {sNPWP, QString(form), iMsPjk, iThPjk, iCorrSeq, sbukti});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

std::optional<QString> proposeSlipNumberShown(const mv::Connection& connection, int iThPjk,
                                              int iKdPembetulan) {
    try {
        return proposeSlipNumber(connection, iThPjk, iKdPembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

mv::Recordset slipsNumberedShown(const mv::Connection& connection, const QString& sNPWP, int iThPjk,
                                 const QString& strBukti, int iKdPembetulan) {
    try {
        return slipsNumbered(connection, sNPWP, iThPjk, strBukti, iKdPembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

}  // namespace Family2126
