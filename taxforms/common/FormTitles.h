/*
 * Holds a compile-time table that pairs form codes with short English descriptions. It is plain
 * data with no lookup of its own: a title is found by comparing codes or by the index it shares
 * with kForms, so an entry added, removed or moved in one table needs the same change at the same
 * place in the other. The entries run family by family, and each block opens with its return form,
 * as F113202 stands before the PPh 22 slips, inputs and lists. The array takes its length from its
 * initializers, so no count has to be kept in step.
 */
#pragma once
// What each form code of the document store is, by the caption of its form:
// the titles of CodeSets::kForms, one for each of its entries and in its
// order (the form table test holds the two together). Both layouts of a form
// share its title. The form table of ARCHITECTURE.md shows them beside the
// codes.

#include <QLatin1StringView>
#include <array>

namespace CodeSets {

// An aggregate of two views, so that entries can be constant expressions and need no allocation.
// Each element of the table spells out FormTitle because std::array deduces both its element type
// and its length from the initializers, which must all have one type. The views own no text: they
// point at string literals, which last as long as the program, so a copied entry stays valid,
// while one made from a temporary string would not.
struct FormTitle {
    // Comparing with == counts letter case, so "pph24" does not match "PPh24". A suffix is part of
    // the code: F113308_A and F113308 are two PPh 26 slips, of the PPh 21/26 and the PPh 23/26
    // return. The codes are not in sorted order (F113308_A comes before D113201), so a binary
    // search over them would miss entries.
    QLatin1StringView form;
    // Read as Latin-1, one byte to a character, so the titles keep to ASCII; an accented letter
    // from a UTF-8 source would come out as two wrong characters. The title carries what tells
    // similar codes apart: PPh22Impor and PPh22ImporDbyrSdr are both SSP inputs for import tax,
    // one collected by banks and treasurers, the other self-paid. Where a list has several
    // headers, the title names what each stands for, as D113202 has one per commodity.
    QLatin1StringView title;
};

// clang-format off
inline constexpr std::array kFormTitles{
    FormTitle{QLatin1StringView{"F113201"},            QLatin1StringView{"PPh 21/26 return"}},
    FormTitle{QLatin1StringView{"F113301"},            QLatin1StringView{"PPh 21 slip"}},
    FormTitle{QLatin1StringView{"F113302"},            QLatin1StringView{"final PPh 21 slip"}},
    FormTitle{QLatin1StringView{"F113308_A"},          QLatin1StringView{"PPh 26 slip of the PPh 21/26 return"}},
    FormTitle{QLatin1StringView{"D113201"},            QLatin1StringView{"list of PPh 21/26 slips (header)"}},

    FormTitle{QLatin1StringView{"F113202"},            QLatin1StringView{"PPh 22 return"}},
    FormTitle{QLatin1StringView{"F113303"},            QLatin1StringView{"PPh 22 collection slip on imports"}},
    FormTitle{QLatin1StringView{"F113304"},            QLatin1StringView{"PPh 22 collection slip of industry and exporters"}},
    FormTitle{QLatin1StringView{"F113305"},            QLatin1StringView{"PPh 22 collection slip on cigarette sales"}},
    FormTitle{QLatin1StringView{"D113204"},            QLatin1StringView{"list of PPh 22 collection slips (header)"}},
    FormTitle{QLatin1StringView{"PPh22MigasFinal"},    QLatin1StringView{"SSP input, oil and gas sales, final"}},
    FormTitle{QLatin1StringView{"PPh22MigasTdkFinal"}, QLatin1StringView{"SSP input, oil and gas sales, not final"}},
    FormTitle{QLatin1StringView{"PPh22Impor"},         QLatin1StringView{"SSP input, import tax collected by banks and treasurers"}},
    FormTitle{QLatin1StringView{"PPh22ImporDbyrSdr"},  QLatin1StringView{"SSP input, self-paid import tax"}},
    FormTitle{QLatin1StringView{"D113202"},            QLatin1StringView{"list of oil and gas SSPs, one header per commodity"}},
    FormTitle{QLatin1StringView{"D113203"},            QLatin1StringView{"list of import SSPs (header)"}},
    FormTitle{QLatin1StringView{"DImporDbyrSdr"},      QLatin1StringView{"list of self-paid import SSPs (header)"}},

    FormTitle{QLatin1StringView{"F113203"},            QLatin1StringView{"PPh 23/26 return"}},
    FormTitle{QLatin1StringView{"frmListJasa"},        QLatin1StringView{"services list of the PPh 23/26 return"}},
    FormTitle{QLatin1StringView{"F113306"},            QLatin1StringView{"PPh 23 slip"}},
    FormTitle{QLatin1StringView{"F113307"},            QLatin1StringView{"final PPh 23 slip"}},
    FormTitle{QLatin1StringView{"F113308"},            QLatin1StringView{"PPh 26 slip of the PPh 23/26 return"}},
    FormTitle{QLatin1StringView{"F113318"},            QLatin1StringView{"attachment on bond interest and discount"}},
    FormTitle{QLatin1StringView{"D113205"},            QLatin1StringView{"list of PPh 23/26 slips (header)"}},

    FormTitle{QLatin1StringView{"F113204"},            QLatin1StringView{"PPh 4(2) return"}},
    FormTitle{QLatin1StringView{"F113309"},            QLatin1StringView{"lottery-prize slip"}},
    FormTitle{QLatin1StringView{"F113310"},            QLatin1StringView{"deposit and savings interest slip"}},
    FormTitle{QLatin1StringView{"F113311"},            QLatin1StringView{"share-sale slip"}},
    FormTitle{QLatin1StringView{"F113312"},            QLatin1StringView{"land and building rent slip"}},
    FormTitle{QLatin1StringView{"F113316"},            QLatin1StringView{"construction services slip"}},
    FormTitle{QLatin1StringView{"F113317"},            QLatin1StringView{"bond interest slip"}},
    FormTitle{QLatin1StringView{"D113206"},            QLatin1StringView{"list of PPh 4(2) slips (header)"}},
    FormTitle{QLatin1StringView{"D113207"},            QLatin1StringView{"daily share-sale list, one header per stock exchange"}},
    FormTitle{QLatin1StringView{"D113208"},            QLatin1StringView{"list of securities brokers (header)"}},
    FormTitle{QLatin1StringView{"DSewaTnhBgn"},        QLatin1StringView{"list of self-paid land and building rent tax (header)"}},
    FormTitle{QLatin1StringView{"FSewaTnhBgn"},        QLatin1StringView{"self-paid land and building rent tax"}},
    FormTitle{QLatin1StringView{"DJasaKonstruksi"},    QLatin1StringView{"list of self-paid construction tax (header)"}},
    FormTitle{QLatin1StringView{"FJasaKonstruksi"},    QLatin1StringView{"self-paid construction tax"}},

    FormTitle{QLatin1StringView{"F113205"},            QLatin1StringView{"PPh 15 return"}},
    FormTitle{QLatin1StringView{"F113313"},            QLatin1StringView{"domestic shipping slip"}},
    FormTitle{QLatin1StringView{"F113314"},            QLatin1StringView{"foreign shipping and airline slip"}},
    FormTitle{QLatin1StringView{"F113315"},            QLatin1StringView{"domestic airline slip"}},
    FormTitle{QLatin1StringView{"PPh24"},              QLatin1StringView{"PPh 24 credit sheet"}},
    FormTitle{QLatin1StringView{"D113209"},            QLatin1StringView{"list of PPh 15 slips (header)"}},
    FormTitle{QLatin1StringView{"DImblnPelPenLN"},     QLatin1StringView{"list of self-paid tax on fees of foreign shipping and airline companies (header)"}},
    FormTitle{QLatin1StringView{"FImblnPelPenLN"},     QLatin1StringView{"self-paid tax on fees of foreign shipping and airline companies"}},
    FormTitle{QLatin1StringView{"DWklDagang"},         QLatin1StringView{"list of foreign trade representatives (header)"}},
    FormTitle{QLatin1StringView{"FWklDagang"},         QLatin1StringView{"tax of a foreign trade representative"}},
};
// clang-format on

}  // namespace CodeSets
