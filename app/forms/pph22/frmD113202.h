#pragma once
// The oil and gas SSP list of one commodity (frmD113202): the commodity
// chosen from the period's commodity headers, its rate, the collector's
// identity and the totals, and the commodity's SSPs in two sections, the
// final ones ("A. Final", collection 0) and the non-final ones ("B. Tidak
// Final", collection 1). Each section is read once per commodity load and
// then filtered, sorted and paged in memory; its own buttons start a new
// SSP, open the marked one or delete the marked ones (one action). A row's
// key is its NTPP and sequence. The close checks the collector's identity
// and the rate and stores them into the commodity's header.
//
// Who the collector is depends on the taxpayer: a collector ("Pemungut")
// is the collector itself, its identity shown; any other taxpayer names the
// collector here (typed NPWP or "Tabel &WP") and cannot print the list.

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "PartnerReceiver.h"

class CD113202;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class CheckListView;
class NpwpBox;
class RateBox;
class RecordBinding;
}  // namespace mv

class frmD113202 : public QWidget, public PartnerReceiver {
  public:
    explicit frmD113202(QWidget* parent = nullptr);
    ~frmD113202() override;

    // The rows each of the two lists keeps in sight, both lists at once.
    static constexpr int kRowsInSight = 3;

    QString partnerCode() const override { return QStringLiteral("D113202"); }
    void receivePartner(const PartnerPick& partner, Source source) override;

    // One SSP line of a section, as read.
    struct Line {
        QString npwp, name, ntpp;
        QDate date;
        double gross = 0, tax = 0, seq = 0;
    };
    // The lines a criterion and keyword let through (0 every line; 1 NPWP,
    // 2 name, 3 NTPP: the keyword taken literally, case ignored; an empty
    // keyword finds the empty fields), in the order of the sort column (2
    // NPWP, 3 name, 4 payment date, 7 NTPP) and direction (0 ascending);
    // equal keys keep the load order.
    static QList<int> matching(const QList<Line>& lines, int criterion, const QString& keyword,
                               int sortColumn, int direction);

  private:
    struct Section;

    void build();
    QWidget* buildSection(Section& s);
    void activate();
    void fillCommodityList();
    void loadCommodity();
    void sortBy(Section& s, int column);
    Section& other(const Section& s);

    void focusNpwp();
    bool checkCollectorNpwp();
    bool checkRate();
    void pickCollector();
    // The close's check of the collector and the rate; `quiet` shows nothing
    // and moves no focus.
    bool checkCollectorInfo(bool quiet);
    // The commodity's header as the boxes stand, inside the caller's action.
    bool saveCommodityHeader();
    QStringList headerBoxes() const;
    void closing();

    void newSsp(Section& s);
    void edit(Section& s);
    void remove(Section& s);
    void print();
    // Hands over to the input window of the section: the header stored when
    // its check passes, the input window opened, the list closed.
    void handOver(Section& s, double seq);
    std::optional<QString> storedForm(const Section& s, const Line& line) const;

    bool collector() const;
    QString commodity() const;
    int month() const;
    int year() const;
    int correction() const;

    std::unique_ptr<CD113202> list_;
    std::unique_ptr<Section> final_, notFinal_;
    mv::RecordBinding* binding_ = nullptr;
    mv::NpwpBox* mskNPWP_ = nullptr;
    QPushButton* cmdWP_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* address_ = nullptr;
    QComboBox* combo1_ = nullptr;
    mv::RateBox* rate_ = nullptr;
    QGroupBox* printMenu_ = nullptr;
    QRadioButton* optPrint_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QString shown_;  // the commodity loaded
    bool handingOver_ = false;
    QStringList loadedHeader_;  // the header boxes as the commodity loaded them
    bool loading_ = false;
};
