/*
 * Forwards a forget request to the storage, doing nothing without one.
 */
#include "historystore.h"

#include "storage/storage.h"

HistoryStore::HistoryStore(QObject *parent) : QObject(parent)
{
}

void HistoryStore::clearLastSession()
{
    if (Storage *storage = this->storage())
        storage->forgetLastSession();
}
