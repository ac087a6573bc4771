#include "languageprovider.h"

#include "golfscoreapp.h"

LanguageProvider::LanguageProvider(GolfScoreApp *app, const QString &languageCode)
    : QObject(app), m_app(app), m_localizations(new AppLocalizations(languageCode, this))
{
}

void LanguageProvider::changeLanguage(const QString &code)
{
    m_app->changeLanguage(code);
}

void LanguageProvider::setLanguageCode(const QString &code)
{
    if (code == languageCode())
        return;
    AppLocalizations *old = m_localizations;
    m_localizations = new AppLocalizations(code, this);
    Q_EMIT languageChanged();
    // Bindings may still be evaluating against the old one.
    old->deleteLater();
}
