#pragma once
// A period of the PPh 21/26 family in a fresh database: the agent, a fixed
// today, and helpers that store returns, slips and list lines by field name
// and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <memory>

#include "CF113201.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture2126 {

inline const QString kNpwp = QStringLiteral("012345678901000");
inline const QString kName = QStringLiteral("PT MAJU MUNDUR");
inline const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1, JAKARTA");
inline const QDate kToday(2009, 4, 10);

class Family2126Test : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    Family2126Test() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~Family2126Test() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    // The return and list header of a first submission, as the set-up makes
    // them: created, totalled once and stored.
    void createReturn(int month = 3, int year = 2009, int corr = 0) {
        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), month, year,
                                          corr, QStringLiteral("-"), QStringLiteral("111"), kName, kAddress,
                                          QDate(year, month, 1).addMonths(1), kToday));
        ASSERT_TRUE(ret.pGetF113201(kNpwp, month, year, corr));
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }

    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& taxKind = QStringLiteral("111")) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, taxKind, text);
    }

    // A slip of one of the three forms, with the agent and period filled in.
    void addSlip(const QString& form, const QString& number, QVariantMap values, int month = 3,
                 int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                 const QString& taxKind = QStringLiteral("111")) {
        values.insert(QStringLiteral("NPWP"), npwp);
        values.insert(QStringLiteral("NoBukti"), number);
        values.insert(QStringLiteral("MS_PAJAK"), month);
        values.insert(QStringLiteral("TH_PAJAK"), year);
        values.insert(QStringLiteral("KD_PEMBETULAN_KE"), corr);
        const QString kind = form == u"F113301"   ? QStringLiteral("02")
                             : form == u"F113302" ? QStringLiteral("03")
                                                  : QStringLiteral("04");
        addDocument(form, kind, number, textOf(form, values), month, year, corr, npwp, taxKind);
    }

    void addLine(int collNo, const QString& number, const QString& text, int month = 3, int year = 2009,
                 int corr = 0) {
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113201', ?, ?, ?, ?, 0, ?, ?)"),
            {month, year, corr, collNo, number, text});
    }

    QString datForm(const QString& form, int month = 3, int year = 2009, int corr = 0,
                    const QString& number = QStringLiteral("-"), const QString& npwp = kNpwp) {
        return mv::test::datForm(cn, {npwp, form, month, year, corr, number});
    }

    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    // The stored return (or list header) of the period as a record.
    mv::Recordset stored(const QString& form, int month = 3, int year = 2009, int corr = 0,
                         const QString& npwp = kNpwp) {
        return mv::test::stored(cn, {npwp, form, month, year, corr});
    }
    double cell(const QString& form, const QString& name, int month = 3, int year = 2009, int corr = 0) {
        return stored(form, month, year, corr).value(name).toDouble();
    }

    // Everything the family stores, row by row, for before-and-after checks.
    QStringList snapshot() {
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                       QStringLiteral("SETTING_NOBUKTI_PPH")});
    }
};

}  // namespace fixture2126
