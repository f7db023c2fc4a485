#pragma once
// The two-chapter slip list window every family shares: the list header
// with its totals and two chapters of list lines, one above the other. Each
// chapter is read once per activation and then paged, searched and sorted in
// memory; only the rows of the current page are put into its view. From
// here the user opens one slip, deletes marked slips (one action) or prints
// slips or the list. What differs between the families (captions, columns,
// the list's load, which window opens a form code, how a slip is deleted,
// what prints) is the family's table.

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "mv/Database.h"
#include "mv/RecordBinding.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace mv {
class CheckListView;
}

class SlipListWindow;

struct SlipListTable {
    // What a list load hands to the window: false when the list could not be
    // read (the class has said why); the header record and the two chapters.
    struct Loaded {
        bool ok = false;
        mv::Recordset header;
        mv::Recordset lines[2];
    };
    struct Chapter {
        QString caption;
        QString listName;
        // The totals under the chapter's caption: field and box name.
        QString grossField, grossBox;
        QString taxField, taxBox;
        // The line's fields by name: NPWP, address, name, number, date,
        // gross, tax and the remark (none where the family keeps none).
        QStringList fields;
    };
    // A list whose columns after the NPWP are amounts alone (the broker
    // list): their line fields, shown in this order; the address field
    // follows the NPWP. Its totals are then these, labelled.
    QStringList amounts;
    struct Total {
        QString label, field, box;
    };
    QList<Total> totals;
    // How a marked slip fared in a delete.
    enum class Deleted { Done, Failed, PassedOver };

    QString objectName;
    QString caption;
    int helpContext = 0;
    // The article whose period, active flag and form-code lookup the list uses.
    int article = 21;
    Chapter chapters[2];
    // A list of one chapter (A) has no list B.
    int chapterCount = 2;
    // The line field that goes with the slip number into a row's key and to
    // removeKeyed (the exchange of a broker line).
    QString keyField;
    // The column titles after the tick column: "No.", the NPWP with the
    // address, name, number, date, gross, tax and, where the family keeps
    // one, the line's remark.
    QStringList titles;
    // Minimum widths in pixels of the tick column and each titled column (0:
    // the title's own); the NPWP column takes what the others leave.
    std::vector<int> widths;
    QString npwpSeparator = QStringLiteral("/");
    QStringList criteria;
    // The PPh 4(2) list shows the date before the number (the columns and
    // their sort keys swap places) and searches the date where the others
    // search the address.
    bool dateBeforeNumber = false;
    // A marked slip whose form is not one the commands handle (or cannot be
    // told) stops a delete with one message naming it; otherwise it is
    // passed over.
    bool unhandledStopsDelete = false;
    // Runs before a form code's window opens for a stored slip (the slip
    // window's variant in the shell).
    std::function<void(int chapter, const QString& formCode, const QString& number)> beforeOpen;
    // The print choices Opt_3 (chapter A's slips), Opt_4 (chapter B's) and
    // Opt_5 (the list itself, under listCode with the number "-").
    QString printCaptions[3];
    QString listCode;
    // The form codes each print choice prints; a choice is offered only when
    // every one of them has a printout (none given: printing is enough).
    QStringList printCodes[3];
    QString deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus?");
    // The chapter's rows (0 A, 1 B) of a form code that a command may act on.
    std::function<bool(int chapter, const QString& formCode)> handles;
    // The rows of a form code that a print of the chapter's slips prints;
    // none given: those the other commands act on.
    std::function<bool(int chapter, const QString& formCode)> prints;
    std::function<Loaded()> load;
    // The window a form code of a chapter opens; empty when none.
    std::function<QString(int chapter, const QString& formCode)> windowFor;
    // Deletes one slip inside the delete's ActionScope.
    std::function<Deleted(int chapter, const QString& formCode, const QString& number)> remove;
    // For a list keyed by keyField: deletes one slip with the key's item.
    std::function<Deleted(int chapter, const QString& formCode, const QString& number, const QString& item)>
        removeKeyed;
    // The agent's boxes above the chapters, "Pemotong Pajak :": box name and
    // header field of the NPWP, month, year, correction, name and address.
    struct Box {
        QString name, field;
    };
    Box agent[6];
    QString agentTitle = QStringLiteral("Pemotong Pajak :");
    QString npwpLabel = QStringLiteral("NPWP");
    // The boxes below the last chapter; gets the window's header-box maker.
    using BoxMaker = std::function<QLineEdit*(const QString& name, const QString& field,
                                              mv::RecordBinding::Format format)>;
    std::function<void(QWidget& window, QVBoxLayout& root, const BoxMaker& box)> bottom;
};

class SlipListWindow : public QWidget {
    Q_OBJECT
  public:
    SlipListWindow(SlipListTable table, QWidget* parent = nullptr);
    ~SlipListWindow() override;

    // Reads the list afresh: both chapters from the store, pages back to 1,
    // sort back to the slip number, no search, no marks.
    void activate();

  private:
    // One list line, as the chapter's record holds it, with the date's sort
    // key made when the line is read (the texts are their own keys).
    struct Line {
        QString npwp, address, name, number, remark;
        // The item of keyField that goes with the number.
        QString keyItem;
        QVariant date;
        QVariant gross, tax;
        // The amounts of a chapter of amounts alone.
        QVariantList amounts;
        bool dateNull = true;
        bool dateIsDateTime = false;
        QDateTime dateKey;
    };
    struct Section {
        int index = 0;
        bool isA = true;
        QList<Line> lines;
        // Every line in the order of sortCode and sortDirection, made when
        // either changes (-1: not made since the lines were read).
        QList<int> order;
        int orderCode = -1;
        int orderDirection = -1;
        // The lines of `order` that the filter lets through; made again only
        // when the order or the filter changes, so a page turn is a slice.
        QList<int> matching;
        // The row keys: the line of each row of the page shown.
        QList<int> pageLines;
        bool matchingMade = false;
        int matchingCriterion = 0;
        QString matchingKeyword;
        int page = 1;
        int pageSize = 100;
        int sortCode = 4;
        int sortDirection = 0;
        int criterion = 0;
        QString keyword;

        mv::CheckListView* list = nullptr;
        QLineEdit* txtData = nullptr;
        QLineEdit* txtPage = nullptr;
        QComboBox* cmbCari = nullptr;
        QLineEdit* txtCari = nullptr;
        QPushButton* cmdCari = nullptr;
        QCheckBox* chkAll = nullptr;
        QCheckBox* chkRange = nullptr;
        QLineEdit* rangeFrom = nullptr;
        QLineEdit* rangeTo = nullptr;
        QPushButton* firstLast[2] = {};
        QPushButton* prevNext[2] = {};
    };

    void buildUi();
    QWidget* buildSection(Section& s);
    QLineEdit* headerBox(const QString& name, const QString& field, mv::RecordBinding::Format format);
    void fillCriteria(Section& s);
    void setFilter(Section& s, int criterion, const QString& keyword);
    void sortLines(Section& s);
    void loadPage(Section& s);
    void reload(Section& s);
    int pageCount(const Section& s) const;
    void page(Section& s, int button, bool firstLast);
    bool checkPageSize(Section& s);
    void sortBy(Section& s, int column);

    void rowClicked(Section& s, int row);
    void selectAllClicked(Section& s);
    void rangeClicked(Section& s);
    void enableRange(Section& s, bool on);
    void normaliseRange(Section& s, QLineEdit* box);
    bool checkRangeTo(Section& s);
    void clearSelectionBoxes(QCheckBox* except = nullptr);
    void unmarkAll(Section& s);
    QList<int> marked(const Section& s) const;
    Section& other(const Section& s) { return &s == &a_ ? b_ : a_; }
    // The chapters the window has (list B only with two).
    QList<Section*> sections() {
        return table_.chapterCount > 1 ? QList<Section*>{&a_, &b_} : QList<Section*>{&a_};
    }
    bool amountsOnly() const { return !table_.amounts.isEmpty(); }
    // The line of a row of the page shown.
    const Line& lineOf(const Section& s, int row) const { return s.lines[s.pageLines[row]]; }

    void print();
    void remove();
    void edit();
    QString formCodeOf(const QString& number, bool* failed = nullptr) const;
    int month() const;
    int year() const;
    int correction() const;

    SlipListTable table_;
    Section a_;
    Section b_;
    mv::RecordBinding header_;
    QRadioButton* Opt[6] = {};
    QPushButton* cmdCetak = nullptr;
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
