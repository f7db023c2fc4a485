#pragma once
// The schema of the older PPh 23 slip (form F113306 of the periods before
// November 2008) for tests and benchmarks, until the slip's own class ships
// its row: eleven items before its income lines, its gross cells at 11, 14,
// 17, 20, 23, 26, 30, 35, 40 and 45, where the reporting file reads them
// (51 items).

namespace mv::test {

inline constexpr const char* kOlderSlip23Schema =
    "Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, "
    "NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, "
    "NEW adDate AS TGL_POTONG, NEW adVarChar(50) AS NOBUKTI, NEW adVarChar(15) AS NPWPLT, "
    "NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, "
    "NEW adDouble AS A13, NEW adDouble AS A15, NEW adDouble AS A16, "
    "NEW adDouble AS A23, NEW adDouble AS A25, NEW adDouble AS A26, "
    "NEW adDouble AS A33, NEW adDouble AS A35, NEW adDouble AS A36, "
    "NEW adDouble AS A43, NEW adDouble AS A45, NEW adDouble AS A46, "
    "NEW adDouble AS A53, NEW adDouble AS A55, NEW adDouble AS A56, "
    "NEW adDouble AS A63, NEW adDouble AS A64, NEW adDouble AS A65, NEW adDouble AS A66, "
    "NEW adDouble AS A73, NEW adDouble AS A74, NEW adDouble AS A75, NEW adDouble AS A76, "
    "NEW adVarChar(5) AS A8a2, NEW adDouble AS A8a3, NEW adDouble AS A8a4, NEW adDouble AS A8a5, "
    "NEW adDouble AS A8a6, NEW adVarChar(5) AS A8b2, NEW adDouble AS A8b3, NEW adDouble AS A8b4, "
    "NEW adDouble AS A8b5, NEW adDouble AS A8b6, NEW adVarChar(5) AS A8c2, NEW adDouble AS A8c3, "
    "NEW adDouble AS A8c4, NEW adDouble AS A8c5, NEW adDouble AS A8c6, NEW adDouble AS JMLA6, "
    "NEW adVarChar(100) AS INVOICE";

}  // namespace mv::test
