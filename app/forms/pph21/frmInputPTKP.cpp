/*
 * Works on a copy of one slip row held in the dialog's own fields, which the boxes display and
 * edit. The first showing reads the PTKP amounts of the slip date and the stored row; picking the
 * stored status then runs the first computation. From there a status click or a box left with a
 * valid entry updates the fields, and the slip object computes the tax from them. The slip is
 * written in the OK handler, so closing the dialog otherwise drops the copy. OK depends on three
 * things together: an active period, a completed opening and a computation that gave a result.
 */
#include "forms/pph21/frmInputPTKP.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "CF113301.h"
#include "CGeneralClass.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/pph21/frmF113301.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"

namespace {

// Database nulls count as zero, so a row whose columns were not filled yet opens with zeros
// instead of failing in the conversion.
double number(const QVariant& v) {
    return mv::vb::IsNull(v) ? 0.0 : mv::vb::CDbl(v);
}

QString shown(double v) {
    return mv::vb::Format(v, QStringLiteral("#,##0"), mv::vb::displayLocale());
}

}  // namespace

// The slip is held by reference and no data is read here: the constructor builds the widgets, and
// loading waits for the first show event.
frmInputPTKP::frmInputPTKP(QWidget* parent, int iOptCase, CF113301& objF113301)
    : QDialog(parent), iOptCase_(iOptCase), slip_(objF113301) {
    setObjectName(QStringLiteral("frmInputPTKP"));
    setWindowTitle(QStringLiteral("Perhitungan PTKP PPh Pasal 21 dan/atau 26 (Form F.1.1.33.01)"));
    setModal(true);
    buildUi();
    mv::Help::bindKey(this, frmF113301::kHelpContext);
}

frmInputPTKP::~frmInputPTKP() = default;

// Builds the widgets and then wires them. The indexes of optPTKP, txtFld and Label1 carry meaning
// in the methods below: boxes 0 to 4 are dependants, working days, gross, rate and tax, and an
// option's index is the status number stored in the slip.
void frmInputPTKP::buildUi() {
    auto* root = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Perhitungan PTKP :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    // Entries 13 to 16 are null, so the loop skips them and those Label1 pointers stay null. Code
    // that walks the labels must keep off these indexes.
    const char* texts[19] = {"Penghasilan Tidak Kena Pajak",
                             ":",
                             "Jumlah Tanggungan",
                             ":",
                             "(Orang)",
                             "Jumlah Hari Kerja",
                             ":",
                             "(Dalam Satu Bulan)",
                             ":",
                             "Jumlah Penghasilan Bruto",
                             "(Tarif Progressif Ps. 17)",
                             ":",
                             "Tarif",
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr,
                             "PPh Pasal 21 Yang Dipotong",
                             ":"};
    for (int i = 0; i < 19; ++i) {
        if (!texts[i]) continue;
        Label1[i] = new QLabel(QString::fromUtf8(texts[i]), Frame1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }

    // The group makes the five statuses exclude one another; prepareCase has to lift that for a
    // moment to clear them.
    group_ = new QButtonGroup(this);
    auto* options = new QHBoxLayout;
    const char* captions[5] = {"TK", "K", "K / I", "PH", "HB"};
    for (int i = 0; i < 5; ++i) {
        optPTKP[i] = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
        optPTKP[i]->setObjectName(QStringLiteral("optPTKP_%1").arg(i));
        group_->addButton(optPTKP[i], i);
        options->addWidget(optPTKP[i]);
        // A status set by the opening counts as a click, as the user's does.
        mv::onClick(optPTKP[i], [this] { guarded([this] { statusChosen(); }); });
    }
    // Statuses 3 and 4 are hidden but still exist, so a slip stored with one of them opens with
    // that status checked and is computed with it, although the user cannot pick it.
    optPTKP[3]->setVisible(false);
    optPTKP[4]->setVisible(false);
    options->addStretch();

    for (int i = 0; i < 5; ++i) {
        QLineEdit* box = nullptr;
        if (i == 0 || i == 1) {
            box = new QLineEdit(Frame1);
            mv::KeyFilter::digits(i == 0 ? 4 : 2).apply(box);
        } else if (i == 3) {
            box = new mv::RateBox(Frame1);
        } else {
            // No sign can be typed here, which keeps the gross and the tax from being entered as
            // negative amounts.
            auto* a = new mv::AmountBox(Frame1);
            a->setSignAllowed(false);
            a->setEditLength(15);
            box = a;
        }
        box->setObjectName(QStringLiteral("txtFld_%1").arg(i));
        box->setAlignment(i == 3 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::blue);
        box->setPalette(p);
        txtFld[i] = box;
    }
    // The rate is for display: it is locked against typing, and the tab order below leaves it out.
    mv::setEntryLocked(txtFld[3], true);

    const auto line = [this] {
        auto* l = new QFrame(Frame1);
        l->setFrameShape(QFrame::HLine);
        return l;
    };
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Label1[1], 0, 1);
    grid->addLayout(options, 0, 2, 1, 2);
    grid->addWidget(Label1[2], 1, 0);
    grid->addWidget(Label1[3], 1, 1);
    grid->addWidget(txtFld[0], 1, 2);
    grid->addWidget(Label1[4], 1, 3);
    grid->addWidget(Label1[5], 2, 0);
    grid->addWidget(Label1[6], 2, 1);
    grid->addWidget(txtFld[1], 2, 2);
    grid->addWidget(Label1[7], 2, 3);
    grid->addWidget(line(), 3, 0, 1, 4);
    grid->addWidget(Label1[9], 4, 0);
    grid->addWidget(Label1[8], 4, 1);
    grid->addWidget(txtFld[2], 4, 2);
    grid->addWidget(Label1[12], 5, 0);
    grid->addWidget(Label1[11], 5, 1);
    grid->addWidget(txtFld[3], 5, 2);
    grid->addWidget(Label1[10], 5, 3);
    grid->addWidget(line(), 6, 0, 1, 4);
    grid->addWidget(Label1[17], 7, 0);
    grid->addWidget(Label1[18], 7, 1);
    grid->addWidget(txtFld[4], 7, 2);
    grid->setColumnStretch(2, 1);
    root->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdTutup, cmdHelp}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a
        // box would then click one of them instead of just moving on from the entry.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    QList<QWidget*> order{optPTKP[0], optPTKP[1], optPTKP[2], optPTKP[3], optPTKP[4], txtFld[0],
                          txtFld[1],  txtFld[2],  txtFld[4],  cmdOK,      cmdTutup,   cmdHelp};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    // Going to Tutup or Help skips the check of the box being left, so a refused entry, such as
    // too many working days, does not hold the user in the dialog.
    mv::Validation::setCausesValidation(cmdTutup, false);
    mv::Validation::setCausesValidation(cmdHelp, false);
    // The result of leaveBox decides whether the box may be left: true accepts the entry, false
    // refuses it.
    for (int i = 0; i < 5; ++i)
        mv::Validation::attach(txtFld[i], [this, i] { return guarded([this, i] { return leaveBox(i); }); });
    mv::Validation::setNextFocus(this, {{"txtFld_0", "txtFld_1"},
                                        {"txtFld_1", "txtFld_2"},
                                        {"txtFld_2", "txtFld_4"},
                                        {"txtFld_3", "txtFld_4"},
                                        {"txtFld_4", "cmdOK"},
                                        {"optPTKP_0", "txtFld_0"},
                                        {"optPTKP_1", "txtFld_0"},
                                        {"optPTKP_2", "txtFld_0"}});

    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded([this] { confirm(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(frmF113301::kHelpContext); });
}

// Loads on the first showing; placed_ keeps a later show event from reading the slip again over
// what the user has entered. While openCase runs, opened_ is still false, so the updateOk calls
// made by its computation leave OK disabled. The call after it is the one that can enable the
// button. A failed opening is closed from the event loop, because the dialog is still in the
// middle of being shown here.
void frmInputPTKP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    placeOverMainWindow(this);
    opened_ = guarded([this] { return openCase(); });
    updateOk();
    // A case that could not be opened has nothing to show or compute: its
    // message said why, and the dialog goes.
    if (!opened_) QTimer::singleShot(0, this, &QDialog::reject);
}

void frmInputPTKP::updateOk() {
    // "&Ok" writes only what the dialog could compute: not after an opening
    // that stopped, nor while the brackets could not be read.
    cmdOK->setEnabled(shell().period(CodeSets::Article::PPh21).active && opened_ && computed_);
}

// Returns false when no PTKP row covers the slip date, and throws when the slip has no valid date.
// Both amounts must be in place before prepareCase, since checking the stored status there
// computes with them at once.
bool frmInputPTKP::openCase() {
    const QVariant dtp = slip_.aDtP();
    const QDate date = dtp.toDate();
    if (mv::vb::IsNull(dtp) || !date.isValid()) throw mv::typeMismatchError();
    {
        // No tax is computed without the PTKP of the slip date: the dialog
        // then writes nothing ("&Ok" stays disabled).
        CGeneralClass general;
        // The lookup also receives ptkpMissing_, which the dialog's opener can read afterwards
        // through ptkpMissing().
        const std::optional<mv::Recordset> found = general.ptkpRowOn(date, &ptkpMissing_);
        if (!found) return false;
        ptkpPerson_ = number(found->value(QStringLiteral("PTKP")));
        ptkpDependant_ = number(found->value(QStringLiteral("PTKPTanggungan")));
    }
    prepareCase();
    return true;
}

// Copies the row's columns into the fields, then sets the status, then fills the boxes. The fields
// come first because checking a status computes from gross_, days_ and dependants_; the boxes come
// last so that they end up with the stored values, not with what that computation put there.
void frmInputPTKP::prepareCase() {
    const mv::Recordset rs = slip_.rs2126Form();
    const auto field = [&rs](const char* name) { return number(rs.value(QString::fromLatin1(name))); };
    // Disabling matters beyond the look: leaveBox accepts a disabled box without reading it, so
    // its empty text does not replace the field with zero.
    const auto disable = [](QLineEdit* box) {
        box->clear();
        box->setEnabled(false);
        mv::setEntryLocked(box, true);
    };
    int stored = 0;
    bool withStatus = true;
    QString caption;
    switch (iOptCase_) {
        case 0: {
            gross_ = field("B13");
            tax_ = field("B16");
            dependants_ = static_cast<int>(field("JMLTNGGN1"));
            days_ = static_cast<int>(field("JMLHARIKERJA"));
            stored = static_cast<int>(field("OPTPTKP1"));
            Label1[10]->setText(QStringLiteral("%"));
            const int kind = static_cast<int>(field("CMB1"));
            const QString kinds[] = {QStringLiteral("Upah Harian/Mingguan :"),
                                     QStringLiteral("Upah Satuan :"),
                                     QStringLiteral("Upah Borongan/Uang Saku Harian :")};
            // Another kind leaves the caption empty, and the frame then keeps the general title
            // given in buildUi.
            if (kind >= 0 && kind <= 2) caption = kinds[kind];
            break;
        }
        case 1:
            gross_ = field("B63");
            tax_ = field("B66");
            dependants_ = static_cast<int>(field("JMLTNGGN6"));
            stored = static_cast<int>(field("OPTPTKP6"));
            caption = QStringLiteral("Komisi Distributor MLM/Direct Selling :");
            break;
        default: {
            gross_ = field("B83");
            tax_ = field("B86");
            const int kind = static_cast<int>(field("CMB8"));
            // Kind 0 alone uses a status and dependants. For other kinds withStatus turns false,
            // no status is chosen, and ptkpAmount_ stays 0, so the tax is computed without a PTKP
            // deduction.
            if (kind == 0) {
                caption = QStringLiteral("Pegawai Honorer :");
                dependants_ = static_cast<int>(field("JMLTNGGN8"));
                stored = static_cast<int>(field("OPTPTKP8"));
            } else {
                if (kind == 1)
                    caption = QStringLiteral(
                        "Mantan Pegawai yang Menerima Jasa Produksi, Tantiem, Gratifikasi, dan Bonus :");
                else if (kind == 2)
                    caption = QStringLiteral("Penerima Honorarium atau Imbalan Lainnya :");
                withStatus = false;
            }
            break;
        }
    }
    if (!caption.isEmpty()) Frame1->setTitle(caption);

    // All five cleared first, so that the stored status is a change and runs
    // the status choice.
    group_->setExclusive(false);
    for (QRadioButton* o : optPTKP) o->setChecked(false);
    group_->setExclusive(true);
    if (withStatus) {
        // The stored number is used as an array index, so anything outside 0 to 4 stops the
        // opening before optPTKP is touched.
        if (stored < 0 || stored > 4) throw mv::Error(9, QStringLiteral("Subscript out of range"));
        optPTKP[stored]->setChecked(true);
    } else {
        for (QRadioButton* o : optPTKP) o->setEnabled(false);
        disable(txtFld[0]);
        for (int i = 0; i <= 4; ++i) Label1[i]->setEnabled(false);
    }
    // Working days belong to case 0. Elsewhere the box is disabled and days_ keeps its initial 0.
    if (iOptCase_ != 0) {
        disable(txtFld[1]);
        for (int i : {5, 6, 7}) Label1[i]->setEnabled(false);
    }

    // The boxes show the stored values.
    if (txtFld[0]->isEnabled()) txtFld[0]->setText(shown(dependants_));
    if (txtFld[1]->isEnabled()) txtFld[1]->setText(shown(days_));
    static_cast<mv::AmountBox*>(txtFld[2])->setValue(gross_);
    const char* rate = iOptCase_ == 0 ? "B15" : iOptCase_ == 1 ? "B65" : "B85";
    static_cast<mv::AmountBox*>(txtFld[3])->setValue(field(rate));
    static_cast<mv::AmountBox*>(txtFld[4])->setValue(field(iOptCase_ == 0   ? "B16"
                                                           : iOptCase_ == 1 ? "B66"
                                                                            : "B86"));
}

// With no option checked, status_ keeps its former value, which is 0 at the start.
void frmInputPTKP::pGetStatusPTKP() {
    for (int i = 0; i < 5; ++i)
        if (optPTKP[i]->isChecked()) {
            status_ = i;
            return;
        }
}

// The deduction depends on both status and dependants, so it is worked out anew here and also when
// the dependants box is left. It must precede pHitungPPh, which takes ptkpAmount_ as it stands.
void frmInputPTKP::statusChosen() {
    pGetStatusPTKP();
    ptkpAmount_ = slip_.pHitPTKP(ptkpPerson_, ptkpDependant_, dependants_, status_);
    pHitungPPh();
}

// Computes from the fields, not from the box texts, so callers store the new entry first. Without
// a result the previous tax_ stays on display and OK is disabled until a later computation
// succeeds. A result replaces a tax typed by hand, so changing the status, dependants, days or
// gross discards such a correction.
void frmInputPTKP::pHitungPPh() {
    const std::optional<double> tax =
        slip_.ptkpRowTax(iOptCase_, ptkpAmount_, gross_, days_,
                         shell().period(CodeSets::Article::PPh21).year.toInt(), ptkpPerson_);
    computed_ = tax.has_value();
    updateOk();
    if (tax) tax_ = *tax;
    static_cast<mv::AmountBox*>(txtFld[2])->setValue(gross_);
    static_cast<mv::AmountBox*>(txtFld[4])->setValue(tax_);
}

double frmInputPTKP::boxValue(int index) const {
    // toInt gives 0 for text it cannot read, including grouped digits such as "1.000". The checks
    // in leaveBox cap these entries at 3 and at the days of the month, so what it writes back has
    // no separator.
    if (index == 0 || index == 1) return txtFld[index]->text().trimmed().toInt();
    return number(static_cast<mv::AmountBox*>(txtFld[index])->enteredValue());
}

// Turns an emptied box into 0 before its value is read, so clearing an entry means zero, not an
// error.
void frmInputPTKP::commonLeave(int index) {
    pGetStatusPTKP();
    if (txtFld[index]->text().trimmed().isEmpty()) {
        if (auto* a = qobject_cast<mv::AmountBox*>(txtFld[index]))
            a->setValue(0.0);
        else
            txtFld[index]->setText(QStringLiteral("0"));
    }
}

// Takes over one box's entry and recomputes where the tax depends on it. A refused entry returns
// false before the matching field is changed, so the field keeps its last accepted value.
bool frmInputPTKP::leaveBox(int index) {
    if (!txtFld[index]->isEnabled()) return true;
    commonLeave(index);
    const double v = boxValue(index);
    switch (index) {
        case 0:
            dependants_ = static_cast<int>(v);
            // Too many dependants are corrected, not refused: after 5 is typed the message
            // appears, the box shows 3, and the computation goes on with 3.
            if (dependants_ > 3) {
                mv::info(QStringLiteral("Jumlah Tanggungan Maksimal Adalah 3 Orang"));
                dependants_ = 3;
            }
            txtFld[0]->setText(shown(dependants_));
            ptkpAmount_ = slip_.pHitPTKP(ptkpPerson_, ptkpDependant_, dependants_, status_);
            pHitungPPh();
            return true;
        case 1: {
            // The limit comes from the tax period, not from the slip date. For February 2009 it is
            // 28, so 28 is accepted and 29 is refused.
            const int days = QDate(shell().period(CodeSets::Article::PPh21).year.toInt(),
                                   shell().period(CodeSets::Article::PPh21).month.toInt(), 1)
                                 .daysInMonth();
            if (v > days) {
                mv::info(QStringLiteral("Maksimal Jumlah Hari Kerja Bulan Ini Adalah %1 Hari").arg(days));
                return false;
            }
            days_ = static_cast<int>(v);
            txtFld[1]->setText(shown(days_));
            pHitungPPh();
            return true;
        }
        case 2:
            gross_ = v;
            pHitungPPh();
            return true;
        case 3:
            if (v >= 100) {
                mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
                return false;
            }
            if (v < 0) {
                mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %"));
                return false;
            }
            pHitungPPh();
            return true;
        default: {
            const double g = mv::vb::Round(number(static_cast<mv::AmountBox*>(txtFld[2])->value()));
            // The tax must stay below the rounded gross, except that both may be zero. With a
            // gross of 5.000.000 a tax of 4.999.999 passes and 5.000.000 is refused. An accepted
            // value goes straight into tax_ without a recomputation, which would overwrite it.
            if ((g == 0 && v == 0) || g > v) {
                tax_ = v;
                static_cast<mv::AmountBox*>(txtFld[4])->setValue(tax_);
                return true;
            }
            mv::info(QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Penghasilan Bruto "));
            return false;
        }
    }
}

// Writes the fields, not the box texts, into the columns of the row the dialog was opened for.
// Working days are written for case 0 alone, and the displayed rate is not written here.
void frmInputPTKP::confirm() {
    if (!cmdOK->isEnabled()) return;
    switch (iOptCase_) {
        case 0:
            slip_.aOPTPTKP1(status_);
            slip_.aJMLTNGGN1(dependants_);
            slip_.aJMLHARIKERJA(days_);
            slip_.aB13(gross_);
            slip_.aB16(tax_);
            break;
        case 1:
            slip_.aOPTPTKP6(status_);
            slip_.aJMLTNGGN6(dependants_);
            slip_.aB63(gross_);
            slip_.aB66(tax_);
            break;
        default:
            slip_.aOPTPTKP8(status_);
            slip_.aJMLTNGGN8(dependants_);
            slip_.aB83(gross_);
            slip_.aB86(tax_);
            break;
    }
    // Runs after the setters so that the slip already holds the new gross and tax when it is
    // called.
    slip_.pHitPjk3302(1);
    accept();
}
