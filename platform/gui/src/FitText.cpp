#include "mv/FitText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <memory>

namespace mv {

namespace {

// The line edit's own blank on either side of its text.
constexpr int kInnerMargin = 2;

class TextFit : public QObject {
  public:
    TextFit(QLineEdit* box, double smallest)
        : QObject(box), box_(box), own_(box->font()), smallest_(smallest) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { fit(); });
        // Its text is read from its beginning: a text set again (unchanged)
        // leaves the cursor at its end without telling of a change.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            if (now != 0 && !box_->hasFocus()) box_->setCursorPosition(0);
        });
        fit();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) fit();
        return false;
    }

  private:
    void fit() {
        const QString text = box_->text();
        box_->setToolTip(text);
        const int room = textRoom(box_);
        const QFont font = room > 0 ? fittedFont(own_, text, room, smallest_) : own_;
        if (font != box_->font()) box_->setFont(font);
        box_->setCursorPosition(0);
    }

    QLineEdit* box_;
    const QFont own_;
    const double smallest_;
};

// A bare copy of `caption` that measures its text: a label's own answers
// are never below its least size.
std::unique_ptr<QLabel> copyOf(const QLabel* caption) {
    auto measure = std::make_unique<QLabel>();
    measure->setFont(caption->font());
    measure->setTextFormat(caption->textFormat());
    measure->setAlignment(caption->alignment());
    measure->setWordWrap(true);
    measure->setMargin(caption->margin());
    measure->setIndent(caption->indent());
    measure->setContentsMargins(caption->contentsMargins());
    measure->setText(caption->text());
    return measure;
}

// A wrapped caption's least size, kept to its text. It follows the
// caption's own resizes and font, and the layout requests of its parent,
// where a new text of the caption makes itself known.
class CaptionFit : public QObject {
  public:
    explicit CaptionFit(QLabel* caption) : QObject(caption), caption_(caption) {
        caption->installEventFilter(this);
        if (QWidget* parent = caption->parentWidget()) parent->installEventFilter(this);
        fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == caption_ ? type == QEvent::Resize || type == QEvent::FontChange
                                : type == QEvent::LayoutRequest)
            fit();
        return false;
    }

  private:
    void fit() {
        // Measured on a copy: a height once given (at a narrower width, or
        // the two lines a label's own hint makes of a short text) was held
        // for ever, rows stood open for lines the caption no longer had,
        // and a frame of the area's size squeezed those rows into one another.
        const std::unique_ptr<QLabel> measure = copyOf(caption_);
        const int width = std::min(measure->sizeHint().width(), caption_->maximumWidth());
        // Until it is laid out the caption has no width of its own yet; one
        // laid out on a page behind another has one all the same.
        const int at = caption_->testAttribute(Qt::WA_Resized) ? std::max(width, caption_->width()) : width;
        // An empty caption (a row without its number) asks for no room.
        const int height = measure->heightForWidth(at);
        const QSize least = height < 0 ? QSize(0, 0) : QSize(width, height);
        if (least != caption_->minimumSize()) caption_->setMinimumSize(least);
    }

    QLabel* caption_;
};

// Whether `layout`, or a layout within it, places `w`.
bool places(const QLayout* layout, const QWidget* w) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || places(item->layout(), w)) return true;
    }
    return false;
}

}  // namespace

QFont fittedFont(QFont font, const QString& text, double room, double smallest) {
    const bool points = font.pointSizeF() > 0;
    const auto size = [&] { return points ? font.pointSizeF() : double(font.pixelSize()); };
    while (size() > smallest && QFontMetricsF(font).horizontalAdvance(text) > room) {
        if (points)
            font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.25));
        else
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

int textRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect inside = box->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins());
    return inside.width() - 2 * kInnerMargin;
}

void fitTextInBox(QLineEdit* box, double smallest) {
    new TextFit(box, smallest);
}

int wrappedHeight(const QLabel* caption, int width) {
    return std::max(0, copyOf(caption)->heightForWidth(width));
}

void keepCaptionsWhole(QWidget* window) {
    // A window of a fixed size laid out its captions at that size.
    if (window->minimumSize() == window->maximumSize()) return;
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        // A caption the window places itself keeps the box it was given.
        const QWidget* parent = caption->parentWidget();
        if (caption->wordWrap() && parent && places(parent->layout(), caption)) new CaptionFit(caption);
    }
}

}  // namespace mv
