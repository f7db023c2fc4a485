/*
 * Keeps the process-wide context and answers lookups in it. A right is found by turning a menu
 * name into its position in a fixed list, which is also the position of its flag. A period is
 * found by its family key in a map that the constructor fills. Lookups add nothing to that map: an
 * unknown key gives null from findPeriod and an exception from period.
 */
#include "Shell.h"

#include <utility>

#include "CodeSets.h"
#include "mv/Error.h"

const QStringList& HakMenu::names() {
    // The order ties each name to its flag, so "mnuBP21" is flag 1. The list and kCount must
    // change together: a 62nd name would get position 61, where at() throws on an array of 61.
    static const QStringList n = {
        QStringLiteral("mnuPPh21"),
        QStringLiteral("mnuBP21"),
        QStringLiteral("mnuBP21Final"),
        QStringLiteral("mnuBP26On21"),
        QStringLiteral("mnuDaftarBP21"),
        QStringLiteral("mnuSSPPBK21"),
        QStringLiteral("mnuSPT21"),
        QStringLiteral("mnuPPh22"),
        QStringLiteral("mnuBP22Impor"),
        QStringLiteral("mnuBP22Industri"),
        QStringLiteral("mnuBP22Rokok"),
        QStringLiteral("mnuDaftarBP22"),
        QStringLiteral("mnuDaftarSSPMigas"),
        QStringLiteral("mnuDaftarSSPImpor"),
        QStringLiteral("mnuSSPPBK22"),
        QStringLiteral("mnuSPT22"),
        QStringLiteral("mnuPPh23"),
        QStringLiteral("mnuBP23"),
        QStringLiteral("mnuBP23Final"),
        QStringLiteral("mnuBP26On23"),
        QStringLiteral("mnuDaftarBP23"),
        QStringLiteral("mnuSSPPBK23"),
        QStringLiteral("mnuSPT23"),
        QStringLiteral("mnuPPh4"),
        QStringLiteral("mnuBPHadiahUndian"),
        QStringLiteral("mnuBPBungaDeposito"),
        QStringLiteral("mnuBPSahamObligasi"),
        QStringLiteral("mnuBPSewaTanah1"),
        QStringLiteral("mnuBPSewaTanah2"),
        QStringLiteral("mnuBPJasaKonstruksi1"),
        QStringLiteral("mnuBPJasaKonstruksi2"),
        QStringLiteral("mnuBPBungaDiskontoObligasi"),
        QStringLiteral("mnuDaftarBP4"),
        QStringLiteral("mnuDaftarJmlBrutoTransSaham"),
        QStringLiteral("mnuDaftarBungaObligasi"),
        QStringLiteral("mnuSSPPBK4"),
        QStringLiteral("mnuSPT4"),
        QStringLiteral("mnuDaftarSewaTanahBangunan"),
        QStringLiteral("mnuDaftarJasaKonstruksi"),
        QStringLiteral("mnuPPh15"),
        QStringLiteral("mnuBPImbalanDbyrKpdPerushPelayaranDN"),
        QStringLiteral("mnuBPImbalanDiprlhPerushPelayaranDN"),
        QStringLiteral("mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN"),
        QStringLiteral("mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN"),
        QStringLiteral("mnuBPImbalanDbyrKpdPerushPenerbanganDN"),
        QStringLiteral("mnuDaftarBP15"),
        QStringLiteral("mnuSSPPBK15"),
        QStringLiteral("mnuSPT15"),
        QStringLiteral("mnuDaftarImblnPelPenLN"),
        QStringLiteral("mnuSPTPPhPerwakilanDagang"),
        QStringLiteral("mnuSettingTarif"),
        QStringLiteral("mnuTabelReferensi"),
        QStringLiteral("mnuImporData"),
        QStringLiteral("mnuEksporData"),
        QStringLiteral("mnuHapusSPT"),
        QStringLiteral("mnuCetak"),
        QStringLiteral("mnuMaintainDbase"),
        QStringLiteral("mnuMaintainUser"),
        QStringLiteral("mnuLaporData"),
        QStringLiteral("mnuProfile"),
        QStringLiteral("mnuRekSSP"),
    };
    return n;
}

int HakMenu::indexOf(const QString& menuName) {
    return static_cast<int>(names().indexOf(menuName));
}

bool HakMenu::operator[](const QString& menuName) const {
    const int i = indexOf(menuName);
    // The test for -1 comes first, since cast to size_t it would be a huge index and at() would
    // throw. An unknown name thus reads as no right.
    return i >= 0 && flags_.at(static_cast<size_t>(i));
}

bool HakMenu::set(const QString& menuName, bool value) {
    const int i = indexOf(menuName);
    if (i < 0) return false;
    flags_.at(static_cast<size_t>(i)) = value;
    return true;
}

bool HakMenu::any() const {
    for (bool f : flags_)
        if (f) return true;
    return false;
}

Shell::Shell() {
    // Indexing the map creates the entry: empty month, year and correction, and not active. Those
    // later lookups can then tell a family from an unknown key.
    for (const CodeSets::Family& f : CodeSets::kFamilyRecords) periods[CodeSets::articleKey(f.article)];
}

const Shell::Period* Shell::findPeriod(const QString& familyKey) const {
    // Uses find because indexing would insert an empty period for an unknown key, and is not
    // possible on a const map.
    const auto it = periods.find(familyKey);
    return it == periods.end() ? nullptr : &it->second;
}

Shell::Period* Shell::findPeriod(const QString& familyKey) {
    // as_const selects the const overload; without it the function would call itself without end.
    // Casting const away is sound because this overload runs on a non-const object.
    return const_cast<Period*>(std::as_const(*this).findPeriod(familyKey));
}

const Shell::Period& Shell::period(int article) const {
    // The reference stays valid when other entries are added, as a std::map does not move its
    // elements; it ends only with its own entry.
    if (const Period* p = findPeriod(CodeSets::articleKey(article))) return *p;
    throw mv::Error(mv::err::DataError, QStringLiteral("Article %1 has no period of its own.").arg(article));
}

Shell::Period& Shell::period(int article) {
    return const_cast<Period&>(std::as_const(*this).period(article));
}

Shell& shell() {
    // Built on the first call and kept until the program ends, so each caller gets the same
    // object.
    static Shell s;
    return s;
}
