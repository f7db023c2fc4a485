#pragma once
// The form record builder: stored rows to a typed form record by the form's
// schema (pBuildSPT), and the current record back to a form data text
// (pConvertToString).

#include <QString>
#include <QVariant>

#include "mv/Database.h"

class CSPTBuilder {
  public:
    CSPTBuilder() = default;
    // A builder for a run of many builds (an export): each reads its schema
    // through `cn` and looks for no data source again.
    explicit CSPTBuilder(mv::Connection cn) : cn_(std::move(cn)) {}

    // Identifies the object for diagnostics; nothing assigns it.
    QVariant ClassDebugID() const { return 0; }

    // One record per row of `rsSrcFld` from its current row on, left on the
    // last; no object when a DAT_FORM is Null or an item cannot be read.
    // The source stands after its last row afterwards.
    //
    // A save reads back the text the save before it wrote: each schema keeps
    // the last text it read and the last it wrote with the record each reads
    // as, and a row holding that very text gets the kept record instead of
    // reading it again: a copy of its own, or the kept values themselves
    // when no other record holds them (the keep then holds only what the
    // next join compares with). Nothing the record changes reaches the keep.
    mv::Recordset pBuildSPT(const QString& sNmFrm, mv::Recordset& rsSrcFld);

    // The form data text of the current record. Errors (no current record,
    // a value the text cannot hold) reach the caller.
    QString pConvertToString(const mv::Recordset& rsSrc);

    // How many texts this thread has read item by item: the keep is proven
    // by it, as a text it holds is not read again.
    static quint64 textsRead();

  private:
    mv::Connection cn_;
    mv::Recordset pFillFromDatForm(mv::Recordset rsNew, mv::Recordset& rsSrc);
};
