#pragma once
// The key rules that the partner windows share, as key filters: what a box
// takes is cleaned the same whether it is typed or pasted.

#include <QString>

#include "mv/KeyFilter.h"

class QPlainTextEdit;

namespace PartnerKeys {

// Free-text partner boxes (name, address, brand, invoice code): letters as
// capitals, without ! " # $ % ' * + : ; < = > ? @ [ \ ] ^ _ ` ~ and DEL.
mv::KeyFilter upperText(int maxLength);
// A box that takes only the characters of `allowed` (digits and a separator).
mv::KeyFilter only(const QString& allowed, int maxLength);
// Puts `filter` on a several-line box: every change of its text is cleaned;
// line breaks stay (the save turns each into a blank).
void apply(const mv::KeyFilter& filter, QPlainTextEdit* box);

}  // namespace PartnerKeys
