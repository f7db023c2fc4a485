#pragma once
// The hook through which a saved or deleted PPh 23 slip reaches the PPh
// 23/26 return of its period (and the period's services list). The slip
// classes call the updater registered under their key and hand it the slip
// object; the updaters themselves register where they are defined:
//
//     "F113306_2009"      2009-layout slips of tax years up to 2008
//     "F113306_2009_PMK"  2009-layout slips from tax year 2009
//     "F113306"           older-layout slips
//
// An updater reads what the slip object gives it (Slip2326: the record, the
// status, the old values, the period, the 2009 flag) and changes the return
// and the services list through the slip's services-list procedures. It
// runs inside the save's or the deletion's action: false (after its
// message) fails the whole action.

#include <QString>

#include "mv/Registry.h"

class Slip2326;

class SlipReturnUpdater {
  public:
    virtual ~SlipReturnUpdater() = default;
    virtual bool update(Slip2326& slip) = 0;
};

using SlipReturnUpdaters = mv::Registry<SlipReturnUpdater>;
