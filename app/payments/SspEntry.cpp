/*
 * Saves, deletes and looks up one payment slip through `CSSP`, with the writes inside an
 * `ActionScope`. `save` gets the slip's key from `keyFor`, then inserts the slip or rewrites the
 * old one. In `remove` and `stillStored` a true answer from `pCheck` means that no such slip is
 * stored, and an empty one that the look-up failed.
 */
#include "SspEntry.h"

#include "CSSP.h"
#include "mv/ActionScope.h"

namespace SspEntry {

namespace {

// The key a slip takes, or Duplicate / Failed. A slip without receipt number
// counts up among its values; one with a receipt number takes 0 after its
// duplicate test when it is new or any of its identifying values changed.
std::optional<double> keyFor(CSSP& ssp, const SspReturn& r, const SspSlip* old, const SspSlip& s,
                             Outcome& refused) {
    if (s.ntpp == CSSP::noNtpp()) {
        if (old) {
            const auto free = ssp.pCheckUpdate(r.article, r.npwp, r.period, s.map, s.ntpp, s.kjs, s.date);
            if (!free) return std::nullopt;
            // A rewritten slip takes 0 if its new values are free; otherwise it gets a counted key
            // like a new slip.
            if (*free) return 0.0;
        }
        return ssp.pGetMaxKey(r.article, r.npwp, r.period, s.map, s.kjs, s.date);
    }
    // The amount is not compared: a change of amount alone skips the duplicate test, which would
    // find the slip's own stored row.
    const bool sameIdentity =
        old && old->ntpp == s.ntpp && old->map == s.map && old->kjs == s.kjs && old->date == s.date;
    if (sameIdentity) return 0.0;
    const auto free = ssp.pCheck(r.article, r.npwp, r.period, s.map, s.ntpp, s.kjs, s.date, 0);
    if (!free) return std::nullopt;
    if (!*free) {
        refused = Outcome::Duplicate;
        return std::nullopt;
    }
    return 0.0;
}

}  // namespace

Outcome save(const SspReturn& ret, const SspSlip* old, const SspSlip& slip) {
    mv::ActionScope scope;
    CSSP ssp;
    Outcome refused = Outcome::Failed;
    const auto key = keyFor(ssp, ret, old, slip, refused);
    if (!key) {
        if (refused == Outcome::Duplicate && !scope.failed()) {
            scope.rollback();
            return Outcome::Duplicate;
        }
        // Nothing has been written by now, so the outcome is Failed whatever the commit returns.
        scope.commit();
        return Outcome::Failed;
    }
    if (!old) {
        ssp.pCreateSSP(ret.article, ret.npwp, ret.period, slip.map, slip.ntpp, slip.amount, slip.kjs,
                       slip.date, *key);
    } else {
        // The new values come first; the old ones, key included, find the row.
        const auto rows =
            ssp.pUpdateSSP(slip.map, slip.ntpp, slip.amount, slip.kjs, slip.date, *key, old->map, old->ntpp,
                           old->kjs, old->date, old->key, ret.npwp, ret.period, ret.article);
        // Zero rows without a failure means the old slip has gone. An empty `rows` falls through,
        // and the commit decides the outcome.
        if (rows && *rows == 0 && !scope.failed()) {
            scope.rollback();
            return Outcome::Gone;
        }
    }
    return scope.commit() ? Outcome::Done : Outcome::Failed;
}

Outcome remove(const SspReturn& ret, const SspSlip& s) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    CSSP ssp;
    const auto free = ssp.pCheck(ret.article, ret.npwp, ret.period, s.map, s.ntpp, s.kjs, s.date, s.key);
    if (free && *free) {
        scope.rollback();
        return Outcome::Gone;
    }
    // Skipped after a failed look-up; the commit then gives the outcome.
    if (free) ssp.pDelete(ret.article, ret.npwp, ret.period, s.map, s.ntpp, s.kjs, s.date, s.key);
    return scope.commit() ? Outcome::Done : Outcome::Failed;
}

Outcome stillStored(const SspReturn& ret, const SspSlip& s) {
    CSSP ssp;
    const auto free = ssp.pCheck(ret.article, ret.npwp, ret.period, s.map, s.ntpp, s.kjs, s.date, s.key);
    if (!free) return Outcome::Failed;
    return *free ? Outcome::Gone : Outcome::Done;
}

}  // namespace SspEntry
