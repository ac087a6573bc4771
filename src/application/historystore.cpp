/*
 * Queues a job on the storage's thread that removes the last game's player names and number of
 * rounds from the preferences file, or does nothing when there is no storage.
 */
#include "historystore.h"

#include "enginestorage.h"
#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "storage/prefkeys.h"

HistoryStore::HistoryStore(QObject *parent) : QObject(parent) {}

Storage *HistoryStore::storage() const
{
    return m_storage ? m_storage.data() : EngineStorage::of(this);
}

void HistoryStore::clearLastSession()
{
    Storage *storage = this->storage();
    if (!storage)
        return;
    // The path is copied into the job, so the job needs no pointer to the storage.
    storage->run([path = storage->preferencesPath()](HistoryDatabase &) {
        PreferenceStore store(path);
        // Nothing to forget is the usual case; only a change is written.
        if (store.contains(PrefKeys::lastPlayerNames))
            store.remove(PrefKeys::lastPlayerNames, PreferenceStore::Kind::TextList);
        if (store.contains(PrefKeys::lastTotalRounds))
            store.remove(PrefKeys::lastTotalRounds, PreferenceStore::Kind::Integer);
    });
}
