// The return update of a 2009-layout PPh 23 slip of tax years up to 2008
// (periods November and December 2008): the engine of ReturnUpdate2326.h
// with its configuration; the lines it moves are read from the cell tables
// of the 2009 slip and return. The slip import carries its rows of those
// periods through the same configuration.

#include "ReturnUpdate2326.h"

const ReturnUpdate::Config ReturnUpdate::kConfig2008{CodeSets::k2009, ReturnUpdate::caption2009Layout, false};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306_2009"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfig2008>>();
});

}  // namespace
