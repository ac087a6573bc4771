#include "historystore.h"

#include "storage/historydatabase.h"
#include "storage/preferencestore.h"
#include "storage/storage.h"
#include "storage/prefkeys.h"

HistoryStore::HistoryStore(QObject *parent) : QObject(parent), m_storage(Storage::shared()) {}

void HistoryStore::clearLastSession()
{
    if (!m_storage)
        return;
    m_storage->run([path = m_storage->preferencesPath()](HistoryDatabase &) {
        PreferenceStore store(path);
        // Nothing to forget is the usual case; only a change is written.
        if (store.contains(PrefKeys::lastPlayerNames))
            store.remove(PrefKeys::lastPlayerNames, PreferenceStore::Kind::TextList);
        if (store.contains(PrefKeys::lastTotalRounds))
            store.remove(PrefKeys::lastTotalRounds, PreferenceStore::Kind::Integer);
    });
}
