#include "TaxOffice.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mv/Database.h"
#include "mv/report/Report.h"

void fillTaxOffice(mv::report::Report& designer, const QString& code) {
    FillRunner lookup(FillRunner::StopOnAny);
    mv::Connection cn;
    mv::Recordset rs;
    lookup([&] {
        cn = mv::Connection::open();
        rs = cn.query(QStringLiteral("SELECT ALAMAT, NM_KPP FROM KPP WHERE KD_KPP = ?"), {code});
    });
    lookup([&] {
        if (rs.eof()) return;
        designer.field(QStringLiteral("ALAMATKPP")).text = fill::text(rs.value(QStringLiteral("ALAMAT")));
        designer.field(QStringLiteral("NM_KPP")).text = fill::text(rs.value(QStringLiteral("NM_KPP")));
    });
}
