#pragma once
// The slip import's one call per imported PPh 23/26 slip row: the row added
// into the return of its period as one nested action.
//
//     switch (ImportAccumulation23::addRow(row, npwp, month, year, corr)) ...
//
// The row's layout is its width (68 columns: the 2009 file, 56: the older
// one); the stored return must be in that layout (CGeneralClass::IsNewSchema)
// or the row fails with Family2326::layoutMismatchText. A period without its
// return fails with Family2326::missingReturnText. Otherwise the return is
// loaded as stored (its line rates are not read again from the settings:
// each line keeps the rates of the slips it carries, as the slip window's
// save leaves it), totalled, the row is added by the class's member, and the
// return is totalled and stored. A failure
// leaves the return and the services list as they were, after its one
// message (recorded on the caller's ActionScope).

#include <QString>
#include <QStringList>
#include <memory>

namespace ImportAccumulation23 {

enum class Outcome {
    Added,
    // An attachment row (F113318: nothing loaded or stored), or a form code
    // that no member takes (the return stored as the sequence leaves it).
    NotAccumulated,
    Failed,
};

Outcome addRow(const QStringList& row, const QString& npwp, int month, int year, int correction);

// The same accumulation for a whole import inside one action: the return is
// loaded once (begin, after the header build), each row goes through the
// steps addRow takes between its load and its store (pHitPjk3203, the member
// of the row's form, pHitPjk3203) on the record in memory, and the return is stored once (finish). So is the
// services list: the members change it in memory (ImportRow23::HeldList), and finish stores it before the
// return. A failure is reported once (recorded on the caller's scope); the caller then rolls the action back.
class Batch {
  public:
    Batch(const QString& npwp, int month, int year, int correction);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    bool begin();
    Outcome add(const QStringList& row);
    bool finish();

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace ImportAccumulation23
