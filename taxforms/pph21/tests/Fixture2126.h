#pragma once
// A period of the PPh 21/26 family in a fresh database: the agent, a fixed
// today, and helpers that store returns, slips and list lines by field name
// and read them back.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <memory>

#include "CF113201.h"
#include "FormSchema.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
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

    // A stored text of `schema` with the given fields (by name, any case)
    // and every other item empty.
    QString textOf(const QString& schema, const QVariantMap& values) {
        const QList<mv::Field> fields = FormSchema::parse(FormSchema::text(cn, schema));
        QVariantList items;
        for (const mv::Field& f : fields) {
            QVariant v;
            for (auto it = values.begin(); it != values.end(); ++it)
                if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) v = it.value();
            items << v;
        }
        return mv::stored::join(items);
    }

    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp,
                     const QString& taxKind = QStringLiteral("111")) {
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '01/04/2009', '02/04/2009', '-')"),
            {npwp, form, kind, month, year, corr, number, taxKind, text});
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
        return cn
            .scalar(QStringLiteral(
                        "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                        "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
                    {npwp, form, month, year, corr, number})
            .toString();
    }

    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    // The stored return (or list header) of the period as a record.
    mv::Recordset stored(const QString& form, int month = 3, int year = 2009, int corr = 0,
                         const QString& npwp = kNpwp) {
        const QString schema = form;
        const QList<mv::Field> fields = FormSchema::parse(FormSchema::text(cn, schema));
        mv::Recordset rs = mv::Recordset::fromFields(fields);
        const QStringList items = datForm(form, month, year, corr, QStringLiteral("-"), npwp).split(u';');
        QVector<QVariant> values(fields.size());
        for (int i = 0; i < fields.size() && i < items.size(); ++i) {
            if (items[i].isEmpty()) continue;
            if (fields[i].type == mv::FieldType::Double)
                values[i] = *mv::stored::parseNumber(items[i]);
            else
                values[i] = items[i];
        }
        rs.appendRecord(values);
        return rs;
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
