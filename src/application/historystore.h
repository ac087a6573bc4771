#pragma once

#include <QObject>
#include <QPointer>

class Storage;

// The welcome screen's part of what is remembered between runs: forgetting
// the names and holes of the last finished game.
class HistoryStore : public QObject
{
    Q_OBJECT

public:
    explicit HistoryStore(QObject *parent = nullptr);

    // Forgets the names and holes of the last finished game, in the background.
    Q_INVOKABLE void clearLastSession();

private:
    QPointer<Storage> m_storage;
};
