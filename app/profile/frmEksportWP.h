#pragma once
// Writes every partner into a partner table file that the user names. The
// file is written whole at the end, under a temporary name first and readable
// by its owner alone: a failed export leaves any earlier file of that name as
// it was.

#include <QWidget>
#include <memory>

#include "mv/Database.h"

class PartnerTable;
class QProgressBar;
class QPushButton;
class QTableWidget;

class frmEksportWP : public QWidget {
    Q_OBJECT
  public:
    explicit frmEksportWP(QWidget* parent = nullptr);
    ~frmEksportWP() override;

    const QString& fileName() const { return fileName_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void cmdLoad_Click();
    void cmdEksport_Click();
    void pPilihFileEkspor();

    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdEksport = nullptr;
    QTableWidget* lvView = nullptr;
    QProgressBar* pb = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

    std::unique_ptr<PartnerTable> connection_;
    mv::Recordset snapshot_;
    QString fileName_;
};
