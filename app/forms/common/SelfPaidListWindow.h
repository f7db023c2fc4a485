#pragma once
// The lists of the self-paid payments of a period, one window over a table
// per list (the PPh 4(2) rent and construction lists, the PPh 15 shipping
// and airline list). The list is read once per activation and then paged,
// searched and sorted in memory; from here the user starts a new payment,
// opens the ticked one, deletes the ticked ones (one action) and prints the
// list.

#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>
#include <optional>

#include "SelfPaidEntry.h"
#include "forms/common/SelfPaidEntryWindow.h"

class CheckListPager;
class QDateEdit;
class QRadioButton;
class QLineEdit;
class QPushButton;

namespace mv {
class CheckListView;
class RecordBinding;
}  // namespace mv

struct SelfPaidListTable {
    const selfpaid::EntryTable& entry;
    SelfPaidPeriod period;
    QString objectName;
    QString caption;
    int helpContext;
    QString entryWindow;
    QString grossLabel;                                               // the header total of the gross
    QString grossTitle = QStringLiteral("Jumlah Penghasilan (Rp.)");  // the gross column
    // The view's width of "Tanggal SSP" and "NTPP" in twips.
    int dateTwips = 2000;
    int ntppTwips = 2500;
    QString headerTitle = QStringLiteral("Wajib Pajak :");
    QString taxLabel = QStringLiteral("Jumlah PPh");  // the header total of the tax
    QString taxTitle = QStringLiteral("Jumlah PPh (Rp.)");
    int taxTwips = 2500;
    const char* lineDate = "TGL_POTONG";  // the payment date of a line
    // The list is also its taxpayer's return (the trade-representative
    // list): the deposit and report dates of the header (dtTglSetor,
    // dtTglLapor, stored on leaving either while the return is open) and
    // the signer of the preview (optTTd_0 "Pejabat", optTTd_1 "Kuasa").
    bool returnHeader = false;
    QString helpPage{};  // a named help page instead of the context
};

class SelfPaidListWindow : public QWidget {
  public:
    SelfPaidListWindow(const SelfPaidListTable& table, QWidget* parent = nullptr);
    ~SelfPaidListWindow() override;

    // One line of the list as it was read.
    struct Line {
        double seq = 0;
        double gross = 0, tax = 0;
        QString detail, nttp;  // the location or the importer's name and address
        QDate date;
    };
    // The lines a criterion and keyword let through (0: every line; 1: those
    // whose NTPP holds the keyword, or an empty NTPP for no keyword), in the
    // order of the sort field (6 the NTPP, 5 the payment date) and direction
    // (0 ascending).
    static QList<int> matching(const QList<Line>& lines, int criterion, const QString& keyword, int sortField,
                               int direction);

  private:
    void build();
    void activate();
    QStringList cells(const Line& line) const;
    void sortBy(int column);
    std::optional<bool> stored(const Line& line) const;

    void newEntry();
    void edit();
    void remove();
    void print();
    void openEntry(double seq);
    bool saveHeaderDates();
    void showHelp();

    int month() const;
    int year() const;
    int correction() const;
    bool active() const;

    SelfPaidListTable table_;
    QList<Line> lines_;
    int sortField_ = 6;
    int direction_ = 0;
    mv::RecordBinding* binding_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    mv::CheckListView* lvFinal_ = nullptr;
    CheckListPager* pager_ = nullptr;
    QPushButton* cmdBaru_ = nullptr;
    QPushButton* cmdUbah_ = nullptr;
    QPushButton* cmdHapus_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QDateEdit* dtTglSetor_ = nullptr;
    QDateEdit* dtTglLapor_ = nullptr;
    QRadioButton* optPejabat_ = nullptr;
};
