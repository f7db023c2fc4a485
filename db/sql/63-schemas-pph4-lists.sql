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
