#include "historystore.h"

#include "platform/preferencestore.h"
#include "prefkeys.h"

void HistoryStore::clearLastSession()
{
    PreferenceStore store;
    store.remove(PrefKeys::lastPlayerNames);
    store.remove(PrefKeys::lastTotalRounds);
}
