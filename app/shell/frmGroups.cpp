#include "frmGroups.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frmMaintainUser.h"
#include "mv/HelpService.h"
#include "mv/Vb.h"

namespace {

// Enter in the list chooses as a double-click does.
class GroupList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    std::function<void()> onEnter;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

}  // namespace

frmGroups::frmGroups(frmMaintainUser& owner, QWidget* parent) : QDialog(parent), owner_(owner) {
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
        accept();
        owner_.saveButton()->setFocus();
    };
    connect(lstGroup_, &QListWidget::itemDoubleClicked, this, chooseAndSave);
    list->onEnter = chooseAndSave;
    mv::Help::bindKey(this, frmMaintainUser::kHelpContext);
}

void frmGroups::FillList(mv::Recordset rsList) {
    lstGroup_->clear();
    if (rsList.isNull()) return;
    for (rsList.moveFirst(); !rsList.eof(); rsList.moveNext()) {
        const QVariant name = rsList.value(QStringLiteral("URAIAN"));
        auto* entry = new QListWidgetItem(mv::vb::IsNull(name) ? QString() : name.toString(), lstGroup_);
        entry->setData(Qt::UserRole, rsList.value(QStringLiteral("KDGROUPS")).toString());
    }
}

void frmGroups::pSelectGroup() {
    QListWidgetItem* chosen = lstGroup_->currentItem();
    if (!chosen || !chosen->isSelected()) {
        owner_.groupsBox()->clear();
        owner_.iKDGROUP.clear();
        return;
    }
    owner_.groupsBox()->setText(chosen->text().trimmed());
    owner_.iKDGROUP = chosen->data(Qt::UserRole).toString();
}
