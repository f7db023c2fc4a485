#include "CodeSets.h"

namespace CodeSets {

namespace {

struct Family {
    QLatin1StringView taxKind;
    int article;
    QLatin1StringView returnForm;
    QLatin1StringView suffix;
};

constexpr std::array kFamilyTable{
    Family{TaxKind::PPh2126, Article::PPh21, QLatin1StringView{"F113201"}, QLatin1StringView{"/PPH21"}},
    Family{TaxKind::PPh22, Article::PPh22, QLatin1StringView{"F113202"}, QLatin1StringView{"/PPH22"}},
    Family{TaxKind::PPh2326, Article::PPh23, QLatin1StringView{"F113203"}, QLatin1StringView{"/PPH23"}},
    Family{TaxKind::PPh4_2, Article::PPh4_2, QLatin1StringView{"F113204"}, QLatin1StringView{"/PPH4"}},
    Family{TaxKind::PPh15, Article::PPh15, QLatin1StringView{"F113205"}, QLatin1StringView{"/PPH15"}},
};

const Family* familyOfTaxKind(const QString& taxKind) {
    for (const auto& f : kFamilyTable)
        if (taxKind == f.taxKind) return &f;
    return nullptr;
}

const Family* familyOfArticle(int article) {
    for (const auto& f : kFamilyTable)
        if (f.article == article) return &f;
    return nullptr;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

int articleOfTaxKind(const QString& taxKind) {
    const Family* f = familyOfTaxKind(taxKind);
    return f ? f->article : 0;
}

QString taxKindOfArticle(int article) {
    const Family* f = familyOfArticle(article);
    return f ? QString(f->taxKind) : QString();
}

QStringList familyTaxKinds(const QString& taxKind) {
    if (taxKind == TaxKind::PPh2126 || taxKind == TaxKind::PPh2326) return {taxKind, TaxKind::PPh26};
    return {taxKind};
}

QString returnFormOfTaxKind(const QString& taxKind) {
    const Family* f = familyOfTaxKind(taxKind);
    return f ? QString(f->returnForm) : QString();
}

QString taxKindOfReturnForm(const QString& formCode) {
    for (const auto& f : kFamilyTable)
        if (formCode.compare(f.returnForm, Qt::CaseInsensitive) == 0) return f.taxKind;
    return {};
}

QLatin1StringView tableName(DocTable table) {
    return table == DocTable::DsFormInduk ? QLatin1StringView{"DS_FORM_INDUK"}
                                          : QLatin1StringView{"DAT_SSP_PPh22"};
}

QLatin1StringView tableName(LineTable table) {
    return table == LineTable::DsFormLampiran ? QLatin1StringView{"DS_FORM_LAMPIRAN"}
                                              : QLatin1StringView{"LAMPIRAN_SSP_PPh22"};
}

const FormCode* findForm(const QString& formCode) {
    for (const auto& f : kForms)
        if (formCode.compare(f.form, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

QString commodityHeaderKind(int i) {
    return twoDigits(6 + i);
}
QString exchangeHeaderKind(int i) {
    return twoDigits(8 + i);
}

const ListCollections* findList(const QString& listCode) {
    for (const auto& l : kLists)
        if (listCode.compare(l.list, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

QString collectionSchema(const QString& listCode, int collNo) {
    const ListCollections* l = findList(listCode);
    if (!l || collNo < 0 || collNo >= l->count) return {};
    return QString(l->list) + u'-' + QString(l->suffixes[static_cast<size_t>(collNo)]);
}

bool has2009Layout(const QString& formCode) {
    for (const QLatin1StringView f :
         {QLatin1StringView{"F113203"}, QLatin1StringView{"F113204"}, QLatin1StringView{"F113306"}})
        if (formCode.compare(f, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString schemaName(const QString& formCode, bool layout2009) {
    if (layout2009 && has2009Layout(formCode)) return formCode + kSchema2009Suffix;
    return formCode;
}

QString provisionalNoBukti(const QString& taxKind) {
    if (taxKind == TaxKind::PPh2126) return kProvisionalNoBukti2126;
    if (taxKind == TaxKind::PPh15) return kProvisionalNoBukti15;
    return kProvisionalNoBuktiOther;
}

QString defaultNoBuktiSuffix(int article) {
    const Family* f = familyOfArticle(article);
    return f ? QString(f->suffix) : QString();
}

QStringList slipFormsOfArticle(int article) {
    switch (article) {
        case Article::PPh21:
            return {QStringLiteral("F113301"), QStringLiteral("F113302"), QStringLiteral("F113308_A")};
        case Article::PPh22:
            return {QStringLiteral("F113303"), QStringLiteral("F113304"), QStringLiteral("F113305")};
        case Article::PPh23:
            return {QStringLiteral("F113306"), QStringLiteral("F113307"), QStringLiteral("F113308")};
        case Article::PPh4_2:
            return {QStringLiteral("F113309"), QStringLiteral("F113310"), QStringLiteral("F113311"),
                    QStringLiteral("F113312"), QStringLiteral("F113316"), QStringLiteral("F113317")};
        case Article::PPh15:
            return {QStringLiteral("F113313"), QStringLiteral("F113314"), QStringLiteral("F113315"),
                    QStringLiteral("PPh24")};
        default:
            return {};
    }
}

}  // namespace CodeSets
