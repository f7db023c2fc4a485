/*
 * Sends finished reports to the one installed Output, or to a RecordingOutput made on first use,
 * which runs previews and keeps their documents. Modal previews run at once, others from the event
 * loop; printing goes through the print sink.
 */
#include "mv/report/Output.h"

#include <QTimer>

#include "mv/MessageService.h"
#include "mv/report/PrintSink.h"

namespace mv::report {

namespace {
std::shared_ptr<Output>& installed() {
    static std::shared_ptr<Output> o;
    return o;
}
}  // namespace

Output& output() {
    if (!installed()) installed() = std::make_shared<RecordingOutput>();
    return *installed();
}

// Returns the former Output, so a caller can put it back later. After a null, output() makes a new
// RecordingOutput.
std::shared_ptr<Output> setOutput(std::shared_ptr<Output> o) {
    std::swap(installed(), o);
    return o;
}

void runPendingPreviews() {
    output().runPending();
}

bool printDocument(const Document& doc, bool withDialog) {
    QString error;
    bool noPrinter = false;
    PrintSink& sink = printSink();
    const bool ok =
        withDialog ? sink.printWithDialog(doc, &error, &noPrinter) : sink.print(doc, &error, &noPrinter);
    if (ok) return true;
    if (noPrinter)
        mv::msgBox(kNoPrinterMessage, mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
    else if (!error.isEmpty())
        mv::msgBox(error);
    return false;
}

bool Output::print(std::shared_ptr<Report> report) {
    if (!report) return false;
    return printDocument(report->run(), false);
}

void RecordingOutput::preview(std::shared_ptr<Report> report, Modality modality) {
    previews.append({std::move(report), modality, Document(), false});
    if (modality == Modality::Modal)
        runPending();
    else
        QTimer::singleShot(0, [] { runPendingPreviews(); });
}

void RecordingOutput::runPending() {
    for (Preview& p : previews) {
        if (p.ran) continue;
        // Set before the run, so a report that throws is not started again by the next call.
        p.ran = true;
        p.document = p.report->run();
    }
}

}  // namespace mv::report
