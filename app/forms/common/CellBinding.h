#pragma once
// The box format of a cell table's display format (see CellTable.h).

#include "CellTable.h"
#include "mv/RecordBinding.h"

inline mv::RecordBinding::Format boxFormat(cells::Display display) {
    switch (display) {
        case cells::Display::Amount:
            return mv::RecordBinding::Amount;
        case cells::Display::Rate:
        // A three-decimal rate box keeps its own format over the binding's.
        case cells::Display::Rate3:
            return mv::RecordBinding::Rate;
        case cells::Display::Npwp:
            return mv::RecordBinding::Npwp;
        case cells::Display::Whole:
            return mv::RecordBinding::Whole;
        case cells::Display::Text:
        case cells::Display::Date:
            break;
    }
    return mv::RecordBinding::Text;
}
