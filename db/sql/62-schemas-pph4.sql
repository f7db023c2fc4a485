-- Form schemas of the PPh 4(2) family and its stock-exchange table. The
-- item order of each schema is the order of the form data text. These rows
-- are each form's one schema: start-up writes an older database's rows from
-- this text as well.

-- The return of the periods from November 2008: 107 items. Start-up adds
-- this row when it is missing (the schema table's unique name refuses its
-- second one).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113204_2009',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, '
    || 'NEW adInteger AS TH_PAJAK, NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS B1a31, NEW adDouble AS B1a41, NEW adDouble AS B1a51, NEW adDouble AS B1a32, '
    || 'NEW adDouble AS B1a42, NEW adDouble AS B1a52, NEW adDouble AS B1b3, NEW adDouble AS B1b4, '
    || 'NEW adDouble AS B1b5, NEW adDouble AS B2a3, NEW adDouble AS B2a4, NEW adDouble AS B2a5, '
    || 'NEW adDouble AS B2b3, NEW adDouble AS B2b4, NEW adDouble AS B2b5, NEW adDouble AS B33, '
    || 'NEW adDouble AS B34, NEW adDouble AS B35, NEW adDouble AS B43, NEW adDouble AS B44, '
    || 'NEW adDouble AS B45, NEW adDouble AS B53, NEW adDouble AS B54, NEW adDouble AS B55, '
    || 'NEW adDouble AS B6a3, NEW adDouble AS B6a4, NEW adDouble AS B6a5, NEW adDouble AS B6b3, '
    || 'NEW adDouble AS B6b4, NEW adDouble AS B6b5, NEW adDouble AS B73, NEW adDouble AS B74, '
    || 'NEW adDouble AS B75, NEW adDouble AS B8a3, NEW adDouble AS B8a4, NEW adDouble AS B8a5, '
    || 'NEW adDouble AS B8b3, NEW adDouble AS B8b4, NEW adDouble AS B8b5, NEW adDouble AS JmlB5, '
    || 'NEW adInteger AS CHKC1, NEW adInteger AS CHKC2, NEW adInteger AS CHKC3, NEW adInteger AS CHKC4, '
    || 'NEW adInteger AS CHKC5, NEW adInteger AS CHKC6, NEW adDouble AS C1, NEW adDouble AS C4, '
    || 'NEW adDouble AS B1a31_2, NEW adDouble AS B1a41_2, NEW adDouble AS B1a51_2, NEW adDouble AS B1a32_2, '
    || 'NEW adDouble AS B1a42_2, NEW adDouble AS B1a52_2, NEW adDouble AS B1b3_2, NEW adDouble AS B1b4_2, '
    || 'NEW adDouble AS B1b5_2, NEW adDouble AS B1C3_2, NEW adDouble AS B1C4_2, NEW adDouble AS B1C5_2, '
    || 'NEW adDouble AS B7A3, NEW adDouble AS B7A4, NEW adDouble AS B7A5, NEW adDouble AS B7B3, '
    || 'NEW adDouble AS B7B4, NEW adDouble AS B7B5, NEW adDouble AS B7C3, NEW adDouble AS B7C4, '
    || 'NEW adDouble AS B7C5, NEW adDouble AS B8A31, NEW adDouble AS B8A41, NEW adDouble AS B8A51, '
    || 'NEW adDouble AS B8A32, NEW adDouble AS B8A42, NEW adDouble AS B8A52, NEW adDouble AS B8B31, '
    || 'NEW adDouble AS B8B41, NEW adDouble AS B8B51, NEW adDouble AS B8B32, NEW adDouble AS B8B42, '
    || 'NEW adDouble AS B8B52, NEW adDouble AS B8C31, NEW adDouble AS B8C41, NEW adDouble AS B8C51, '
    || 'NEW adDouble AS B8C32, NEW adDouble AS B8C42, NEW adDouble AS B8C52, NEW adVarChar(100) AS B9A2, '
    || 'NEW adDouble AS B9A3, NEW adDouble AS B9A4, NEW adDouble AS B9A5, NEW adVarChar(100) AS B9B2, '
    || 'NEW adDouble AS B9B3, NEW adDouble AS B9B4, NEW adDouble AS B9B5, NEW adVarChar(100) AS B9C2, '
    || 'NEW adDouble AS B9C3, NEW adDouble AS B9C4, NEW adDouble AS B9C5');

-- The return of the earlier periods, and of any later return still stored
-- in the older item count: the first 56 fields of the 2009 schema, names
-- and types alike, so that either class reads the head, the older lines,
-- the ticks and the counts at the same positions.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113204',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, '
    || 'NEW adInteger AS TH_PAJAK, NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS B1a31, NEW adDouble AS B1a41, NEW adDouble AS B1a51, NEW adDouble AS B1a32, '
    || 'NEW adDouble AS B1a42, NEW adDouble AS B1a52, NEW adDouble AS B1b3, NEW adDouble AS B1b4, '
    || 'NEW adDouble AS B1b5, NEW adDouble AS B2a3, NEW adDouble AS B2a4, NEW adDouble AS B2a5, '
    || 'NEW adDouble AS B2b3, NEW adDouble AS B2b4, NEW adDouble AS B2b5, NEW adDouble AS B33, '
    || 'NEW adDouble AS B34, NEW adDouble AS B35, NEW adDouble AS B43, NEW adDouble AS B44, '
    || 'NEW adDouble AS B45, NEW adDouble AS B53, NEW adDouble AS B54, NEW adDouble AS B55, '
    || 'NEW adDouble AS B6a3, NEW adDouble AS B6a4, NEW adDouble AS B6a5, NEW adDouble AS B6b3, '
    || 'NEW adDouble AS B6b4, NEW adDouble AS B6b5, NEW adDouble AS B73, NEW adDouble AS B74, '
    || 'NEW adDouble AS B75, NEW adDouble AS B8a3, NEW adDouble AS B8a4, NEW adDouble AS B8a5, '
    || 'NEW adDouble AS B8b3, NEW adDouble AS B8b4, NEW adDouble AS B8b5, NEW adDouble AS JmlB5, '
    || 'NEW adInteger AS CHKC1, NEW adInteger AS CHKC2, NEW adInteger AS CHKC3, NEW adInteger AS CHKC4, '
    || 'NEW adInteger AS CHKC5, NEW adInteger AS CHKC6, NEW adDouble AS C1, NEW adDouble AS C4');

-- The stock exchanges, listed by ID; the D113207 header of the exchange at
-- position p of that order has the document kind 8 + p. Creating a return
-- fills an empty table with JAKARTA (1) and SURABAYA (2).
CREATE TABLE BURSA (
    BURSA TEXT NOT NULL COLLATE NOCASE UNIQUE,
    ID    INTEGER NOT NULL UNIQUE CHECK (ID BETWEEN -32768 AND 32767)
);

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

-- The construction slip: the withholding mode (1 the agent received the
-- services and withheld, 2 the agent provided them and paid itself, 3
-- withheld from the agent by the recipient) stands after the date; rows 1
-- execution, 2 planning, 3 supervision, each gross, rate and tax.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113316',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adInteger AS KD_PEMOTONG, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B23, NEW adDouble AS B24, NEW adDouble AS B25, '
    || 'NEW adDouble AS B33, NEW adDouble AS B34, NEW adDouble AS B35, '
    || 'NEW adDouble AS JmlB5, NEW adVarChar(100) AS INVOICE');
-- Form schemas of the PPh 4(2) lists and self-paid payments. The item order
-- of each schema is the order of the form data text; readers take the line
-- items by position, the header totals by name.
--
-- Widths: NPWP 15, names 50, addresses and locations 255, slip numbers and
-- NTPP 30, remarks 100; month, year, correction and the slip lists' SEQ
-- adInteger, the self-paid lines' SEQ adDouble; dates adDate, so that lists
-- sort by date; amounts and totals adDouble.

-- The slip list: collection A (the agent withheld) and B (another party
-- withheld the agent's tax).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113206',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS A6, NEW adDouble AS A7, NEW adDouble AS B6, NEW adDouble AS B7');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113206-CollA',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(30) AS NOBUKTI, NEW adDate AS TGL_POTONG, NEW adDouble AS NOP, '
    || 'NEW adDouble AS PPHDIPTG');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113206-CollB',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(30) AS NOBUKTI, NEW adDate AS TGL_POTONG, NEW adDouble AS NOP, '
    || 'NEW adDouble AS PPHDIPTG');

-- The daily share-sale list: one header per stock exchange (BURSA at 6).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113207',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(50) AS BURSA, NEW adDouble AS TotShmPdr, NEW adDouble AS TotBkShmPdr, '
    || 'NEW adDouble AS TotObl, NEW adDouble AS Total');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113207-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adVarChar(50) AS BURSA, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, NEW adInteger AS SEQ, '
    || 'NEW adDouble AS JmlShmPdr, NEW adDouble AS JmlBkShmPdr, NEW adDouble AS JmlObl, '
    || 'NEW adDouble AS JML, NEW adVarChar(100) AS KETERANGAN');

-- The securities-broker list: one header per period, lines with the broker.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113208',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS TotSP, NEW adDouble AS TotBSP, NEW adDouble AS TotObl, NEW adDouble AS TotPPh');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113208-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPdetails, NEW adVarChar(255) AS ALMdetails, '
    || 'NEW adVarChar(50) AS NMdetails, NEW adVarChar(30) AS NOBUKTI, NEW adDate AS TGL_POTONG, '
    || 'NEW adVarChar(50) AS BURSA, NEW adDouble AS SP, NEW adDouble AS BSP, NEW adDouble AS Obl, '
    || 'NEW adDouble AS PPH');

-- The self-paid lists (DAT_SSP_PPh22, lines in LAMPIRAN_SSP_PPh22).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DSewaTnhBgn',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JmlPHSL, NEW adDouble AS JmlPPh');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DSewaTnhBgn-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS PHSL, NEW adDouble AS PPH, NEW adVarChar(255) AS Lokasi, '
    || 'NEW adVarChar(30) AS NTPP, NEW adDate AS TGL_POTONG, NEW adVarChar(100) AS KETERANGAN');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DJasaKonstruksi',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JmlPHSL, NEW adDouble AS JmlPPh');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DJasaKonstruksi-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS PHSL, NEW adDouble AS PPH, NEW adVarChar(30) AS NTPP, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(100) AS KETERANGAN');

-- The self-paid payments: rent (13 items, with the location) and
-- construction (12 items).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('FSewaTnhBgn',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(255) AS Lokasi, NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NTTP, '
    || 'NEW adDouble AS SEQ, NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, '
    || 'NEW adVarChar(100) AS keterangan');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('FJasaKonstruksi',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, NEW adVarChar(100) AS keterangan');
