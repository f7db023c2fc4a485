#pragma once
// The full recomputation of a PPh 4(2) return's slip-fed cells from every
// stored slip and self-paid entry of its period (the slip import's step,
// pUpdF113204 of both return classes). Each document is placed through the
// same LineMap4_2 function its own save carries it with, the placements
// summed from 0 per line; eight sources (the six slip forms, the two
// self-paid entry forms), each read forward through one query and built a
// page at a time, so that a period of any size is summed in the memory of
// one page.
//
// What counts: the stored documents of the NPWP, period and correction of
// tax kind "113", provisional ("-") ones left out. An empty amount counts
// 0; an empty placement tick of an interest slip counts as the slip class
// normalises it (domestic 1, abroad 0); an empty or unknown mode, payee
// kind or bond mark places nothing (the slip still counts in C4).

#include <QString>
#include <span>
#include <vector>

#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "LineMap4_2.h"
#include "mv/Database.h"

namespace Recompute4_2 {

// Every slip-fed line of the layout: the lines the recomputation rebuilds.
std::span<const LineMap4_2::Line* const> slipFedLines(CodeSets::Layout layout);

struct LineSum {
    const LineMap4_2::Line* line;
    double base = 0;
    double tax = 0;
};
struct Sums {
    std::vector<LineSum> lines;  // slipFedLines(layout), in that order
    double slips = 0;            // the slips of the six forms (C4)
};

// Reads and sums the period's documents. Raises mv::Error; a record the
// builder cannot build has been shown by the builder and raises
// BuildFailed.
struct BuildFailed {};
Sums read(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
          int correction, CodeSets::Layout layout);

// The rate the recomputation gives a line: tax x 100 / base, unrounded;
// nothing for a base of 0 (the rate cell is kept).
std::optional<double> rateOf(double base, double tax);

}  // namespace Recompute4_2
