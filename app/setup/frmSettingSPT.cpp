/*
 * Collects the choices for setting up a return on two tab pages and passes them to
 * SetingSPT::SetupSPT. activated() switches off articles that cannot be set up, and updateFinish
 * keeps the final button disabled until chosenArticle() finds a usable one. Moving on with
 * cmdLanjutkan_Click looks up the latest stored correction and proposes it on the second page.
 * cmdFinish_Click writes the mode and the form code to the shell before the set-up is called with
 * the wizard itself. The article options are tied to CodeSets::kFamilyRecords by position, and
 * each carries its article number as a property.
 */
#include "frmSettingSPT.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "CodeSets.h"
#include "DatePicker.h"
#include "MenuRights.h"
#include "ProductPicture.h"
#include "ReturnClasses.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10033;

// The object names of the article options, in the order of the family
// record (which gives their captions and articles).
constexpr const char* kOptionNames[] = {"Option5", "Option6", "Option7", "Option3", "Option4"};
// Name i belongs to record i. A record added without a name here stops the build instead of
// leaving an article without an option.
static_assert(std::size(kOptionNames) == CodeSets::kFamilyRecords.size());

// Every handler reports what went wrong and leaves the wizard as it is.
QLabel* picture(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(ProductPicture::pixmap(96, 96));
    l->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return l;
}

// The object name is what findChild looks for later, and name must be Latin-1. Auto-default is off
// so that Enter does not press a button merely because it is next in line.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1StringView(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Builds both pages, then sets the tab order, the checks on the correction, the proposed period
// and last the signals. No article is checked at the end of it.
frmSettingSPT::frmSettingSPT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSettingSPT"));
    setWindowTitle(QStringLiteral("Setting Surat Pemberitahuan (SPT) REd Evuv"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);
    ssTabNewWizard = new QTabWidget(this);
    ssTabNewWizard->setObjectName(QStringLiteral("ssTabNewWizard"));
    root->addWidget(ssTabNewWizard);

    // Page 0: what and which article.
    auto* page0 = new QWidget(ssTabNewWizard);
    auto* grid0 = new QGridLayout(page0);
    grid0->addWidget(picture(page0), 0, 0, 3, 1);
    auto* title = new QLabel(QStringLiteral("Setting SPT"), page0);
    QFont big = title->font();
    big.setBold(true);
    // Scales the heading from the current font, so a 10 point font gives 14 points and the heading
    // follows the system setting.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    grid0->addWidget(title, 0, 1);
    grid0->addWidget(new QLabel(QStringLiteral("Pajak Penghasilan Zuvu"), page0), 1, 1);

    auto* modes = new QGroupBox(page0);
    auto* modesLayout = new QVBoxLayout(modes);
    Option12 = new QRadioButton(QStringLiteral("Buat SPT &Baru"), modes);
    Option12->setObjectName(QStringLiteral("Option12"));
    Option13 = new QRadioButton(QStringLiteral("Buka SPT Yang &Ada"), modes);
    Option13->setObjectName(QStringLiteral("Option13"));
    modesLayout->addWidget(Option12);
    modesLayout->addWidget(Option13);
    // One of the two modes is selected from the start, so the user can go on without touching this
    // group.
    Option12->setChecked(true);

    auto* articles = new QGroupBox(page0);
    auto* articlesLayout = new QVBoxLayout(articles);
    // The group makes the article options exclude one another. The mode options are outside it and
    // have their own parent, so choosing an article does not clear the mode.
    auto* articleGroup = new QButtonGroup(this);
    const auto option = [&](const char* name, const QString& caption) {
        auto* o = new QRadioButton(caption, articles);
        o->setObjectName(QLatin1StringView(name));
        articleGroup->addButton(o);
        articlesLayout->addWidget(o);
        return o;
    };
    // Addresses of the member pointers, filled in the loop below. This list must keep the length
    // and order of kOptionNames and of the family records, or a member would point to the option
    // of another article.
    QRadioButton** const members[] = {&Option5, &Option6, &Option7, &Option3, &Option4};
    for (size_t i = 0; i < CodeSets::kFamilyRecords.size(); ++i) {
        // The caption and the article number come from the same record. The number is stored on
        // the button, so activated() and chosenArticle() can read it back without a second table.
        const CodeSets::Family& f = CodeSets::kFamilyRecords[i];
        *members[i] = option(kOptionNames[i], f.captions.setup);
        (*members[i])->setProperty("article", f.article);
    }
    auto* choices = new QHBoxLayout;
    choices->addWidget(modes);
    choices->addWidget(articles);
    grid0->addLayout(choices, 2, 1);

    auto* buttons0 = new QHBoxLayout;
    buttons0->addStretch();
    cmdLanjutkan = button("cmdLanjutkan", QStringLiteral("&Next"), page0);
    cmdCancelWizard = button("cmdCancelWizard", QStringLiteral("&Cancel"), page0);
    buttons0->addWidget(cmdLanjutkan);
    buttons0->addWidget(cmdCancelWizard);
    grid0->addLayout(buttons0, 3, 0, 1, 2);
    ssTabNewWizard->addTab(page0, QStringLiteral("&Jenis Pajak"));

    // Page 1: the period and the correction.
    auto* page1 = new QWidget(ssTabNewWizard);
    auto* grid1 = new QGridLayout(page1);
    grid1->addWidget(picture(page1), 0, 0, 3, 1);
    auto* hint =
        new QLabel(QStringLiteral("Tentukan Zuvu Pajak dan Tahun Pajak Yang Diinginkan. Untuk Zuvu Pajak "
                                  "Hanya Bila Anda Telah Memilih Jenis Pajak Penghasilan Zuvu"),
                   page1);
    hint->setWordWrap(true);
    grid1->addWidget(hint, 0, 1, 1, 2);
    DTPicker4 = new QDateEdit(page1);
    DTPicker4->setObjectName(QStringLiteral("DTPicker4"));
    DTPicker4->setLocale(mv::vb::displayLocale());
    DTPicker4->setDisplayFormat(QStringLiteral("MMMM - yyyy"));
    DatePicker::tabLeaves(DTPicker4);
    auto* periodLabel = new QLabel(QStringLiteral("Zuvu Pajak"), page1);
    periodLabel->setBuddy(DTPicker4);
    Text1 = new QLineEdit(page1);
    Text1->setObjectName(QStringLiteral("Text1"));
    mv::KeyFilter::digits(2).apply(Text1);
    Text1->setText(QStringLiteral("0"));
    Text1->setMaximumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto* correctionLabel = new QLabel(QStringLiteral("Pembetulan ke"), page1);
    correctionLabel->setBuddy(Text1);
    grid1->addWidget(periodLabel, 1, 1);
    grid1->addWidget(DTPicker4, 1, 2);
    grid1->addWidget(correctionLabel, 2, 1);
    grid1->addWidget(Text1, 2, 2, Qt::AlignLeft);
    grid1->setRowStretch(3, 1);
    auto* buttons1 = new QHBoxLayout;
    buttons1->addStretch();
    cmdBack = button("cmdBack", QStringLiteral("Bac&k"), page1);
    cmdCancelAll = button("cmdCancelAll", QStringLiteral("Canc&el"), page1);
    cmdFinish = button("cmdFinish", QStringLiteral("&Finish"), page1);
    buttons1->addWidget(cmdBack);
    buttons1->addWidget(cmdCancelAll);
    buttons1->addWidget(cmdFinish);
    grid1->addLayout(buttons1, 4, 0, 1, 3);
    ssTabNewWizard->addTab(page1, QStringLiteral("&Zuvu Pajak"));

    // The option order follows the records, not the numbers in the names. On the second page Tab
    // goes from the correction straight to "&Finish", although "Bac&k" and "Canc&el" stand before
    // it on the screen.
    setTabOrder(Option12, Option13);
    setTabOrder(Option13, Option5);
    setTabOrder(Option5, Option6);
    setTabOrder(Option6, Option7);
    setTabOrder(Option7, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, cmdLanjutkan);
    setTabOrder(cmdLanjutkan, cmdCancelWizard);
    setTabOrder(DTPicker4, Text1);
    setTabOrder(Text1, cmdFinish);
    setTabOrder(cmdFinish, cmdBack);
    setTabOrder(cmdBack, cmdCancelAll);

    // The correction: empty becomes "0"; Enter, like Tab, moves on to "&Finish".
    mv::Validation::attach(Text1, [this] {
        // A blank entry is repaired and not refused: it becomes "0" and the check reports success,
        // so the user is not held in the box.
        if (Text1->text().trimmed().isEmpty()) Text1->setText(QStringLiteral("0"));
        return true;
    });
    mv::Validation::enterMovesTo(Text1, cmdFinish);
    // These buttons go back or give up, so the correction need not be checked first.
    for (QPushButton* b : {cmdCancelWizard, cmdCancelAll, cmdBack})
        mv::Validation::setCausesValidation(b, false);

    // The wizard proposes the month before the current one.
    const QDate today = mv::clock().today();
    // Goes to the first of the month before stepping back, so the day never has to be adjusted to
    // a shorter month. On 31 March 2010 this gives 1 February 2010, and in January 2010 it gives 1
    // December 2009.
    DTPicker4->setDate(QDate(today.year(), today.month(), 1).addMonths(-1));
    ssTabNewWizard->setCurrentIndex(0);

    connect(cmdLanjutkan, &QPushButton::clicked, this,
            [this] { mv::guarded([this] { cmdLanjutkan_Click(); }); });
    // A double click on a tab does the same as "&Next", whichever tab was hit. A single click just
    // changes the page and looks up no correction.
    connect(ssTabNewWizard->tabBar(), &QTabBar::tabBarDoubleClicked, this,
            [this](int) { mv::guarded([this] { cmdLanjutkan_Click(); }); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { mv::guarded([this] { showFirstPage(); }); });
    connect(cmdCancelWizard, &QPushButton::clicked, this, [this] { mv::guarded([this] { closeWizard(); }); });
    connect(cmdCancelAll, &QPushButton::clicked, this, [this] { mv::guarded([this] { closeWizard(); }); });
    connect(cmdFinish, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdFinish_Click(); }); });
    // Each article option re-evaluates the final button, as choosing one is what makes it usable.
    for (QRadioButton* o : {Option3, Option4, Option5, Option6, Option7})
        mv::onClick(o, [this] { mv::guarded([this] { updateFinish(); }); });
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });
    mv::Help::bindKey(this, kHelpContext);
    // With no article chosen yet this leaves "&Finish" disabled.
    updateFinish();
}

bool frmSettingSPT::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Runs when the window is activated and works out which articles may be chosen. The loop only ever
// disables options, so it comes after the shared call and narrows what that call has set.
void frmSettingSPT::activated() {
    mCommon::SetArticleOptions(this);
    // An article whose return class has not come with this build cannot be
    // set up.
    const ReturnClasses& classes = ReturnClasses::instance();
    for (const char* name : kOptionNames) {
        auto* o = findChild<QRadioButton*>(QLatin1StringView(name));
        if (!o) continue;
        const int article = o->property("article").toInt();
        const bool registered = CodeSets::holdsAnyLayout(classes, SetingSPT::formCodeOf(article));
        // Two conditions must hold for an option to stay usable: a registered layout for its form
        // code and an article that is offered. Failing either one is enough to disable it.
        if (!registered || !CodeSets::isOffered(article)) o->setEnabled(false);
    }
    // A checked option may just have been disabled, and then it no longer counts as chosen, so the
    // button state has to be worked out again.
    updateFinish();
}

// Returns the article of the first option that is both checked and enabled. A checked but disabled
// option counts as no choice and gives 0. Hiding the first page does not change the answer, so
// this also works from the second page.
int frmSettingSPT::chosenArticle() const {
    for (const char* name : kOptionNames) {
        const auto* o = findChild<QRadioButton*>(QLatin1StringView(name));
        if (o && o->isChecked() && o->isEnabled()) return o->property("article").toInt();
    }
    return 0;
}

QDate frmSettingSPT::period() const {
    return DTPicker4->date();
}

QString frmSettingSPT::correctionText() const {
    return Text1->text();
}

void frmSettingSPT::showFirstPage() {
    ssTabNewWizard->setCurrentIndex(0);
}

void frmSettingSPT::closeWizard() {
    mv::CloseQuery::closeWindow(this);
}

void frmSettingSPT::updateFinish() {
    // Without an article the set-up would have nothing to set up.
    cmdFinish->setEnabled(chosenArticle() != 0);
}

// Moves on even when no article is chosen; that is checked at "&Finish". The period is the one in
// the picker at the time of the call.
void frmSettingSPT::cmdLanjutkan_Click() {
    const QDate p = period();
    ssTabNewWizard->setCurrentIndex(1);
    DTPicker4->setFocus(Qt::OtherFocusReason);  // the button pressed is now hidden
    // Page 1 proposes the latest stored correction of the period shown now;
    // a failed lookup leaves the box as it was.
    const std::optional<QVariant> latest = SetingSPT::LatestCorrection(
        shell().gNPWP, SetingSPT::formCodeOf(chosenArticle()), p.month(), p.year());
    if (!latest) return;
    // A successful lookup has two outcomes. Null becomes "0", and a number is shown as it is: a
    // latest correction of 2 puts "2" in the box, not 3.
    Text1->setText(mv::vb::IsNull(*latest) ? QStringLiteral("0") : QString::number(mv::vb::CInt(*latest)));
}

// The mode and the form code are written to the shell first because the set-up is started right
// after them. The article is tested again here, so the method does not depend on the button having
// been disabled.
void frmSettingSPT::cmdFinish_Click() {
    Shell& s = shell();
    if (Option12->isChecked())
        s.gSetupMode = QStringLiteral("New");
    else if (Option13->isChecked())
        s.gSetupMode = QStringLiteral("Open");
    else
        return;
    const int article = chosenArticle();
    if (article == 0) return;
    s.gKdForm = SetingSPT::formCodeOf(article);
    // Kept as the last statement, because a completed set-up closes this wizard and nothing here
    // should use it afterwards.
    SetingSPT::SetupSPT(*this);
}

namespace {
// Registers the window under its name together with the factory that builds it for a given parent.
const mv::WindowRegistration kSettingSPT(QStringLiteral("frmSettingSPT"), [](QWidget* parent) {
    return std::make_unique<frmSettingSPT>(parent);
});
}  // namespace
