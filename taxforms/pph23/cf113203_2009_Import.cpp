// The slip import's accumulation into the 2009-layout return: one imported
// 68-column slip row into the loaded record, and the services-list members
// it uses.

#include "ImportRow23.h"
#include "cf113203_2009.h"

// Both branches read 68-column rows. Only the PPh 23 slip needs the period and correction, and the
// PMK configuration.
bool cf113203_2009::pUpdF113203PMK(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb) {
    const QString form = ImportRow23::formCode(strData);
    if (form == u"F113306")
        return ImportRow23::carry23(*this, strData, ReturnUpdate::kConfigPmk, iMsPjk, iThPjk, iKdPemb);
    return ImportRow23::carryOther(*this, strData, form,
                                   CodeSets::layoutNamed(QStringLiteral("F113203"), CodeSets::k2009));
}

// Another form's row returns true, because it is no failure and the caller must keep the record.
bool cf113203_2009::pUpdF113306(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb) {
    if (ImportRow23::formCode(strData) != u"F113306") return true;
    return ImportRow23::carry23(*this, strData, ReturnUpdate::kConfig2008, iMsPjk, iThPjk, iKdPemb);
}

// The period and correction are unnamed because carryOther does not take them.
bool cf113203_2009::pUpdF113203(const QStringList& strData, int, int, int) {
    return ImportRow23::carryOther(*this, strData, ImportRow23::formCode(strData),
                                   CodeSets::layoutNamed(QStringLiteral("F113203"), CodeSets::k2009));
}

bool cf113203_2009::pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    // Three outcomes: no value means the check failed, false means there is no list yet, and true
    // means nothing has to be inserted.
    const std::optional<bool> found = IsListJasaExist(sNPWP, iMsPjk, iThPjk, iKdPemb);
    if (!found) return false;
    return *found || pInsertListJasa(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

// Does not look for an existing list itself; pCreateListJasa checks first.
bool cf113203_2009::pInsertListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::insertList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}
