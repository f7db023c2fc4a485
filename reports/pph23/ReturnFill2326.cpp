/*
 * Fills both layouts of the return through one helper, Fill, which holds the report, the sources
 * and the runner for the length of one fill. fillOlder and fill2009 fix the order: payment codes,
 * heading and words, the Pasal 23 lines, the other services, the free line, then Pasal 26 and the
 * attachments. Reads and writes of cells happen inside runner steps or tests, so the runner's
 * regime decides what a failure does to the rest of the fill.
 */
#include "ReturnFill2326.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "Regulations2326.h"
#include "ReturnHeading.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/report/Report.h"

namespace vb = mv::vb;

namespace returnfill2326 {

namespace {

// Turns a Null into an error raised inside the caller's step, so that the runner handles it
// instead of the Null passing for an empty text or a 0. It returns its argument by reference, so
// the result must be used within the same expression when the argument is a temporary.
const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}

// The Pasal 26 lines: cell stem, whether the line has a net-income cell.
struct Line26 {
    const char* stem;
    bool net;
};
constexpr Line26 kLines26[] = {{"B21", false}, {"B22", false}, {"B23", false}, {"B24", false},
                               {"B25", false}, {"B26", false}, {"B27", false}, {"B28", true},
                               {"B29", true},  {"B210", false}};

// The writes both forms share, over one record and one runner.
class Fill {
  public:
    Fill(mv::report::Report& r, Sources& s, FillRunner& step) : r_(r), s_(s), step_(step) {}

    QVariant cell(const QString& name) const { return s_.ret.value(name); }
    void set(const QString& name, const QString& text) { r_.field(name).text = text; }
    // One write of a cell into the field of its name.
    void write(const QString& name, QString (*format)(const QVariant&)) {
        // The cell is read inside the step, not before it, so a failing read or format falls under
        // the runner as well.
        step_([&] { set(name, format(cell(name))); });
    }
    // For a control whose name is not spelled as the cell is, such as the field JmlB16 over the
    // cell JMLB16.
    void write(const QString& field, const QString& cellName, QString (*format)(const QVariant&)) {
        step_([&] { set(field, format(cell(cellName))); });
    }
    bool grossNotZero(const QString& name) {
        return step_.test([&] { return fill::notZero(cell(name)); });
    }

    void codes() {
        const QStringList codes = paymentCodes(s_.year);
        // Labels and codes are paired by position alone, so both lists must keep the same length
        // and order.
        for (int i = 0; i < codes.size(); ++i) step_([&] { r_.label(codeLabels()[i]).text = codes[i]; });
    }

    // From the signing date to the words of the totals (the signer by the
    // given functions).
    void header(SignerLookup name, SignerLookup position) {
        fillReturnHeading(r_, s_, 23, name, position, step_);
        for (const auto& [words, total] : {std::pair{"Terbilang1", "JMLB16"}, {"Terbilang2", "JMLB26"}})
            step_([&] {
                const QVariant v = cell(QLatin1String(total));
                if (!fill::notZero(v)) return;
                // Checked after the zero test on purpose of order: a total of 0 needs no words and
                // so passes even without the utility object.
                if (!s_.util) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
                set(QLatin1String(words), fill::words(*s_.util, v));
            });
        step_([&] {
            set(QStringLiteral("DtB"),
                fill::date(cell(QStringLiteral("TGL_SETOR")), QStringLiteral("DD MMMM YYYY")));
        });
    }

    // A line governed by its gross cell: gross, the net income where the
    // line has one, then the tax.
    void line(const QString& gross, const QString& net, const QString& tax) {
        // With a gross of 0 nothing on the line is touched, not even a tax that is stored, and the
        // fields keep what they held. An empty `net` marks a line without a net-income cell.
        if (!grossNotZero(gross)) return;
        write(gross, fill::amount);
        if (!net.isEmpty()) write(net, fill::rate);
        write(tax, fill::amount);
    }

    // The name of an other-services entry; see the header for its failures.
    QString serviceName(const QVariant& code) {
        // Caught here and not left to the runner, so the step still completes and writes an empty
        // name. Errors of other types pass through to the step.
        try {
            return services::nameOfEntry(code, s_.names);
        } catch (const mv::Error& e) {
            if (!nameFailed_) mv::msgBox(e.description());
            nameFailed_ = true;
            return {};
        }
    }

    // Line 9 of the older form, line 8d of the 2009 form.
    void otherServices(const QString& summary) {
        const QString a = QStringLiteral("B19a");
        // When the first entry's name cell holds the period's summary text, the line is one summed
        // entry kept in the B19a cells: they are written without a gross test, and entries b and c
        // are skipped. Otherwise the three entries hold service codes and are written one by one.
        if (step_.test([&] { return vb::CStr(present(cell(a + u'1'))) == summary; })) {
            step_([&] { set(a + u'1', summary); });
            write(a + u'2', fill::text);
            write(a + u'3', fill::amount);
            write(a + u'4', fill::rate);
            write(a + u'6', fill::amount);
            return;
        }
        for (QChar entry : {u'a', u'b', u'c'}) {
            const QString b = QStringLiteral("B19") + entry;
            step_([&] { set(b + u'1', serviceName(cell(b + u'1'))); });
            write(b + u'2', fill::text);
            // The gross governs only these cells; the name and the text before it are written even
            // when it is 0.
            line(b + u'3', b + u'4', b + u'6');
        }
    }

    void freeLineAmounts() {
        // The gate covers these four cells only. Both callers write the line's texts, B1101 and
        // B1102, beforehand and without regard to the gross.
        if (!grossNotZero(QStringLiteral("B1103"))) return;
        write(QStringLiteral("B1103"), fill::amount);
        write(QStringLiteral("B1104"), fill::rate);
        write(QStringLiteral("B1105"), fill::amount);  // a whole number of per cent
        write(QStringLiteral("B1106"), fill::amount);
    }

    void pasal26AndAttachments() {
        write(QStringLiteral("JmlB16"), QStringLiteral("JMLB16"), fill::amount);
        for (const Line26& l : kLines26) {
            const QString b = QLatin1String(l.stem);
            // Skips one line and goes on to the next. For B28 with a gross other than 0, B283 to
            // B286 are written; for B21, which has no net cell, B213, B215 and B216.
            if (!grossNotZero(b + u'3')) continue;
            write(b + u'3', fill::amount);
            if (l.net) write(b + u'4', fill::rate);
            write(b + u'5', fill::rate);
            write(b + u'6', fill::amount);
        }
        write(QStringLiteral("JmlB26"), QStringLiteral("JMLB26"), fill::amount);
        for (int i = 1; i <= 6; ++i)
            step_([&] {
                // A Null tick raises an error in its own step rather than counting as unticked.
                r_.checkBox(QStringLiteral("chkC%1").arg(i)).checked =
                    fill::notZero(present(cell(QStringLiteral("CHKC%1").arg(i))));
            });
        for (const char* count : {"C1", "C4", "C5"}) write(QLatin1String(count), fill::text);
    }

    mv::report::Report& r_;
    Sources& s_;
    FillRunner& step_;
    bool nameFailed_ = false;
};

// QDate takes the year first; a month outside 1 to 12 gives an invalid date, not an error.
QDate dayOf(int day, qint16 month, qint16 year) {
    return QDate(year, month, day);
}

}  // namespace

// The numbers have gaps, so a label can't be computed from its line; the list order is what ties
// it to paymentCodes().
const QStringList& codeLabels() {
    static const QStringList labels = {
        QStringLiteral("Label503"), QStringLiteral("Label505"), QStringLiteral("Label506"),
        QStringLiteral("Label507"), QStringLiteral("Label508"), QStringLiteral("Label509"),
        QStringLiteral("Label510"), QStringLiteral("Label513"), QStringLiteral("Label604"),
        QStringLiteral("Label605"), QStringLiteral("Label606"), QStringLiteral("Label607"),
        QStringLiteral("Label608"), QStringLiteral("Label609"), QStringLiteral("Label610"),
        QStringLiteral("Label611"), QStringLiteral("Label617"), QStringLiteral("Label618")};
    return labels;
}

QStringList paymentCodes(qint16 taxYear) {
    static const char* const kAccounts[] = {"101", "102", "401", "102", "103", "100", "100", "104", "101",
                                            "102", "103", "100", "104", "100", "100", "100", "100", "105"};
    // 2007 itself already has the new heads: the first code is "0114/101" for 2006 and
    // "411124/101" for 2007. The part after the slash does not depend on the year.
    const bool from2007 = taxYear >= 2007;
    QStringList codes;
    for (int i = 0; i < 18; ++i) {
        // The first eight entries are Pasal 23 and the other ten Pasal 26, so index 8 gives
        // "411127/101" from 2007.
        const bool pasal23 = i < 8;
        const QString head = from2007 ? (pasal23 ? QStringLiteral("411124/") : QStringLiteral("411127/"))
                                      : (pasal23 ? QStringLiteral("0114/") : QStringLiteral("0117/"));
        codes << head + QLatin1String(kAccounts[i]);
    }
    return codes;
}

QString otherServicesText(const QDate& ninthDay, CodeSets::Layout layout) {
    return QString::fromLatin1(services::regulationOn(ninthDay, services::formsOf(layout)).returnCaption);
}

void fillOlder(mv::report::Report& r, Sources& s, FillRunner& step) {
    Fill f(r, s, step);
    f.codes();
    // The ninth day picks the regulation for both captions and for the summary text, so the text
    // compared in otherServices() belongs to the same period as the captions.
    const QDate ninth = dayOf(9, s.month, s.year);
    const services::Regulation& regulation = services::regulationOn(ninth, services::Forms::Older);
    step([&] { r.label(QStringLiteral("Label666")).text = QString::fromLatin1(regulation.returnPrint[0]); });
    step([&] { r.label(QStringLiteral("Label667")).text = QString::fromLatin1(regulation.returnPrint[1]); });
    const QString summary = otherServicesText(ninth, {});
    f.header(mdlGeneral::GetNmPenandatangan, mdlGeneral::GetJbtnPenandatangan);
    for (const char* stem : {"B11", "B12", "B13", "B14", "B15", "B16"})
        f.line(QLatin1String(stem) + u'3', {}, QLatin1String(stem) + u'6');
    f.line(QStringLiteral("B173"), QStringLiteral("B174"), QStringLiteral("B176"));
    f.line(QStringLiteral("B183"), QStringLiteral("B184"), QStringLiteral("B186"));
    f.otherServices(summary);
    f.write(QStringLiteral("B1101"), fill::text);
    f.write(QStringLiteral("B1102"), fill::text);
    f.freeLineAmounts();
    f.pasal26AndAttachments();
}

void fill2009(mv::report::Report& r, Sources& s, FillRunner& step) {
    Fill f(r, s, step);
    f.codes();
    const QString summary = otherServicesText(
        dayOf(9, s.month, s.year), CodeSets::layoutNamed(QStringLiteral("F113203"), CodeSets::k2009));
    f.header(mdlGeneral::GetNmPenandatangan2009, mdlGeneral::GetJbtnPenandatangan2009);
    for (const char* stem : {"B11", "B12", "B13", "B14", "B15", "B16"})
        f.line(QLatin1String(stem) + u'3', {}, QLatin1String(stem) + u'6');
    // The third character of the stem tells the lines apart: B17 has two parts, B18 three. Here
    // the letter follows the cell digit, as in B173a, whereas the other services put it before, as
    // in B19a3.
    for (const char* stem : {"B17", "B18"})
        for (QChar sub : stem[2] == '7' ? QList<QChar>{u'a', u'b'} : QList<QChar>{u'a', u'b', u'c'}) {
            const QString b = QLatin1String(stem);
            f.line(b + u'3' + sub, b + u'4' + sub, b + u'6' + sub);
        }
    f.otherServices(summary);
    const QString freeLine = QStringLiteral("B1101");
    // A Null is written as an empty text, so it never reaches the formatter.
    if (step.test([&] { return vb::IsNull(f.cell(freeLine)); }))
        step([&] { f.set(freeLine, QString()); });
    else
        f.write(freeLine, fill::text);
    f.write(QStringLiteral("B1102"), fill::text);
    f.freeLineAmounts();
    f.pasal26AndAttachments();
    // These labels are written whatever the gross of their line, and a Null rate leaves just " %".
    for (const char* rate : {"B115", "B125", "B135", "B145", "B155", "B165", "B175a", "B175b", "B185a",
                             "B185b", "B185c", "B19a5", "B19b5", "B19c5"})
        step([&] {
            const QVariant v = f.cell(QLatin1String(rate));
            r.label(QLatin1String(rate)).text =
                (vb::IsNull(v) ? QString() : fill::rate(v)) + QStringLiteral(" %");
        });
}

}  // namespace returnfill2326
