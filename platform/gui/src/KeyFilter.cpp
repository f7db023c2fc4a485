#include "mv/KeyFilter.h"

#include <QLineEdit>
#include <QValidator>

#include "mv/AnsiText.h"

namespace mv {

namespace {

// The filter as a validator: QLineEdit runs it on every change of its text
// and takes the cleaned text in place of what was typed or pasted.
class CleaningValidator : public QValidator {
    Q_OBJECT
  public:
    CleaningValidator(KeyFilter filter, QObject* parent) : QValidator(parent), filter_(std::move(filter)) {}

    State validate(QString& input, int& pos) const override {
        input = filter_.clean(input, &pos);
        return Acceptable;
    }

  private:
    KeyFilter filter_;
};

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

KeyFilter KeyFilter::text(int maxLength, const QString& refused) {
    KeyFilter f;
    f.maxLength = maxLength;
    f.refused = refused;
    return f;
}

KeyFilter KeyFilter::upperText(int maxLength, const QString& refused) {
    KeyFilter f = text(maxLength, refused);
    f.upperCase = true;
    return f;
}

KeyFilter KeyFilter::digits(int maxLength) {
    KeyFilter f;
    f.kind = Kind::Digits;
    f.maxLength = maxLength;
    return f;
}

KeyFilter KeyFilter::amount(const QLocale& locale) {
    KeyFilter f;
    f.kind = Kind::Amount;
    f.locale = locale;
    return f;
}

QString KeyFilter::clean(const QString& text, int* cursor) const {
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const int pos = cursor ? *cursor : static_cast<int>(text.size());
    QString out;
    out.reserve(text.size());
    int newPos = 0;
    bool hasPoint = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        QString taken;
        switch (kind) {
            case Kind::Text: {
                const QChar c = text[i++];
                if (stored && (c == u';' || c == u'\r' || c == u'\n')) break;
                if (refused.contains(c)) break;
                // Both halves of a pair make one character.
                QString one(c);
                if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate()) one += text[i++];
                taken = upperCase ? one.toUpper() : one;
                // After the case change: a capital may lie outside the code
                // page when its small letter does not ("\u00B5").
                if (codePage && ansi::firstUnencodable(taken)) taken.clear();
                break;
            }
            case Kind::Digits: {
                const QChar c = text[i++];
                if (isAsciiDigit(c)) taken = c;
                break;
            }
            case Kind::Amount: {
                if (!group.isEmpty() && QStringView(text).mid(i).startsWith(group)) {
                    i += group.size();
                } else if (!point.isEmpty() && QStringView(text).mid(i).startsWith(point)) {
                    i += point.size();
                    if (!hasPoint) taken = point;
                    hasPoint = true;
                } else {
                    const QChar c = text[i++];
                    if (refused.contains(c)) break;
                    if (isAsciiDigit(c) || (c == u'-' && out.isEmpty())) taken = c;
                }
                break;
            }
        }
        out += taken;
        if (at < pos) newPos = static_cast<int>(out.size());
    }
    if (maxLength > 0 && out.size() > maxLength) {
        qsizetype excess = out.size() - maxLength;
        const qsizetype before = std::min<qsizetype>(excess, newPos);
        out.remove(newPos - before, before);
        newPos -= static_cast<int>(before);
        excess -= before;
        out.chop(excess);
    }
    if (cursor) *cursor = std::min(newPos, static_cast<int>(out.size()));
    return out;
}

void KeyFilter::apply(QLineEdit* box) const {
    if (auto* old = box->findChild<CleaningValidator*>(QString(), Qt::FindDirectChildrenOnly)) {
        box->setValidator(nullptr);
        delete old;
    }
    // The filter keeps the limit itself: the box's own would cut a paste
    // before it is cleaned.
    box->setMaxLength(32767);
    box->setValidator(new CleaningValidator(*this, box));
    box->setText(clean(box->text()));
}

}  // namespace mv

#include "KeyFilter.moc"
