/*
 * Builds the entry window of the final PPh 21 slip on top of the shared payee slip window. The
 * constructor lays out two income rows, ties their boxes to cells through boxCells() and attaches
 * the checks that decide whether a typed amount may enter the slip object. The overrides let the
 * base window create, open, recompute, total and delete that slip, so slip_ is the state both
 * sides share. startNewSlip() or openStoredSlip() has to fill slip_ before a check, recompute() or
 * total() runs, since these dereference it without a test.
 */
#include "frmF113302.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "CF113302.h"
#include "Cells2126.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

// Static initialisation registers a factory under the class name, so the window can be created
// from that string alone.
const mv::WindowRegistration registration(QStringLiteral("frmF113302"), [](QWidget* parent) {
    return std::make_unique<frmF113302>(parent);
});

}  // namespace

// The slip's boxes and the cells they show.
const forms::BoxCells& frmF113302::boxCells() {
    // Built on the first call and then reused, which lets the base-class initialiser use it before
    // the constructor body runs. Box numbers do not follow the columns: the first row's gross,
    // rate and tax sit in 4, 13 and 5.
    static const forms::BoxCells boxes{
        {11, "NPWP"},
        {2, "NoBukti"},
        {12, "ALM"},
        {10, "NmWP"},
        {63, "MS_PAJAK"},
        {64, "TH_PAJAK"},
        {28, "KD_PEMBETULAN_KE"},
        {0, "ALMLT"},
        {4, "B13"},
        {13, "B14"},
        {5, "B15"},
        {6, "B23"},
        {7, "B24"},
        {8, "B25"},
        {9, "JmlB5"},
        {1, "NMWPLT"},
        {49, "INVOICE"},
    };
    return boxes;
}

frmF113302::frmF113302(QWidget* parent)
    : PayeeSlipWindowOf(QStringLiteral("F113302"), QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 21 (FINAL)"),
                        kHelpContext, SlipFamily2126::boxes(boxCells(), "JmlB5"), parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)", "Tarif (%)",
                           "PPh yang dipotong (Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        h->setWordWrap(true);
        g->addWidget(h, 0, c);
        auto* n = new QLabel(QString::number(c + 1), frame);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 1, c);
    }
    // Each row's caption, the cells of its gross, tariff and tax, and
    // whether its tariff is typed (the severance steps have none).
    struct Row {
        const char* caption;
        const char *gross, *rate, *tax;
        bool rateTyped;
    } rows[] = {
        {"Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua yang dibayarkan "
         "sekaligus.",
         "B13", "B14", "B15", false},
        {"Honor dan Imbalan lain yang dibebankan kepada APBN atau APBD yang diterima oleh PNS, Anggota "
         "TNI/POLRI "
         "dan Pensiun.",
         "B23", "B24", "B25", true},
    };
    // Grid rows 0 and 1 hold the headings and column numbers, so income starts at row 2 and r - 1
    // gives the printed numbers 1 and 2.
    int r = 2;
    for (const Row& row : rows) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r - 1), frame), r, 0, Qt::AlignTop);
        auto* caption = new QLabel(QString::fromLatin1(row.caption), frame);
        caption->setWordWrap(true);
        g->addWidget(caption, r, 1);
        // Goes from cell to box with the table the checks read the other way: "B13" gives 4 here,
        // and cellAt(4) gives "B13" there.
        const auto box = [](const char* cell) { return boxCells().boxOf(QLatin1StringView(cell)); };
        g->addWidget(amountBox(box(row.gross), QString::fromLatin1(row.gross), false, true), r, 2);
        g->addWidget(amountBox(box(row.rate), QString::fromLatin1(row.rate), true, row.rateTyped), r, 3);
        g->addWidget(amountBox(box(row.tax), QString::fromLatin1(row.tax), false, true), r, 4);
        ++r;
    }
    g->setColumnStretch(1, 3);
    for (int c = 2; c < 5; ++c) g->setColumnStretch(c, 1);
    finishLayout(4);
    // rowCount() is read after finishLayout(), so the footnote lands below whatever rows the grid
    // holds by then.
    g->addWidget(new QLabel(QStringLiteral("*) Lihat petunjuk Pengisian"), frame), g->rowCount(), 0, 1, 3);

    // The cast is unchecked: pass only numbers of boxes made by amountBox().
    const auto amount = [this](int i) { return static_cast<mv::AmountBox*>(fld(i)); };
    // Each of these checks stores into the slip as its last step, so a refused entry leaves the
    // cell as it was. Box 13 has no check because the first row's rate is not typed.
    check(fld(4), [this, amount] {
        if (refusedAsNumber(amount(4))) return false;
        slip_->set(boxCells().cellAt(4), enteredOf(amount(4)));
        return true;
    });
    // Passing false lets a tax of 0 stand beside a gross: 10,000,000 with 0 is accepted here but
    // refused in the second row.
    check(fld(5), [this, amount] {
        if (refusedAsNumber(amount(5)) || !taxRule(4, 5, false)) return false;
        slip_->set(boxCells().cellAt(5), enteredOf(amount(5)));
        return true;
    });
    check(fld(6), [this, amount] {
        if (refusedAsNumber(amount(6))) return false;
        slip_->set(boxCells().cellAt(6), enteredOf(amount(6)));
        return true;
    });
    // The rate must lie above 0 and below 100: 5 is stored, while 0 and 100 are refused.
    check(fld(7), [this, amount] {
        if (refusedAsNumber(amount(7))) return false;
        if (valueOf(amount(7)) >= 100) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
        if (enteredOf(amount(7)) <= 0) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            return false;
        }
        slip_->set(boxCells().cellAt(7), enteredOf(amount(7)));
        return true;
    });
    check(fld(8), [this, amount] {
        if (refusedAsNumber(amount(8)) || !taxRule(6, 8, true)) return false;
        slip_->set(boxCells().cellAt(8), enteredOf(amount(8)));
        return true;
    });
    // The chain goes by object name and leaves out txtfld_13, the untyped rate; after the last tax
    // it leads to the INVOICE box.
    mv::Validation::setNextFocus(this, {{"txtfld_4", "txtfld_5"},
                                        {"txtfld_5", "txtfld_6"},
                                        {"txtfld_6", "txtfld_7"},
                                        {"txtfld_7", "txtfld_8"},
                                        {"txtfld_8", "txtfld_49"}});
}

frmF113302::~frmF113302() = default;

// Compares a typed tax with its row's gross. With a gross of 1,000,000 a tax of 999,999 passes and
// 1,000,000 is refused; with no gross, a tax above 0 is refused and 0 passes. zeroRefused also
// turns down a tax of 0 or less when there is a gross.
bool frmF113302::taxRule(int grossBox, int taxBox, bool zeroRefused) {
    const double gross = valueOf(static_cast<mv::AmountBox*>(fld(grossBox)));
    const double tax = enteredOf(static_cast<mv::AmountBox*>(fld(taxBox)));
    if (zeroRefused && gross != 0 && tax <= 0) {
        mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        return false;
    }
    if ((gross != 0 && tax >= gross) || (gross == 0 && tax > 0)) {
        mv::info(
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan "
                           "Bruto "));
        return false;
    }
    return true;
}

bool frmF113302::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113302>();
    {
        // The inner block ends this scope before the slip is read back and before the deleting
        // scope below can open.
        mv::ActionScope scope;
        if (!slip_->pCreateF113302Hdr(s.gNPWP, s.gNamaWP, month(), year(), provisional, correction(),
                                      s.gAlamatWP) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetDataF113302(s.gNPWP, month(), year(), provisional, correction())) {
        // The provisional row started here goes again: the window closes.
        mv::ActionScope scope;
        // Here the correction comes before the number, the reverse of the create and read calls.
        if (slip_->pDelF113302(s.gNPWP, month(), year(), correction(), provisional)) scope.commit();
        return false;
    }
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk3302(1);
    return true;
}

// On failure slip_ holds a fresh object without the stored slip, so the caller must heed the
// result. The status flags differ from those of a new slip: the second is set, not the first.
bool frmF113302::openStoredSlip(const QString& number) {
    slip_ = std::make_unique<CF113302>();
    if (!slip_->pGetEditF113302(shell().gNPWP, month(), year(), number, correction())) return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk3302(1);
    return true;
}

void frmF113302::recompute() {
    slip_->pHitPjk3302(1);
}
// Works without a slip on screen too: the key is passed in full, so a temporary object can do the
// delete.
bool frmF113302::deleteProvisional(const QString& provisional) {
    return slip_ ? slip_->pDelF113302(shell().gNPWP, month(), year(), correction(), provisional)
                 : CF113302().pDelF113302(shell().gNPWP, month(), year(), correction(), provisional);
}
QVariant frmF113302::total() const {
    return slip_->aJmlB5();
}
bool frmF113302::editingNumber() const {
    return shell().gModeUbah == 1;
}
QWidget* frmF113302::firstIncomeBox() const {
    return fld(4);
}

bool frmF113302::entryComplete() {
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty()) {
        warn(QStringLiteral(
            "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan "
            "Lengkap !"));
        return false;
    }
    const auto zero = [this](int index) {
        const QString t = fld(index)->text().trimmed();
        return t.isEmpty() || t == u"0";
    };
    // A total tax of 0 is refused only when the first row has no gross either. A severance gross
    // of 10,000,000 with no tax passes, in line with the check on box 5.
    if (zero(9) && zero(4)) {
        warn(QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!"));
        return false;
    }
    return true;
}
