-- Form schemas of the PPh 23/26 family. The item order of each schema is
-- the order of the form data text. These rows are each form's one schema:
-- start-up writes an older database's rows from this text as well.
--
-- Widths follow the system's own schemas: NPWP 15, names 50, addresses 255,
-- slip numbers 50, service codes 5, remarks 10; whole numbers adInteger,
-- dates adDate, amounts adDouble.

-- The slip list header: month and year stand before the correction here.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113205',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS TOTA6, NEW adDouble AS TOTA7, NEW adDouble AS TOTB6, NEW adDouble AS TOTB7');

-- The list lines: Pasal 23 (PPh 23 and final PPh 23 slips) and Pasal 26
-- (PPh 26 slips). The remark is "TF" for a PPh 23 slip, "F" for the others.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113205-CollA',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(50) AS NOBUKTI, NEW adDate AS TGL_POTONG, NEW adDouble AS JMLOBJPJK, '
    || 'NEW adDouble AS PPHDIPTG, NEW adVarChar(10) AS KETERANGAN');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113205-CollB',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(255) AS ALMLT, NEW adVarChar(50) AS NMWPLT, '
    || 'NEW adVarChar(50) AS NOBUKTI, NEW adDate AS TGL_POTONG, NEW adDouble AS JMLOBJPJK, '
    || 'NEW adDouble AS PPHDIPTG, NEW adVarChar(10) AS KETERANGAN');

-- The services list of a return: identity, the two totals, then 37 slots of
-- service code, gross and tax (119 items).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('frmListJasa',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDouble AS JmlPhsl, NEW adDouble AS JmlPjk, '
    || 'NEW adVarChar(5) AS KdJasa1, NEW adDouble AS Phsl1, NEW adDouble AS Pjk1, '
    || 'NEW adVarChar(5) AS KdJasa2, NEW adDouble AS Phsl2, NEW adDouble AS Pjk2, '
    || 'NEW adVarChar(5) AS KdJasa3, NEW adDouble AS Phsl3, NEW adDouble AS Pjk3, '
    || 'NEW adVarChar(5) AS KdJasa4, NEW adDouble AS Phsl4, NEW adDouble AS Pjk4, '
    || 'NEW adVarChar(5) AS KdJasa5, NEW adDouble AS Phsl5, NEW adDouble AS Pjk5, '
    || 'NEW adVarChar(5) AS KdJasa6, NEW adDouble AS Phsl6, NEW adDouble AS Pjk6, '
    || 'NEW adVarChar(5) AS KdJasa7, NEW adDouble AS Phsl7, NEW adDouble AS Pjk7, '
    || 'NEW adVarChar(5) AS KdJasa8, NEW adDouble AS Phsl8, NEW adDouble AS Pjk8, '
    || 'NEW adVarChar(5) AS KdJasa9, NEW adDouble AS Phsl9, NEW adDouble AS Pjk9, '
    || 'NEW adVarChar(5) AS KdJasa10, NEW adDouble AS Phsl10, NEW adDouble AS Pjk10, '
    || 'NEW adVarChar(5) AS KdJasa11, NEW adDouble AS Phsl11, NEW adDouble AS Pjk11, '
    || 'NEW adVarChar(5) AS KdJasa12, NEW adDouble AS Phsl12, NEW adDouble AS Pjk12, '
    || 'NEW adVarChar(5) AS KdJasa13, NEW adDouble AS Phsl13, NEW adDouble AS Pjk13, '
    || 'NEW adVarChar(5) AS KdJasa14, NEW adDouble AS Phsl14, NEW adDouble AS Pjk14, '
    || 'NEW adVarChar(5) AS KdJasa15, NEW adDouble AS Phsl15, NEW adDouble AS Pjk15, '
    || 'NEW adVarChar(5) AS KdJasa16, NEW adDouble AS Phsl16, NEW adDouble AS Pjk16, '
    || 'NEW adVarChar(5) AS KdJasa17, NEW adDouble AS Phsl17, NEW adDouble AS Pjk17, '
    || 'NEW adVarChar(5) AS KdJasa18, NEW adDouble AS Phsl18, NEW adDouble AS Pjk18, '
    || 'NEW adVarChar(5) AS KdJasa19, NEW adDouble AS Phsl19, NEW adDouble AS Pjk19, '
    || 'NEW adVarChar(5) AS KdJasa20, NEW adDouble AS Phsl20, NEW adDouble AS Pjk20, '
    || 'NEW adVarChar(5) AS KdJasa21, NEW adDouble AS Phsl21, NEW adDouble AS Pjk21, '
    || 'NEW adVarChar(5) AS KdJasa22, NEW adDouble AS Phsl22, NEW adDouble AS Pjk22, '
    || 'NEW adVarChar(5) AS KdJasa23, NEW adDouble AS Phsl23, NEW adDouble AS Pjk23, '
    || 'NEW adVarChar(5) AS KdJasa24, NEW adDouble AS Phsl24, NEW adDouble AS Pjk24, '
    || 'NEW adVarChar(5) AS KdJasa25, NEW adDouble AS Phsl25, NEW adDouble AS Pjk25, '
    || 'NEW adVarChar(5) AS KdJasa26, NEW adDouble AS Phsl26, NEW adDouble AS Pjk26, '
    || 'NEW adVarChar(5) AS KdJasa27, NEW adDouble AS Phsl27, NEW adDouble AS Pjk27, '
    || 'NEW adVarChar(5) AS KdJasa28, NEW adDouble AS Phsl28, NEW adDouble AS Pjk28, '
    || 'NEW adVarChar(5) AS KdJasa29, NEW adDouble AS Phsl29, NEW adDouble AS Pjk29, '
    || 'NEW adVarChar(5) AS KdJasa30, NEW adDouble AS Phsl30, NEW adDouble AS Pjk30, '
    || 'NEW adVarChar(5) AS KdJasa31, NEW adDouble AS Phsl31, NEW adDouble AS Pjk31, '
    || 'NEW adVarChar(5) AS KdJasa32, NEW adDouble AS Phsl32, NEW adDouble AS Pjk32, '
    || 'NEW adVarChar(5) AS KdJasa33, NEW adDouble AS Phsl33, NEW adDouble AS Pjk33, '
    || 'NEW adVarChar(5) AS KdJasa34, NEW adDouble AS Phsl34, NEW adDouble AS Pjk34, '
    || 'NEW adVarChar(5) AS KdJasa35, NEW adDouble AS Phsl35, NEW adDouble AS Pjk35, '
    || 'NEW adVarChar(5) AS KdJasa36, NEW adDouble AS Phsl36, NEW adDouble AS Pjk36, '
    || 'NEW adVarChar(5) AS KdJasa37, NEW adDouble AS Phsl37, NEW adDouble AS Pjk37');

-- The return in the 2009 layout (115 items); start-up adds it where missing.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203_2009',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, '
    || 'NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, '
    || 'NEW adDouble AS B113, NEW adDouble AS B115, NEW adDouble AS B116, NEW adDouble AS B123, NEW adDouble AS B125, '
    || 'NEW adDouble AS B126, NEW adDouble AS B133, NEW adDouble AS B135, NEW adDouble AS B136, NEW adDouble AS B143, '
    || 'NEW adDouble AS B145, NEW adDouble AS B146, NEW adDouble AS B153, NEW adDouble AS B155, NEW adDouble AS B156, '
    || 'NEW adDouble AS B163, NEW adDouble AS B165, NEW adDouble AS B166, NEW adDouble AS B173a, NEW adDouble AS B174a, '
    || 'NEW adDouble AS B175a, NEW adDouble AS B176a, NEW adDouble AS B173b, NEW adDouble AS B174b, NEW adDouble AS B175b, '
    || 'NEW adDouble AS B176b, NEW adDouble AS B183a, NEW adDouble AS B184a, NEW adDouble AS B185a, NEW adDouble AS B186a, '
    || 'NEW adDouble AS B183b, NEW adDouble AS B184b, NEW adDouble AS B185b, NEW adDouble AS B186b, NEW adDouble AS B183c, '
    || 'NEW adDouble AS B184c, NEW adDouble AS B185c, NEW adDouble AS B186c, NEW adVarChar(255) AS B19A1, '
    || 'NEW adVarChar(10) AS B19A2, NEW adDouble AS B19A3, NEW adDouble AS B19A4, NEW adDouble AS B19A5, '
    || 'NEW adDouble AS B19A6, NEW adVarChar(255) AS B19B1, NEW adVarChar(10) AS B19B2, NEW adDouble AS B19B3, '
    || 'NEW adDouble AS B19B4, NEW adDouble AS B19B5, NEW adDouble AS B19B6, NEW adVarChar(255) AS B19C1, '
    || 'NEW adVarChar(10) AS B19C2, NEW adDouble AS B19C3, NEW adDouble AS B19C4, NEW adDouble AS B19C5, '
    || 'NEW adDouble AS B19C6, NEW adVarChar(255) AS B1101, NEW adVarChar(10) AS B1102, NEW adDouble AS B1103, '
    || 'NEW adDouble AS B1104, NEW adDouble AS B1105, NEW adDouble AS B1106, NEW adDouble AS JMLB16, '
    || 'NEW adDouble AS B213, NEW adDouble AS B215, NEW adDouble AS B216, NEW adDouble AS B223, NEW adDouble AS B225, '
    || 'NEW adDouble AS B226, NEW adDouble AS B233, NEW adDouble AS B235, NEW adDouble AS B236, NEW adDouble AS B243, '
    || 'NEW adDouble AS B245, NEW adDouble AS B246, NEW adDouble AS B253, NEW adDouble AS B255, NEW adDouble AS B256, '
    || 'NEW adDouble AS B263, NEW adDouble AS B265, NEW adDouble AS B266, NEW adDouble AS B273, NEW adDouble AS B275, '
    || 'NEW adDouble AS B276, NEW adDouble AS B283, NEW adDouble AS B284, NEW adDouble AS B285, NEW adDouble AS B286, '
    || 'NEW adDouble AS B293, NEW adDouble AS B294, NEW adDouble AS B295, NEW adDouble AS B296, NEW adDouble AS B2103, '
    || 'NEW adDouble AS B2105, NEW adDouble AS B2106, NEW adDouble AS JMLB26, NEW adDouble AS CHKC1, '
    || 'NEW adDouble AS C1, NEW adDouble AS CHKC2, NEW adDouble AS CHKC3, NEW adDouble AS CHKC4, NEW adDouble AS C4, '
    || 'NEW adDouble AS CHKC5, NEW adDouble AS C5, NEW adDouble AS CHKC6, NEW adDouble AS B176a2, NEW adDouble AS B176b2');

-- The PPh 23 slip in the 2009 layout (63 items); start-up adds it where missing.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113306_2009',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, NEW adInteger AS MS_PAJAK, '
    || 'NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, NEW adDouble AS A13, '
    || 'NEW adDouble AS A15, NEW adDouble AS A16, NEW adDouble AS A23, NEW adDouble AS A25, NEW adDouble AS A26, '
    || 'NEW adDouble AS A33, NEW adDouble AS A35, NEW adDouble AS A36, NEW adDouble AS A43, NEW adDouble AS A45, '
    || 'NEW adDouble AS A46, NEW adDouble AS A53, NEW adDouble AS A55, NEW adDouble AS A56, NEW adDouble AS A63a, '
    || 'NEW adDouble AS A64a, NEW adDouble AS A65a, NEW adDouble AS A66a, NEW adDouble AS A63b, NEW adDouble AS A64b, '
    || 'NEW adDouble AS A65b, NEW adDouble AS A66b, NEW adDouble AS A73a, NEW adDouble AS A74a, NEW adDouble AS A75a, '
    || 'NEW adDouble AS A76a, NEW adDouble AS A73b, NEW adDouble AS A74b, NEW adDouble AS A75b, NEW adDouble AS A76b, '
    || 'NEW adDouble AS A73c, NEW adDouble AS A74c, NEW adDouble AS A75c, NEW adDouble AS A76c, NEW adVarChar(5) AS A8a2, '
    || 'NEW adDouble AS A8a3, NEW adDouble AS A8a4, NEW adDouble AS A8a5, NEW adDouble AS A8a6, NEW adVarChar(5) AS A8b2, '
    || 'NEW adDouble AS A8b3, NEW adDouble AS A8b4, NEW adDouble AS A8b5, NEW adDouble AS A8b6, NEW adVarChar(5) AS A8c2, '
    || 'NEW adDouble AS A8c3, NEW adDouble AS A8c4, NEW adDouble AS A8c5, NEW adDouble AS A8c6, NEW adDouble AS JMLA6, '
    || 'NEW adVarChar(100) AS INVOICE');

-- The PPh 23 slip of the older layout (51 items), with the widths of the
-- 2009 slip; the reporting file reads its gross items by position (11, 14,
-- 17, 20, 23, 26, 30, 35, 40, 45, counted from 0).
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113306',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS A13, NEW adDouble AS A15, NEW adDouble AS A16, NEW adDouble AS A23, NEW adDouble AS A25, '
    || 'NEW adDouble AS A26, NEW adDouble AS A33, NEW adDouble AS A35, NEW adDouble AS A36, NEW adDouble AS A43, '
    || 'NEW adDouble AS A45, NEW adDouble AS A46, NEW adDouble AS A53, NEW adDouble AS A55, NEW adDouble AS A56, '
    || 'NEW adDouble AS A63, NEW adDouble AS A64, NEW adDouble AS A65, NEW adDouble AS A66, '
    || 'NEW adDouble AS A73, NEW adDouble AS A74, NEW adDouble AS A75, NEW adDouble AS A76, '
    || 'NEW adVarChar(5) AS A8a2, NEW adDouble AS A8a3, NEW adDouble AS A8a4, NEW adDouble AS A8a5, NEW adDouble AS A8a6, '
    || 'NEW adVarChar(5) AS A8b2, NEW adDouble AS A8b3, NEW adDouble AS A8b4, NEW adDouble AS A8b5, NEW adDouble AS A8b6, '
    || 'NEW adVarChar(5) AS A8c2, NEW adDouble AS A8c3, NEW adDouble AS A8c4, NEW adDouble AS A8c5, NEW adDouble AS A8c6, '
    || 'NEW adDouble AS JMLA6, NEW adVarChar(100) AS INVOICE');

-- The PPh 26 slip: ten income lines (column 2 gross, 3 net income % on
-- lines 8 and 9, 4 tariff, 5 tax) and the total tax JMLA5. Widths as the
-- 2009 PPh 23 slip has them: number 30, INVOICE 100.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113308',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS TGL_POTONG, NEW adVarChar(30) AS NOBUKTI, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS A12, NEW adDouble AS A14, NEW adDouble AS A15, '
    || 'NEW adDouble AS A22, NEW adDouble AS A24, NEW adDouble AS A25, '
    || 'NEW adDouble AS A32, NEW adDouble AS A34, NEW adDouble AS A35, '
    || 'NEW adDouble AS A42, NEW adDouble AS A44, NEW adDouble AS A45, '
    || 'NEW adDouble AS A52, NEW adDouble AS A54, NEW adDouble AS A55, '
    || 'NEW adDouble AS A62, NEW adDouble AS A64, NEW adDouble AS A65, '
    || 'NEW adDouble AS A72, NEW adDouble AS A74, NEW adDouble AS A75, '
    || 'NEW adDouble AS A82, NEW adDouble AS A83, NEW adDouble AS A84, NEW adDouble AS A85, '
    || 'NEW adDouble AS A92, NEW adDouble AS A93, NEW adDouble AS A94, NEW adDouble AS A95, '
    || 'NEW adDouble AS A102, NEW adDouble AS A104, NEW adDouble AS A105, '
    || 'NEW adDouble AS JMLA5, NEW adVarChar(100) AS INVOICE');

-- The final PPh 23 slip on the interest a cooperative pays on its members'
-- savings: one line of interest, tariff and tax.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113307',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NoBukti, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NmWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS JMLPHSL, NEW adDouble AS TARIFPHSL, NEW adDouble AS PPHDIPTG, '
    || 'NEW adVarChar(100) AS INVOICE');

-- The bond-interest attachment of a PPh 23 or PPh 26 slip, stored under its
-- slip's number. The bond name and series number are as long as the
-- attachment window takes them.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113318',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(30) AS NOBUKTIPTG, NEW adDate AS Tgl_Potong, '
    || 'NEW adInteger AS OPTPPH, NEW adInteger AS OPTPPHPS23, '
    || 'NEW adDate AS e1, NEW adDate AS f1, NEW adDate AS g1, '
    || 'NEW adVarChar(50) AS a1, NEW adDouble AS b1, NEW adVarChar(50) AS c1, NEW adDouble AS d1, '
    || 'NEW adDouble AS h1, NEW adDouble AS i1, NEW adDouble AS j2, NEW adDouble AS k2, '
    || 'NEW adDouble AS JML, NEW adVarChar(100) AS INVOICE');

-- The return in its older layout (periods before November 2008): start-up
-- writes this text over the row at every start; a new database ships it so
-- that it can read an older return before its first start.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, NEW adDate AS TGL_SETOR, '
    || 'NEW adDate AS TGL_LAPOR, NEW adDouble AS B113, NEW adDouble AS B115, NEW adDouble AS B116, '
    || 'NEW adDouble AS B123, NEW adDouble AS B125, NEW adDouble AS B126, NEW adDouble AS B133, '
    || 'NEW adDouble AS B135, NEW adDouble AS B136, NEW adDouble AS B143, NEW adDouble AS B145, '
    || 'NEW adDouble AS B146, NEW adDouble AS B153, NEW adDouble AS B155, NEW adDouble AS B156, '
    || 'NEW adDouble AS B163, NEW adDouble AS B165, NEW adDouble AS B166, NEW adDouble AS B173, '
    || 'NEW adDouble AS B174, NEW adDouble AS B175, NEW adDouble AS B176, NEW adDouble AS B183, '
    || 'NEW adDouble AS B184, NEW adDouble AS B185, NEW adDouble AS B186, NEW adVarChar(255) AS B19A1, '
    || 'NEW adVarChar(10) AS B19A2, NEW adDouble AS B19A3, NEW adDouble AS B19A4, NEW adDouble AS B19A5, '
    || 'NEW adDouble AS B19A6, NEW adVarChar(255) AS B19B1, NEW adVarChar(10) AS B19B2, NEW adDouble AS B19B3, '
    || 'NEW adDouble AS B19B4, NEW adDouble AS B19B5, NEW adDouble AS B19B6, NEW adVarChar(255) AS B19C1, '
    || 'NEW adVarChar(10) AS B19C2, NEW adDouble AS B19C3, NEW adDouble AS B19C4, NEW adDouble AS B19C5, '
    || 'NEW adDouble AS B19C6, NEW adVarChar(255) AS B1101, NEW adVarChar(10) AS B1102, NEW adDouble AS B1103, '
    || 'NEW adDouble AS B1104, NEW adDouble AS B1105, NEW adDouble AS B1106, NEW adDouble AS JMLB16, '
    || 'NEW adDouble AS B213, NEW adDouble AS B215, NEW adDouble AS B216, NEW adDouble AS B223, '
    || 'NEW adDouble AS B225, NEW adDouble AS B226, NEW adDouble AS B233, NEW adDouble AS B235, '
    || 'NEW adDouble AS B236, NEW adDouble AS B243, NEW adDouble AS B245, NEW adDouble AS B246, '
    || 'NEW adDouble AS B253, NEW adDouble AS B255, NEW adDouble AS B256, NEW adDouble AS B263, '
    || 'NEW adDouble AS B265, NEW adDouble AS B266, NEW adDouble AS B273, NEW adDouble AS B275, '
    || 'NEW adDouble AS B276, NEW adDouble AS B283, NEW adDouble AS B284, NEW adDouble AS B285, '
    || 'NEW adDouble AS B286, NEW adDouble AS B293, NEW adDouble AS B294, NEW adDouble AS B295, '
    || 'NEW adDouble AS B296, NEW adDouble AS B2103, NEW adDouble AS B2105, NEW adDouble AS B2106, '
    || 'NEW adDouble AS JMLB26, NEW adDouble AS CHKC1, NEW adDouble AS C1, NEW adDouble AS CHKC2, '
    || 'NEW adDouble AS CHKC3, NEW adDouble AS CHKC4, NEW adDouble AS C4, NEW adDouble AS CHKC5, '
    || 'NEW adDouble AS C5, NEW adDouble AS CHKC6');
