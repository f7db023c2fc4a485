/*
 * Turns one article's stored slips and payment inputs into lines of a CSV file. pEksporPPh takes
 * the row writers from the article's entry and the forms to read from documentSet; selection
 * builds a query for each table, and both are joined into one ordered cursor. A document's text
 * becomes a record through CSPTBuilder and then a line through the writer of its form, while
 * ExchangeFile::write pulls the lines through a callback. The ordering of the cursor matters,
 * since repeated rows of a document are recognised by comparing neighbours.
 */
#include "CEksporBP.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include "CGeneralClass.h"
#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "ExchangeFile.h"
#include "FamilyDescriptor.h"
#include "FormSchema.h"
#include "SlipExportArticle.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace {

const QString kInformasi = QStringLiteral("INFORMASI");

// The documents an article's file carries: slip forms of the document store
// and payment inputs kept in DAT_SSP_PPh22, the store's rows first.
struct DocumentSet {
    QString text;  // the article as messages name it
    QStringList storeForms;
    QString taxKind;  // KD_JENIS_PAJAK of the store's rows; empty for any
    QStringList inputForms;
};

// Gives nullopt for an article without a family. Where the family depends on collector status and
// agentKind is no collector, storeForms stays empty, so the store is not queried and just the
// payment inputs for non-collectors are read.
std::optional<DocumentSet> documentSet(int article, const QString& agentKind) {
    const CodeSets::Family* f = CodeSets::familyOfArticle(article);
    if (!f) return std::nullopt;
    const CodeSets::SlipExport& e = f->slipExport;
    const QString taxKind = e.ownTaxKindOnly ? QString(f->taxKind) : QString();
    if (f->collectorStatus && !FamilyDescriptor::of(f->taxKind).isCollector(agentKind))
        return DocumentSet{f->captions.text, {}, taxKind, CodeSets::codesOf(e.inputFormsNonCollector)};
    QStringList store = CodeSets::codesOf(f->slips);
    if (!e.attachment.isEmpty()) store << QString(e.attachment);
    return DocumentSet{f->captions.text, store, taxKind, CodeSets::codesOf(e.inputForms)};
}

// Appends its values to p in the order of its placeholders, so calls that share p must run in the
// order their texts are joined. Two forms, no tax kind and one provisional number add 4 + 2 + 1 =
// 7 values.
QString selection(const QString& table, const QStringList& forms, const QString& taxKind,
                  const QStringList& provisional, mv::Params& p, const QString& npwp, int correction,
                  int year, int month, int order) {
    // The constant in SRC tells the caller which table a row came from once the selections are
    // united. It and the table name go into the text because placeholders can carry values only.
    QString sql = QStringLiteral(
                      "SELECT %1 AS SRC, KD_FORM, NOBUKTI, DAT_FORM, rowid AS RID FROM %2 WHERE NPWP = ? AND "
                      "KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_FORM IN (%3)")
                      .arg(order)
                      .arg(table, mv::placeholders(forms.size()));
    p << npwp << correction << year << month;
    for (const QString& f : forms) p << f;
    if (!taxKind.isEmpty()) {
        sql += QStringLiteral(" AND KD_JENIS_PAJAK = ?");
        p << taxKind;
    }
    if (!provisional.isEmpty()) {
        // NOT IN gives NULL for a NULL number and would drop the row, so documents without a
        // number are let through explicitly.
        sql += QStringLiteral(" AND (NOBUKTI IS NULL OR NOBUKTI NOT IN (%1))")
                   .arg(mv::placeholders(provisional.size()));
        for (const QString& n : provisional) p << n;
    }
    return sql;
}

}  // namespace

CEksporBP::CEksporBP() = default;

CEksporBP::~CEksporBP() = default;

CEksporBP::Result CEksporBP::pEksporPPh(const QString& sNPWP, int iKodePasal, const QString& sMsPjk,
                                        const QString& sThPjk, int iKdPembetulan, const QString& strFileName,
                                        const QString& strJenisWP) {
    Result result;
    const QString code = CodeSets::articleKey(iKodePasal);
    const std::unique_ptr<SlipExportArticle> entry = SlipExportArticles::instance().create(code);
    const std::optional<DocumentSet> set = documentSet(iKodePasal, strJenisWP);
    // Both are needed before anything is read: the entry supplies the writers, the set supplies
    // the forms.
    if (!entry || !set) {
        mv::showError(
            QStringLiteral("Ekspor bukti potong pasal %1 belum tersedia: tidak ada penulis baris untuk "
                           "pasal ini.")
                .arg(code));
        return result;
    }
    // An empty folder text would write into the working folder.
    if (strFileName.trimmed().isEmpty() || !QFileInfo(strFileName).isDir()) {
        ExchangeFile::showBadFolder();
        return result;
    }
    try {
        CodeSets::Layout layout;
        // The family is not null here, since documentSet found it for the same article. The layout
        // keeps its default value when the family's first slip form has no layouts to choose from.
        const CodeSets::Family* family = CodeSets::familyOfArticle(iKodePasal);
        if (CodeSets::hasLayouts(family->slips[0])) {
            CGeneralClass general;
            layout =
                general.LayoutOf(sMsPjk, sThPjk, QString::number(iKdPembetulan), sNPWP, family->returnForm);
        }
        // Month and year go into the name as passed, without padding: "3", "2010" and correction 1
        // give "320101" between the underscores, where "03" would give "0320101".
        const QString name = mv::clock().today().toString(QStringLiteral("ddMMyyyy")) + u'_' + sMsPjk +
                             sThPjk + QString::number(iKdPembetulan) + QStringLiteral("_REdEvuv") + code +
                             QStringLiteral(".CSV");
        const QString path = QDir(strFileName).filePath(name);
        const int month = ExchangeFile::wholeNumber(sMsPjk);
        const int year = ExchangeFile::wholeNumber(sThPjk);

        // Filled by both selections, the store's values first, matching the order in which parts
        // is joined below.
        mv::Params p;
        QStringList parts;
        if (!set->storeForms.isEmpty())
            parts << selection(QStringLiteral("DS_FORM_INDUK"), set->storeForms, set->taxKind,
                               entry->provisionalNumbers, p, sNPWP, iKdPembetulan, year, month, 0);
        if (!set->inputForms.isEmpty())
            parts << selection(QStringLiteral("DAT_SSP_PPh22"), set->inputForms, {},
                               entry->provisionalNumbers, p, sNPWP, iKdPembetulan, year, month, 1);
        // SRC puts the store's rows before the payment inputs, and form and number bring the rows
        // of one document together, as the key comparison below needs. RID settles which row of a
        // document comes first: the one with the lowest rowid.
        mv::Cursor rows = cn_.get().cursor(parts.join(QStringLiteral(" UNION ALL ")) +
                                               QStringLiteral(" ORDER BY SRC, KD_FORM, NOBUKTI, RID"),
                                           p);

        const SlipExportArticle::Rows layoutRows = entry->rowsOf(layout);
        // Refers into layoutRows, which therefore has to stay alive as long as the writers are
        // used.
        const QHash<QString, SlipExportArticle::RowWriter>& writers = layoutRows.writers;
        const QString heading = QStringLiteral("Data Bukti Potong REd Evuv ") + set->text +
                                QStringLiteral(" Untuk :\r\n\r\n* Zuvu Pajak   : ") + sMsPjk +
                                QStringLiteral("\r\n* Tahun Pajak : ") + sThPjk +
                                QStringLiteral("\r\n* Pembetulan  : ") + QString::number(iKdPembetulan) +
                                QStringLiteral("\r\n\r\n");
        // Without a document there is no file; with one, its lines go to the
        // file as they are made, so that the export holds one at a time.
        bool more = rows.next();
        // The first row is already fetched at this point. The callback starts with that row and
        // calls next() only after handling it, so another next() in between would lose a document.
        if (!more) {
            mv::showError(heading + QStringLiteral("Tidak Ada Pada DataBase"), kInformasi,
                          mv::Icon::Information);
            return Result{};
        }
        CSPTBuilder builder(cn_.get());  // one connection for the whole file
        const QList<mv::Field> sourceFields{mv::Field{QStringLiteral("DAT_FORM")}};
        QString groupKey;
        QString line;
        // Number of items by schema name, so that the fields of a schema are looked up once per
        // export and not once per slip.
        QHash<QString, qsizetype> schemaItems;
        // Consumes the cursor and counts into result.lines as it goes, so it can produce the lines
        // one time only.
        const auto lines = [&](const ExchangeFile::TextSink& add) {
            add(layoutRows.title + QStringLiteral("\r\n"));
            for (; more; more = rows.next()) {
                const QString form = rows.value(1).toString();
                const QString number = rows.value(2).toString();
                const QVariant datForm = rows.value(3);
                const bool input = rows.value(0).toInt() == 1;
                // Rows of one document share their form and number (and, for
                // payment inputs, their text); each gives the line of the first.
                const QString key =
                    form + u'\x1f' + number + (input ? u'\x1f' + datForm.toString() : QString());
                // A row with the key of the row before it skips the conversion and repeats the
                // finished line. Three such rows give three equal lines and add 3 to the count.
                if (line.isNull() || key != groupKey) {
                    groupKey = key;
                    const auto writer = writers.constFind(form);
                    const auto fail = [&](const QString& description) {
                        return mv::Error(mv::err::DataError,
                                         description + QStringLiteral(" [%1 %2]").arg(form, number));
                    };
                    // A form without a writer ends the whole export; skipping it would leave a
                    // file that silently lacks a slip.
                    if (writer == writers.constEnd())
                        throw fail(QStringLiteral("Tidak ada penulis baris untuk formulir %1.").arg(form));
                    const QString schema = CodeSets::schemaName(form, layout);
                    // A slip of a form with two layouts must have been stored in
                    // the layout the return has: the builder would fill a short
                    // text with Null and drop the surplus of a long one, and the
                    // line would be written shifted.
                    if (entry->wholeTexts || CodeSets::hasLayouts(form)) {
                        // The lookup and the insertion both leave items at the entry of this
                        // schema, so the comparison below needs no second search.
                        auto items = schemaItems.constFind(schema);
                        if (items == schemaItems.constEnd())
                            items = schemaItems.insert(schema, FormSchema::fields(cn_.get(), schema).size());
                        // Items are separated by semicolons, so "a;b;c" has two of them and counts
                        // as 3. A schema that reports no fields gives nothing to compare with and
                        // passes.
                        if (*items > 0 && datForm.toString().count(u';') + 1 != *items)
                            throw fail(QStringLiteral(
                                "Jumlah Item Data Bukti Potong Tidak Sesuai Dengan Layout SPT"));
                    }
                    // The document's text alone.
                    mv::Recordset source = mv::Recordset::fromFields(sourceFields);
                    source.appendRecord({datForm});
                    source.moveFirst();
                    mv::Recordset record = builder.pBuildSPT(schema, source);
                    if (!record || record.isEmpty())
                        throw fail(QStringLiteral("Bukti potong tidak dapat dibaca."));
                    record.moveFirst();
                    try {
                        line = (*writer)(form, record, sMsPjk, sThPjk, iKdPembetulan, strJenisWP);
                    } catch (const mv::Error& e) {
                        // The description is kept and the document's form and number are added;
                        // the error leaves as a DataError whatever its number was.
                        throw fail(e.description());
                    }
                    // Breaks inside an item would split the document over several lines, so they
                    // go before the single closing one is added. That closing break also makes
                    // line non-null, even where the writer returned an empty text.
                    line.remove(QStringLiteral("\r\n"));
                    line += QStringLiteral("\r\n");
                }
                add(line);
                ++result.lines;
            }
        };
        // A fresh Result is returned because result.lines may already count lines of a file that
        // was not written.
        if (!ExchangeFile::write(path, lines)) return Result{};
        result.written = true;
        result.path = path;
        mv::msgBox(heading + QStringLiteral("Berhasil Diekspor Sebanyak : ") +
                       mv::vb::Format(result.lines, QStringLiteral("#,##0")) +
                       QStringLiteral(" Baris (Record) Data\r\n") + QDir::toNativeSeparators(path),
                   mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return result;
    } catch (const mv::Error& e) {
        mv::showError(e);
        // Lines counted before the error are dropped with the old Result, so callers see zero
        // lines whenever written is false.
        return Result{};
    }
}
