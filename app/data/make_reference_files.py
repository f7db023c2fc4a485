#!/usr/bin/env python3
"""Writes the reference files the program loads into a new database.

REF_SSP_NEW.csv comes from the public list of tax account codes
(payment-codes.csv beside the project, or the file named on the command
line): one row per pair of a six-digit account and a payment type, with the
four-digit code of the older slips in front, for the accounts that the
returns' payments use. Rows whose status is "unverified" are left out, as is
every row of an account whose older code is not verified, unless the returns
themselves name that older code's new one (`RETURN_MAPS`).

The account 0119/411129 has no payment types in the public list; its one
pair "0119/100", which the PPh 21/26 return asks to be paid, is added by
name (`EXTRA_PAIRS`). So is every other pair a return's list of payments
due asks for (`DUE_PAIRS`), from rows of the list still marked unverified
or, where it has none, with the name of the return's line.

The installation database's own table REF_SSP (the old-code and payment-type
pairs the recap window offers) is written from the same rows into
db/sql/41-ref-ssp.sql, so that the two lists never disagree.

The three REF_JASA_*.csv files hold the PPh 23 service lists of the three
regulations with their percentages, each led by the code-00 row.

Every file is Windows-1252 text with CR LF line ends, fields separated by
";", no title line.

    python3 make_reference_files.py [payment-codes.csv]
"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CODES = os.path.join(HERE, "..", "..", "..", "shared", "data", "payment-codes.csv")

SHIPPED = {"confirmed", "pattern"}

# The older account codes of the returns' payments, and for the final-tax
# account the payment types of the PPh 4(2) and PPh 15 returns.
ARTICLE_MAP_CODES = ["0111", "0112", "0113", "0114", "0117", "0118", "0119", "0121", "0122",
                     "0128", "0129", "0171", "0172", "0173"]
FINAL_TAX_KJS = {"100", "199", "300", "310", "311", "312", "320", "321", "322", "390",
                 "401", "402", "403", "404", "405", "406", "407", "408", "409", "410",
                 "411", "412", "413", "414", "415", "416"}

# Older codes whose new code the returns themselves name: the PPh 23/26
# return's due lines pair "0114/..." with "411124/...", so its payments are
# reported under the new code although the public list has not confirmed it.
RETURN_MAPS = {"0114": ("411124", "PPh Pasal 23")}

# Pairs the returns ask for that the public list lacks.
EXTRA_PAIRS = [
    ("0119", "411129", "100", "Zuvu PPh Non Migas Lainnya", "PPh Non Migas Lainnya"),
]

# Every other pair that a return's list of payments due asks to be paid, by
# old code, account and payment type, for the returns' payments to be
# entered at all. Their rows are taken from the public list whatever their
# status, so these rest on rows still marked unverified there: the older
# code 0114 of 411124 and the final-tax types 403-413 of 411128. Where the
# list has no row of the pair, the last field names it, after the return's
# own line; the account name is that of the list's older-code row.
DUE_PAIRS = [
    ("0112", "411122", "401",
     "PPh Pasal 22 atas Penjualan Migas Oleh Pertamina / Badan Usaha Selain Pertamina kepada "
     "SPBU/Agen/Penyalur (Final)"),
    ("0112", "411122", "402", "PPh Pasal 22 atas Usaha Industri Rokok"),
    ("0114", "411124", "100", None),
    ("0114", "411124", "101", None),
    ("0114", "411124", "102", None),
    ("0114", "411124", "103", None),
    ("0114", "411124", "104", None),
    ("0114", "411124", "401", "PPh Pasal 23 atas Bunga Simpanan yang dibayarkan oleh Koperasi"),
    ("0118", "411128", "403", None),
    ("0118", "411128", "404", None),
    ("0118", "411128", "405", None),
    ("0118", "411128", "406", None),
    ("0118", "411128", "409", None),
    ("0118", "411128", "410", None),
    ("0118", "411128", "411", None),
    ("0118", "411128", "412",
     "PPh Final Pasal 15 atas Imbalan Charter Pesawat Udara Yang Dibayarkan / Terutang Kepada "
     "Perusahaan Penerbangan Dalam Negeri"),
    ("0118", "411128", "413", None),
]

REF_SSP_SQL = os.path.join(HERE, "..", "..", "db", "sql", "41-ref-ssp.sql")

PER178 = [
    ("Jasa teknik, jasa manajemen dan jasa lain kecuali jasa pengeboran (jasa drilling) di bidang "
     "Penambangan minyak dan gas bumi (migas) yang dilakukan oleh bentuk usaha tetap, jasa di bidang "
     "perdagangan surat-surat berharga yang dilakukan oleh BEJ, BES, KSEI dan KPEI, jasa "
     "kustodian/penyimpanan/penitipan yang dilakukan oleh KSEI, serta jasa-jasa yang disebutkan "
     "dalam angka 2, 3, 4, dan 5", "30"),
    ("Jasa perencanaan konstruksi", "26.66"),
    ("Jasa pengawasan konstruksi", "26.66"),
    ("Jasa konsultasi, kecuali jasa konsultasi hukum, konsultasi bisnis, dan konsultasi pajak", "26.66"),
    ("Jasa penyelidikan dan keamanan", "20"),
    ("Jasa kurir (jasa titipan swasta)", "20"),
    ("Jasa biro perjalanan wisata", "20"),
    ("Jasa agen perjalanan wisata", "20"),
    ("Jasa konvesi, pameran, dan perjalanan insentif", "20"),
    ("Jasa freight forwarding", "20"),
    ("Jasa pengepakan", "20"),
    ("Jasa maklon", "20"),
    ("Jasa perawatan/pemeliharaan/perbaikan bangunan", "13.33"),
    ("Jasa instalasi/pemasangan mesin, listrik/telepon/air/gas/AC/TV kabel", "13.33"),
    ("Iklan", "13.33"),
    ("Jasa catering", "10"),
    ("Jasa pembasmian hama", "10"),
    ("Jasa kebersihan/cleaning service", "10"),
]

PER70 = [
    ("Jasa teknik", "30"),
    ("Jasa manajemen", "30"),
    ("Jasa konsultan kecuali konsultan konstruksi", "30"),
    ("Jasa pengawasan konstruksi", "26.66"),
    ("Jasa perencanaan konstruksi", "26.66"),
    ("Jasa penilai", "30"),
    ("Jasa aktuaris", "30"),
    ("Jasa akuntansi", "30"),
    ("Jasa perancang", "30"),
    ("Jasa pengeboran (jasa drilling) di bidang penambangan minyak dan gas bumi (migas), kecuali yang "
     "dilakukan oleh bentuk usaha tetap", "30"),
    ("Jasa penunjang di bidang penambangan migas", "30"),
    ("Jasa penambangan dan jasa penunjang di bidang penambangan selain migas", "30"),
    ("Jasa penunjang di bidang penerbangan dan bandar udara", "30"),
    ("Jasa penebangan hutan", "30"),
    ("Jasa pengolahan limbah", "30"),
    ("Jasa penyedia tenaga kerja", "30"),
    ("Jasa perantara", "30"),
    ("Jasa di bidang perdagangan surat-surat berharga, kecuali yang dilakukan oleh Bursa Efek, KSEI dan KPEI",
     "30"),
    ("Jasa kustodian/penyimpanan/penitipan, kecuali yang dilakukan oleh KSEI", "30"),
    ("Jasa pengisian suara", "30"),
    ("Jasa mixing film", "30"),
    ("Jasa sehubungan dengan software komputer, termasuk perawatan, pemeliharaan dan perbaikan", "30"),
    ("Jasa instalasi/pemasangan mesin", "30"),
    ("Jasa perawatan/pemeliharaan/perbaikan", "30"),
    ("Jasa pelaksanaan konstruksi", "13.33"),
    ("Jasa maklon", "20"),
    ("Jasa penyelidikan dan keamanan", "20"),
    ("Jasa penyelenggara kegiatan/event organizer", "20"),
    ("Jasa pengepakan", "20"),
    ("Jasa penyediaan tempat dan/atau waktu dalam media massa, media luar ruang atau media lain untuk "
     "penyampaian informasi", "10"),
    ("Jasa pembasmian hama", "10"),
    ("Jasa kebersihan/cleaning service", "10"),
    ("Jasa catering", "10"),
]

PMK244 = [
    ("Jasa Teknik", "2"),
    ("Jasa Manajemen", "2"),
    ("Jasa Konsultan kecuali Konsultan Konstruksi", "2"),
    ("Jasa Penilai (Appraisal)", "2"),
    ("Jasa Aktuaris", "2"),
    ("Jasa Akuntansi, Pembukuan, Dan Atestasi Laporan Keuangan", "2"),
    ("Jasa Perancang (design)", "2"),
    ("Jasa Pengeboran (drilling) di Bidang Penambangan Minyak dan Gas", "2"),
    ("Bumi (Migas), kecuali yang Dilakukan oleh Bentuk Usaha Tetap (BUT)", "2"),
    ("Jasa Penunjang di Bidang Penambangan Migas", "2"),
    ("Jasa Penambangandan dan Jasa Penunjang di Bidang Penambangan Selain Migas", "2"),
    ("Jasa Penunjang di Bidang Penerbangan dan Bandar Udara", "2"),
    ("Jasa Penebangan Hutan", "2"),
    ("Jasa Pengolahan Limbah", "2"),
    ("Jasa Penyedia Tenaga Kerja (outsourcing services)", "2"),
    ("Jasa Perantara dan/atau Keagenan", "2"),
    ("Jasa di Bidang Perdagangan Surat-Surat Berharga, kecuali yang Dilakukan oleh Bursa Efek, KSEI dan KPEI",
     "2"),
    ("Jasa Kustodian/Penyimpanan/Penitipan, kecuali yang Dilakukan oleh KSEI", "2"),
    ("Jasa Pengisian Suara (dubbing) dan/atau Sulih Suara", "2"),
    ("Jasa mixing Film", "2"),
    ("Jasa sehubungan dengan Software Komputer, termasuk Perawatan, Pemeliharaan dan Perbaikan", "2"),
    ("Jasa Instalasi/Pemasangan Mesin, Peralatan, Listrik, Telepon, Air, Gas, AC, dan/atau TV Kabel, selain "
     "yang Dilakukan oleh Wajib Pajak yang Ruang Lingkupnya di Bidang Konstruksi dan Mempunyai Izin dan/atau "
     "Sertifikasi Sebagai Pengusaha Konstruksi", "2"),
    ("Jasa Perawatan/Perbaikan/Pemeliharaan Mesin,Peralatan, Listrik, Telepon, Air, Gasa, AC, TV Kabel, Alat "
     "Transportasi/Kendaraan dan/atau Bangunan, selain yang Dilakukan oleh Wajib Pajak yang Ruang Lingkupnya "
     "di Bidang Konstruksi dan Mempunyai Izin dan/atau Sertifikasi Sebagai Pengusaha Konstruksi", "2"),
    ("Jasa Maklon", "2"),
    ("Jasa Penyelidikan dan Keamanan", "2"),
    ("Jasa Penyelenggara Kegiatan atau event organizer", "2"),
    ("Jasa Pengepakan", "2"),
    ("Jasa Penyediaan Tempat dan/atau Waktu dalam Media Zuvu, Media Luar Ruang atau Media Lain untuk "
     "Penyampaian Informasi", "2"),
    ("Jasa Pembasmian Hama", "2"),
    ("Jasa Kebersihan atau cleaning service", "2"),
    ("Jasa Katering atau Tata Boga", "2"),
]


def write(name, rows):
    for row in rows:
        for field in row:
            if ";" in field or "\r" in field or "\n" in field:
                raise SystemExit(f"{name}: a field holds a separator: {field!r}")
    text = "".join(";".join(row) + "\r\n" for row in rows)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(text.encode("cp1252"))


def services(entries):
    rows = [("00", "", "23", "0")]
    for n, (name, rate) in enumerate(entries, start=1):
        rows.append((f"{n:02d}", name, "23", rate))
    return rows


def payment_codes(path):
    with open(path, encoding="utf-8", newline="") as f:
        records = list(csv.DictReader(f, delimiter=";"))
    accounts = {}  # new code -> (old code, account name), verified mappings only
    for r in records:
        if r["table"] == "MAP_OLD_TO_NEW" and r["status"] in SHIPPED and r["old_code"] in ARTICLE_MAP_CODES:
            accounts.setdefault(r["new_code"], (r["old_code"], r["description"]))
    for old_code, (new_code, name) in RETURN_MAPS.items():
        accounts.setdefault(new_code, (old_code, name))
    rows = []
    seen = set()
    for r in records:
        if r["table"] != "KJS" or r["status"] not in SHIPPED:
            continue
        account = r["old_code"]  # the KJS rows name their six-digit account in this column
        if account not in accounts:
            continue
        old, account_name = accounts[account]
        if old == "0118" and r["kjs"] not in FINAL_TAX_KJS:
            continue
        key = (account, r["kjs"])
        if key in seen:
            continue
        seen.add(key)
        rows.append((old, account, r["kjs"], r["description"], account_name))
    for old, account, kjs, name in DUE_PAIRS:
        if (account, kjs) in seen:
            continue
        account_names = [r["description"] for r in records
                         if r["table"] == "MAP_OLD_TO_NEW" and r["old_code"] == old and r["new_code"] == account]
        names = [r["description"] for r in records
                 if r["table"] == "KJS" and r["old_code"] == account and r["kjs"] == kjs]
        if not account_names or not (names or name):
            raise SystemExit(f"no row of the due pair {old}/{kjs} ({account}) and no name for it")
        seen.add((account, kjs))
        rows.append((old, account, kjs, names[0] if names else name, account_names[0]))
    for row in EXTRA_PAIRS:
        if (row[1], row[2]) not in seen:
            seen.add((row[1], row[2]))
            rows.append(row)
    rows.sort(key=lambda row: (row[0], row[1], row[2]))
    return rows


def write_ref_ssp(rows):
    pairs = sorted({(row[0], row[2]) for row in rows})
    for pair in pairs:
        for field in pair:
            if not field.isalnum():
                raise SystemExit(f"REF_SSP: a code that is not plain: {field!r}")
    lines = ["-- The old-code and payment-type pairs the SSP recap offers. Written by",
             "-- app/data/make_reference_files.py from the rows of REF_SSP_NEW.csv;",
             "-- never edited by hand, never written by the program.",
             "CREATE TABLE REF_SSP (",
             "    KDMAP      VARCHAR(4) COLLATE NOCASE,",
             "    KD_JNS_BYR VARCHAR(3) COLLATE NOCASE,",
             "    PRIMARY KEY (KDMAP, KD_JNS_BYR)",
             ");",
             "INSERT INTO REF_SSP (KDMAP, KD_JNS_BYR) VALUES"]
    lines += [f"    ('{m}', '{k}')" + ("," if i + 1 < len(pairs) else ";") for i, (m, k) in enumerate(pairs)]
    with open(REF_SSP_SQL, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    codes = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CODES
    ssp_rows = payment_codes(codes)
    write("REF_SSP_NEW.csv", ssp_rows)
    write_ref_ssp(ssp_rows)
    write("REF_JASA_PER178_2006.csv", services(PER178))
    write("REF_JASA_PER70_2007.csv", services(PER70))
    write("REF_JASA_PMK244.csv", services(PMK244))
    assert len(PER178) == 18 and len(PER70) == 33 and len(PMK244) == 31


if __name__ == "__main__":
    main()
