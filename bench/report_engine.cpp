// Lays out a synthetic list of many rows (one growing field each) over many
// pages, then writes it as a PDF, and prints rows per second for both.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "mv/report/Report.h"

namespace {

// Feeds the layout engine rows made up on the fly. The layout has one repeating detail section;
// format() fills its fields and asks for another print until rows_ is reached. next_ is not set
// back, so an instance serves a single run.
class Rows : public mv::report::Report {
  public:
    // The field names No, Text, Amount and Page in the layout must match those used in format()
    // and beforePrint(). Text may grow, and the Rule line stretches with its section.
    explicit Rows(int rows)
        : Report(mv::report::Layout::parse(R"({"format": "morvane-layout/1", "name": "rptBench",
              "page": {"paper": "Legal", "margins": {"left": 1080, "top": 720, "right": 0, "bottom": 720}},
              "sections": [
                {"kind": "pageHeader", "height": 400, "controls": [["label", "Title", 0, 0, 4000, 285, "DAFTAR", ""]]},
                {"kind": "detail", "height": 285, "repeat": true, "controls": [
                  ["field", "No", 0, 0, 600, 285, "", ""],
                  ["field", "Text", 700, 0, 3000, 285, "", "", {"canGrow": true}],
                  ["field", "Amount", 4000, 0, 2000, 285, "", ""],
                  ["line", "Rule", 3800, 0, 3800, 285, "", "", {"stretch": true}]]},
                {"kind": "pageFooter", "height": 300, "controls": [["field", "Page", 0, 0, 2000, 285, "", ""]]}]})",
                                           QStringLiteral("bench"))),
          rows_(rows) {}

  protected:
    void format(mv::report::SectionEvent& e) override {
        // Returning without printAgain() ends the repetition: with 3 rows, the first three detail
        // calls fill the fields and the fourth returns here.
        if (e.section() != mv::report::SectionKind::Detail || next_ >= rows_) return;
        ++next_;
        field(QStringLiteral("No")).text = QString::number(next_);
        // Rows 3, 6, 9 and so on get the longer name, which exercises the growing field.
        field(QStringLiteral("Text")).text =
            next_ % 3 ? QStringLiteral("PENERIMA NOMOR %1").arg(next_)
                      : QStringLiteral("PENERIMA DENGAN NAMA YANG PANJANG SEKALI NOMOR %1").arg(next_);
        field(QStringLiteral("Amount")).text = QStringLiteral("1.234.567");
        e.printAgain();
    }
    void beforePrint(mv::report::SectionEvent& e) override {
        if (e.section() == mv::report::SectionKind::PageFooter)
            field(QStringLiteral("Page")).text = QString::number(e.pageNumber());
    }

  private:
    int rows_;
    int next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Keeps a platform chosen by the caller.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTextStream out(stdout);
    // Built before the timer starts, so parsing the layout is not measured.
    Rows report(rows);
    QElapsedTimer t;
    t.start();
    const mv::report::Document doc = report.run();
    const double layoutSec = t.nsecsElapsed() / 1e9;
    QTemporaryDir dir;
    // Restarted so that the PDF figure leaves out the layout and the making of the folder.
    t.restart();
    doc.writePdf(dir.filePath(QStringLiteral("bench.pdf")));
    const double pdfSec = t.nsecsElapsed() / 1e9;
    out << rows << " rows on " << doc.pageCount() << " pages\n"
        << "layout to a document: " << qRound(rows / layoutSec) << " rows/s\n"
        << "writing the PDF:      " << qRound(rows / pdfSec) << " rows/s\n";
    return 0;
}
