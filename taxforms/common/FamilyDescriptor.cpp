#include "FamilyDescriptor.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "mv/Error.h"

namespace {

FamilyDescriptor build(const QString& taxKind) {
    FamilyDescriptor f;
    f.taxKind = taxKind;
    f.article = CodeSets::articleOfTaxKind(taxKind);
    f.counterArticle = f.article;
    f.provisionalNoBukti = CodeSets::provisionalNoBukti(taxKind);
    f.returnForm = CodeSets::findForm(CodeSets::returnFormOfTaxKind(taxKind));
    for (const CodeSets::FormCode& form : CodeSets::kForms)
        if (form.taxKind == taxKind && CodeSets::findList(form.form)) f.listForms << &form;
    for (const QString& code : CodeSets::slipFormsOfArticle(f.article)) {
        SlipForm slip;
        slip.code = CodeSets::findForm(code);
        for (const CodeSets::SlipChapter& c : CodeSets::kSlipChapters)
            if (code.compare(c.slip, Qt::CaseInsensitive) == 0) {
                slip.list = CodeSets::findList(c.list);
                slip.chapter = c.collNo;
            }
        f.slipForms << slip;
    }
    return f;
}

}  // namespace

const SlipForm& FamilyDescriptor::slip(const QString& form) const {
    for (const SlipForm& s : slipForms)
        if (form.compare(s.code->form, Qt::CaseInsensitive) == 0) return s;
    throw mv::Error(mv::err::DataError,
                    QStringLiteral("%1 is no slip form of tax kind %2.").arg(form, taxKind));
}

QStringList FamilyDescriptor::slipFormCodes() const {
    QStringList codes;
    for (const SlipForm& s : slipForms) codes << s.form();
    return codes;
}

QStringList FamilyDescriptor::formCodes(CodeSets::DocTable table) const {
    QStringList codes;
    for (const CodeSets::FormCode& form : CodeSets::kForms)
        if (form.taxKind == taxKind && form.table == table) codes << QString(form.form);
    std::sort(codes.begin(), codes.end());
    return codes;
}

const FamilyDescriptor& FamilyDescriptor::of(const QString& taxKind) {
    static std::mutex lock;
    static std::map<QString, FamilyDescriptor> families;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = families.find(taxKind);
    if (it == families.end()) {
        if (CodeSets::articleOfTaxKind(taxKind) == 0)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("%1 is no tax kind of a return family.").arg(taxKind));
        it = families.emplace(taxKind, build(taxKind)).first;
    }
    return it->second;
}
