#pragma once
// What a reader of stored content keeps from one action to the next (the
// rate settings, the services' reference rates), with the store's stamp it
// was read under. It is asked only inside an action; outside any, the
// reader reads afresh and keeps nothing.
//
//     thread_local store::StampHeld<QList<Row>> held;
//     if (mv::currentAction() != 0 && held.stillHeld(cn)) return held.content;

#include "mv/Error.h"
#include "mv/StoreStamp.h"

namespace store {

template <class Content>
struct StampHeld {
    mv::StoreStamp stamp;
    Content content{};

    // Whether the content is still what is stored; otherwise it is dropped
    // and the current stamp noted, so that what is read next is held under
    // it. A failed look leaves nothing held, and throws.
    bool stillHeld(const mv::Connection& connection) {
        mv::StoreStamp now;
        try {
            now = mv::storeStamp(connection);
        } catch (const mv::Error&) {
            *this = {};
            throw;
        }
        if (now == stamp) return true;
        *this = {};
        stamp = now;
        return false;
    }
};

}  // namespace store
