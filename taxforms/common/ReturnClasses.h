#pragma once
// The return class of a family, picked by article code ("21") or by return
// form code ("F113201"). The families of articles 4 and 23 register their
// 2009 layout under its own key ("F113204_2009", "F113203_2009") beside the
// older one's form code. The return set-up, the payment recount and the
// signer lookup reach a family's return only through this registry; each
// family registers its class when its library lands, and a code that nobody
// registered gives no object, which callers treat as an unknown code.
//
//     auto ret = ReturnClasses::instance().create(QStringLiteral("21"));
//     if (!ret) ...;                              // no such family
//     if (!ret->load(npwp, month, year, corr)) ...;
//
// Every member that can fail reports it through its result, after the
// message (recorded on the ActionScope when one is open).

#include <QDate>
#include <QString>
#include <optional>

#include "CellTable.h"
#include "mv/Database.h"
#include "mv/Registry.h"

class ReturnClass {
  public:
    virtual ~ReturnClass() = default;

    // The return form code ("F113201") and the tax-kind code ("111").
    virtual QString formCode() const = 0;
    virtual QString taxKind() const = 0;

    // Creates the return of a first submission's period with the headers of
    // its lists; `depositDate` is the first day of the month after the
    // period, `recorded` today.
    virtual bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                              const QString& address, const QDate& depositDate, const QDate& recorded) = 0;
    // The kind of agent ("Pemungut" or not), for a family whose new return
    // records it; the set-up passes it before createReturn.
    virtual void setAgentKind(const QString&) {}
    // The rates step of a new return, after its first total: the default
    // rates of the rate settings copied in. A family without rates has none.
    virtual bool defaultRates() { return true; }

    // Starts correction `correction` + 1 as a copy of `correction`, within
    // one NPWP or from the NPWP the agent had before a move to another tax
    // office.
    virtual bool copyCorrection(const QString& npwp, int month, int year, int correction) = 0;
    virtual bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month,
                                           int year, int correction) = 0;

    // Loads the stored return (an empty record when the period has none),
    // normalises and totals it, stores it.
    virtual bool load(const QString& npwp, int month, int year, int correction) = 0;
    virtual bool total() = 0;
    virtual bool store() = 0;
    // The loaded return record (shared: changes through it are the class's).
    virtual mv::Recordset record() const = 0;

    // The return's cell table; its attachment cells (cells::attach) give the
    // three cells below.
    virtual const cells::Table* cellTable() const { return nullptr; }

    // The cell that holds the number of attached payment documents, and that
    // number for the period: payment slips plus transfers of payment.
    virtual QString paymentCountCell() const { return attached(cells::Attached::Payments); }
    virtual std::optional<double> paymentDocuments(const QString& npwp, int month, int year) = 0;
    // The tick beside that cell.
    virtual QString paymentCountTickCell() const { return attached(cells::Attached::PaymentsTick); }

    // The attachment tick that names the proxy as the signer when set.
    virtual QString proxyTickCell() const { return attached(cells::Attached::Proxy); }
    // The cell that holds the date the return was reported.
    virtual QString reportDateCell() const { return QStringLiteral("TGL_LAPOR"); }

  private:
    QString attached(cells::Attached what) const {
        const cells::Table* table = cellTable();
        if (!table) qFatal("A return class without a cell table names no attachment cell");
        return QLatin1String(cells::attachedCell(*table, what));
    }
};

using ReturnClasses = mv::Registry<ReturnClass>;
