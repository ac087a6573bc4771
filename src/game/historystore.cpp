#include "historystore.h"

#include "platform/preferencestore.h"
#include "platform/storequeue.h"
#include "prefkeys.h"

HistoryStore::HistoryStore(QObject *parent)
    : QObject(parent), m_storeFilePath(PreferenceStore::defaultFilePath())
{
}

void HistoryStore::clearLastSession()
{
    StoreQueue::run([path = m_storeFilePath] {
        PreferenceStore store(path);
        // Nothing to forget is the usual case, and a write would rewrite every stored game.
        if (store.contains(PrefKeys::lastPlayerNames))
            store.remove(PrefKeys::lastPlayerNames, PreferenceStore::Kind::TextList);
        if (store.contains(PrefKeys::lastTotalRounds))
            store.remove(PrefKeys::lastTotalRounds, PreferenceStore::Kind::Integer);
    });
}

QStringList HistoryStore::lastPlayerNames() const
{
    return PreferenceStore(m_storeFilePath).getStringList(PrefKeys::lastPlayerNames).value_or(QStringList());
}

int HistoryStore::lastTotalRounds() const
{
    return PreferenceStore(m_storeFilePath).getInt(PrefKeys::lastTotalRounds).value_or(9);
}

QVariantList HistoryStore::loadHistory()
{
    m_loaded = GameHistory::load(m_storeFilePath);
    QVariantList records;
    records.reserve(m_loaded.size());
    for (const GameHistory::StoredGame &game : std::as_const(m_loaded))
        records.append(game.record.toVariantMap());
    return records;
}

void HistoryStore::deleteGame(int index)
{
    // Positions refer to what the screen was shown; without a load yet, to
    // what is stored now.
    if (m_loaded.isEmpty())
        m_loaded = GameHistory::load(m_storeFilePath);
    if (index >= 0 && index < m_loaded.size() && GameHistory::remove(m_storeFilePath, m_loaded.at(index)))
        m_loaded.removeAt(index); // a second call before the reload must not hit it again
    Q_EMIT historyChanged();
}
