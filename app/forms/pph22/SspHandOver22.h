#pragma once
// What a PPh 22 SSP list hands to the SSP input window it opens, before the
// window shows: the SSP's sequence in its list (0 for a new SSP), and, on the
// oil and gas lists, the position and name of the commodity shown. The input
// window reads them at its first activation.

#include <QString>

class SspHandOver22 {
  public:
    virtual ~SspHandOver22() = default;
    virtual void dSeqNumber(double seq) = 0;
    virtual void intIndex(int index) = 0;
    virtual void strPenjualan(const QString& commodity) = 0;
};
