/*
 * Asks for a commodity name and its percentage rate, checks both and hands them to CGeneralClass
 * to store. The opener sets the public fields after construction, and the first show copies them
 * into the boxes. From then on the boxes hold the truth: the checks run when a box is left, and
 * the OK handler reads the texts again. Only a successful store writes the values back to the
 * public fields, sets bOK_ and closes the dialog as accepted.
 */
#include "frmTambahKomoditi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CGeneralClass.h"
#include "frmTambahBursa.h"
#include "mv/ChildPlacement.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Validation.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// The rate as typed ("2,5"); nothing when it is no number.
std::optional<double> typedRate(const QString& text) {
    const QString t = text.trimmed();
    // A point is refused before parsing, so "2.5" gives nothing while "2,5" goes on to the parser.
    if (t.isEmpty() || t.contains(u'.')) return std::nullopt;
    return mv::stored::parseNumber(t);
}

// The shortest form of a rate of up to two decimals: "2,5", "2,57", "7".
QString shortest(double rate) {
    // 2.5 is formatted as "2,50" and cut to "2,5"; 10 gives "10,00", then "10,". The loop stops at
    // the comma, which keeps the zero of the 10, and the last step drops the comma.
    QString s = vb::Format(vb::RoundAsFormat(rate, 2), QStringLiteral("0.00"), vb::displayLocale());
    const QChar comma = vb::displayLocale().decimalPoint().at(0);
    while (s.endsWith(u'0') && s.contains(comma)) s.chop(1);
    if (s.endsWith(comma)) s.chop(1);
    return s;
}

void inform(const char* text) {
    mv::info(QString::fromUtf8(text));
}

}  // namespace

frmTambahKomoditi::frmTambahKomoditi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTambahKomoditi"));
    setWindowTitle(QStringLiteral("Input Komoditi Migas PPh Pasal 22"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setMinimumWidth(mv::twipsToPixels(4000));
    mv::KeyFilter::upperText(50, frmTambahBursa::refusedPunctuation()).apply(Text1_0);
    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setMaximumWidth(mv::twipsToPixels(900));
    mv::KeyFilter rate = mv::KeyFilter::amount(vb::displayLocale());
    rate.refused = QStringLiteral("-");
    // Five characters are enough for the largest accepted two-decimal rate, "99,99".
    rate.maxLength = 5;
    rate.apply(Text1_1);
    auto* l0 = new QLabel(QStringLiteral("Nama Komoditi:"), this);
    l0->setObjectName(QStringLiteral("Label1_0"));
    l0->setBuddy(Text1_0);
    auto* l1 = new QLabel(QStringLiteral("Tarif (%)"), this);
    l1->setObjectName(QStringLiteral("Label1_1"));
    l1->setBuddy(Text1_1);
    grid->addWidget(l0, 0, 0);
    grid->addWidget(Text1_0, 0, 1);
    grid->addWidget(l1, 1, 0);
    grid->addWidget(Text1_1, 1, 1, Qt::AlignLeft);
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = mv::addButton(buttons, this, "cmdOK", QStringLiteral("&Ok"));
    cmdCancel = mv::addButton(buttons, this, "cmdCancel", QStringLiteral("&Batal"));
    root->addLayout(buttons);

    // Without this, an empty or refused box would hold the user back from &Batal.
    mv::Validation::setCausesValidation(cmdCancel, false);
    mv::Validation::attach(Text1_0, [this] { return checkName(); });
    mv::Validation::attach(Text1_1, [this] { return checkRate(); });
    mv::Validation::enterMovesTo(Text1_0, Text1_1);
    mv::Validation::enterMovesTo(Text1_1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void frmTambahKomoditi::showEvent(QShowEvent* event) {
    // The opener sets bAdEdit and the values after construction, so the boxes can't be filled in
    // the constructor. filled_ limits this to the first show; a later show would otherwise
    // overwrite what the user typed.
    if (!filled_ && bAdEdit) {
        Text1_0->setText(strKomoditi);
        Text1_1->setText(shortest(dTarifKomoditi));
    }
    filled_ = true;
    QDialog::showEvent(event);
}

bool frmTambahKomoditi::checkName() {
    const QString name = Text1_0->text().trimmed();
    if (name.isEmpty()) {
        inform("Nama Komoditi Harus Diisi");
        return false;
    }
    // In change mode the commodity's own name is already stored, so looking it up would report it
    // as taken.
    if (name == strOldKomoditi) return true;
    const std::optional<bool> free = CGeneralClass().pKomoditiFree(name);
    if (!free) return false;  // its message was shown
    if (!*free) {
        inform("Nama Komoditi Tersebut Telah Terdaftar");
        return false;
    }
    return true;
}

bool frmTambahKomoditi::checkRate() {
    const std::optional<double> rate = typedRate(Text1_1->text());
    if (!rate) {
        mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
                   QStringLiteral("WARNING"));
        return false;
    }
    // The limits apply to the rounded rate: "0,004" becomes 0 and is refused, although the typed
    // number is above zero.
    const double shown = vb::RoundAsFormat(*rate, 2);
    if (shown <= 0) {
        inform("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %");
        return false;
    }
    if (shown >= 100) {
        inform("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        return false;
    }
    // The box takes the rounded rate, so "2,567" turns into "2,57" and the OK handler later reads
    // that.
    Text1_1->setText(shortest(shown));
    return true;
}

void frmTambahKomoditi::cmdOK_Click() {
    const QString name = Text1_0->text().trimmed();
    // Tested apart from the parse below, which gives nothing for an empty text too, so that an
    // empty box gets its own message.
    if (Text1_1->text().trimmed().isEmpty()) {
        inform("Tarif Harus Diisi");
        Text1_1->setFocus();
        return;
    }
    const std::optional<double> rate = typedRate(Text1_1->text());
    if (!rate || *rate <= 0) {
        inform("Tarif Harus Harus Lebih Besar Dari Nol %");
        Text1_1->setFocus();
        return;
    }
    if (*rate >= 100) {
        inform("Tarif Harus Harus Lebih Kecil Dari 100 %");
        Text1_1->setFocus();
        return;
    }
    // The rate goes in the stored number form, never as shown.
    if (!CGeneralClass().addKomoditi(name, mv::stored::numberText(*rate), bAdEdit, strOldKomoditi)) return;
    // Reached only after a successful store; after a failed one the dialog stays open with bOK_
    // still false. The opener can read the stored name and rate from these fields.
    strKomoditi = name;
    dTarifKomoditi = *rate;
    bOK_ = true;
    accept();
}
