#pragma once
// Boxes that show fields of a record: each box shows its field, found by
// name without regard to case, in its format, and shows it again whenever
// the record changes (a field written, the record moved or read again), so a
// window sees every recomputation of its business class at once.
//
//     binding.bind(txtB13, "B13", mv::RecordBinding::Amount);
//     binding.setRecord(slip.rs2126Form());   // again after each new load
//
// The binding only shows: values reach the record through the business
// class's setters. An AmountBox or RateBox gets its value through setValue,
// an NpwpBox its digits, any other box its text.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "mv/Database.h"

class QLineEdit;

namespace mv {

class RecordBinding : public QObject {
    Q_OBJECT
  public:
    enum Format {
        Text,    // the value as text
        Amount,  // "#,##0" (also written "#,#0")
        Rate,    // "0.00"
        Npwp,    // "@@.@@@.@@@.@-@@@.@@@"
        Whole,   // a whole number without grouping ("0")
        // "#,##0;(#,##0)": a negative amount in parentheses, "(50.000)";
        // for boxes that only show (an amount box keeps its own formats).
        AmountParenthesised,
    };

    explicit RecordBinding(QObject* parent = nullptr);
    ~RecordBinding() override;

    // Shows `field` in `box`. With a record set, the box shows it at once.
    void bind(QLineEdit* box, const QString& field, Format format = Text);

    // `box` no longer follows the record; the window fills it itself.
    void unbind(QLineEdit* box);

    // Shows the bound `box` in `format` from now on: a box whose meaning
    // changes with the record (a rate that is no rate there, shown "0").
    void setFormat(QLineEdit* box, Format format);

    // Follows `record` from now on and shows it in every box. Fields the
    // record lacks are reported in one message here, and their boxes stay
    // empty; nothing is reported on later changes.
    void setRecord(const Recordset& record);
    const Recordset& record() const { return record_; }

    // Shows every box again.
    void refresh();

  private:
    struct Bound {
        QPointer<QLineEdit> box;
        QString field;
        Format format;
        int index = -1;
    };

    void follow(const RecordsetEvent& event);
    void show(const Bound& b) const;
    void reportMissing(const QStringList& fields) const;

    QList<Bound> bound_;
    Recordset record_;
    int token_ = -1;
};

}  // namespace mv
