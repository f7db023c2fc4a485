#pragma once
// The toolkit's own texts (message box buttons, file dialog labels, the help
// viewer's buttons) in the display language. The program carries its own
// Indonesian translation of them, since the toolkit as installed has none.

class QLocale;

namespace mv {

// Installs the translation of `locale`'s language once; true when the
// program has one (Indonesian), false otherwise (the texts stay English).
bool installTranslations(const QLocale& locale);

}  // namespace mv
