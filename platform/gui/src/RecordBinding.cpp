/*
 * Shows the fields of one Recordset in line edits and keeps them current. bind() notes a box with
 * its field, setRecord() looks up the field indexes and subscribes to the record, and follow()
 * answers its events by redrawing the boxes of one field or all of them. Every redraw ends in
 * show(), which reads the value and chooses the form the box takes. Data runs from record to box
 * only.
 */
#include "mv/RecordBinding.h"

#include <QLineEdit>

#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Vb.h"

namespace mv {

namespace {

QString patternOf(RecordBinding::Format format) {
    switch (format) {
        case RecordBinding::Amount:
        case RecordBinding::AmountParenthesised:
            return QStringLiteral("#,##0");
        case RecordBinding::Rate:
            return QStringLiteral("0.00");
        case RecordBinding::Npwp:
            return QStringLiteral("@@.@@@.@@@.@-@@@.@@@");
        case RecordBinding::Whole:
            return QStringLiteral("0");
        case RecordBinding::Text:
            break;
    }
    return {};
}

QString textOf(const QVariant& v, RecordBinding::Format format) {
    if (vb::IsNull(v)) return {};
    if (format == RecordBinding::Text) return vb::CStr(v);
    if (format == RecordBinding::Npwp) return vb::Format(vb::CStr(v), patternOf(format));
    // A number field holding a text that is no number shows that text.
    if (!vb::IsNumeric(v)) return vb::CStr(v);
    const double x = vb::CDbl(v);
    // For -1500 the positive 1500 is formatted and put in parentheses, so no minus sign appears.
    if (format == RecordBinding::AmountParenthesised && x < 0)
        return u'(' + vb::Format(-x, patternOf(format), vb::displayLocale()) + u')';
    return vb::Format(x, patternOf(format), vb::displayLocale());
}

}  // namespace

RecordBinding::RecordBinding(QObject* parent) : QObject(parent) {}

RecordBinding::~RecordBinding() {
    // The subscribed callback captures `this`, so it must end before the object does. A token of
    // -1 means no subscription; 0 counts as a real one.
    if (record_ && token_ >= 0) record_.unsubscribe(token_);
}

// May come before or after setRecord(): without a record the index stays -1 until setRecord()
// looks it up.
void RecordBinding::bind(QLineEdit* box, const QString& field, Format format) {
    Bound b{box, field, format, -1};
    if (record_) {
        b.index = record_.fieldIndex(field);
        if (b.index < 0) reportMissing({field});
    }
    bound_.append(b);
    if (record_) show(b);
}

void RecordBinding::unbind(QLineEdit* box) {
    bound_.removeIf([box](const Bound& b) { return b.box == box; });
}

void RecordBinding::setFormat(QLineEdit* box, Format format) {
    for (Bound& b : bound_)
        if (b.box == box) {
            b.format = format;
            show(b);
        }
}

void RecordBinding::setRecord(const Recordset& record) {
    // Done before record_ is replaced, because the token belongs to the old record.
    if (record_ && token_ >= 0) record_.unsubscribe(token_);
    token_ = -1;
    record_ = record;
    QStringList missing;
    for (Bound& b : bound_) {
        b.index = record_ ? record_.fieldIndex(b.field) : -1;
        // Missing fields are gathered for a single message, and a field bound to several boxes is
        // named once.
        if (record_ && b.index < 0 && !missing.contains(b.field, Qt::CaseInsensitive))
            missing.append(b.field);
    }
    if (!missing.isEmpty()) reportMissing(missing);
    if (record_) token_ = record_.subscribe([this](const RecordsetEvent& e) { follow(e); });
    refresh();
}

void RecordBinding::reportMissing(const QStringList& fields) const {
    // The record's own "Item cannot be found" error, naming the fields.
    try {
        (void)record_.value(fields.join(QStringLiteral(", ")));
    } catch (const Error& e) {
        showError(e);
    }
}

void RecordBinding::refresh() {
    for (const Bound& b : std::as_const(bound_)) show(b);
}

void RecordBinding::follow(const RecordsetEvent& event) {
    if (event.kind != RecordsetEvent::FieldChanged) return refresh();
    for (const Bound& b : std::as_const(bound_))
        if (b.index == event.field) show(b);
}

void RecordBinding::show(const Bound& b) const {
    if (!b.box) return;
    QVariant v;
    if (record_ && b.index >= 0 && record_.position() >= 0) {
        try {
            v = record_.value(b.index);
        } catch (const Error&) {
            v = QVariant();  // the current record was deleted: nothing to show
        }
    }
    // An amount box gets the number itself. AmountParenthesised and text that is no number go to
    // the last branch, which sets them as text.
    if (auto* amount = qobject_cast<AmountBox*>(b.box.data());
        amount && (b.format == Amount || b.format == Rate) && (vb::IsNull(v) || vb::IsNumeric(v))) {
        amount->setValue(vb::IsNull(v) ? QVariant() : QVariant(vb::CDbl(v)));
    } else if (auto* npwp = qobject_cast<NpwpBox*>(b.box.data())) {
        npwp->setDigits(vb::IsNull(v) ? QString() : vb::CStr(v));
    } else {
        b.box->setText(textOf(v, b.format));
    }
}

}  // namespace mv
