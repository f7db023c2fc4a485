#pragma once
// The correction copy of a family whose documents are kept in both stores,
// the document store and DAT_SSP_PPh22 (PPh 22, PPh 15): each half is one
// store::copyCorrection of that store's forms; the document store's half is
// also refused by a target that holds a row of the other store's forms, so a
// correction is never started over rows of either. The caller holds the
// ActionScope of the pair. Raises mv::Error.

#include <QString>
#include <QStringList>
#include <functional>

#include "mv/Database.h"

class CSPTBuilder;

namespace store {

struct TwoStoreCopy {
    QString sourceNpwp;
    QString targetNpwp;
    QString taxKind;
    int month = 0;
    int year = 0;
    int correction = 0;
    QString caption;  // "SPT Zuvu PPh Pasal 22"
    // The family's forms in the document store and in DAT_SSP_PPh22.
    QStringList storeForms;
    QStringList sspForms;
    // The number of a document being entered in each store, and whether a
    // form's documents of that number stay behind.
    QString storeProvisional;
    QString sspProvisional;
    std::function<bool(const QString& form, const QString& provisional)> leavesProvisional;
    // On a move, an NPWP item takes the new NPWP only where it holds the old.
    bool npwpWhenHeld = false;
};

// The half of the copy in DAT_SSP_PPh22 (`ssp`) or in the document store.
void copyHalf(const mv::Connection& connection, CSPTBuilder& builder, const TwoStoreCopy& copy, bool ssp);

}  // namespace store
