// The return update of a 2009-layout PPh 23 slip from tax year 2009, under
// the PMK-244 rules: the engine of ReturnUpdate2326.h with its tables (the
// no-NPWP part of the rent tax, the services' net % written 0 and their
// default from the PMK-244 services reference, the flat 2.00 on the other
// services). The slip import carries its rows through the same table, so
// that a return holds the same cells whichever path made it.

#include "ReturnUpdate2326.h"

namespace {

using ReturnUpdate::LineMember;
using ReturnUpdate::Shape;

const LineMember kLines[] = {
    {"A63a", "A64a", "A65a", "A66a", "B173a", "B174a", "B175a", "B176a", "B176a2", "A65", Shape::PmkRent},
    {"A63b", "A64b", "A65b", "A66b", "B173b", "B174b", "B175b", "B176b", "B176b2", "A65", Shape::PmkRent},
    {"A73a", "A74a", "A75a", "A76a", "B183a", "B184a", "B185a", "B186a", nullptr, "01", Shape::PmkServices},
    {"A73b", "A74b", "A75b", "A76b", "B183b", "B184b", "B185b", "B186b", nullptr, "02", Shape::PmkServices},
    {"A73c", "A74c", "A75c", "A76c", "B183c", "B184c", "B185c", "B186c", nullptr, "03", Shape::PmkServices},
};

}  // namespace

const ReturnUpdate::Config ReturnUpdate::kConfigPmk{true, ReturnUpdate::captionPmk, true, kLines};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306_2009_PMK"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfigPmk>>();
});

}  // namespace
