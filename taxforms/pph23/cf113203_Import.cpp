// The slip import's accumulation into the older-layout return: one imported
// 56-column slip row into the loaded record, and the services-list members
// it uses.

#include "ImportRow23.h"
#include "cf113203.h"

bool cf113203::pUpdF113203(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb) {
    const QString form = ImportRow23::formCode(strData);
    if (form == u"F113306")
        return ImportRow23::carry23(*this, strData, ReturnUpdate::kConfigOlder, iMsPjk, iThPjk, iKdPemb);
    return ImportRow23::carryOther(*this, strData, form, CodeSets::Layout{});
}

bool cf113203::pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    const std::optional<bool> found = IsListJasaExist(sNPWP, iMsPjk, iThPjk, iKdPemb);
    if (!found) return false;
    return *found || ImportRow23::insertList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}
