#pragma once
// The Pasal 17 scale of the 2008 law: four layer bounds (the one row of
// SETTING_PS_17_UU36) and four layer rates (the article-1736 rows
// "Lapisan1" to "Lapisan4" of SETTING_TARIF_PPH), for its settings window.
// The article-2136 rows that start-up seeds beside them are never touched.
//
//     const auto scale = Tarif17UU36::load(cn);   // nothing after the message
//     if (Tarif17UU36::save(cn, bounds, rates)) mv::info("Data Berhasil Disimpan");

#include <QVariant>
#include <array>
#include <optional>

#include "mv/Database.h"

namespace Tarif17UU36 {

inline constexpr int kArticle = 1736;

struct Scale {
    // The rates of layers 1 to 4; Null where the item has no row.
    std::array<QVariant, 4> rates;
    // LAPISAN_0 to LAPISAN_3 of the last row; Null without a row.
    std::array<QVariant, 4> bounds;
};

// First sets every empty rate of the article and every empty bound to 0,
// in one action; then reads the rows whose form is "-" and whose item is
// "Lapisan1" ... "Lapisan4" exactly (a later row of an item wins), and the
// last bounds row. Nothing after the one message of a failure (the repair
// then left every cell as it was).
std::optional<Scale> load(const mv::Connection& connection);

// In one action: the bounds table gets exactly one row (also when it had
// none); each layer's rate goes to every article-1736 row of its item,
// whatever its form and letter case, and a layer without such a row gets
// the row start-up seeds. False, with everything as it was, after the one
// message of a failure.
bool save(const mv::Connection& connection, const std::array<double, 4>& bounds,
          const std::array<double, 4>& rates);

}  // namespace Tarif17UU36
