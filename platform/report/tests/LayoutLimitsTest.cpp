// A position, size or margin beyond what any page holds is a broken layout,
// named by file and control, before any sum of twips can overflow.

#include <gtest/gtest.h>

#include <QMap>

#include "mv/report/Layout.h"
#include "mv/report/Report.h"

namespace {

using namespace mv::report;

// A layout with every number a case may change, by its key.
QByteArray layoutWith(const QMap<QString, QString>& values) {
    // These defaults have to load by themselves, so that a case which changes one of them fails
    // because of that value alone.
    QMap<QString, QString> v{{"mL", "720"},  {"mT", "720"},   {"mR", "720"},  {"mB", "720"}, {"h", "1000"},
                             {"pw", "9000"}, {"left", "100"}, {"top", "100"}, {"w", "2000"}, {"ht", "285"},
                             {"x1", "0"},    {"y1", "500"},   {"x2", "3000"}, {"y2", "500"}, {"pb", "800"},
                             {"lw", "15"},   {"size", "9"}};
    // A key that is not among the defaults is added here but matches no mark in the template, so a
    // mistyped key leaves the layout as it was.
    for (auto it = values.begin(); it != values.end(); ++it) v[it.key()] = it.value();
    QString json = QStringLiteral(R"({"format": "morvane-layout/1", "name": "rptLimits",
        "page": {"paper": "Legal", "orientation": "portrait",
                 "margins": {"left": @mL@, "top": @mT@, "right": @mR@, "bottom": @mB@}},
        "styles": {"thin": {"lineWidth": @lw@, "size": @size@}},
        "sections": [{"kind": "detail", "height": @h@, "printWidth": @pw@, "controls": [
            ["label", "Box", @left@, @top@, @w@, @ht@, "x", "thin"],
            ["line", "Rule", @x1@, @y1@, @x2@, @y2@, "", ""],
            ["pagebreak", "Break", @pb@]]}]})");
    // The @ on both sides keeps one key from matching inside another: "h" fills @h@ and leaves
    // @ht@ alone, and the JSON name "left" stays while @left@ is replaced. Values go in without
    // quotes, so the parser reads them as numbers.
    for (auto it = v.begin(); it != v.end(); ++it) json.replace(u'@' + it.key() + u'@', it.value());
    return json.toUtf8();
}

TEST(LayoutLimits, ValuesNoPageHoldsAreBrokenLayouts) {
    struct Case {
        const char* key;
        const char* value;
        const char* control;
        const char* reason;
    };
    // The values lie one past the limit (1000001) or at the ends of a 32-bit int. 1e20 and
    // 4294967296 do not fit an int at all and expect "not a whole number"; the latter is 2^32,
    // which would pass as 0 if cut to 32 bits. An empty control marks a page, section or style
    // value. The first coordinates of a line and the position of a page break are reported as left
    // or top.
    const Case cases[] = {
        {"mR", "-2147483648", "", "margin right -2147483648 is outside what a page holds"},
        {"mL", "2147483647", "", "margin left 2147483647 is outside what a page holds"},
        {"mT", "1000001", "", "margin top 1000001 is outside"},
        {"mB", "-1000001", "", "margin bottom -1000001 is outside"},
        {"h", "2147483647", "", "section height 2147483647 is outside"},
        {"pw", "-2147483648", "", "printWidth -2147483648 is outside"},
        {"left", "2147483647", "Box", "left 2147483647 is outside"},
        {"left", "-1000001", "Box", "left -1000001 is outside"},
        {"top", "-2147483648", "Box", "top -2147483648 is outside"},
        {"w", "1000001", "Box", "width 1000001 is outside"},
        {"ht", "2147483647", "Box", "height 2147483647 is outside"},
        {"left", "1e20", "Box", "left is not a whole number"},
        {"x1", "-2147483648", "Rule", "left -2147483648 is outside"},
        {"y2", "2147483647", "Rule", "y2 2147483647 is outside"},
        {"x2", "4294967296", "Rule", "x2 is not a whole number"},
        {"pb", "2147483647", "Break", "top 2147483647 is outside"},
        {"lw", "2147483647", "", "lineWidth 2147483647 is outside"},
        {"lw", "-15", "", "style thin: negative lineWidth"},
        {"size", "1e308", "", "style thin: size 1e+308 is not between 0 and 1000 points"},
        {"size", "0", "", "style thin: size 0 is not between 0 and 1000 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        try {
            Layout::parse(layoutWith({{QString::fromLatin1(c.key), QString::fromLatin1(c.value)}}),
                          QStringLiteral("limits.json"));
            // Without this, a layout that loads would pass unnoticed. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), QStringLiteral("limits.json"));
            EXPECT_EQ(e.control(), QLatin1String(c.control));
            EXPECT_TRUE(e.description().contains(QLatin1String(c.reason))) << e.description().toStdString();
        }
    }
}

TEST(LayoutLimits, TheLimitsThemselvesLoadAndRun) {
    // Extremes are paired so that their sums and differences grow largest: left plus w gives a
    // right edge of 2000000, and x1 to x2 spans 2000000, both well within an int.
    const QMap<QString, QString> extremes[] = {
        {{"left", "1000000"}, {"w", "1000000"}, {"top", "-1000000"}},
        {{"x1", "-1000000"}, {"y1", "1000000"}, {"x2", "1000000"}, {"y2", "-1000000"}},
        {{"mL", "-1000000"}, {"mR", "1000000"}, {"pw", "1000000"}, {"lw", "1000000"}, {"size", "1000"}},
        {{"h", "1000000"}},
        {{"mT", "1000000"}, {"mB", "-1000000"}},
        {{"mT", "1000000"}},
    };
    for (const auto& values : extremes) {
        SCOPED_TRACE(QStringList(values.keys()).join(u',').toStdString());
        // Nothing is caught here, so a limit that is refused fails the test. Running the report
        // matters as well, since parsing alone does not lay out pages.
        Report r(Layout::parse(layoutWith(values), QStringLiteral("limits.json")));
        const Document doc = r.run();
        EXPECT_GE(doc.pageCount(), 1);
    }
}

}  // namespace
