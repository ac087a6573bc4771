#include "gamehistory.h"

#include "platform/debuglog.h"
#include "platform/inisplice.h"
#include "platform/preferencestore.h"
#include "prefkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace GameHistory {

namespace {

// Long enough for a slow disk under another instance's save; a lock left by
// a crashed instance is taken over by QLockFile's stale check.
constexpr int lockTimeoutMs = 10000;

// Not the store's own name + ".lock": QSettings takes that one while it syncs.
std::unique_ptr<QLockFile> lockHistory(const QString &storeFilePath, QString *error)
{
    QDir().mkpath(QFileInfo(storeFilePath).absolutePath());
    auto lock = std::make_unique<QLockFile>(storeFilePath + u".history-lock"_s);
    if (lock->tryLock(lockTimeoutMs))
        return lock;
    *error = u"could not lock "_s + storeFilePath + u" (error "_s
        + QString::number(int(lock->error())) + u')';
    return nullptr;
}

QStringList readTexts(const PreferenceStore &store)
{
    // Absent, or not a list of texts at all, counts as no games.
    return store.getStringList(PrefKeys::gameHistory).value_or(QStringList());
}

} // namespace

QList<StoredGame> load(const QString &storeFilePath)
{
    const QStringList texts = readTexts(PreferenceStore(storeFilePath));
    QList<StoredGame> games;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        try {
            games.prepend({GameRecord::fromText(texts.at(i)), i, texts.at(i)});
        } catch (const std::exception &e) {
            debugLog(u"ERROR reading game: "_s + QString::fromUtf8(e.what()));
        }
    }
    return games;
}

bool append(const QString &storeFilePath, const QString &text)
{
    QString error;
    const auto lock = lockHistory(storeFilePath, &error);
    if (!lock) {
        debugLog(u"ERROR saving history: "_s + error);
        return false;
    }
    try {
        PreferenceStore store(storeFilePath);
        QStringList texts = readTexts(store);
        texts.append(text);
        const bool stored = store.setStringList(PrefKeys::gameHistory, texts);
        debugLog(u"Save history: "_s + (stored ? u"true"_s : u"false"_s) + u" ("_s
                 + QString::number(texts.size()) + u" games)"_s);
        return stored;
    } catch (const std::exception &e) {
        debugLog(u"ERROR saving history: "_s + QString::fromUtf8(e.what()));
        return false;
    }
}

bool saveFinishedGame(const QString &storeFilePath, const QStringList &names, int rounds, const QString &text)
{
    if (!text.isNull()) {
        // QSettings unescapes and rewrites every stored text on each write, seconds
        // for thousands of games; editing the file's text takes one write.
        QString error;
        const auto lock = lockHistory(storeFilePath, &error);
        qsizetype count = 0;
        const IniSplice::Outcome outcome = !lock ? IniSplice::Outcome::Unsupported
            : IniSplice::appendToList(storeFilePath,
                                      {{PrefKeys::lastPlayerNames, names}, {PrefKeys::lastTotalRounds, rounds}},
                                      PrefKeys::gameHistory, text, &count);
        if (outcome != IniSplice::Outcome::Unsupported) {
            const bool stored = outcome == IniSplice::Outcome::Written;
            debugLog(u"Save history: "_s + (stored ? u"true"_s : u"false"_s) + u" ("_s
                     + QString::number(count) + u" games)"_s);
            return stored;
        }
    }
    {
        // Side values: a failure is logged and the game is still saved.
        PreferenceStore store(storeFilePath);
        if (!store.setStringList(PrefKeys::lastPlayerNames, names))
            debugLog(u"ERROR saving last session: could not write "_s + PrefKeys::lastPlayerNames);
        if (!store.setInt(PrefKeys::lastTotalRounds, rounds))
            debugLog(u"ERROR saving last session: could not write "_s + PrefKeys::lastTotalRounds);
    }
    return !text.isNull() && append(storeFilePath, text);
}

bool remove(const QString &storeFilePath, const StoredGame &game)
{
    QString error;
    const auto lock = lockHistory(storeFilePath, &error);
    if (!lock) {
        debugLog(u"ERROR saving history: "_s + error);
        return false;
    }
    PreferenceStore store(storeFilePath);
    QStringList texts = readTexts(store);
    // Other instances only append or remove, so the text can only have moved
    // toward the front; look there first.
    qsizetype found = -1;
    for (qsizetype i = qMin(game.storedIndex, texts.size() - 1); i >= 0 && found < 0; --i) {
        if (texts.at(i) == game.text)
            found = i;
    }
    if (found < 0)
        found = texts.indexOf(game.text);
    if (found < 0)
        return false; // already gone
    texts.removeAt(found);
    if (!store.setStringList(PrefKeys::gameHistory, texts)) {
        debugLog(u"ERROR saving history: could not write "_s + storeFilePath);
        return false;
    }
    return true;
}

} // namespace GameHistory
