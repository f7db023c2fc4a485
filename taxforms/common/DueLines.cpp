/*
 * Finds the family of a return form, creates its payment facts by article key and picks the due
 * and free lines of the layout.
 */
#include "DueLines.h"

#include <memory>

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace DueLines {

OfReturn of(const QString& returnForm, CodeSets::Layout layout) {
    const CodeSets::Family* family = CodeSets::familyOfReturnForm(returnForm);
    // A code that differs from the family's only in letter case gets the empty result.
    if (!family || returnForm != QLatin1StringView(family->returnForm)) return {};
    const auto facts = PaymentFamilies::instance().create(CodeSets::articleKey(family->article));
    if (!facts) return {};
    return layout.isFirst() ? facts->due : facts->due2009;
}

}  // namespace DueLines
