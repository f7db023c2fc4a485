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
#include <algorithm>
#include <functional>
#include <memory>

#include "CodeSets.h"
#include "mv/Database.h"
#include "mv/Registry.h"

struct SlipExportArticle {
    // One data line without its line end, from the document's record
    // positioned on its first record. Raises mv::Error for a cell it
    // cannot read, so that no short line reaches the file.
    using RowWriter =
        std::function<QString(const QString& formCode, const mv::Recordset& record, const QString& month,
                              const QString& year, int correction, const QString& agentKind)>;

    struct Rows {
        QString title;                      // the title line
        QHash<QString, RowWriter> writers;  // by exact form code
    };
    // The family's first layout.
    QString title;
    QHash<QString, RowWriter> writers;
    // The layouts after the first, in order, as far as their lines differ:
    // a layout past the last one given writes as that one does (as the
    // first does when none is given).
    QList<Rows> later;
    Rows rowsOf(CodeSets::Layout layout) const {
        if (layout.isFirst() || later.isEmpty()) return {title, writers};
        return later.at(std::min(qsizetype(layout.index()), later.size()) - 1);
    }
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
