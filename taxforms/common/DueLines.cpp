#include "DueLines.h"

#include <memory>

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace DueLines {

OfReturn of(const QString& returnForm, bool layout2009) {
    const CodeSets::Family* family = CodeSets::familyOfReturnForm(returnForm);
    if (!family || returnForm != QLatin1StringView(family->returnForm)) return {};
    const auto facts = PaymentFamilies::instance().create(CodeSets::articleKey(family->article));
    if (!facts) return {};
    return layout2009 ? facts->due2009 : facts->due;
}

}  // namespace DueLines
