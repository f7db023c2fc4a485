/*
 * Builds the key filters of the partner boxes by listing the characters each one refuses, and puts
 * such a filter on a several-line box through a handler that cleans the text after each change and
 * sets the cursor again.
 */
#include "PartnerKeys.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace PartnerKeys {

namespace {

QString refusedPunctuation() {
    // The gaps between the ranges leave & ( ) , - . / and { | } out of the refused set.
    QString r;
    for (int c = 33; c <= 37; ++c) r += QChar(c);
    r += QChar(39);
    r += QChar(42);
    r += QChar(43);
    for (int c = 58; c <= 64; ++c) r += QChar(c);
    for (int c = 91; c <= 96; ++c) r += QChar(c);
    r += QChar(126);
    r += QChar(127);
    return r;
}

}  // namespace

mv::KeyFilter upperText(int maxLength) {
    return mv::KeyFilter::upperText(maxLength, refusedPunctuation());
}

mv::KeyFilter only(const QString& allowed, int maxLength) {
    QString refused;
    // With "0123456789-" allowed, 213 of these 224 codes are refused. Characters outside the range
    // are not listed.
    for (int c = 0x20; c <= 0xFF; ++c)
        if (!allowed.contains(QChar(c))) refused += QChar(c);
    return mv::KeyFilter::text(maxLength, refused);
}

void apply(const mv::KeyFilter& filter, QPlainTextEdit* box) {
    mv::KeyFilter f = filter;
    f.stored = false;  // keep the line breaks for the save to turn into blanks
    // A ";" in a stored value would stop the partner's export.
    f.refused += QStringLiteral(";");
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [f, box] {
        const QString text = box->toPlainText();
        QTextCursor cursor = box->textCursor();
        int pos = cursor.position();
        const QString cleaned = f.clean(text, &pos);
        if (cleaned == text) return;
        // Without the block setPlainText() would call this handler again. It also sends the cursor
        // to the start, hence the position set after it.
        const QSignalBlocker block(box);
        box->setPlainText(cleaned);
        cursor = box->textCursor();
        cursor.setPosition(std::min(pos, static_cast<int>(cleaned.size())));
        box->setTextCursor(cursor);
    });
}

}  // namespace PartnerKeys
