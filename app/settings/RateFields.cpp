/*
 * Builds the labels, rate boxes and layer bound boxes of the rate windows and attaches the checks
 * that run when a box is left. The box builders pass through zeroWhenEmpty, which fills a blank
 * with 0 and lets Enter move on. The checks are attached separately by the caller, whose editing
 * callback decides at that moment whether they apply. A failed check shows one message and returns
 * false.
 */
#include "RateFields.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include "mv/MessageService.h"
#include "mv/Validation.h"

namespace RateFields {

namespace {

// Puts 0 into a blank box both when it gains and when it loses the focus. Read-only boxes are
// skipped, so the view state never changes a text.
class ZeroWhenEmpty : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box whose destruction has begun, giving up the focus, is an
        // amount box no more: it is left as it is.
        auto* box = qobject_cast<mv::AmountBox*>(watched);
        const bool entering = event->type() == QEvent::FocusIn;
        const bool leaving = event->type() == QEvent::FocusOut;
        if (box && (entering || leaving) && !box->isReadOnly() && box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
        // The event is passed on, since the box still needs its own focus handling.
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

QLabel* label(QWidget* parent, const QString& text, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The two group captions take grid rows of their own while the numbering runs on: the first
// caption is in row 1 and item 1 in row 2, the second caption is in row 6 and item 5 in row 7.
// Inserting an item in the first group means moving the test for index 4 as well.
void addPasal17Incomes(QBoxLayout* root, QWidget* parent) {
    root->addWidget(label(
        parent, QStringLiteral("Penghasilan Dalam Pasal 21 Yang Diberlakukan Perhitungan Pasal 17 :"), true));
    auto* info = new QGridLayout;
    info->addWidget(label(parent, QStringLiteral("No."), true), 0, 0);
    info->addWidget(label(parent, QStringLiteral("Jenis Penghasilan"), true), 0, 1);
    const QStringList items = {
        QStringLiteral("Pegawai Tetap"),
        QStringLiteral("Pensiunan Dan Penerima Pembayaran Berkala Lainnya"),
        QStringLiteral("Pegawai Honorer"),
        QStringLiteral("Komisi Distributor Multilevel Marketing"),
        QStringLiteral("Hadiah Atau Penghargaan"),
        QStringLiteral("Mantan Pegawai Yang Menerima Jasa Produksi, Tantiem, Gratifikasi Dan Bonus"),
        QStringLiteral("Penarikan Dana Pada Dana Pensiun"),
        QStringLiteral("Honorarium Atau Imbalan Lainnya"),
        QStringLiteral("Komisi Petugas Dinas Luar Asuransi"),
        QStringLiteral("Komisi Petugas Penjaja Barang Dagangan"),
    };
    int row = 1;
    for (int i = 0; i < items.size(); ++i) {
        if (i == 0)
            info->addWidget(label(parent, QStringLiteral("Atas Penghasilan Kena Pajak (PKP) :")), row++, 1);
        if (i == 4) info->addWidget(label(parent, QStringLiteral("Atas Penghasilan Bruto :")), row++, 1);
        info->addWidget(label(parent, QString::number(i + 1)), row, 0, Qt::AlignRight | Qt::AlignTop);
        info->addWidget(label(parent, items.at(i)), row++, 1);
    }
    info->setColumnStretch(1, 1);
    root->addLayout(info);
}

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

// The box owns its filter, so both go together. The builders here already call this; a box made
// elsewhere needs the call once.
void zeroWhenEmpty(mv::AmountBox* box) {
    box->installEventFilter(new ZeroWhenEmpty(box));
    mv::Validation::enterMovesOn(box);
}

// The editing callback is asked at every check, not once at attaching, so one attachment serves
// both the view and the edit state. The upper limit is exclusive: 99.99 passes and 100 is refused.
// 0 passes where zeroAllowed is set.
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

// Compares with what the preceding bound's box holds at that moment, so an unsaved change there
// counts. Equal bounds pass: after 50,000,000, the same amount is accepted and 49,999,999 is
// refused. The check keeps a bare pointer to the preceding box, which must therefore live as long
// as this one can be checked.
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
