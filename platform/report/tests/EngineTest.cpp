// The engine's rules, on small layouts of its own: rows, pages, growth,
// sub-reports, page breaks, events and their failures, geometry, drawing.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/report/Fonts.h"
#include "mv/report/Report.h"

#include <cmath>

using namespace mv::report;

namespace {

QString layoutFile(const char* name) {
    return QStringLiteral(MV_REPORT_TEST_LAYOUTS "/%1.json").arg(QLatin1String(name));
}

// A list of `rows` rows; logs every event as "<event> <section> p<page>".
class RowsReport : public Report {
  public:
    // With the default of -1 no row throws, since next_ counts up from 0.
    explicit RowsReport(int rows, int throwAt = -1)
        : Report(layoutFile("rows")), rows_(rows), throwAt_(throwAt) {}
    QStringList log;
    bool hideHeaderLine = false;

  protected:
    void reportStart() override { log << QStringLiteral("reportStart"); }
    void reportEnd() override { log << QStringLiteral("reportEnd"); }
    // The engine calls this for each band and, for the repeating detail, again and again until a
    // call returns without printAgain(). Three rows therefore take four detail calls, the last of
    // which prints nothing.
    void format(SectionEvent& e) override {
        log << QStringLiteral("format %1 p%2").arg(sectionName(e.section())).arg(e.pageNumber());
        if (e.section() != SectionKind::Detail) return;
        // The row is counted before the throw, so it would be passed over if the detail were asked
        // again. The engine does not ask: a failed format ends the detail.
        if (next_ == throwAt_) {
            ++next_;
            throw mv::Error(94, QStringLiteral("Invalid use of Null"));
        }
        if (next_ >= rows_) return;
        field(QStringLiteral("value")).text = QString::number(next_++);
        e.printAgain();
    }
    // Text set here still reaches the page because the engine reads a control that does not grow
    // after beforePrint. A growing field has its lines broken before this event, so new text for
    // it would come too late.
    void beforePrint(SectionEvent& e) override {
        log << QStringLiteral("beforePrint %1 p%2").arg(sectionName(e.section())).arg(e.pageNumber());
        if (e.section() == SectionKind::PageFooter)
            field(QStringLiteral("PageNo")).text = QString::number(e.pageNumber());
        // Hides the line on page 1 and nothing shows it again, which is what the visibility test
        // builds on.
        if (e.section() == SectionKind::PageHeader && hideHeaderLine && e.pageNumber() == 1)
            line(QStringLiteral("LineHeader")).visible = false;
    }
    void afterPrint(SectionEvent& e) override {
        log << QStringLiteral("afterPrint %1 p%2").arg(sectionName(e.section())).arg(e.pageNumber());
    }

  private:
    int rows_;
    int throwAt_;
    // The next row to hand out. It is not reset in reportStart, so one object gives its rows for a
    // single run.
    int next_ = 0;
};

// The lines of an item are joined by a newline, so a value that wrapped would differ from the
// one-line text expected.
QStringList texts(const Document& doc, const QString& name) {
    QStringList out;
    for (const Item* i : doc.findAll(name)) out << i->lines.join(u'\n');
    return out;
}

}  // namespace

// In the last case rows 0 and 1 print, the format of row 2 throws, and rows 3 and 4 are never
// asked for.
TEST(Engine, RepeatedDetailPrintsOneBandPerRequestedRow) {
    struct Case {
        int rows;
        int throwAt;
        QStringList expected;
        int messages;
    };
    const Case cases[] = {
        {0, -1, {}, 0},
        {1, -1, {QStringLiteral("0")}, 0},
        {3, -1, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, 0},
        // A failing format: one message, that row not printed, the band ends.
        {5, 2, {QStringLiteral("0"), QStringLiteral("1")}, 1},
    };
    for (const Case& c : cases) {
        // Has to be in place before run(), because the engine reports a failed event through
        // msgBox while it runs.
        mv::ScopedScriptedMessages msgs;
        RowsReport r(c.rows, c.throwAt);
        const Document doc = r.run();
        EXPECT_EQ(texts(doc, QStringLiteral("Value")), c.expected) << c.rows;
        // An ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(msgs->shown().size(), c.messages) << c.rows;
        if (c.messages) {
            EXPECT_EQ(msgs->shown().first().text, QStringLiteral("Invalid use of Null"));
            EXPECT_TRUE(msgs->shown().first().title.isEmpty());
            EXPECT_EQ(msgs->shown().first().buttons, mv::Buttons::Ok);
        }
    }
}

// The rows have 19440 - 400 - 300 = 18740 twips a page, and 18740 / 285 is 65.75, so 65 fit whole.
// The other 35 go to page 2, where they leave 18740 - 9975 = 8765 twips, too little for the report
// footer.
TEST(Engine, RowsCrossingAPageKeepTheirHeaderAndAreNeverSplit) {
    // Content 19440 high: header 400, footer 300, rows 285 → 65 rows a page.
    RowsReport r(100);
    const Document doc = r.run();
    ASSERT_EQ(doc.pageCount(), 3);  // the tall report footer needs a page of its own
    EXPECT_EQ(texts(doc, QStringLiteral("Value")).size(), 100);
    int onPage1 = 0;
    for (int p = 1; p <= 2; ++p) {
        ASSERT_NE(doc.find(QStringLiteral("Title"), p), nullptr) << p;
        const Item* footer = doc.find(QStringLiteral("PageNo"), p);
        ASSERT_NE(footer, nullptr);
        // The page footer hangs from the bottom of the content area, not from the last row: margin
        // 720 plus content 19440 less its own 300 puts it at 19860.
        EXPECT_EQ(footer->rect.top(), 720 + 19440 - 300);
        for (const Item& i : doc.items(p)) {
            if (i.name != u"Value") continue;
            // QRect::bottom() is top + height - 1, so the 1 is added to get the real lower edge.
            EXPECT_LE(i.rect.bottom() + 1, footer->rect.top()) << "a row runs into the footer";
            if (p == 1) ++onPage1;
        }
    }
    EXPECT_EQ(onPage1, 65);
    // The first row of a new page stands directly under the repeated page header, and so does the
    // report footer that was moved to page 3.
    EXPECT_EQ(doc.find(QStringLiteral("Value"), 2)->rect.top(), 720 + 400);
    EXPECT_EQ(doc.find(QStringLiteral("Closing"), 3)->rect.top(), 720 + 400);
}

// Only the log matters here, so the document is dropped. The 100 rows give the three pages that
// the loop goes through.
TEST(Engine, EventsRunOncePerBandWithTheirPageNumbers) {
    RowsReport r(100);
    r.run();
    const QStringList& log = r.log;
    EXPECT_EQ(log.count(QStringLiteral("reportStart")), 1);
    EXPECT_EQ(log.first(), QStringLiteral("reportStart"));
    EXPECT_EQ(log.last(), QStringLiteral("reportEnd"));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(log.count(QStringLiteral("beforePrint pageHeader p%1").arg(p)), 1) << p;
        EXPECT_EQ(log.count(QStringLiteral("beforePrint pageFooter p%1").arg(p)), 1) << p;
    }
    // The report footer's afterPrint comes before its page's footer.
    const auto footerDone = log.indexOf(QStringLiteral("afterPrint reportFooter p3"));
    const auto pageFooter = log.indexOf(QStringLiteral("beforePrint pageFooter p3"));
    // indexOf gives -1 for a missing entry, and -1 would pass the comparison below, so its
    // presence is checked first.
    ASSERT_GE(footerDone, 0);
    EXPECT_LT(footerDone, pageFooter);
}

// The pages share one set of controls, so a flag set in page 1's beforePrint stays set for pages 2
// and 3. Page 1 loses the line too, because the engine drops hidden controls after that event.
TEST(Engine, VisibilitySetInAnEventHoldsForTheRestOfTheRun) {
    RowsReport r(100);
    r.hideHeaderLine = true;
    const Document doc = r.run();
    // With a single page the check below would say nothing about later pages.
    ASSERT_GT(doc.pageCount(), 1);
    EXPECT_TRUE(doc.findAll(QStringLiteral("LineHeader")).empty());
}

// Each line of Tahoma 8.5 takes about 205 twips, so three lines turn the 285 box into one of about
// 695. The same growth then has to show up in the controls below the field and at the end of the
// stretched line.
TEST(Engine, GrowingFieldPushesWhatIsBelowAndStretchesRules) {
    Report r(layoutFile("grow"));
    r.field(QStringLiteral("Note")).text = QStringLiteral("satu dua tiga empat lima enam tujuh delapan");
    const Document doc = r.run();
    const Item* note = doc.find(QStringLiteral("Note"));
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->lines.size(), 3) << note->lines.join(u'|').toStdString();
    const int growth = note->rect.height() - 285;
    // The one-line box, and two more lines of the face's line height.
    const double spacing = lineSpacing(reportFont(QStringLiteral("Tahoma"), 8.5));
    EXPECT_NEAR(note->rect.height(), 285 + 2 * spacing, 1);
    // The field's bottom decides what moves: a control whose top is at or below it shifts by the
    // full growth.
    EXPECT_EQ(doc.find(QStringLiteral("Below"))->rect.top(), 500 + growth);
    EXPECT_EQ(doc.find(QStringLiteral("Beside"))->rect.top(), 500 + growth);  // below the field's bottom
    const Item* rule = doc.find(QStringLiteral("Rule"));
    // A stretched line ends at the bottom of the grown band, 1000 as designed plus the growth,
    // wherever its own end was drawn.
    EXPECT_EQ(rule->line.y2(), 1000 + growth);
}

TEST(Engine, AFieldsLinesStandTheFacesLineHeightApart) {
    // Windows ascent and descent plus the header's extra gap, per em, as
    // the faces' own tables give them: Wine's Tahoma asks for typographic
    // metrics only one size tall, which would set its lines touching.
    struct Case {
        const char* face;
        bool bold;
        double perEm;
    };
    const Case cases[] = {
        {"Tahoma", false, 2472.0 / 2048},
        {"Tahoma", true, 2472.0 / 2048},
        {"Arial", false, 2355.0 / 2048},
        {"Times New Roman", false, 2355.0 / 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Size 9 is 9 * 20 = 180 twips to the em; for Tahoma that makes 2472 / 2048 * 180, about
        // 217 twips a line.
        EXPECT_NEAR(lineSpacing(reportFont(QLatin1String(c.face), 9, c.bold)), c.perEm * 180, 0.5);
    }
    // Builds a new report for each text, so the two layouts share no state.
    auto runsOf = [](const QString& text) {
        Report r(layoutFile("grow"));
        r.field(QStringLiteral("Note")).text = text;
        const Document doc = r.run();
        return textRuns(*doc.find(QStringLiteral("Note")));
    };
    const auto one = runsOf(QStringLiteral("satu")), two = runsOf(QStringLiteral("satu\ndua"));
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    // The Note field is set in 8.5 points, hence 170 twips to the em and about 205 between the two
    // baselines.
    EXPECT_NEAR(two[1].origin.y() - two[0].origin.y(), 2472.0 / 2048 * 170, 0.5);
    // Within the twip that the grown box is rounded up to.
    EXPECT_NEAR(two[0].origin.y(), one[0].origin.y(), 1) << "the first line stands where a lone one does";
}

// Growing fields are wrapped with breaking inside words switched on. Without it the number would
// stay on one line and run out of the 900 twips given to it here.
TEST(Engine, AGrowingFieldBreaksAWordWiderThanItsBoxAfterItsLastCharacterThatFits) {
    // A slip number has no blank to wrap at; every character of it prints.
    const QString number = QStringLiteral("000000000123/PPH23/XI/2026/CABANG-SELATAN");
    Report r(layoutFile("grow"));
    Control& note = r.field(QStringLiteral("Note"));
    note.width = 900;
    note.text = number + QStringLiteral(" LUNAS");
    const Document doc = r.run();
    const Item* item = doc.find(QStringLiteral("Note"));
    ASSERT_NE(item, nullptr);
    ASSERT_GE(item->lines.size(), 3) << item->lines.join(u'|').toStdString();
    QString printed = item->lines.join(QString());
    // A blank at a line break is not kept, so both sides are compared without blanks; remove()
    // changes printed in place. What is left must match character for character.
    EXPECT_EQ(printed.remove(u' '), number + QStringLiteral("LUNAS")) << item->lines.join(u'|').toStdString();
    // The first line must be filled from the number's start: a break that looked for a better
    // place could leave it shorter.
    EXPECT_TRUE(item->lines.first().startsWith(u"000000000")) << item->lines.join(u'|').toStdString();
    // The same face and size as the field, so that the widths measured below are those the engine
    // wrapped with.
    const QFont f = reportFont(QStringLiteral("Tahoma"), 8.5);
    for (const QString& l : item->lines) EXPECT_LE(textWidth(f, l), 900) << l.toStdString();
    // A text that does not grow keeps its one line, cut at the box edge.
    EXPECT_EQ(breakLines(number, f, 900, true), QStringList{number});
}

TEST(Engine, CaptionsKeepEveryBlankAndNegativeCoordinatesStand) {
    Report r(layoutFile("grow"));
    const Document doc = r.run();
    // Two blanks, then 31 in a row: collapsing or trimming at either place would change the joined
    // text.
    const QString caption = QStringLiteral("a  b") + QString(31, u' ') + u'c';
    EXPECT_EQ(doc.find(QStringLiteral("Beside"))->lines.join(QString()), caption);
    // A control above the band's top is gathered into the band's first block, and its negative
    // offset is kept as it is, not clamped to 0.
    EXPECT_EQ(doc.find(QStringLiteral("Odd"))->rect.topLeft(), QPoint(-7, -7));
}

// With growth off the text is fitted after the events: it wraps where the height allows and is
// drawn smaller where it does not. In the low box two full-size lines would need about 410 twips
// of the 285, so the text goes on two smaller lines.
TEST(Engine, TextWithoutGrowthWrapsOrShrinksToItsBox) {
    // Tahoma 8.5 in boxes 1500 wide: one line, a box tall enough for three,
    // one that is not, a word wider than any box.
    const QString sentence = QStringLiteral("satu dua tiga empat lima enam tujuh delapan sembilan");
    struct Case {
        const char* what;
        QString text;
        int height;
        qsizetype lines;  // 0: more than one
        bool shrunk;
    };
    const Case cases[] = {
        {"fits", QStringLiteral("satu dua"), 285, 1, false},
        {"tall box wraps", sentence, 900, 0, false},
        {"low box shrinks", sentence, 285, 2, true},
        {"long word shrinks", QStringLiteral("000001/PPH21/XI/2026/ABCDEFGH"), 285, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report r(layoutFile("grow"));
        Control& note = r.field(QStringLiteral("Note"));
        // Takes the field out of the growing path, where its box would become taller instead.
        note.canGrow = false;
        note.height = c.height;
        note.text = c.text;
        const Document doc = r.run();
        const Item* item = doc.find(QStringLiteral("Note"));
        if (c.lines)
            EXPECT_EQ(item->lines.size(), c.lines) << item->lines.join(u'|').toStdString();
        else
            EXPECT_GT(item->lines.size(), 1) << item->lines.join(u'|').toStdString();
        // The breaks fall at blanks, so joining the lines with one blank must give back the whole
        // text.
        EXPECT_EQ(item->lines.join(u' '), c.text) << "nothing is cut";
        EXPECT_EQ(item->shrunkTo > 0, c.shrunk) << item->shrunkTo;
        EXPECT_EQ(item->rect.height(), c.height);
        EXPECT_EQ(doc.find(QStringLiteral("Below"))->rect.top(), 500) << "the box does not grow";
        // Checks the drawn ink, not just the line count. The 1 added to right() and bottom() makes
        // up for QRect's inclusive edges, as the ink has real-valued ones.
        for (const TextRun& run : textRuns(*item)) {
            EXPECT_GE(run.ink.left(), item->rect.left()) << run.text.toStdString();
            EXPECT_LE(run.ink.right(), item->rect.right() + 1) << run.text.toStdString();
            EXPECT_GE(run.ink.top(), item->rect.top()) << run.text.toStdString();
            EXPECT_LE(run.ink.bottom(), item->rect.bottom() + 1) << run.text.toStdString();
        }
    }
}

// A box is listed as left, top, width, height, but a line as its two end points: L1 runs from
// (100, 0) to (100, 400). The margins are 0, so positions on the page equal those in the layout.
TEST(Engine, TextsKeepAnInnerMarginAndShareTheBaselineOfTheirRow) {
    // A caption in Times, an amount in Tahoma and a number drawn smaller,
    // in ruled cells of one row; a caption in a cell ruled on its left that
    // leaves it 10 twips of room, and one beside no rule.
    const QByteArray json = R"({"format": "morvane-layout/1", "name": "rptRow",
      "page": {"paper": "Legal", "margins": {"left": 0, "top": 0, "right": 0, "bottom": 0}},
      "styles": {"label": {"font": "Times New Roman", "size": 9}, "field": {"font": "Tahoma", "size": 8.5},
                 "amount": {"align": "right"}},
      "sections": [{"kind": "detail", "height": 400, "controls": [
        ["label", "Rp", 100, 100, 400, 285, "Rp", ""],
        ["field", "Amount", 500, 100, 1840, 285, "", "amount"],
        ["field", "Number", 2400, 85, 800, 300, "", ""],
        ["label", "Tight", 3300, 100, 0, 285, "", ""],
        ["line", "L1", 100, 0, 100, 400, "", ""],
        ["line", "L2", 500, 0, 500, 400, "", ""],
        ["line", "L3", 2340, 0, 2340, 400, "", ""],
        ["shape", "Cell", 2400, 50, 800, 350, "", ""],
        ["line", "L4", 3300, 0, 3300, 400, "", ""],
        ["label", "Free", 5000, 100, 1000, 285, "Rp", ""]
      ]}]})";
    Report r(Layout::parse(json, QStringLiteral("rptRow.json")));
    r.field(QStringLiteral("Amount")).text = QStringLiteral("987.654.321.098");
    r.field(QStringLiteral("Number")).text = QStringLiteral("000001/PPH21/XI/2026");
    Control& tight = r.label(QStringLiteral("Tight"));
    const QFont times = reportFont(QStringLiteral("Times New Roman"), 9);
    tight.text = QStringLiteral("JUMLAH");
    // Exactly 10 twips wider than the text, less than the margin a rule normally asks for, so the
    // engine must choose between margin and size.
    tight.width = static_cast<int>(std::ceil(textWidth(times, tight.text))) + 10;
    const Document doc = r.run();
    // Gives the first run of a control; at() throws if nothing was drawn, which fails the test.
    auto run = [&](const char* name) { return textRuns(*doc.find(QLatin1String(name))).at(0); };
    // The label's baseline is the reference for the row. The amount has another face and size,
    // hence the few twips allowed.
    const double baseline = run("Rp").origin.y();
    EXPECT_NEAR(run("Amount").origin.y(), baseline, 4);
    // The baseline check that follows means something only if the text really shrank. Its 8 twips
    // cover the boxes' centres: 85 + 150 = 235 here against 100 + 142.5 = 242.5 for the label.
    EXPECT_GT(doc.find(QStringLiteral("Number"))->shrunkTo, 0);
    // Its box is 15 twips taller, centred on nearly the same line.
    EXPECT_NEAR(run("Number").origin.y(), baseline, 8) << "a text drawn smaller stays on its row's baseline";
    // Clear of the rules' ink (15 twips wide, 8 on each side of its middle).
    EXPECT_NEAR(run("Rp").origin.x(), 100 + 8 + kTextInset, 1);
    // This field is set flush right, so its margin is measured back from the line at 2340, its
    // right edge.
    EXPECT_NEAR(run("Amount").ink.right(), 500 + 1840 - 8 - kTextInset, 2);
    // The outline of a shape counts like two vertical lines, here at 2400 and 3200, so the number
    // keeps clear on both sides.
    EXPECT_GE(run("Number").ink.left(), 2400 + 8 + kTextInset - 1);
    EXPECT_LE(run("Number").ink.right(), 2400 + 800 - 8 - kTextInset + 1);
    // A caption that needs its box's whole width keeps it, on one line.
    EXPECT_EQ(doc.find(QStringLiteral("Tight"))->lines, QStringList{QStringLiteral("JUMLAH")});
    EXPECT_EQ(doc.find(QStringLiteral("Tight"))->shrunkTo, 0);
    // All 10 spare twips go to the side with the rule, so the text starts at 3310 and ends at its
    // box's edge.
    EXPECT_NEAR(run("Tight").origin.x(), 3300 + 10, 1);
    EXPECT_NEAR(run("Free").origin.x(), 5000, 1) << "a text beside no rule stands where it was designed";
}

// An amount set flush left or right in a ruled cell keeps clear of the rule
// beside it: the full margin where the cell has the room, never less than
// kRuleClear from the rule's ink where it has not (it draws smaller then),
// and a rule just outside the cell counts as well as one on its edge.
TEST(Engine, AnAlignedFieldsInkStaysInsideItsBoxByTheMarginBesideARule) {
    // The engine sets the margin from the rule's middle. Against a rule on the edge, one 15 twips
    // outside asks for 15 less inside the box, and one 15 inside asks for 15 more.
    struct Case {
        const char* name;
        const char* align;
        int rule;  // the rule's middle, twips outside the box's side (negative: inside)
        int room;  // the box's width beyond the text's own width
        bool smaller;
    };
    const Case cases[] = {
        {"right, rule on the edge, roomy", "right", 0, 400, false},
        {"right, rule on the edge, tight", "right", 0, 4, true},
        {"right, rule 15 outside, tight", "right", 15, 4, true},
        {"right, rule 30 outside, roomy", "right", 30, 400, false},
        {"right, rule 30 outside, tight", "right", 30, 4, false},
        {"right, rule 15 inside, roomy", "right", -15, 400, false},
        {"left, rule on the edge, roomy", "left", 0, 400, false},
        {"left, rule on the edge, tight", "left", 0, 4, true},
        {"left, rule 30 outside, roomy", "left", 30, 400, false},
    };
    const QString text = QStringLiteral("3.000.000");
    // Measured at run time, so that room means the same number of spare twips whatever the font's
    // real width.
    const double own = textWidth(reportFont(QStringLiteral("Tahoma"), 8.5), text);
    constexpr int half = 8;  // of a 15-twip rule
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool right = QLatin1String(c.align) == QLatin1String("right");
        const int left = 1000, width = static_cast<int>(std::ceil(own)) + c.room;
        // Turns the signed distance into a position: for a left-aligned field a rule of 30 stands
        // at 1000 - 30 = 970, and a negative value would move it into the box.
        const int ruleX = right ? left + width + c.rule : left - c.rule;
        // %4 stands twice and arg() fills both, so the line is vertical. The engine ignores any
        // other line when it looks for rules beside a text.
        const QByteArray json = QStringLiteral(R"({"format": "morvane-layout/1", "name": "rptCell",
          "page": {"paper": "Legal", "margins": {"left": 0, "top": 0, "right": 0, "bottom": 0}},
          "styles": {"field": {"font": "Tahoma", "size": 8.5}, "aligned": {"align": "%1"}},
          "sections": [{"kind": "detail", "height": 400, "controls": [
            ["field", "Amount", %2, 50, %3, 285, "", "aligned"],
            ["line", "Rule", %4, 0, %4, 400, "", ""]
          ]}]})")
                                    .arg(QLatin1String(c.align))
                                    .arg(left)
                                    .arg(width)
                                    .arg(ruleX)
                                    .toUtf8();
        Report r(Layout::parse(json, QStringLiteral("rptCell.json")));
        r.field(QStringLiteral("Amount")).text = text;
        const Document doc = r.run();
        const Item* item = doc.find(QStringLiteral("Amount"));
        ASSERT_NE(item, nullptr);
        // The margin is taken inside the box and must not move or narrow it.
        EXPECT_EQ(item->rect, QRect(left, 50, width, 285)) << "the box stays as designed";
        EXPECT_EQ(doc.find(QStringLiteral("Rule"))->line, QLine(ruleX, 0, ruleX, 400));
        EXPECT_EQ(item->lines, QStringList{text});
        EXPECT_EQ(item->shrunkTo > 0, c.smaller) << item->shrunkTo;
        const QRectF ink = textRuns(*item).at(0).ink;
        // From the rule's ink, and inside the box.
        const double gap = right ? ruleX - half - ink.right() : ink.left() - (ruleX + half);
        // The rooms used are 4 and 400. The narrow one is held to the smaller clearance, the wide
        // one to the full margin; the 1 allows for rounding.
        EXPECT_GE(gap, (c.room < 2 * kTextInset ? kRuleClear : kTextInset) - 1) << gap;
        EXPECT_GE(ink.left(), left - 0.5);
        EXPECT_LE(ink.right(), left + width + 0.5);
        // A rule on the edge has half its ink inside the box, so the text must stay clear of the
        // edge by that half as well.
        if (c.rule == 0) {
            const double inside = right ? left + width - ink.right() : ink.left() - left;
            EXPECT_GE(inside, kRuleClear + half - 1) << inside;
        }
    }
}

namespace {
// The rows that Host puts into its own detail. The page events go to the host, so this report sees
// just those of its own bands.
class SubRows : public Report {
  public:
    explicit SubRows(int rows) : Report(layoutFile("subrows")), rows_(rows) {}
    int starts = 0;

  protected:
    void reportStart() override { ++starts; }
    // Does not look at the section, so a report header in this layout would use up a row before
    // the detail began.
    void format(SectionEvent& e) override {
        if (next_ >= rows_) return;
        field(QStringLiteral("Row")).text = QStringLiteral("baris %1").arg(next_++);
        e.printAgain();
    }

  private:
    int rows_, next_ = 0;
};

class Host : public Report {
  public:
    explicit Host(int rows) : Report(layoutFile("host")), rows_(rows) {}
    // Shared with the control, so the test can still read starts after the run.
    std::shared_ptr<SubRows> sub;

  protected:
    // Early enough, because the engine reads the control's report when it lays out the detail.
    // Each run gets a new set of rows.
    void reportStart() override {
        sub = std::make_shared<SubRows>(rows_);
        subReport(QStringLiteral("Rows")).report = sub;
    }

  private:
    int rows_;
};
}  // namespace

TEST(Engine, SubReportFlowsOverTheHostsPages) {
    Host r(100);
    const Document doc = r.run();
    EXPECT_EQ(r.sub->starts, 1);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(texts(doc, QStringLiteral("Row")).size(), 100);
    // Each row keeps its own text.
    EXPECT_EQ(texts(doc, QStringLiteral("Row")).front(), QStringLiteral("baris 0"));
    // A row's text is copied as soon as the row is laid out. If it were read when the rows are
    // placed, all 100 would say "baris 99", as they share one control.
    EXPECT_EQ(texts(doc, QStringLiteral("Row")).back(), QStringLiteral("baris 99"));
    // Its own page set-up is ignored: rows stand at the host's margins and
    // the control's left, under the host's page header.
    const Item* first = doc.find(QStringLiteral("Row"), 1);
    // Down: margin 720, page header 300, then the control's top of 400 in the band. Across: margin
    // 720 and the control's left of 500.
    EXPECT_EQ(first->rect.topLeft(), QPoint(720 + 500, 720 + 300 + 400));
    const Item* cont = doc.find(QStringLiteral("Row"), 2);
    EXPECT_EQ(cont->rect.top(), 720 + 300);
    ASSERT_NE(doc.find(QStringLiteral("HostHeader"), 2), nullptr);
    ASSERT_NE(doc.find(QStringLiteral("HostFooter"), 1), nullptr);
    // The label below the sub-report moves down by its growth.
    const Item* after = doc.find(QStringLiteral("After"));
    ASSERT_EQ(after->page, 2);
    const Item* lastRow = doc.findAll(QStringLiteral("Row")).back();
    // The label was designed at 1100 and the sub-report ended at 1000, so the gap of 100 has to
    // survive below the last row.
    EXPECT_EQ(after->rect.top(), lastRow->rect.bottom() + 1 + (1100 - 1000));
}

// One row is lower than the control, so the engine adds an empty block for the difference. The
// label then stays at its designed 1100, below margin and header.
TEST(Engine, SubReportTakesAtLeastItsControlsHeight) {
    Host r(1);
    const Document doc = r.run();
    EXPECT_EQ(doc.find(QStringLiteral("After"))->rect.top(), 720 + 300 + 1100);
}

TEST(Engine, PageBreakContinuesTheBandOnTheNextPage) {
    Report r(layoutFile("pagebreak"));
    const Document doc = r.run();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.find(QStringLiteral("First"))->page, 1);
    const Item* second = doc.find(QStringLiteral("Second"));
    EXPECT_EQ(second->page, 2);
    // After a break the tops are counted from the break, not from the band's start, so the label
    // stands close to the top of page 2.
    EXPECT_EQ(second->rect.topLeft(), QPoint(1080, 720 + 195));
}

TEST(Engine, PageGeometryFollowsPaperOrientationAndMargins) {
    Layout l = Layout::load(layoutFile("grow"));
    // The layout is copied into the report, so the changes to l that follow do not reach this one.
    Report plain(l);
    const Document base = plain.run();
    l.page.landscape = true;
    l.page.marginLeft = 1080;
    l.page.marginTop = 720;
    Report shifted(l);
    const Document doc = shifted.run();
    // Landscape swaps the sides of the paper: 14 inches of 1440 twips are 20160 wide, and 8.5
    // inches are 12240 high.
    EXPECT_EQ(doc.pageSetup().pageWidth(), 20160);
    EXPECT_EQ(doc.pageSetup().pageHeight(), 12240);
    ASSERT_EQ(base.items(1).size(), doc.items(1).size());
    // The base layout has no margins, so each item must move by exactly the new ones. Items are
    // compared by index, which needs the equal counts checked above.
    for (size_t i = 0; i < base.items(1).size(); ++i)
        EXPECT_EQ(doc.items(1)[i].rect.topLeft(), base.items(1)[i].rect.topLeft() + QPoint(1080, 720))
            << doc.items(1)[i].name.toStdString();
}

TEST(Engine, ControlsDrawInFileOrder) {
    // The grey box comes first in the file: the label over it stays visible.
    Report r(layoutFile("grow"));
    const Document doc = r.run();
    // At 10 twips a pixel this covers the top left 5000 by 1000 twips of the page.
    QImage img(500, 100, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.scale(0.1, 0.1);  // 1 pixel = 10 twips
    doc.paint(p, 1);
    p.end();
    // Pixel (5, 5) is twip (50, 50), inside the grey box but outside the label, so it shows the
    // box's own shade.
    EXPECT_EQ(qGray(img.pixel(5, 5)), 192);
    // Some pixel of "Di bawah" (100..2100, 500..785) is dark.
    int dark = 0;
    for (int x = 10; x < 210; ++x)
        for (int y = 50; y < 78; ++y)
            if (qGray(img.pixel(x, y)) < 100) ++dark;
    // The box is 192 and the paper 255, so a value below 100 can come only from the text. Painted
    // in the other order, the box would have covered it.
    EXPECT_GT(dark, 20);
}

TEST(Engine, BrokenLayoutNamesFileAndControl) {
    struct Case {
        const char* json;
        const char* control;
    };
    // In turn: a wrong format name, which belongs to no control; an unknown kind; a name that
    // repeats an earlier one but for its case, where the second is reported; and a field with one
    // number too few.
    const Case cases[] = {
        {R"({"format":"other"})", ""},
        {R"({"format":"morvane-layout/1","name":"x","page":{"margins":{"left":0,"top":0,"right":0,"bottom":0}},
            "sections":[{"kind":"detail","height":100,"controls":[["knob","K1",0,0,1,1,"",""]]}]})",
         "K1"},
        {R"({"format":"morvane-layout/1","name":"x","page":{"margins":{"left":0,"top":0,"right":0,"bottom":0}},
            "sections":[{"kind":"detail","height":100,"controls":[["label","A",0,0,1,1,"",""],["label","a",0,0,1,1,"",""]]}]})",
         "a"},
        {R"({"format":"morvane-layout/1","name":"x","page":{"margins":{"left":0,"top":0,"right":0,"bottom":0}},
            "sections":[{"kind":"detail","height":100,"controls":[["field","F",0,0,1,"",""]]}]})",
         "F"},
    };
    for (const Case& c : cases) {
        try {
            Layout::parse(QByteArray(c.json), QStringLiteral("broken.json"));
            // Reached only when parse() accepts the layout, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), QStringLiteral("broken.json"));
            EXPECT_EQ(e.control(), QLatin1String(c.control));
            EXPECT_TRUE(e.description().contains(QStringLiteral("broken.json")));
        }
    }
}

TEST(Engine, ControlsAreFoundWithoutRegardToCaseAndOfTheirKind) {
    Report r(layoutFile("grow"));
    // Compares addresses: both calls must reach the same control, not two equal copies.
    EXPECT_EQ(&r.field(QStringLiteral("NOTE")), &r.control(QStringLiteral("note")));
    // Below exists but is not a field, so the lookup by kind refuses it with the same error type
    // as a missing name.
    EXPECT_THROW(r.field(QStringLiteral("Below")), mv::Error);
    EXPECT_THROW(r.control(QStringLiteral("Nowhere")), mv::Error);
}

TEST(Engine, CheckBoxesKeepTheirStateAndCaption) {
    Report r(layoutFile("grow"));
    EXPECT_FALSE(r.checkBox(QStringLiteral("Tick")).checked);  // stored unticked
    // Set before the run with no event involved; the engine copies the state into the item when it
    // prints the band.
    r.checkBox(QStringLiteral("Tick")).checked = true;
    const Document doc = r.run();
    const Item* tick = doc.find(QStringLiteral("Tick"));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->checked);
    EXPECT_EQ(tick->lines, QStringList{QStringLiteral("Ya")});
    EXPECT_TRUE(doc.dump().contains(QStringLiteral("check Tick 3000,100,1500,285 [x] \"Ya\"")));
}

// The choice is made anew in each run by looking for emblem.png in the application folder, so the
// second report picks up the file without a restart. The first check needs a folder that has none.
TEST(Engine, EmblemOfTheApplicationFolderReplacesTheNeutralOne) {
    Report r(layoutFile("grow"));
    EXPECT_EQ(r.run().find(QStringLiteral("Emblem"))->image, QStringLiteral(":/report/emblem.png"));
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(":/report/emblem.png"), dir.filePath(QStringLiteral("emblem.png")));
    // The variable belongs to the whole process, so its value is kept to be written back after the
    // check.
    const QByteArray previous = qgetenv("MORVANE_APP_FOLDER");
    qputenv("MORVANE_APP_FOLDER", dir.path().toUtf8());
    Report own(layoutFile("grow"));
    EXPECT_EQ(own.run().find(QStringLiteral("Emblem"))->image, dir.filePath(QStringLiteral("emblem.png")));
    qputenv("MORVANE_APP_FOLDER", previous);
}
