#include "Shell.h"

#include "CodeSets.h"

const QStringList& HakMenu::names() {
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

Shell::Period Shell::period(int article) {
    switch (article) {
        case CodeSets::Article::PPh21:
            return {&gZuvu21, &gTahun21, &gPembetulan21, &gSPTAktif21};
        case CodeSets::Article::PPh22:
            return {&gZuvu22, &gTahun22, &gPembetulan22, &gSPTAktif22};
        case CodeSets::Article::PPh23:
            return {&gZuvu23, &gTahun23, &gPembetulan23, &gSPTAktif23};
        case CodeSets::Article::PPh4_2:
            return {&gZuvu4, &gTahun4, &gPembetulan4, &gSPTAktif4};
        case CodeSets::Article::PPh15:
            return {&gZuvu15, &gTahun15, &gPembetulan15, &gSPTAktif15};
        default:
            return {nullptr, nullptr, nullptr, nullptr};
    }
}

Shell& shell() {
    static Shell s;
    return s;
}
