-- Default withholding rates and the layer bounds of the older scales.
--
-- A rate is found by article, form and income item together; the same item
-- recurs under several forms of one article (article 4 has "B14" under
-- F113309, F113311 and F113316). The key also makes the rows that start-up
-- adds at every start (articles 1736 and 2136) land only once.
-- TARIF_JML_BRUTO is a percentage; TARIF_PERKIRAAN_NETTO is 0 except in the
-- cooperative-savings row, where it holds the income in Rupiah that the
-- interest must exceed before it is taxed.
CREATE TABLE SETTING_TARIF_PPH (
    PASAL                 INTEGER NOT NULL,
    ITEM_PENGHASILAN      TEXT COLLATE NOCASE,
    TARIF_JML_BRUTO       DOUBLE,
    TARIF_PERKIRAAN_NETTO DOUBLE,
    KODE_FORM             TEXT COLLATE NOCASE,
    KETERANGAN            TEXT
);
CREATE UNIQUE INDEX SETTING_TARIF_PPH_KEY ON SETTING_TARIF_PPH (PASAL, KODE_FORM, ITEM_PENGHASILAN);

-- The rows that the rate settings keep, article by article, with the rates
-- a new installation offers.
INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES
    (4, 'B14', 25, 0, 'F113309', 'Hadiah Undian'),
    (4, 'WP DN', 20, 0, 'F113310', 'Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Dalam Negeri)'),
    (4, 'WP LN', 20, 0, 'F113310', 'Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Luar Negeri)'),
    (4, 'B14', 0.5, 0, 'F113311', 'Saham Pendiri'),
    (4, 'B24', 0.1, 0, 'F113311', 'Bukan Saham Pendiri'),
    (4, 'B34', 20, 0, 'F113311', 'Obligasi'),
    (4, 'Tarif', 10, 0, 'F113312', 'Sewa Tanah dan/atau Tanah Bangunan'),
    (4, 'B14', 2, 0, 'F113316', 'Jasa Pelaksanaan Konstruksi'),
    (4, 'B24', 4, 0, 'F113316', 'Jasa Perencanaan Konstruksi'),
    (4, 'B34', 4, 0, 'F113316', 'Jasa Pengawasan Konstruksi'),
    (4, 'B44', 4, 0, 'F113316', 'Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)'),
    (4, 'Tarif', 20, 0, 'F113317', 'Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek'),

    -- The rates of the shipping and airline fees in force since 1996.
    (15, 'Tarif', 1.2, 0, 'F113313', 'Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN'),
    (15, 'Tarif', 2.64, 0, 'F113314', 'Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN (Final)'),
    (15, 'Tarif', 1.8, 0, 'F113315', 'Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN'),

    -- The rates of the five layers of the Pasal 17 scale before the 2008 law;
    -- their lower bounds are LAPISAN_0 to LAPISAN_4 of SETTING_TARIF1.
    (17, 'Lapisan1', 5, 0, '-', 'Perhitungan PPh Pasal 17 UU PPh'),
    (17, 'Lapisan2', 10, 0, '-', 'Perhitungan PPh Pasal 17 UU PPh'),
    (17, 'Lapisan3', 15, 0, '-', 'Perhitungan PPh Pasal 17 UU PPh'),
    (17, 'Lapisan4', 25, 0, '-', 'Perhitungan PPh Pasal 17 UU PPh'),
    (17, 'Lapisan5', 35, 0, '-', 'Perhitungan PPh Pasal 17 UU PPh'),

    (21, 'B15', 5, 0, 'F113301', 'Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian'),
    (21, 'B95', 15, 0, 'F113301', 'Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli'),
    (21, 'B24', 15, 0, 'F113302', 'Honor & Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota TNI/POLRI Dan Pensiunan'),
    -- The severance-pay layers of the final slip; their lower bounds are
    -- LAPISAN_5 to LAPISAN_9 of SETTING_TARIF1.
    (21, 'B14_1', 0, 0, 'F113302', 'Lapisan1'),
    (21, 'B14_2', 5, 0, 'F113302', 'Lapisan2'),
    (21, 'B14_3', 10, 0, 'F113302', 'Lapisan3'),
    (21, 'B14_4', 15, 0, 'F113302', 'Lapisan4'),
    (21, 'B14_5', 25, 0, 'F113302', 'Lapisan5'),

    (22, 'B3a4', 2.5, 0, 'F113303', 'PPh Atas Impor Yang Menggunakan Angka Pengenal Impor (API)'),
    (22, 'B3b4', 7.5, 0, 'F113303', 'PPh Atas Impor Yang Tidak Menggunakan Angka Pengenal Impor (Non-API)'),
    (22, 'B14', 0.25, 0, 'F113304', 'Industri Semen'),
    (22, 'B24', 0.1, 0, 'F113304', 'Industri Kertas'),
    (22, 'B34', 0.3, 0, 'F113304', 'Industri Baja'),
    (22, 'B44', 0.45, 0, 'F113304', 'Industri Otomotif'),
    (22, 'B64', 1.5, 0, 'F113304', 'Industri/Eksportir Sektor Perhutanan, perkebunan, Pertanian, dan Perikanan'),
    (22, 'B2', 0.15, 0, 'F113305', 'Penjualan Rokok Dalam Negeri'),

    (23, 'A15', 15, 0, 'F113306', 'Dividen'),
    (23, 'A25', 15, 0, 'F113306', 'Bunga'),
    (23, 'A35', 15, 0, 'F113306', 'Bunga/Diskonto Obligasi'),
    (23, 'A45', 15, 0, 'F113306', 'Royalti'),
    (23, 'A55', 15, 0, 'F113306', 'Hadiah dan penghargaan selain yang telah dipotong pajak pada pasal 21'),
    (23, 'A65', 15, 0, 'F113306', 'Sewa dan penghasilan lain sehubungan dengan penggunaan harta'),
    (23, 'A75', 15, 0, 'F113306', 'Jasa teknik, jasa manajemen, jasa konsultan hukum, jasa konsultan pajak'),
    (23, 'A85', 15, 0, 'F113306', 'Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002'),
    -- Interest on cooperative members' savings is taxed only above this income.
    (23, 'TARIFPHSL', 15, 240000, 'F113307', 'Bunga simpanan anggota koperasi'),

    (26, 'A14', 20, 0, 'F113308', 'Dividen'),
    (26, 'A24', 20, 0, 'F113308', 'Bunga, termasuk premium, diskonto, dan imbalan sehubungan dengan jaminan pengembalian utang'),
    (26, 'A34', 20, 0, 'F113308', 'Royalti'),
    (26, 'A44', 20, 0, 'F113308', 'Sewa dan penghasilan lain sehubungan dengan penggunaan harta'),
    (26, 'A54', 20, 0, 'F113308', 'Imbalan sehubungan dengan jasa, pekerjaan, dan kegiatan'),
    (26, 'A64', 20, 0, 'F113308', 'Hadiah dan penghargaan'),
    (26, 'A74', 20, 0, 'F113308', 'Pensiunan dan pembayaran berkala lainnya'),
    (26, 'A84', 20, 0, 'F113308', 'Penjualan harta di Indonesia'),
    (26, 'A94', 20, 0, 'F113308', 'Premi asuransi/reasuransi'),
    (26, 'A104', 20, 0, 'F113308', 'Penghasilan kena pajak BUT sesudah dikurangi pajak');

-- One row: the lower bound ("Jumlah Penghasilan Diatas Rp.") of each layer, in
-- whole Rupiah. LAPISAN_0 to LAPISAN_4 are the Pasal 17 scale before the 2008
-- law, LAPISAN_5 to LAPISAN_9 the severance-pay scale of the final PPh 21
-- slip. A layer ends where the next begins; the last has no end.
CREATE TABLE SETTING_TARIF1 (
    LAPISAN_0 DOUBLE,
    LAPISAN_1 DOUBLE,
    LAPISAN_2 DOUBLE,
    LAPISAN_3 DOUBLE,
    LAPISAN_4 DOUBLE,
    LAPISAN_5 DOUBLE,
    LAPISAN_6 DOUBLE,
    LAPISAN_7 DOUBLE,
    LAPISAN_8 DOUBLE,
    LAPISAN_9 DOUBLE
);
INSERT INTO SETTING_TARIF1 VALUES
    (0, 25000000, 50000000, 100000000, 200000000,
     0, 25000000, 50000000, 100000000, 200000000);
