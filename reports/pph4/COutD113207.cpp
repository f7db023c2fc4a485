/*
 * Prints sales as a fixed table of 31 day rows. entry() loads the list through callbacks and gives
 * its lines and header to the report. The report's start writes the header totals, and its detail
 * formatting goes through all lines once per day to build that day's sums. day_ carries the
 * progress from one format call to the next. A list that is not stored switches the whole layout
 * off instead.
 */
#include "COutD113207.h"

#include <memory>

#include "CD113207.h"
#include "FillFormats.h"
#include "ListEntry.h"
#include "mdlGeneral.h"

namespace {

using mv::report::SectionEvent;
using mv::report::SectionKind;

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113207"),
                                                      [] { return std::make_unique<COutD113207>(); });

// An amount in thousands of Rupiah, "#,##0"; an empty one stays empty.
QString thousands(const QVariant& v) {
    return fill::orBlank([&] { return fill::amount(v.isNull() ? v : QVariant(v.toDouble() / 1000)); });
}

class rptD113207 final : public mv::report::Report {
  public:
    rptD113207(bool listStored, mv::Recordset lines, mv::Recordset header)
        : Report(QStringLiteral(":/layouts/pph4/rptD113207.json")),
          listStored_(listStored),
          lines_(std::move(lines)),
          header_(std::move(header)) {}

  protected:
    void reportStart() override {
        day_ = 1;
        // Without a stored list each section is collapsed to height 0 and its controls are hidden,
        // so no form is drawn. The header is not read in this case, and format() returns at once.
        if (!listStored_) {
            for (mv::report::Section& s : layout().sections) {
                s.height = 0;
                for (mv::report::Control& c : s.controls) c.visible = false;
            }
            return;
        }
        field(QStringLiteral("BURSA")).text =
            fill::orBlank([&] { return fill::text(header_.value(QStringLiteral("BURSA"))); });
        for (const char* total : {"TotShmPdr", "TotBkShmPdr", "TotObl", "Total"})
            field(QLatin1String(total)).text = thousands(header_.value(QLatin1String(total)));
    }
    void reportEnd() override {
        lines_ = mv::Recordset();
        header_ = mv::Recordset();
    }
    // One row per day number 1 to 31: the lines whose date has that day of
    // the month, whatever their month, summed.
    void format(SectionEvent& e) override {
        // Day 31 raises day_ to 32, so the call after it stops here and does not ask for another
        // row.
        if (e.section() != SectionKind::Detail || !listStored_ || day_ > 31) return;
        int count = 0;
        double founder = 0, other = 0, bonds = 0, total = 0;
        QString remark;
        if (!lines_.isNull() && !lines_.isEmpty()) {
            // The row before left the cursor at the end, so each day starts again from the first
            // line. The lines therefore need no date order.
            lines_.moveFirst();
            for (; !lines_.eof(); lines_.moveNext()) {
                const QVariant paid = lines_.value(QStringLiteral("TGL_POTONG"));
                // A line without a date enters no row. A value that converts to no valid date has
                // day 0 and matches none either, as day_ starts at 1.
                if (paid.isNull() || paid.toDate().day() != day_) continue;
                ++count;
                founder += lines_.value(QStringLiteral("JmlShmPdr")).toDouble();
                other += lines_.value(QStringLiteral("JmlBkShmPdr")).toDouble();
                bonds += lines_.value(QStringLiteral("JmlObl")).toDouble();
                total += lines_.value(QStringLiteral("JML")).toDouble();
                // Amounts add up but the remark is replaced: with two lines on the same day, the
                // later one's text is printed, even if it is empty.
                remark = lines_.value(QStringLiteral("KETERANGAN")).toString();
            }
        }
        field(QStringLiteral("A1")).text = QString::number(day_);
        // The number of lines decides, not the sums: a day whose lines add up to 0 still has its
        // amounts formatted, while a day without lines shows only its number.
        const bool any = count > 0;
        field(QStringLiteral("A2")).text = any ? thousands(founder) : QString();
        field(QStringLiteral("A3")).text = any ? thousands(other) : QString();
        field(QStringLiteral("A4")).text = any ? thousands(bonds) : QString();
        field(QStringLiteral("A5")).text = any ? thousands(total) : QString();
        field(QStringLiteral("A6")).text = remark;
        ++day_;
        e.printAgain();
    }

  private:
    bool listStored_;
    mv::Recordset lines_, header_;
    int day_ = 1;
};

// The exchange is part of the load, so the lines and the header totals both come from the list
// loaded for that exchange.
void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq, const QString& exchange) {
    std::unique_ptr<CD113207> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 4,
                    .load =
                        [&] {
                            list = std::make_unique<CD113207>();
                            return list->pGetD113207(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk,
                                                     iCorrSeq, exchange);
                        },
                    .header = [&] { return list->rs4_2Form(); },
                    .release = [&] { list.reset(); },
                    .designer =
                        [&](bool stored) {
                            return std::make_shared<rptD113207>(stored, list->rs4_2FormColl1(),
                                                                list->rs4_2Form());
                        }});
}

}  // namespace

void COutD113207::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras& extras) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, extras.strTemp);
}

void COutD113207::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras& extras) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, extras.strTemp);
}
