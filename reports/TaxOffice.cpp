/*
 * Looks up a tax office by its code and writes its address and name, or returns the name alone.
 * One runner carries the connection, the query and the writes, so after a failed query the record
 * set is not read.
 */
#include "TaxOffice.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mv/Database.h"
#include "mv/report/Report.h"

void fillTaxOffice(mv::report::Report& designer, const QString& code, TaxOfficeWrites writes) {
    FillRunner lookup(FillRunner::StopOnAny);
    mv::Connection cn;
    mv::Recordset rs;
    lookup([&] {
        cn = mv::Connection::open();
        rs = cn.query(QStringLiteral("SELECT ALAMAT, NM_KPP FROM KPP WHERE KD_KPP = ?"), {code});
    });
    const auto write = [&](const char* field, const char* column) {
        designer.field(QLatin1String(field)).text = fill::text(rs.value(QLatin1String(column)));
    };
    if (writes == TaxOfficeWrites::EachOnItsOwn) {
        FillRunner each(FillRunner::SkipEmpty);
        lookup([&] {
            if (rs.eof()) return;
            each([&] { write("ALAMATKPP", "ALAMAT"); });
            each([&] { write("NM_KPP", "NM_KPP"); });
        });
        return;
    }
    // Both writes share one step, so an empty address, which comes first, keeps the name from
    // being written.
    lookup([&] {
        if (rs.eof()) return;
        write("ALAMATKPP", "ALAMAT");
        write("NM_KPP", "NM_KPP");
    });
}

QString taxOfficeName(const QString& code) {
    QString name;
    FillRunner lookup(FillRunner::StopOnAny);
    lookup([&] {
        const mv::Recordset rs =
            mv::Connection::open().query(QStringLiteral("SELECT NM_KPP FROM KPP WHERE KD_KPP = ?"), {code});
        // Assigned last, so a failure on the way leaves the name empty.
        if (!rs.eof()) name = fill::text(rs.value(QStringLiteral("NM_KPP")));
    });
    return name;
}
