#pragma once
// What every family's namespace reads from its descriptor, written once over
// the family's tax kind: Family15::article() and the like are calls into
// FamilyAccess<CodeSets::TaxKind::PPh15>, so that no family reads its
// descriptor in a way of its own.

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
    static QString returnForm() { return descriptor().returnForm->form; }
    static QString returnKind() { return descriptor().returnForm->kind; }
    // NOBUKTI of a document being entered, until its first save.
    static QString provisionalNoBukti() { return descriptor().provisionalNoBukti; }

    // The family's slip list, for the families that keep one list of every
    // slip (PPh 21/26, PPh 23/26).
    static QString listForm() { return descriptor().listForms.first()->form; }
    static QString listKind() { return descriptor().listForms.first()->kind; }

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
