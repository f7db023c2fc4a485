#pragma once
// The codes that the identity columns of the document store hold, for the
// whole system: tax kinds, article codes, form codes with their table,
// document kind and number, list collections, schema names and the slip
// number placeholders. Every family reads them from here, so that two
// classes never disagree about which row is whose.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>

namespace CodeSets {

// Tax-kind codes (KD_JENIS_PAJAK).
namespace TaxKind {
inline constexpr QLatin1StringView PPh2126{"111"};
inline constexpr QLatin1StringView PPh22{"112"};
inline constexpr QLatin1StringView PPh4_2{"113"};
inline constexpr QLatin1StringView PPh2326{"114"};
inline constexpr QLatin1StringView PPh15{"118"};
// PPh 26 on its own. Nothing writes it; the document lists, the existence
// test and the whole-return deletion take it beside 111 and 114.
inline constexpr QLatin1StringView PPh26{"117"};
}  // namespace TaxKind

// Article codes: how slip numbering, payments and rate settings name a family.
namespace Article {
inline constexpr int PPh21 = 21;
inline constexpr int PPh22 = 22;
inline constexpr int PPh23 = 23;
inline constexpr int PPh4_2 = 4;
inline constexpr int PPh15 = 15;
// Codes that only the rate settings use.
inline constexpr int PPh26 = 26;
inline constexpr int Pasal17 = 17;
inline constexpr int Pasal17Uu36 = 1736;
inline constexpr int PPh21Final = 2136;
}  // namespace Article

// The five families, in the order the menus show them.
inline constexpr std::array<QLatin1StringView, 5> kFamilies{
    TaxKind::PPh2126, TaxKind::PPh22, TaxKind::PPh2326, TaxKind::PPh4_2, TaxKind::PPh15};

// 21, 22, 23, 4 or 15; 0 for any other code.
int articleOfTaxKind(const QString& taxKind);
// The tax-kind code of an article; empty for any other number.
QString taxKindOfArticle(int article);
// The tax kinds that gather a family's documents where "117" goes along
// (document lists, existence test, whole-return deletion).
QStringList familyTaxKinds(const QString& taxKind);
// The return form code of a family ("F113201" for "111"); empty for others.
QString returnFormOfTaxKind(const QString& taxKind);
// The tax kind of a return form code; empty when the code is no return.
QString taxKindOfReturnForm(const QString& formCode);

// Where a document is kept.
enum class DocTable { DsFormInduk, DatSspPPh22 };
QLatin1StringView tableName(DocTable table);

// What NOBUKTI holds once the document is saved.
enum class NumberKind {
    None,        // "-": returns, list headers, the services list
    SlipNumber,  // the number shown on the slip
    Ntpp,        // the payment receipt number of the payment
    Entered,     // the number typed on its screen (PPh 24 credit sheet)
};

// Headers stored once per reference row: their document kind counts up
// from the one given.
enum class Repeats { Once, PerCommodity, PerExchange };

struct FormCode {
    QLatin1StringView form;
    DocTable table;
    QLatin1StringView kind;  // JENIS_DOKUMEN; the first one for repeating headers
    QLatin1StringView taxKind;
    NumberKind number;
    Repeats repeats = Repeats::Once;
};

// clang-format off
inline constexpr std::array kForms{
    FormCode{QLatin1StringView{"F113201"},            DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh2126, NumberKind::None},
    FormCode{QLatin1StringView{"F113301"},            DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113302"},            DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113308_A"},          DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113201"},            DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh2126, NumberKind::None},

    FormCode{QLatin1StringView{"F113202"},            DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh22, NumberKind::None},
    FormCode{QLatin1StringView{"F113303"},            DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh22, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113304"},            DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh22, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113305"},            DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh22, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113204"},            DocTable::DsFormInduk, QLatin1StringView{"09"}, TaxKind::PPh22, NumberKind::None},
    FormCode{QLatin1StringView{"PPh22MigasFinal"},    DocTable::DatSspPPh22, QLatin1StringView{"05"}, TaxKind::PPh22, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"PPh22MigasTdkFinal"}, DocTable::DatSspPPh22, QLatin1StringView{"06"}, TaxKind::PPh22, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"PPh22Impor"},         DocTable::DatSspPPh22, QLatin1StringView{"10"}, TaxKind::PPh22, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"PPh22ImporDbyrSdr"},  DocTable::DatSspPPh22, QLatin1StringView{"11"}, TaxKind::PPh22, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"D113202"},            DocTable::DatSspPPh22, QLatin1StringView{"07"}, TaxKind::PPh22, NumberKind::None, Repeats::PerCommodity},
    FormCode{QLatin1StringView{"D113203"},            DocTable::DatSspPPh22, QLatin1StringView{"08"}, TaxKind::PPh22, NumberKind::None},
    FormCode{QLatin1StringView{"DImporDbyrSdr"},      DocTable::DatSspPPh22, QLatin1StringView{"12"}, TaxKind::PPh22, NumberKind::None},

    FormCode{QLatin1StringView{"F113203"},            DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh2326, NumberKind::None},
    FormCode{QLatin1StringView{"frmListJasa"},        DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh2326, NumberKind::None},
    FormCode{QLatin1StringView{"F113306"},            DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113307"},            DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113308"},            DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113318"},            DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113205"},            DocTable::DsFormInduk, QLatin1StringView{"08"}, TaxKind::PPh2326, NumberKind::None},

    FormCode{QLatin1StringView{"F113204"},            DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"F113309"},            DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113310"},            DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113311"},            DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113312"},            DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113316"},            DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113317"},            DocTable::DsFormInduk, QLatin1StringView{"07"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113206"},            DocTable::DsFormInduk, QLatin1StringView{"08"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"D113207"},            DocTable::DsFormInduk, QLatin1StringView{"09"}, TaxKind::PPh4_2, NumberKind::None, Repeats::PerExchange},
    FormCode{QLatin1StringView{"D113208"},            DocTable::DsFormInduk, QLatin1StringView{"10"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"DSewaTnhBgn"},        DocTable::DatSspPPh22, QLatin1StringView{"11"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"FSewaTnhBgn"},        DocTable::DatSspPPh22, QLatin1StringView{"12"}, TaxKind::PPh4_2, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"DJasaKonstruksi"},    DocTable::DatSspPPh22, QLatin1StringView{"13"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"FJasaKonstruksi"},    DocTable::DatSspPPh22, QLatin1StringView{"14"}, TaxKind::PPh4_2, NumberKind::Ntpp},

    FormCode{QLatin1StringView{"F113205"},            DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"F113313"},            DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113314"},            DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113315"},            DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"PPh24"},              DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh15, NumberKind::Entered},
    FormCode{QLatin1StringView{"D113209"},            DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"DImblnPelPenLN"},     DocTable::DatSspPPh22, QLatin1StringView{"07"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"FImblnPelPenLN"},     DocTable::DatSspPPh22, QLatin1StringView{"08"}, TaxKind::PPh15, NumberKind::Ntpp},
    FormCode{QLatin1StringView{"DWklDagang"},         DocTable::DatSspPPh22, QLatin1StringView{"09"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"FWklDagang"},         DocTable::DatSspPPh22, QLatin1StringView{"10"}, TaxKind::PPh15, NumberKind::Ntpp},
};
// clang-format on

// The entry of a form code (compared without regard to case, as the store
// compares it); null when the code is not in the table.
const FormCode* findForm(const QString& formCode);

// Document kind of the i-th (from 1) repeating header: the oil and gas list
// of the i-th commodity ("07" for the first) and the daily share-sale list
// of the i-th stock exchange ("09" for the first). Two digits, more when the
// number needs them.
QString commodityHeaderKind(int i);
QString exchangeHeaderKind(int i);

// Lines of a list.
enum class LineTable { DsFormLampiran, LampiranSspPPh22 };
QLatin1StringView tableName(LineTable table);

struct ListCollections {
    QLatin1StringView list;
    LineTable table;
    int count;
    std::array<QLatin1StringView, 3> suffixes;  // COLLNO 0, 1, 2
};

// clang-format off
inline constexpr std::array kLists{
    ListCollections{QLatin1StringView{"D113201"},         LineTable::DsFormLampiran,   2, {QLatin1StringView{"CollA"}, QLatin1StringView{"CollB"}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113202"},         LineTable::LampiranSspPPh22, 2, {QLatin1StringView{"CollA"}, QLatin1StringView{"CollB"}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113203"},         LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113204"},         LineTable::DsFormLampiran,   1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113205"},         LineTable::DsFormLampiran,   2, {QLatin1StringView{"CollA"}, QLatin1StringView{"CollB"}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113206"},         LineTable::DsFormLampiran,   2, {QLatin1StringView{"CollA"}, QLatin1StringView{"CollB"}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113207"},         LineTable::DsFormLampiran,   1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113208"},         LineTable::DsFormLampiran,   1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"D113209"},         LineTable::DsFormLampiran,   3, {QLatin1StringView{"Coll1A"}, QLatin1StringView{"Coll1B"}, QLatin1StringView{"Coll2"}}},
    ListCollections{QLatin1StringView{"DImporDbyrSdr"},   LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"DSewaTnhBgn"},     LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"DJasaKonstruksi"}, LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"DImblnPelPenLN"},  LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
    ListCollections{QLatin1StringView{"DWklDagang"},      LineTable::LampiranSspPPh22, 1, {QLatin1StringView{"Coll"}, QLatin1StringView{}, QLatin1StringView{}}},
};
// clang-format on

const ListCollections* findList(const QString& listCode);
// The schema name of a collection's lines ("D113201-CollA" for COLLNO 0);
// empty when the list has no such collection.
QString collectionSchema(const QString& listCode, int collNo);

// Schema names of whole documents: the form code, except the 2009 layouts,
// whose rows keep the code without the suffix.
inline constexpr QLatin1StringView kSchema2009Suffix{"_2009"};
bool has2009Layout(const QString& formCode);  // F113203, F113204, F113306
QString schemaName(const QString& formCode, bool layout2009);

// NOBUKTI of a document without a number.
inline constexpr QLatin1StringView kNoNumber{"-"};
// NOBUKTI of a slip being entered, until its first save.
inline constexpr QLatin1StringView kProvisionalNoBukti2126{"TempleteKodeNoBukti"};
inline constexpr QLatin1StringView kProvisionalNoBukti15{""};
inline constexpr QLatin1StringView kProvisionalNoBuktiOther{"-"};
// The placeholder of a family's slips.
QString provisionalNoBukti(const QString& taxKind);

// Slip number suffix used when an article has no counter row ("/PPH21");
// empty for any other article.
QString defaultNoBuktiSuffix(int article);

// The list chapter each slip form has its line in. A family adds its slips
// here when its slip classes land.
struct SlipChapter {
    QLatin1StringView slip;
    QLatin1StringView list;
    int collNo;
};

// clang-format off
inline constexpr std::array kSlipChapters{
    SlipChapter{QLatin1StringView{"F113301"},   QLatin1StringView{"D113201"}, 0},
    SlipChapter{QLatin1StringView{"F113302"},   QLatin1StringView{"D113201"}, 1},
    SlipChapter{QLatin1StringView{"F113308_A"}, QLatin1StringView{"D113201"}, 1},
};
// clang-format on

// The slip forms an article's slip numbers are looked up among. The bond
// interest attachment F113318 carries a number but is not a slip of its own.
// Empty for any other article (every form).
QStringList slipFormsOfArticle(int article);

}  // namespace CodeSets
