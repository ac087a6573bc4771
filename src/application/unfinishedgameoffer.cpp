/*
 * Holds the stored game, if there is one, and turns it into what a screen needs to continue it.
 * load() fills it through a storage callback, and discard() empties it and has the stored copy
 * forgotten. To resume, makePlayers() comes first and its list goes into screenArguments(), which
 * picks the properties for either the playoff announcement or the game screen.
 */
#include "unfinishedgameoffer.h"

#include "applicationlog.h"
#include "domain/playerlist.h"
#include "gamecontroller.h"
#include "storage/storage.h"

using namespace Qt::StringLiterals;

UnfinishedGameOffer::UnfinishedGameOffer(QObject *parent) : QObject(parent)
{
}

QString UnfinishedGameOffer::names() const
{
    QStringList result;
    if (m_game) {
        for (const PlayerState &player : m_game->players)
            result.append(player.name);
    }
    return result.join(u", "_s);
}

QString UnfinishedGameOffer::started() const
{
    return m_game ? m_game->startTime.toLocalTime().toString(u"dd/MM/yyyy HH:mm"_s) : QString();
}

void UnfinishedGameOffer::load()
{
    Storage *store = storage();
    if (!store) {
        // Without a storage there is nothing to wait for, so the question counts as answered.
        m_loaded = true;
        Q_EMIT changed();
        return;
    }
    store->readGameInProgress(this, [this](const std::optional<UnfinishedGame> &game) {
        // An empty answer is normal and means that no game is on offer.
        m_game = game;
        m_loaded = true;
        Q_EMIT changed();
    });
}

void UnfinishedGameOffer::discard()
{
    if (!m_game)
        return;
    // Taken before the reset, after which the game can no longer be asked for its key.
    const qint64 key = m_game->key();
    qCInfo(lcGames).noquote() << u"Discarding the game in progress started at "_s +
                                     m_game->startTime.toString(Qt::ISODate);
    m_game.reset();
    Q_EMIT changed();
    GameController::forgetGameInProgress(storage(), key);
}

PlayerList *UnfinishedGameOffer::makePlayers() const
{
    return new PlayerList(m_game ? m_game->players : QList<PlayerState>());
}

QVariantMap UnfinishedGameOffer::screenArguments(PlayerList *players) const
{
    // The stored active players are positions in the full player list, so a list of another length
    // cannot be matched to them.
    if (!m_game || !players || players->count() != m_game->players.size())
        return {};
    QList<Player *> active;
    for (int index : m_game->activePlayers)
        active.append(players->at(index));
    const QVariant list = QVariant::fromValue(players);
    // Checked before isPlayoff(), which can also be true while a playoff is only announced.
    if (m_game->screen == UnfinishedGame::Screen::Playoff) {
        const GameStart hole =
            GameStart::playoffHole(players, active, m_game->playoffRound, m_game->startTime, m_game->totalRounds);
        QVariantMap arguments{{u"players"_s, list}, {u"playoffHole"_s, QVariant::fromValue(hole)}};
        // A first tie follows a regular shot, which can still be corrected.
        if (m_game->playoffRound == 1)
            arguments.insert(u"reopen"_s, QVariantMap{{u"startTime"_s, m_game->startTime},
                                                      {u"totalRounds"_s, m_game->totalRounds}});
        return arguments;
    }
    QVariantMap arguments{{u"players"_s, list},
                          {u"startTime"_s, m_game->startTime},
                          {u"resumed"_s, true}};
    // A playoff screen plays a single hole, and the length of the regular game travels separately:
    // for an 18-hole game in playoff round 2, totalRounds is 1, playoffRound 2 and
    // regularTotalRounds 18.
    if (m_game->isPlayoff()) {
        arguments.insert({{u"totalRounds"_s, 1},
                          {u"isPlayoff"_s, true},
                          {u"playoffRound"_s, m_game->playoffRound},
                          {u"activePlayers"_s, PlayerList::toVariantList(active)},
                          {u"regularTotalRounds"_s, m_game->totalRounds}});
    } else {
        arguments.insert(u"totalRounds"_s, m_game->totalRounds);
    }
    return arguments;
}
