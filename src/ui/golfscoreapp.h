#pragma once

#include "languageprovider.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class PreferenceStore;
class Storage;

// The application root: holds the current language and the first-launch flag.
class GolfScoreApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made at start-up")
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(bool isFirstLaunch READ isFirstLaunch NOTIFY isFirstLaunchChanged)
    Q_PROPERTY(LanguageProvider *provider READ provider CONSTANT)

public:
    GolfScoreApp(const QString &languageCode, bool isFirstLaunch, QObject *parent = nullptr);

    // Reads the stored language: none stored means English and a first launch.
    static GolfScoreApp *fromStore(const PreferenceStore &store, QObject *parent = nullptr);
    // The same for the preferences of `storage`, reading only their first line
    // when it can (a store of thousands of games takes seconds to parse); the
    // language is then changed through `storage`.
    static GolfScoreApp *fromStorage(Storage *storage, QObject *parent = nullptr);
    // Where changeLanguage() writes; without one, a change fails.
    void setStorage(Storage *storage);

    QString languageCode() const { return m_languageCode; }
    bool isFirstLaunch() const { return m_isFirstLaunch; }
    LanguageProvider *provider() const { return m_provider; }

    // Stores `code`, then switches to it; a failed write keeps the old language.
    // Asynchronous: callers do not wait.
    void changeLanguage(const QString &code);

Q_SIGNALS:
    void languageCodeChanged();
    void isFirstLaunchChanged();
    // For tests: the store refused the write.
    void languageChangeFailed(const QString &code);

private:
    void applyLanguage(const QString &code);

    QString m_languageCode;
    bool m_isFirstLaunch;
    LanguageProvider *m_provider;
    QPointer<Storage> m_storage;
};
