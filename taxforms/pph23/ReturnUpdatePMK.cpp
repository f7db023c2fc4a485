// The return update of a 2009-layout PPh 23 slip from tax year 2009, under
// the PMK-244 rules: the engine of ReturnUpdate2326.h with its configuration
// (the no-NPWP part of the rent tax, the services' net % written 0 and their
// default from the PMK-244 services reference, the flat 2.00 on the other
// services); the lines it moves are read from the cell tables of the 2009
// slip and return. The slip import carries its rows through the same
// configuration, so that a return holds the same cells whichever path made
// it.

#include "ReturnUpdate2326.h"

const ReturnUpdate::Config ReturnUpdate::kConfigPmk{CodeSets::k2009, ReturnUpdate::captionPmk, true};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306_2009_PMK"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfigPmk>>();
});

}  // namespace
