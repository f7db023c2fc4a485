#pragma once
// The code of one more PPh 22 commodity, as the commodity additions of the
// slip import and of the commodity screen number them: the greatest code
// read as a whole number + 1, two digits ("02" for the first). The codes
// stay two digits: past "99" there is none.

#include <QString>
#include <optional>

#include "mv/Database.h"

namespace KomoditiCode {

// Nothing after one message: "Kode Komoditi Sudah Mencapai 99, Komoditi
// Tidak Dapat Ditambahkan" when the codes are used up, or the failed
// query's.
std::optional<QString> next(const mv::Connection& cn);

}  // namespace KomoditiCode
