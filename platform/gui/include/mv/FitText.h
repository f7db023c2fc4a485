#pragma once
// A shown-only line whose text can outrun its box (an amount in words): the
// text is drawn smaller, down to `smallest` points, rather than cut, and the
// tooltip holds it whole beyond that. The box keeps to this as its text and
// its width change; a short text is drawn at the box's own size again.

#include <QFont>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace mv {

// `font` made smaller, a quarter point (or a pixel) at a time and no smaller
// than `smallest`, until `text` takes no more than `room` pixels.
QFont fittedFont(QFont font, const QString& text, double room, double smallest);

void fitTextInBox(QLineEdit* box, double smallest = 7.0);

// The width the box gives its text, inside its frame and margins.
int textRoom(const QLineEdit* box);

// Every wrapped caption that a layout of `window` places keeps its whole
// text: never narrower than the width its text asks for (where the caption
// itself would wrap it), never lower than its lines take at the width it
// is given, as its text, font and width change. A layout left alone gives a
// wrapped caption the height of one line wherever its rows run short, and
// the width of its longest word wherever its columns do. A window of a
// fixed size keeps the captions it laid out at that size.
void keepCaptionsWhole(QWidget* window);

// The height that `caption`'s lines take at `width`, whatever least size it
// was given (a label's own answer is never below that); 0 for no text.
int wrappedHeight(const QLabel* caption, int width);

}  // namespace mv
