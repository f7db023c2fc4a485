#include "CListJasa.h"

#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"
#include "rptLampiranJasa.h"

namespace vb = mv::vb;

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("frmListJasa"),
                                                      [] { return std::make_unique<CListJasa>(); });
}  // namespace

CListJasa::CListJasa() : designer_(std::make_shared<rptLampiranJasa>()) {}
CListJasa::~CListJasa() = default;

void CListJasa::pCetakSPT(qint16, qint16, const QString&, qint16, const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { mv::report::output().preview(designer_); });
    entry([&] { pFillReport(); });
}

void CListJasa::pCetakSPTLNG(qint16, qint16, const QString&, qint16, const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { pFillReport(); });
    entry([&] { mv::report::output().print(designer_); });
}

void CListJasa::pFillReport() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    FillRunner step(FillRunner::SkipEmpty);
    step([&] {
        designer_->field(QStringLiteral("MS_PAJAK")).text = mdlGeneral::NamaBulan(vb::CInt(ctx.gCetakZuvu));
    });
    step([&] {
        designer_->field(QStringLiteral("TH_PAJAK")).text = QString::number(vb::CInt(ctx.gCetakTahun));
    });
}
