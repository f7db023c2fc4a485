#include "CJenisJasa.h"

#include "FillRunner.h"
#include "mv/report/Output.h"
#include "rptListJasa.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("JenisJasa"),
                                                      [] { return std::make_unique<CJenisJasa>(); });
}  // namespace

CJenisJasa::CJenisJasa() : designer_(std::make_shared<rptListJasa>()) {}
CJenisJasa::~CJenisJasa() = default;

void CJenisJasa::pCetakSPT(qint16, qint16, const QString&, qint16, const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { mv::report::output().preview(designer_); });
}

void CJenisJasa::pCetakSPTLNG(qint16, qint16, const QString&, qint16, const PrintExtras&) {
    FillRunner entry(FillRunner::StopOnAny);
    entry([&] { mv::report::output().print(designer_); });
}
