#pragma once
// What every family's namespace reads from its descriptor, written once over
// the family's tax kind, so that no family reads its descriptor in a way of
// its own. A family's header gives its namespace these members with one line,
//
//     namespace Family15 {
//     MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh15)
//
// (and MV_FAMILY_SLIP_LIST_ACCESS() for a family of one slip list),
// and keeps only what is its own beside it.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include "FamilyDescriptor.h"

template <const QLatin1StringView& TaxKind>
struct FamilyAccess {
    // Looked up once: every count, save, copy and print asks for it.
    static const FamilyDescriptor& descriptor() {
        static const FamilyDescriptor& family = FamilyDescriptor::of(TaxKind);
        return family;
    }

    static QString taxKind() { return descriptor().taxKind; }
    static int article() { return descriptor().article; }

    // The codes are Latin-1 texts in the code tables: each is made a QString
    // once, as a slip's save names its return and list in each of its
    // statements.
    static const QString& returnForm() {
        static const QString code = descriptor().returnForm->form;
        return code;
    }
    static const QString& returnKind() {
        static const QString code = descriptor().returnForm->kind;
        return code;
    }

    // NOBUKTI of a document being entered, until its first save.
    static QString provisionalNoBukti() { return descriptor().provisionalNoBukti; }

    // The family's slip list, for the families that keep one list of every
    // slip (PPh 21/26, PPh 23/26).
    static const QString& listForm() {
        static const QString code = descriptor().listForms.first()->form;
        return code;
    }
    static const QString& listKind() {
        static const QString code = descriptor().listForms.first()->kind;
        return code;
    }

    // The slip forms, and every form in the document store in the order the
    // codes sort.
    static QStringList slipForms() { return descriptor().slipFormCodes(); }
    static QStringList familyForms() { return descriptor().formCodes(); }

    // Whether a row of that form and number is a document being entered:
    // the provisional number on one of the forms whose documents bear it.
    static bool isProvisional(const QStringList& numberedForms, const QString& form, const QString& noBukti) {
        return noBukti == provisionalNoBukti() && numberedForms.contains(form, Qt::CaseInsensitive);
    }
};

// The members of a family's namespace that forward to FamilyAccess<TAX_KIND>:
// descriptor(), taxKind(), article(), returnForm(), returnKind() and
// provisionalNoBukti(), with `Access` naming the family's FamilyAccess.
#define MV_FAMILY_ACCESS(TAX_KIND)                \
    using Access = FamilyAccess<TAX_KIND>;        \
    inline const FamilyDescriptor& descriptor() { \
        return Access::descriptor();              \
    }                                             \
    inline QString taxKind() {                    \
        return Access::taxKind();                 \
    }                                             \
    inline int article() {                        \
        return Access::article();                 \
    }                                             \
    inline const QString& returnForm() {          \
        return Access::returnForm();              \
    }                                             \
    inline const QString& returnKind() {          \
        return Access::returnKind();              \
    }                                             \
    inline QString provisionalNoBukti() {         \
        return Access::provisionalNoBukti();      \
    }

// Beside MV_FAMILY_ACCESS, for a family that keeps one list of every slip:
// listForm(), listKind(), slipForms() and familyForms().
#define MV_FAMILY_SLIP_LIST_ACCESS()   \
    inline const QString& listForm() { \
        return Access::listForm();     \
    }                                  \
    inline const QString& listKind() { \
        return Access::listKind();     \
    }                                  \
    inline QStringList slipForms() {   \
        return Access::slipForms();    \
    }                                  \
    inline QStringList familyForms() { \
        return Access::familyForms();  \
    }
