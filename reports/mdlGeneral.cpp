/*
 * Holds the print context and answers who signs a return, in what position, and when it was
 * reported. A signer lookup goes from the article code to its family, from there to the return
 * class that fits the stored layout, loads that return and lets its proxy tick choose the column
 * of the profile row. The NPWP is taken from the context, so the context has to be set before a
 * lookup; an mv::Error ends here as a message and an empty result.
 */
#include "mdlGeneral.h"

#include <memory>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "CprofileWP.h"
#include "FamilyDescriptor.h"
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
    // Months count from 1 and the array from 0: month 3 takes names[2], "Maret".
    return QLatin1String(names[month - 1]);
}

namespace {

// The registered return class of the family for the period, in the layout
// its stored return is kept in; no object when its family has not
// registered (then nothing is read).
std::unique_ptr<ReturnClass> returnClass(const FamilyDescriptor& a, qint16 month, qint16 year,
                                         qint16 correction) {
    const QString form = a.returnForm->form;
    auto& reg = ReturnClasses::instance();
    // A form without layouts has a single key and needs no look at the stored return.
    if (!CodeSets::hasLayouts(form)) return reg.create(CodeSets::formKey(form));
    if (!CodeSets::holdsAnyLayout(reg, form)) return nullptr;
    CodeSets::Layout layout;
    {
        CGeneralClass general;
        layout = general.LayoutOf(QString::number(month), QString::number(year), QString::number(correction),
                                  context().gCetakNPWP, form);
    }
    return reg.create(CodeSets::registeredKey(reg, form, layout));
}

// A signer column that holds Null (a database edited by another tool, or
// one whose columns were added later) names no signer, as an empty one does.
QString textOf(const QVariant& v) {
    return vb::IsNull(v) ? QString() : vb::CStr(v);
}

void show(const mv::Error& e) {
    mv::msgBox(e.description());
}

// The signer's name or position from the loaded return and the profile: the
// proxy when the tick holds 1 or nothing, else the responsible officer.
QString signerOf(const FamilyDescriptor& a, ReturnClass& ret, const mv::Recordset& profile, qint16 month,
                 qint16 year, qint16 correction, bool position) {
    // The tick belongs to the stored return, so the load has to come before record() is read.
    ret.load(context().gCetakNPWP, month, year, correction);
    const QVariant tick = ret.record().value(ret.proxyTickCell());
    // A tick of 1 or Null gives the proxy's column, 0 or 2 the officer's.
    const bool proxy = vb::IsNull(tick) || vb::IsTrue(vb::Equal(tick, 1));
    return textOf(profile.value(a.signerColumn(proxy, position)));
}

QString signerLookup(qint16 code, qint16 month, qint16 year, qint16 correction, bool position) {
    try {
        const FamilyDescriptor* a = FamilyDescriptor::ofArticle(code);
        std::unique_ptr<ReturnClass> ret = a ? returnClass(*a, month, year, correction) : nullptr;
        CprofileWP reader;  // created and released also when no return is read
        const mv::Recordset profile = reader.listWP();
        // Tested only after the profile is read, so a failing profile read shows its message even
        // for an article without a family.
        if (!a || !ret) return {};
        return signerOf(*a, *ret, profile, month, year, correction, position);
    } catch (const mv::Error& e) {
        // The return and the reader are declared inside the try, so both are already released
        // while the message box is open.
        show(e);
        return {};
    }
}

// Takes the 2009 layout outright, without asking in which layout the return is stored, and reads
// the profile even when the code gives no signer.
QString signer2009(qint16 code, qint16 month, qint16 year, qint16 correction, bool position) {
    try {
        CprofileWP reader;
        const mv::Recordset profile = reader.listWP();
        if (code != CodeSets::Article::PPh23) return {};
        const FamilyDescriptor& family = *FamilyDescriptor::ofArticle(CodeSets::Article::PPh23);
        std::unique_ptr<ReturnClass> ret =
            ReturnClasses::instance().create(CodeSets::formKey(family.returnForm->form, CodeSets::k2009));
        if (!ret) return {};
        return signerOf(family, *ret, profile, month, year, correction, position);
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
        const FamilyDescriptor* a = FamilyDescriptor::ofArticle(code);
        std::unique_ptr<ReturnClass> ret = a ? returnClass(*a, month, year, correction) : nullptr;
        if (!ret) return zeroDate();
        ret->load(context().gCetakNPWP, month, year, correction);
        const QVariant v = ret->record().value(ret->reportDateCell());
        // Null is raised as an error and caught below, so a return without a date shows a message
        // and gives the zero date.
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        // Tried as a date-time first, which drops the time: 20 March 2009 14:30 gives 20 March
        // 2009. A value Qt cannot convert is then read as stored text, and one that fails there
        // too is a type mismatch.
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
