/*
 * Assembles one descriptor per tax kind from the CodeSets tables and answers questions about the
 * family's forms. The static lookups all end in of(), which builds a family on its first request
 * and keeps it in a map for the rest of the run; the others first translate their own key into a
 * tax kind. The member queries then filter either kForms or the lists that build() filled.
 */
#include "FamilyDescriptor.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "mv/Error.h"

namespace {

FamilyDescriptor build(const QString& taxKind) {
    FamilyDescriptor f;
    // Dereferenced below without a check, as of() has already refused a tax kind that has no
    // family.
    f.record = CodeSets::familyOfTaxKind(taxKind);
    f.taxKind = taxKind;
    f.article = f.record->article;
    f.counterArticle = f.record->counterArticle;
    f.provisionalNoBukti = f.record->provisionalNoBukti;
    f.returnForm = CodeSets::findForm(CodeSets::returnFormOfTaxKind(taxKind));
    if (f.record->collectorStatus) f.collectorKind = QStringLiteral("Pemungut");
    // Only codes that findList knows get in, which is what lets listCodes dereference its result
    // unchecked.
    for (const CodeSets::FormCode& form : CodeSets::kForms)
        if (form.taxKind == taxKind && CodeSets::findList(form.form)) f.listForms << &form;
    for (const QString& code : CodeSets::codesOf(f.record->slips)) {
        SlipForm slip;
        slip.code = CodeSets::findForm(code);
        const QList<CodeSets::SlipChapter> chapters = CodeSets::chaptersOf(code);
        // A slip without chapters keeps the null list and -1; where there are several, the first
        // gives both values.
        if (!chapters.isEmpty()) {
            slip.list = CodeSets::findList(chapters.first().list);
            slip.chapter = chapters.first().collNo;
        }
        f.slipForms << slip;
        if (slip.code->number == CodeSets::NumberKind::SlipNumber) f.numberedCodes << slip.form();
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
    // QString's < compares code units, so capitals come before small letters: "F113203" sorts
    // ahead of "frmListJasa".
    std::sort(codes.begin(), codes.end());
    return codes;
}

QStringList FamilyDescriptor::formsFor(const QString& agentKind, CodeSets::DocTable table) const {
    const bool collector = isCollector(agentKind);
    QStringList codes;
    for (const CodeSets::FormCode& form : CodeSets::kForms) {
        if (form.taxKind != taxKind || form.table != table) continue;
        // A form of neither audience passes both tests. In a family without a collector kind,
        // `collector` is false for every agent, so only the collector forms drop out.
        if (form.audience == CodeSets::Audience::Collector && !collector) continue;
        if (form.audience == CodeSets::Audience::NonCollector && collector) continue;
        codes << QString(form.form);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

QStringList FamilyDescriptor::listCodes(CodeSets::LineTable table) const {
    QStringList codes;
    for (const CodeSets::FormCode* form : listForms)
        if (CodeSets::findList(form->form)->table == table) codes << QString(form->form);
    return codes;
}

QString FamilyDescriptor::signerColumn(bool proxy, bool position) const {
    const QString head = proxy ? (position ? QStringLiteral("JbtnKuasaSPT") : QStringLiteral("NmKuasaSPT"))
                               : (position ? QStringLiteral("JbtnPjSPT") : QStringLiteral("NmPjSPT"));
    // A proxy's name, for example, starts as "NmKuasaSPT", and the family's suffix completes the
    // column name.
    return head + QString(record->signerSuffix);
}

const FamilyDescriptor* FamilyDescriptor::ofArticle(int article) {
    const CodeSets::Family* f = CodeSets::familyOfArticle(article);
    return f ? &of(f->taxKind) : nullptr;
}

const FamilyDescriptor* FamilyDescriptor::ofReturnForm(const QString& formCode) {
    const CodeSets::Family* f = CodeSets::familyOfReturnForm(formCode);
    return f ? &of(f->taxKind) : nullptr;
}

QList<const FamilyDescriptor*> FamilyDescriptor::all() {
    QList<const FamilyDescriptor*> families;
    for (const CodeSets::Family& f : CodeSets::kFamilyRecords) families << &of(f.taxKind);
    return families;
}

const FamilyDescriptor& FamilyDescriptor::of(const QString& taxKind) {
    static std::mutex lock;
    static std::map<QString, FamilyDescriptor> families;
    // Held through the build too, so two threads cannot build one family twice. The mutex is not
    // recursive: build() must not call of(), directly or through the other lookups.
    const std::lock_guard<std::mutex> guard(lock);
    auto it = families.find(taxKind);
    if (it == families.end()) {
        if (!CodeSets::familyOfTaxKind(taxKind))
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("%1 is no tax kind of a return family.").arg(taxKind));
        // Entries of a std::map stay in place when others are added, so references handed out
        // earlier remain valid.
        it = families.emplace(taxKind, build(taxKind)).first;
    }
    return it->second;
}
