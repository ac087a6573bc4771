/*
 * Writes a game in progress as JSON text and reads it back only when its parts agree. toText
 * stores the state together with the derived turn; fromText checks types and ranges through the
 * small helpers, then holds shots, scores and turn against one another. A failed check throws
 * inside fromText, which catches it and returns nullopt, so callers get a whole game or none. Both
 * turn() and hole() are worked out from totalShots() and are not kept as state.
 */
#include "unfinishedgame.h"

#include "gamelimits.h"
#include "gamerecord.h"
#include "pointstable.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Written by toText and compared for equality by fromText, so raising it makes texts kept under
// the old number unreadable.
constexpr int formatVersion = 1;
constexpr int maxNesting = 16;

struct Unreadable : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// `what` becomes the exception's message and so the `problem` text of fromText; the helpers below
// pass the key that failed.
void require(bool holds, const char *what)
{
    if (!holds)
        throw Unreadable(what);
}

// Both limits are inclusive. The value is compared as 64 bits before it is narrowed, so 5000000000
// is refused and not wrapped. A float such as 3.0 is refused too, unlike in JsonValue::intValue.
int intOf(const Json &object, const char *key, int min, int max = std::numeric_limits<int>::max())
{
    const auto found = object.find(key);
    require(found != object.end() && found->is_number_integer(), key);
    const auto value = found->get<qint64>();
    require(value >= min && value <= max, key);
    return int(value);
}

QString textOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    require(found != object.end() && found->is_string(), key);
    return QString::fromStdString(found->get<std::string>());
}

// Returns a reference into `object`, which must outlive its use.
const Json &arrayOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    require(found != object.end() && found->is_array(), key);
    return *found;
}

Json shotsToJson(const QList<ShotEntry> &entries)
{
    Json array = Json::array();
    // Going through RecordedShot gives these shots the keys of the finished game's history. of()
    // sets points and shot each time, so both are present, as shotsFromJson demands.
    for (const ShotEntry &entry : entries)
        array.push_back(RecordedShot::of(entry).toJson());
    return array;
}

// Newest first, one entry per shot numbered down to 1, adding up to `score`.
QList<ShotEntry> shotsFromJson(const Json &array, int shots, int score)
{
    require(int(array.size()) == shots, "history");
    QList<ShotEntry> entries;
    int sum = 0;
    for (const Json &item : array) {
        require(item.is_object(), "history");
        ShotEntry entry{textOf(item, "label"), intOf(item, "points", -100, 100), intOf(item, "shot", 1)};
        require(PointsTable::byPoints(entry.points) != nullptr, "points");
        // `entries` grows by one per pass, so with 3 shots the numbers must run 3, 2, 1. Gaps,
        // duplicates and the reverse order all fail here.
        require(entry.shot == shots - int(entries.size()), "shot");
        sum += entry.points;
        entries.append(entry);
    }
    require(sum == score, "score");
    return entries;
}

// Shots per player of a hole played in turn: the first T mod n players have one more.
bool takesTurns(const QList<int> &shotsInTurnOrder)
{
    // With 7 shots among 3 players, 7 / 3 is 2 and the remainder 1, so 3, 2, 2 passes and 2, 3, 2
    // does not. An empty list passes without reaching the division.
    const int n = int(shotsInTurnOrder.size());
    const int total = std::accumulate(shotsInTurnOrder.cbegin(), shotsInTurnOrder.cend(), 0);
    for (int i = 0; i < n; ++i) {
        if (shotsInTurnOrder.at(i) != total / n + (i < total % n ? 1 : 0))
            return false;
    }
    return true;
}

} // namespace

int UnfinishedGame::totalShots() const
{
    // On this screen no shot counts, whatever the players hold, so turn() gives 0.
    if (screen == Screen::Playoff)
        return 0;
    int total = 0;
    // Only active players are counted, so those left out of a playoff do not shift the turn.
    for (int index : activePlayers) {
        const PlayerState &player = players.at(index);
        total += isPlayoff() ? player.playoffShots : player.shots;
    }
    return total;
}

// The result is an index into activePlayers, not into players: after 7 shots among 3 it is 7 % 3 =
// 1, the second active player.
int UnfinishedGame::turn() const
{
    return activePlayers.isEmpty() ? 0 : totalShots() % int(activePlayers.size());
}

int UnfinishedGame::hole() const
{
    if (activePlayers.isEmpty())
        return 1;
    const int rounds = isPlayoff() ? 1 : totalRounds;
    // 7 shots among 3 players make hole 7 / 3 + 1 = 3. After the last shot the sum runs one past
    // the end, as 27 / 3 + 1 = 10 in a game of 9, so it is held at the number of rounds.
    return std::min(totalShots() / int(activePlayers.size()) + 1, rounds);
}

QString UnfinishedGame::toText() const
{
    Json active = Json::array();
    for (int index : activePlayers)
        active.push_back(index);
    Json list = Json::array();
    for (const PlayerState &player : players) {
        // A braced list of pairs that each begin with a text becomes a JSON object, not an array.
        list.push_back(Json{{"name", player.name.toStdString()},
                            {"score", player.score},
                            {"shots", player.shots},
                            {"history", shotsToJson(player.history)},
                            {"playoffScore", player.playoffScore},
                            {"playoffShots", player.playoffShots},
                            {"playoffHistory", shotsToJson(player.playoffHistory)}});
    }
    const Json object{{"version", formatVersion},
                      {"startTime", startTime.toMSecsSinceEpoch()},
                      {"totalRounds", totalRounds},
                      {"screen", screen == Screen::Playoff ? "playoff" : "game"},
                      {"playoffRound", playoffRound},
                      {"turn", turn()},
                      {"activePlayers", std::move(active)},
                      {"players", std::move(list)}};
    return QString::fromStdString(object.dump());
}

std::optional<UnfinishedGame> UnfinishedGame::fromText(const QString &text, QString *problem)
{
    try {
        const auto limitDepth = [](int depth, Json::parse_event_t, Json &) {
            if (depth > maxNesting)
                throw Unreadable("nested too deeply");
            return true;
        };
        // Malformed text makes parse throw as well, which ends in the same catch as a failed
        // check.
        const Json object = Json::parse(text.toStdString(), limitDepth);
        require(object.is_object(), "not an object");
        require(intOf(object, "version", 0) == formatVersion, "version");

        UnfinishedGame game;
        const auto started = object.find("startTime");
        require(started != object.end() && started->is_number_integer() && started->get<qint64>() > 0, "startTime");
        game.startTime = QDateTime::fromMSecsSinceEpoch(started->get<qint64>());
        // Needed before the players are read, because it caps each player's shots. The players in
        // turn come before activePlayers, whose indexes must lie within them.
        game.totalRounds = intOf(object, "totalRounds", GameLimits::minHoles, GameLimits::maxHoles);
        const QString screen = textOf(object, "screen");
        require(screen == u"game"_s || screen == u"playoff"_s, "screen");
        game.screen = screen == u"playoff"_s ? Screen::Playoff : Screen::Game;
        game.playoffRound = intOf(object, "playoffRound", 0);
        require(game.screen == Screen::Game || game.isPlayoff(), "playoffRound");

        for (const Json &item : arrayOf(object, "players")) {
            require(item.is_object(), "players");
            PlayerState player;
            player.name = textOf(item, "name");
            // Names must come trimmed and not blank, as the PlayerList constructor from names
            // makes them; the one from states takes them unchanged.
            require(!player.name.trimmed().isEmpty() && player.name == player.name.trimmed(), "name");
            player.score = intOf(item, "score", -100000, 100000);
            player.shots = intOf(item, "shots", 0, game.totalRounds);
            player.history = shotsFromJson(arrayOf(item, "history"), player.shots, player.score);
            player.playoffScore = intOf(item, "playoffScore", -100, 100);
            // A playoff hole is one shot per player, so the count is 0 or 1 and the playoff
            // history holds at most one entry.
            player.playoffShots = intOf(item, "playoffShots", 0, 1);
            player.playoffHistory = shotsFromJson(arrayOf(item, "playoffHistory"), player.playoffShots,
                                                  player.playoffScore);
            game.players.append(player);
        }
        require(!game.players.isEmpty(), "players");

        for (const Json &item : arrayOf(object, "activePlayers")) {
            require(item.is_number_integer(), "activePlayers");
            const auto index = item.get<qint64>();
            // Strictly rising indexes rule out duplicates and keep the active players in entry
            // order, on which the turn depends.
            require(index >= 0 && index < game.players.size()
                        && (game.activePlayers.isEmpty() || index > game.activePlayers.last()),
                    "activePlayers");
            game.activePlayers.append(int(index));
        }
        if (game.isPlayoff()) {
            require(game.activePlayers.size() >= 2, "activePlayers");
            // A playoff starts once the regular game is over.
            for (const PlayerState &player : std::as_const(game.players))
                require(player.shots == game.totalRounds, "shots");
        } else {
            // With rising indexes and equal sizes, the list can only be 0, 1, 2 and so on: in the
            // regular game everyone plays.
            require(game.activePlayers.size() == game.players.size(), "activePlayers");
        }
        // The playoff screen is left out because totalShots() counts nothing there, so the stored
        // turn must simply be 0.
        if (game.screen == Screen::Game) {
            QList<int> shots;
            for (int index : std::as_const(game.activePlayers)) {
                const PlayerState &player = game.players.at(index);
                shots.append(game.isPlayoff() ? player.playoffShots : player.shots);
            }
            require(takesTurns(shots), "shots");
        }
        require(intOf(object, "turn", 0) == game.turn(), "turn");
        return game;
    } catch (const std::exception &e) {
        // Parser errors and Unreadable both derive from std::exception and end here. The
        // half-filled game is dropped, and `problem` is written only on failure, so a caller must
        // not read it after success.
        if (problem)
            *problem = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}
