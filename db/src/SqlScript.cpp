#include "SqlScript.h"

#include <sqlite3.h>

namespace mv::db::detail {

namespace {

// The statement without the comments and blanks before it.
QString withoutLeadingComments(QStringView text) {
    qsizetype i = 0;
    for (;;) {
        while (i < text.size() && text[i].isSpace()) ++i;
        if (text.mid(i).startsWith(u"--")) {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? text.size() : end + 1;
        } else if (text.mid(i).startsWith(u"/*")) {
            const qsizetype end = text.indexOf(u"*/", i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return text.mid(i).trimmed().toString();
}

}  // namespace

QStringList splitSqlScript(const QString& script) {
    QStringList statements;
    const auto add = [&](QStringView text) {
        const QString statement = withoutLeadingComments(text);
        if (!statement.isEmpty()) statements << statement;
    };
    // SQLite tells where a statement ends: at a ";" outside its texts, names
    // and comments, and within a trigger only at the one after END.
    qsizetype start = 0;
    for (qsizetype end = script.indexOf(u';'); end >= 0; end = script.indexOf(u';', end + 1)) {
        const QString candidate = script.mid(start, end + 1 - start);
        if (!sqlite3_complete16(candidate.utf16())) continue;
        add(QStringView(candidate).chopped(1));
        start = end + 1;
    }
    add(QStringView(script).mid(start));
    return statements;
}

}  // namespace mv::db::detail
