#pragma once
// Opens a work window by its form code: each window registers a factory
// when its library lands; a code without one opens nothing, and the caller
// acts as for an unknown code.
//
//   static mv::WindowRegistration r("F113201", [](QWidget* parent) {
//       return std::make_unique<FrmF113201>(parent); });

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QMdiArea;
class QWidget;

namespace mv {

class WindowRegistry {
  public:
    using Factory = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

    static void add(const QString& code, Factory factory);
    // Takes the factory of `code` out (empty when there was none), so a test
    // can put it back.
    static Factory remove(const QString& code);
    static bool contains(const QString& code);
    static QStringList codes();
    // The window of `code`, not yet shown, its wrapped captions kept whole
    // (keepCaptionsWhole); null for an unknown code.
    static std::unique_ptr<QWidget> create(const QString& code, QWidget* parent = nullptr);
    // Creates the window of `code` as a child window of `area`, places it
    // (childPosition) and shows it. Null for an unknown code.
    static QWidget* open(const QString& code, QMdiArea* area);
};

struct WindowRegistration {
    WindowRegistration(const QString& code, WindowRegistry::Factory factory) {
        WindowRegistry::add(code, std::move(factory));
    }
};

}  // namespace mv
