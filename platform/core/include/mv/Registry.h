#pragma once
// Picks a class by a code (form code, article): classes of later parts of the
// system register a factory when they land; an unregistered code is simply
// absent, and callers act as they do for an unknown code.

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace mv {

template <typename Product, typename... Args>
class Registry {
  public:
    using Factory = std::function<std::unique_ptr<Product>(Args...)>;

    static Registry& instance() {
        static Registry r;
        return r;
    }
    void add(const QString& code, Factory f) { factories_.insert(code.toUpper(), std::move(f)); }
    // Takes the factory of `code` out (empty when there was none), so a test
    // can put it back after replacing it.
    Factory remove(const QString& code) { return factories_.take(code.toUpper()); }
    bool contains(const QString& code) const { return factories_.contains(code.toUpper()); }
    std::unique_ptr<Product> create(const QString& code, Args... args) const {
        auto it = factories_.constFind(code.toUpper());
        if (it == factories_.constEnd()) return nullptr;
        return (*it)(std::forward<Args>(args)...);
    }
    QStringList codes() const { return factories_.keys(); }

  private:
    QHash<QString, Factory> factories_;
};

// Registers at static-initialisation time: `static mv::Registration<R> r("F113201", factory);`
template <typename R>
struct Registration {
    Registration(const QString& code, typename R::Factory f) { R::instance().add(code, std::move(f)); }
};

}  // namespace mv
