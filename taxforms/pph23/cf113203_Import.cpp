// The slip import's accumulation into the older-layout return: one imported
// 56-column slip row into the loaded record, and the services-list members
// it uses.

#include "ImportRow23.h"
#include "cf113203.h"

bool cf113203::pUpdF113203(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb) {
    const QString form = ImportRow23::formCode(strData);
    if (form == u"F113306")
        return ImportRow23::carry23(*this, strData, ReturnUpdate::kConfigOlder, false, iMsPjk, iThPjk,
                                    iKdPemb);
    return ImportRow23::carryOther(*this, strData, form, false);
}

std::optional<bool> cf113203::IsListJasaExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::listExists(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

// The insert is part of the creation here.
bool cf113203::pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    const std::optional<bool> found = IsListJasaExist(sNPWP, iMsPjk, iThPjk, iKdPemb);
    if (!found) return false;
    return *found || ImportRow23::insertList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

mv::Recordset cf113203::pGetListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::getList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

bool cf113203::pUpdListJasa(const Slip2326::ServicesRows& rows, const QString& sNPWP, int iMsPjk, int iThPjk,
                            int iKdPemb) {
    return ImportRow23::updList(rows, sNPWP, iMsPjk, iThPjk, iKdPemb);
}

bool cf113203::pDeleteListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::deleteList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}
