#pragma once
// The group picker of the user maintenance window ("Group"), shown modally.

#include <QDialog>
#include <QStringList>

#include "mv/Database.h"

class QListWidget;

class frmGroups : public QDialog {
    Q_OBJECT
  public:
    // The group the user took: its name and code, both empty when the list
    // was left without a choice.
    struct Pick {
        QString name;
        QString code;
    };

    explicit frmGroups(int helpContext, QWidget* parent = nullptr);

    // Lists the URAIAN of each group of `rsList` (KDGROUPS, URAIAN) in its
    // order, each with its code.
    void FillList(mv::Recordset rsList);

    QListWidget* lstGroup() const { return lstGroup_; }

    // After an accepted dialog: what was picked, and whether the pick was
    // made by Enter or a double click, after which the owner's save follows.
    const Pick& pick() const { return pick_; }
    bool saveFollows() const { return saveFollows_; }

  private:
    // Takes the chosen group, or none.
    void pSelectGroup();

    QListWidget* lstGroup_;
    Pick pick_;
    bool saveFollows_ = false;
};
