#include "ReturnFill4_2.h"

#include "CellsF113204.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "ReturnHeading.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/Vb.h"
#include "mv/report/Report.h"

namespace vb = mv::vb;

namespace returnfill4_2 {

namespace {

// One line of part B: base, rate and tax cells (the fields bear their names).
struct Line {
    const char* base;
    const char* rate;
    const char* tax;
};

constexpr Line kOlderLines[] = {
    {"B1a31", "B1a41", "B1a51"}, {"B1a32", "B1a42", "B1a52"}, {"B1b3", "B1b4", "B1b5"},
    {"B2a3", "B2a4", "B2a5"},    {"B2b3", "B2b4", "B2b5"},    {"B33", "B34", "B35"},
    {"B43", "B44", "B45"},       {"B53", "B54", "B55"},       {"B6a3", "B6a4", "B6a5"},
    {"B6b3", "B6b4", "B6b5"},    {"B73", "B74", "B75"},       {"B8a3", "B8a4", "B8a5"},
    {"B8b3", "B8b4", "B8b5"}};

constexpr Line k2009Lines[] = {{"B1a31_2", "B1a41_2", "B1a51_2"},
                               {"B1a32_2", "B1a42_2", "B1a52_2"},
                               {"B1B3_2", "B1B4_2", "B1B5_2"},
                               {"B1C3_2", "B1C4_2", "B1C5_2"},
                               {"B2a3", "B2a4", "B2a5"},
                               {"B2b3", "B2b4", "B2b5"},
                               {"B33", "B34", "B35"},
                               {"B43", "B44", "B45"},
                               {"B53", "B54", "B55"},
                               {"B6a3", "B6a4", "B6a5"},
                               {"B6b3", "B6b4", "B6b5"},
                               {"B7A3", "B7A4", "B7A5"},
                               {"B7B3", "B7B4", "B7B5"},
                               {"B7C3", "B7C4", "B7C5"},
                               {"B8A31", "B8A41", "B8A51"},
                               {"B8A32", "B8A42", "B8A52"},
                               {"B8B31", "B8B41", "B8B51"},
                               {"B8B32", "B8B42", "B8B52"},
                               {"B8C31", "B8C41", "B8C51"},
                               {"B8C32", "B8C42", "B8C52"}};

// The other specific incomes of the 2009 form's line 9: description, base,
// rate and tax are the stem's cells 2 to 5.
constexpr const char* kLine9[] = {"B9A", "B9B", "B9C"};

// Tick box and the cell it shows.
struct Tick {
    const char* box;
    const char* cell;
};
constexpr Tick kOlderTicks[] = {{"chkC1", "CHKC1"},     {"chkC2", "CHKC2"},     {"chkC3", "CHKC3"},
                                {"CheckBox1", "CHKC4"}, {"CheckBox2", "CHKC5"}, {"CheckBox3", "CHKC6"}};
// The 2009 list tick shows CHKC4, the one its return window edits; CHKC3
// is kept from the older layout and set on every return by its totals.
constexpr Tick k2009Ticks[] = {{"chkC1", "CHKC1"}, {"chkC3", "CHKC4"}, {"chkC2", "CHKC2"}};

const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}

class Fill {
  public:
    Fill(mv::report::Report& r, Sources& s, FillRunner& step) : r_(r), s_(s), step_(step) {}

    QVariant cell(const char* name) const { return s_.ret.value(QLatin1String(name)); }
    void write(const char* name, QString (*format)(const QVariant&)) {
        step_([&] { r_.field(QLatin1String(name)).text = format(cell(name)); });
    }

    // From the signing date to the deposit date.
    void heading() {
        fillReturnHeading(r_, s_, 4, mdlGeneral::GetNmPenandatangan, mdlGeneral::GetJbtnPenandatangan, step_);
        step_([&] {
            r_.field(QStringLiteral("DTB")).text =
                fill::date(cell("TGL_SETOR"), QStringLiteral("DD MMMM YYYY"));
        });
    }

    // A line prints its three columns only when its base is a number other
    // than 0; the tax is not tested.
    void line(const Line& l) {
        if (!step_.test([&] { return fill::notZero(cell(l.base)); })) return;
        write(l.base, fill::amount);
        write(l.rate, fill::rate);
        write(l.tax, fill::amount);
    }

    // The total always, its words only when it is not 0.
    void total() {
        write("JMLB5", fill::amount);
        step_([&] {
            const QVariant v = cell("JmlB5");
            if (!fill::notZero(v)) return;
            if (!s_.util) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
            r_.field(QStringLiteral("Terbilang")).text = fill::words(*s_.util, v);
        });
    }

    // Ticked for a value other than 0; an empty tick stays as laid out.
    void tick(const Tick& t) {
        step_([&] { r_.checkBox(QLatin1String(t.box)).checked = fill::notZero(present(cell(t.cell))); });
    }

    mv::report::Report& r_;
    Sources& s_;
    FillRunner& step_;
};

}  // namespace

const QStringList& codeLabels() {
    static const QStringList labels = {
        QStringLiteral("Label556"), QStringLiteral("Label590"), QStringLiteral("Label660"),
        QStringLiteral("Label595"), QStringLiteral("Label593"), QStringLiteral("Label571"),
        QStringLiteral("Label596"), QStringLiteral("Label579"), QStringLiteral("Label597")};
    return labels;
}

QStringList paymentCodes(qint16 taxYear) {
    // Account 0118 until 2006, 411128 from 2007, when shares and bonds took
    // codes of their own.
    static const char* const kUpTo2006[] = {"404", "406", "406", "406", "405", "403", "403", "409", "409"};
    static const char* const kFrom2007[] = {"404", "407", "407", "401", "405", "403", "403", "409", "409"};
    const bool from2007 = taxYear >= 2007;
    QStringList codes;
    for (int i = 0; i < 9; ++i)
        codes << (from2007 ? QStringLiteral("411128/") + QLatin1String(kFrom2007[i])
                           : QStringLiteral("0118/") + QLatin1String(kUpTo2006[i]));
    return codes;
}

void fillOlder(mv::report::Report& r, Sources& s, FillRunner& step) {
    Fill f(r, s, step);
    const QStringList codes = paymentCodes(s.year);
    for (int i = 0; i < codes.size(); ++i) step([&] { r.label(codeLabels()[i]).text = codes[i]; });
    f.heading();
    for (const Line& l : kOlderLines) f.line(l);
    f.total();
    for (const Tick& t : kOlderTicks) f.tick(t);
    // The counts of payment slips and of withholding slips, beside the
    // first and the fourth tick.
    const auto& table = Family4_2::cellsF113204().cells;
    for (const auto& [label, count] :
         {std::pair{"IsiChk1", cells::Attached::Payments}, {"IsiChk4", cells::Attached::Slips}})
        step([&] {
            r.label(QLatin1String(label)).text = fill::text(f.cell(cells::attachedCell(table, count)));
        });
}

void fill2009(mv::report::Report& r, Sources& s, FillRunner& step) {
    Fill f(r, s, step);
    f.heading();
    for (const Line& l : k2009Lines) f.line(l);
    // An item prints by its description, whatever its amounts.
    for (const char* stem : kLine9) {
        const QByteArray b(stem);
        const QByteArray description = b + '2';
        if (!step.test([&] { return !vb::CStr(present(f.cell(description.constData()))).isEmpty(); }))
            continue;
        f.write(description.constData(), fill::text);
        f.write((b + '3').constData(), fill::amount);
        f.write((b + '4').constData(), fill::rate);
        f.write((b + '5').constData(), fill::amount);
    }
    f.total();
    for (const Tick& t : k2009Ticks) f.tick(t);
}

QStringList writtenNames(CodeSets::Layout layout) {
    QStringList names = returnHeadingFields();
    names << QStringLiteral("DTB") << QStringLiteral("JMLB5") << QStringLiteral("Terbilang");
    const auto addLines = [&](const auto& lines) {
        for (const Line& l : lines)
            names << QLatin1String(l.base) << QLatin1String(l.rate) << QLatin1String(l.tax);
    };
    const auto addTicks = [&](const auto& ticks) {
        for (const Tick& t : ticks) names << QLatin1String(t.box);
    };
    if (!layout.isFirst()) {
        addLines(k2009Lines);
        for (const char* stem : kLine9)
            for (char c : {'2', '3', '4', '5'}) names << QLatin1String(stem) + QLatin1Char(c);
        addTicks(k2009Ticks);
    } else {
        names << codeLabels();
        addLines(kOlderLines);
        addTicks(kOlderTicks);
        names << QStringLiteral("IsiChk1") << QStringLiteral("IsiChk4");
    }
    return names;
}

}  // namespace returnfill4_2
