#pragma once
// What a printout does with its report: preview it or print it. A service
// like the message service: the program installs the window implementation
// (mv::installWidgetServices()), tests a recording one.
//
// preview() takes the report at once and runs it later, when the printout's
// entry has returned (runPendingPreviews(), called by the print dispatcher,
// else by a zero-time timer): the fill that follows the preview call is what
// the preview shows, and every preview keeps its own document.

#include <QList>
#include <memory>

#include "mv/report/Document.h"
#include "mv/report/Report.h"

namespace mv::report {

enum class Modality { Modeless, Modal };

class Output {
  public:
    virtual ~Output() = default;
    virtual void preview(std::shared_ptr<Report> report, Modality modality = Modality::Modeless) = 0;
    // Runs the report and prints it on the print sink; false (after one
    // message) when it could not be printed.
    virtual bool print(std::shared_ptr<Report> report);
    // Runs the queued previews and shows them.
    virtual void runPending() = 0;
};

Output& output();
std::shared_ptr<Output> setOutput(std::shared_ptr<Output> output);
void runPendingPreviews();

// Prints a document on the sink in force, with the one message of a
// failure; used by print() and by the preview's print button.
bool printDocument(const Document& doc, bool withDialog);

// Without windows: keeps each preview's document (tests, tools).
class RecordingOutput : public Output {
  public:
    void preview(std::shared_ptr<Report> report, Modality modality = Modality::Modeless) override;
    void runPending() override;
    struct Preview {
        std::shared_ptr<Report> report;
        Modality modality;
        Document document;
        bool ran = false;
    };
    QList<Preview> previews;
};

}  // namespace mv::report
