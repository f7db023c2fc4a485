#pragma once
// The lists of the self-paid payments of a period, one window over a table
// per list (the PPh 4(2) rent and construction lists, the PPh 15 shipping
// and airline list, the PPh 22 import SSP lists). The list is read once per activation and then paged,
// searched and sorted in memory; from here the user starts a new payment,
// opens the ticked one, deletes the ticked ones (one action) and prints the
// list.

#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "SelfPaidEntry.h"
#include "forms/common/SelfPaidEntryWindow.h"

class CheckListPager;
class QDateEdit;
class QLayout;
class QRadioButton;
class QLineEdit;
class QPushButton;

namespace mv {
class CheckListView;
class RecordBinding;
}  // namespace mv

class SelfPaidListWindow;

// What a list line holds, and the columns and searches name.
enum class SelfPaidListField {
    Detail,   // the rent's location, or the importer's name and address
    Npwp,     // the party's NPWP; its column shows it with the address
    Name,     // the party's name
    Address,  // the party's address
    Ntpp,
    Gross,
    Tax,
    Date,    // of the payment
    Remark,  // the remark or the import document's number
};

// A column of the list after the tick and "No."; the date and the NTPP at
// least as wide as their longest text, the amounts on the right. A header
// click on an NTPP, date, NPWP or name column orders the list by it.
struct SelfPaidListColumn {
    SelfPaidListField field;
    QString title;
    int twips;
};

// A search of the list: every line (no field) or those whose field holds
// the keyword (an empty keyword: whose field is empty).
struct SelfPaidListSearch {
    QString label;
    std::optional<SelfPaidListField> field;
};

// A family's own part of a list window, made with the window before its
// boxes (the PPh 22 import list's collector in the header).
class SelfPaidListPart {
  public:
    virtual ~SelfPaidListPart();
    // The NPWP of the header's first row; none: the list's bound box.
    virtual QLayout* npwpRow(QWidget* head);
    // At each activation, before the list is read.
    virtual void activating();
    // The header the list read, as the boxes show it.
    virtual void bound(const mv::Recordset& header);
    // After the activation: whether the part took the focus (else "&Tutup"
    // takes it).
    virtual bool focused();
    // Before the list closes for an entry window: false keeps the list.
    virtual bool handingOver();
};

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

    // The columns; none: (the detail,) gross, tax, "Tanggal SSP", "NTPP"
    // of the titles and widths above.
    QList<SelfPaidListColumn> columns{};
    int numberTwips = 1000;  // "No."
    // The columns at least as wide as their titles, the last one shown
    // taking the room they leave (else the detail takes it).
    bool lastColumnFills = false;
    const char* lineRemark = nullptr;  // the remark of a line
    // The searches; none: every line, or by "NTTP". The keyword found in
    // small or capital letters alike (else exactly as typed).
    QList<SelfPaidListSearch> searches{};
    bool searchIgnoresCase = false;
    SelfPaidListField sortedBy = SelfPaidListField::Ntpp;  // after each load
    // "T&ampilkan" shows the first page of what it finds; leaving the
    // range's first box puts it within the page's rows (else it is left as
    // typed).
    bool searchFromFirstPage = false;
    bool rangeFromChecked = true;
    // The tax total under the list beside this label, the header without
    // totals.
    QString totalBelow{};
    // "&Cetak" leads the commands; or the commands that change the list
    // stand in a row of their own, above this choice of printout (Opt_5)
    // and "&Cetak". "&Cetak" only while the list's printout can print.
    bool printFirst = false;
    QString printChoice{};
    bool printWhenPrintable = false;
    // The refusal of a deletion whose payment is gone; "%1" the NTPP.
    QString notFound = QStringLiteral("Data Dengan NTPP %1 Tidak Ditemukan");
    // A family's own list class: the header and lines of the period into
    // the records (else the shared self-paid list's).
    bool (*load)(const QString& npwp, int month, int year, int corr, mv::Recordset& header,
                 mv::Recordset& lines) = nullptr;
    // A family's own deletion of a stored payment, as one action (else the
    // shared entry's).
    bool (*deletePayment)(const QString& npwp, int month, int year, int corr, const QString& ntpp,
                          double seq) = nullptr;
    std::unique_ptr<SelfPaidListPart> (*part)(SelfPaidListWindow& list) = nullptr;
};

class SelfPaidListWindow : public QWidget {
  public:
    SelfPaidListWindow(const SelfPaidListTable& table, QWidget* parent = nullptr);
    ~SelfPaidListWindow() override;

    // One line of the list as it was read.
    struct Line {
        double seq = 0;
        double gross = 0, tax = 0;
        QString detail, npwp, name, address, ntpp, remark;
        QDate date;
    };
    // The lines a search lets through (no field: every line), in the order
    // of the key (descending: `descending`), equal keys in the order read.
    static QList<int> matching(const QList<Line>& lines, std::optional<SelfPaidListField> field,
                               const QString& keyword, Qt::CaseSensitivity cs, SelfPaidListField key,
                               bool descending);

    // What a family's part works with.
    QLineEdit* box(int index) const { return fld_.value(index); }
    mv::CheckListView* view() const { return lvFinal_; }
    QPushButton* printButton() const { return cmdCetak_; }
    QRadioButton* printChoice() const { return optPrint_; }
    int month() const;
    int year() const;
    int correction() const;
    bool active() const;

  private:
    void build();
    QList<SelfPaidListColumn> columns() const;
    QList<SelfPaidListSearch> searches() const;
    void activate();
    void read(const mv::Recordset& rs);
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

    SelfPaidListTable table_;
    QList<SelfPaidListColumn> columns_;
    std::unique_ptr<SelfPaidListPart> part_;
    QList<Line> lines_;
    SelfPaidListField key_ = SelfPaidListField::Ntpp;
    bool descending_ = false;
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
    QRadioButton* optPrint_ = nullptr;
    QDateEdit* dtTglSetor_ = nullptr;
    QDateEdit* dtTglLapor_ = nullptr;
    QRadioButton* optPejabat_ = nullptr;
};
