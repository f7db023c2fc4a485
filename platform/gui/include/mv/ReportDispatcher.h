#pragma once
// The one way a window prints: it creates the report dispatcher registered
// under "COutputPPh", hands it the stored document to print, and releases it
// when its print handler ends.
//
//     auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
//     if (out) out->pCetakSPT(request);
//
// The dispatcher lives in the report component, which registers it when it
// lands; until then the code is absent, and windows disable every print
// button and print option (`printingAvailable()`).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "mv/Registry.h"

namespace mv {

// The document to print, as the printout reloads it from the store.
struct PrintRequest {
    QString npwp;
    QString formCode;
    int month = 0;
    int year = 0;
    QString slipNumber = QStringLiteral("-");  // "-" for returns and lists
    int correction = 0;
    QString filter;       // strTemp: the commodity or stock exchange of some lists
    bool officer = true;  // bolPjbt
    int dateOption = 1;   // intTgl; the direct print ignores it

    friend bool operator==(const PrintRequest&, const PrintRequest&) = default;
};

class ReportDispatcher {
  public:
    virtual ~ReportDispatcher() = default;
    // The print preview of the stored document.
    virtual void pCetakSPT(const PrintRequest& request) = 0;
    // Straight to the printer: no preview, no printer dialog.
    virtual void pCetakSPTLNG(const PrintRequest& request) = 0;
    // Whether a document of `formCode`, passed as the windows pass it, has a
    // printout: a code without one prints nothing, so its print control is
    // not offered.
    virtual bool canPrint(const QString& formCode) const = 0;
};

using ReportDispatchers = mv::Registry<ReportDispatcher>;

inline const QString kReportDispatcherCode = QStringLiteral("COutputPPh");

// Whether a dispatcher is registered, so print controls can be enabled.
inline bool printingAvailable() {
    return ReportDispatchers::instance().contains(kReportDispatcherCode);
}

// Whether a print control that prints the documents of `formCodes` is
// offered: a dispatcher is registered and every code has a printout.
inline bool canPrintAll(const QStringList& formCodes) {
    if (!printingAvailable()) return false;
    const auto out = ReportDispatchers::instance().create(kReportDispatcherCode);
    if (!out) return false;
    for (const QString& code : formCodes)
        if (!out->canPrint(code)) return false;
    return true;
}

// Records every request (tests). While an `Installed` lives, "COutputPPh"
// creates recording dispatchers that all append to its one list; at its end
// the dispatcher registered before (or none) is back.
class RecordingReportDispatcher : public ReportDispatcher {
  public:
    struct Call {
        enum Kind { Preview, Direct } kind;
        PrintRequest request;
    };
    using Log = QList<Call>;

    // The answer of canPrint for a code; codes not told print.
    using Printable = QHash<QString, bool>;

    explicit RecordingReportDispatcher(std::shared_ptr<Log> log, std::shared_ptr<Printable> printable = {})
        : log_(std::move(log)), printable_(std::move(printable)) {}
    void pCetakSPT(const PrintRequest& request) override { log_->append({Call::Preview, request}); }
    void pCetakSPTLNG(const PrintRequest& request) override { log_->append({Call::Direct, request}); }
    bool canPrint(const QString& formCode) const override {
        return !printable_ || printable_->value(formCode, true);
    }

    class Installed {
      public:
        Installed() : previous_(ReportDispatchers::instance().remove(kReportDispatcherCode)) {
            ReportDispatchers::instance().add(kReportDispatcherCode, [log = calls_, printable = printable_] {
                return std::make_unique<RecordingReportDispatcher>(log, printable);
            });
        }
        ~Installed() {
            ReportDispatchers::instance().remove(kReportDispatcherCode);
            if (previous_) ReportDispatchers::instance().add(kReportDispatcherCode, previous_);
        }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

        const Log& calls() const { return *calls_; }
        // What canPrint answers for `formCode` from now on.
        void setCanPrint(const QString& formCode, bool can) { printable_->insert(formCode, can); }

      private:
        std::shared_ptr<Log> calls_ = std::make_shared<Log>();
        std::shared_ptr<Printable> printable_ = std::make_shared<Printable>();
        ReportDispatchers::Factory previous_;
    };

  private:
    std::shared_ptr<Log> log_;
    std::shared_ptr<Printable> printable_;
};

// Takes the registered dispatcher out while it lives, as before the report
// component has landed (tests of disabled print controls).
class NoReportDispatcher {
  public:
    NoReportDispatcher() : previous_(ReportDispatchers::instance().remove(kReportDispatcherCode)) {}
    ~NoReportDispatcher() {
        if (previous_) ReportDispatchers::instance().add(kReportDispatcherCode, previous_);
    }
    NoReportDispatcher(const NoReportDispatcher&) = delete;
    NoReportDispatcher& operator=(const NoReportDispatcher&) = delete;

  private:
    ReportDispatchers::Factory previous_;
};

}  // namespace mv
