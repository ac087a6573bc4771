#pragma once

#include "enginestorage.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class Storage;

// The welcome screen's part of what is remembered between runs: forgetting
// the names and holes of the last finished game.
class HistoryStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HistoryStore(QObject *parent = nullptr);

    // Forgets the names and holes of the last finished game, in the background.
    Q_INVOKABLE void clearLastSession();

    // For tests: another storage than the engine's.
    void setStorage(Storage *storage) { m_store.set(storage); }

private:
    Storage *storage() const { return m_store.get(); }

    StoreLink m_store{this};
};
