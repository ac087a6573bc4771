#pragma once

#include "player.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// A total score: "+" before 1 and above, the bare number otherwise.
QString formatScore(int score);
// One shot's points: signed from 0 up ("+0", "+2"), bare below ("-4").
QString signedPoints(int points);

// The players of one game, in entry order. The one list is handed from
// screen to screen and every screen reads and changes the same objects.
class PlayerList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QVariantList players READ playersForQml CONSTANT)
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    // Names are trimmed; blank ones make no player.
    explicit PlayerList(const QStringList &names, QObject *parent = nullptr);
    // The players of a game in progress, as they were kept.
    explicit PlayerList(const QList<PlayerState> &states, QObject *parent = nullptr);

    const QList<Player *> &players() const { return m_players; }
    int count() const { return int(m_players.size()); }
    QStringList names() const;

    Q_INVOKABLE Player *at(int index) const;

    // The order of the finished game: the playoff winner first when there was
    // one, then ascending by game score; equal scores keep entry order.
    static QList<Player *> ranking(const QList<Player *> &players, bool wonInPlayoff, Player *playoffWinner);
    Q_INVOKABLE QVariantList ranking(bool wonInPlayoff, Player *playoffWinner) const;

    static QVariantList toVariantList(const QList<Player *> &players);
    static QList<Player *> fromVariantList(const QVariantList &list);

private:
    QVariantList playersForQml() const { return toVariantList(m_players); }

    QList<Player *> m_players;
};

// Makes player lists for QML. A list it returns has no parent, so QML owns it
// and drops it with the last screen that holds it.
class PlayerListFactory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE PlayerList *fromNames(const QStringList &names) const;
};
