#pragma once
// The PPh 21/26 slip list window: the list header with its totals and the
// two chapters of the list, A (PPh 21 slips) and B (final PPh 21 and PPh 26
// slips), one above the other. Each chapter is read once per activation and
// then paged, searched and sorted in memory; only the rows of the current
// page are put into its view. From here the user opens one slip, deletes
// marked slips (one action) or prints slips or the list.

#include <QDateTime>
#include <QList>
#include <QVariant>
#include <QWidget>

#include "mv/RecordBinding.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class CheckListView;
}

class frmD113201 : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10052;

    explicit frmD113201(QWidget* parent = nullptr);
    ~frmD113201() override;

    // Reads the list afresh: both chapters from the store, pages back to 1,
    // sort back to the slip number, no search, no marks.
    void activate();

  private:
    // One list line, as the chapter's record holds it, with the date's sort
    // key made when the line is read (the texts are their own keys).
    struct Line {
        QString npwp, address, name, number;
        QVariant date;
        QVariant gross, tax;
        bool dateNull = true;
        bool dateIsDateTime = false;
        QDateTime dateKey;
    };
    struct Section {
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

    void print();
    void remove();
    void edit();
    QString formCodeOf(const QString& number, bool* failed = nullptr) const;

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
