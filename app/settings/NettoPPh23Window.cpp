#include "NettoPPh23Window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ChildFrame.h"
#include "RateFields.h"
#include "ServiceListStore.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "frmMenu.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

// A line box's frame and inner margins, both sides together.
constexpr int kNameMargin = 16;
// The narrowest name column, and what the work area's own frame and a
// child's borders take of its width.
constexpr int kLeastNameWidth = 560;
constexpr int kFrameAllowance = 24;

using ServiceLists::List;

const QString kPrintout = QStringLiteral("JenisJasa");
const char* const kNetHeading = "Perkiraan Penghasilan Netto (%)";

const QList<NettoPPh23Window::Member> kMembers = {
    {"frmNettoPPh23", "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (SK. Orvenda No. Kep-170/PJ./2002)",
     List::Kep170, 21, 1, 2006, kNetHeading, false},
    {"frmNettoPPh23Per1782006",
     "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (Peraturan Orvenda No. PER-178/PJ./2006)", List::Per178,
     0, 1, 2007, kNetHeading, true},
    {"frmNettoPPh23Per702007",
     "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (Peraturan Orvenda No. Per-70/PJ./2007)", List::Per70, 21,
     9, 2007, kNetHeading, false},
    {"frmNettoPPh23PMK2442008", "Tarif REd Evuv Pasal 23 (Peraturan Velmara No. 244/PMK.03/2008)",
     List::Pmk244, 21, 1, 2009, "Tarif (%)", false},
};

const bool kRegistered = [] {
    for (const NettoPPh23Window::Member& m : kMembers)
        mv::WindowRegistry::add(QLatin1StringView(m.window), [&m](QWidget* parent) {
            return std::make_unique<NettoPPh23Window>(m, parent);
        });
    return true;
}();

double cents(double v) {
    return std::round(v * 100.0) / 100.0;
}

// A code or name: read-only on the tooltip background, still a Tab stop.
template <class Field = QLineEdit>
Field* shownField(QWidget* parent, const QString& name, Qt::Alignment align) {
    auto* e = new Field(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(align);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, Qt::blue);
    e->setPalette(p);
    return e;
}

// A name longer than its box is wrapped over as many lines as it needs, so
// that it reads whole without widening the window past the work area.
class NameField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // Sizes the box to the lines that `name` takes at `width`.
    void fitLines(int width, const QString& name) {
        setMinimumWidth(width);
        const int lines = textRect(width, name).height();
        const int single = QLineEdit::sizeHint().height();
        setFixedHeight(std::max(single, single - fontMetrics().height() + lines));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (fontMetrics().horizontalAdvance(text()) <= width() - kNameMargin) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        // Where a line box puts its text, its own two pixels of margin inside.
        const QRect inner =
            style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).adjusted(2, 0, -2, 0);
        const QRect lines = textRect(width(), text());
        const QRect box(inner.left(), (height() - lines.height()) / 2, inner.width(), lines.height());
        const bool marked = hasSelectedText();
        if (marked) p.fillRect(box, palette().color(QPalette::Highlight));
        p.setPen(palette().color(marked ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

  private:
    QRect textRect(int width, const QString& name) const {
        return fontMetrics().boundingRect(QRect(0, 0, width - kNameMargin, 100000),
                                          Qt::AlignLeft | Qt::TextWordWrap, name);
    }
};

// The width a window may take: the main window's work area, else the
// screen's free part.
int room(const QWidget* window) {
    if (frmMenu* menu = frmMenu::instance()) return menu->mdiArea()->viewport()->width();
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().width() : 1024;
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

const QList<NettoPPh23Window::Member>& NettoPPh23Window::members() {
    return kMembers;
}

NettoPPh23Window::NettoPPh23Window(const Member& member, QWidget* parent) : QWidget(parent), member_(member) {
    (void)kRegistered;
    setObjectName(QLatin1StringView(member.window));
    setWindowTitle(QString::fromLatin1(member.caption));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    const int n = ServiceLists::count(member.list);
    QList<QWidget*> pages;
    if (member.firstTabRows > 0) {
        SSTab1 = new QTabWidget(this);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        for (const char* caption : {"Bagian &1", "Bagian &2"}) {
            auto* page = new QWidget(SSTab1);
            SSTab1->addTab(page, QString::fromLatin1(caption));
            pages << page;
        }
        root->addWidget(SSTab1);
    } else {
        auto* page = new QWidget(this);
        pages << page;
        root->addWidget(page);
    }
    QList<QGridLayout*> grids;
    for (QWidget* page : pages) {
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, QStringLiteral("Kode Jasa")), 0, 0);
        grid->addWidget(heading(page, QStringLiteral("Nama Jasa")), 0, 1);
        grid->addWidget(heading(page, QString::fromLatin1(member.rateHeading)), 0, 2);
        grid->setColumnStretch(1, 1);
        grid->setVerticalSpacing(2);
        grids << grid;
    }
    const auto editing = [this] { return bUbah; };
    for (int i = 0; i < n; ++i) {
        const bool second = member.firstTabRows > 0 && i >= member.firstTabRows;
        QWidget* page = pages.at(second ? 1 : 0);
        const int row = (second ? i - member.firstTabRows : i) + 1;
        QLineEdit* code = shownField(page, QStringLiteral("txtKodeJasa_%1").arg(i), Qt::AlignCenter);
        code->setFixedWidth(70);
        NameField* name = shownField<NameField>(page, QStringLiteral("txtNamaJasa_%1").arg(i), Qt::AlignLeft);
        name->setMinimumWidth(kLeastNameWidth);
        const QByteArray rateName = "txtNetto_" + QByteArray::number(i);
        mv::RateBox* rate = RateFields::rateBox(page, rateName.constData());
        rate->setFixedWidth(110);
        grids.at(second ? 1 : 0)->addWidget(code, row, 0);
        grids.at(second ? 1 : 0)->addWidget(name, row, 1);
        grids.at(second ? 1 : 0)->addWidget(rate, row, 2, Qt::AlignHCenter);
        mv::Validation::enterMovesOn(code);
        mv::Validation::enterMovesOn(name);
        // Installed last, so seen first: Enter does nothing in the view state.
        for (QWidget* w :
             {static_cast<QWidget*>(code), static_cast<QWidget*>(name), static_cast<QWidget*>(rate)})
            w->installEventFilter(this);
        mv::Validation::attach(rate, [this, rate, editing] { return !editing() || check(rate); });
        txtKodeJasa << code;
        txtNamaJasa << name;
        txtNetto << rate;
    }
    for (QGridLayout* g : grids) g->setRowStretch(g->rowCount(), 1);

    auto* buttons = new QHBoxLayout;
    cmdCetak = mv::addButton(buttons, this, "cmdCetak", QStringLiteral("&Cetak"));
    cmdUbah = mv::addButton(buttons, this, "cmdUbah", QStringLiteral("&Ubah"));
    cmdSimpan = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    buttons->addStretch();
    cmdTutup = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    // "&Cetak" checks the rate being left like any other stop: Tab from the
    // last rate runs its check. Only closing, which drops the edit, does not.
    mv::Validation::setCausesValidation(cmdTutup, false);

    QList<QWidget*> order;
    if (SSTab1) order << SSTab1;
    if (member.ratesFirst) {
        for (mv::RateBox* r : txtNetto) order << r;
        order << cmdCetak << cmdUbah << cmdSimpan << cmdTutup;
        for (int i = 0; i < n; ++i) order << txtKodeJasa.at(i) << txtNamaJasa.at(i);
    } else {
        for (int i = 0; i < n; ++i) order << txtKodeJasa.at(i) << txtNamaJasa.at(i) << txtNetto.at(i);
        order << cmdCetak << cmdUbah << cmdSimpan << cmdTutup;
    }
    for (int k = 1; k < order.size(); ++k) setTabOrder(order.at(k - 1), order.at(k));

    // The name column is as wide as the longest name of the member's list
    // where the work area has the room; a longer name wraps in its row.
    int longest = kLeastNameWidth;
    for (int i = 1; i <= n; ++i)
        longest =
            std::max(longest, fontMetrics().horizontalAdvance(ServiceLists::GetNamaJasa(member.list, i)) +
                                  kNameMargin);
    const int besides = sizeHint().width() - kLeastNameWidth + kFrameAllowance;
    nameWidth_ = std::clamp(room(this) - besides, kLeastNameWidth, longest);
    for (int i = 0; i < n; ++i) fitName(i, ServiceLists::GetNamaJasa(member.list, i + 1));
    // The hints measured above are kept by the layouts until told.
    for (QWidget* c : findChildren<QWidget*>()) c->updateGeometry();
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();

    connect(cmdUbah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUbah_Click(); }); });
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdSimpan_Click(); }); });
    connect(cmdCetak, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdCetak_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });

    // The main window's own closing closes this window too: then nothing
    // opens in its place.
    if (frmMenu* menu = frmMenu::instance()) menu->installEventFilter(this);

    for (mv::RateBox* r : txtNetto) mv::setEntryLocked(r, true);
    cmdSimpan->setEnabled(false);
    cmdUbah->setEnabled(false);
    cmdCetak->setEnabled(mv::printingAvailable() && mv::canPrintAll({kPrintout}));
}

bool NettoPPh23Window::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

bool NettoPPh23Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frmMenu::instance()) {
        if (event->type() == QEvent::Close) {
            mainClosing_ = true;
            // A refused closing leaves this window open as it was.
            QTimer::singleShot(0, this, [this] { mainClosing_ = false; });
        }
        return false;
    }
    // A code or name Tab passed through shows its start again, not the end
    // where the selection left it.
    if (event->type() == QEvent::FocusOut) {
        auto* shown = static_cast<QLineEdit*>(watched);
        if (txtNamaJasa.contains(shown) || txtKodeJasa.contains(shown)) shown->setCursorPosition(0);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!bUbah && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) return true;
    // Tab from the last stop of "Bagian &1" goes on to the first code of
    // "Bagian &2", bringing its page forward (a hidden page is no Tab stop).
    const int last = member_.firstTabRows - 1;
    if (SSTab1 && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && last >= 0 &&
        (watched == txtNetto.at(last) || (!bUbah && watched == txtNamaJasa.at(last)))) {
        if (!mv::Validation::validate(static_cast<QWidget*>(watched))) return true;
        SSTab1->setCurrentIndex(1);
        txtKodeJasa.at(last + 1)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// No question: what was not saved is dropped. The rate settings window opens
// before this one goes, so the menus stay locked throughout.
void NettoPPh23Window::closeEvent(QCloseEvent* event) {
    if (!mainClosing_) mv::guarded([] { openWorkWindow(QStringLiteral("FrmSettingTarif")); });
    event->accept();
}

// Only the first activation loads and shows the view state: coming back
// from another window during an edit leaves the edit as it was.
void NettoPPh23Window::activated() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    load();
    setEditing(false);
    cmdUbah->setFocus();
}

void NettoPPh23Window::load() {
    mv::BusyCursor busy;
    const auto shown = ServiceListStore::load(mv::Connection::current(), member_.list);
    loaded_ = shown.has_value();
    if (!shown) return;
    for (int i = 0; i < txtNetto.size() && i < shown->fields.size(); ++i) {
        const ServiceListStore::Field& f = shown->fields.at(i);
        txtKodeJasa.at(i)->setText(f.code);
        txtNamaJasa.at(i)->setText(f.name);
        fitName(i, f.name);
        txtNamaJasa.at(i)->setCursorPosition(0);
        txtNamaJasa.at(i)->setToolTip(f.name);
        txtNetto.at(i)->setValue(f.percentage);
    }
}

// The name's box takes the lines of the name at the column's width.
void NettoPPh23Window::fitName(int i, const QString& name) {
    static_cast<NameField*>(txtNamaJasa.at(i))->fitLines(nameWidth_, name);
}

void NettoPPh23Window::setEditing(bool editing) {
    bUbah = editing;
    for (mv::RateBox* r : txtNetto) mv::setEntryLocked(r, !editing);
    // A list that could not be read is never saved over.
    cmdUbah->setEnabled(!editing && loaded_);
    cmdSimpan->setEnabled(editing && loaded_);
}

bool NettoPPh23Window::check(mv::RateBox* box) {
    if (box->isReadOnly()) return true;
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    const double rate = cents(box->value().toDouble());
    if (rate > 100) {
        mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        return false;
    }
    if (rate <= 0) {
        mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
        return false;
    }
    return true;
}

void NettoPPh23Window::cmdUbah_Click() {
    setEditing(true);
    if (SSTab1) SSTab1->setCurrentIndex(0);
    txtNetto.first()->setFocus(Qt::TabFocusReason);
}

void NettoPPh23Window::cmdSimpan_Click() {
    const mv::Answer a = mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                    mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (a != mv::Answer::Yes) {
        setEditing(false);
        cmdUbah->setFocus();
        return;
    }
    {
        mv::BusyCursor busy;
        QList<double> percentages;
        for (mv::RateBox* r : txtNetto) percentages << cents(r->value().toDouble());
        if (!ServiceListStore::save(mv::Connection::current(), member_.list, percentages))
            return;  // the one message was shown; the edit goes on
    }
    mv::info(QStringLiteral("Data Berhasil Disimpan"));
    setEditing(false);
    cmdTutup->setFocus();
}

void NettoPPh23Window::cmdCetak_Click() {
    auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    if (!out) return;
    out->pCetakSPT(mv::PrintRequest{shell().gNPWP, kPrintout, member_.month, member_.year,
                                    QStringLiteral("-"), 0, QString(), true, 1});
}
