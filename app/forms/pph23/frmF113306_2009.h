#pragma once
// The PPh 23 withholding slip in the layout of the periods from November
// 2008: dividends, interest, bond interest (its gross from the attachment),
// royalties and prizes at gross x tariff, rent of land-transport vehicles and
// other rent on an estimated net income, technical, management and
// consulting services, and three rows of other services whose kind is
// picked from the services list in force for the return's tax year.

#include <QList>
#include <QString>
#include <array>

#include "CF113306_2009.h"
#include "SlipFamily2326.h"

class QComboBox;
class QLabel;

class frmF113306_2009 : public PayeeSlipWindowOf<CF113306_2009, SlipFamily2326> {
  public:
    static constexpr int kHelpContext = 10098;

    explicit frmF113306_2009(QWidget* parent = nullptr);
    ~frmF113306_2009() override;

    // One income row: its boxes (-1: none) and cells.
    struct Row {
        const char* number;
        const char* caption;
        int gross, net, rate, tax;
        const char *grossCell, *netCell, *rateCell, *taxCell;
        int kind;  // the services-kind box of rows 8a to 8c, else -1
        bool rent;
    };

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    bool deleteProvisional(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QWidget* firstIncomeBox() const override;
    QString printCode() const override { return QStringLiteral("F113306"); }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Kind {
        QString code, name;
        double rate;
    };
    bool from2009() const;
    bool afterLoad();
    void fillKinds();
    bool applyKind(int row);
    bool checkBox(const Row& row, int box);
    bool checkTax(const Row& row);
    void set(const char* cell, const QVariant& value);
    double grossOf(const Row& row) const;

    std::array<QComboBox*, 3> kinds_{};
    QList<Kind> list_;
    bool filling_ = false;
};
