#pragma once
// The lists of the PPh 22 import SSPs of the period: the SSPs a collector
// paid for importers, or a taxpayer that is no collector paid on its own
// imports with the collector it names (frmD113203), and the SSPs a taxpayer
// paid itself (frmDPPh22DbyrSdr). One window over the table of the twins.
// The list is read once per activation and then paged, searched and sorted
// in memory; from here the user starts a new SSP, opens the ticked one,
// deletes the ticked ones (one action) and prints the list.
//
// The import list of a taxpayer that is no collector keeps the collector's
// identity in its header: typed or picked here, checked and stored when the
// list closes (a close the user's own "&Tutup" may be refused by).

#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

#include "PartnerReceiver.h"
#include "SspInput22.h"

class CheckListPager;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class CheckListView;
class NpwpBox;
class RecordBinding;
}  // namespace mv

struct ImportSspListTable {
    const ssp22::SspTable& ssp;
    QString objectName;
    QString caption;
    int helpContext;
    QString entryWindow;
    QString listCode;  // the printout
    bool selfPaid;
};

class ImportSspListWindow : public QWidget, public PartnerReceiver {
  public:
    ImportSspListWindow(const ImportSspListTable& table, QWidget* parent = nullptr);
    ~ImportSspListWindow() override;

    QString partnerCode() const override { return table_.listCode; }
    void receivePartner(const PartnerPick& partner, Source source) override;

    // One line of the list as it was read.
    struct Line {
        double seq = 0;
        QString npwp, address, name, ntpp, remark;
        double gross = 0, tax = 0;
        QDate date;
    };
    // The sort keys: the line fields a header click orders by.
    enum class Key { Npwp, Name, Ntpp, Date };
    // The criteria: 0 every line, else the field whose text holds the
    // keyword (case ignored; an empty keyword: the field is empty).
    enum class Field { All, Npwp, Name, Address, Ntpp };
    // The lines a criterion lets through, in the key's order (descending:
    // `descending`), equal keys in the order read.
    static QList<int> matching(const QList<Line>& lines, Field field, const QString& keyword, Key key,
                               bool descending);

  private:
    void build();
    void activate();
    QStringList cells(const Line& line) const;
    void sortBy(int column);
    // The stored SSP's form for a line: the form code when exactly one stored
    // SSP matches, "" for none or several; nothing after a failed query.
    std::optional<QString> storedForm(const Line& line) const;

    bool checkCollectorNpwp();
    void pickCollector();
    void focusCollectorNpwp();
    // The collector's identity complete (a taxpayer that is no collector;
    // always for a collector). Tells why not.
    bool collectorInfoComplete(bool tell);
    // Stores the header's identity (no collector) as one action.
    bool storeHeader();
    // The header boxes as they stand (no collector), to tell a change.
    QStringList headerBoxes() const;
    void closing();
    void handOver(double seq);

    void newEntry();
    void edit();
    void remove();
    void print();

    int month() const;
    int year() const;
    int correction() const;
    QList<Field> criteria() const;
    QLineEdit* fld(int index) const { return fld_.value(index); }

    ImportSspListTable table_;
    bool collector_ = true;
    bool handingOver_ = false;
    QStringList loadedHeader_;  // the header boxes as the list loaded them
    QList<Line> lines_;
    Key key_ = Key::Npwp;
    bool descending_ = false;
    mv::RecordBinding* binding_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    mv::NpwpBox* mskNPWP_ = nullptr;
    QPushButton* cmdWP_ = nullptr;
    mv::CheckListView* lvFinal_ = nullptr;
    CheckListPager* pager_ = nullptr;
    QPushButton* cmdBaru_ = nullptr;
    QPushButton* cmdUbah_ = nullptr;
    QPushButton* cmdHapus_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QRadioButton* opt5_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};
