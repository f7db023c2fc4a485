#pragma once
// The codes of the PPh 22 commodities. One more commodity, as the commodity
// additions of the slip import and of the commodity screen number it: the
// greatest code read as a whole number + 1, two digits ("02" for the
// first). The codes stay two digits: past "99" there is none. A table
// without any PPh 22 commodity gets the six every installation starts with.

#include <QString>
#include <optional>

#include "mv/Database.h"

namespace KomoditiCode {

// Nothing after one message: "Kode Komoditi Sudah Mencapai 99, Komoditi
// Tidak Dapat Ditambahkan" when the codes are used up, or the failed
// query's.
std::optional<QString> next(const mv::Connection& cn);

// Adds "01" PREMIX/SUPER TT, "02" SOLAR, "03" PREMIUM, "04" MINYAK TANAH,
// "05" GAS LPG and "06" PELUMAS, each at the net rate 0.3 %, when the table
// holds no PPh 22 commodity; true when it added them. Raises mv::Error.
bool addDefaults(const mv::Connection& cn);

}  // namespace KomoditiCode
