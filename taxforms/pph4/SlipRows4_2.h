#pragma once
// The row writers of the PPh 4(2) slip exchange file, registered with the
// title line under article "4" in SlipExportArticles: 59 columns for the six
// slip forms and the two self-paid entry forms, one layout whatever the
// return's. Each raises mv::Error for a cell it cannot read.

#include <QString>

#include "mv/Database.h"

QString pRowF113309(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113310(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113311(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113317(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113312(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113316(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowFSewaTnhBgn(const QString& formCode, const mv::Recordset& record, const QString& month,
                        const QString& year, int correction);
QString pRowFJasaKonstruksi(const QString& formCode, const mv::Recordset& record, const QString& month,
                            const QString& year, int correction);
