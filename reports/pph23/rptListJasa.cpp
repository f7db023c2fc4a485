#include "rptListJasa.h"

#include "CListJasaPs23.h"
#include "FillFormats.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using mv::report::SectionEvent;
using mv::report::SectionKind;

rptListJasa::rptListJasa()
    : ServicesHost(layoutFile(), &services::Regulation::kindsTitle,
                   [] { return std::shared_ptr<Report>(std::make_shared<rptListJasaA>()); }) {}

rptListJasaA::rptListJasaA() : Report(layoutFile()) {}
rptListJasaA::~rptListJasaA() = default;

void rptListJasaA::reportStart() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    list_ = std::make_unique<CListJasaPs23>();
    // A list that cannot be read has said so; the table then has no rows.
    kinds_ = list_->rsListJasa(ctx.gCetakOpsiTgl, vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun));
    if (!kinds_.isNull() && !kinds_.isEmpty()) kinds_.moveFirst();
}

void rptListJasaA::reportEnd() {
    kinds_ = mv::Recordset();
    list_.reset();
}

void rptListJasaA::format(SectionEvent& e) {
    if (e.section() != SectionKind::Detail || kinds_.isNull() || kinds_.eof()) return;
    // A kind without a code or description prints blank, and the list goes on.
    const QString code =
        fill::orBlank([&] { return fill::text(kinds_.value(QStringLiteral("KODE_KOMODITI"))); });
    const QString name =
        fill::orBlank([&] { return fill::text(kinds_.value(QStringLiteral("NAMA_KOMODITI"))); });
    field(QStringLiteral("NO")).text = code;
    field(QStringLiteral("URAIAN")).text = name;
    kinds_.moveNext();
    e.printAgain();
}
