#pragma once

#include <QObject>
#include <QtQmlIntegration>

class GolfScoreApp;

// Placed above every screen: the current language code and the way to change
// it. The texts themselves follow the installed translation on their own.
class LanguageProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application root")
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)

public:
    LanguageProvider(GolfScoreApp *app, const QString &languageCode);

    QString languageCode() const { return m_languageCode; }

    // The root's language change; returns at once, the change follows the store write.
    Q_INVOKABLE void changeLanguage(const QString &code);

    // Called by the root once the new code is stored and its texts installed.
    void setLanguageCode(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    GolfScoreApp *const m_app;
    QString m_languageCode;
};
