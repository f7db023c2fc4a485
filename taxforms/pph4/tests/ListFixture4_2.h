#pragma once
// A PPh 4(2) period in a fresh database for the tests of the lists and the
// self-paid payments: the agent, a fixed today, list headers as the return
// stores them, and helpers that store and read documents and lines.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <memory>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace listfixture4_2 {

using mv::test::q;

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT MAJU MUNDUR");
inline const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1, JAKARTA");
inline const QDate kToday(2009, 4, 10);

class Period4_2Test : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    Period4_2Test() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~Period4_2Test() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    // The return of a period as the set-up makes it through the return
    // classes (create, load, total, rates, store), in the layout of its
    // period unless told.
    template <class Return>
    bool setUp(int month, int year) {
        mv::ActionScope scope;
        Return r;
        const bool ok = r.pCreateF113204Hdr(kNpwp, q("F113204"), q("01"), month, year, 0, q("-"), q("113"),
                                            kName, kAddress, QDate(year, month, 15), kToday) &&
                        r.pGetF113204(kNpwp, q("F113204"), q("01"), month, year, 0, q("-"), q("113")) &&
                        r.pHitPjk3204(1) && r.getTaxRate() && r.pUpdate();
        return scope.commit() && ok;
    }
    void createReturn(int month, int year, std::optional<bool> layout2009 = std::nullopt) {
        const bool newer = layout2009.value_or(year > 2008 || (year == 2008 && month >= 11));
        const bool ok = newer ? setUp<CF113204_2009>(month, year) : setUp<CF113204>(month, year);
        ASSERT_TRUE(ok) << messages->texts().join(u'\n').toStdString();
    }
    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& text, int month = 3,
                     int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& number = QStringLiteral("-")) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, q("113"), text);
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
        addDocument(form, k, textOf(form, v), month, year, corr);
    }
    // The stored header of the period; of the exchange for D113207 (by the
    // kind given).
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
    void addLine(const QString& form, int collNo, double seq, const QString& number, const QString& text,
                 int month = 3, int year = 2009, const QString& table = q("DS_FORM_LAMPIRAN")) {
        cn.execute(q("INSERT INTO ") + table +
                       q(" (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) "
                         "VALUES (?, ?, ?, 0, ?, ?, ?, ?)"),
                   {form, month, year, collNo, seq, number, text});
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    QStringList snapshot() {
        return mv::test::snapshot(
            cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("DAT_SSP_PPh22"), q("LAMPIRAN_SSP_PPh22")});
    }
};

}  // namespace listfixture4_2
