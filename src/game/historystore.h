#pragma once

#include <QObject>

// What is remembered between runs about finished games: the last session's
// names and holes and the history. Screens make one and call it per action.
class HistoryStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Forgets the names and holes of the last finished game.
    Q_INVOKABLE void clearLastSession();
};
