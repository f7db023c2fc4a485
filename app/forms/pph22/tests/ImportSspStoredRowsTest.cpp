// The rows the import SSP windows store, whole: a session of both agent
// kinds and of the self-paid SSPs (new SSPs, an edit, an importer without
// NPWP, a deletion from the list) against its expected dump, so that any
// change in what the windows write shows as a difference.

#include "ImportSspFixture22.h"
#include "mv/test/Files.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows22;
using mv::Answer;

class ImportSspStoredRows : public ImportSspTest {};

TEST_F(ImportSspStoredRows, ASessionStoresTheExpectedRows) {
    openEntry("frmPPh22Impor");
    typeImport(kNtpp, QStringLiteral("10000000"), QStringLiteral("250000"));
    save(Answer::Yes);
    typeImport(QStringLiteral("2222222222222222"), QStringLiteral("1000"), QStringLiteral("25"), kNil,
               QDate(2009, 3, 9));
    save(Answer::Yes);
    openEntry("frmPPh22Impor", kNtpp, 1);
    type(box(6), QStringLiteral("200000"));
    save(Answer::Yes);

    openEntry("frmPPh22DbyrSdr");
    typeSelfPaid(QStringLiteral("3333333333333333"), QStringLiteral("5000000"), QStringLiteral("125000"));
    save(Answer::Yes);
    typeSelfPaid(QStringLiteral("4444444444444444"), QStringLiteral("7000"), QStringLiteral("70"),
                 QStringLiteral("PIB-02"), QDate(2009, 3, 20));
    save(Answer::Yes);
    openList("frmDPPh22DbyrSdr");
    list()->setTickedRow(column(2).indexOf(QStringLiteral("3333333333333333")), true);
    messages->answer(Answer::Yes);
    child(QStringLiteral("cmdHapusLvFinal"))->click();

    setKind(kNotCollector);
    openEntry("frmPPh22Impor");
    pickCollector(kBank, QStringLiteral("BANK DEVISA A"), QStringLiteral("JL BANK"));
    type(box(0), QStringLiteral("5555555555555555"));
    setDate(QDate(2009, 3, 12));
    type(box(4), QStringLiteral("4000"));
    type(box(6), QStringLiteral("100"));
    save(Answer::Yes);
    w->close();

    mv::test::expectGolden(QStringLiteral(MV_ROWS_GOLDEN_DIR "/import_ssp_rows.txt"),
                           tables().join(u'\n') + u'\n');
}

}  // namespace
