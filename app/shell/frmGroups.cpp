/*
 * Lets the user pick one group from a list in a modal dialog. FillList turns each record into an
 * entry that shows the name and carries the group code as hidden data. Every accepting path runs
 * pSelectGroup before accept, so the choice is stored by the time the dialog ends. Double-click
 * and Enter in the list also set a flag that the Ok button leaves alone.
 */
#include "frmGroups.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "mv/HelpService.h"
#include "mv/Vb.h"

namespace {

// Enter in the list chooses as a double-click does.
class GroupList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    // While this is empty, Enter gets the list's normal handling.
    std::function<void()> onEnter;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            // Returning here leaves the event accepted, so Enter does not travel on to the dialog.
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

}  // namespace

frmGroups::frmGroups(int helpContext, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGroups"));
    setWindowTitle(QStringLiteral("Group"));
    setModal(true);
    auto* list = new GroupList(this);
    lstGroup_ = list;
    lstGroup_->setObjectName(QStringLiteral("lstGroup"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdAction_0"));
    auto* close = new QPushButton(QStringLiteral("&Tutup"), this);
    close->setObjectName(QStringLiteral("cmdAction_1"));
    // Buttons in a dialog are auto-default and could be pressed by Enter; turning that off leaves
    // Enter to the list.
    ok->setAutoDefault(false);
    close->setAutoDefault(false);

    auto* top = new QVBoxLayout(this);
    top->addWidget(lstGroup_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    top->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        pSelectGroup();
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    const auto chooseAndSave = [this] {
        pSelectGroup();
        saveFollows_ = true;
        accept();
    };
    connect(lstGroup_, &QListWidget::itemDoubleClicked, this, chooseAndSave);
    list->onEnter = chooseAndSave;
    mv::Help::bindKey(this, helpContext);
}

void frmGroups::FillList(mv::Recordset rsList) {
    lstGroup_->clear();
    if (rsList.isNull()) return;
    for (rsList.moveFirst(); !rsList.eof(); rsList.moveNext()) {
        const QVariant name = rsList.value(QStringLiteral("URAIAN"));
        // Built with the list as parent, the entry appends itself and belongs to the list, so no
        // addItem is needed. A null name gives an entry with empty text.
        auto* entry = new QListWidgetItem(mv::vb::IsNull(name) ? QString() : name.toString(), lstGroup_);
        entry->setData(Qt::UserRole, rsList.value(QStringLiteral("KDGROUPS")).toString());
    }
}

void frmGroups::pSelectGroup() {
    QListWidgetItem* chosen = lstGroup_->currentItem();
    // The current item only marks the keyboard position and can be unselected, so both are tested.
    // Without a choice the pick is emptied, so an earlier one does not linger.
    if (!chosen || !chosen->isSelected()) {
        pick_ = {};
        return;
    }
    // Only the name is trimmed: "ADMIN " with code "01" is stored as "ADMIN" and "01".
    pick_ = {chosen->text().trimmed(), chosen->data(Qt::UserRole).toString()};
}
