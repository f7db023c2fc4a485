#pragma once
// The lists' tests on the family's period (Fixture4_2.h): returns as the
// set-up makes them, list headers as the return stores them, and readers of
// the stored headers and lines.

#include <optional>

#include "Fixture4_2.h"
#include "mv/ActionScope.h"

namespace fixture4_2 {

class Period4_2Test : public Family4_2Fixture {
  protected:
    // The return of a period as the set-up makes it, in the layout of its
    // period unless told.
    void createReturn(int month, int year, std::optional<bool> layout2009 = std::nullopt) {
        if (layout2009.value_or(year > 2008 || (year == 2008 && month >= 11)))
            setUpReturn<CF113204_2009>(month, year);
        else
            setUpReturn<CF113204>(month, year);
    }
    // A list header as the return creates it: the agent, the period, the
    // exchange where the list has one, and zero totals.
    void addHeader(const QString& form, int month = 3, int year = 2009, int corr = 0,
                   const QString& exchange = {}, const QString& kind = {}) {
        QVariantMap v{{q("NPWP"), kNpwp},     {q("NMWP"), kName},    {q("ALM"), kAddress},
                      {q("MS_PAJAK"), month}, {q("TH_PAJAK"), year}, {q("KD_PEMBETULAN_KE"), corr}};
        QString k = kind;
        if (form == u"D113206") {
            for (const char* t : {"A6", "A7", "B6", "B7"}) v.insert(q(t), 0);
            k = q("08");
        } else if (form == u"D113207") {
            for (const char* t : {"TotShmPdr", "TotBkShmPdr", "TotObl", "Total"}) v.insert(q(t), 0);
            v.insert(q("BURSA"), exchange);
        } else if (form == u"D113208") {
            for (const char* t : {"TotSP", "TotBSP", "TotObl", "TotPPh"}) v.insert(q(t), 0);
            k = q("10");
        }
        addDocument(form, k, q("-"), textOf(form, v), month, year, corr);
    }
    // The stored header of the period; of the kind given (a D113207 exchange).
    QString header(const QString& form, int month = 3, int year = 2009, const QString& kind = {}) {
        QString sql =
            q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?");
        mv::Params p{form, month, year};
        if (!kind.isEmpty()) {
            sql += q(" AND JENIS_DOKUMEN = ?");
            p << kind;
        }
        return cn.scalar(sql + q(" ORDER BY rowid LIMIT 1"), p).toString();
    }
    // The items of a header from `from` on.
    QString totals(const QString& form, int from, int month = 3, int year = 2009, const QString& kind = {}) {
        return header(form, month, year, kind).split(u';').mid(from).join(u';');
    }
    // The lines of a list collection in storage order, as "NOBUKTI:SEQ:DAT_FORM".
    QStringList lines(const QString& form, int collNo = 0, int month = 3, int year = 2009,
                      const QString& table = q("DS_FORM_LAMPIRAN")) {
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT NOBUKTI || ':' || SEQ || ':' || DAT_FORM FROM ") + table +
                                     q(" WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND COLLNO = ? "
                                       "ORDER BY rowid"),
                                 {form, month, year, collNo});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The SEQ column of a collection's lines in storage order.
    QString seqs(const QString& form, int collNo = 0) {
        QStringList out;
        for (const QString& l : lines(form, collNo)) out << l.section(u':', 1, 1);
        return out.join(u',');
    }
};

}  // namespace fixture4_2
