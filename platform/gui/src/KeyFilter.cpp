/*
 * Restricts what a line edit takes: its text is cleaned down to the characters, case and length a
 * filter allows, while a paste or drop that does not fit is refused with a message instead of
 * being cut. KeyFilter::apply gives the box a validator that runs clean() on every change and,
 * where there is a limit or a refusal text, an event filter that looks at incoming text before the
 * box does. Both work on copies of the filter, so a later change to it takes effect only after
 * another apply().
 */
#include "mv/KeyFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <optional>

#include "mv/AnsiText.h"
#include "mv/MessageService.h"

namespace mv {

namespace {

// The filter as a validator: QLineEdit runs it on every change of its text
// and takes the cleaned text in place of what was typed or pasted.
class CleaningValidator : public QValidator {
    Q_OBJECT
  public:
    CleaningValidator(KeyFilter filter, QObject* parent) : QValidator(parent), filter_(std::move(filter)) {}

    // Acceptable whatever the input, because clean() has already made it fit; the text and the
    // cursor go back to the box through the two references.
    State validate(QString& input, int& pos) const override {
        input = filter_.clean(input, &pos);
        return Acceptable;
    }

  private:
    KeyFilter filter_;
};

// Watches the ways text comes into a box besides typing: the paste key, the
// context menu's paste, the middle button's selection and a drop.
class PasteGuard : public QObject {
    Q_OBJECT
  public:
    // The box owns its guard as a direct child: of() finds it that way, and it is destroyed with
    // the box.
    explicit PasteGuard(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

    static PasteGuard* of(QLineEdit* box) {
        return box->findChild<PasteGuard*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Zero or less switches the length check off; above zero, `length` must be callable, as
    // refused() calls it without a test.
    int limit = 0;
    std::function<qsizetype(const QString&)> length;
    // The filter whose refusal of a paste that holds a character it does
    // not take is told; none: such a paste is cleaned.
    std::optional<KeyFilter> whole;

  protected:
    // Returning true swallows the event, so the box never inserts the text; false lets the box go
    // on and paste in its own way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box whose destruction has begun is a line edit no more (the
        // focus it gives up tells it still): nothing comes into it then.
        if (!qobject_cast<QLineEdit*>(watched)) return false;
        if ((limit <= 0 && !whole) || box_->isReadOnly()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                    return refused(QGuiApplication::clipboard()->text());
                return false;
            case QEvent::ContextMenu:
                contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                QClipboard* clipboard = QGuiApplication::clipboard();
                if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
                return refused(clipboard->text(QClipboard::Selection));
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (!drop->mimeData()->hasText() || !refused(drop->mimeData()->text())) return false;
                drop->ignore();
                return true;
            }
            default:
                return false;
        }
    }

  private:
    // The box's own menu, its paste checked first.
    void contextMenu(const QPoint& at) {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // The menu's own connection would paste at once; it is cut so that the clipboard goes
            // through refused() first.
            QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
            const QPointer<QLineEdit> box = box_;
            QObject::connect(paste, &QAction::triggered, this, [this, box] {
                if (box && !refused(QGuiApplication::clipboard()->text())) box->paste();
            });
        }
        menu->popup(at);
    }

    // True (after the message) when `inserted` holds what the box does not
    // take, or does not fit.
    bool refused(const QString& inserted) const {
        if (inserted.isEmpty()) return false;
        const bool masked = !box_->inputMask().isEmpty();
        // The cursor position counts the blanks of an input mask, which text() leaves out, so with
        // a mask the positions below fit displayText() only.
        const QString now = masked ? box_->displayText() : box_->text();
        const int start = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        const int replaced = box_->hasSelectedText() ? box_->selectionLength() : 0;
        if (whole && !whole->takesWhole(now, start, replaced, inserted)) {
            msgBox(whole->pasteRefusal, Buttons::Ok, Icon::Critical, QStringLiteral("WARNING"));
            return true;
        }
        if (limit <= 0) return false;
        const QString after = masked ? QString() : now.mid(start + replaced);
        // Measures the text as it would stand after the paste, selection replaced. With a limit of
        // 10, "999" pasted into "12345678" gives 11 and is refused; with two characters selected
        // it gives 9 and goes in.
        if (length(now.left(start) + inserted + after) <= limit) return false;
        msgBox(QStringLiteral("Data Yang Ditempel Melebihi Panjang Isian (%1 Karakter), Tidak Diterima")
                   .arg(limit),
               Buttons::Ok, Icon::Exclamation);
        return true;
    }

    QLineEdit* box_;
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
    // A refusal text is what makes apply() set the guard's `whole`: a paste with a wrong character
    // is then turned down, not cleaned.
    f.pasteRefusal = QStringLiteral("Invalid Number Format");
    return f;
}

// The text is taken whole if cleaning, with the limit off, changes nothing in it. Spaces around
// the insertion are forgiven, and group separators are removed first because clean() drops them.
// With a point for decimals and a comma for groups, "1,234.50" passes as "1234.50", while "12a"
// would be cleaned to "12" and so fails.
bool KeyFilter::takesWhole(const QString& text, int start, int replaced, const QString& inserted) const {
    KeyFilter unlimited = *this;
    unlimited.maxLength = 0;
    QString given = text.left(start) + inserted.trimmed() + text.mid(start + replaced);
    if (kind == Kind::Amount && !locale.groupSeparator().isEmpty()) given.remove(locale.groupSeparator());
    return unlimited.clean(given) == given;
}

// Builds the output piece by piece. The new cursor is the output's length after the last piece
// that began before the old cursor: digits cleaned from "1a2b" with the cursor at 3 give "12" and
// cursor 2. Without a cursor the end of the text stands for it.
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
                // Separators are compared as strings, since a locale may write one with more than
                // a single QChar.
                if (!group.isEmpty() && QStringView(text).mid(i).startsWith(group)) {
                    i += group.size();
                } else if (!point.isEmpty() && QStringView(text).mid(i).startsWith(point)) {
                    i += point.size();
                    if (!hasPoint && !refused.contains(point)) taken = point;
                    // Later decimal points are dropped and their digits kept: "1.2.3" becomes
                    // "1.23".
                    hasPoint = true;
                } else {
                    const QChar c = text[i++];
                    if (refused.contains(c)) break;
                    // The minus is judged by the output, not the input: "a-5" gives "-5", but
                    // "5-3" gives "53".
                    if (isAsciiDigit(c) || (c == u'-' && out.isEmpty())) taken = c;
                }
                break;
            }
        }
        out += taken;
        if (at < pos) newPos = static_cast<int>(out.size());
    }
    // The excess is cut just before the cursor first, where new typing ends, so the older text
    // behind it survives: with a limit of 5, "abXYcde" and the cursor at 4 become "abcde" and
    // cursor 2. Only what the part before the cursor cannot cover is taken from the end.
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
    // A second apply() replaces the first filter; the box lets go of the old validator before it
    // is deleted.
    if (auto* old = box->findChild<CleaningValidator*>(QString(), Qt::FindDirectChildrenOnly)) {
        box->setValidator(nullptr);
        delete old;
    }
    // The filter keeps the limit itself: the box's own would cut a paste
    // before it is cleaned.
    box->setMaxLength(32767);
    box->setValidator(new CleaningValidator(*this, box));
    box->setText(clean(box->text()));
    KeyFilter unlimited = *this;
    unlimited.maxLength = 0;
    // The length is counted after cleaning but without the limit: characters the filter drops do
    // not count against a paste, and a text already cut to the limit could never exceed it.
    refuseLongPastes(box, maxLength,
                     [unlimited](const QString& text) { return unlimited.clean(text).size(); });
    if (pasteRefusal.isEmpty()) {
        // A guard left from an earlier filter must not go on refusing in that filter's name.
        if (PasteGuard* guard = PasteGuard::of(box)) guard->whole.reset();
        return;
    }
    PasteGuard* guard = PasteGuard::of(box);
    // refuseLongPastes() creates no guard for a limit of zero or less, so there may be none yet.
    if (!guard) guard = new PasteGuard(box);
    guard->whole = *this;
}

void KeyFilter::refuseLongPastes(QLineEdit* box, int limit, std::function<qsizetype(const QString&)> length) {
    PasteGuard* guard = PasteGuard::of(box);
    if (!guard) {
        if (limit <= 0) return;
        guard = new PasteGuard(box);
    }
    // An existing guard is kept and given the new values, so a limit of zero ends an earlier
    // length check.
    guard->limit = limit;
    guard->length = std::move(length);
}

}  // namespace mv

#include "KeyFilter.moc"
