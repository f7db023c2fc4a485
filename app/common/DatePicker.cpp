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
        if (event->type() == QEvent::KeyPress && watched == picker && !replaying_) {
            auto* key = static_cast<QKeyEvent*>(event);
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
        return text.size() == 1 && (text.at(0).isPunct() || text.at(0).isSpace());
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
    }

    // Digits typed run on from the part they start in through the parts
    // after it. More digits than those parts hold are a whole date typed
    // after a click into a later part: the date the run started from comes
    // back and the digits are typed again from the first part, so that the
    // box shows the date typed and no digit lands in the wrong part.
    bool digit(QDateTimeEdit* picker, const QKeyEvent& key) {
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
        lastDigitAt_ = picker->currentSectionIndex();
        int room = 0;
        for (int i = std::max(start_, 0); i < picker->sectionCount(); ++i)
            room += digitsOf(picker->sectionAt(i));
        if (start_ <= 0 || typed_.size() <= room) return false;
        start_ = 0;
        picker->setDateTime(startDate_);
        picker->setCurrentSectionIndex(0);
        picker->setSelectedSection(picker->sectionAt(0));
        replaying_ = true;
        for (const QChar c : std::as_const(typed_)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(picker, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(picker, &release);
        }
        replaying_ = false;
        lastDigitAt_ = picker->currentSectionIndex();
        return true;
    }

    QString typed_;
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
