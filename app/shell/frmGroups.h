#pragma once
// The group picker of the user maintenance window ("Group"), shown modally.

#include <QDialog>
#include <QStringList>

#include "mv/Database.h"

class QListWidget;
class frmMaintainUser;

class frmGroups : public QDialog {
    Q_OBJECT
  public:
    explicit frmGroups(frmMaintainUser& owner, QWidget* parent = nullptr);

    // Lists the URAIAN of each group of `rsList` (KDGROUPS, URAIAN) in its
    // order, each with its code.
    void FillList(mv::Recordset rsList);

    QListWidget* lstGroup() const { return lstGroup_; }

  private:
    // The "Groups" box of the owner gets the chosen group's name and
    // iKDGROUP its code; with none chosen both are emptied.
    void pSelectGroup();

    frmMaintainUser& owner_;
    QListWidget* lstGroup_;
};
