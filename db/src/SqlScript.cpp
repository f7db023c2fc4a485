#include "SqlScript.h"

namespace mv::db::detail {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

}  // namespace

QStringList splitSqlScript(const QString& script) {
    QStringList statements;
    QString current;
    QStringList leading;  // the first words of the current statement, in capitals
    QString lastWord;     // the last token, when it was a bare word
    QString word;

    const auto endWord = [&] {
        if (word.isEmpty()) return;
        const QString upper = word.toUpper();
        if (leading.size() < 3) leading << upper;
        lastWord = upper;
        word.clear();
    };
    const auto inTrigger = [&] {
        if (leading.size() < 2 || leading[0] != u"CREATE") return false;
        if (leading[1] == u"TRIGGER") return true;
        return leading.size() >= 3 && (leading[1] == u"TEMP" || leading[1] == u"TEMPORARY") &&
               leading[2] == u"TRIGGER";
    };
    const auto flush = [&] {
        const QString s = current.trimmed();
        if (!s.isEmpty()) statements << s;
        current.clear();
        leading.clear();
        lastWord.clear();
    };

    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        const QChar next = i + 1 < n ? script[i + 1] : QChar();
        if (c == u'-' && next == u'-') {
            endWord();
            while (i + 1 < n && script[i + 1] != u'\n') ++i;
            current += u' ';
            continue;
        }
        if (c == u'/' && next == u'*') {
            endWord();
            i += 2;
            while (i < n && !(script[i] == u'*' && i + 1 < n && script[i + 1] == u'/')) ++i;
            ++i;  // onto the closing "/"
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            endWord();
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            for (++i; i < n; ++i) {
                current += script[i];
                if (script[i] != close) continue;
                // A doubled quote stands for the quote itself.
                if (close != u']' && i + 1 < n && script[i + 1] == close) {
                    current += script[++i];
                    continue;
                }
                break;
            }
            if (leading.size() < 3) leading << QString();
            lastWord.clear();
            continue;
        }
        if (isWordChar(c)) {
            word += c;
            current += c;
            continue;
        }
        endWord();
        if (c == u';' && !(inTrigger() && lastWord != u"END")) {
            flush();
            continue;
        }
        current += c;
        if (!c.isSpace()) lastWord.clear();
    }
    endWord();
    flush();
    return statements;
}

}  // namespace mv::db::detail
