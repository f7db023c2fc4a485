-- Form schemas of the PPh 21/26 family: the return, its slip list (header and
-- the lines of both chapters) and the three slips. The item order of each
-- schema is the order of the form data text, and the return's order also
-- travels unchanged into the reporting file.
--
-- Widths follow the system's own schemas: NPWP 15, names 50, addresses and
-- remarks 255, slip numbers 50; whole numbers adInteger, dates adDate,
-- amounts, counts and ticks adDouble.

-- The return. Creation writes items 1 to 8 by position; the list class's
-- rebuild and everything else find the cells by name.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113201',
    'Shape Append NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NmWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adDate AS dtb, NEW adDate AS TGL_LAPOR, '
    || 'NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B33, NEW adDouble AS B34, NEW adDouble AS B35, '
    || 'NEW adDouble AS B43, NEW adDouble AS B44, NEW adDouble AS B45, '
    || 'NEW adDouble AS B53, NEW adDouble AS B54, NEW adDouble AS B55, '
    || 'NEW adDouble AS B63, NEW adDouble AS B64, NEW adDouble AS B65, '
    || 'NEW adDouble AS B73, NEW adDouble AS B74, NEW adDouble AS B75, '
    || 'NEW adDouble AS B83, NEW adDouble AS B84, NEW adDouble AS B85, '
    || 'NEW adDouble AS B93, NEW adDouble AS B94, NEW adDouble AS B95, '
    || 'NEW adDouble AS B103, NEW adDouble AS B104, NEW adDouble AS B105, '
    || 'NEW adDouble AS B113, NEW adDouble AS B114, NEW adDouble AS B115, '
    || 'NEW adDouble AS B123, NEW adDouble AS B124, NEW adDouble AS B125, '
    || 'NEW adDouble AS B133, NEW adDouble AS B134, NEW adDouble AS B135, '
    || 'NEW adDouble AS B143, NEW adDouble AS B144, NEW adDouble AS B145, '
    || 'NEW adDouble AS B153, NEW adDouble AS B154, NEW adDouble AS B155, '
    || 'NEW adDouble AS JmlB164, NEW adDouble AS JmlB165, NEW adDouble AS JmlB175, NEW adDouble AS JmlB185, '
    || 'NEW adDouble AS B193, NEW adDouble AS B194, NEW adDouble AS B195, '
    || 'NEW adDouble AS B203, NEW adDouble AS B204, NEW adDouble AS B205, '
    || 'NEW adDouble AS JmlB214, NEW adDouble AS JmlB215, '
    || 'NEW adDouble AS CHKC1, NEW adDouble AS C1, NEW adDouble AS CHKC2, NEW adDouble AS CHKC3, '
    || 'NEW adDouble AS CHKC4, NEW adDouble AS C4');

-- The slip list header: the correction stands before month and year here.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113201',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALMWP, '
    || 'NEW adInteger AS KD_PEMBETULAN_KE, NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, '
    || 'NEW adDouble AS TOTA6, NEW adDouble AS TOTA7, NEW adDouble AS TOTB6, NEW adDouble AS TOTB7, '
    || 'NEW adDouble AS TOTAB6, NEW adDouble AS TOTAB7');

-- The list lines: chapter A (PPh 21 slips) and chapter B (final PPh 21 and
-- PPh 26 slips). Items 1 to 3 are the slip's month and year and a sequence
-- item that the slips always write as 0.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113201-CollA',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPdetails, NEW adVarChar(255) AS ALMdetails, NEW adVarChar(50) AS NmWPdetails, '
    || 'NEW adVarChar(50) AS NoBukti, NEW adDate AS DtA5details, NEW adDouble AS A6Details, '
    || 'NEW adDouble AS A7Details');
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('D113201-CollB',
    'Shape Append NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS SEQ, '
    || 'NEW adVarChar(15) AS NPWPdetails, NEW adVarChar(255) AS ALMdetails, NEW adVarChar(50) AS NmWPdetails, '
    || 'NEW adVarChar(50) AS NoBukti, NEW adDate AS DtB5details, NEW adDouble AS B6Details, '
    || 'NEW adDouble AS B7Details');

-- The PPh 21 slip. The slip import writes the same 47 items in this order.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113301',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(50) AS NoBukti, NEW adDate AS DtP, '
    || 'NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS B13, NEW adDouble AS B15, NEW adDouble AS B16, '
    || 'NEW adInteger AS JMLTNGGN1, NEW adInteger AS JMLHARIKERJA, NEW adInteger AS OPTPTKP1, NEW adInteger AS CMB1, '
    || 'NEW adDouble AS B33, NEW adDouble AS B35, NEW adDouble AS B36, '
    || 'NEW adDouble AS B43, NEW adDouble AS B45, NEW adDouble AS B46, '
    || 'NEW adDouble AS B53, NEW adDouble AS B55, NEW adDouble AS B56, '
    || 'NEW adDouble AS B63, NEW adDouble AS B65, NEW adDouble AS B66, '
    || 'NEW adInteger AS OPTPTKP6, NEW adInteger AS JMLTNGGN6, '
    || 'NEW adDouble AS B73, NEW adDouble AS B75, NEW adDouble AS B76, '
    || 'NEW adDouble AS B83, NEW adDouble AS B85, NEW adDouble AS B86, '
    || 'NEW adInteger AS OPTPTKP8, NEW adInteger AS JMLTNGGN8, NEW adInteger AS CMB8, '
    || 'NEW adDouble AS B93, NEW adDouble AS B94, NEW adDouble AS B95, NEW adDouble AS B96, '
    || 'NEW adDouble AS JmlB6, NEW adVarChar(255) AS INVOICE');

-- The final PPh 21 slip.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113302',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NoBukti, NEW adVarChar(255) AS ALM, '
    || 'NEW adVarChar(50) AS NmWP, NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, '
    || 'NEW adInteger AS KD_PEMBETULAN_KE, NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS B13, NEW adDouble AS B14, NEW adDouble AS B15, '
    || 'NEW adDouble AS B23, NEW adDouble AS B24, NEW adDouble AS B25, NEW adDouble AS JmlB5, '
    || 'NEW adVarChar(50) AS NMWPLT, NEW adVarChar(15) AS NPWPLT, NEW adDate AS DtP, '
    || 'NEW adVarChar(255) AS INVOICE');

-- The PPh 26 slip of the PPh 21/26 return: rows 5 to 7 only.
INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113308_A',
    'Shape Append NEW adVarChar(15) AS NPWP, NEW adDate AS DtP, NEW adVarChar(50) AS NoBukti, '
    || 'NEW adVarChar(50) AS NmWP, NEW adVarChar(255) AS ALM, '
    || 'NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE, '
    || 'NEW adVarChar(255) AS ALMLT, '
    || 'NEW adDouble AS A52, NEW adDouble AS A54, NEW adDouble AS A55, '
    || 'NEW adDouble AS A62, NEW adDouble AS A64, NEW adDouble AS A65, '
    || 'NEW adDouble AS A72, NEW adDouble AS A74, NEW adDouble AS A75, '
    || 'NEW adDouble AS JMLA5, NEW adVarChar(50) AS NMWPLT, NEW adVarChar(15) AS NPWPLT, '
    || 'NEW adVarChar(255) AS INVOICE');
