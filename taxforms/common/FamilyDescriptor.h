#pragma once
// A return family as the document store sees it: its tax kind and article,
// its return form, its list forms, its slip forms with their document kinds
// and list chapters, and the article whose counter numbers its slips. Built
// from the code tables of CodeSets, never written out again beside them.

#include <QList>
#include <QString>
#include <QStringList>

#include "CodeSets.h"
#include "KeptFor.h"

struct SlipForm {
    const CodeSets::FormCode* code = nullptr;
    // The list the slip has its line in, and its COLLNO there; no list and
    // -1 while the family's chapters are not in CodeSets::kSlipChapters.
    const CodeSets::ListCollections* list = nullptr;
    int chapter = -1;
    // The schema its record is built with, where the slip's layout has one
    // of its own ("F113306_2009"); empty: the form code.
    QString schema;

    const QString& form() const { return CodeSets::formText(*code); }
    const QString& kind() const { return CodeSets::kindText(*code); }
    const QString& schemaName() const { return schema.isEmpty() ? form() : schema; }
    // The table its rows are kept in: DS_FORM_INDUK, or DAT_SSP_PPh22 for
    // the payment inputs and self-paid payments (their lists' lines are in
    // LAMPIRAN_SSP_PPh22, list->table).
    QString documentTable() const { return QString(CodeSets::tableName(code->table)); }
    // What the slip's save keeps for the records of this form.
    store::KeptFor kept{};
};

struct FamilyDescriptor {
    // The family's record: captions, layouts, signer columns, batch print
    // and export sets, the built mark.
    const CodeSets::Family* record = nullptr;
    QString taxKind;
    int article = 0;
    // The slip counter (SETTING_NOBUKTI_PPH.PASAL) of the family's slips.
    int counterArticle = 0;
    // NOBUKTI of a slip being entered, until its first save.
    QString provisionalNoBukti;
    const CodeSets::FormCode* returnForm = nullptr;
    QList<const CodeSets::FormCode*> listForms;
    QList<SlipForm> slipForms;
    // The agent kind (the profile's JENIS_WP) of a collector where the
    // family's documents depend on it: "Pemungut" for PPh 22, empty for the
    // other families.
    QString collectorKind;
    QStringList numberedCodes;  // see numberedSlipCodes

    // The slip form of that code (without regard to case); raises mv::Error
    // for a form that is no slip of the family.
    const SlipForm& slip(const QString& form) const;
    QStringList slipFormCodes() const;
    // The slip forms whose documents bear a slip number of the family's
    // numbering (a PPh 24 credit entry, numbered as typed, bears none).
    // Made once with the family, as every save asks for them.
    const QStringList& numberedSlipCodes() const { return numberedCodes; }
    // Every form of the family kept in the table, in the order the codes sort.
    QStringList formCodes(CodeSets::DocTable table = CodeSets::DocTable::DsFormInduk) const;

    // The list forms whose lines are kept in that table.
    QStringList listCodes(CodeSets::LineTable table) const;
    // Whether an agent of that kind is the family's collector: exactly the
    // collector kind, letter case counting; never for a family without one.
    bool isCollector(const QString& agentKind) const {
        return !collectorKind.isEmpty() && agentKind == collectorKind;
    }
    // The family's forms kept in the table whose audience admits an agent of
    // that kind, in the order the codes sort.
    QStringList formsFor(const QString& agentKind,
                         CodeSets::DocTable table = CodeSets::DocTable::DsFormInduk) const;
    // Whether the family is offered: set in its record once it is complete.
    bool built() const { return record->built; }
    // The profile column of the signer: the proxy's or the responsible
    // officer's name or position.
    QString signerColumn(bool proxy, bool position) const;

    // The family of a tax kind ("111", "112", "113", "114", "118"); raises
    // mv::Error for any other code.
    static const FamilyDescriptor& of(const QString& taxKind);
    // The family of an article (21, 22, 23, 4, 15), or of a return form
    // code; null for any other.
    static const FamilyDescriptor* ofArticle(int article);
    static const FamilyDescriptor* ofReturnForm(const QString& formCode);
    // Every family in the order the menus and pickers show them.
    static QList<const FamilyDescriptor*> all();
};
