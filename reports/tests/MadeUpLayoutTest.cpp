// A layout is data. This test adds a third layout of the PPh 23/26 return,
// from January 2010, that exists here and nowhere else: a delta of the 2009
// layout in which the gross and the tax of the return's line 1 change places
// in the reporting text. Everything else it takes from the 2009 layout by
// the registries' fall-back. Through it a slip is saved, the return rebuilt,
// the slips exported, the reporting file written and the return printed.
//
// The layout needs no file outside this one: its record line
// (CodeSets::addLayout), its return table (LayoutRegistration) and nothing
// else. Each test runs in a process of its own, so the layout is gone after
// it.

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "CEksporBP.h"
#include "CF113306_2009.h"
#include "CLaporData.h"
#include "CodeSets.h"
#include "PaymentRecount.h"
#include "Print2326Fixture.h"
#include "ReportingFile.h"
#include "Return2326.h"
#include "SlipExportArticle.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"

using namespace print2326;

namespace {

const QString kSlipForm = QStringLiteral("F113306");
const QString kPayee = QStringLiteral("098765432109000");

const CodeSets::Family& family2326() {
    return *CodeSets::familyOfArticle(CodeSets::Article::PPh23);
}

CodeSets::Layout layout2009() {
    return CodeSets::layoutNamed(&family2326(), CodeSets::k2009);
}

// The 2009 reporting items with line 1's gross and tax swapped.
const std::vector<ReportItem>& swappedReport() {
    static const std::vector<ReportItem> items = [] {
        std::vector<ReportItem> v = cf113203_2009::layout().report();
        const auto at = [&](const char* cell) {
            return std::find_if(v.begin(), v.end(), [&](const ReportItem& i) {
                return i.terms[0] && qstrcmp(i.terms[0], cell) == 0 && !i.terms[1];
            });
        };
        const auto gross = at("B113"), tax = at("B116");
        if (gross != v.end() && tax != v.end()) std::iter_swap(gross, tax);
        return v;
    }();
    return items;
}

// The made-up layout: one line of the family's record, one return table.
CodeSets::Layout madeUpLayout() {
    static const CodeSets::Layout layout = [] {
        const CodeSets::LayoutSpec spec{
            QLatin1StringView{"2010"},
            1,
            2010,
            115,
            {CodeSets::LayoutForm{QLatin1StringView{"F113203"}, QLatin1StringView{"F113203_2009"}}}};
        const CodeSets::Layout l = CodeSets::addLayout(family2326(), spec);
        static Layout2326 table = cf113203_2009::layout();
        table.report = swappedReport;
        static const LayoutRegistration registered(l, table);
        return l;
    }();
    return layout;
}

class MadeUpLayout : public Print2326Test {
  protected:
    MadeUpLayout() {
        madeUpLayout();
        // The payment codes the reporting file names.
        cn.execute(
            QStringLiteral("CREATE TABLE REF_SSP_NEW (KDMAP_LAMA, KDMAP_BARU, KD_JNS_BYR, NMJNSBYR, NMMAP)"));
        cn.execute(
            QStringLiteral("INSERT INTO REF_SSP_NEW VALUES ('0114', '411124', '100', 'Zuvu', 'PPh 23')"));
        cn.execute(
            QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (23, '000041', '/PPH23')"));
        cf113203_2009 ret;
        const QDate today(2010, 2, 5);
        EXPECT_TRUE(ret.pCreateF113203Hdr(kNpwp, kForm, QStringLiteral("01"), 1, 2010, 0, QStringLiteral("-"),
                                          QStringLiteral("114"), today, QStringLiteral("PT MAJU JAYA"),
                                          QStringLiteral("JL. MERDEKA NO. 1"), QDate(2010, 2, 1)));
        EXPECT_TRUE(ret.pGetF113203(kNpwp, kForm, QStringLiteral("01"), 1, 2010, 0, QStringLiteral("-"),
                                    QStringLiteral("114")));
        EXPECT_TRUE(ret.pHitPjk3203(1) && ret.getTaxRate() && ret.pUpdate());
    }

    // A PPh 23 slip of line 1 saved as its window saves it.
    bool saveSlip(double gross) {
        CF113306_2009 slip;
        const QDate date(2010, 1, 10);
        if (!slip.pCreateF113306_2009Hdr(kNpwp, kSlipForm, QStringLiteral("03"), 1, 2010, 0,
                                         QStringLiteral("-"), QStringLiteral("114"), QStringLiteral("user"),
                                         QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL. MERDEKA NO. 1"),
                                         date) ||
            !slip.pGetF113306_2009(kNpwp, kSlipForm, QStringLiteral("03"), 1, 2010, 0, QStringLiteral("-"),
                                   QStringLiteral("114")) ||
            !slip.getTaxRate())
            return false;
        slip.pAssignStatus(true, false, false);
        if (!slip.pAssignOldValues()) return false;
        slip.aNPWPLT(kPayee);
        slip.aA13(gross);
        if (!slip.pHitPjk(1)) return false;
        slip.aNoBukti(QStringLiteral("000041/PPH23"));
        slip.aTGL_POTONG(date);
        slip.aNMWPLT(QStringLiteral("CV SUMBER"));
        slip.aALMLT(QStringLiteral("JL MAWAR 2"));
        mv::ActionScope scope;
        return slip.pUpdate() && scope.commit();
    }

    double returnCell(const char* cell) {
        return loaded(1, 2010, kSchema2009).value(QLatin1String(cell)).toDouble();
    }

    // The return's line of the reporting file written in a layout, as fields.
    QStringList reportedReturn(CodeSets::Layout layout) {
        const QString path = dir.filePath(kNpwp + QStringLiteral("0120100F113203.csv"));
        CLaporData writer;
        EXPECT_TRUE(writer.pEksporDataSPT(CodeSets::Article::PPh23, layout, QStringLiteral("01"),
                                          QStringLiteral("2010"), 0, path, {}, 0, kNpwp, 0))
            << messages->texts().join(u'|').toStdString();
        const ReportingFile::Contents contents = ReportingFile::read(path);
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        const QStringList lines = mv::ansi::decode(contents.plain).split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("114;01;F113203;"))) return line.split(u';');
        return {};
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(MadeUpLayout, ASlipGoesThroughTheLayoutAddedAsData) {
    const CodeSets::Layout layout = madeUpLayout();
    // The period's layout is read from the record, the stored return's
    // item count agreeing.
    CGeneralClass general;
    EXPECT_TRUE(general.LayoutOf(QStringLiteral("1"), QStringLiteral("2010"), QStringLiteral("0"), kNpwp,
                                 kForm) == layout);
    EXPECT_TRUE(CodeSets::layoutOf(kForm, 12, 2009, 115) == layout2009());
    EXPECT_EQ(CodeSets::formKeys(kForm, layout),
              (QStringList{QStringLiteral("F113203_2010"), QStringLiteral("F113203_2009")}));
    EXPECT_EQ(CodeSets::schemaName(kSlipForm, layout), QStringLiteral("F113306_2009"));

    // The save carries the slip into the return read with the layout's table.
    ASSERT_TRUE(saveSlip(1000)) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(returnCell("B113"), 1000);
    const double tax = returnCell("B116");
    EXPECT_GT(tax, 0);

    // The rebuild finds the return class of the layout it changes.
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, kForm, 1, 2010, 0))
        << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(returnCell("B113"), 1000);

    // The export writes the rows of the 2009 layout.
    const CEksporBP::Result exported =
        CEksporBP().pEksporPPh(kNpwp, 23, QStringLiteral("1"), QStringLiteral("2010"), 0, dir.path(), {});
    ASSERT_TRUE(exported.written) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(exported.lines, 1);
    QFile file(exported.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString title =
        SlipExportArticles::instance().create(QStringLiteral("23"))->rowsOf(layout2009()).title;
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).startsWith(title + QStringLiteral("\r\n")));

    // The reporting file: the one moved item, against the 2009 layout's.
    const QStringList older = reportedReturn(layout2009());
    const QStringList moved = reportedReturn(layout);
    ASSERT_EQ(moved.size(), older.size());
    QList<int> differing;
    for (int i = 0; i < older.size(); ++i)
        if (older[i] != moved[i]) differing << i;
    ASSERT_EQ(differing.size(), 2) << moved.join(u';').toStdString();
    EXPECT_EQ(moved[differing[0]], older[differing[1]]);
    EXPECT_EQ(moved[differing[1]], older[differing[0]]);
    EXPECT_EQ(older[differing[0]].toDouble(), 1000);
    EXPECT_EQ(older[differing[1]].toDouble(), tax);

    // The printout is the 2009 layout's, over the same return.
    messages->clear();
    const mv::report::Document doc = preview(1, 2010);
    EXPECT_EQ(output->previews.last().report->name(), QStringLiteral("rptF113203_2009"));
    EXPECT_EQ(t(doc, "B113"), QStringLiteral("1.000"));
}
