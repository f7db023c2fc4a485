// The return update of an older-layout PPh 23 slip (periods before November
// 2008, before and from April 2007): the engine of ReturnUpdate2326.h with
// its configuration; the lines it moves are read from the cell tables of the
// older slip and return. The slip import carries its rows of those periods
// through the same configuration.

#include "ReturnUpdate2326.h"

const ReturnUpdate::Config ReturnUpdate::kConfigOlder{QLatin1StringView{}, ReturnUpdate::captionOlderLayout,
                                                      false};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfigOlder>>();
});

}  // namespace
