// morvane-layout-render LAYOUT OUT.pdf [--names]: renders a layout file as
// designed, for authoring and review; with --names every field shows its
// own name.

#include <QGuiApplication>
#include <QTextStream>

#include "mv/report/Report.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool names = args.removeAll(QStringLiteral("--names")) > 0;
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: morvane-layout-render LAYOUT OUT.pdf [--names]\n";
        return 2;
    }
    try {
        mv::report::Report report(args.at(0));
        if (names)
            for (auto& section : report.layout().sections)
                for (auto& c : section.controls)
                    if (c.kind == mv::report::ControlKind::Field) c.text = c.name;
        QString error;
        if (!report.run().writePdf(args.at(1), &error)) {
            err << error << '\n';
            return 1;
        }
    } catch (const mv::report::LayoutError& e) {
        err << e.description() << '\n';
        return 1;
    }
    return 0;
}
