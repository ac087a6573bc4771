#include "golfscoreapp.h"

#include "l10n/translations.h"
#include "storage/preferencestore.h"
#include "storage/prefkeys.h"
#include "storage/storage.h"
#include "uilog.h"

using namespace Qt::StringLiterals;

GolfScoreApp::GolfScoreApp(const QString &languageCode, bool isFirstLaunch, QObject *parent)
    : QObject(parent),
      m_languageCode(languageCode),
      m_isFirstLaunch(isFirstLaunch),
      m_provider(new LanguageProvider(this, languageCode))
{
    Translations::install(languageCode);
}

GolfScoreApp *GolfScoreApp::fromStore(const PreferenceStore &store, QObject *parent)
{
    const std::optional<QString> stored = store.getString(PrefKeys::appLanguage);
    return new GolfScoreApp(stored.value_or(u"en"_s), !stored.has_value(), parent);
}

GolfScoreApp *GolfScoreApp::fromStorage(Storage *storage, QObject *parent)
{
    const QString filePath = storage->preferencesPath();
    GolfScoreApp *app = nullptr;
    // A code found by the quick look proves an earlier choice, so the flag is false. Otherwise the
    // whole store is read, and that decides.
    if (const std::optional<QString> code = PreferenceStore::peekLeadingText(filePath, PrefKeys::appLanguage))
        app = new GolfScoreApp(*code, false, parent);
    else
        app = fromStore(PreferenceStore(filePath), parent);
    app->setStorage(storage);
    return app;
}

void GolfScoreApp::setStorage(Storage *storage)
{
    m_storage = storage;
}

void GolfScoreApp::changeLanguage(const QString &code)
{
    // Written in the background (a store of thousands of games takes seconds
    // to rewrite); the switch follows on this thread once the write is
    // confirmed, after the calling screen has finished closing.
    Storage *storage = m_storage;
    if (!storage) {
        Q_EMIT languageChangeFailed(code);
        return;
    }
    storage->keepLanguage(this, code, [this, path = storage->preferencesPath(), code](bool stored) {
        if (!stored) {
            qCWarning(lcApp).noquote() << u"ERROR saving language: "_s + path;
            Q_EMIT languageChangeFailed(code);
            return;
        }
        applyLanguage(code);
    });
}

void GolfScoreApp::applyLanguage(const QString &code)
{
    if (m_isFirstLaunch) {
        m_isFirstLaunch = false;
        Q_EMIT isFirstLaunchChanged();
    }
    // The texts first: every binding redraws once, in the new language.
    Translations::install(code);
    if (m_languageCode != code) {
        m_languageCode = code;
        Q_EMIT languageCodeChanged();
    }
    m_provider->setLanguageCode(code);
}
