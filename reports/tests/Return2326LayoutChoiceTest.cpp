// The older PPh 23/26 return through the dispatcher: a period without a
// return or without a profile, the same text from both entries, and the
// layout the stored return chooses.

#include <QDir>
#include <QTemporaryDir>

#include "COutF113203.h"
#include "COutF113203_2009.h"
#include "Print2326Fixture.h"
#include "mv/report/Output.h"

using namespace print2326;

namespace {

using OlderPrint = Print2326Test;

// Checks how the older PPh 23/26 form behaves when the stored data is incomplete, and which layout
// is chosen for a period. The tests reach the forms three ways: by building the form classes
// directly, through the fixture's preview and direct helpers, and through COutputPPh. Results are
// read from shared recorders: the previews in output, the printed documents in sink and the
// message texts in messages. These keep growing, so a test clears the messages or notes a count
// before the step it wants to measure.
const QString kNoRow = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
    "current "
    "record.");

}  // namespace

TEST_F(OlderPrint, APeriodWithoutAReturnShowsOneMessageThePaymentCodesAndPrintsNothing) {
    struct Case {
        std::function<std::unique_ptr<Printout>()> make;
        int month, year;
        const char* regulation;  // the older form's line-9 caption
    };
    const Case cases[] = {
        {[] { return std::make_unique<COutF113203>(); }, 5, 2007, "No. PER-70/PJ./2007 : ***)"},
        {[] { return std::make_unique<COutF113203_2009>(); }, 1, 2009, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // Both cases share one message recorder. Text left by the first would break the
        // one-element comparison in the second.
        messages->clear();
        mdlGeneral::PrintContext& ctx = mdlGeneral::context();
        // This test builds the form itself instead of going through COutputPPh, so it fills the
        // print context by hand first.
        ctx.gCetakNPWP = kNpwp;
        ctx.gCetakZuvu = QString::number(c.month);
        ctx.gCetakTahun = QString::number(c.year);
        ctx.gCetakPembetulan = QStringLiteral("0");
        const auto out = c.make();
        const auto previews = output->previews.size();
        out->pCetakSPT(static_cast<qint16>(c.month), static_cast<qint16>(c.year), QStringLiteral("-"), 0, {});
        // The preview count is compared only after the pending previews have been run.
        mv::report::runPendingPreviews();
        ASSERT_EQ(output->previews.size(), previews + 1);
        // Comparing the whole list proves that the text came exactly once, not merely that it was
        // among the messages.
        EXPECT_EQ(messages->texts(), QStringList{kNoRow});
        const auto& doc = output->previews.last().document;
        // The payment codes are expected although no return was found, so they must not depend on
        // the stored row.
        EXPECT_EQ(t(doc, "Label503"), QStringLiteral("411124/101"));
        EXPECT_EQ(t(doc, "Label618"), QStringLiteral("411127/105"));
        // The second case has no caption to compare and passes nullptr, which skips this check.
        if (c.regulation) {
            EXPECT_EQ(t(doc, "Label667"), QLatin1String(c.regulation));
        }
        for (const char* blank : {"TGLCTK", "TH_PAJAK", "NPWP", "B113", "JmlB16", "JmlB26"})
            EXPECT_EQ(t(doc, blank), QString()) << blank;

        messages->clear();
        // The direct entry differs from the preview here: the preview still shows a blank form,
        // while the direct print must add nothing to the sink. Both give the same message.
        const auto printed = sink->printed.size();
        out->pCetakSPTLNG(static_cast<qint16>(c.month), static_cast<qint16>(c.year), QStringLiteral("-"), 0,
                          {});
        EXPECT_EQ(sink->printed.size(), printed);
        EXPECT_EQ(messages->texts(), QStringList{kNoRow});
    }
}

TEST_F(OlderPrint, AnEmptyProfileEndsTheFillAtTheNpwp) {
    storeReturn(5, 2007, {{QStringLiteral("TGL_LAPOR"), QDate(2007, 6, 20)}, {QStringLiteral("B113"), 1000}});
    // The return stays stored and only the profile goes, so the blanks below come from the missing
    // profile.
    cn.execute(QStringLiteral("DELETE FROM PROFILE"));
    const auto doc = preview(5, 2007);
    EXPECT_EQ(messages->shown().size(), 1);
    // The month name is filled before the NPWP is reached, so it survives the early end: month 5
    // prints as Mei.
    EXPECT_EQ(t(doc, "MS_PAJAK"), QStringLiteral("Mei"));
    EXPECT_EQ(t(doc, "NPWP"), QString());
    // B113 was stored as 1000. It stays blank because the fill ended before it got there.
    EXPECT_EQ(t(doc, "B113"), QString());
    messages->clear();
    // The direct print yields a document of no pages, while the preview above still showed a
    // partly filled form.
    EXPECT_EQ(direct(5, 2007).pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(OlderPrint, PreviewAndDirectPrintShowTheSameForm) {
    storeReturn(5, 2007,
                {{QStringLiteral("TGL_LAPOR"), QDate(2007, 6, 20)},
                 {QStringLiteral("B113"), 1000000},
                 {QStringLiteral("B116"), 150000},
                 {QStringLiteral("B19A1"), QStringLiteral("01")},  // a name not found
                 {QStringLiteral("B19A3"), 5000},
                 {QStringLiteral("JMLB16"), 150000},
                 {QStringLiteral("CHKC1"), 1}});
    const auto printed = direct(5, 2007);
    ASSERT_EQ(printed.pageCount(), 1);
    // The one message belongs to the code in B19A1. The rest of that row still prints, as the next
    // check shows with 5000 as 5.000.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(t(printed, "B19a3"), QStringLiteral("5.000"));
    messages->clear();
    // The dumps are compared whole, so a difference in any dumped item fails, not just in the
    // cells stored above.
    EXPECT_EQ(preview(5, 2007).dump(), printed.dump());
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(OlderPrint, TheStoredReturnChoosesTheLayout) {
    struct Case {
        int month, year;
        const char* schema;  // nullptr: nothing stored
        const char* designer;
        int messages;
    };
    // November 2008 appears with both schemas, which proves that the stored return decides and not
    // the period. With nothing stored, even January 2009 falls back to the older layout.
    const Case cases[] = {
        {11, 2008, "F113203", "rptF113203", 0},
        {11, 2008, "F113203_2009", "rptF113203_2009", 0},
        // A missing return is told of once, by the fill.
        {10, 2008, nullptr, "rptF113203", 1},
        {1, 2009, nullptr, "rptF113203", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1/%2 %3").arg(c.month).arg(c.year).arg(QLatin1String(c.designer)).toStdString());
        // Without this the return of the first case would still be there for the second, which has
        // the same period.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        messages->clear();
        if (c.schema) storeReturn(c.month, c.year, {{QStringLiteral("B113"), 1000}}, QLatin1String(c.schema));
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, kForm, c.month, c.year, QStringLiteral("-"), 0);
        ASSERT_EQ(output->previews.size(), before + 1);
        EXPECT_EQ(output->previews.last().report->name(), QLatin1String(c.designer));
        EXPECT_EQ(messages->shown().size(), c.messages) << messages->texts().join(u'|').toStdString();
    }
}
