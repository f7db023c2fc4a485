/*
 * Carries the rules of a return's lower part: a click on a tick sends its flag and count to the
 * window's setters, leaving a picker sends its date, and the save writes flags and dates once more
 * before it stores the record. The boxes, pickers and setters come from the window in the Tick and
 * Dates tables, and active_ keeps the click, picker and save paths from writing while no return
 * object is held. The rest builds rows, wires buttons and closes a window whose return cannot be
 * shown.
 */
#include "forms/common/ReturnFooter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "DatePicker.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"

ReturnFooter::ReturnFooter(QWidget* window, QList<Tick> ticks, Dates dates, std::function<bool()> active)
    : QObject(window),
      window_(window),
      ticks_(std::move(ticks)),
      dates_(std::move(dates)),
      active_(std::move(active)) {
    // The handler keeps the row's index and looks the Tick up when it runs, so the rows of ticks_
    // must keep their order after construction.
    for (int i = 0; i < ticks_.size(); ++i) mv::onClick(ticks_[i].box, [this, i] { changed(i); });
    // Leaving a picker writes its date; neither keeps the focus, only the
    // save tests the dates.
    mv::Validation::attach(dates_.deposit, [this] {
        if (active_()) dates_.setDeposit(dates_.deposit->date());
        return true;
    });
    mv::Validation::attach(dates_.report, [this] {
        if (active_()) dates_.setReport(dates_.report->date());
        return true;
    });
}

void ReturnFooter::setTicks(const QList<QVariant>& stored) {
    for (int i = 0; i < ticks_.size(); ++i) {
        const QVariant v = stored.value(i);
        // A list shorter than the ticks counts as empty flags, since value(i) past its end is
        // invalid: flags 1 and 0 for three ticks give ticked, clear, ticked.
        ticks_[i].box->setChecked(mv::vb::IsNull(v) || !v.isValid() || mv::vb::CDbl(v) != 0);
    }
}

void ReturnFooter::setDates(const QVariant& deposit, const QVariant& report) {
    const auto dateOf = [](const QVariant& v) {
        // A value that toDate() cannot read gives an invalid date, which QDateEdit::setDate
        // ignores, so the picker keeps the date it had.
        return mv::vb::IsNull(v) || !v.isValid() ? mv::clock().today() : v.toDate();
    };
    dates_.deposit->setDate(dateOf(deposit));
    dates_.report->setDate(dateOf(report));
}

void ReturnFooter::changed(int which) {
    // Without reverting_, putting a box back after a failed count could enter this method again
    // and start another count.
    if (!active_() || reverting_) return;
    const Tick& t = ticks_[which];
    const bool ticked = t.box->isChecked();
    const QVariant tick = ticked ? 1 : 0;
    if (!t.count) return t.setTick(tick);
    // The count is taken on clearing too: a count that cannot be taken
    // leaves the box as it was either way.
    const std::optional<double> count = t.count();
    if (!count) {
        // A count that failed writes nothing: neither 0 nor a partial sum.
        reverting_ = true;
        t.box->setChecked(!ticked);
        reverting_ = false;
        return;
    }
    // With a count of 12, ticking stores 1 and 12 and shows "12"; clearing stores 0 and 0 and
    // shows "0", whatever the member counted.
    const double value = ticked ? *count : 0.0;
    t.setTick(tick);
    if (t.countBox) t.countBox->setText(QString::number(value, 'f', 0));
    t.setCount(value);
}

bool ReturnFooter::datesInOrder() const {
    return dates_.deposit->date() <= dates_.report->date();
}

void ReturnFooter::writeTicksAndDates() {
    // The flags are sent again from the boxes, so a tick that was not touched since the activation
    // is stored too. The counts are not sent here, because changed() has done so.
    for (const Tick& t : std::as_const(ticks_)) t.setTick(t.box->isChecked() ? 1 : 0);
    dates_.setDeposit(dates_.deposit->date());
    dates_.setReport(dates_.report->date());
}

std::function<void(const QVariant&)> ReturnFooter::cellSetter(const Store& store, const char* cell) {
    // The setter keeps the bare pointer and reads it at each call, so `cell` must outlive it, as a
    // string literal does.
    return [store, cell](const QVariant& v) { store(QString::fromLatin1(cell), v); };
}

ReturnFooter::Dates ReturnFooter::storedDates(QDateEdit* deposit, QDateEdit* report, const Store& store) {
    return {deposit, report, [store](const QDate& d) { store(QStringLiteral("TGL_SETOR"), d); },
            [store](const QDate& d) { store(QStringLiteral("TGL_LAPOR"), d); }};
}

bool ReturnFooter::save(const std::function<bool()>& update, QWidget* landedFocus) {
    if (!active_()) return false;
    // Equal dates pass. The test comes before the question, so the user is not asked to confirm a
    // save that would be refused.
    if (!datesInOrder()) {
        mv::info(
            QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak Boleh Kurang "
                           "Dari Tanggal Penyetoran SPT)"));
        dates_.report->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (mv::msgBox(question_, mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) !=
        mv::Answer::Yes)
        return false;
    // Declared outside the block so that the busy cursor and the scope have ended before a message
    // is shown.
    bool landed = false;
    {
        mv::BusyCursor busy;
        mv::ActionScope scope;
        writeTicksAndDates();
        // A failed store rolls back at the end of the scope with its one message.
        landed = update() && scope.commit();
    }
    if (!landed) return false;
    mv::info(QStringLiteral("Data Berhasil Disimpan"));
    if (landedFocus) landedFocus->setFocus(Qt::OtherFocusReason);
    return true;
}

void ReturnFooter::print(const QList<mv::PrintRequest>& requests) {
    for (const mv::PrintRequest& r : requests) {
        auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
        // A missing dispatcher ends the whole run: the requests after it are not printed either.
        if (!out) return;
        out->pCetakSPT(r);
    }
}

void ReturnFooter::closeMissing(QWidget* window, int month, int year, int correction, bool tell) {
    // The set-up makes the return before the menu opens it; a return deleted
    // since cannot be shown, and nothing may be written for it.
    if (tell) {
        QString period = QStringLiteral("SPT PPh Untuk Zuvu Pajak: %1/%2").arg(month).arg(year);
        // Correction 0 is left out of the text: month 3 of 2009 with correction 1 reads "3/2009 &
        // Pembetulan Ke: 1".
        if (correction != 0) period += QStringLiteral(" & Pembetulan Ke: %1").arg(correction);
        mv::msgBox(period + QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain"), mv::Buttons::Ok,
                   mv::Icon::Information);
    }
    // The zero timer runs once control is back in the event loop, so the window is not closed
    // under its own activation. The window is also the timer's context: if it is destroyed first,
    // the call is dropped.
    QTimer::singleShot(0, window, [window] { mv::CloseQuery::closeWindow(window); });
}

void ReturnFooter::closeEmpty(mv::RecordBinding* binding, int month, int year, int correction, bool tell) {
    // take() has already destroyed the window's return object, so the boxes must let go of its
    // record before the closing starts.
    binding->setRecord(mv::Recordset());
    closeMissing(window_, month, year, correction, tell);
}

QHBoxLayout* ReturnFooter::reportDateRow(const char* pickerName, QWidget* box, QDateEdit*& picker) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Tanggal SPT"), box));
    picker = DatePicker::create(pickerName, box);
    row->addWidget(picker);
    return row;
}

QHBoxLayout* ReturnFooter::tickRow(QCheckBox* tick, QLineEdit* count, int countWidth, QWidget* after) {
    auto* row = new QHBoxLayout;
    row->addWidget(tick);
    if (count) {
        count->setMaximumWidth(countWidth);
        row->addWidget(count);
        row->addWidget(after);
    }
    row->addStretch();
    return row;
}

std::optional<double> ReturnFooter::payments(const std::optional<double>& slips,
                                             const std::function<std::optional<double>()>& transfers) {
    if (!slips) return std::nullopt;
    const std::optional<double> moved = transfers();
    if (!moved) return std::nullopt;
    // A count of 0 is a success and is added like another, 3 slips and 0 transfers giving 3; an
    // empty optional alone means failure.
    return *slips + *moved;
}

void ReturnFooter::walkTicks() {
    // Three ticks link the first to the second and the second to the third. With one tick or none
    // the loop does not run, and the line below handles the last tick.
    for (int i = 0; i + 1 < ticks_.size(); ++i)
        mv::Validation::enterMovesTo(ticks_[i].box, ticks_[i + 1].box);
    if (!ticks_.isEmpty()) mv::Validation::enterMovesTo(ticks_.last().box, dates_.report);
}

void ReturnFooter::connectButtons(const Buttons& b, int helpContext, const std::function<void()>& save,
                                  const std::function<void()>& print) {
    // The functions are captured by value because the connections outlive the references passed
    // in.
    connect(b.save, &QPushButton::clicked, window_, [save] { mv::guarded(save); });
    connect(b.print, &QPushButton::clicked, window_, [print] { mv::guarded(print); });
    connect(b.close, &QPushButton::clicked, window_, [w = window_] { mv::CloseQuery::closeWindow(w); });
    connect(b.help, &QPushButton::clicked, window_, [helpContext] { mv::Help::show(helpContext); });
}

void ReturnFooter::startEntry(QPushButton* save, QPushButton* close) {
    // The target is chosen from the state of the save button at this moment, so the button must be
    // enabled or disabled before this call.
    mv::Validation::enterMovesTo(dates_.report, save->isEnabled() ? save : close);
    dates_.deposit->setFocus(Qt::OtherFocusReason);
}
