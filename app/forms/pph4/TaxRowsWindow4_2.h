#pragma once
// The rows of gross, rate and tax that the lottery-prize slip (frmF113309)
// and the construction slip (frmF113316) lay out in their income grid: the
// heads, each row's number, what names the row (a box for its kind, or a
// caption), its gross, rate and tax boxes, each box's check, and the order
// Enter moves in. Each row names its cells; the window's map of its boxes
// gives their boxes, and a box hands its value to the slip's `set` of the
// cell it shows, once its check takes it.

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <vector>

#include "Cells4_2.h"
#include "forms/common/BoxCells.h"
#include "mv/AmountBox.h"
#include "mv/Validation.h"

template <class Slip, class Window>
class TaxRowsWindow4_2 : public Window {
  protected:
    using Window::Window;

    // A row's boxes; `kind` -1 where a caption names the row.
    struct TaxRow {
        int kind, gross, rate, tax;
    };
    // A row's cells; `kind` null where a caption names the row.
    struct RowCells {
        const char *kind, *gross, *rate, *tax;
    };

    // Lays the rows out under `heads` (the number's column first), each
    // named by its kind's box or, without one, by its caption, the names'
    // column stretched by `nameStretch`, and hooks each box's check. Enter
    // runs along a row and on to the next one, from the last to the box
    // `after`.
    void layTaxRows(const forms::BoxCells& boxes, const std::array<const char*, 5>& heads,
                    const std::vector<RowCells>& rows, const std::vector<const char*>& captions,
                    int nameStretch, int after) {
        boxes_ = &boxes;
        const auto boxOf = [&boxes](const char* cell) {
            return cell ? boxes.boxOf(QString::fromLatin1(cell)) : -1;
        };
        for (const RowCells& r : rows)
            rows_.push_back({boxOf(r.kind), boxOf(r.gross), boxOf(r.rate), boxOf(r.tax)});
        QGridLayout* g = this->incomeGrid();
        QWidget* frame = this->incomeFrame();
        for (int c = 0; c < 5; ++c) {
            auto* h = new QLabel(QString::fromLatin1(heads[size_t(c)]), frame);
            h->setAlignment(Qt::AlignCenter);
            g->addWidget(h, 0, c);
        }
        for (int r = 0; r < int(rows_.size()); ++r) {
            const TaxRow& row = rows_[size_t(r)];
            g->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), frame), r + 1, 0, Qt::AlignRight);
            if (row.kind >= 0)
                g->addWidget(this->textBox(row.kind, cellName(row.kind), 50), r + 1, 1);
            else
                g->addWidget(new QLabel(QString::fromLatin1(captions[size_t(r)]), frame), r + 1, 1);
            g->addWidget(this->amountBox(row.gross, cellName(row.gross), false, true), r + 1, 2);
            g->addWidget(this->amountBox(row.rate, cellName(row.rate), true, true), r + 1, 3);
            g->addWidget(this->amountBox(row.tax, cellName(row.tax), false, true), r + 1, 4);
        }
        g->setColumnStretch(1, nameStretch);
        g->setColumnStretch(2, 2);
        g->setColumnStretch(3, 1);
        g->setColumnStretch(4, 2);
        this->finishLayout(4);

        for (int r = 0; r < int(rows_.size()); ++r) {
            const TaxRow& row = rows_[size_t(r)];
            const bool last = r + 1 == int(rows_.size());
            QLineEdit* first = this->fld(row.gross);
            if (row.kind >= 0) {
                QLineEdit* kind = this->fld(row.kind);
                this->check(kind, [this, box = row.kind, kind] {
                    set(box, kind->text());
                    return true;
                });
                first = kind;
            }
            this->check(this->fld(row.gross), [this, r] { return checkGross(r); });
            this->check(this->fld(row.rate), [this, r] { return checkRate(r); });
            this->check(this->fld(row.tax), [this, r] { return checkTax(r); });
            if (row.kind >= 0) mv::Validation::enterMovesTo(first, this->fld(row.gross));
            mv::Validation::enterMovesTo(this->fld(row.gross), this->fld(row.rate));
            mv::Validation::enterMovesTo(this->fld(row.rate), this->fld(row.tax));
            mv::Validation::enterMovesTo(this->fld(row.tax), last ? this->fld(after) : firstOf(r + 1));
        }
    }

    const std::vector<TaxRow>& taxRows() const { return rows_; }
    mv::AmountBox* amount(int index) const { return static_cast<mv::AmountBox*>(this->fld(index)); }

    // Whether a row may take a tax of `tax` beside its gross: a window
    // whose rows need more than a gross says so and sends the user there.
    virtual bool taxTaken(const TaxRow&, double) { return true; }

  private:
    QString cellName(int box) const { return QString::fromLatin1(boxes_->cellAt(box)); }

    QLineEdit* firstOf(int r) const {
        const TaxRow& row = rows_[size_t(r)];
        return this->fld(row.kind >= 0 ? row.kind : row.gross);
    }

    // Hands a box's value to the slip's `set` of the cell the box shows.
    void set(int box, const QVariant& v) {
        if (const char* cell = boxes_->cellAt(box)) this->slip_->set(cell, v);
    }

    // A gross of 0 or below is taken: the row's tax then refuses every
    // amount.
    bool checkGross(int r) {
        mv::AmountBox* box = amount(rows_[size_t(r)].gross);
        if (this->refusedAsNumber(box)) return false;
        box->setMaxLength(19);
        set(rows_[size_t(r)].gross, box->enteredValue());
        return true;
    }

    bool checkRate(int r) {
        mv::AmountBox* box = amount(rows_[size_t(r)].rate);
        if (!this->rateAccepted(box)) return false;
        set(rows_[size_t(r)].rate, box->enteredValue());
        return true;
    }

    // The tax against the row's gross as shown (whole Rupiah).
    bool checkTax(int r) {
        const TaxRow& row = rows_[size_t(r)];
        mv::AmountBox* box = amount(row.tax);
        if (this->refusedAsNumber(box)) return false;
        box->setMaxLength(19);
        if (!taxTaken(row, this->enteredOf(box))) return false;
        if (!this->taxAccepted(
                this->valueOf(amount(row.gross)), this->enteredOf(box),
                QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
                QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah "
                               "Nilai Bruto")))
            return false;
        set(row.tax, box->enteredValue());
        return true;
    }

    const forms::BoxCells* boxes_ = nullptr;
    std::vector<TaxRow> rows_;
};
