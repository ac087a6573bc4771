/*
 * Passes a language request up to the root, and announces the new code once the root hands it back
 * through setLanguageCode().
 */
#include "languageprovider.h"

#include "golfscoreapp.h"

LanguageProvider::LanguageProvider(GolfScoreApp *app, const QString &languageCode)
    : QObject(app), m_app(app), m_languageCode(languageCode)
{
}

void LanguageProvider::changeLanguage(const QString &code)
{
    m_app->changeLanguage(code);
}

void LanguageProvider::setLanguageCode(const QString &code)
{
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    Q_EMIT languageChanged();
}
