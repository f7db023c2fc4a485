#pragma once
// The lower part every return window ends with: the attachment ticks, some
// with the count of the attached documents, the deposit and reporting dates,
// the save of the return and its print. A window describes its ticks in a
// table and hands over what differs (its return object's setters and
// counts); the footer keeps the rules:
//
// - a tick counts when it becomes ticked, by the user or by the activation
//   setting it from the stored flag; clearing it writes 0 to its count;
// - a count that failed writes nothing: the tick goes back to its previous
//   state and the count keeps its value (the failure was told by the member);
// - the save refuses a reporting date before the deposit date, asks, and then
//   writes the ticks, the counts already taken, both dates and the record in
//   one ActionScope; "Data Berhasil Disimpan" only once it committed;
// - a return that is not stored closes its window with the set-up's text.
//
// The return object changes at every activation: the table's functions reach
// the window's current object each time they run.

#include <QDate>
#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "mv/ReportDispatcher.h"

class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mv {
class RecordBinding;
}

class ReturnFooter : public QObject {
    Q_OBJECT
  public:
    struct Tick {
        QCheckBox* box = nullptr;
        std::function<void(const QVariant&)> setTick;  // the tick cell: 1 or 0
        // A tick with a count: its cell, its box (may be null when the
        // binding shows the cell) and the member that counts; nothing from
        // the member means the count failed.
        std::function<void(const QVariant&)> setCount;
        QLineEdit* countBox = nullptr;
        std::function<std::optional<double>()> count;
    };
    struct Dates {
        QDateEdit* deposit = nullptr;
        QDateEdit* report = nullptr;
        std::function<void(const QDate&)> setDeposit;
        std::function<void(const QDate&)> setReport;
    };

    // A return object that writes its cells by name.
    using Store = std::function<void(const QString& cell, const QVariant& value)>;
    // The setter of one named cell of such an object.
    static std::function<void(const QVariant&)> cellSetter(const Store& store, const char* cell);
    // The pickers of such an object: "TGL_SETOR" and "TGL_LAPOR".
    static Dates storedDates(QDateEdit* deposit, QDateEdit* report, const Store& store);

    // `active` tells whether the window holds a return object now.
    ReturnFooter(QWidget* window, QList<Tick> ticks, Dates dates, std::function<bool()> active);

    // The activation: each box from its stored flag (an empty flag ticks it);
    // a box whose state changes runs its ticking steps at once.
    void setTicks(const QList<QVariant>& stored);
    // The pickers from the stored dates; an empty date shows today, which is
    // written only by a save.
    void setDates(const QVariant& deposit, const QVariant& report);

    // The question of the save ("Apakah Data Tersebut Akan Disimpan ?" unless told).
    void setSaveQuestion(const QString& text) { question_ = text; }

    // Whether the reporting date is not before the deposit date.
    bool datesInOrder() const;
    // The whole save; `update` stores the return object's record. True when
    // the save landed; then the focus goes to `landedFocus` when one is given.
    bool save(const std::function<bool()>& update, QWidget* landedFocus = nullptr);

    // The print previews of stored documents, in order.
    static void print(const QList<mv::PrintRequest>& requests);

    // ---- What every return window builds and wires around the footer.
    // The row under the ticks that holds the reporting date: "Tanggal SPT"
    // and its picker `pickerName` (DatePicker::create), on the right.
    static QHBoxLayout* reportDateRow(const char* pickerName, QWidget* box, QDateEdit*& picker);
    // The row of a tick in a list of ticks: the tick, and for a tick with a
    // count its box (at most `countWidth` wide) and the text after it, then
    // the room left.
    static QHBoxLayout* tickRow(QCheckBox* tick, QLineEdit* count = nullptr, int countWidth = 0,
                                QWidget* after = nullptr);
    // The count of the attached payment documents: the period's payment
    // slips plus its transfers of payment, the transfers read only when the
    // slips were; nothing when either failed (the member told why).
    static std::optional<double> payments(const std::optional<double>& slips,
                                          const std::function<std::optional<double>()>& transfers);
    // Enter moves from each tick to the next, from the last to the
    // reporting date.
    void walkTicks();
    // The buttons of the window: the save and the print run guarded, the
    // close closes the window as its close box does, the help shows the
    // window's page.
    struct Buttons {
        QPushButton* save = nullptr;
        QPushButton* print = nullptr;
        QPushButton* close = nullptr;
        QPushButton* help = nullptr;
    };
    void connectButtons(const Buttons& buttons, int helpContext, const std::function<void()>& save,
                        const std::function<void()>& print);
    // The end of an activation: Enter on the reporting date goes to the
    // save, or to the close while saving is off; the entry starts at the
    // deposit date.
    void startEntry(QPushButton* save, QPushButton* close);

    // The text of a return the set-up should have made ("SPT PPh Untuk Zuvu
    // Pajak: 1/2009 Tidak Ada, Silahkan Tentukan Pilihan Lain"), then the
    // window closes once its activation has returned. A load that failed has
    // told its failure already (`tell` false).
    static void closeMissing(QWidget* window, int month, int year, int correction, bool tell = true);

    // The return an activation has loaded (`loaded`: whether its load
    // succeeded). One that loaded and is stored (its `recordOf` stands on a
    // row) becomes the window's `current` object: true. Otherwise the window
    // lets go of its object, `binding` shows no record and the window closes
    // (closeMissing): false, and the activation ends there.
    template <class Return, class Record>
    bool take(std::unique_ptr<Return>& current, std::unique_ptr<Return> ret, bool loaded,
              Record (Return::*recordOf)() const, mv::RecordBinding* binding, int month, int year,
              int correction) {
        if (loaded && ((*ret).*recordOf)().position() >= 0) {
            current = std::move(ret);
            return true;
        }
        current.reset();
        closeEmpty(binding, month, year, correction, loaded);
        return false;
    }

  private:
    void closeEmpty(mv::RecordBinding* binding, int month, int year, int correction, bool tell);
    void changed(int which);
    void writeTicksAndDates();

    QWidget* window_;
    QList<Tick> ticks_;
    Dates dates_;
    std::function<bool()> active_;
    bool reverting_ = false;
    QString question_ = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
};
