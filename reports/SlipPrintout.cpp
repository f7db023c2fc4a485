/*
 * Loads one slip, fills the designer from it and from the profile, and sends the designer to the
 * preview or the printer. Both entries run their stages through one runner that stops at the first
 * failure, so a failed load is followed by neither a fill nor an output. The fill is driven by the
 * shape: its tables of cell and field names decide what is written, and a second runner inside the
 * fill lets empty values pass.
 */
#include "SlipPrintout.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"

namespace vb = mv::vb;

// Keeps a reference to the shape, not a copy: the caller's shape has to outlive the printout, so a
// temporary must not be passed.
SlipPrintout::SlipPrintout(std::shared_ptr<mv::report::Report> designer, const Shape& shape)
    : designer_(std::move(designer)), shape_(shape) {}

SlipPrintout::~SlipPrintout() = default;

// Has to name the same fields as pFillReport: a field added to the fill belongs here too, or in
// the shape's extraFields when the form's own steps write it.
QStringList SlipPrintout::filledFields(const Shape& shape) {
    QStringList out = {
        QStringLiteral("TGLCTK"),  QStringLiteral("BLNCTK"),  QStringLiteral("THNCTK"),
        QStringLiteral("KOTA_WP"), QStringLiteral("ttdPJBT"), QStringLiteral("JbtnPjbt"),
        QStringLiteral("NPWP"),    QStringLiteral("NMWP"),    QStringLiteral("NKKPP"),
        QStringLiteral("NPWPLT"),  QStringLiteral("NMWPLT"),  QLatin1String(shape.addressField),
        QStringLiteral("NoBukti"), QStringLiteral("Invoice")};
    for (const Row& r : shape.rows)
        for (const Cell& c : r.cells) out << QLatin1String(c.field);
    if (shape.totalField) out << QLatin1String(shape.totalField);
    // Words that go into a label are left out, since this list names fields only.
    if (shape.wordsField && !shape.wordsInLabel) out << QLatin1String(shape.wordsField);
    for (const char* f : shape.extraFields) out << QLatin1String(f);
    return out;
}

bool SlipPrintout::slipFound() const {
    const mv::Recordset rec = record();
    return !rec.isNull() && !rec.eof() && !rec.bof();
}

void SlipPrintout::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                             const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { load(iMsPjk, iThPjk, inb, iCorrSeq); });
    if (shape_.attachment) {
        // The attachment's preview is modal: the entry returns once it is closed.
        entry([&] { pFillReport(); });
        // Filled first, because a modal preview would hold back the fill until the user closed it.
        entry([&] { mv::report::output().preview(designer_, mv::report::Modality::Modal); });
        return;
    }
    entry([&] { mv::report::output().preview(designer_); });
    entry([&] { pFillReport(); });
}

void SlipPrintout::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                                const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { load(iMsPjk, iThPjk, inb, iCorrSeq); });
    entry([&] { pFillReport(); });
    // An unfilled official form is of no use on paper.
    entry([&] {
        if (slipFound()) mv::report::output().print(designer_);
    });
}

void SlipPrintout::pFillReport() {
    mv::report::Report& r = *designer_;
    const mv::Recordset rec = record();
    // The signer's period comes from the print context, not from the entry's arguments, so the
    // context has to be set for the same document before either entry is called.
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    auto set = [&r](const char* name, const QString& text) { r.field(QLatin1String(name)).text = text; };
    // The slip's and the profile's cells are read by the names as spelled
    // here, with no text made of them for every read.
    auto cell = [&rec](const char* name) { return rec.value(name); };

    FillRunner step(FillRunner::SkipEmpty);
    mv::Recordset profile;
    step([&] { profile = profile_.listWP(); });
    auto prof = [&profile](const char* name) { return profile.value(name); };
    // These conversions stand outside the steps: a failure here leaves the fill before any field
    // is written and goes to the entry's runner.
    const qint16 month = vb::CInt(ctx.gCetakZuvu);
    const qint16 year = vb::CInt(ctx.gCetakTahun);
    const qint16 correction = vb::CInt(ctx.gCetakPembetulan);

    step([&] { set("TGLCTK", fill::date(cell(shape_.dateCell), QStringLiteral("DD"))); });
    step([&] { set("BLNCTK", fill::date(cell(shape_.dateCell), QStringLiteral("MMMM"))); });
    step([&] { set("THNCTK", fill::date(cell(shape_.dateCell), QStringLiteral("YYYY"))); });
    step([&] { set("KOTA_WP", fill::text(prof("KOTA_WP"))); });
    step([&] { set("ttdPJBT", mdlGeneral::GetNmPenandatangan(shape_.article, month, year, correction)); });
    step([&] { set("JbtnPjbt", mdlGeneral::GetJbtnPenandatangan(shape_.article, month, year, correction)); });
    if (shape_.attachment) step([&] { set("NKKPP", fill::text(prof("NKKPP"))); });
    step([&] { set("NPWP", fill::npwp(prof("NPWP"))); });
    step([&] { set("NMWP", fill::text(prof("NAMA_WP_PROFILE"))); });
    if (!shape_.attachment) step([&] { set("NKKPP", fill::text(prof("NKKPP"))); });
    step([&] { set("NPWPLT", fill::npwp(cell("NPWPLT"))); });
    step([&] { set("NMWPLT", fill::text(cell("NMWPLT"))); });
    step([&] { set(shape_.addressField, fill::text(cell(shape_.addressCell))); });
    step([&] { set("NoBukti", fill::text(cell(shape_.attachment ? "NOBUKTIPTG" : "NoBukti"))); });
    step([&] { set("Invoice", fill::text(cell("INVOICE"))); });
    for (const Row& row : shape_.rows) {
        // Stays false when the gross cannot be read, so such a row is passed over like one whose
        // gross is 0.
        bool printed = false;
        step([&] { printed = fill::notZero(cell(row.gross)); });
        if (!printed) continue;
        for (const Cell& c : row.cells)
            step([&] {
                set(c.field,
                    c.format == Format::Amount ? fill::amount(cell(c.cell)) : fill::rate(cell(c.cell)));
            });
    }
    if (shape_.totalField) step([&] { set(shape_.totalField, fill::amount(cell(shape_.totalCell))); });
    if (shape_.wordsField)
        step([&] {
            if (!fill::notZero(cell(shape_.totalCell))) return;
            const QString words = fill::words(util_, cell(shape_.totalCell), QLatin1String(shape_.currency));
            if (shape_.wordsInLabel)
                r.label(QLatin1String(shape_.wordsField)).text = words;
            else
                set(shape_.wordsField, words);
        });
    // After a failure that ended the fill, the form's own steps are not begun. The bundle holds
    // references to this call's locals, so those steps must not keep it.
    if (shape_.extra && !step.ended()) {
        FillSteps steps{step, r, rec, profile};
        shape_.extra(steps);
    }
}
