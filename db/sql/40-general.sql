-- The shared data services: slip-number counters, commodities and service
-- types, the names of the document kinds, the partner table and the two
-- payment tables.

-- One counter per article (21, 22, 23, 4, 15). A row appears at the first
-- save of a slip of its article or of the profile; the database ships with
-- none. NO_URUT grows past six digits after 999999.
CREATE TABLE SETTING_NOBUKTI_PPH (
    PASAL         INTEGER NOT NULL PRIMARY KEY,
    NO_URUT       TEXT,
    FORMAT_STRING TEXT
);

-- PPh 22 commodities (PASAL 22) and the PPh 23 service types of slips dated
-- before 2007 (PASAL 23). Inserts that name no columns rely on this order.
-- A code is unique within its article only.
CREATE TABLE JENIS_KOMODITI (
    KODE_KOMODITI TEXT NOT NULL COLLATE NOCASE,
    NAMA_KOMODITI TEXT COLLATE NOCASE,
    PASAL         INTEGER NOT NULL,
    TARIF_NETTO   DOUBLE,
    PRIMARY KEY (PASAL, KODE_KOMODITI)
);
-- The commodity screens refuse a name already taken; the key makes sure a
-- second PPh 22 commodity of the same name never lands.
CREATE UNIQUE INDEX JENIS_KOMODITI_NAME_22 ON JENIS_KOMODITI (NAMA_KOMODITI) WHERE PASAL = 22;

-- The name of each document kind of each family, for the document lists.
CREATE TABLE DS_REF_JENIS_PAJAK (
    KD_JENIS_PAJAK TEXT NOT NULL COLLATE NOCASE,
    KD_DOK_SPT     TEXT NOT NULL COLLATE NOCASE,
    URAIAN         TEXT,
    PRIMARY KEY (KD_JENIS_PAJAK, KD_DOK_SPT)
);
INSERT INTO DS_REF_JENIS_PAJAK (KD_JENIS_PAJAK, KD_DOK_SPT, URAIAN) VALUES
    ('111', '01', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 21 Dan Atau 26'),
    ('111', '02', 'Bukti Potong PPh Pasal 21'),
    ('111', '03', 'Bukti Potong PPh Pasal 21 (Final)'),
    ('111', '04', 'Bukti Potong PPh Pasal 26'),
    ('111', '05', 'Daftar Bukti Potong PPh Pasal 21 Dan Atau 26'),

    ('112', '01', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 22'),
    ('112', '02', 'Bukti Pungut PPh Atas Impor (Oleh DitJen Bea dan Cukai)'),
    ('112', '03', 'Bukti Pungut PPh Pasal 22 (Untuk Industri/Eksportir Tertentu)'),
    ('112', '04', 'Bukti Pungut PPh Pasal 22 Oleh Badan Usaha Industri Rokok Dalam Negeri (Final)'),
    ('112', '05', 'Input SSP Atas Penjualan Migas Oleh Pertamina/Badan Usaha Selain Pertamina (SPBU/Agen/Penyalur) Final'),
    ('112', '06', 'Input SSP Atas Penjualan Migas Oleh Pertamina/Badan Usaha Selain Pertamina (Pihak Lain) Tidak Final'),
    ('112', '07', 'Daftar Surat Setoran Pajak PPh Atas Penjualan Migas'),
    ('112', '08', 'Daftar Surat Setoran Pajak PPh Pasal 22 Impor Oleh Bank Devisa Dan Bendaharawan/Badan Tertentu Yang Ditunjuk'),
    ('112', '09', 'Daftar Bukti Pungut PPh Pasal 22'),
    ('112', '10', 'Input SSP Atas PPh Pasal 22 Impor Oleh Bank Devisa dan Bendaharawan/Badan Usaha Tertentu Yang Ditunjuk'),
    ('112', '11', 'Input SSP Atas PPh Pasal 22 Impor (Dibayar Sendiri)'),
    ('112', '12', 'Daftar Surat Setoran Pajak PPh Pasal 22 Impor Yang Dibayar Sendiri'),

    ('114', '01', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 23 Dan Atau 26'),
    ('114', '02', 'Daftar Jasa Lain'),
    ('114', '03', 'Bukti Potong PPh Pasal 23'),
    ('114', '04', 'Bukti Potong PPh Pasal 23 (Final)'),
    ('114', '05', 'Bukti Potong PPh Pasal 26'),
    ('114', '06', 'Lampiran Bukti Pemotongan PPh Pasal 23/26 Atas Bunga & Diskonto Obligasi Yang Tidak Diperdagangkan'),
    ('114', '08', 'Daftar Bukti Potong PPh Pasal 23 Dan Atau 26'),

    ('113', '01', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 4 Ayat 2'),
    ('113', '02', 'BP PPh Hadiah Undian'),
    ('113', '03', 'BP PPh Bunga Deposito/Tabungan, Diskonto SBI, Jasa Giro (Final)'),
    ('113', '04', 'BP PPh Penjualan Saham dan atau Obligasi Yang Diperdagangkan Di Bursa Efek'),
    ('113', '05', 'BP PPh Persewaan Tanah dan/atau Bangunan (Final)'),
    ('113', '06', 'BP PPh Jasa Konstruksi (Final)'),
    ('113', '07', 'BP PPh Bunga dan Diskonto Obligasi Yang Diperdagangkan di Bursa Efek'),
    ('113', '08', 'Daftar Bukti Potong PPh Pasal 4 Ayat 2'),
    ('113', '09', 'Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan atau Obligasi per Hari'),
    ('113', '10', 'Daftar Perantara Perdagangan Efek'),
    ('113', '11', 'Daftar PPh Sewa Tanah dan/atau Bangunan Yang Dibayar Sendiri (Bagi WP Yang Bergerak Di BU Sewa Tanah/Bangunan)'),
    ('113', '12', 'Input PPh Sewa Tanah dan atau Bangunan Yang Dibayar Sendiri'),
    ('113', '13', 'Daftar PPh Jasa Konstruksi Yang Dibayar Sendiri (Bagi WP Yang Bergerak Di BU Jasa Konstruksi)'),
    ('113', '14', 'Input PPh Jasa Konstruksi Yang Dibayar Sendiri'),

    ('118', '01', 'Surat Pemberitahuan (SPT) Zuvu PPh Pasal 15'),
    ('118', '02', 'BP Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN'),
    ('118', '03', 'BP Imbalan Charter Kapal Laut Dan/Atau Pesawat Udara Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran Dan/Atau Penerbangan LN'),
    ('118', '04', 'BP Imbalan Charter Pesawat Udara Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN'),
    ('118', '05', 'Perhitungan PPh Pasal 24'),
    ('118', '06', 'Daftar Bukti Potong PPh Pasal 15'),
    ('118', '07', 'Daftar PPh Imbalan Yg Diterima Sehub. Dgn Pengangkutan Orang Dan/Atau Barang Tmsk. Charter Kapal Laut Dan/Atau Pesawat Udara Oleh Perush. Pelayaran Dan/Atau Penerbangan LN Yang Dibayar Sendiri'),
    ('118', '08', 'Input PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan Pelayaran dan/atau Penerbangan LN'),
    ('118', '09', 'Surat Pemberitahuan (SPT) PPh WP LN Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia'),
    ('118', '10', 'Input PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia');

-- The counterparties met on slips. A partner with a nil NPWP (fifteen
-- zeros, or nine zeros and a tax office code other than "000") is one
-- partner per name and address; any other partner is one per NPWP.
CREATE TABLE PARTNER_INFO (
    NPWP_PARTNER        VARCHAR(15) NOT NULL COLLATE NOCASE,
    NAMA_WP_PARTNER     VARCHAR(50) COLLATE NOCASE,
    KODE_FAKTUR_PARTNER VARCHAR(9),
    JENIS_WP_PARTNER    INTEGER,
    ALAMAT_PARTNER      VARCHAR(255) COLLATE NOCASE,
    KODE_POS_PARTNER    VARCHAR(5),
    TELEPON_PARTNER     VARCHAR(30),
    MEREK_USAHA_PARTNER TEXT
);
CREATE INDEX PARTNER_INFO_LOOKUP ON PARTNER_INFO (NPWP_PARTNER);
CREATE UNIQUE INDEX PARTNER_INFO_NPWP ON PARTNER_INFO (NPWP_PARTNER)
    WHERE NOT (NPWP_PARTNER = '000000000000000'
               OR (substr(NPWP_PARTNER, 1, 9) = '000000000' AND substr(NPWP_PARTNER, 10, 3) <> '000'));
CREATE UNIQUE INDEX PARTNER_INFO_NIL_NPWP ON PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER)
    WHERE NPWP_PARTNER = '000000000000000'
          OR (substr(NPWP_PARTNER, 1, 9) = '000000000' AND substr(NPWP_PARTNER, 10, 3) <> '000');

-- Tax payment slips (SSP). Columns in this order: the exchange import inserts
-- by position. A slip is told apart by all of TableKey to NTPP; there is no
-- unique key, since several slips without a receipt number (NTPP of sixteen
-- zeros) may be paid in one period.
CREATE TABLE datSSP (
    TableKey  DOUBLE,
    KODEPASAL INTEGER,
    NPWP      VARCHAR(15) COLLATE NOCASE,
    MsPjk     VARCHAR(6) COLLATE NOCASE,
    KdMAP     VARCHAR(4) COLLATE NOCASE,
    KdJnsStr  VARCHAR(3) COLLATE NOCASE,
    TglSSP    DATE,
    NTPP      VARCHAR(16) COLLATE NOCASE,
    JmlByr    DOUBLE
);
-- The whole identity of a slip, so that the key, duplicate and list lookups
-- of a period find their rows without a pass over the period. The receipt
-- number comes before the day: the day is matched as a range (a stored time
-- of day must not hide a slip), and a range ends the search of an index, so
-- the receipt number stays searchable only ahead of it.
CREATE INDEX datSSP_RECEIPT ON datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP);

-- Transfers of payment (PBK) addressed to the withholding agent. Columns in
-- this order: new and imported rows are inserted by position. A PBK counts
-- for the return of NPWPTertuju, PASAL, MsPjkPBK and ThPjkPBK; "-" numbers
-- the provisional PBK of a return.
CREATE TABLE datGorvine (
    PASAL                 INTEGER,
    NoBuktiPBK            VARCHAR(100) COLLATE NOCASE,
    MsPjkPBK              INTEGER,
    ThPjkPBK              INTEGER,
    OptDasarPBK           INTEGER,
    DasarPBK              VARCHAR(255),
    NomorPBK              VARCHAR(100),
    TanggalPBK            DATE,
    Nama                  VARCHAR(100),
    Alamat                VARCHAR(255),
    npwp                  VARCHAR(15),
    KodeJnsPjk            VARCHAR(4),
    UraianJnsPjk          VARCHAR(100),
    MsPjk                 INTEGER,
    ThPjk                 INTEGER,
    NomorSKPLB            VARCHAR(15),
    KodeJnsSetoran        VARCHAR(3),
    OptSKPLB              VARCHAR(5),
    UraianLain            VARCHAR(100),
    KetUraianLain         VARCHAR(100),
    NamaTertuju           VARCHAR(100),
    AlamatTertuju         VARCHAR(255),
    NPWPTertuju           VARCHAR(15) COLLATE NOCASE,
    KodeJnsPjkTertuju     VARCHAR(4),
    UraianJnsPjkTertuju   VARCHAR(100),
    MsPjkTertuju          INTEGER,
    ThPjkTertuju          INTEGER,
    NomorSKPKBTertuju     VARCHAR(15),
    KodeJnsSetoranTertuju VARCHAR(3),
    OptSKPKB              VARCHAR(5),
    UraianLainTertuju     VARCHAR(100),
    KetUraianLainTertuju  VARCHAR(100),
    TanggalBerlaku        DATE,
    JumlahPBK             DOUBLE,
    TempatPembuatanPBK    VARCHAR(50),
    TanggalPembuatanPBK   DATE,
    NamaPjbtKPP           VARCHAR(100),
    NIPPjbtKPP            VARCHAR(50)
);
-- A number is stored once per return (the provisional "-" included).
CREATE UNIQUE INDEX datGorvine_RETURN ON datGorvine (NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK);
