// The return update of a 2009-layout PPh 23 slip of tax years up to 2008
// (periods November and December 2008): the engine of ReturnUpdate2326.h
// with its tables. The slip import carries its rows of those periods through
// the same table.

#include "ReturnUpdate2326.h"

namespace {

using ReturnUpdate::LineMember;
using ReturnUpdate::Shape;

const LineMember kLines[] = {
    {"A63a", "A64a", "A65a", "A66a", "B173a", "B174a", "B175a", "B176a", nullptr, "A65", Shape::NetIncome},
    {"A63b", "A64b", "A65b", "A66b", "B173b", "B174b", "B175b", "B176b", nullptr, "A65", Shape::NetIncome},
    {"A73a", "A74a", "A75a", "A76a", "B183a", "B184a", "B185a", "B186a", nullptr, "A85", Shape::NetIncome},
    {"A73b", "A74b", "A75b", "A76b", "B183b", "B184b", "B185b", "B186b", nullptr, "A85", Shape::NetIncome},
    {"A73c", "A74c", "A75c", "A76c", "B183c", "B184c", "B185c", "B186c", nullptr, "A85", Shape::NetIncome},
};

}  // namespace

const ReturnUpdate::Config ReturnUpdate::kConfig2008{true, ReturnUpdate::caption2009Layout, false, kLines};

namespace {

const mv::Registration<SlipReturnUpdaters> kRegistered(QStringLiteral("F113306_2009"), [] {
    return std::make_unique<ReturnUpdate::Updater<ReturnUpdate::kConfig2008>>();
});

}  // namespace
