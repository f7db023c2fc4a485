/*
 * Maintains users, their groups and each user's menu rights in one window with two outer tabs. On
 * "User / Grup" the chosen list type fills TVDATA, a selection there loads the locked fields, and
 * new or edit unlocks them for a save through cMenuUser. On "Hak Menu User" a catalogue item
 * dropped on a user grants a right and the Delete key revokes one. entry_, oldName_, oldGroupCode_
 * and iKDGROUP carry the state from selection to save. The click handlers run under mv::guarded,
 * and the filling flag keeps changes made by the program from being taken for clicks.
 */
#include "frmMaintainUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Shell.h"
#include "cMenuUser.h"
#include "frmGroups.h"
#include "mv/ChildPlacement.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const QString kInformasi = QStringLiteral("INFORMASI");
// What a drag out of the catalogue carries: the item's description.
const QString kCatalogueMime = QStringLiteral("application/x-morvane-menu-item");

// Data kept on tree items beside their text: the key that findKey compares, the user name and the
// group code. The last two are set only on rows of TVDATA, and a group row there has no name.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kGroupRole = Qt::UserRole + 2;

// Lets the registry build the window from its name, with the ownership going to the caller.
mv::WindowRegistration registration(QStringLiteral("frmMaintainUser"), [](QWidget* parent) {
    return std::make_unique<frmMaintainUser>(parent);
});

// The rights catalogue: dragging an item carries its description.
class CatalogueTree : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    QStringList mimeTypes() const override { return {kCatalogueMime}; }
    // Only the first dragged item travels, as UTF-8 text that eventFilter decodes the same way. It
    // carries the description and not the key because pGrantMenu is called with the description.
    // Without items the null keeps Qt from starting a drag.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        if (items.isEmpty()) return nullptr;
        auto* data = new QMimeData;
        data->setData(kCatalogueMime, items.first()->text(0).toUtf8());
        return data;
    }
};

// A database NULL becomes an empty string, so callers can test isEmpty alone. Keys are built from
// trimmed values so that a parent code finds its item despite blanks around it.
QString trimmedText(const QVariant& v) {
    return mv::vb::IsNull(v) ? QString() : v.toString().trimmed();
}

QTreeWidget* tree(QTreeWidget* t, const QString& name) {
    t->setObjectName(name);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    // Long menu names scroll sideways instead of being cut short, so that
    // items that differ only at their ends can be told apart.
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return t;
}

// The item belongs to no tree yet: the caller must add it to one or delete it.
QTreeWidgetItem* node(const QString& key, const QString& text) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    return item;
}

// Walks the whole tree and gives the first item with exactly this key, case included, or null. The
// two menu fills call it for each child row, so their cost grows with the square of the number of
// rows.
QTreeWidgetItem* findKey(QTreeWidget* t, const QString& key) {
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

}  // namespace

// Holds pointers to the window's controls and the filling flag. The controls belong to their Qt
// parents, so deleting this struct destroys none of them.
struct frmMaintainUser::Ui {
    QTabWidget* sstMaintainMenuUser;
    // "User / Grup"
    QComboBox* cbTypeUserGroups;
    QTreeWidget* TVDATA;
    QTabWidget* sstMaintainUser;
    // Used by index throughout: 0 login name, 1 password, 2 confirmation, 3 NIP_USER, 4 NM_USER, 5
    // ALAMAT, 6 KOTA, 7 the group's name.
    QLineEdit* txtField[8];
    QTabWidget* sstDetailUser;
    QPushButton* cmdDetail;
    QCheckBox* chkNonAktif;
    QLineEdit* txtNamaGroup;
    QListWidget* lvUserInGroup;
    // By index: 0 new, 1 edit, 2 save, 3 close, 4 delete. On screen, delete stands before close.
    QPushButton* cmdAction[5];
    // "Hak Menu User"
    QTreeWidget* Tv_Tavrin;
    QComboBox* cbTypeUser;
    QLabel* LblSelected;
    QTreeWidget* tvUserGroupList;
    QTreeWidget* tvListMenuUserGroup;
    QLabel* LblSelectedMenu;

    // Raised in pFillUserGroupTree and cbTypeUser_Click and lowered by a scope guard; while it is
    // true, the signal lambdas of the constructor do nothing.
    bool filling = false;  // the program is changing the trees or tabs
};

frmMaintainUser::frmMaintainUser(QWidget* parent) : QWidget(parent), ui_(new Ui) {
    setObjectName(QStringLiteral("frmMaintainUser"));
    setWindowTitle(QStringLiteral("Maintain User dan Hak Menu User"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ui& u = *ui_;

    auto* top = new QVBoxLayout(this);
    u.sstMaintainMenuUser = new QTabWidget(this);
    u.sstMaintainMenuUser->setObjectName(QStringLiteral("sstMaintainMenuUser"));
    top->addWidget(u.sstMaintainMenuUser, 1);

    // ---- Tab 0: "Hak Menu User" -------------------------------------------
    auto* rightsTab = new QWidget;
    auto* rightsLayout = new QGridLayout(rightsTab);
    auto* heading = new QLabel(QStringLiteral("Setting Hak Menu User"), rightsTab);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    rightsLayout->addWidget(heading, 0, 0, 1, 3);
    auto* instruction = new QLabel(
        QStringLiteral(
            "Untuk mengubah setting menu user, terlebih dahulu pilih User, kemudian tentukan hak menu "
            "dari User yang diinginkan (Click and Drag dari Daftar Menu Tavrin yang tersedia). Untuk "
            "menghapus hak menu user, pilih menu yang akan dihapus (pada Daftar Hak Menu User), kemudian "
            "tekan tombol delete."),
        rightsTab);
    instruction->setWordWrap(true);
    rightsLayout->addWidget(instruction, 1, 0, 1, 3);

    auto* catalogueBox = new QGroupBox(QStringLiteral("Daftar Menu Tavrin"), rightsTab);
    // The catalogue is the one tree built from CatalogueTree, since only its items are dragged
    // out.
    u.Tv_Tavrin = tree(new CatalogueTree(catalogueBox), QStringLiteral("Tv_Tavrin"));
    u.Tv_Tavrin->setDragEnabled(true);
    u.Tv_Tavrin->setDragDropMode(QAbstractItemView::DragOnly);
    (new QVBoxLayout(catalogueBox))->addWidget(u.Tv_Tavrin);
    rightsLayout->addWidget(catalogueBox, 2, 0, 2, 1);

    auto* usersBox = new QWidget(rightsTab);
    auto* usersLayout = new QVBoxLayout(usersBox);
    usersLayout->setContentsMargins(0, 0, 0, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Daftar"), usersBox));
    u.cbTypeUser = new QComboBox(usersBox);
    u.cbTypeUser->setObjectName(QStringLiteral("cbTypeUser"));
    typeRow->addWidget(u.cbTypeUser);
    typeRow->addWidget(new QLabel(QStringLiteral(":"), usersBox));
    u.LblSelected = new QLabel(usersBox);
    u.LblSelected->setObjectName(QStringLiteral("LblSelected"));
    typeRow->addWidget(u.LblSelected, 1);
    usersLayout->addLayout(typeRow);
    u.tvUserGroupList = tree(new QTreeWidget(usersBox), QStringLiteral("tvUserGroupList"));
    u.tvUserGroupList->setAcceptDrops(true);
    u.tvUserGroupList->viewport()->setAcceptDrops(true);
    // Drag and drop events arrive at the viewport and not at the tree, so the filter sits there.
    u.tvUserGroupList->viewport()->installEventFilter(this);
    usersLayout->addWidget(u.tvUserGroupList);
    rightsLayout->addWidget(usersBox, 2, 1);

    auto* heldBox = new QWidget(rightsTab);
    auto* heldLayout = new QVBoxLayout(heldBox);
    heldLayout->setContentsMargins(0, 0, 0, 0);
    auto* heldRow = new QHBoxLayout;
    heldRow->addWidget(new QLabel(QStringLiteral("Daftar Hak Menu User :"), heldBox));
    u.LblSelectedMenu = new QLabel(heldBox);
    u.LblSelectedMenu->setObjectName(QStringLiteral("LblSelectedMenu"));
    heldRow->addWidget(u.LblSelectedMenu, 1);
    heldLayout->addLayout(heldRow);
    u.tvListMenuUserGroup = tree(new QTreeWidget(heldBox), QStringLiteral("tvListMenuUserGroup"));
    // Key presses, unlike drops, go to the tree itself, which has the focus; here the filter waits
    // for Delete.
    u.tvListMenuUserGroup->installEventFilter(this);
    heldLayout->addWidget(u.tvListMenuUserGroup);
    rightsLayout->addWidget(heldBox, 2, 2);
    rightsLayout->setColumnStretch(0, 3);
    rightsLayout->setColumnStretch(1, 2);
    rightsLayout->setColumnStretch(2, 3);
    u.sstMaintainMenuUser->addTab(rightsTab, QStringLiteral("Hak Menu User"));

    // ---- Tab 1: "User / Grup" ---------------------------------------------
    auto* usersTab = new QWidget;
    auto* usersTabLayout = new QHBoxLayout(usersTab);
    auto* listColumn = new QVBoxLayout;
    auto* typeLine = new QHBoxLayout;
    typeLine->addWidget(new QLabel(QStringLiteral("User/ Groups :"), usersTab));
    u.cbTypeUserGroups = new QComboBox(usersTab);
    u.cbTypeUserGroups->setObjectName(QStringLiteral("cbTypeUserGroups"));
    // The item data, 1 for users and 2 for groups, is the list type that TVDATA_Click and
    // pFillUserGroupTree test. The positions passed to chooseListType are 0 and 1, so the two must
    // not be mixed up.
    u.cbTypeUserGroups->addItem(QStringLiteral("User"), 1);
    u.cbTypeUserGroups->addItem(QStringLiteral("Group"), 2);
    // Starts without a choice, so that the move to index 0 at the end of the constructor is a real
    // change.
    u.cbTypeUserGroups->setCurrentIndex(-1);
    typeLine->addWidget(u.cbTypeUserGroups, 1);
    listColumn->addLayout(typeLine);
    u.TVDATA = tree(new QTreeWidget(usersTab), QStringLiteral("TVDATA"));
    listColumn->addWidget(u.TVDATA, 1);
    usersTabLayout->addLayout(listColumn, 2);

    u.sstMaintainUser = new QTabWidget(usersTab);
    u.sstMaintainUser->setObjectName(QStringLiteral("sstMaintainUser"));
    usersTabLayout->addWidget(u.sstMaintainUser, 3);

    // Made without a parent; adding a box to a page's grid below gives it that page as its parent
    // and owner.
    for (int i = 0; i < 8; ++i) {
        u.txtField[i] = new QLineEdit;
        u.txtField[i]->setObjectName(QStringLiteral("txtField_%1").arg(i));
    }
    // No more than the login takes, or the account could never log in.
    for (int i : {0, 1, 2}) u.txtField[i]->setMaxLength(cMenuUser::kLongestEntry);
    for (int i : {1, 2}) {
        u.txtField[i]->setEchoMode(QLineEdit::Password);
        u.txtField[i]->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    auto* userPage = new QWidget;
    auto* userForm = new QGridLayout(userPage);
    const char* const topLabels[] = {"Nama Login", "Password", "Confirm Password"};
    for (int i = 0; i < 3; ++i) {
        userForm->addWidget(new QLabel(QLatin1StringView(topLabels[i]), userPage), i, 0);
        userForm->addWidget(u.txtField[i], i, 1);
    }
    u.sstDetailUser = new QTabWidget(userPage);
    u.sstDetailUser->setObjectName(QStringLiteral("sstDetailUser"));
    // Tab goes from the passwords straight on to the details: a stop on the
    // page tabs would swallow what the user types next. Ctrl+Tab and a click
    // still change the page.
    u.sstDetailUser->tabBar()->setFocusPolicy(Qt::ClickFocus);
    auto* detailPage = new QWidget;
    auto* detailForm = new QGridLayout(detailPage);
    const char* const detailLabels[] = {"Nomor Induk Pegawai", "Nama", "Alamat", "Kota", "Groups"};
    // The rows take the fields from 3 on: row 0 gets txtField[3], and row 4, "Groups", gets
    // txtField[7], with cmdDetail beside it.
    for (int i = 0; i < 5; ++i) {
        detailForm->addWidget(new QLabel(QLatin1StringView(detailLabels[i]), detailPage), i, 0);
        detailForm->addWidget(u.txtField[i + 3], i, 1);
    }
    u.cmdDetail = new QPushButton(QStringLiteral("....."), detailPage);
    u.cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
    detailForm->addWidget(u.cmdDetail, 4, 2);
    u.sstDetailUser->addTab(detailPage, QStringLiteral("Detail Informasi "));
    auto* optionPage = new QWidget;
    auto* optionLayout = new QVBoxLayout(optionPage);
    u.chkNonAktif = new QCheckBox(QStringLiteral("Non-Aktifkan User"), optionPage);
    u.chkNonAktif->setObjectName(QStringLiteral("chkNonAktif"));
    optionLayout->addWidget(u.chkNonAktif);
    auto* note =
        new QLabel(QStringLiteral("Cek pada kotak untuk menon-aktifkan seorang user, sehingga user tidak "
                                  "dapat melakukan login untuk sementara."),
                   optionPage);
    note->setWordWrap(true);
    optionLayout->addWidget(note);
    optionLayout->addStretch();
    u.sstDetailUser->addTab(optionPage, QStringLiteral("Option"));
    userForm->addWidget(u.sstDetailUser, 3, 0, 1, 2);
    u.sstMaintainUser->addTab(userPage, QStringLiteral("User"));

    auto* groupPage = new QWidget;
    auto* groupForm = new QGridLayout(groupPage);
    groupForm->addWidget(new QLabel(QStringLiteral("Nama Group"), groupPage), 0, 0);
    u.txtNamaGroup = new QLineEdit(groupPage);
    u.txtNamaGroup->setObjectName(QStringLiteral("txtNamaGroup"));
    groupForm->addWidget(u.txtNamaGroup, 0, 1);
    groupForm->addWidget(new QLabel(QStringLiteral("Daftar User Suatu Group"), groupPage), 1, 0, 1, 2);
    u.lvUserInGroup = new QListWidget(groupPage);
    u.lvUserInGroup->setObjectName(QStringLiteral("lvUserInGroup"));
    groupForm->addWidget(u.lvUserInGroup, 2, 0, 1, 2);
    u.sstMaintainUser->addTab(groupPage, QStringLiteral("Groups"));
    u.sstMaintainMenuUser->addTab(usersTab, QStringLiteral("User / Grup"));

    // ---- The row of action buttons ----------------------------------------
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* const captions[] = {"User &Baru", "&Ubah", "&Simpan", "&Keluar", "&Hapus"};
    // The order on screen, not by index: "&Hapus" (4) stands before "&Keluar" (3). Each button
    // passes its own index, so cmdAction_Click does not depend on this order.
    for (int i : {0, 1, 2, 4, 3}) {
        u.cmdAction[i] = new QPushButton(QLatin1StringView(captions[i]), this);
        u.cmdAction[i]->setObjectName(QStringLiteral("cmdAction_%1").arg(i));
        buttons->addWidget(u.cmdAction[i]);
        connect(u.cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }
    top->addLayout(buttons);

    // ---- Events --------------------------------------------------------------
    mv::onClick(u.cbTypeUserGroups, [this] {
        if (!ui_->filling) cbTypeUserGroups_Click();
    });
    connect(u.sstMaintainUser, &QTabWidget::currentChanged, this, [this] {
        if (!ui_->filling) sstMaintainUser_Click();
    });
    connect(u.sstMaintainMenuUser, &QTabWidget::currentChanged, this, [this] {
        if (!ui_->filling) sstMaintainMenuUser_Click();
    });
    // Listening to the selection rather than to mouse clicks loads a record when the user moves
    // with the arrow keys as well.
    connect(u.TVDATA, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!ui_->filling) TVDATA_Click();
    });
    connect(u.tvUserGroupList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!ui_->filling) tvUserGroupList_NodeClick();
    });
    mv::onClick(u.cbTypeUser, [this] {
        if (!ui_->filling) cbTypeUser_Click();
    });
    connect(u.cmdDetail, &QPushButton::clicked, this, [this] { cmdDetail_Click(); });
    mv::Help::bindKey(this, kHelpContext);

    setMinimumSize(mv::twipsToPixels(10500), mv::twipsToPixels(7200));

    // Loading: the "User / Grup" tab with the user list.
    {
        // Without the blockers these changes would run the tabs' Click handlers before a list type
        // has been chosen.
        QSignalBlocker b1(u.sstMaintainMenuUser), b2(u.sstMaintainUser), b3(u.sstDetailUser);
        u.sstMaintainMenuUser->setCurrentIndex(1);
        u.sstMaintainUser->setCurrentIndex(0);
        u.sstDetailUser->setCurrentIndex(0);
    }
    u.cbTypeUserGroups->setCurrentIndex(0);  // runs its Click
    mv::FormActivation::attach(this, [this] { activated(); });
}

// Frees only the struct of pointers; the controls are destroyed with the window as its children.
frmMaintainUser::~frmMaintainUser() {
    delete ui_;
}

// Shows the group's name only. The code that is saved lives in iKDGROUP, so whoever sets this box
// must set that member too.
QLineEdit* frmMaintainUser::groupsBox() const {
    return ui_->txtField[7];
}
QPushButton* frmMaintainUser::saveButton() const {
    return ui_->cmdAction[2];
}

// The inner page decides whether new, edit, save and delete work on a user or on a group.
bool frmMaintainUser::userTab() const {
    return ui_->sstMaintainUser->currentIndex() == 0;
}

// ---------------------------------------------------------------------------
// The window's frame

void frmMaintainUser::activated() {
    // Puts the window at rest, which drops an entry under way, and rebuilds the rights tab. The
    // catalogue is cleared first because pFillMenuTree only adds items.
    mv::guarded([&] {
        pSetButtons(true, true, true, false);
        pClearFields(true, true);
        pLockFields(true, true, true);
        ui_->Tv_Tavrin->clear();
        pFillMenuTree();
        {
            // The box is refilled with its signals blocked, and cbTypeUser_Click is then called
            // once by hand.
            QSignalBlocker block(ui_->cbTypeUser);
            ui_->cbTypeUser->clear();
            ui_->cbTypeUser->addItem(QStringLiteral("User"));
            ui_->cbTypeUser->setCurrentIndex(0);
        }
        cbTypeUser_Click();
    });
}

void frmMaintainUser::cmdAction_Click(int index) {
    // One guard for all the buttons: cmdNew, cmdEdit, cmdSave and cmdDelete have none of their
    // own.
    mv::guarded([&] {
        switch (index) {
            case 0:
                cmdNew();
                break;
            case 1:
                cmdEdit();
                break;
            case 2:
                cmdSave();
                break;
            case 3:
                // An unsaved entry is dropped without a question.
                if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                    sub->close();
                else
                    close();
                break;
            case 4:
                cmdDelete();
                break;
            default:
                break;
        }
    });
}

// The arguments run new, edit, delete, save, which is not the index order of cmdAction. The class
// uses two states: (true, true, true, false) at rest and (false, false, false, true) during an
// entry. Close is never disabled.
void frmMaintainUser::pSetButtons(bool bNew, bool bEdit, bool bDelete, bool bSave) {
    ui_->cmdAction[0]->setEnabled(bNew);
    ui_->cmdAction[1]->setEnabled(bEdit);
    ui_->cmdAction[4]->setEnabled(bDelete);
    ui_->cmdAction[2]->setEnabled(bSave);
}

// Empties the boxes only. The member list lvUserInGroup and the code in iKDGROUP are left to the
// callers.
void frmMaintainUser::pClearFields(bool bUser, bool bGroup) {
    if (bUser) {
        for (QLineEdit* box : ui_->txtField) box->clear();
        ui_->chkNonAktif->setChecked(false);
    }
    if (bGroup) ui_->txtNamaGroup->clear();
}

// The first two flags say which side bLocked is applied to; a false leaves that side as it was. So
// (true, false, false) unlocks the user fields and does not touch the group's box. The last line
// has to stay behind the loop, which would otherwise open field 7 with the others.
void frmMaintainUser::pLockFields(bool bUser, bool bGroup, bool bLocked) {
    if (bUser) {
        for (QLineEdit* box : ui_->txtField) mv::setEntryLocked(box, bLocked);
        ui_->chkNonAktif->setEnabled(!bLocked);
        ui_->cmdDetail->setEnabled(!bLocked);
    }
    if (bGroup) mv::setEntryLocked(ui_->txtNamaGroup, bLocked);
    // The group is only ever chosen in the picker.
    mv::setEntryLocked(ui_->txtField[7], true);
}

// Rebuilds TVDATA for a list type: "1" lists the users, any other value the groups. The inner page
// and the caption of the first button are changed to match.
void frmMaintainUser::pFillUserGroupTree(const QString& listType) {
    Ui& u = *ui_;
    u.filling = true;
    // Lowers the flag on an early return and on an exception too; left raised, it would make the
    // window ignore its lists and tabs from then on.
    const auto done = qScopeGuard([&u] { u.filling = false; });
    u.TVDATA->clear();
    const bool users = listType == QLatin1String("1");
    mv::Recordset rs;
    {
        // The store lives in this block only; the tree is filled from the recordset after the
        // store is gone.
        cMenuUser store(shell().gUserName);
        rs = users ? store.aListUser() : store.aListGroup();
    }
    {
        // The page follows the list type without running sstMaintainUser_Click, which would lead
        // back into this fill.
        QSignalBlocker block(u.sstMaintainUser);
        u.sstMaintainUser->setCurrentIndex(users ? 0 : 1);
    }
    u.cmdAction[0]->setText(users ? QStringLiteral("User &Baru") : QStringLiteral("&Group Baru"));
    // The heading has the key "U" or "G" in upper case, while the rows begin with a lower-case "u"
    // or "g". The case-sensitive comparisons in TVDATA_Click, cmdEdit and cmdDelete rely on this
    // to tell the heading from a record.
    auto* root = users ? node(QStringLiteral("U"), QStringLiteral("User"))
                       : node(QStringLiteral("G"), QStringLiteral("Group"));
    u.TVDATA->addTopLevelItem(root);
    root->setExpanded(true);
    // Without a recordset the tree shows its heading alone.
    if (rs.isNull()) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (users) {
            const QString name = trimmedText(rs.value(QStringLiteral("UNAME")));
            const QString group = trimmedText(rs.value(QStringLiteral("KDGROUP")));
            // User ANI of group 02 gets the key "uANI02". The parts cannot be taken apart again,
            // so name and group are stored in roles of their own.
            auto* item = node(QStringLiteral("u") + name + group, name);
            item->setData(0, kNameRole, name);
            item->setData(0, kGroupRole, group);
            root->addChild(item);
        } else {
            const QString code = trimmedText(rs.value(QStringLiteral("KDGROUPS")));
            // Code 07 gives the key "g07"; cmdEdit gets the code back by cutting off the first
            // character.
            auto* item = node(QStringLiteral("g") + code, trimmedText(rs.value(QStringLiteral("URAIAN"))));
            item->setData(0, kGroupRole, code);
            root->addChild(item);
        }
    }
}

void frmMaintainUser::pRefreshUserGroupTree() {
    // Hidden during the refill, so the rows are not drawn one by one. Going through the Click
    // handler also resets the fields, the buttons and entry_.
    ui_->TVDATA->hide();
    cbTypeUserGroups_Click();
    ui_->TVDATA->show();
}

// ---------------------------------------------------------------------------
// "User / Grup"

void frmMaintainUser::cbTypeUserGroups_Click() {
    // Choosing a list type drops any entry under way before the tree is refilled.
    mv::guarded([&] {
        pSetButtons(true, true, true, false);
        pClearFields(true, true);
        pLockFields(true, true, true);
        entry_ = Entry::New;
        pFillUserGroupTree(ui_->cbTypeUserGroups->currentData().toString());
    });
}

// Chooses a list type; choosing the one already shown refills as well.
static void chooseListType(QComboBox* box, int index, const std::function<void()>& click) {
    // Setting the index already shown emits no change, so the handler has to be called directly.
    // In the other case the change itself runs it; either way the list is filled once.
    if (box->currentIndex() == index)
        click();
    else
        box->setCurrentIndex(index);
}

void frmMaintainUser::sstMaintainUser_Click() {
    mv::guarded([&] {
        pSetButtons(true, true, true, false);
        pClearFields(true, true);
        pLockFields(true, true, true);
        ui_->lvUserInGroup->clear();
        // Page and list type are kept in step: page 0 goes with the users at index 0, page 1 with
        // the groups at index 1. The fill that follows sets the page with signals blocked, which
        // keeps the two from calling each other in a circle.
        chooseListType(ui_->cbTypeUserGroups, userTab() ? 0 : 1, [this] { cbTypeUserGroups_Click(); });
    });
}

void frmMaintainUser::sstMaintainMenuUser_Click() {
    mv::guarded([&] {
        const bool usersTab = ui_->sstMaintainMenuUser->currentIndex() == 1;
        // Index 3, the close button, is left out, so it stays visible on both tabs.
        for (int i : {0, 1, 2, 4}) ui_->cmdAction[i]->setVisible(usersTab);
        // Going back to "User / Grup" reloads nothing; the list and its fields are as they were
        // left.
        if (usersTab) return;
        ui_->tvUserGroupList->clear();
        ui_->tvListMenuUserGroup->clear();
        {
            QSignalBlocker block(ui_->cbTypeUser);
            // Blocked because cbTypeUser_Click is called right after and would otherwise run twice
            // when the index changes.
            ui_->cbTypeUser->setCurrentIndex(ui_->cbTypeUser->findText(QStringLiteral("User")));
        }
        cbTypeUser_Click();
    });
}

// Returns the fields to their locked, empty state whatever is selected, and then loads the record
// behind the row. Without a selection, or on the heading, they stay empty.
void frmMaintainUser::TVDATA_Click() {
    mv::guarded([&] {
        Ui& u = *ui_;
        pSetButtons(true, true, true, false);
        pClearFields(true, true);
        pLockFields(true, true, true);
        entry_ = Entry::New;
        QTreeWidgetItem* selected = u.TVDATA->currentItem();
        if (!selected) return;
        const QString key = selected->data(0, kKeyRole).toString();
        if (key == QLatin1String("U") || key == QLatin1String("G")) return;
        const int listType = u.cbTypeUserGroups->currentData().toInt();
        // Page and list type must agree before a row is read, since the roles on the row depend on
        // the type it was filled for.
        if (userTab() && listType == 1) {
            const QString code = selected->data(0, kGroupRole).toString();
            const QString name = selected->data(0, kNameRole).toString();
            mv::Recordset rs;
            {
                cMenuUser store(shell().gUserName);
                rs = store.aDetailUser(code, name);
            }
            // Kept for saveUser: an edit in which the group picker is not opened saves the user
            // with this code.
            iKDGROUP = code;
            if (rs.isNull() || rs.isEmpty()) return;
            // A NULL column empties its box instead of passing a NULL on to the text.
            const auto put = [&rs](QLineEdit* box, const char* column) {
                const QVariant v = rs.value(QLatin1StringView(column));
                box->setText(mv::vb::IsNull(v) ? QString() : v.toString());
            };
            put(u.txtField[0], "UNAME");
            put(u.txtField[3], "NIP_USER");
            put(u.txtField[4], "NM_USER");
            put(u.txtField[5], "ALAMAT");
            put(u.txtField[6], "KOTA");
            put(u.txtField[7], "URAIAN");
            // A stored password is never shown: both password boxes stay empty.
            u.chkNonAktif->setChecked(trimmedText(rs.value(QStringLiteral("UAKTIF"))) == QLatin1String("T"));
        } else if (!userTab() && listType == 2) {
            u.lvUserInGroup->clear();
            u.txtNamaGroup->setText(selected->text(0));
            mv::Recordset rs;
            {
                cMenuUser store(shell().gUserName);
                // The members are looked up by the group's name as the tree shows it, not by its
                // code.
                rs = store.aListUserInGroup(selected->text(0));
            }
            if (rs.isNull()) return;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                u.lvUserInGroup->addItem(trimmedText(rs.value(QStringLiteral("UNAME"))));
        }
    });
}

// Opens an empty entry on the current page. Only that page's fields are unlocked, and save is the
// only one of the four record buttons left enabled.
void frmMaintainUser::cmdNew() {
    Ui& u = *ui_;
    pSetButtons(false, false, false, true);
    entry_ = Entry::New;
    if (userTab()) {
        pClearFields(true, true);
        pLockFields(true, false, false);
        // Goes with the emptied group box: name and code are empty together until the picker sets
        // both.
        iKDGROUP.clear();
        u.txtField[0]->setFocus();
    } else {
        pClearFields(true, true);
        u.lvUserInGroup->clear();
        u.txtNamaGroup->clear();
        pLockFields(false, true, false);
        u.txtNamaGroup->setFocus();
    }
}

// Unlocks what TVDATA_Click has already loaded for the selected row; nothing is read from the
// database here. A heading counts as no selection.
void frmMaintainUser::cmdEdit() {
    Ui& u = *ui_;
    QTreeWidgetItem* selected = u.TVDATA->currentItem();
    const QString key = selected ? selected->data(0, kKeyRole).toString() : QString();
    if (!selected || key == QLatin1String("U") || key == QLatin1String("G")) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    pSetButtons(false, false, false, true);
    entry_ = Entry::Edit;
    // Taken before the user can type, because the name itself may be what changes; pUpdateUser
    // gets this one beside the new one.
    oldName_ = u.txtField[0]->text().trimmed();
    u.txtField[2]->clear();
    if (userTab()) {
        pLockFields(true, false, false);
        u.txtField[0]->selectAll();
        u.txtField[0]->setFocus();
    } else {
        pLockFields(false, true, false);
        oldName_ = u.txtNamaGroup->text().trimmed();
        // The key without its leading "g" is the group's code, so "g07" gives "07"; UpdateGroup is
        // called with it.
        oldGroupCode_ = key.mid(1);
        u.txtNamaGroup->selectAll();
        u.txtNamaGroup->setFocus();
    }
}

// Checks the entry and stores it as a new or a changed user, depending on entry_. False means that
// a check failed or the store did not save; cmdSave then leaves the entry open.
bool frmMaintainUser::saveUser() {
    Ui& u = *ui_;
    const QString name = u.txtField[0]->text().trimmed();
    // A changed user is held to the checks of a new one: no user without a
    // name or a group.
    if (name.isEmpty()) {
        mv::info(QStringLiteral("Invalid User Name !!!"));
        u.txtField[0]->setFocus();
        return false;
    }
    // The box is tested here, but what is stored is iKDGROUP; the picker and TVDATA_Click set the
    // two together.
    if (u.txtField[7]->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Invalid Group Name !!!"));
        return false;
    }
    const QString password = u.txtField[1]->text().trimmed();
    const QString confirmation = u.txtField[2]->text().trimmed();
    // "T" marks a disabled account and "A" an active one; TVDATA_Click ticks the box again for
    // "T".
    const QString state = u.chkNonAktif->isChecked() ? QStringLiteral("T") : QStringLiteral("A");
    // The date goes to the store as text with the day first, so the fifth of March begins with
    // 05/03.
    const QString today = mv::vb::Format(mv::clock().today(), QStringLiteral("DD/MM/YYYY"));
    cMenuUser store(shell().gUserName);
    if (entry_ == Entry::New) {
        // A new name must be free in every case, whereas an edit tests it only when the name
        // changes.
        if (!store.IsUserNameValid(u.txtField[0]->text())) {
            mv::info(QStringLiteral("User Name Is Already Exist. Try Another !!!"));
            u.txtField[0]->setFocus();
            return false;
        }
        if (password != confirmation) {
            mv::msgBox(QStringLiteral("Unconfirmed Password, Try Again !!!"), mv::Buttons::Ok,
                       mv::Icon::Critical, kInformasi);
            u.txtField[2]->setFocus();
            return false;
        }
        return store.pCreateUser(u.txtField[0]->text(), u.txtField[1]->text(), iKDGROUP,
                                 u.txtField[3]->text(), u.txtField[4]->text(), u.txtField[5]->text(),
                                 u.txtField[6]->text(), today, state);
    }
    // On an edit two empty boxes mean that no new password was typed, as the stored one is never
    // shown, so no confirmation is asked for. A typed password must match its confirmation.
    if (!password.isEmpty() && password != confirmation) {
        mv::msgBox(QStringLiteral("Unconfirmed Password, Try Again !!!"), mv::Buttons::Ok, mv::Icon::Critical,
                   kInformasi);
        u.txtField[2]->setFocus();
        return false;
    }
    // The name is tested only when it differs from the old one by more than case; otherwise the
    // user's own record could count as the name already taken. From "ani" to "ANI" goes through
    // without the test, from "ani" to "budi" does not.
    if (name.compare(oldName_, Qt::CaseInsensitive) != 0 && !store.IsUserNameValid(u.txtField[0]->text())) {
        mv::info(QStringLiteral("User Name Is Already Exist. Try Another !!!"));
        u.txtField[0]->selectAll();
        u.txtField[0]->setFocus();
        return false;
    }
    return store.pUpdateUser(u.txtField[0]->text(), u.txtField[1]->text(), iKDGROUP, u.txtField[3]->text(),
                             u.txtField[4]->text(), u.txtField[5]->text(), u.txtField[6]->text(), today,
                             state, oldName_);
}

// Stores the group's name as a new group or as a changed one; false keeps the entry open, as in
// saveUser.
bool frmMaintainUser::saveGroup() {
    Ui& u = *ui_;
    const QString name = u.txtNamaGroup->text().trimmed();
    if (name.isEmpty()) {
        mv::info(QStringLiteral("Invalid Group Name !!!"));
        return false;
    }
    cMenuUser store(shell().gUserName);
    if (!store.IsGroupNameValid(name)) {
        mv::msgBox(QStringLiteral("Group Name Is Already Exist!!!"), mv::Buttons::Ok, mv::Icon::Critical,
                   kInformasi);
        QApplication::beep();
        u.txtNamaGroup->setFocus();
        return false;
    }
    // A new group is created from its name alone. A changed one is named by the code cmdEdit took
    // from the tree key, because the name is the very thing that changes.
    return entry_ == Entry::New ? store.pCreateGroup(name) : store.UpdateGroup(oldGroupCode_, name);
}

// Asks first, then saves the page in view. A No drops the entry, while a failed save returns early
// and leaves fields and buttons as they are for another try.
void frmMaintainUser::cmdSave() {
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes) {
        // The entry is dropped and the user list shown, from either tab.
        {
            // The page is changed with signals blocked, so the list is refilled once by the call
            // below and not by sstMaintainUser_Click as well.
            QSignalBlocker block(ui_->sstMaintainUser);
            ui_->sstMaintainUser->setCurrentIndex(0);
        }
        chooseListType(ui_->cbTypeUserGroups, 0, [this] { cbTypeUserGroups_Click(); });
        closingStep();
        return;
    }
    if (userTab()) {
        if (!saveUser()) return;  // the entry stays, "&Simpan" enabled
        // Refills the list even though its type is already shown, so that a new or renamed user
        // appears.
        chooseListType(ui_->cbTypeUserGroups, 0, [this] { cbTypeUserGroups_Click(); });
    } else {
        if (!saveGroup()) return;
        mv::setEntryLocked(ui_->txtNamaGroup, true);
        entry_ = Entry::New;
        // Position 1 is the group list, so after saving a group the user stays among the groups.
        chooseListType(ui_->cbTypeUserGroups, 1, [this] { cbTypeUserGroups_Click(); });
    }
    entry_ = Entry::New;
    mv::info(QStringLiteral("Data Berhasil Disimpan"));
    closingStep();
}

// Ends an entry, saved or dropped: fields empty and locked, save disabled and the other buttons
// open. The tree is not touched, so the callers refill it first.
void frmMaintainUser::closingStep() {
    pLockFields(true, true, true);
    pSetButtons(true, true, true, false);
    pClearFields(true, true);
    pLockFields(true, true, true);
}

void frmMaintainUser::cmdDelete() {
    Ui& u = *ui_;
    QTreeWidgetItem* selected = u.TVDATA->currentItem();
    const QString key = selected ? selected->data(0, kKeyRole).toString() : QString();
    if (!selected || key == QLatin1String("U") || key == QLatin1String("G")) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    // The page is read once, so the question, the deletion and the clean-up all concern the same
    // kind of record.
    const bool users = userTab();
    if (mv::msgBox(users ? QStringLiteral("Apakah User Tersebut Akan Dihapus?")
                         : QStringLiteral("Apakah Grup Tersebut Akan Dihapus?"),
                   mv::Buttons::YesNo, mv::Icon::Question) != mv::Answer::Yes)
        return;
    bool deleted = false;
    {
        cMenuUser store(shell().gUserName);
        // The record is named by the field that TVDATA_Click filled from the selection, not by the
        // row itself.
        deleted = users ? store.pDeleteUser(u.txtField[0]->text().trimmed())
                        : store.pDeleteGroups(u.txtNamaGroup->text().trimmed());
    }
    // When the store did not delete, fields and list stay as they are and no success is reported.
    if (!deleted) return;
    pClearFields(true, true);
    pLockFields(true, true, true);
    u.txtField[2]->clear();
    // The refill comes after the deletion, so the removed row is gone from the tree when the
    // message appears.
    pRefreshUserGroupTree();
    if (!users) u.lvUserInGroup->clear();
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
}

// Lets the user choose the group in a modal picker. A cancelled picker changes nothing.
void frmMaintainUser::cmdDetail_Click() {
    mv::guarded([&] {
        mv::Recordset groups;
        {
            cMenuUser store(shell().gUserName);
            groups = store.aListGroup();
        }
        frmGroups picker(kHelpContext, this);
        picker.FillList(groups);
        if (picker.exec() != QDialog::Accepted) return;
        // Name and code are set together, here from the same pick. An accepted picker without a
        // choice empties both, and saveUser then refuses the entry for lack of a group.
        groupsBox()->setText(picker.pick().name);
        iKDGROUP = picker.pick().code;
        // Only the focus moves to the save button; the data is stored when the user presses it and
        // confirms.
        if (picker.saveFollows()) saveButton()->setFocus();
    });
}

// ---------------------------------------------------------------------------
// "Hak Menu User"

void frmMaintainUser::pFillMenuTree() {
    // Builds the catalogue in one pass, so the rows have to arrive with each parent before its
    // children: findKey sees only the items already added.
    Ui& u = *ui_;
    mv::Recordset rs = cMenuUser(shell().gUserName).aListMenu();
    if (rs.isNull()) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant parent = rs.value(QStringLiteral("MENU_PARENT"));
        auto* item = node(trimmedText(rs.value(QStringLiteral("MENU_CHILD"))),
                          rs.value(QStringLiteral("MENU_DESC")).toString());
        // Only a NULL parent makes a top-level item; any other value has to match the key of an
        // earlier row.
        if (mv::vb::IsNull(parent)) {
            u.Tv_Tavrin->addTopLevelItem(item);
            continue;
        }
        QTreeWidgetItem* owner = findKey(u.Tv_Tavrin, parent.toString().trimmed());
        // The item is in no tree yet, so it is deleted before the throw or it would leak. The rows
        // added before it stay in the catalogue.
        if (!owner) {
            delete item;
            throw mv::Error(mv::err::ItemNotFound, QStringLiteral("Element not found"));
        }
        owner->addChild(item);
    }
}

void frmMaintainUser::cbTypeUser_Click() {
    mv::guarded([&] {
        Ui& u = *ui_;
        // Clearing the list can change its selection, and the flag keeps that from running
        // tvUserGroupList_NodeClick in the middle of the fill.
        u.filling = true;
        const auto done = qScopeGuard([&u] { u.filling = false; });
        u.tvUserGroupList->clear();
        u.tvListMenuUserGroup->clear();
        u.LblSelected->clear();
        // With any other choice, or none, both lists stay empty.
        if (u.cbTypeUser->currentText() != QLatin1String("User")) return;
        mv::Recordset rs = cMenuUser(shell().gUserName).aListUserName();
        if (rs.isNull()) return;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The key uses the trimmed name, but the row shows the name as it was read, and
            // selectedUser passes that text back to the store.
            const QVariant name = rs.value(QStringLiteral("UNAME"));
            u.tvUserGroupList->addTopLevelItem(
                node(QStringLiteral("u") + trimmedText(name), name.toString()));
        }
    });
}

// In Qt an item can stay current after its selection is gone, so both are tested. An empty string
// means that no user is chosen.
QString frmMaintainUser::selectedUser() const {
    QTreeWidgetItem* item = ui_->tvUserGroupList->currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

void frmMaintainUser::tvUserGroupList_NodeClick() {
    mv::guarded([&] {
        if (ui_->cbTypeUser->currentText() != QLatin1String("User")) return;
        // When the selection is gone the label becomes empty, and the fill below leaves the rights
        // list empty too.
        ui_->LblSelected->setText(selectedUser());
        pFillHakMenuUser();
    });
}

// Shows the selected user's rights as a tree. The old rows go first, so without a user or a
// recordset nothing of the previous user remains.
void frmMaintainUser::pFillHakMenuUser() {
    Ui& u = *ui_;
    u.tvListMenuUserGroup->clear();
    const QString user = selectedUser();
    if (user.isEmpty()) return;
    mv::Recordset rs = cMenuUser(shell().gUserName).aListHakMenu(user);
    if (rs.isNull()) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString parent = trimmedText(rs.value(QStringLiteral("MENU_PARENT")));
        auto* item = node(trimmedText(rs.value(QStringLiteral("MENU_CHILD"))),
                          rs.value(QStringLiteral("MENU_DESC")).toString());
        // NULL and blank parents both make a top-level item here, since trimmedText turns either
        // into an empty string.
        if (parent.isEmpty()) {
            u.tvListMenuUserGroup->addTopLevelItem(item);
            continue;
        }
        // As in the catalogue, a parent must come before its children; a missing one stops the
        // fill with an error after the loose item is deleted.
        QTreeWidgetItem* owner = findKey(u.tvListMenuUserGroup, parent);
        if (!owner) {
            delete item;
            throw mv::Error(mv::err::ItemNotFound, QStringLiteral("Element not found"));
        }
        owner->addChild(item);
        owner->setExpanded(true);
    }
}

// Grants one menu item, named by its description, and refreshes the rights shown. The result
// starts as Failed, so an error inside the guard comes back as false; a right already held gives a
// message and false as well.
bool frmMaintainUser::grantRight(const QString& userName, const QString& menuDesc) {
    cMenuUser::GrantResult result = cMenuUser::GrantResult::Failed;
    mv::guarded([&] {
        result = cMenuUser(shell().gUserName).pGrantMenu(userName, menuDesc);
        if (result == cMenuUser::GrantResult::AlreadyHeld)
            mv::info(QStringLiteral("Menu Tersebut Sudah Ada"));
        // Runs after each outcome that did not throw, so the list follows the database even when
        // nothing was granted.
        pFillHakMenuUser();
    });
    return result == cMenuUser::GrantResult::Granted;
}

// Finds the user a drop at this point would serve, or null. eventFilter asks it while the drag
// moves and dropOnUsers when it ends, so the cursor and the effect agree. The position is in the
// viewport's coordinates, as itemAt expects.
QTreeWidgetItem* frmMaintainUser::dropTarget(const QPoint& pos) const {
    Ui& u = *ui_;
    if (u.cbTypeUser->currentText() != QLatin1String("User")) return nullptr;
    // On a user: that user. Beside the users: the selected one, if any.
    if (QTreeWidgetItem* under = u.tvUserGroupList->itemAt(pos)) return under;
    QTreeWidgetItem* current = u.tvUserGroupList->currentItem();
    return current && current->isSelected() ? current : nullptr;
}

// Does nothing when no user can be found for the position or the dragged text is empty.
void frmMaintainUser::dropOnUsers(const QPoint& pos, const QString& menuDesc) {
    QTreeWidgetItem* target = dropTarget(pos);
    if (!target || menuDesc.isEmpty()) return;
    // The user becomes the selected one, so that the rights shown are the
    // ones just granted.
    ui_->tvUserGroupList->setCurrentItem(target);
    // grantRight refills the rights list itself, which matters when the target was already
    // selected and no selection change came.
    grantRight(target->text(0), menuDesc);
}

// Revokes the right selected in the user's list. It is named by the description shown in the tree,
// as in granting; when the store does not revoke it, the list stays as it is.
void frmMaintainUser::pDeleteHakMenu() {
    QTreeWidgetItem* selected = ui_->tvListMenuUserGroup->currentItem();
    if (!selected) return;
    ui_->LblSelectedMenu->setText(selected->text(0));
    if (!cMenuUser(shell().gUserName).pRevokeMenu(selectedUser(), selected->text(0))) return;
    pFillHakMenuUser();
}

// Handles drops on the user list and the Delete key in the rights list. Returning true keeps the
// trees' own handling from running afterwards; other events go on to QWidget.
bool frmMaintainUser::eventFilter(QObject* watched, QEvent* event) {
    Ui& u = *ui_;
    if (watched == u.tvUserGroupList->viewport()) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
                auto* drag = static_cast<QDragMoveEvent*>(event);
                // Two conditions: the data has the catalogue's own format, and the drag, where it
                // has a source widget, started in Tv_Tavrin.
                const bool fromCatalogue = drag->mimeData()->hasFormat(kCatalogueMime) &&
                                           (!drag->source() || drag->source() == u.Tv_Tavrin);
                // The cursor says so where a drop would grant nothing.
                if (fromCatalogue && dropTarget(drag->position().toPoint()))
                    drag->acceptProposedAction();
                else
                    drag->ignore();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const bool fromCatalogue = drop->mimeData()->hasFormat(kCatalogueMime) &&
                                           (!drop->source() || drop->source() == u.Tv_Tavrin);
                // The origin is tested again at the drop. The position is not: dropOnUsers asks
                // dropTarget itself.
                if (!fromCatalogue) {
                    drop->ignore();
                    return true;
                }
                drop->acceptProposedAction();
                // Neither dropOnUsers nor pDeleteHakMenu has a guard around its whole body, so the
                // event filter supplies one at both calls.
                mv::guarded([&] {
                    dropOnUsers(drop->position().toPoint(),
                                QString::fromUtf8(drop->mimeData()->data(kCatalogueMime)));
                });
                return true;
            }
            default:
                break;
        }
    }
    if (watched == u.tvListMenuUserGroup && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Revoking needs a row and a user, and pDeleteHakMenu itself looks for the row. The key
        // press is used up either way and does not reach the tree.
        if (u.tvListMenuUserGroup->topLevelItemCount() > 0 && !selectedUser().isEmpty()) {
            mv::guarded([&] { pDeleteHakMenu(); });
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
