#pragma once
// The row writers of the PPh 22 slip exchange file, registered with its
// 39-column title line under article "22" in SlipExportArticles: the three
// collection slips and the four SSP inputs. The agent kind passed to the
// oil and gas and collected-import writers chooses the party of items 5 to
// 7: the collected party for the collector, the collecting party for any
// other kind. Each raises mv::Error for a cell the record lacks.

#include <QString>
#include <QStringList>

#include "mv/Database.h"

QString pRowF113303(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113304(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113305(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowPPh22MigasFinal(const QString& formCode, const mv::Recordset& record, const QString& month,
                            const QString& year, int correction, const QString& agentKind);
QString pRowPPh22MigasTdkFinal(const QString& formCode, const mv::Recordset& record, const QString& month,
                               const QString& year, int correction, const QString& agentKind);
QString pRowPPh22Impor(const QString& formCode, const mv::Recordset& record, const QString& month,
                       const QString& year, int correction, const QString& agentKind);
QString pRowPPh22ImporDbyrSdr(const QString& formCode, const mv::Recordset& record, const QString& month,
                              const QString& year, int correction);

// The cells of a collection slip's line from column 5 on, "0" or "" for a
// column the slip lacks (F113303, F113304, F113305; empty for another form).
QStringList slipRowCells22(const QString& form);

// The 39 titles joined by ";".
QString slipRowsTitle22();
