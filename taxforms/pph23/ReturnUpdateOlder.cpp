// The return update of an older-layout PPh 23 slip (periods before November
// 2008, before and from April 2007): the engine of ReturnUpdate2326.h with
// its tables. The slip import carries its rows of those periods through the
// same table.

#include "ReturnUpdate2326.h"

namespace {

using ReturnUpdate::LineMember;
using ReturnUpdate::Shape;

const LineMember kLines[] = {
    {"A63", "A64", "A65", "A66", "B173", "B174", "B175", "B176", nullptr, "A65", Shape::NetIncome},
    {"A73", "A74", "A75", "A76", "B183", "B184", "B185", "B186", nullptr, "A75", Shape::NetIncome},
};

}  // namespace

const ReturnUpdate::Config ReturnUpdate::kConfigOlder{false, ReturnUpdate::captionOlderLayout, false, kLines};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfigOlder>>();
});

}  // namespace
