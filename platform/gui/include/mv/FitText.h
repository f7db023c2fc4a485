#pragma once
// A shown-only line whose text can outrun its box (an amount in words): the
// text is drawn smaller, down to `smallest` points, rather than cut, and the
// tooltip holds it whole beyond that. The box keeps to this as its text and
// its width change; a short text is drawn at the box's own size again.

#include <QFont>

class QLineEdit;
class QString;

namespace mv {

// `font` made smaller, a quarter point (or a pixel) at a time and no smaller
// than `smallest`, until `text` takes no more than `room` pixels.
QFont fittedFont(QFont font, const QString& text, double room, double smallest);

void fitTextInBox(QLineEdit* box, double smallest = 7.0);

// The width the box gives its text, inside its frame and margins.
int textRoom(const QLineEdit* box);

}  // namespace mv
