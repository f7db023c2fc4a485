-- Form schemas of the PPh 22 family. The item order of each schema is the
-- order of the form data text.

-- The return: the cells in the order of the reporting file, which reads
-- the tax bases of the eight lines at items 9, 12, 15, 18, 21, 24, 27 and 29 (from 0).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113202',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, NEW adVarChar(50) AS B11, NEW adDouble AS B13, '
    || 'NEW adDouble AS B14, NEW adDouble AS B15, NEW adDouble AS B23, NEW adDouble AS B24, '
    || 'NEW adDouble AS B25, NEW adDouble AS B33, NEW adDouble AS B34, NEW adDouble AS B35, '
    || 'NEW adDouble AS B4a3, NEW adDouble AS B4a4, NEW adDouble AS B4a5, NEW adDouble AS B4b3, '
    || 'NEW adDouble AS B4b4, NEW adDouble AS B4b5, NEW adDouble AS B53, NEW adDouble AS B54, '
    || 'NEW adDouble AS B55, NEW adDouble AS B6a3, NEW adDouble AS B6a5, NEW adDouble AS B6b3, '
    || 'NEW adDouble AS B6b5, NEW adDouble AS TotB, NEW adDouble AS C2, NEW adDouble AS C3, '
    || 'NEW adInteger AS CHKC1, NEW adInteger AS CHKC2, NEW adInteger AS CHKC3, NEW adInteger AS CHKC4, '
    || 'NEW adInteger AS CHKC5, NEW adInteger AS CHKC6, NEW adInteger AS CHKC7, NEW adInteger AS CHKC8');

-- The collection-slip list: its header and its lines.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113204',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS TotObjPPh22, NEW adDouble AS TotPPh22');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113204-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMdetails, NEW adVarChar(50) AS NmWPdetails, '
    || 'NEW adVarChar(30) AS NoBukti, NEW adDate AS DtColl5, NEW adDouble AS JmlObjPPh22, '
    || 'NEW adDouble AS PPh22');

-- The slips: import, industry and exporter, cigarette.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113303',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NoBukti, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(100) AS JnsBrg, '
    || 'NEW adDouble AS BykBrg, NEW adVarChar(100) AS SatBrg, NEW adDouble AS Nil_Impor, '
    || 'NEW adDouble AS B3a3, NEW adDouble AS B3a4, NEW adDouble AS B3a5, NEW adDouble AS B3b3, '
    || 'NEW adDouble AS B3b4, NEW adDouble AS B3b5, NEW adDouble AS JmlB5, '
    || 'NEW adVarChar(100) AS INVOICE, NEW adDouble AS b1, NEW adDouble AS B2, NEW adDouble AS B3, '
    || 'NEW adDouble AS B4, NEW adDouble AS B5, NEW adDouble AS B6, NEW adDouble AS B7, '
    || 'NEW adDouble AS B8, NEW adDouble AS B9, NEW adDouble AS B10, NEW adDouble AS B11, '
    || 'NEW adDouble AS B12, NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B16, NEW adDouble AS B17, NEW adDouble AS B18, NEW adDouble AS B19, '
    || 'NEW adDouble AS B20, NEW adDouble AS B21, NEW adDouble AS B22, NEW adDouble AS B23, '
    || 'NEW adDouble AS B24, NEW adDouble AS B25, NEW adDouble AS B26, NEW adDouble AS B27');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113304',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NoBukti, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NmWPLT, NEW adVarChar(255) AS ALMLT, NEW adDouble AS B13, '
    || 'NEW adDouble AS B14, NEW adDouble AS B15, NEW adDouble AS B23, NEW adDouble AS B24, '
    || 'NEW adDouble AS B25, NEW adDouble AS B33, NEW adDouble AS B34, NEW adDouble AS B35, '
    || 'NEW adDouble AS B43, NEW adDouble AS B44, NEW adDouble AS B45, NEW adVarChar(100) AS B52, '
    || 'NEW adDouble AS B53, NEW adDouble AS B54, NEW adDouble AS B55, NEW adVarChar(100) AS B62, '
    || 'NEW adDouble AS B63, NEW adDouble AS B64, NEW adDouble AS B65, NEW adVarChar(100) AS B72, '
    || 'NEW adDouble AS B73, NEW adDouble AS B74, NEW adDouble AS B75, NEW adDouble AS JmlB5, '
    || 'NEW adVarChar(100) AS INVOICE');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113305',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS tglrekam, NEW adVarChar(30) AS NoBukti, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, NEW adDouble AS b1, '
    || 'NEW adDouble AS B2, NEW adDouble AS B3, NEW adVarChar(100) AS INVOICE');

-- The oil and gas list of a commodity: its header and its two collections.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113202',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(100) AS PENJUALAN, NEW adDouble AS TARIF, NEW adDouble AS I5, NEW adDouble AS I6, '
    || 'NEW adDouble AS II5, NEW adDouble AS II6');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113202-CollA',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adVarChar(100) AS PENJUALAN, '
    || 'NEW adInteger AS SEQ, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adDate AS TGL_PUNGUT, NEW adDouble AS A5, NEW adDouble AS A6, NEW adVarChar(30) AS NTPP');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113202-CollB',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adVarChar(100) AS PENJUALAN, '
    || 'NEW adInteger AS SEQ, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adDate AS TGL_PUNGUT, NEW adDouble AS B5, NEW adDouble AS B6, NEW adVarChar(30) AS NTPP');

-- The import SSP list.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113203',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JmlPPh');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113203-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adDouble AS PPh, NEW adVarChar(30) AS NTPP, NEW adVarChar(100) AS Keterangan');

-- The self-paid import list.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DImporDbyrSdr',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JMLPHSL, NEW adDouble AS JmlPPh');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('DImporDbyrSdr-Coll',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adDouble AS PHSL, NEW adDouble AS PPH, NEW adVarChar(30) AS NTPP, NEW adDate AS TGL_PUNGUT, '
    || 'NEW adVarChar(100) AS NoPIB');

-- The SSP inputs: oil and gas (final and not final), import, self-paid
-- import.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('PPh22MigasFinal',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(100) AS PENJUALAN, NEW adDate AS TGL_PUNGUT, NEW adVarChar(30) AS NTTP, '
    || 'NEW adDouble AS SEQ, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(255) AS ALMLT, NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, '
    || 'NEW adVarChar(100) AS INVOICE');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('PPh22MigasTdkFinal',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(100) AS PENJUALAN, NEW adDate AS TGL_PUNGUT, NEW adVarChar(30) AS NTTP, '
    || 'NEW adDouble AS SEQ, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(255) AS ALMLT, NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, '
    || 'NEW adVarChar(100) AS INVOICE');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('PPh22Impor',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_PUNGUT, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, NEW adVarChar(100) AS keterangan');

INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('PPh22ImporDbyrSdr',
    'Shape Append NEW adVarChar(15) AS npwp, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_PUNGUT, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, '
    || 'NEW adDouble AS JMLBRUTO, NEW adDouble AS PPH, NEW adVarChar(100) AS NoPIB');
