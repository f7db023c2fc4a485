#pragma once
// What the slip export needs of an article's family: its title lines, a row
// writer per slip form, and the slip numbers of documents still being
// entered, which are never exported. Each family registers its entry under
// its article code ("21") when its library lands.
//
//     const mv::Registration<SlipExportArticles> r("21", [] { ... });

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "mv/Database.h"
#include "mv/Registry.h"

struct SlipExportArticle {
    // One data line without its line end, from the document's record
    // positioned on its first record. Raises mv::Error for a cell it
    // cannot read, so that no short line reaches the file.
    using RowWriter =
        std::function<QString(const QString& formCode, const mv::Recordset& record, const QString& month,
                              const QString& year, int correction, const QString& agentKind)>;

    QString title;                          // the title line (older layout of PPh 23/26)
    QString title2009;                      // the 2009 layout of PPh 23/26; empty elsewhere
    QHash<QString, RowWriter> writers;      // by exact form code
    QHash<QString, RowWriter> writers2009;  // PPh 23/26 in the 2009 layout
    QStringList provisionalNumbers;
    // Whether every document's text must hold its schema's item count (a
    // short one would be written as empty columns); forms with two layouts
    // are always checked.
    bool wholeTexts = false;
};

// A writer that takes no agent kind, as a RowWriter.
template <class Writer>
SlipExportArticle::RowWriter withoutAgentKind(Writer writer) {
    return [writer](const QString& f, const mv::Recordset& r, const QString& m, const QString& y, int c,
                    const QString&) { return writer(f, r, m, y, c); };
}

using SlipExportArticles = mv::Registry<SlipExportArticle>;
