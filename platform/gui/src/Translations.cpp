/*
 * Loads the Indonesian translation and installs it in the application once; later Indonesian calls
 * return true without loading again, while another language or a failed load gives false.
 */
#include "mv/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace mv {

bool installTranslations(const QLocale& locale) {
    if (locale.language() != QLocale::Indonesian) return false;
    static QTranslator* indonesian = nullptr;
    if (indonesian) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral(":/i18n/morvane_id.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    indonesian = t;
    return true;
}

}  // namespace mv
