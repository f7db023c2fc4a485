#pragma once
// The row writers of the PPh 23/26 slip exchange file, registered with both
// title lines under article "23" in SlipExportArticles: the 68 columns of a
// period whose return is in the 2009 layout, the 56 of the older one. Each
// raises mv::Error for a cell it cannot read.

#include <QString>
#include <QStringList>

#include "CodeSets.h"

#include "mv/Database.h"

QString pRowF113306(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113307(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113308(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113318(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113306_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction);
QString pRowF113307_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction);
QString pRowF113308_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction);
QString pRowF113318_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction);

// The cells of one kind's exchange row from column 5 on (position 4 on,
// counted from 0), as the writers above fill them: a cell name, "0" or ""
// where the kind has none. The slip import reads its rows by this table.
QStringList slipRowCells(const QString& formCode, CodeSets::Layout layout);
// The column of the older layout's line that holds a column of the 2009
// line (5 on); 0 for a column the older line leaves out.
int olderLayoutColumn(int column);
