#pragma once
// The row writers of the PPh 15 slip exchange file, registered with its
// 15-column title line under article "15" in SlipExportArticles: the three
// slips, the PPh 24 entries and the self-paid shipping and airline
// payments. Each raises mv::Error for a cell the record lacks.

#include <QString>
#include <QStringList>

#include "mv/Database.h"

QString pRowF113313(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113314(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113315(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowPPh24(const QString& formCode, const mv::Recordset& record, const QString& month,
                  const QString& year, int correction);
QString pRowFImblnPelPenLN(const QString& formCode, const mv::Recordset& record, const QString& month,
                           const QString& year, int correction);

// The cells of a slip's or entry's line from column 5 on, by its form code:
// a cell's name, a literal ("0", "1") or "" for an empty column.
QStringList slipRowCells15(const QString& formCode);

// The 15 titles joined by ";".
QString slipRowsTitle15();
