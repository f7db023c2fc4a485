-- Users, groups and menu rights; the PTKP and minimum-wage periods.
--
-- The database ships with no user and no group: the set-up command creates
-- group "01" and the first administrator.

-- One row per user. UPWD holds an Argon2id string ("$argon2id$..."); a
-- value in any other form is a clear password left by an earlier database,
-- which the login accepts once and replaces by its hash. Only UAKTIF "A"
-- logs in. Names are unique without regard to case, as the login finds them.
CREATE TABLE tUserREdEvuv (
    UNAME      VARCHAR(50) NOT NULL PRIMARY KEY COLLATE NOCASE,
    UPWD       TEXT,
    KDGROUP    VARCHAR(2) COLLATE NOCASE,
    NIP_USER   TEXT,
    NM_USER    TEXT,
    ALAMAT     TEXT,
    KOTA       TEXT,
    LAST_LOGIN DATE,
    UAKTIF     VARCHAR(1)
);
CREATE INDEX tUserREdEvuv_GROUP ON tUserREdEvuv (KDGROUP);

-- One row per group: "01" to "99". Groups classify users and hold no rights.
CREATE TABLE tGroupsREdEvuv (
    KDGROUPS VARCHAR(2) NOT NULL PRIMARY KEY COLLATE NOCASE,
    URAIAN   TEXT NOT NULL UNIQUE COLLATE NOCASE
);

-- One row per right of a user; inserts give the values by position.
CREATE TABLE tHakMenuREdEvuv (
    UNAME   VARCHAR(50) NOT NULL COLLATE NOCASE,
    ID_MENU INTEGER NOT NULL,
    PRIMARY KEY (UNAME, ID_MENU)
);
CREATE INDEX tHakMenuREdEvuv_MENU ON tHakMenuREdEvuv (ID_MENU);

-- The rights catalogue: one item per menu item that a right can name.
-- MENU_CHILD is the main window's item name, MENU_PARENT the MENU_CHILD of
-- the article menu an item sits in (Null at the top). A child always has a
-- higher ID_MENU than its parent, since the rights trees are built in that
-- order. The rights window finds an item by its description, so captions
-- that recur under several articles carry the article.
CREATE TABLE tMenuREdEvuv (
    ID_MENU     INTEGER NOT NULL PRIMARY KEY,
    MENU_PARENT VARCHAR(50) COLLATE NOCASE,
    MENU_CHILD  VARCHAR(50) NOT NULL UNIQUE COLLATE NOCASE,
    MENU_DESC   TEXT NOT NULL UNIQUE COLLATE NOCASE
);
INSERT INTO tMenuREdEvuv (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC) VALUES
    (1, NULL, 'mnuPPh21', 'Pasal 21 Dan Atau 26'),
    (2, 'mnuPPh21', 'mnuBP21', 'Bukti Potong PPh Pasal 21'),
    (3, 'mnuPPh21', 'mnuBP21Final', 'Bukti Potong PPh Pasal 21 (Final)'),
    (4, 'mnuPPh21', 'mnuBP26On21', 'Bukti Potong PPh Pasal 26 - Pasal 21 Dan Atau 26'),
    (5, 'mnuPPh21', 'mnuDaftarBP21', 'Daftar Bukti Potong PPh Pasal 21 Dan Atau 26'),
    (6, 'mnuPPh21', 'mnuSSPPBK21', 'Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) - Pasal 21 Dan Atau 26'),
    (7, 'mnuPPh21', 'mnuSPT21', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 21 Dan Atau 26'),

    (8, NULL, 'mnuPPh22', 'Pasal 22'),
    (9, 'mnuPPh22', 'mnuBP22Impor', 'Bukti Pungut PPh Atas Impor (Oleh DitJen Bea dan Cukai)'),
    (10, 'mnuPPh22', 'mnuBP22Industri', 'Bukti Pungut PPh Pasal 22 (Untuk Industri/Eksportir Tertentu)'),
    (11, 'mnuPPh22', 'mnuBP22Rokok', 'Bukti Pungut PPh Pasal 22 Oleh Badan Usaha Industri Rokok Dalam Negeri (Final)'),
    (12, 'mnuPPh22', 'mnuDaftarBP22', 'Daftar Bukti Pungut PPh Pasal 22'),
    (13, 'mnuPPh22', 'mnuDaftarSSPMigas', 'Daftar Surat Setoran Pajak PPh Atas Penjualan Migas'),
    (14, 'mnuPPh22', 'mnuDaftarSSPImpor', 'Daftar Surat Setoran Pajak PPh Pasal 22 Impor'),
    (15, 'mnuPPh22', 'mnuSSPPBK22', 'Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) - Pasal 22'),
    (16, 'mnuPPh22', 'mnuSPT22', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 22'),

    (17, NULL, 'mnuPPh23', 'Pasal 23 Dan Atau 26'),
    (18, 'mnuPPh23', 'mnuBP23', 'Bukti Potong PPh Pasal 23'),
    (19, 'mnuPPh23', 'mnuBP23Final', 'Bukti Potong PPh Pasal 23 (Final)'),
    (20, 'mnuPPh23', 'mnuBP26On23', 'Bukti Potong PPh Pasal 26 - Pasal 23 Dan Atau 26'),
    (21, 'mnuPPh23', 'mnuDaftarBP23', 'Daftar Bukti Potong PPh Pasal 23 Dan Atau 26'),
    (22, 'mnuPPh23', 'mnuSSPPBK23', 'Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) - Pasal 23 Dan Atau 26'),
    (23, 'mnuPPh23', 'mnuSPT23', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 23 Dan Atau 26'),

    (24, NULL, 'mnuPPh4', 'PPh Pasal 4 Ayat 2'),
    (25, 'mnuPPh4', 'mnuBPHadiahUndian', 'BP PPh Hadiah Undian'),
    (26, 'mnuPPh4', 'mnuBPBungaDeposito', 'BP PPh Bunga Deposito/Tabungan, Diskonto SBI, Jasa Giro (Final)'),
    (27, 'mnuPPh4', 'mnuBPSahamObligasi', 'BP PPh Penjualan Saham dan atau Obligasi Yang Diperdagangkan Di Bursa Efek'),
    (28, 'mnuPPh4', 'mnuBPSewaTanah1', 'BP PPh Persewaan Tanah dan/atau Bangunan (Bagi Penyewa Sebagai Pemotong Pajak) (Final)'),
    (29, 'mnuPPh4', 'mnuBPSewaTanah2', 'BP PPh Persewaan Tanah dan/atau Bangunan Yang Dipotong Pihak Lain (Bagi WP Yang Bergerak Di BU Persewaan Tanah dan/atau Bangunan) (Final)'),
    (30, 'mnuPPh4', 'mnuBPJasaKonstruksi1', 'BP PPh Jasa Konstruksi (Bagi Penerima Jasa Sebagai Pemotong Pajak) (Final)'),
    (31, 'mnuPPh4', 'mnuBPJasaKonstruksi2', 'BP PPh Jasa Konstruksi Yang Dipotong Pihak Lain (Bagi WP Yang Bergerak Di BU Jasa Konstruksi) (Final)'),
    (32, 'mnuPPh4', 'mnuBPBungaDiskontoObligasi', 'BP PPh Bunga dan Diskonto Obligasi Yang Diperdagangkan di Bursa Efek'),
    (33, 'mnuPPh4', 'mnuDaftarBP4', 'Daftar Bukti Potong PPh Pasal 4 Ayat 2'),
    (34, 'mnuPPh4', 'mnuDaftarJmlBrutoTransSaham', 'Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan atau Obligasi per Hari'),
    (35, 'mnuPPh4', 'mnuDaftarBungaObligasi', 'Daftar Perantara Perdagangan Efek'),
    (36, 'mnuPPh4', 'mnuSSPPBK4', 'Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) - PPh Pasal 4 Ayat 2'),
    (37, 'mnuPPh4', 'mnuSPT4', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 4 Ayat 2'),
    (38, 'mnuPPh4', 'mnuDaftarSewaTanahBangunan', 'Daftar PPh Sewa Tanah dan/atau Bangunan Yang Dibayar Sendiri  (Bagi WP Yang Bergerak Di BU Sewa Tanah/Bangunan)'),
    (39, 'mnuPPh4', 'mnuDaftarJasaKonstruksi', 'Daftar PPh Jasa Konstruksi Yang Dibayar Sendiri  (Bagi WP Yang Bergerak Di BU Jasa Konstruksi)'),

    (40, NULL, 'mnuPPh15', 'Pasal 15'),
    (41, 'mnuPPh15', 'mnuBPImbalanDbyrKpdPerushPelayaranDN', 'BP Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN'),
    (42, 'mnuPPh15', 'mnuBPImbalanDiprlhPerushPelayaranDN', 'BP Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan/Atau Barang Termasuk Penyewaan Kapal Laut Oleh Perusahaan Pelayaran DN'),
    (43, 'mnuPPh15', 'mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN', 'BP Imbalan Charter Kapal Laut Dan/Atau Pesawat Udara Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran Dan/Atau Penerbangan LN'),
    (44, 'mnuPPh15', 'mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN', 'BP Imbalan Yg Diterima Sehub. Dgn Pengangkutan Orang Dan/Atau Barang Tmsk. Charter Kapal Laut Dan/Atau Pesawat Udara Oleh Perush. Pelayaran Dan/Atau Penerbangan LN Yang Dipotong Pihak Lain'),
    (45, 'mnuPPh15', 'mnuBPImbalanDbyrKpdPerushPenerbanganDN', 'BP Imbalan Charter Pesawat Udara Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN'),
    (46, 'mnuPPh15', 'mnuDaftarBP15', 'Daftar Bukti Potong PPh Pasal 15'),
    (47, 'mnuPPh15', 'mnuSSPPBK15', 'Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) - Pasal 15'),
    (48, 'mnuPPh15', 'mnuSPT15', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 15'),
    (49, 'mnuPPh15', 'mnuDaftarImblnPelPenLN', 'Daftar PPh Imbalan Yg Diterima Sehub. Dgn Pengangkutan Orang Dan/Atau Barang Tmsk. Charter Kapal Laut Dan/Atau Pesawat Udara Oleh Perush. Pelayaran Dan/Atau Penerbangan LN Yang Dibayar Sendiri'),
    (50, 'mnuPPh15', 'mnuSPTPPhPerwakilanDagang', 'Surat Pemberitahuan (SPT) PPh WP LN Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia'),

    -- The utility items stand at the top: their menus are no rights.
    (51, NULL, 'mnuSettingTarif', 'Setting Tarif Per Pasal'),
    (52, NULL, 'mnuTabelReferensi', 'Tabel Referensi'),
    (53, NULL, 'mnuImporData', 'Impor Data'),
    (54, NULL, 'mnuEksporData', 'Ekspor Data'),
    (55, NULL, 'mnuHapusSPT', 'Hapus SPT'),
    (56, NULL, 'mnuCetak', 'Menu Cetak'),
    (57, NULL, 'mnuMaintainDbase', 'Maintain DataBase'),
    (58, NULL, 'mnuMaintainUser', 'Maintain User'),
    (59, NULL, 'mnuLaporData', 'Lapor Data SPT Ke Kantor Pelayanan Pajak'),
    (60, NULL, 'mnuProfile', 'Informasi Profile'),
    (61, NULL, 'mnuRekSSP', 'Rekap Surat Setoran Pajak');

-- PTKP periods: yearly non-taxable amounts of the taxpayer and per
-- dependant. A period holds from its first to its last day, both included.
-- An insert without a code gets the next one (start-up adds its periods so).
CREATE TABLE RefPTKP (
    KdPTKP         INTEGER PRIMARY KEY,
    PTKP           DOUBLE,
    PTKPTanggungan DOUBLE,
    TglAwal        DATE,
    TglAkhir       DATE
);
CREATE INDEX RefPTKP_PERIOD ON RefPTKP (TglAwal, TglAkhir);
INSERT INTO RefPTKP (KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES
    (1, 2880000, 1440000, '2001-01-01', '2004-12-31'),
    (2, 12000000, 1200000, '2005-01-01', '2005-12-31'),
    (3, 13200000, 1200000, '2006-01-01', '2008-12-31');

-- Provincial minimum wage periods; the installation knows none.
CREATE TABLE SETTING_UMP_PPH_ZUVU (
    KODE_UMP      INTEGER NOT NULL PRIMARY KEY,
    UMP_PER_BULAN DOUBLE,
    TANGGAL_AWAL  DATE,
    TANGGAL_AKHIR DATE
);
CREATE INDEX SETTING_UMP_PPH_ZUVU_PERIOD ON SETTING_UMP_PPH_ZUVU (TANGGAL_AWAL, TANGGAL_AKHIR);
