/*
 * Tests for, numbers and writes the documents, payments and list headers of a slip import. The
 * existence tests look for the same NPWP, form, period and number that insertDocument writes; the
 * insert does not test by itself, so a caller asks first. For a list header, nextKind supplies the
 * document kind and headerText the stored text that insertDocument takes.
 */
#include "SlipImportStore.h"

#include "CImporBP.h"
#include "DocumentStore.h"
#include "mv/Database.h"
#include "mv/MessageService.h"

namespace SlipImportStore {

namespace {

mv::Connection cn() {
    return mv::Connection::current();
}

}  // namespace

TableText::TableText(QStringView sql, std::initializer_list<QStringView> tables) : sql_(sql.toString()) {
    for (const QStringView t : tables) made_.emplace_back(t.toString(), sql_.arg(t));
}

QString TableText::operator()(const QString& table) const {
    // The copy returned shares the kept text's data, so repeated calls for one table give the same
    // address.
    for (const auto& [name, text] : made_)
        if (name == table) return text;
    return sql_.arg(table);
}

bool indukExists(const QString& npwp, int month, int year, int corr, const QString& form,
                 const QString& number) {
    return cn().scalar(CImporBP::kDocumentTest, {npwp, form, month, year, corr, number}).toLongLong() != 0;
}

bool paymentExists(const QString& npwp, int month, int year, int corr, const QString& form,
                   const QString& number, const QString& kind) {
    // With a kind, the kind is bound before the number; without one, a payment of whatever kind
    // matches.
    if (!kind.isEmpty())
        return cn().scalar(CImporBP::kPaymentTest, {npwp, form, month, year, corr, kind, number})
                   .toLongLong() != 0;
    return cn().scalar(
                   QStringLiteral("SELECT EXISTS (SELECT 1 FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? "
                                  "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND "
                                  "NOBUKTI = ?)"),
                   {npwp, form, month, year, corr, number})
               .toLongLong() != 0;
}

void insertDocument(const QString& npwp, const QString& form, const QString& kind, int month, int year,
                    int corr, const QString& number, const QString& taxKind, const QString& text,
                    const QString& nip, const QString& table) {
    const QString today = store::todayText();
    // The table name is part of the statement text because a name cannot be bound; the twelve
    // values below must follow the column order.
    static const TableText insert(
        u"INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
        u"KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {u"DS_FORM_INDUK", u"DAT_SSP_PPh22"});
    cn().execute(insert(table),
                 // A header has no NIP: the empty text, never NULL, as the classes store it.
                 {npwp, form, kind, month, year, corr, number, taxKind, text, today, today,
                  nip.isNull() ? QStringLiteral("") : nip});
}

QString headerText(const SlipImportItems::Context& who, int month, int year, int corr, const QString& schema,
                   int zeros, const QVariantList& before) {
    // Values go by position: these six, then `before`, then the zeros, so two items and three
    // zeros make eleven.
    QVariantList v{who.npwp, who.name, who.address, month, year, corr};
    v << before;
    for (int i = 0; i < zeros; ++i) v << 0;
    return store::composeText(cn(), schema, v);
}

std::optional<QString> nextKind(const QString& table, const QString& npwp, int month, int year, int corr,
                                const QString& form) {
    try {
        // The cast compares kinds as numbers, since as text "99" would beat "100". Nothing is
        // reserved: a second call before the header is inserted gives the same kind.
        const QVariant top = cn().scalar(
            QStringLiteral("SELECT MAX(CAST(JENIS_DOKUMEN AS INTEGER)) FROM %1 WHERE NPWP = ? AND "
                           "KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                           "AND NOBUKTI = '-'")
                .arg(table),
            {npwp, form, month, year, corr});
        // MAX over no rows is NULL, which marks the first header; otherwise a greatest "09" gives
        // "10".
        if (top.isNull()) return QStringLiteral("09");
        return QString::number(top.toLongLong() + 1).rightJustified(2, u'0');
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

}  // namespace SlipImportStore
