#include "mdlGeneral.h"

#include <memory>

#include "CGeneralClass.h"
#include "CprofileWP.h"
#include "ReturnClasses.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace mdlGeneral {

namespace vb = mv::vb;

PrintContext& context() {
    static PrintContext c;
    return c;
}

QDate zeroDate() {
    return QDate(1899, 12, 30);
}

QString NamaBulan(qint16 month) {
    static const char* const names[] = {"Januari",   "Februari", "Maret",    "April",
                                        "Mei",       "Juni",     "Juli",     "Agustus",
                                        "September", "Oktober",  "November", "Desember"};
    if (month < 1 || month > 12) {
        mv::msgBox(QStringLiteral("Wrong Code of Month"), mv::Buttons::Ok, mv::Icon::Information,
                   QStringLiteral("INFORMASI"));
        return {};
    }
    return QLatin1String(names[month - 1]);
}

namespace {

// One row of the per-article table: the return form code, and the profile
// columns of the officer and the proxy.
struct Article {
    qint16 code;
    const char* form;
    bool layoutTest;  // 23 and 4 choose between the older and the 2009 class
    const char* officerName;
    const char* officerPosition;
    const char* proxyName;
    const char* proxyPosition;
};

constexpr Article kArticles[] = {
    {21, "F113201", false, "NmPjSPT2126", "JbtnPjSPT2126", "NmKuasaSPT2126", "JbtnKuasaSPT2126"},
    {22, "F113202", false, "NmPjSPT22", "JbtnPjSPT22", "NmKuasaSPT22", "JbtnKuasaSPT22"},
    {23, "F113203", true, "NmPjSPT2326", "JbtnPjSPT2326", "NmKuasaSPT2326", "JbtnKuasaSPT2326"},
    {4, "F113204", true, "NmPjSPT4", "JbtnPjSPT4", "NmKuasaSPT4", "JbtnKuasaSPT4"},
    {15, "F113205", false, "NmPjSPT15", "JbtnPjSPT15", "NmKuasaSPT15", "JbtnKuasaSPT15"},
};

const Article* article(qint16 code) {
    for (const Article& a : kArticles)
        if (a.code == code) return &a;
    return nullptr;
}

QString newLayout(const QString& form) {
    return form + QStringLiteral("_2009");
}

// The registered return class of the article's row for the period; no
// object when its family has not registered (then nothing is read).
std::unique_ptr<ReturnClass> returnClass(const Article& a, qint16 month, qint16 year, qint16 correction) {
    const QString form = QLatin1String(a.form);
    auto& reg = ReturnClasses::instance();
    if (!a.layoutTest) return reg.create(form);
    if (!reg.contains(form) && !reg.contains(newLayout(form))) return nullptr;
    bool isNew = false;
    {
        CGeneralClass general;
        isNew = general.IsNewSchema(QString::number(month), QString::number(year),
                                    QString::number(correction), context().gCetakNPWP, form);
    }
    return reg.create(isNew ? newLayout(form) : form);
}

QString textOf(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CStr(v);
}

void show(const mv::Error& e) {
    mv::msgBox(e.description());
}

// The signer's name or position from the loaded return and the profile: the
// proxy when the tick holds 1 or nothing, else the responsible officer.
QString signerOf(const Article& a, ReturnClass& ret, const mv::Recordset& profile, qint16 month, qint16 year,
                 qint16 correction, bool position) {
    ret.load(context().gCetakNPWP, month, year, correction);
    const QVariant tick = ret.record().value(ret.proxyTickCell());
    const bool proxy = vb::IsNull(tick) || vb::IsTrue(vb::Equal(tick, 1));
    const char* column =
        proxy ? (position ? a.proxyPosition : a.proxyName) : (position ? a.officerPosition : a.officerName);
    return textOf(profile.value(QLatin1String(column)));
}

QString signerLookup(qint16 code, qint16 month, qint16 year, qint16 correction, bool position) {
    try {
        const Article* a = article(code);
        std::unique_ptr<ReturnClass> ret = a ? returnClass(*a, month, year, correction) : nullptr;
        CprofileWP reader;  // created and released also when no return is read
        const mv::Recordset profile = reader.listWP();
        if (!a || !ret) return {};
        return signerOf(*a, *ret, profile, month, year, correction, position);
    } catch (const mv::Error& e) {
        show(e);
        return {};
    }
}

QString signer2009(qint16 code, qint16 month, qint16 year, qint16 correction, bool position) {
    try {
        CprofileWP reader;
        const mv::Recordset profile = reader.listWP();
        if (code != 23) return {};
        std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(QStringLiteral("F113203_2009"));
        if (!ret) return {};
        return signerOf(*article(23), *ret, profile, month, year, correction, position);
    } catch (const mv::Error& e) {
        show(e);
        return {};
    }
}

}  // namespace

QString GetNmPenandatangan(qint16 article, qint16 month, qint16 year, qint16 correction) {
    return signerLookup(article, month, year, correction, false);
}

QString GetJbtnPenandatangan(qint16 article, qint16 month, qint16 year, qint16 correction) {
    return signerLookup(article, month, year, correction, true);
}

QDate GetTglLapor(qint16 code, qint16 month, qint16 year, qint16 correction) {
    try {
        const Article* a = article(code);
        std::unique_ptr<ReturnClass> ret = a ? returnClass(*a, month, year, correction) : nullptr;
        if (!ret) return zeroDate();
        ret->load(context().gCetakNPWP, month, year, correction);
        const QVariant v = ret->record().value(ret->reportDateCell());
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        if (v.canConvert<QDateTime>() && v.toDateTime().isValid()) return v.toDateTime().date();
        if (v.toDate().isValid()) return v.toDate();
        if (const auto d = mv::stored::parseDate(v.toString())) return d->date();
        throw mv::typeMismatchError();
    } catch (const mv::Error& e) {
        show(e);
        return zeroDate();
    }
}

QString GetNmPenandatangan2009(qint16 article, qint16 month, qint16 year, qint16 correction) {
    return signer2009(article, month, year, correction, false);
}

QString GetJbtnPenandatangan2009(qint16 article, qint16 month, qint16 year, qint16 correction) {
    return signer2009(article, month, year, correction, true);
}

}  // namespace mdlGeneral
