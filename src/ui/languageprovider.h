#pragma once

#include "l10n/applocalizations.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class GolfScoreApp;

// Placed above every screen. `localizations` is replaced only when the
// language code actually changes, so every binding that reads it redraws,
// on hidden screens too, and a change to the same code redraws nothing.
class LanguageProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application root")
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(AppLocalizations *localizations READ localizations NOTIFY languageChanged)

public:
    LanguageProvider(GolfScoreApp *app, const QString &languageCode);

    QString languageCode() const { return m_localizations->languageCode(); }
    AppLocalizations *localizations() const { return m_localizations; }

    // The root's language change; returns at once, the change follows the store write.
    Q_INVOKABLE void changeLanguage(const QString &code);

    // Called by the root once the new code is stored.
    void setLanguageCode(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    GolfScoreApp *const m_app;
    AppLocalizations *m_localizations;
};
