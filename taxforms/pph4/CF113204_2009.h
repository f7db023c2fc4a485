#pragma once
// The PPh 4(2) return of the periods from November 2008 (form F113204, its
// 107-item record read with the schema "F113204_2009"): the class face of
// the family's return core (Return4_2) over the 2009 layout's table.
// Every member of the older layout's cells and every behaviour is the shared
// face's (`ReturnFace4_2`, where the members' rules stand); this class adds
// the cells of the 2009 layout's own lines.

#include <QVariant>

#include "CellNames.h"
#include "ReturnFace4_2.h"

class CF113204_2009 : public ReturnFace4_2 {
    MV_CELL_NAMES(CF113204_2009)

  public:
    CF113204_2009();
    ~CF113204_2009();

    // The layout's table.
    static const Layout4_2& layout();

    // The 2009 layout's own lines.
    void aB1a31_2(double v) { set(named<"B1a31_2">(), v); }
    void aB1a41_2(double v) { set(named<"B1a41_2">(), v); }
    void aB1a51_2(double v) { set(named<"B1a51_2">(), v); }
    void aB1a32_2(double v) { set(named<"B1a32_2">(), v); }
    void aB1a42_2(double v) { set(named<"B1a42_2">(), v); }
    void aB1A52_2(double v) { set(named<"B1A52_2">(), v); }
    void aB1b3_2(double v) { set(named<"B1b3_2">(), v); }
    void aB1b4_2(double v) { set(named<"B1b4_2">(), v); }
    void aB1b5_2(double v) { set(named<"B1b5_2">(), v); }
    void aB1C3_2(double v) { set(named<"B1C3_2">(), v); }
    void aB1C4_2(double v) { set(named<"B1C4_2">(), v); }
    void aB1C5_2(double v) { set(named<"B1C5_2">(), v); }
    void aB7A5(double v) { set(named<"B7A5">(), v); }
    void aB7B5(double v) { set(named<"B7B5">(), v); }
    void aB7C5(double v) { set(named<"B7C5">(), v); }
    void aB8A51(double v) { set(named<"B8A51">(), v); }
    void aB8A52(double v) { set(named<"B8A52">(), v); }
    void aB8B51(double v) { set(named<"B8B51">(), v); }
    void aB8B52(double v) { set(named<"B8B52">(), v); }
    void aB8C51(double v) { set(named<"B8C51">(), v); }
    void aB8C52(double v) { set(named<"B8C52">(), v); }
    void aB9A5(double v) { set(named<"B9A5">(), v); }
    void aB9B5(double v) { set(named<"B9B5">(), v); }
    void aB9C5(double v) { set(named<"B9C5">(), v); }
    void aB8C42(double v) { set(named<"B8C42">(), v); }
    void aB8C32(double v) { set(named<"B8C32">(), v); }
    void aB8C41(double v) { set(named<"B8C41">(), v); }
    void aB8C31(double v) { set(named<"B8C31">(), v); }
    void aB8B42(double v) { set(named<"B8B42">(), v); }
    void aB8B32(double v) { set(named<"B8B32">(), v); }
    void aB8B41(double v) { set(named<"B8B41">(), v); }
    void aB8B31(double v) { set(named<"B8B31">(), v); }
    void aB8A42(double v) { set(named<"B8A42">(), v); }
    void aB8A32(double v) { set(named<"B8A32">(), v); }
    void aB8A41(double v) { set(named<"B8A41">(), v); }
    void aB8A31(double v) { set(named<"B8A31">(), v); }
    void aB9C4(double v) { set(named<"B9C4">(), v); }
    void aB9C3(double v) { set(named<"B9C3">(), v); }
    void aB9C2(const QVariant& v) { set(named<"B9C2">(), v); }
    void aB9B4(double v) { set(named<"B9B4">(), v); }
    void aB9B3(double v) { set(named<"B9B3">(), v); }
    void aB9B2(const QVariant& v) { set(named<"B9B2">(), v); }
    void aB9A4(double v) { set(named<"B9A4">(), v); }
    void aB9A3(double v) { set(named<"B9A3">(), v); }
    void aB9A2(const QVariant& v) { set(named<"B9A2">(), v); }
    // The rates of lines 7a to 7c, which the 2009 window shows and writes
    // (no setter for their bases: only carries and the recomputation write
    // them).
    void aB7A4(double v) { set(named<"B7A4">(), v); }
    void aB7B4(double v) { set(named<"B7B4">(), v); }
    void aB7C4(double v) { set(named<"B7C4">(), v); }
};
