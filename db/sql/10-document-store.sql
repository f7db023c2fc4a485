-- The document store: one row per document, one row per list line, every
-- value of a document in its form data text (DAT_FORM), read by the form's
-- schema from refSchForm.
--
-- Column order is part of the contract: inserts that name no columns rely
-- on it, and DAT_SSP_PPh22 / LAMPIRAN_SSP_PPh22 mirror DS_FORM_INDUK /
-- DS_FORM_LAMPIRAN column for column.
--
-- Identity and lookup columns compare without regard to letter case, as the
-- stored numbers and codes were always compared. Codes are text so that
-- leading zeros survive. TGL_REKAM / TGL_UBAH hold the day as "DD/MM/YYYY".

CREATE TABLE refSchForm (
    NmForm    TEXT NOT NULL COLLATE NOCASE UNIQUE,
    FrmSchema TEXT
);

-- The key columns are NOT NULL because SQLite lets any number of rows with
-- a Null in a unique key through, which would defeat the document key.
CREATE TABLE DS_FORM_INDUK (
    NPWP             TEXT NOT NULL COLLATE NOCASE,
    KD_FORM          TEXT NOT NULL COLLATE NOCASE,
    JENIS_DOKUMEN    TEXT NOT NULL COLLATE NOCASE,
    MS_PAJAK         INTEGER NOT NULL CHECK (MS_PAJAK BETWEEN 1 AND 12),
    TH_PAJAK         INTEGER NOT NULL,
    KD_PEMBETULAN_KE INTEGER NOT NULL,
    NOBUKTI          TEXT NOT NULL COLLATE NOCASE,
    KD_JENIS_PAJAK   TEXT COLLATE NOCASE,
    DAT_FORM         TEXT,
    TGL_REKAM        TEXT,
    TGL_UBAH         TEXT,
    NIP              TEXT
);
-- The document key. The document-kind code belongs to it: the headers that
-- repeat per commodity or per stock exchange differ only there. Its columns
-- are ordered so that the same index also serves finding a slip by form,
-- period, correction and number.
CREATE UNIQUE INDEX DS_FORM_INDUK_KEY
    ON DS_FORM_INDUK (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JENIS_DOKUMEN, NOBUKTI);
-- The documents of a family in a period (lists, existence test, whole-return
-- deletion, latest correction).
CREATE INDEX DS_FORM_INDUK_PERIOD
    ON DS_FORM_INDUK (NPWP, KD_JENIS_PAJAK, TH_PAJAK, MS_PAJAK, KD_PEMBETULAN_KE);
-- A slip by its number, without its document kind (the slip loaders), in a
-- period that may hold thousands of slips of one form.
CREATE INDEX DS_FORM_INDUK_SLIP
    ON DS_FORM_INDUK (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI);
-- A slip number across the family's forms and the months of a year (the
-- "number used" check of every slip save), which names no month.
CREATE INDEX DS_FORM_INDUK_NUMBER
    ON DS_FORM_INDUK (NPWP, KD_JENIS_PAJAK, TH_PAJAK, NOBUKTI, KD_PEMBETULAN_KE);

-- List lines carry no NPWP: a database holds the documents of one agent.
-- SEQ may repeat within a list.
CREATE TABLE DS_FORM_LAMPIRAN (
    KD_FORM          TEXT COLLATE NOCASE,
    MS_PAJAK         INTEGER CHECK (MS_PAJAK BETWEEN 1 AND 12),
    TH_PAJAK         INTEGER,
    KD_PEMBETULAN_KE INTEGER,
    COLLNO           INTEGER,
    SEQ              INTEGER,
    NOBUKTI          TEXT COLLATE NOCASE,
    DAT_FORM         TEXT
);
CREATE INDEX DS_FORM_LAMPIRAN_LIST
    ON DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ);
-- One line by the number of the slip it stands for (every slip save).
CREATE INDEX DS_FORM_LAMPIRAN_SLIP
    ON DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, NOBUKTI);
-- The highest line number of a list's period (the next line of every slip
-- save), read from the index's end rather than over the period's lines.
CREATE INDEX DS_FORM_LAMPIRAN_NEXT
    ON DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, SEQ);

-- SSP inputs, self-paid forms and their list headers. No unique key: the same
-- payment receipt number may legitimately appear more than once in a period;
-- a row is told apart by its key columns and its place in the list text.
CREATE TABLE DAT_SSP_PPh22 (
    NPWP             TEXT COLLATE NOCASE,
    KD_FORM          TEXT COLLATE NOCASE,
    JENIS_DOKUMEN    TEXT COLLATE NOCASE,
    MS_PAJAK         INTEGER CHECK (MS_PAJAK BETWEEN 1 AND 12),
    TH_PAJAK         INTEGER,
    KD_PEMBETULAN_KE INTEGER,
    NOBUKTI          TEXT COLLATE NOCASE,
    KD_JENIS_PAJAK   TEXT COLLATE NOCASE,
    DAT_FORM         TEXT,
    TGL_REKAM        TEXT,
    TGL_UBAH         TEXT,
    NIP              TEXT
);
CREATE INDEX DAT_SSP_PPh22_DOC
    ON DAT_SSP_PPh22 (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JENIS_DOKUMEN, NOBUKTI);
CREATE INDEX DAT_SSP_PPh22_PERIOD
    ON DAT_SSP_PPh22 (NPWP, KD_JENIS_PAJAK, TH_PAJAK, MS_PAJAK, KD_PEMBETULAN_KE);
-- A payment by its number, without its document kind (the number check of
-- every SSP save), in a period that may hold thousands of payments of one form.
CREATE INDEX DAT_SSP_PPh22_NUMBER
    ON DAT_SSP_PPh22 (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI);

CREATE TABLE LAMPIRAN_SSP_PPh22 (
    KD_FORM          TEXT COLLATE NOCASE,
    MS_PAJAK         INTEGER CHECK (MS_PAJAK BETWEEN 1 AND 12),
    TH_PAJAK         INTEGER,
    KD_PEMBETULAN_KE INTEGER,
    COLLNO           INTEGER,
    SEQ              INTEGER,
    NOBUKTI          TEXT COLLATE NOCASE,
    DAT_FORM         TEXT
);
CREATE INDEX LAMPIRAN_SSP_PPh22_LIST
    ON LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ);
CREATE INDEX LAMPIRAN_SSP_PPh22_SLIP
    ON LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, NOBUKTI);
