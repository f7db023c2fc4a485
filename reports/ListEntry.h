#pragma once
// The one entry of the slip-list printouts (COutD113201, COutD113205): the
// list is loaded for the heading and signature, the profile read, the
// designer created (its sections load the list again for their rows), the
// preview opened before the fill or the print made after it, and everything
// released. A list that is not stored says so once, through its load; the
// preview then shows the bare form and the direct print prints nothing.
// A failure other than an empty value ends the entry: the preview keeps what
// was written, the direct print prints nothing.

#include <QtGlobal>
#include <functional>
#include <memory>

#include "mv/Database.h"
#include "mv/report/Report.h"

class FillRunner;

namespace listentry {

enum class Mode { Preview, Print };

struct List {
    qint16 article;  // of the signer and the reporting date
    // Creates and loads the list; false when it is not stored.
    std::function<bool()> load;
    // The loaded list's header record (NPWP, NMWP).
    std::function<mv::Recordset()> header;
    // Releases the list.
    std::function<void()> release;
    std::function<std::shared_ptr<mv::report::Report>(bool stored)> designer;
    // The tax-office lookup of a list addressed to its office, given the
    // code in digits 10 to 12 of the profile's NPWP; written after the date.
    std::function<void(const QString& code)> taxOffice = {};
    // The field that shows the header's name (the bank of the import SSP
    // list), and the list's own steps after the signing date, each a step
    // of the fill's runner.
    const char* nameField = "NMWP";
    std::function<void(FillRunner& step, mv::report::Report& r, const mv::Recordset& header)> more = {};
};

void run(Mode mode, qint16 iMsPjk, qint16 iThPjk, const List& list);

}  // namespace listentry
