#include "DatePicker.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "mv/MessageService.h"

namespace {

// How many digits a part of the date takes when typed whole.
int digitsOf(QDateTimeEdit::Section section) {
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

class TabLeaves : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* picker = qobject_cast<QDateTimeEdit*>(parent());
        if (!picker) return false;
        if (event->type() == QEvent::FocusIn && watched == picker) {
            restart();
            // The focus put back by a window's own refusal ("Tanggal ...
            // Tidak Valid"): the whole date selected, so that the date typed
            // next replaces it. The focus comes while the message box still
            // holds the window, or when the window is active again. The box
            // takes its focus first, which selects its first part.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) {
                static_cast<QObject*>(picker)->event(event);
                picker->selectAll();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress && watched == picker && replaying_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            return isDigit(*key) && (monthName(picker, *key) || yearAfterName(picker, *key));
        }
        // A date typed from its first part on is settled when the user
        // leaves the box or moves on in it.
        if (event->type() == QEvent::FocusOut && watched == picker && !replaying_) settle(picker);
        if (event->type() == QEvent::KeyPress && watched == picker && !replaying_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (endsTyping(*key) && !settle(picker)) return true;
            // From the last part Tab goes on to the next control, from the
            // first Backtab to the one before.
            if (key->key() == Qt::Key_Tab) picker->setCurrentSectionIndex(picker->sectionCount() - 1);
            if (key->key() == Qt::Key_Backtab) picker->setCurrentSectionIndex(0);
            if (key->matches(QKeySequence::SelectAll)) {
                // The whole date is selected: what is typed next is a whole
                // date, from its first part on.
                restart();
                wholeSelected_ = true;
                return false;
            }
            if (isDigit(*key))
                return digit(picker, *key) || monthName(picker, *key) || yearAfterName(picker, *key);
            if (isSeparator(*key) && !typed_.isEmpty()) keys_ += key->text();
            if (monthLetter(picker, *key)) return true;
            // A part typed whole has moved the cursor on to the next part
            // already: the separator typed after it ("15/03/2009") is that
            // same move and must not skip a part.
            if (isSeparator(*key)) return !typed_.isEmpty() && picker->currentSectionIndex() > lastDigitAt_;
            restart();
        }
        // A click puts the cursor into a part of the date: that part is
        // selected, so that what is typed replaces it (a year typed over
        // "2026"; at the cursor it would not fit and be dropped).
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (!settle(picker)) return true;
            restart();
            QTimer::singleShot(0, picker, [picker] {
                if (!picker->hasFocus()) return;
                if (namedMonth(picker) && inYear(picker))
                    selectYear(picker);
                else
                    picker->setSelectedSection(picker->currentSection());
            });
        }
        return false;
    }

  private:
    static bool isDigit(const QKeyEvent& key) {
        const QString text = key.text();
        return text.size() == 1 && text.at(0).isDigit() &&
               !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    }
    static bool isSeparator(const QKeyEvent& key) {
        const QString text = key.text();
        return text.size() == 1 && text.at(0).isPrint() && (text.at(0).isPunct() || text.at(0).isSpace());
    }
    // A key after which what was typed stands: anything but a part of the
    // date typed on, or a key held for the next one.
    static bool endsTyping(const QKeyEvent& key) {
        switch (key.key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
                return false;
            default:
                break;
        }
        const QString text = key.text();
        return !(text.size() == 1 && text.at(0).isPrint());
    }

    // A box whose every part is a number: a day, a month, a year.
    static bool numeric(const QDateTimeEdit* picker) {
        if (namedMonth(picker) || picker->displayFormat().contains(QLatin1String("MMM"))) return false;
        for (int i = 0; i < picker->sectionCount(); ++i) {
            const QDateTimeEdit::Section s = picker->sectionAt(i);
            if (s != QDateTimeEdit::DaySection && s != QDateTimeEdit::MonthSection &&
                s != QDateTimeEdit::YearSection)
                return false;
        }
        return picker->sectionCount() > 0;
    }

    // The digits typed from part `from` on, part by part: a part ends when
    // it holds its digits, or at a separator typed after fewer. `over`: more
    // was typed than those parts hold.
    QStringList typedParts(const QDateTimeEdit* picker, int from = 0, bool* over = nullptr) const {
        QStringList parts;
        for (int i = from; i < picker->sectionCount(); ++i) parts.append(QString());
        bool more = false;
        int at = 0;
        for (const QChar c : keys_) {
            if (at == parts.size()) {
                more = true;
                break;
            }
            const bool full = parts[at].size() == digitsOf(picker->sectionAt(from + at));
            if (c.isDigit()) {
                if (full && ++at == parts.size()) {
                    more = true;
                    break;
                }
                parts[at] += c;
            } else if (!parts[at].isEmpty() && !full) {
                ++at;
            }
        }
        if (over) *over = more;
        return parts;
    }

    // Every part typed, the last one whole.
    bool typedWhole(const QDateTimeEdit* picker) const {
        const QStringList parts = typedParts(picker);
        return std::all_of(parts.begin(), parts.end(), [](const QString& p) { return !p.isEmpty(); }) &&
               parts.last().size() == digitsOf(picker->sectionAt(picker->sectionCount() - 1));
    }

    // The date typed from the first part on, the parts not typed (yet) as
    // the box showed them before: the date the box keeps. A day that the
    // month cannot have is refused and the date shown before comes back,
    // its whole selected for the date typed next. False when refused.
    bool settle(QDateTimeEdit* picker) {
        if (keys_.isEmpty()) return true;
        const QStringList parts = typedParts(picker);
        keys_.clear();
        if (start_ != 0 || !numeric(picker)) return true;
        const QDate before = startDate_.date();
        int day = -1;
        int month = before.month();
        int year = before.year();
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].isEmpty()) continue;
            const QDateTimeEdit::Section s = picker->sectionAt(i);
            // A year half typed is the toolkit's to take.
            if (s == QDateTimeEdit::YearSection && parts[i].size() < 4) return true;
            (s == QDateTimeEdit::DaySection     ? day
             : s == QDateTimeEdit::MonthSection ? month
                                                : year) = parts[i].toInt();
        }
        if (month < 1 || month > 12 || day == 0 || day > QDate(year, month, 1).daysInMonth()) {
            refuse(picker, parts, day, month, year);
            return false;
        }
        // A day not typed stays, as far as the month typed has it.
        const QDate typed(year, month,
                          day > 0 ? day : std::min(before.day(), QDate(year, month, 1).daysInMonth()));
        if (typed >= picker->minimumDate() && typed <= picker->maximumDate() && typed != picker->date())
            picker->setDate(typed);
        return true;
    }

    void refuse(QDateTimeEdit* picker, const QStringList& parts, int day, int month, int year) {
        QStringList shown;
        for (int i = 0; i < parts.size(); ++i) {
            const QDateTimeEdit::Section s = picker->sectionAt(i);
            const int value = s == QDateTimeEdit::DaySection     ? day
                              : s == QDateTimeEdit::MonthSection ? month
                                                                 : year;
            shown << QStringLiteral("%1").arg(value, digitsOf(s), 10, QLatin1Char('0'));
        }
        const QString monthText =
            QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year, 4, 10, QLatin1Char('0'));
        QString text = QStringLiteral("Tanggal %1 Tidak Ada").arg(shown.join(u'/'));
        if (month < 1 || month > 12)
            text += QStringLiteral(": Bulan %1 Tidak Ada").arg(month, 2, 10, QLatin1Char('0'));
        else if (day > 0)
            text += QStringLiteral(": Bulan %1 Hanya Sampai Tanggal %2")
                        .arg(monthText)
                        .arg(QDate(year, month, 1).daysInMonth());
        restart();
        picker->setDateTime(startDate_);
        mv::info(text);
        if (picker->hasFocus()) {
            picker->selectAll();
            wholeSelected_ = true;
        }
    }

    // A month shown by its name takes its number too: two digits, or one
    // that no second digit could follow, and the year is next.
    bool monthName(QDateTimeEdit* picker, const QKeyEvent& key) {
        if (!inNamedMonth(picker)) return false;
        month_ += key.text();
        const int month = month_.toInt();
        if (month_.size() < 2 && month <= 1) return true;
        month_.clear();
        if (month >= 1 && month <= 12) setMonth(picker, month);
        selectYear(picker);
        return true;
    }

    // ... and its name: the letters typed pick the month whose name they
    // begin ("Feb", "Ag", "Jul"), in the box's language; a letter that
    // begins no name with those before it starts a name of its own, or is
    // dropped.
    bool monthLetter(QDateTimeEdit* picker, const QKeyEvent& key) {
        const QString text = key.text();
        if (text.size() != 1 || !text.at(0).isLetter() || !inNamedMonth(picker)) return false;
        month_.clear();
        QList<int> found = monthsBegun(picker, letters_ + text);
        letters_ += text;
        if (found.isEmpty()) {
            found = monthsBegun(picker, text);
            letters_ = found.isEmpty() ? QString() : text;
        }
        if (found.size() == 1) {
            letters_.clear();
            setMonth(picker, found.first());
            selectYear(picker);
        }
        return true;
    }
    static QList<int> monthsBegun(const QDateTimeEdit* picker, const QString& letters) {
        QList<int> found;
        for (int month = 1; month <= 12; ++month)
            if (picker->locale()
                    .monthName(month, QLocale::LongFormat)
                    .startsWith(letters, Qt::CaseInsensitive))
                found.append(month);
        return found;
    }
    static void setMonth(QDateTimeEdit* picker, int month) {
        const QDate d = picker->date();
        picker->setDate(QDate(d.year(), month, std::min(d.day(), QDate(d.year(), month, 1).daysInMonth())));
    }
    // The cursor in the month of a box that shows it by its name.
    static bool inNamedMonth(QDateTimeEdit* picker) {
        return namedMonth(picker) && !inYear(picker) &&
               picker->currentSection() == QDateTimeEdit::MonthSection;
    }

    // A month shown by its name: "MMMM - yyyy", the year last.
    static bool namedMonth(const QDateTimeEdit* picker) {
        const QString format = picker->displayFormat();
        return format.contains(QLatin1String("MMM")) && format.endsWith(QLatin1String("yyyy"));
    }
    // Where the year starts in the text shown: its last four characters.
    static int yearAt(const QDateTimeEdit* picker) { return static_cast<int>(picker->text().size()) - 4; }
    // Whether the cursor or the selection is in the year. The toolkit cannot
    // tell after some names ("Maret", "April": its current part stays the
    // month, and moving to the year leaves the month selected), so the text
    // tells.
    static bool inYear(QDateTimeEdit* picker) {
        auto* line = picker->findChild<QLineEdit*>();
        if (!line) return picker->currentSection() == QDateTimeEdit::YearSection;
        const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return at >= yearAt(picker);
    }
    static void selectYear(QDateTimeEdit* picker) {
        picker->setCurrentSection(QDateTimeEdit::YearSection);
        picker->setSelectedSection(QDateTimeEdit::YearSection);
        if (auto* line = picker->findChild<QLineEdit*>(); line && !inYear(picker))
            line->setSelection(yearAt(picker), 4);
    }

    // After a month's name the year is taken whole, once its four digits are
    // typed: the toolkit refuses a year begun digit by digit after some
    // names ("Maret - 2", "April - 2") and drops the digit, or takes the
    // digits after it into another month, so that the box would end on a
    // period nobody typed. Until the fourth digit the box shows the year it
    // had, which is the year it keeps should the user leave it there.
    bool yearAfterName(QDateTimeEdit* picker, const QKeyEvent& key) {
        if (!namedMonth(picker) || !inYear(picker)) return false;
        year_ += key.text();
        if (year_.size() < 4) return true;
        const QDate d = picker->date();
        const QDate first(year_.toInt(), d.month(), 1);
        year_.clear();
        if (first.isValid()) {
            const QDate typed = first.addDays(std::min(d.day(), first.daysInMonth()) - 1);
            if (typed >= picker->minimumDate() && typed <= picker->maximumDate()) picker->setDate(typed);
        }
        selectYear(picker);
        return true;
    }

    static bool wholeDateSelected(QDateTimeEdit* picker) {
        const auto* line = picker->findChild<QLineEdit*>();
        return line && line->hasSelectedText() && line->selectedText() == line->text();
    }

    void restart() {
        year_.clear();
        month_.clear();
        letters_.clear();
        typed_.clear();
        wholeSelected_ = false;
        keys_.clear();
    }

    // Digits typed run on from the part they start in through the parts
    // after it. More digits than those parts hold are a whole date typed
    // after a click into a later part: the date the run started from comes
    // back and the digits are typed again from the first part, so that the
    // box shows the date typed and no digit lands in the wrong part.
    bool digit(QDateTimeEdit* picker, QKeyEvent& key) {
        if (typed_.isEmpty()) {
            // Ctrl+A, or a refused date given back with the whole of it
            // selected.
            if (wholeSelected_ || wholeDateSelected(picker)) {
                picker->setCurrentSectionIndex(0);
                picker->setSelectedSection(picker->sectionAt(0));
            }
            wholeSelected_ = false;
            start_ = picker->currentSectionIndex();
            startDate_ = picker->dateTime();
        }
        typed_ += key.text();
        keys_ += key.text();
        lastDigitAt_ = picker->currentSectionIndex();
        if (numeric(picker)) {
            bool over = false;
            if (start_ > 0) typedParts(picker, start_, &over);
            if (start_ != 0 && !over) return false;
            if (start_ == 0) {
                // The toolkit types the digit, and may take a day the month
                // shown cannot have as the month's last ("31" under
                // November) or as a day of one digit: the date typed whole
                // is then set from the digits themselves.
                static_cast<QObject*>(picker)->event(&key);
                settleWhole(picker);
                return true;
            }
            // Typed again from the first part, with the separators that
            // ended a part short of its digits.
            start_ = 0;
            picker->setDateTime(startDate_);
            picker->setCurrentSectionIndex(0);
            picker->setSelectedSection(picker->sectionAt(0));
            QString again;
            int at = 0;
            int inPart = 0;
            for (const QChar c : std::as_const(keys_)) {
                const bool full = at < picker->sectionCount() && inPart == digitsOf(picker->sectionAt(at));
                if (c.isDigit()) {
                    if (full) {
                        ++at;
                        inPart = 0;
                    }
                    ++inPart;
                    again += c;
                } else if (inPart > 0 && !full) {
                    ++at;
                    inPart = 0;
                    again += c;
                }
            }
            replay(picker, again);
            lastDigitAt_ = picker->currentSectionIndex();
            settleWhole(picker);
            return true;
        }
        int room = 0;
        for (int i = std::max(start_, 0); i < picker->sectionCount(); ++i)
            room += digitsOf(picker->sectionAt(i));
        if (start_ <= 0 || typed_.size() <= room) return false;
        start_ = 0;
        picker->setDateTime(startDate_);
        picker->setCurrentSectionIndex(0);
        picker->setSelectedSection(picker->sectionAt(0));
        replay(picker, typed_);
        lastDigitAt_ = picker->currentSectionIndex();
        return true;
    }

    // The keys of `text` typed into the box as the toolkit takes them.
    void replay(QDateTimeEdit* picker, const QString& text) {
        replaying_ = true;
        for (const QChar c : text) {
            // The keys of digits and separators are their characters.
            const int code = c.unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(picker, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(picker, &release);
        }
        replaying_ = false;
    }

    // A date typed whole is settled at its last digit.
    void settleWhole(QDateTimeEdit* picker) {
        if (!typedWhole(picker)) return;
        if (!settle(picker)) return;
        typed_.clear();
        picker->setCurrentSectionIndex(picker->sectionCount() - 1);
        picker->setSelectedSection(picker->sectionAt(picker->sectionCount() - 1));
    }

    QString typed_;
    QString keys_;  // the digits and separators typed from the first part on
    QString month_;
    QString letters_;  // the letters of a month's name typed so far
    QString year_;     // the digits of a year typed after a month's name
    int start_ = 0;
    int lastDigitAt_ = 0;  // the part the last digit was typed into
    QDateTime startDate_;
    bool wholeSelected_ = false;
    bool replaying_ = false;
};

}  // namespace

void DatePicker::tabLeaves(QDateTimeEdit* picker) {
    auto* filter = new TabLeaves(picker);
    picker->installEventFilter(filter);
    // The clicks go to the box's text line inside it.
    if (auto* line = picker->findChild<QLineEdit*>()) line->installEventFilter(filter);
}

QDateEdit* DatePicker::create(const char* name, QWidget* parent) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QLatin1StringView(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    tabLeaves(d);
    return d;
}
