#pragma once

#include "domain/playerlist.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <QVariantList>

// A name as the podium shows it: over 8 characters, the first 7 and "…".
// Characters are what the reader sees (grapheme clusters), so a cut never
// splits an emoji sequence or a letter from its accents.
QString podiumName(const QString &name);

// The order of a finished game as the winner screen shows it: the ranking,
// the podium places and the lines below the podium. Created by the screen.
class WinnerBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Arguments.
    Q_PROPERTY(PlayerList *players READ players WRITE setPlayers NOTIFY changed)
    Q_PROPERTY(bool wonInPlayoff READ wonInPlayoff WRITE setWonInPlayoff NOTIFY changed)
    Q_PROPERTY(Player *playoffWinner READ playoffWinner WRITE setPlayoffWinner NOTIFY changed)

    // The playoff winner first, then ascending by game score (stable).
    Q_PROPERTY(QVariantList ranking READ rankingForQml NOTIFY changed)
    // The first of the ranking; null without players.
    Q_PROPERTY(Player *winner READ winner NOTIFY changed)
    // Left to right: second, first, third, as far as there are players. Each
    // entry holds `player`, `rank` (0 for first) and `height` of its column.
    Q_PROPERTY(QVariantList podium READ podium NOTIFY changed)
    Q_PROPERTY(int podiumCount READ podiumCount NOTIFY changed)
    // The ranking from the fourth place on.
    Q_PROPERTY(QVariantList furtherPlayers READ furtherPlayers NOTIFY changed)
    Q_PROPERTY(int furtherCount READ furtherCount NOTIFY changed)

public:
    static constexpr int podiumHeights[3] = {70, 100, 55};

    explicit WinnerBoard(QObject *parent = nullptr);

    PlayerList *players() const { return m_players; }
    void setPlayers(PlayerList *players);
    bool wonInPlayoff() const { return m_wonInPlayoff; }
    void setWonInPlayoff(bool won);
    Player *playoffWinner() const { return m_playoffWinner; }
    void setPlayoffWinner(Player *winner);

    QList<Player *> ranking() const;
    Player *winner() const;
    QVariantList podium() const;
    // 0 with a single player: a podium needs at least two.
    int podiumCount() const;
    QVariantList furtherPlayers() const;
    int furtherCount() const;

    Q_INVOKABLE QString podiumName(const QString &name) const { return ::podiumName(name); }

Q_SIGNALS:
    void changed();

private:
    QVariantList rankingForQml() const { return PlayerList::toVariantList(ranking()); }
    void watchPlayers();

    QPointer<PlayerList> m_players;
    bool m_wonInPlayoff = false;
    QPointer<Player> m_playoffWinner;
    QList<QMetaObject::Connection> m_watches;
};
