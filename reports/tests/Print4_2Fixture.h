#pragma once
// A PPh 4(2) withholding agent in a fresh database: its profile with the
// signers of article 4 and stored returns of either layout, composed by
// field name. Prints through the dispatcher into the recording output and
// sink of PrintTest, under the Indonesian locale.

#include "PrintFixture.h"
#include "mdlGeneral.h"

namespace print4_2 {

inline const QString kNpwp = QStringLiteral("012345674001000");
inline const QString kForm = QStringLiteral("F113204");
inline const QString kSchema2009 = QStringLiteral("F113204_2009");

inline bool is2009(int month, int year) {
    return year > 2008 || (year == 2008 && month > 10);
}

class Print4_2Test : public printfixture::PrintTest {
  protected:
    Print4_2Test() {
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT4, "
                           "JbtnPjSPT4, NmKuasaSPT4, JbtnKuasaSPT4) VALUES (?, 'PT MAJU JAYA', "
                           "'JL. MERDEKA NO. 1', 'Jakarta', 'Budi Santoso', 'Direktur', 'Siti Aminah', "
                           "'Kuasa')"),
            {kNpwp});
    }

    // A stored return of the period (schema "F113204" or "F113204_2009")
    // with the given cells and every other item empty.
    void storeReturn(int month, int year, QVariantMap cells, const QString& schema = kForm) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), month);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        addDocument(kForm, QStringLiteral("01"), QStringLiteral("-"), textOf(schema, cells), month, year, 0,
                    kNpwp, QStringLiteral("113"));
    }
    // The same in the layout of its period.
    void storeOwn(int month, int year, const QVariantMap& cells) {
        storeReturn(month, year, cells, is2009(month, year) ? kSchema2009 : kForm);
    }
    void clearReturns() { cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK")); }

    mv::report::Document direct(int month, int year) { return directReturn(kNpwp, kForm, month, year); }
    mv::report::Document preview(int month, int year) { return previewReturn(kNpwp, kForm, month, year); }
    static QString t(const mv::report::Document& doc, const char* name) {
        return text(doc, QLatin1String(name));
    }
    static bool ticked(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        return i && i->checked;
    }
};

}  // namespace print4_2
