/*
 * Holds the four services lists as fixed arrays and answers questions about them by position.
 * services() picks the array, at() turns a position into an entry or null, and the public name and
 * percentage functions read through at(). An entry's place in its array is its identity: the code
 * is computed from it and ServiceListStore matches stored rows by it. The table name is chosen
 * separately, so table() and services() must cover the same lists.
 */
#include "ServiceLists.h"

#include <span>

namespace ServiceLists {

namespace {

// One service of a list. It carries no code, since the code follows from its place in the array;
// inserting or reordering entries therefore renumbers those after it.
struct Service {
    // Read with fromLatin1, so a character outside Latin-1 in a name would come out garbled.
    const char* name;
    // A percentage, not a fraction: 26.66 means 26.66 %. Changing a value here does not alter the
    // rates already stored in a list that has the right number of rows.
    double netto;
};

// Names as the regulations' lists were first typed in, misspellings kept:
// stored rows and printouts carry them. The PMK-244 drilling service runs
// over "08" and "09", and its first three services take the 2 % of the
// regulation like the others.
const Service kKep170[] = {
    {"Jasa profesi", 50},
    {"Jasa konsultan, kecuali konsultan konstruksi", 50},
    {"Jasa akuntansi dan pembukuan", 50},
    {"Jasa penilai", 50},
    {"Jasa aktuaris", 50},
    {"Jasa teknik dan jasa manajemen", 40},
    {"Jasa perancang interior dan jasa perancang pertamanan", 40},
    {"Jasa perancang mesin dan jasa perancang peralatan", 40},
    {"Jasa perancang alat-alat transfortasi/kendaraan", 40},
    {"Jasa perancang iklan/logo", 40},
    {"Jasa perancang alat kemasan", 40},
    {"Jasa instalasi/pemasangan mesin dan jasa instalasi/pemasangan peralatan", 40},
    {"Jasa instalasi/pemasangan listrik/telepon/air/gas/TV kabel", 40},
    {"Jasa perawatan/pemeliharaan/perbaikan mesin dan peralatan", 40},
    {"Jasa perawatan/pemeliharaan/perbaikan alat-alat transfortasi", 40},
    {"Jasa perawatan/pemeliharaan/perbaikan bangunan", 40},
    {"Jasa pengeboran (driling) di bidang penambangan migas", 40},
    {"Jasa penunjang di bidang penambangan migas", 40},
    {"Jasa penambangan dan jasa penunjang di bidang penambangan selain migas", 40},
    {"Jasa penunjang di bidang penerbangan dan bandar udara", 40},
    {"Jasa penebangan hutan termasuk land clearing", 40},
    {"Jasa pengolahan dan pembuangan limbah", 40},
    {"Jasa maklon", 40},
    {"Jasa rekruitmen/penyediaan tenaga kerja", 40},
    {"Jasa perantara", 40},
    {"Jasa di bidang perdagangan surat-surat berharga", 40},
    {"Jasa kustodian/penyimpanan/penitipan, kecuali yang dilakukan oleh KSEI", 40},
    {"Jasa telekomunikasi yang bukan untuk umum", 40},
    {"Jasa pengisian sulih suara (dubbing) dan atau mixing film", 40},
    {"Jasa pemanfaatan informasi di bidang teknologi termasuk jasa internet", 40},
    {"Jasa sehubungan dengan software komputer", 40},
    {"Jasa pelaksanaan konstruksi", 13.33},
    {"Jasa perencanaan konstruksi", 26.66},
    {"Jasa pengawasan konstruksi", 26.66},
    {"Jasa pembasmian hama dan jasa pembersihan", 10},
    {"Jasa catering", 10},
    {"Jasa selain jasa tersebut di atas yang pembayarannya dibebankan pada APBN/APBD", 10},
};

// The first entry is one name written as adjacent literals, which the language joins; each piece
// but the last needs its trailing space, and the comma comes only before the percentage. The 18
// entries give codes "01" to "18", so a stored list holds 19 rows.
const Service kPer178[] = {
    {"Jasa teknik, jasa manajemen dan jasa lain kecuali jasa pengeboran (jasa drilling) di bidang "
     "Penambangan minyak dan gas bumi (migas) yang dilakukan oleh bentuk usaha tetap, jasa di bidang "
     "perdagangan surat-surat berharga yang dilakukan oleh BEJ, BES, KSEI dan KPEI, jasa "
     "kustodian/penyimpanan/penitipan yang dilakukan oleh KSEI, serta jasa-jasa yang disebutkan dalam angka "
     "2, 3, 4, dan 5",
     30},
    {"Jasa perencanaan konstruksi", 26.66},
    {"Jasa pengawasan konstruksi", 26.66},
    {"Jasa konsultasi, kecuali jasa konsultasi hukum, konsultasi bisnis, dan konsultasi pajak", 26.66},
    {"Jasa penyelidikan dan keamanan", 20},
    {"Jasa kurir (jasa titipan swasta)", 20},
    {"Jasa biro perjalanan wisata", 20},
    {"Jasa agen perjalanan wisata", 20},
    {"Jasa konvesi, pameran, dan perjalanan insentif", 20},
    {"Jasa freight forwarding", 20},
    {"Jasa pengepakan", 20},
    {"Jasa maklon", 20},
    {"Jasa perawatan/pemeliharaan/perbaikan bangunan", 13.33},
    {"Jasa instalasi/pemasangan mesin, listrik/telepon/air/gas/AC/TV kabel", 13.33},
    {"Iklan", 13.33},
    {"Jasa catering", 10},
    {"Jasa pembasmian hama", 10},
    {"Jasa kebersihan/cleaning service", 10},
};

// The same service can have another position in each list: "Jasa maklon" is 26 here, 12 in kPer178
// and 23 in kKep170. A position or code means nothing without its List.
const Service kPer70[] = {
    {"Jasa teknik", 30},
    {"Jasa manajemen", 30},
    {"Jasa konsultan kecuali konsultan konstruksi", 30},
    {"Jasa pengawasan konstruksi", 26.66},
    {"Jasa perencanaan konstruksi", 26.66},
    {"Jasa penilai", 30},
    {"Jasa aktuaris", 30},
    {"Jasa akuntansi", 30},
    {"Jasa perancang", 30},
    {"Jasa pengeboran (jasa drilling) di bidang penambangan minyak dan gas bumi (migas), kecuali yang "
     "dilakukan oleh bentuk usaha tetap",
     30},
    {"Jasa penunjang di bidang penambangan migas", 30},
    {"Jasa penambangan dan jasa penunjang di bidang penambangan selain migas", 30},
    {"Jasa penunjang di bidang penerbangan dan bandar udara", 30},
    {"Jasa penebangan hutan", 30},
    {"Jasa pengolahan limbah", 30},
    {"Jasa penyedia tenaga kerja", 30},
    {"Jasa perantara", 30},
    {"Jasa di bidang perdagangan surat-surat berharga, kecuali yang dilakukan oleh Bursa Efek, KSEI dan KPEI",
     30},
    {"Jasa kustodian/penyimpanan/penitipan, kecuali yang dilakukan oleh KSEI", 30},
    {"Jasa pengisian suara", 30},
    {"Jasa mixing film", 30},
    {"Jasa sehubungan dengan software komputer, termasuk perawatan, pemeliharaan dan perbaikan", 30},
    {"Jasa instalasi/pemasangan mesin", 30},
    {"Jasa perawatan/pemeliharaan/perbaikan", 30},
    {"Jasa pelaksanaan konstruksi", 13.33},
    {"Jasa maklon", 20},
    {"Jasa penyelidikan dan keamanan", 20},
    {"Jasa penyelenggara kegiatan/event organizer", 20},
    {"Jasa pengepakan", 20},
    {"Jasa penyediaan tempat dan/atau waktu dalam media massa, media luar ruang atau media lain untuk "
     "penyampaian informasi",
     10},
    {"Jasa pembasmian hama", 10},
    {"Jasa kebersihan/cleaning service", 10},
    {"Jasa catering", 10},
};

// These 31 entries count the two halves of the drilling name as positions 8 and 9. Joining them
// would move "Jasa Penunjang di Bidang Penambangan Migas" from "10" to "09" and make the count 30,
// so load would replace stored 32-row lists together with their saved percentages.
const Service kPmk244[] = {
    {"Jasa Teknik", 2},
    {"Jasa Manajemen", 2},
    {"Jasa Konsultan kecuali Konsultan Konstruksi", 2},
    {"Jasa Penilai (Appraisal)", 2},
    {"Jasa Aktuaris", 2},
    {"Jasa Akuntansi, Pembukuan, Dan Atestasi Laporan Keuangan", 2},
    {"Jasa Perancang (design)", 2},
    {"Jasa Pengeboran (drilling) di Bidang Penambangan Minyak dan Gas", 2},
    {"Bumi (Migas), kecuali yang Dilakukan oleh Bentuk Usaha Tetap (BUT)", 2},
    {"Jasa Penunjang di Bidang Penambangan Migas", 2},
    {"Jasa Penambangandan dan Jasa Penunjang di Bidang Penambangan Selain Migas", 2},
    {"Jasa Penunjang di Bidang Penerbangan dan Bandar Udara", 2},
    {"Jasa Penebangan Hutan", 2},
    {"Jasa Pengolahan Limbah", 2},
    {"Jasa Penyedia Tenaga Kerja (outsourcing services)", 2},
    {"Jasa Perantara dan/atau Keagenan", 2},
    {"Jasa di Bidang Perdagangan Surat-Surat Berharga, kecuali yang Dilakukan oleh Bursa Efek, KSEI dan KPEI",
     2},
    {"Jasa Kustodian/Penyimpanan/Penitipan, kecuali yang Dilakukan oleh KSEI", 2},
    {"Jasa Pengisian Suara (dubbing) dan/atau Sulih Suara", 2},
    {"Jasa mixing Film", 2},
    {"Jasa sehubungan dengan Software Komputer, termasuk Perawatan, Pemeliharaan dan Perbaikan", 2},
    {"Jasa Instalasi/Pemasangan Mesin, Peralatan, Listrik, Telepon, Air, Gas, AC, dan/atau TV Kabel, selain "
     "yang Dilakukan oleh Wajib Pajak yang Ruang Lingkupnya di Bidang Konstruksi dan Mempunyai Izin dan/atau "
     "Sertifikasi Sebagai Pengusaha Konstruksi",
     2},
    {"Jasa Perawatan/Perbaikan/Pemeliharaan Mesin,Peralatan, Listrik, Telepon, Air, Gasa, AC, TV Kabel, Alat "
     "Transportasi/Kendaraan dan/atau Bangunan, selain yang Dilakukan oleh Wajib Pajak yang Ruang Lingkupnya "
     "di Bidang Konstruksi dan Mempunyai Izin dan/atau Sertifikasi Sebagai Pengusaha Konstruksi",
     2},
    {"Jasa Maklon", 2},
    {"Jasa Penyelidikan dan Keamanan", 2},
    {"Jasa Penyelenggara Kegiatan atau event organizer", 2},
    {"Jasa Pengepakan", 2},
    {"Jasa Penyediaan Tempat dan/atau Waktu dalam Media Zuvu, Media Luar Ruang atau Media Lain untuk "
     "Penyampaian Informasi",
     2},
    {"Jasa Pembasmian Hama", 2},
    {"Jasa Kebersihan atau cleaning service", 2},
    {"Jasa Katering atau Tata Boga", 2},
};
// The span takes its length from the array, so adding an entry changes count() without a second
// number to maintain. The arrays are static, which keeps the pointers handed out by at() valid for
// the whole run.
std::span<const Service> services(List list) {
    switch (list) {
        case List::Kep170:
            return kKep170;
        case List::Per178:
            return kPer178;
        case List::Per70:
            return kPer70;
        case List::Pmk244:
            return kPmk244;
    }
    return {};
}

// Maps the 1-based position to the 0-based index: in kKep170 position 37 gives s[36], while 0 and
// 38 give null.
const Service* at(List list, int n) {
    const std::span<const Service> s = services(list);
    // The lower bound must be tested before the cast below, as a negative n would become a huge
    // size_t.
    if (n < 1 || n > static_cast<int>(s.size())) return nullptr;
    return &s[static_cast<size_t>(n - 1)];
}

}  // namespace

// ServiceListStore puts this name into its SQL text unquoted, so it must stay a plain identifier.
QString table(List list) {
    switch (list) {
        case List::Kep170:
            return QStringLiteral("JENIS_KOMODITI");
        case List::Per178:
            return QStringLiteral("REF_JASA_PER178_2006");
        case List::Per70:
            return QStringLiteral("REF_JASA_PER70_2007");
        case List::Pmk244:
            return QStringLiteral("REF_JASA_PMK244");
    }
    return {};
}

// Leaves out the "00" row. ServiceListStore compares the stored rows with this number plus one, so
// adding or removing an entry makes the next load reset that list to the built-in percentages.
int count(List list) {
    return static_cast<int>(services(list).size());
}

QString GetKodeJasa(List list, int n) {
    // Position 0 must be let through by hand, because at() has no entry for it although the stored
    // list has a "00" row.
    if (n != 0 && !at(list, n)) return {};
    // Width 2 with a zero fill gives "07" for 7. Code order equals position order only up to 99;
    // "100" would sort before "11".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString GetNamaJasa(List list, int n) {
    const Service* s = at(list, n);
    return s ? QString::fromLatin1(s->name) : QString();
}

// A result of 0 does not tell the "00" row from a position out of range; compare with count() to
// know.
double GetNettoDefault(List list, int n) {
    const Service* s = at(list, n);
    return s ? s->netto : 0.0;
}

}  // namespace ServiceLists
