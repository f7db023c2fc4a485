#pragma once
// The codes that the identity columns of the document store hold, for the
// whole system: tax kinds, article codes, form codes with their table,
// document kind and number, list collections, schema names and the slip
// number placeholders. Every family reads them from here, so that two
// classes never disagree about which row is whose.

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace CodeSets {

struct Family;
struct LayoutSpec;

// A layout of a family: its place in the family's list (0, the first, when
// no family is named). Everything that differs between layouts is found by
// form and layout: registry entries (`formKey`, `formKeys`), schemas
// (`schemaName`) and the tables each family registers by layout.
class Layout {
  public:
    constexpr Layout() = default;
    constexpr Layout(const Family* family, int index) : family_(family), index_(index) {}
    const Family* family() const { return family_; }
    int index() const { return index_; }
    // The family's first layout: the one before any later layout applies.
    bool isFirst() const { return index_ == 0; }
    const LayoutSpec& spec() const;
    QLatin1StringView name() const;
    friend bool operator==(Layout a, Layout b) {
        return a.index_ == b.index_ && (a.index_ == 0 || a.family_ == b.family_);
    }

  private:
    const Family* family_ = nullptr;
    int index_ = 0;
};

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

// Which agents a form is for, by their collector status (PPh 22: the
// collection slips and their list for a collector, the self-paid import SSPs
// and their list for an agent who is none).
enum class Audience { All, Collector, NonCollector };

struct FormCode {
    QLatin1StringView form;
    // What the code is, by the caption of its form; both layouts of a form
    // share it. The form table of ARCHITECTURE.md shows it beside the code.
    QLatin1StringView title;
    DocTable table;
    QLatin1StringView kind;  // JENIS_DOKUMEN; the first one for repeating headers
    QLatin1StringView taxKind;
    NumberKind number;
    Repeats repeats = Repeats::Once;
    // Whether the form has a printout: payment inputs and the credit sheet
    // have none.
    bool printed = true;
    Audience audience = Audience::All;
};

// clang-format off
inline constexpr std::array kForms{
    FormCode{QLatin1StringView{"F113201"},            QLatin1StringView{"PPh 21/26 return"},                                                                 DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh2126, NumberKind::None},
    FormCode{QLatin1StringView{"F113301"},            QLatin1StringView{"PPh 21 slip"},                                                                      DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113302"},            QLatin1StringView{"final PPh 21 slip"},                                                                DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113308_A"},          QLatin1StringView{"PPh 26 slip of the PPh 21/26 return"},                                              DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh2126, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113201"},            QLatin1StringView{"list of PPh 21/26 slips (header)"},                                                 DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh2126, NumberKind::None},

    FormCode{QLatin1StringView{"F113202"},            QLatin1StringView{"PPh 22 return"},                                                                    DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh22, NumberKind::None},
    FormCode{QLatin1StringView{"F113303"},            QLatin1StringView{"PPh 22 collection slip on imports"},                                                DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh22, NumberKind::SlipNumber, Repeats::Once, true, Audience::Collector},
    FormCode{QLatin1StringView{"F113304"},            QLatin1StringView{"PPh 22 collection slip of industry and exporters"},                                 DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh22, NumberKind::SlipNumber, Repeats::Once, true, Audience::Collector},
    FormCode{QLatin1StringView{"F113305"},            QLatin1StringView{"PPh 22 collection slip on cigarette sales"},                                        DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh22, NumberKind::SlipNumber, Repeats::Once, true, Audience::Collector},
    FormCode{QLatin1StringView{"D113204"},            QLatin1StringView{"list of PPh 22 collection slips (header)"},                                         DocTable::DsFormInduk, QLatin1StringView{"09"}, TaxKind::PPh22, NumberKind::None, Repeats::Once, true, Audience::Collector},
    FormCode{QLatin1StringView{"PPh22MigasFinal"},    QLatin1StringView{"SSP input, oil and gas sales, final"},                                              DocTable::DatSspPPh22, QLatin1StringView{"05"}, TaxKind::PPh22, NumberKind::Ntpp, Repeats::Once, false},
    FormCode{QLatin1StringView{"PPh22MigasTdkFinal"}, QLatin1StringView{"SSP input, oil and gas sales, not final"},                                          DocTable::DatSspPPh22, QLatin1StringView{"06"}, TaxKind::PPh22, NumberKind::Ntpp, Repeats::Once, false},
    FormCode{QLatin1StringView{"PPh22Impor"},         QLatin1StringView{"SSP input, import tax collected by banks and treasurers"},                          DocTable::DatSspPPh22, QLatin1StringView{"10"}, TaxKind::PPh22, NumberKind::Ntpp, Repeats::Once, false},
    FormCode{QLatin1StringView{"PPh22ImporDbyrSdr"},  QLatin1StringView{"SSP input, self-paid import tax"},                                                  DocTable::DatSspPPh22, QLatin1StringView{"11"}, TaxKind::PPh22, NumberKind::Ntpp, Repeats::Once, false, Audience::NonCollector},
    FormCode{QLatin1StringView{"D113202"},            QLatin1StringView{"list of oil and gas SSPs, one header per commodity"},                               DocTable::DatSspPPh22, QLatin1StringView{"07"}, TaxKind::PPh22, NumberKind::None, Repeats::PerCommodity},
    FormCode{QLatin1StringView{"D113203"},            QLatin1StringView{"list of import SSPs (header)"},                                                     DocTable::DatSspPPh22, QLatin1StringView{"08"}, TaxKind::PPh22, NumberKind::None},
    FormCode{QLatin1StringView{"DImporDbyrSdr"},      QLatin1StringView{"list of self-paid import SSPs (header)"},                                           DocTable::DatSspPPh22, QLatin1StringView{"12"}, TaxKind::PPh22, NumberKind::None, Repeats::Once, true, Audience::NonCollector},

    FormCode{QLatin1StringView{"F113203"},            QLatin1StringView{"PPh 23/26 return"},                                                                 DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh2326, NumberKind::None},
    FormCode{QLatin1StringView{"frmListJasa"},        QLatin1StringView{"services list of the PPh 23/26 return"},                                            DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh2326, NumberKind::None},
    FormCode{QLatin1StringView{"F113306"},            QLatin1StringView{"PPh 23 slip"},                                                                      DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113307"},            QLatin1StringView{"final PPh 23 slip"},                                                                DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113308"},            QLatin1StringView{"PPh 26 slip of the PPh 23/26 return"},                                              DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113318"},            QLatin1StringView{"attachment on bond interest and discount"},                                         DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh2326, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113205"},            QLatin1StringView{"list of PPh 23/26 slips (header)"},                                                 DocTable::DsFormInduk, QLatin1StringView{"08"}, TaxKind::PPh2326, NumberKind::None},

    FormCode{QLatin1StringView{"F113204"},            QLatin1StringView{"PPh 4(2) return"},                                                                  DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"F113309"},            QLatin1StringView{"lottery-prize slip"},                                                               DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113310"},            QLatin1StringView{"deposit and savings interest slip"},                                                DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113311"},            QLatin1StringView{"share-sale slip"},                                                                  DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113312"},            QLatin1StringView{"land and building rent slip"},                                                      DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113316"},            QLatin1StringView{"construction services slip"},                                                       DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113317"},            QLatin1StringView{"bond interest slip"},                                                               DocTable::DsFormInduk, QLatin1StringView{"07"}, TaxKind::PPh4_2, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"D113206"},            QLatin1StringView{"list of PPh 4(2) slips (header)"},                                                  DocTable::DsFormInduk, QLatin1StringView{"08"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"D113207"},            QLatin1StringView{"daily share-sale list, one header per stock exchange"},                             DocTable::DsFormInduk, QLatin1StringView{"09"}, TaxKind::PPh4_2, NumberKind::None, Repeats::PerExchange},
    FormCode{QLatin1StringView{"D113208"},            QLatin1StringView{"list of securities brokers (header)"},                                              DocTable::DsFormInduk, QLatin1StringView{"10"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"DSewaTnhBgn"},        QLatin1StringView{"list of self-paid land and building rent tax (header)"},                            DocTable::DatSspPPh22, QLatin1StringView{"11"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"FSewaTnhBgn"},        QLatin1StringView{"self-paid land and building rent tax"},                                             DocTable::DatSspPPh22, QLatin1StringView{"12"}, TaxKind::PPh4_2, NumberKind::Ntpp, Repeats::Once, false},
    FormCode{QLatin1StringView{"DJasaKonstruksi"},    QLatin1StringView{"list of self-paid construction tax (header)"},                                      DocTable::DatSspPPh22, QLatin1StringView{"13"}, TaxKind::PPh4_2, NumberKind::None},
    FormCode{QLatin1StringView{"FJasaKonstruksi"},    QLatin1StringView{"self-paid construction tax"},                                                       DocTable::DatSspPPh22, QLatin1StringView{"14"}, TaxKind::PPh4_2, NumberKind::Ntpp, Repeats::Once, false},

    FormCode{QLatin1StringView{"F113205"},            QLatin1StringView{"PPh 15 return"},                                                                    DocTable::DsFormInduk, QLatin1StringView{"01"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"F113313"},            QLatin1StringView{"domestic shipping slip"},                                                           DocTable::DsFormInduk, QLatin1StringView{"02"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113314"},            QLatin1StringView{"foreign shipping and airline slip"},                                                DocTable::DsFormInduk, QLatin1StringView{"03"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"F113315"},            QLatin1StringView{"domestic airline slip"},                                                            DocTable::DsFormInduk, QLatin1StringView{"04"}, TaxKind::PPh15, NumberKind::SlipNumber},
    FormCode{QLatin1StringView{"PPh24"},              QLatin1StringView{"PPh 24 credit sheet"},                                                              DocTable::DsFormInduk, QLatin1StringView{"05"}, TaxKind::PPh15, NumberKind::Entered, Repeats::Once, false},
    FormCode{QLatin1StringView{"D113209"},            QLatin1StringView{"list of PPh 15 slips (header)"},                                                    DocTable::DsFormInduk, QLatin1StringView{"06"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"DImblnPelPenLN"},     QLatin1StringView{"list of self-paid tax on fees of foreign shipping and airline companies (header)"}, DocTable::DatSspPPh22, QLatin1StringView{"07"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"FImblnPelPenLN"},     QLatin1StringView{"self-paid tax on fees of foreign shipping and airline companies"},                  DocTable::DatSspPPh22, QLatin1StringView{"08"}, TaxKind::PPh15, NumberKind::Ntpp, Repeats::Once, false},
    FormCode{QLatin1StringView{"DWklDagang"},         QLatin1StringView{"list of foreign trade representatives (header)"},                                   DocTable::DatSspPPh22, QLatin1StringView{"09"}, TaxKind::PPh15, NumberKind::None},
    FormCode{QLatin1StringView{"FWklDagang"},         QLatin1StringView{"tax of a foreign trade representative"},                                            DocTable::DatSspPPh22, QLatin1StringView{"10"}, TaxKind::PPh15, NumberKind::Ntpp, Repeats::Once, false},
};
// clang-format on

// The entry of a form code (compared without regard to case, as the store
// compares it); null when the code is not in the table.
const FormCode* findForm(const QString& formCode);

// The code and the document kind of a form of kForms as texts, made once
// for every form: a slip's save asks for them again and again.
const QString& formText(const FormCode& form);
const QString& kindText(const FormCode& form);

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

// Schema names of whole documents: the form code, except in a layout that
// lists the form with a schema of its own (the stored row keeps the code).
// Whether a form has a layout of its own in a later layout of its family
// (F113203, F113204, F113306).
bool hasLayouts(const QString& formCode);
QString schemaName(const QString& formCode, Layout layout);

// Registry keys. A registry of forms (return classes, reporting contents
// and amounts, printouts, windows of a form) is keyed by the form code,
// followed by "_" and the layout's name in a layout that lists the form
// ("F113203_2009"); a registry of articles (slip-export rows) by the article
// code ("21"). `formKeys` gives a form's keys in a layout, its own first,
// then those of the earlier layouts that list the form (the plain code
// alone for a form no layout up to it lists): a layout without an entry of
// its own takes the one of the layout it changes. `registeredKey` is the
// first of them a registry holds (`formKey` when it holds none).
QString formKey(const QString& formCode, Layout layout = {});
QStringList formKeys(const QString& formCode, Layout layout);
// A form's key in its family's layout of that name (its registrations).
QString formKey(const QString& formCode, QLatin1StringView layoutName);
QString articleKey(int article);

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
// here when its slip classes land. A slip with more than one row has a line
// in each list (the PPh 4(2) share-sale slip), or in the one chapter its
// mode picks (the PPh 4(2) rent and construction slips: withholding modes 1
// and 2 in chapter 0, mode 3 in chapter 1; the PPh 15 shipping slips in
// chapter 1, or 0 for a tax another party withheld); its first row is its
// own.
// chaptersOf gives them all.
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
    SlipChapter{QLatin1StringView{"F113306"},   QLatin1StringView{"D113205"}, 0},
    SlipChapter{QLatin1StringView{"F113307"},   QLatin1StringView{"D113205"}, 0},
    SlipChapter{QLatin1StringView{"F113308"},   QLatin1StringView{"D113205"}, 1},
    SlipChapter{QLatin1StringView{"F113309"},   QLatin1StringView{"D113206"}, 0},
    SlipChapter{QLatin1StringView{"F113310"},   QLatin1StringView{"D113206"}, 0},
    SlipChapter{QLatin1StringView{"F113317"},   QLatin1StringView{"D113206"}, 0},
    SlipChapter{QLatin1StringView{"F113312"},   QLatin1StringView{"D113206"}, 0},
    SlipChapter{QLatin1StringView{"F113312"},   QLatin1StringView{"D113206"}, 1},
    SlipChapter{QLatin1StringView{"F113316"},   QLatin1StringView{"D113206"}, 0},
    SlipChapter{QLatin1StringView{"F113316"},   QLatin1StringView{"D113206"}, 1},
    SlipChapter{QLatin1StringView{"F113311"},   QLatin1StringView{"D113207"}, 0},
    SlipChapter{QLatin1StringView{"F113311"},   QLatin1StringView{"D113208"}, 0},
    SlipChapter{QLatin1StringView{"F113303"},   QLatin1StringView{"D113204"}, 0},
    SlipChapter{QLatin1StringView{"F113304"},   QLatin1StringView{"D113204"}, 0},
    SlipChapter{QLatin1StringView{"F113305"},   QLatin1StringView{"D113204"}, 0},
    SlipChapter{QLatin1StringView{"F113313"},   QLatin1StringView{"D113209"}, 1},
    SlipChapter{QLatin1StringView{"F113313"},   QLatin1StringView{"D113209"}, 0},
    SlipChapter{QLatin1StringView{"F113314"},   QLatin1StringView{"D113209"}, 1},
    SlipChapter{QLatin1StringView{"F113314"},   QLatin1StringView{"D113209"}, 0},
    SlipChapter{QLatin1StringView{"F113315"},   QLatin1StringView{"D113209"}, 1},
    SlipChapter{QLatin1StringView{"PPh24"},     QLatin1StringView{"D113209"}, 2},
};
// clang-format on

// Every list chapter a slip form may have its line in, in table order.
QList<SlipChapter> chaptersOf(const QString& slipForm);

// ---------------------------------------------------------------------------
// The facts of each article's family, in one place. Every window, printout,
// exchange file and store step that needs a family's caption, forms, layouts,
// numbering or signer reads them here (through FamilyDescriptor where the
// store's view is wanted).

// The captions a family is named by.
struct FamilyCaptions {
    QLatin1StringView picker{};    // "SPT PPh Pasal 21/26": the return pickers
    QLatin1StringView row{};       // "SPT REd Evuv Pasal 21/26": list rows and messages
    QLatin1StringView setup{};     // "Pasal 2&1 Dan Atau Pasal 26": the return set-up
    QLatin1StringView print{};     // "Pasal 2&1 dan/atau Pasal 26": the batch print
    QLatin1StringView payments{};  // "SSP/PBK REd Evuv Pasal 2&1 / 26": the SSP/PBK import
    QLatin1StringView text{};      // "Pasal 21 dan/atau Pasal 26": file messages
    // The return of PPh 22 of an agent who is no collector: its payment data.
    QLatin1StringView pickerNonCollector{};
    QLatin1StringView rowNonCollector{};
    QLatin1StringView profile{};  // "Pasal 21/26": the profile's signer and slip-number rows
};

// The batch print's selection of a family's documents by the groups ticked
// (return, lists, slips), as conditions on JENIS_DOKUMEN or KD_FORM.
struct PrintGroups {
    QLatin1StringView returnAndLists{};
    QLatin1StringView returnAndSlips{};
    QLatin1StringView listsAndSlips{};
    QLatin1StringView returnOnly{};
    QLatin1StringView listsOnly{};
    QLatin1StringView slipsOnly{};
};

// Where the batch print reads a family's documents: the document store, the
// payment inputs of DAT_SSP_PPh22, or both.
enum class PrintSources { Store, Payments, StoreAndPayments };

struct BatchPrint {
    PrintGroups groups{};
    PrintSources sources{};
    // The order of the offered documents: slips by number too where the
    // family's documents are all in the store.
    bool bySlipNumber{};
    // A payment input form left out of the list.
    QLatin1StringView leftOut{};
};

// What the slip export of an article selects besides the family's slips: an
// attachment numbered as a slip, the payment inputs kept in DAT_SSP_PPh22,
// and whether the store's rows are taken of the family's own tax kind only.
// With the collector status, an agent who is no collector exports no slips
// and its own inputs.
struct SlipExport {
    QLatin1StringView attachment{};
    std::array<QLatin1StringView, 4> inputForms{};
    std::array<QLatin1StringView, 4> inputFormsNonCollector{};
    bool ownTaxKindOnly{};
};

inline constexpr int kMaxSlipForms = 6;

// A layout of a family's forms, as the family's record lists it: the first
// period it applies to, the item count of a return stored in it, and the
// forms that take a layout of their own in it, each with the schema its rows
// are read with. Each layout is a delta of the one before: a form it does
// not list keeps its layout from there, and a registry without an entry of
// a form in it gives the entry of the layout before (`formKeys`).
struct LayoutForm {
    QLatin1StringView form{};
    QLatin1StringView schema{};
};

struct LayoutSpec {
    // Ends the registry keys of its own forms ("F113203_2009"); empty for a
    // family's first layout.
    QLatin1StringView name;
    int fromMonth = 0;
    int fromYear = 0;
    // Item count of a return stored in it; 0 for a return of any count.
    int items = 0;
    std::array<LayoutForm, 2> forms{};
};

inline constexpr size_t kMaxLayouts = 2;

// The name of the layouts that apply from the period November 2008.
inline constexpr QLatin1StringView k2009{"2009"};

// The layouts of a family whose forms all keep one layout, and of a form of
// no family: the periods alone.
inline constexpr std::array<LayoutSpec, kMaxLayouts> kCommonLayouts{LayoutSpec{},
                                                                    LayoutSpec{k2009, 11, 2008}};

struct Family {
    QLatin1StringView taxKind{};
    int article{};
    QLatin1StringView returnForm{};
    // The layouts, oldest first; the first applies from any period.
    std::array<LayoutSpec, kMaxLayouts> layouts{};
    // The slip forms the family's numbers are looked up among.
    std::array<QLatin1StringView, kMaxSlipForms> slips{};
    // The slip counter (SETTING_NOBUKTI_PPH.PASAL) and its default suffix.
    int counterArticle{};
    QLatin1StringView defaultSuffix{};
    // NOBUKTI of a slip being entered, until its first save.
    QLatin1StringView provisionalNoBukti{};
    // The profile columns of the signer: NmPjSPT<s>, JbtnPjSPT<s>,
    // NmKuasaSPT<s>, JbtnKuasaSPT<s>.
    QLatin1StringView signerSuffix{};
    FamilyCaptions captions{};
    // Whether the agent's collector status changes what the family holds.
    bool collectorStatus{};
    BatchPrint batch{};
    BatchPrint batchNonCollector{};  // with collectorStatus only
    SlipExport slipExport{};
    // A list whose lines the whole-return deletion also clears from
    // DS_FORM_LAMPIRAN, beside the table the list keeps them in.
    QLatin1StringView linesAlsoInLampiran{};
    // Set by the change that completes the family: until then the family is
    // offered nowhere, whatever is registered for it.
    bool built{};
};

using Lv = QLatin1StringView;

#define MV_K "CAST(JENIS_DOKUMEN AS INTEGER)"
#define MV_LC "KD_FORM IN ('D113202', 'D113203', 'D113204')"
#define MV_LN "KD_FORM IN ('D113202', 'D113203', 'D113204', 'DImporDbyrSdr')"
// clang-format off
inline constexpr std::array kFamilyRecords{
    Family{
        .taxKind = TaxKind::PPh2126,
        .article = Article::PPh21,
        .returnForm = Lv{"F113201"},
        .layouts = kCommonLayouts,
        .slips = {Lv{"F113301"}, Lv{"F113302"}, Lv{"F113308_A"}},
        .counterArticle = Article::PPh21,
        .defaultSuffix = Lv{"/PPH21"},
        .provisionalNoBukti = kProvisionalNoBukti2126,
        .signerSuffix = Lv{"2126"},
        .captions = {.picker = Lv{"SPT PPh Pasal 21/26"},
                     .row = Lv{"SPT REd Evuv Pasal 21/26"},
                     .setup = Lv{"Pasal 2&1 Dan Atau Pasal 26"},
                     .print = Lv{"Pasal 2&1 dan/atau Pasal 26"},
                     .payments = Lv{"SSP/PBK REd Evuv Pasal 2&1 / 26"},
                     .text = Lv{"Pasal 21 dan/atau Pasal 26"},
                     .profile = Lv{"Pasal 21/26"}},
        .collectorStatus = false,
        .batch = {.groups = {.returnAndLists = Lv{"JENIS_DOKUMEN IN ('01', '05')"},
                             .returnAndSlips = Lv{MV_K " < 5"},
                             .listsAndSlips = Lv{MV_K " > 1"},
                             .returnOnly = Lv{"JENIS_DOKUMEN = '01'"},
                             .listsOnly = Lv{"JENIS_DOKUMEN = '05'"},
                             .slipsOnly = Lv{MV_K " > 1 AND " MV_K " < 5"}},
                  .sources = PrintSources::Store,
                  .bySlipNumber = true},
        .slipExport = {.ownTaxKindOnly = true},
        .built = true},
    Family{
        .taxKind = TaxKind::PPh22,
        .article = Article::PPh22,
        .returnForm = Lv{"F113202"},
        .layouts = kCommonLayouts,
        .slips = {Lv{"F113303"}, Lv{"F113304"}, Lv{"F113305"}},
        .counterArticle = Article::PPh22,
        .defaultSuffix = Lv{"/PPH22"},
        .provisionalNoBukti = kProvisionalNoBuktiOther,
        .signerSuffix = Lv{"22"},
        .captions = {.picker = Lv{"SPT PPh Pasal 22"},
                     .row = Lv{"SPT REd Evuv Pasal 22"},
                     .setup = Lv{"Pasal 2&2"},
                     .print = Lv{"Pasal 2&2"},
                     .payments = Lv{"SSP/PBK REd Evuv Pasal 2&2"},
                     .text = Lv{"Pasal 22"},
                     .pickerNonCollector = Lv{"Data SSP PPh Pasal 22"},
                     .rowNonCollector = Lv{"Data SSP REd Evuv Pasal 22"},
                     .profile = Lv{"Pasal 22"}},
        .collectorStatus = true,
        .batch = {.groups = {.returnAndLists = Lv{"KD_FORM = 'F113202' OR " MV_LC},
                             .returnAndSlips = Lv{"NOT " MV_LC},
                             .listsAndSlips = Lv{"KD_FORM <> 'F113202'"},
                             .returnOnly = Lv{"KD_FORM = 'F113202'"},
                             .listsOnly = Lv{MV_LC},
                             .slipsOnly = Lv{"KD_FORM <> 'F113202' AND NOT " MV_LC}},
                  .sources = PrintSources::StoreAndPayments,
                  .bySlipNumber = false,
                  .leftOut = Lv{"DImporDbyrSdr"}},
        .batchNonCollector = {.groups = {.returnAndLists = Lv{"KD_FORM = 'F113202' OR " MV_LN},
                                         .returnAndSlips = Lv{"NOT " MV_LN},
                                         .listsAndSlips = Lv{"KD_FORM <> 'F113202'"},
                                         .returnOnly = Lv{"KD_FORM = 'F113202'"},
                                         .listsOnly = Lv{MV_LN},
                                         .slipsOnly = Lv{"KD_FORM <> 'F113202' AND NOT " MV_LN}},
                              .sources = PrintSources::Payments,
                              .bySlipNumber = false},
        .slipExport = {.inputForms = {Lv{"PPh22MigasFinal"}, Lv{"PPh22MigasTdkFinal"}, Lv{"PPh22Impor"}},
                       .inputFormsNonCollector = {Lv{"PPh22MigasFinal"}, Lv{"PPh22MigasTdkFinal"}, Lv{"PPh22Impor"},
                                                  Lv{"PPh22ImporDbyrSdr"}},
                       .ownTaxKindOnly = false},
        .built = true},
    Family{
        .taxKind = TaxKind::PPh2326,
        .article = Article::PPh23,
        .returnForm = Lv{"F113203"},
        .layouts = {LayoutSpec{},
                    LayoutSpec{.name = k2009, .fromMonth = 11, .fromYear = 2008, .items = 115,
                               .forms = {LayoutForm{.form = Lv{"F113203"}, .schema = Lv{"F113203_2009"}},
                                         LayoutForm{.form = Lv{"F113306"}, .schema = Lv{"F113306_2009"}}}}},
        .slips = {Lv{"F113306"}, Lv{"F113307"}, Lv{"F113308"}},
        .counterArticle = Article::PPh23,
        .defaultSuffix = Lv{"/PPH23"},
        .provisionalNoBukti = kProvisionalNoBuktiOther,
        .signerSuffix = Lv{"2326"},
        .captions = {.picker = Lv{"SPT PPh Pasal 23/26"},
                     .row = Lv{"SPT REd Evuv Pasal 23/26"},
                     .setup = Lv{"Pasal 2&3 Dan Atau Pasal 26"},
                     .print = Lv{"Pasal 2&3 dan/atau Pasal 26"},
                     .payments = Lv{"SSP/PBK REd Evuv Pasal 2&3 / 26"},
                     .text = Lv{"Pasal 23 dan/atau Pasal 26"},
                     .profile = Lv{"Pasal 23/26"}},
        .collectorStatus = false,
        .batch = {.groups = {.returnAndLists = Lv{MV_K " < 3 OR JENIS_DOKUMEN = '08'"},
                             .returnAndSlips = Lv{MV_K " > 0 AND " MV_K " < 8"},
                             .listsAndSlips = Lv{MV_K " > 2"},
                             .returnOnly = Lv{"JENIS_DOKUMEN IN ('01', '02')"},
                             .listsOnly = Lv{"JENIS_DOKUMEN = '08'"},
                             .slipsOnly = Lv{MV_K " > 2 AND " MV_K " < 8"}},
                  .sources = PrintSources::Store,
                  .bySlipNumber = true},
        .slipExport = {.attachment = Lv{"F113318"}, .ownTaxKindOnly = true},
        .built = true},
    Family{
        .taxKind = TaxKind::PPh4_2,
        .article = Article::PPh4_2,
        .returnForm = Lv{"F113204"},
        .layouts = {LayoutSpec{},
                    LayoutSpec{.name = k2009, .fromMonth = 11, .fromYear = 2008, .items = 107,
                               .forms = {LayoutForm{.form = Lv{"F113204"}, .schema = Lv{"F113204_2009"}}}}},
        .slips = {Lv{"F113309"}, Lv{"F113310"}, Lv{"F113311"}, Lv{"F113312"}, Lv{"F113316"}, Lv{"F113317"}},
        .counterArticle = Article::PPh4_2,
        .defaultSuffix = Lv{"/PPH4"},
        .provisionalNoBukti = kProvisionalNoBuktiOther,
        .signerSuffix = Lv{"4"},
        .captions = {.picker = Lv{"SPT PPh Pasal 4 ayat (2)"},
                     .row = Lv{"SPT REd Evuv Pasal 4 Ayat (2)"},
                     .setup = Lv{"Pasal &4 Ayat 2"},
                     .print = Lv{"Pasal &4 ayat (2)"},
                     .payments = Lv{"SSP/PBK REd Evuv Pasal &4 Ayat (2)"},
                     .text = Lv{"Pasal 4 Ayat (2)"},
                     .profile = Lv{"Pasal 4 (2)"}},
        .collectorStatus = false,
        .batch = {.groups = {.returnAndLists = Lv{"JENIS_DOKUMEN = '01' OR " MV_K " > 7"},
                             .returnAndSlips = Lv{MV_K " >= 1 AND " MV_K " < 8"},
                             .listsAndSlips = Lv{MV_K " > 1"},
                             .returnOnly = Lv{"JENIS_DOKUMEN = '01'"},
                             .listsOnly = Lv{MV_K " > 7"},
                             .slipsOnly = Lv{MV_K " > 1 AND " MV_K " < 8"}},
                  .sources = PrintSources::StoreAndPayments,
                  .bySlipNumber = false},
        .slipExport = {.inputForms = {Lv{"FSewaTnhBgn"}, Lv{"FJasaKonstruksi"}}, .ownTaxKindOnly = false},
        .built = true},
    Family{
        .taxKind = TaxKind::PPh15,
        .article = Article::PPh15,
        .returnForm = Lv{"F113205"},
        .layouts = kCommonLayouts,
        .slips = {Lv{"F113313"}, Lv{"F113314"}, Lv{"F113315"}, Lv{"PPh24"}},
        .counterArticle = Article::PPh15,
        .defaultSuffix = Lv{"/PPH15"},
        .provisionalNoBukti = kProvisionalNoBukti15,
        .signerSuffix = Lv{"15"},
        .captions = {.picker = Lv{"SPT PPh Pasal 15"},
                     .row = Lv{"SPT REd Evuv Pasal 15"},
                     .setup = Lv{"Pasal 1&5"},
                     .print = Lv{"Pasal 1&5"},
                     .payments = Lv{"SSP/PBK REd Evuv Pasal 1&5"},
                     .text = Lv{"Pasal 15"},
                     .profile = Lv{"Pasal 15"}},
        .collectorStatus = false,
        .batch = {.groups = {.returnAndLists = Lv{"JENIS_DOKUMEN IN ('01', '06', '07')"},
                             .returnAndSlips = Lv{MV_K " > 0 AND " MV_K " < 6"},
                             .listsAndSlips = Lv{MV_K " > 1"},
                             .returnOnly = Lv{"JENIS_DOKUMEN = '01'"},
                             .listsOnly = Lv{"JENIS_DOKUMEN IN ('06', '07')"},
                             .slipsOnly = Lv{MV_K " > 1 AND " MV_K " < 6"}},
                  .sources = PrintSources::StoreAndPayments,
                  .bySlipNumber = false},
        .slipExport = {.inputForms = {Lv{"FImblnPelPenLN"}}, .ownTaxKindOnly = false},
        .linesAlsoInLampiran = Lv{"DWklDagang"},
        .built = true},
};
// clang-format on
#undef MV_K
#undef MV_LC
#undef MV_LN

// The record of a tax kind, an article, or a return form code (without
// regard to case); null for any other code.
const Family* familyOfTaxKind(const QString& taxKind);
const Family* familyOfArticle(int article);
const Family* familyOfReturnForm(const QString& formCode);
// The family whose form (return, list or slip) that is; null for others.
const Family* familyOfForm(const QString& formCode);

// Whether a family is offered at all (menus, set-up, exchange and reporting
// windows): its record says it is built.
bool isOffered(int article);

// The names of a record's short tables, without the empty places.
QStringList codesOf(const std::array<QLatin1StringView, 2>& codes);
QStringList codesOf(const std::array<QLatin1StringView, 4>& codes);
QStringList codesOf(const std::array<QLatin1StringView, 6>& codes);

// The layouts of a family: its record's, then any added after them.
int layoutCount(const Family& family);
Layout layoutAt(const Family& family, int index);
// The family's layout of that name (the first for an empty or unknown one):
// for the members that name the layout they work in.
Layout layoutNamed(const Family* family, QLatin1StringView name);
// The same for the family of a form (return, list or slip).
Layout layoutNamed(const QString& formCode, QLatin1StringView name);
// Adds a layout after a family's last one (its period after that one's);
// the layout is there for the rest of the process.
Layout addLayout(const Family& family, const LayoutSpec& spec);

// The layout a period's return is kept in: the last one whose first period
// is not after the period, except that a return keeps the layout it was set
// up in, told by the item count of its stored text (the latest layout at or
// before the period's whose count it has, else the first). Without a stored
// text (`storedItems` empty) the period alone decides. A return form of no
// family has one layout.
Layout periodLayout(const Family* family, int month, int year);
Layout layoutOf(const QString& returnForm, int month, int year, std::optional<qsizetype> storedItems);
// The item-count half of it, for a return whose period's layout is given.
Layout storedLayout(Layout periodLayout, qsizetype storedItems);
QString layoutReturnOf(const QString& formCode);

// The slip forms an article's slip numbers are looked up among. The bond
// interest attachment F113318 carries a number but is not a slip of its own.
// Empty for any other article (every form).
QStringList slipFormsOfArticle(int article);

// The first of `formKeys` a registry holds (`formKey` when it holds none).
template <class Registry>
QString registeredKey(const Registry& registry, const QString& formCode, Layout layout) {
    const QStringList keys = formKeys(formCode, layout);
    for (const QString& key : keys)
        if (registry.contains(key)) return key;
    return keys.first();
}
// Whether a registry holds an entry of a form in any of its family's
// layouts.
template <class Registry>
bool holdsAnyLayout(const Registry& registry, const QString& formCode) {
    const Family* family = familyOfForm(formCode);
    if (!family) return registry.contains(formCode);
    for (int i = 0; i < layoutCount(*family); ++i)
        if (registry.contains(formKey(formCode, layoutAt(*family, i)))) return true;
    return false;
}

}  // namespace CodeSets
