#pragma once

#include "domain/unfinishedgame.h"
#include "enginestorage.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>
#include <QVariantMap>

#include <optional>

class PlayerList;
class Storage;

// The welcome screen's offer of a game left unfinished by an earlier run:
// who plays, where play stands, when it started; taken up again or thrown
// away. Reads the kept game when asked, off the window's thread.
class UnfinishedGameOffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A game can be taken up again.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The read asked for by load() has answered.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The players in entry order, as one line: "Ann, Bob, Carl".
    Q_PROPERTY(QString names READ names NOTIFY changed)
    // In a playoff (a hole of it being played, or announced).
    Q_PROPERTY(bool isPlayoff READ isPlayoff NOTIFY changed)
    Q_PROPERTY(int playoffRound READ playoffRound NOTIFY changed)
    // The playoff screen was showing, not a game screen.
    Q_PROPERTY(bool announcesPlayoff READ announcesPlayoff NOTIFY changed)
    // The hole being played, and the holes of the game.
    Q_PROPERTY(int hole READ hole NOTIFY changed)
    Q_PROPERTY(int holes READ holes NOTIFY changed)
    // The start, written as game records write their dates ("dd/MM/yyyy HH:mm").
    Q_PROPERTY(QString started READ started NOTIFY changed)

public:
    explicit UnfinishedGameOffer(QObject *parent = nullptr);

    bool available() const { return m_game.has_value(); }
    bool loaded() const { return m_loaded; }
    QString names() const;
    bool isPlayoff() const { return m_game && m_game->isPlayoff(); }
    int playoffRound() const { return m_game ? m_game->playoffRound : 0; }
    bool announcesPlayoff() const { return m_game && m_game->screen == UnfinishedGame::Screen::Playoff; }
    int hole() const { return m_game ? m_game->hole() : 0; }
    int holes() const { return m_game ? m_game->totalRounds : 0; }
    QString started() const;

    // Reads the kept game; `changed` follows.
    Q_INVOKABLE void load();
    // Forgets the kept game for good.
    Q_INVOKABLE void discard();
    // The game's players as they stood, in a new list owned by the caller.
    Q_INVOKABLE PlayerList *makePlayers() const;
    // The properties of the screen that was showing (the game screen or the
    // playoff screen) for the players of `players`, a list makePlayers() made.
    Q_INVOKABLE QVariantMap screenArguments(PlayerList *players) const;

    void setStorage(Storage *storage) { m_store.set(storage); }

Q_SIGNALS:
    void changed();

private:
    Storage *storage() const { return m_store.get(); }

    std::optional<UnfinishedGame> m_game;
    bool m_loaded = false;
    StoreLink m_store{this};
};
