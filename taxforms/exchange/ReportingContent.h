#pragma once
// What each return family puts into its reporting file, picked by the key
// of the return form (`CodeSets::formKey`: "F113201", "F113203_2009"). The
// writer (CLaporData) keeps the frame: the existence check, the payment
// lines, the compressed and enciphered forms and the messages. A family's
// content gives the query of its documents, one line per document and
// whether payment lines follow.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>
#include "CodeSets.h"

#include "mv/Database.h"
#include "mv/Registry.h"

// One request of the reporting screen, as the writer's member received it.
struct ReportingRequest {
    QString sMsPjk;  // as given ("01"); shown in the messages
    QString sThPjk;
    int month = 0;  // the same period as numbers
    int year = 0;
    qint16 iKdPembetulan = 0;
    QString sNPWP;
    QString strJenisWP;  // the PPh 22 member only
    quint8 btStatusSPT = 0;
    double dJmlNKLB = 0;
    QString taxKind;     // "111"
    QString returnForm;  // "F113201"
    // The layout the file is written in (the screen's choice).
    CodeSets::Layout layout{};
};

class ReportingContent {
  public:
    struct Query {
        QString sql;  // selects at least KD_FORM and NOBUKTI, which name a document that fails
        mv::Params params;
        // The number of the same documents (the progress's count), bound
        // with the same params, so that the documents are read only once.
        QString countSql;
        // Where given, the same documents in the same order read one
        // document kind at a time, so that the store need not sort a
        // period's documents in memory: `kindsSql` gives the kinds in file
        // order, `kindSql` the documents of one kind in file order, bound
        // with the params and then the kind.
        QString kindsSql = {};
        QString kindSql = {};
    };
    // The kinds query of the documents `documents` (" FROM ... WHERE ...")
    // selects, distinct and in file order.
    static QString kindsOf(const QString& documents);
    virtual ~ReportingContent() = default;

    // The documents of the file, in file order.
    virtual Query documentQuery(const ReportingRequest& request) const = 0;
    // The line of one document, without its line end. Raises mv::Error for
    // a document it cannot write.
    virtual QString line(const mv::Cursor& row, const ReportingRequest& request) const = 0;
    // Whether the SSP and PBK lines of the article follow the documents.
    virtual bool paymentLines(const ReportingRequest&) const { return true; }
    // The heads of the messages of a missing return and of success, before
    // " Untuk :" (PPh 22 speaks of SSP data for a non-collector).
    virtual QString missingHead(const ReportingRequest&, const QString& articleText) const {
        return QStringLiteral("SPT REd Evuv ") + articleText;
    }
    virtual QString successHead(const ReportingRequest&, const QString& articleText) const {
        return QStringLiteral("Pelaporan Data SPT REd Evuv ") + articleText;
    }
};

using ReportingContents = mv::Registry<ReportingContent>;

// The line rules the contents share. Items are trimmed of blanks only, as
// the stored texts were always trimmed, so a line break inside an item
// stays until the writer removes CR LF pairs from the finished line.
namespace ReportingLines {

QString trimBlanks(QStringView text);
// Tax-kind code;JENIS_DOKUMEN;KD_FORM (trimmed).
QString prefix(const QString& taxKind, const mv::Cursor& row);
// The prefix;status;total;DAT_FORM (trimmed);
QString returnLine(const ReportingRequest& request, const mv::Cursor& row);
// The prefix;DAT_FORM (trimmed);
QString plainLine(const QString& taxKind, const mv::Cursor& row);
// The items of a stored text at ";" (an empty text has no item), as views
// into the text, which the caller keeps. Raises mv::Error when it has fewer
// than `needed`.
QList<QStringView> items(const QString& datForm, qsizetype needed);
// The prefix;item;...;item; for the item numbers in line order.
QString itemisedLine(const QString& taxKind, const mv::Cursor& row, const QList<QStringView>& items,
                     std::initializer_list<int> order);
// The same, the places as a form's cell table gives them.
QString itemisedLine(const QString& taxKind, const mv::Cursor& row, const QList<QStringView>& items,
                     const std::vector<int>& order);
// The sum of the items in the order of addition, as number text. Raises
// mv::Error for an item that is empty or not a number.
QString grossTotal(const QList<QStringView>& items, std::initializer_list<int> order);
// The same, the places as a form's cell table gives them.
QString grossTotal(const QList<QStringView>& items, const std::vector<int>& order);

}  // namespace ReportingLines
