#pragma once
// The monthly PPh 15 return (F113205): the rows carried in by the slips and
// PPh 24 entries, the seven rates typed here, the attachments ticked and
// counted, both dates, the save and the print (ReturnFooter). Every
// activation reads the stored return again into a new CF113205; closing
// asks nothing and stores nothing.

#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

#include "CF113205.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ReturnFooter;

namespace mv {
class RecordBinding;
}

class frmF113205 : public QWidget {
  public:
    static constexpr int kHelpContext = 10183;

    explicit frmF113205(QWidget* parent = nullptr);
    ~frmF113205() override;

    CF113205* returnObject() const { return ret_.get(); }

  private:
    void build();
    QLineEdit* box(const char* cell, int format, QWidget* parent);
    void wire();
    void activate();
    bool checkRate(int index);
    void refreshWords();
    void print();

    std::unique_ptr<CF113205> ret_;
    mv::RecordBinding* binding_ = nullptr;
    ReturnFooter* footer_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QList<QLabel*> codes_;
    QLineEdit* words_ = nullptr;
    QDateEdit* dtSetor_ = nullptr;
    QDateEdit* dtLapor_ = nullptr;
    QList<QCheckBox*> chk_;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    int month_ = 0, year_ = 0, corr_ = 0;
};
