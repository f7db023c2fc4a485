#include "mv/FitText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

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

}  // namespace mv
