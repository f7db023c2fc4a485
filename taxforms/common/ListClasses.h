#pragma once
// The list classes of the families by list form code (CodeSets::formKey):
// each registers its class where it is defined, so that a family's lists
// can be told present or missing like its return and its slips.

#include <QString>

#include "mv/Registry.h"

class ListClass {
  public:
    virtual ~ListClass() = default;
    // The list form code ("D113201").
    virtual QString formCode() const = 0;
};

using ListClasses = mv::Registry<ListClass>;
