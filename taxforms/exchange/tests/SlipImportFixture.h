/*
 * Puts a database, a fixed clock and one taxpayer profile in place before a test body runs, feeds
 * rows to SlipImport::run, and reads the stored tables back through cn. The import helper and
 * doc() are both tied to May 2009, so a slip of another period needs its own call and query.
 */
#pragma once
// The fixture of the slip import tests: the profile "012345674123000",
// "PT CONTOH", "JL MERDEKA 1", today 20/06/2009, the scripted messages, and
// readers of what the import stored.

#include <gtest/gtest.h>

#include <QDate>

#include "SlipImport.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace slipimporttest {

using mv::test::q;

const QString kNpwp = QStringLiteral("012345674123000");
const QString kPayee = QStringLiteral("987654324012000");

class SlipImportTest : public ::testing::Test {
  protected:
    SlipImportTest() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
        setProfile(kNpwp, q("PT CONTOH"), q("JL MERDEKA 1"));
    }
    // The clock, faults and progress are set through free functions, not members, so whatever a
    // test body leaves there would otherwise carry into the next test.
    ~SlipImportTest() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        mv::setProgress(nullptr);
    }
    // Deletes before inserting, so a test may call it again to replace the profile and still have
    // one row.
    void setProfile(const QVariant& npwp, const QVariant& name, const QVariant& address) {
        cn.execute(q("DELETE FROM PROFILE"));
        cn.execute(q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
                   {npwp, name, address});
    }
    SlipImport::Period period21(int corr = 0) const { return {kNpwp, 5, 2009, corr}; }
    SlipImport::Result import21(const QList<QStringList>& rows, int corr = 0, int firstLine = 1) {
        QList<SlipImport::Row> numbered;
        for (const QStringList& r : rows) numbered << SlipImport::Row{r, firstLine++};
        return SlipImport::run(q("21"), period21(corr), numbered, CodeSets::Layout{});
    }
    QString doc(const char* form, const char* number = "-", int corr = 0) {
        return cn
            .scalar(
                q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ? AND MS_PAJAK = 5 AND "
                  "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = ?"),
                {q(form), q(number), corr})
            .toString();
    }
    // Rowid order shows the lines as the table holds them, so a wrong SEQ stays visible instead of
    // being sorted away.
    QStringList lines(int coll) {
        QStringList out;
        mv::Recordset rs = cn.query(
            q("SELECT SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND COLLNO = ? "
              "ORDER BY rowid"),
            {coll});
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << rs.value(0).toString() + u' ' + rs.value(1).toString() + u' ' + rs.value(2).toString();
        }
        return out;
    }
    qint64 count(const QString& sql) { return cn.scalar(sql).toLongLong(); }
    QStringList store() { return mv::test::snapshot(cn); }
    // Counts from 1: item 2 of "a;b;c" is "b", and a position outside the text gives an empty
    // string.
    QString item(const QString& text, int n) { return text.split(u';').value(n - 1); }

    // Declared before cn, which is initialised from it; members are destroyed in reverse, so the
    // connection goes first.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
};

}  // namespace slipimporttest
