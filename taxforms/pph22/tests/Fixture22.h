/*
 * Gives each test its own temporary database, scripted messages and a fixed clock, with helpers to
 * fill and read that database. setUp creates the return through its registered class, while the
 * add helpers write rows without going through the return's class, so a test can store whatever
 * text it needs. The default arguments agree on kNpwp, March 2008 and correction 0, so calls that
 * leave them out meet on the same period. A test of another period must pass it to every helper
 * that takes one.
 */
#pragma once
// A period of the PPh 22 family in a fresh database: the collector, a fixed
// today (10/04/2008), the shipped article-22 rates and form schemas, and
// helpers that store documents and lines and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>

#include "CF113202.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the global
// namespace beside QString and not in fixture22. Failed comparisons then show readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace fixture22 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kOldNpwp = QStringLiteral("098765432123000");
inline const QString kName = QStringLiteral("PT MAJU JAYA");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
inline const QString kCollector = QStringLiteral("Pemungut");
// Falls in the month after the default period, so March 2008 is already over when its return is
// created.
inline const QDate kToday(2008, 4, 10);

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

class Family22Fixture : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Initialised from db, so it must stay declared after it: members are built in declaration
    // order and destroyed in reverse.
    mv::Connection cn = db.connection();

    Family22Fixture() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }
    ~Family22Fixture() override {
        // Faults and the clock are set through calls that belong to no fixture object, so they are
        // undone here and do not reach the next test in the process.
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    // The set-up's sequence through the registry, in one action.
    bool setUp(int month = 3, int year = 2008, const QString& kind = kCollector, const QString& npwp = kNpwp,
               const QString& name = kName) {
        auto ret = ReturnClasses::instance().create(q("F113202"));
        if (!ret) return false;
        // Each early false leaves this scope without a commit. The steps below are joined by &&,
        // so the first failure skips the remaining ones and the commit with them.
        mv::ActionScope scope;
        ret->setAgentKind(kind);
        // The date passed is the first day of the following month: 1 April 2008 for March 2008.
        // addMonths also carries December over into January of the next year.
        return ret->createReturn(npwp, month, year, 0, name, kAddress, QDate(year, month, 1).addMonths(1),
                                 kToday) &&
               ret->load(npwp, month, year, 0) && ret->total() && ret->defaultRates() && ret->store() &&
               scope.commit();
    }
    bool load(CF113202& ret, int month = 3, int year = 2008, int corr = 0, const QString& npwp = kNpwp) {
        return ret.pGetF113202(npwp, month, QString::number(year), QString::number(corr));
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2008, int corr = 0, const QString& npwp = kNpwp) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, q("112"), text);
    }
    void addSsp(const QString& form, const QString& kind, const QString& number, const QString& text,
                int month = 3, int year = 2008, int corr = 0, const QString& npwp = kNpwp) {
        cn.execute(q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                     "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, '112', ?, '01/04/2008', '02/04/2008', '')"),
                   {npwp, form, kind, month, year, corr, number, text});
    }
    void addLine(const QString& table, const QString& form, int seq, const QString& number,
                 const QString& text, int month = 3, int year = 2008, int corr = 0, int coll = 0) {
        // A table name cannot be a bound parameter, so it goes in through arg(), and everything
        // else is bound. The row has no NPWP, so lines of two taxpayers in the same period are not
        // told apart here.
        cn.execute(q("INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                     "DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(table),
                   {form, month, year, corr, coll, seq, number, text});
    }
    // The stored text of the period's row of that form (and kind, when
    // given) in that table.
    QString stored(const QString& table, const QString& form, const QString& kind = {}, int corr = 0,
                   const QString& npwp = kNpwp) {
        // The order must follow the question marks in the query: kind comes last because its
        // condition is appended last. Month and year are fixed in the query at March 2008, so
        // documents of other periods are not found here.
        mv::Params p{npwp, form, corr};
        if (!kind.isEmpty()) p << kind;
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = 3 AND "
                      "TH_PAJAK = 2008 AND KD_PEMBETULAN_KE = ?%2 ORDER BY rowid")
                        .arg(table, kind.isEmpty() ? QString() : q(" AND JENIS_DOKUMEN = ?")),
                    p)
            .toString();
    }
    QString storedReturn(int corr = 0, const QString& npwp = kNpwp) {
        return stored(q("DS_FORM_INDUK"), q("F113202"), {}, corr, npwp);
    }
    qint64 count(const QString& sql, const mv::Params& p = {}) { return cn.scalar(sql, p).toLongLong(); }
    // Every table the family writes, for before-and-after comparisons.
    QStringList snapshot() {
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DAT_SSP_PPh22"), q("DS_FORM_LAMPIRAN"),
                                       q("LAMPIRAN_SSP_PPh22"), q("JENIS_KOMODITI")});
    }
    void clearFamily() {
        // Empties the same five tables that snapshot() reads, for every taxpayer and period.
        for (const char* t :
             {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22", "JENIS_KOMODITI"})
            cn.execute(q("DELETE FROM ") + q(t));
    }
};

}  // namespace fixture22
