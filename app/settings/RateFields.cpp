#include "RateFields.h"

#include <QEvent>
#include <QPalette>

#include "mv/MessageService.h"
#include "mv/Validation.h"

namespace RateFields {

namespace {

class ZeroWhenEmpty : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<mv::AmountBox*>(watched);
        const bool entering = event->type() == QEvent::FocusIn;
        const bool leaving = event->type() == QEvent::FocusOut;
        if ((entering || leaving) && !box->isReadOnly() && box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
        return false;
    }
};

void blue(QWidget* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, Qt::blue);
    box->setPalette(p);
}

double shown(const mv::AmountBox* box) {
    return box->value().toDouble();
}

// A check runs on 0 for an emptied box.
void zeroIfEmpty(mv::AmountBox* box) {
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
}

}  // namespace

mv::RateBox* rateBox(QWidget* parent, const char* name, bool wholePercents) {
    auto* box = new mv::RateBox(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setAlignment(Qt::AlignCenter);
    box->setSignAllowed(false);
    if (wholePercents) box->setDecimalsAllowed(false);
    box->setPlainEditing(true);
    blue(box);
    zeroWhenEmpty(box);
    return box;
}

mv::AmountBox* boundBox(QWidget* parent, const char* name, int editLength, bool wholeRupiah) {
    auto* box = new mv::AmountBox(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setEditLength(editLength);
    box->setSignAllowed(false);
    if (wholeRupiah) box->setDecimalsAllowed(false);
    blue(box);
    zeroWhenEmpty(box);
    return box;
}

void zeroWhenEmpty(mv::AmountBox* box) {
    box->installEventFilter(new ZeroWhenEmpty(box));
    mv::Validation::enterMovesOn(box);
}

void checkRate(mv::AmountBox* box, Editing editing, bool zeroAllowed) {
    mv::Validation::attach(box, [box, editing, zeroAllowed] {
        if (!editing() || box->isReadOnly()) return true;
        zeroIfEmpty(box);
        const double rate = shown(box);
        if (rate >= 100) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
        if (rate <= 0 && !zeroAllowed) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
            return false;
        }
        return true;
    });
}

void checkBound(mv::AmountBox* box, const mv::AmountBox* before, Editing editing) {
    mv::Validation::attach(box, [box, before, editing] {
        if (!editing() || box->isReadOnly()) return true;
        zeroIfEmpty(box);
        if (shown(box) < shown(before)) {
            mv::info(QStringLiteral("Lapisan Penghasilan Tidak Valid"));
            return false;
        }
        return true;
    });
}

}  // namespace RateFields
