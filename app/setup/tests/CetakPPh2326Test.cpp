// The batch print of PPh 23/26 and PPh 4(2) returns straight into the PDF
// folder: with only the return ticked and "Cetak Langsung" on, an
// older-layout period and a 2009-layout period print one after the other in
// one run of the program, each on its own form.

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "Quillet.h"
#include "SetupFixture.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/Progress.h"
#include "mv/Settings.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"

using mv::test::child;

namespace {

class CetakPPh2326 : public SetupFixture {
  protected:
    QTemporaryDir dir;
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();

    CetakPPh2326() {
        Quillet::init();
        mv::setProgress(progress);
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        CGeneralClass g;
        g.CreateNewRefJasa();
        g.CreateNewRefJasaPer70_2007();
        g.CreateNewRefJasaPMK244();
        mv::report::setPrintSink(nullptr);
        qputenv("MORVANE_PRINT_PDF_DIR", dir.path().toUtf8());
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                           "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU MUNDUR', "
                           "'JL. MERDEKA NO. 1', 'Jakarta', 'Budi Santoso', 'Direktur', 'Siti Aminah', "
                           "'Kuasa')"),
            {kNpwp});
        cn.execute(
            QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203', ?)"),
            {CGeneralClass::schemaF113203()});
        logIn({"mnuCetak"});
    }
    ~CetakPPh2326() override {
        qunsetenv("MORVANE_PRINT_PDF_DIR");
        mv::setProgress(nullptr);
    }
    struct Run {
        QDate period;
        const char* designer;
    };
    // In one run of the batch print window, the article's return of each
    // period alone ticked with "Cetak Langsung" on: the files of the PDF
    // folder, one per period in its order, each on its own form.
    void printEach(int articleCode, const QString& form, const QList<Run>& runs) {
        menu->item(QStringLiteral("mnuCetak"))->trigger();
        QApplication::processEvents();
        auto* w = menu->findChild<frmCetakPPh*>();
        ASSERT_NE(w, nullptr);
        int article = -1;
        for (size_t i = 0; i < CodeSets::kFamilyRecords.size(); ++i)
            if (CodeSets::kFamilyRecords[i].article == articleCode) article = static_cast<int>(i);
        ASSERT_GE(article, 0);
        child<QRadioButton>(w, QStringLiteral("optPajak_%1").arg(article).toLatin1().constData())->click();
        child<QAbstractButton>(w, "chkPrint")->click();
        const int first = mv::report::PdfFolderSink::nextNumber();
        QStringList expected;
        for (const Run& run : runs) {
            SCOPED_TRACE(run.designer);
            child<QDateEdit>(w, "dtMsPjk")->setDate(run.period);
            auto* list = child<mv::CheckListView>(w, "lvData");
            int ret = -1;
            for (int r = 0; r < list->rowTotal(); ++r)
                if (list->item(r, 6)->text() == form) ret = r;
            ASSERT_GE(ret, 0) << "the return is listed";
            for (int r = 0; r < list->rowTotal(); ++r) list->setTickedRow(r, r == ret);
            child<QPushButton>(w, "cmdBtn_0")->click();
            expected << QStringLiteral("%1-%2.pdf")
                            .arg(first + static_cast<int>(expected.size()), 4, 10, QLatin1Char('0'))
                            .arg(QLatin1String(run.designer));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    }

    void storeReturn(int month, int year, const QString& schema) {
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113203"), month, year, 0}, QStringLiteral("01"),
                              QStringLiteral("114"),
                              mv::test::textOf(cn, schema,
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("MS_PAJAK"), month},
                                                {QStringLiteral("TH_PAJAK"), year},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("B113"), 1000000},
                                                {QStringLiteral("B116"), 150000},
                                                {QStringLiteral("JMLB16"), 150000}}));
    }
};

}  // namespace

TEST_F(CetakPPh2326, TheReturnsOfBothLayoutsPrintStraightIntoThePdfFolder) {
    storeReturn(5, 2007, QStringLiteral("F113203"));
    storeReturn(1, 2009, QStringLiteral("F113203_2009"));
    printEach(CodeSets::Article::PPh23, QStringLiteral("F113203"),
              {{QDate(2007, 5, 1), "rptF113203"}, {QDate(2009, 1, 1), "rptF113203_2009"}});
}

TEST_F(CetakPPh2326, ThePph4_2ReturnsOfBothLayoutsPrintStraightIntoThePdfFolder) {
    cn.execute(
        QStringLiteral("UPDATE PROFILE SET NmPjSPT4 = 'Budi Santoso', JbtnPjSPT4 = 'Direktur', "
                       "NmKuasaSPT4 = 'Siti Aminah', JbtnKuasaSPT4 = 'Kuasa'"));
    for (const auto& [month, year, schema] :
         {std::tuple{5, 2007, "F113204"}, std::tuple{3, 2009, "F113204_2009"}})
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113204"), month, year, 0}, QStringLiteral("01"),
                              QStringLiteral("113"),
                              mv::test::textOf(cn, QLatin1String(schema),
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("MS_PAJAK"), month},
                                                {QStringLiteral("TH_PAJAK"), year},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("B53"), 1000000},
                                                {QStringLiteral("B54"), 10},
                                                {QStringLiteral("B55"), 100000},
                                                {QStringLiteral("JmlB5"), 100000}}));
    printEach(CodeSets::Article::PPh4_2, QStringLiteral("F113204"),
              {{QDate(2007, 5, 1), "rptF113204"}, {QDate(2009, 3, 1), "rptF113204_2009"}});
}
