#pragma once
// A PPh 15 withholding agent in a fresh database: its profile with the
// signers of article 15, the return of March 2009 (power-of-attorney tick
// 0) and documents of the family composed by field name. Prints through the
// dispatcher into the recording output and sink of PrintTest, under the
// Indonesian locale.

#include "PrintFixture.h"
#include "mdlGeneral.h"

namespace print15 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kReturn = QStringLiteral("F113205");

class Print15Test : public printfixture::PrintTest {
  protected:
    Print15Test() {
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT15, "
                           "JbtnPjSPT15, NmKuasaSPT15, JbtnKuasaSPT15) VALUES (?, 'PT PELAYARAN NUSANTARA', "
                           "'JL. PELABUHAN 9', 'Jakarta', 'KPP Pratama Jakarta Tanjung Priok', "
                           "'Budi Santoso', 'Direktur', 'Siti Aminah', 'Kuasa')"),
            {kNpwp});
    }

    // A stored return of the period with the given cells and every other
    // item empty.
    void storeReturn(int month, int year, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), month);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        addDocument(kReturn, QStringLiteral("01"), QStringLiteral("-"), textOf(kReturn, cells), month, year,
                    0, kNpwp, QStringLiteral("118"));
    }
    // The slip list's header of March 2009 with its totals.
    void storeList(QVariantMap totals) {
        totals.insert(QStringLiteral("NPWP"), kNpwp);
        totals.insert(QStringLiteral("NmWP"), QStringLiteral("PT PELAYARAN NUSANTARA"));
        totals.insert(QStringLiteral("MS_PAJAK"), 3);
        totals.insert(QStringLiteral("TH_PAJAK"), 2009);
        totals.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        addDocument(QStringLiteral("D113209"), QStringLiteral("06"), QStringLiteral("-"),
                    textOf(QStringLiteral("D113209"), totals), 3, 2009, 0, kNpwp, QStringLiteral("118"));
    }
    // A line of chapter 0 or 1 (a slip) or 2 (a PPh 24 entry) of March 2009.
    void addListLine(int chapter, int seq, const QVariantMap& cells) {
        static const char* const schemas[] = {"D113209-Coll1A", "D113209-Coll1B", "D113209-Coll2"};
        QVariantMap values = cells;
        values.insert(QStringLiteral("MS_PAJAK"), 3);
        values.insert(QStringLiteral("TH_PAJAK"), 2009);
        values.insert(QStringLiteral("SEQ"), seq);
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 3, 2009, 0, ?, ?, ?, ?)"),
            {chapter, seq, QStringLiteral("%1/PPH15").arg(seq, 6, 10, QLatin1Char('0')),
             textOf(QLatin1String(schemas[chapter]), values)});
    }
    void clearReturns() { cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113205'")); }

    mv::report::Document direct(const QString& form, int month = 3, int year = 2009,
                                const QString& number = QStringLiteral("-")) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, month, year, number, 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    mv::report::Document preview(const QString& form, int month = 3, int year = 2009,
                                 const QString& number = QStringLiteral("-"), bool officer = true) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, form, month, year, number, 0, QString(), officer);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    QString shown() { return messages->texts().join(u'|'); }
    static QString t(const mv::report::Document& doc, const char* name) {
        return text(doc, QLatin1String(name));
    }
    static bool ticked(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        return i && i->checked;
    }
};

}  // namespace print15
