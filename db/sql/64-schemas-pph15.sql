-- Form schemas of the PPh 15 family. The item order of each schema is the
-- order of the form data text.

-- The return: the eight items its creation writes, then the cells. The
-- reporting file adds the seven gross cells at items 8, 11, 14, 20, 23, 26
-- and 29 (from 0).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113205',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adDate AS dtb, NEW adDate AS DtL, '
    || 'NEW adInteger AS KD_PEMBETULAN_KE, NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B2a3, NEW adDouble AS B2a4, NEW adDouble AS B2A5, NEW adDouble AS B2b3, '
    || 'NEW adDouble AS B2b4, NEW adDouble AS B2B5, NEW adDouble AS B2C5, NEW adDouble AS B2D5, '
    || 'NEW adDouble AS B2D1, NEW adDouble AS B33, NEW adDouble AS B34, NEW adDouble AS B35, '
    || 'NEW adDouble AS B4a3, NEW adDouble AS B4a4, NEW adDouble AS B4a5, NEW adDouble AS B4b3, '
    || 'NEW adDouble AS B4b4, NEW adDouble AS B4b5, NEW adDouble AS B53, NEW adDouble AS B54, '
    || 'NEW adDouble AS B55, NEW adDouble AS JmlB5, NEW adInteger AS CHKC1, NEW adDouble AS C1, '
    || 'NEW adInteger AS CHKC2, NEW adInteger AS CHKC3, NEW adInteger AS CHKC4, NEW adDouble AS C4, '
    || 'NEW adInteger AS CHKC5, NEW adDate AS Tanggal');

-- The slip list: its header with the seven totals, the slip lines of its
-- two slip chapters and the lines of the PPh 24 entries.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113209',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS I4A, NEW adDouble AS I5A, NEW adDouble AS I4B, NEW adDouble AS I5B, '
    || 'NEW adDouble AS II3, NEW adDouble AS II4, NEW adDouble AS II5');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113209-Coll1A',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPdetails, NEW adVarChar(50) AS Nmdetails, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adDouble AS JmlBruto, NEW adDouble AS PPhDiptg');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113209-Coll1B',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPdetails, NEW adVarChar(50) AS Nmdetails, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adDouble AS JmlBruto, NEW adDouble AS PPhDiptg');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113209-Coll2',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALMP, '
    || 'NEW adVarChar(50) AS NegSP, NEW adDouble AS JmlBruto, NEW adDouble AS JmlPjkLN, '
    || 'NEW adDouble AS PPh24');

-- The PPh 24 credit entry.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('PPh24',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALMP, '
    || 'NEW adInteger AS KD_PEMBETULAN_KE, NEW adVarChar(50) AS NegSP, NEW adDouble AS JmlBruto, '
    || 'NEW adDouble AS JmlPjkLN, NEW adDouble AS PPh24, NEW adVarChar(30) AS INVOICE');

-- The headers of the two self-paid lists, which the return's creation and
-- the correction copies write.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DImblnPelPenLN',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JMLPHSL, NEW adDouble AS JmlPPh');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DWklDagang',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, NEW adDouble AS TOTALPHSL, '
    || 'NEW adDouble AS TOTALPPH');

-- The shipping slips: the agent, the payee, the period, the withholding
-- date, the variant that picks the return row, the number and the amounts.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113313',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS DtP, NEW adInteger AS KD_PEMOTONG, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS Tarif, NEW adDouble AS PPHDIPTG, '
    || 'NEW adVarChar(100) AS INVOICE');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113314',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS DtP, NEW adInteger AS KD_PEMOTONG, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS Tarif, NEW adDouble AS PPHDIPTG, '
    || 'NEW adVarChar(100) AS INVOICE');

-- The airline slip has no variant; its ALM is the airline's address and the
-- agent's stands in ALMP, last but one.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113315',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, '
    || 'NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, NEW adDate AS DtP, '
    || 'NEW adVarChar(30) AS NoBukti, NEW adDouble AS JMLBRUTO, NEW adDouble AS Tarif, '
    || 'NEW adDouble AS PPHDIPTG, NEW adVarChar(255) AS ALMP, NEW adVarChar(100) AS INVOICE');

-- The self-paid payments: the shipping and airline tax (12 items) and the
-- trade representative's (15 items, the importer after the address). The
-- entry key is the period, then the payment date, the NTPP and the line
-- number.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('FImblnPelPenLN',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, NEW adVarChar(100) AS KETERANGAN');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('FWklDagang',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGLBAYAR, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS JMLPHSL, NEW adDouble AS JMLPPH, NEW adVarChar(100) AS KETERANGAN');

-- The lines of the two self-paid lists.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DImblnPelPenLN-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS PHSL, NEW adDouble AS PPH, NEW adVarChar(30) AS NTPP, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(100) AS KETERANGAN');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DWklDagang-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adDouble AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS JMLPHSL, NEW adDouble AS JmlPPh, NEW adVarChar(30) AS NTPP, '
    || 'NEW adDate AS TGLBAYAR, NEW adVarChar(100) AS KETERANGAN');
