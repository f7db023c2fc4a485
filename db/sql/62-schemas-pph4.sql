-- ---------------------------------------------------------------------------
-- The financial-income slips of the PPh 4(2) family. The item order is the
-- order of their form data text, on which the slip import and the reporting
-- file rely (the gross items of F113309 at 12, 15, ..., 27, of F113310 at
-- 22, 25, ..., 40 and 44, counted from 0). Widths as the 2009 PPh 23 slip's:
-- NPWP 15, names 50, addresses 255, number 30, INVOICE 100; prize kinds and
-- B62 100, certificate numbers 50; ticks and OPTWP adInteger.

-- The lottery-prize slip (37 items): the rates stand after every other row
-- cell.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113309',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(100) AS B12, '
    || 'NEW adDouble AS B13, NEW adDouble AS B15, NEW adVarChar(100) AS B22, NEW adDouble AS B23, '
    || 'NEW adDouble AS B25, NEW adVarChar(100) AS B32, NEW adDouble AS B33, NEW adDouble AS B35, '
    || 'NEW adVarChar(100) AS B42, NEW adDouble AS B43, NEW adDouble AS B45, NEW adVarChar(100) AS B52, '
    || 'NEW adDouble AS B53, NEW adDouble AS B55, NEW adVarChar(100) AS B62, NEW adDouble AS B63, '
    || 'NEW adDouble AS B65, NEW adDouble AS B14, NEW adDouble AS B24, NEW adDouble AS B34, '
    || 'NEW adDouble AS B44, NEW adDouble AS B54, NEW adDouble AS B64, NEW adDouble AS JmlB5, '
    || 'NEW adVarChar(100) AS INVOICE');

-- The deposit-interest slip (59 items): the placement ticks pair by pair,
-- OPTWP item 18, JmlB5 47, INVOICE 48, the certificate numbers 49 to 54; the
-- four interest totals, which nothing reads, last.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113310',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, NEW adInteger AS OPTDN1, '
    || 'NEW adInteger AS OPTLN1, NEW adInteger AS OPTDN2, NEW adInteger AS OPTLN2, NEW adInteger AS OPTDN3, '
    || 'NEW adInteger AS OPTLN3, NEW adInteger AS OPTDN4, NEW adInteger AS OPTLN4, NEW adInteger AS OPTDN5, '
    || 'NEW adInteger AS OPTLN5, NEW adInteger AS OPTWP, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, NEW adDouble AS B1A3, NEW adDouble AS B1A4, '
    || 'NEW adDouble AS B1A5, NEW adDouble AS B1B3, NEW adDouble AS B1B4, NEW adDouble AS B1B5, '
    || 'NEW adDouble AS B1C3, NEW adDouble AS B1C4, NEW adDouble AS B1C5, NEW adDouble AS B23, '
    || 'NEW adDouble AS B24, NEW adDouble AS B25, NEW adDouble AS B33, NEW adDouble AS B34, '
    || 'NEW adDouble AS B35, NEW adDouble AS B43, NEW adDouble AS B44, NEW adDouble AS B45, '
    || 'NEW adDouble AS B53, NEW adDouble AS B54, NEW adDouble AS B55, NEW adVarChar(100) AS B62, '
    || 'NEW adDouble AS B63, NEW adDouble AS B64, NEW adDouble AS B65, NEW adDouble AS JmlB5, '
    || 'NEW adVarChar(100) AS INVOICE, NEW adVarChar(50) AS NoSKB1, NEW adVarChar(50) AS NoSKB2, '
    || 'NEW adVarChar(50) AS NoSKB3, NEW adVarChar(50) AS NoSKB4, NEW adVarChar(50) AS NoSKB5, '
    || 'NEW adVarChar(50) AS NoSKB6, NEW adDouble AS JmlNOPDN, NEW adDouble AS JmlNOPLN, '
    || 'NEW adDouble AS JmlPPhDN, NEW adDouble AS JmlPPhLN');

-- The share-sale slip: founder shares (row 1) and other shares (row 2) of a
-- sale on a stock exchange, named last.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113311',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B23, NEW adDouble AS B24, NEW adDouble AS B25, '
    || 'NEW adDouble AS JmlB5, NEW adVarChar(100) AS INVOICE, NEW adVarChar(50) AS BURSA');

-- The bond slip: the bond (a to d), its dates (e to g), the not-withheld
-- mark, the prices (h, i), discount, interest, their total and the final
-- tax, the rate and the two periods in days.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113317',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adDate AS E1, NEW adDate AS F1, NEW adDate AS G1, '
    || 'NEW adInteger AS OptPPhFinTdkDiptg, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adVarChar(100) AS a1, NEW adDouble AS b1, NEW adVarChar(50) AS c1, NEW adDouble AS d1, '
    || 'NEW adDouble AS h1, NEW adDouble AS i1, NEW adDouble AS j2, NEW adDouble AS k2, '
    || 'NEW adDouble AS JML, NEW adDouble AS PPhFinal, NEW adVarChar(100) AS INVOICE, '
    || 'NEW adDouble AS Tarif, NEW adInteger AS HoldingPeriode, NEW adInteger AS TimePeriode');

-- The rent slip: the withholding mode (1 the tenant withholds, 2 paid by the
-- landlord itself, 3 withheld by the tenant from the landlord) stands after
-- the date; the location, gross rent, rate and tax follow the other party.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113312',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adInteger AS KD_PEMOTONG, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adVarChar(255) AS Lokasi, NEW adDouble AS JMLBRUTO, NEW adDouble AS Tarif, '
    || 'NEW adDouble AS PPHDIPTG, NEW adVarChar(100) AS INVOICE');
