#pragma once
// A PPh 23/26 agent in a fresh database: its profile and signers, the
// services reference tables loaded from the application's data files, and
// stored returns of either layout, composed by field name. Prints into the
// recording output and sink of PrintTest, under the Indonesian locale.

#include <QFile>
#include <QTextStream>

#include "CGeneralClass.h"
#include "CSPTBuilder.h"
#include "PrintFixture.h"
#include "ReturnFill2326.h"
#include "TaxOffice.h"
#include "clsUtility.h"
#include "mdlGeneral.h"

namespace print2326 {

inline const QString kNpwp = QStringLiteral("012345674001000");
inline const QString kForm = QStringLiteral("F113203");
inline const QString kSchema2009 = QStringLiteral("F113203_2009");

class Print2326Test : public printfixture::PrintTest {
  protected:
    Print2326Test() {
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                           "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU JAYA', "
                           "'JL. MERDEKA NO. 1', 'Jakarta', 'Budi Santoso', 'Direktur', 'Siti Aminah', "
                           "'Kuasa')"),
            {kNpwp});
        loadServiceTables();
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                   {kForm, CGeneralClass::schemaF113203()});
    }

    // The three reference tables as the program makes them at start-up.
    static void loadServiceTables() {
        CGeneralClass g;
        const auto load = [](const char* file, const std::function<bool(const QString&)>& insert) {
            QFile f(QStringLiteral(MV_APP_DATA_DIR "/") + QLatin1String(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                if (line.isEmpty()) continue;
                ASSERT_TRUE(insert(line)) << line.toStdString();
            }
        };
        ASSERT_TRUE(g.CreateNewRefJasa());
        ASSERT_TRUE(g.CreateNewRefJasaPer70_2007());
        ASSERT_TRUE(g.CreateNewRefJasaPMK244());
        load("REF_JASA_PER178_2006.csv", [&](const QString& l) { return g.InsertDataNewRefJasa(l); });
        load("REF_JASA_PER70_2007.csv",
             [&](const QString& l) { return g.InsertDataNewRefJasaPer70_2007(l); });
        load("REF_JASA_PMK244.csv", [&](const QString& l) { return g.InsertDataNewRefJasaPMK244(l); });
    }

    // A stored return of the period (schema "F113203" or "F113203_2009")
    // with the given cells and every other item empty.
    void storeReturn(int month, int year, QVariantMap cells, const QString& schema = kForm) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), month);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        addDocument(kForm, QStringLiteral("01"), QStringLiteral("-"), textOf(schema, cells), month, year, 0,
                    kNpwp, QStringLiteral("114"));
    }

    // The stored return as its class loads it: a record of the schema, or a
    // record without a row when none is stored.
    mv::Recordset loaded(int month, int year, const QString& schema = kForm) {
        mv::Recordset rows =
            cn.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                    "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = 0"),
                     {kNpwp, kForm, month, year});
        return CSPTBuilder().pBuildSPT(schema, rows);
    }

    // The sources an entry of either layout gathers for the period.
    returnfill2326::Sources sources(mv::report::Report& r, int month, int year, bool layout2009) {
        returnfill2326::Sources s;
        s.ret = loaded(month, year, layout2009 ? kSchema2009 : kForm);
        s.profile = cn.query(QStringLiteral("SELECT * FROM PROFILE"));
        s.util = &util;
        s.month = static_cast<qint16>(month);
        s.year = static_cast<qint16>(year);
        s.names.firstDay = QDate(year, month, 1);
        s.names.inForce = CGeneralClass().rsListJasa(1, month, year);
        for (int digit = 0; digit < 3; ++digit) s.names.byDigit[digit] = serviceList(digit, year, layout2009);
        s.taxOffice = [&r](const QString& code) { fillTaxOffice(r, code); };
        auto& ctx = mdlGeneral::context();
        ctx.gCetakNPWP = kNpwp;
        ctx.gCetakZuvu = QString::number(month);
        ctx.gCetakTahun = QString::number(year);
        ctx.gCetakPembetulan = QStringLiteral("0");
        return s;
    }

    // The services list that the last digit of an entry's code names, from
    // April 2007 on, for a return of the tax year in either layout.
    static mv::Recordset serviceList(int digit, int year, bool layout2009) {
        CGeneralClass g;
        if (digit == 0) return g.rsListJasa(1, 1, 2006);
        if (digit == 1) return g.rsListJasa(1, 4, 2007);
        return layout2009 ? g.rsJasaLain(year) : g.rsListJasa(9, 4, 2007);
    }

    mv::report::Document direct(int month, int year) { return directReturn(kNpwp, kForm, month, year); }
    mv::report::Document preview(int month, int year) { return previewReturn(kNpwp, kForm, month, year); }
    static QString t(const mv::report::Document& doc, const char* name) {
        return text(doc, QLatin1String(name));
    }

    clsUtility util;
};

}  // namespace print2326
