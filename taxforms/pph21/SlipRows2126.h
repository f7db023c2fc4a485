#pragma once
// The row writers of the PPh 21/26 slip exchange file, registered with the
// title line under article "21" in SlipExportArticles. Each raises mv::Error
// for a cell it cannot read.

#include <QString>

#include "mv/Database.h"

QString pRowF113301(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113302(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction);
QString pRowF113308_A(const QString& formCode, const mv::Recordset& record, const QString& month,
                      const QString& year, int correction);
