#pragma once
// The PPh 4(2) return of the periods before November 2008, and of any later
// return still stored in the older item count (form F113204, its 56-item
// record read with the schema "F113204"): the class face of the family's
// return core (Return4_2) over the older layout's table.
// Every member is the shared face's (`ReturnFace4_2`, where the members'
// rules stand); this class gives it the older layout's table.

#include "ReturnFace4_2.h"

class CF113204 : public ReturnFace4_2 {
  public:
    CF113204();
    ~CF113204();

    // The layout's table.
    static const Layout4_2& layout();
};
