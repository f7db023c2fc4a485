#pragma once
// A return family as the document store sees it: its tax kind and article,
// its return form, its list forms, its slip forms with their document kinds
// and list chapters, and the article whose counter numbers its slips. Built
// from the code tables of CodeSets, never written out again beside them.

#include <QList>
#include <QString>
#include <QStringList>

#include "CodeSets.h"

struct SlipForm {
    const CodeSets::FormCode* code = nullptr;
    // The list the slip has its line in, and its COLLNO there; no list and
    // -1 while the family's chapters are not in CodeSets::kSlipChapters.
    const CodeSets::ListCollections* list = nullptr;
    int chapter = -1;

    QString form() const { return code->form; }
    QString kind() const { return code->kind; }
};

struct FamilyDescriptor {
    QString taxKind;
    int article = 0;
    // The slip counter (SETTING_NOBUKTI_PPH.PASAL) of the family's slips.
    int counterArticle = 0;
    // NOBUKTI of a slip being entered, until its first save.
    QString provisionalNoBukti;
    const CodeSets::FormCode* returnForm = nullptr;
    QList<const CodeSets::FormCode*> listForms;
    QList<SlipForm> slipForms;

    // The slip form of that code (without regard to case); raises mv::Error
    // for a form that is no slip of the family.
    const SlipForm& slip(const QString& form) const;
    QStringList slipFormCodes() const;
    // Every form of the family kept in the table, in the order the codes sort.
    QStringList formCodes(CodeSets::DocTable table = CodeSets::DocTable::DsFormInduk) const;

    // The family of a tax kind ("111", "112", "113", "114", "118"); raises
    // mv::Error for any other code.
    static const FamilyDescriptor& of(const QString& taxKind);
};
