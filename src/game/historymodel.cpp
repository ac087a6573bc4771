/*
 * Serves the history screen from a snapshot of the stored games in m_games, which is replaced
 * whole and never edited row by row. load() and deleteGame() both go through start(), which
 * empties the model, numbers the request and hands a pool task its own copies of what it needs.
 * The task deletes if asked, calls read() and puts the result in a future; m_watcher then calls
 * apply(), which shows it if its number is still the latest. playerDetail() goes back to the text
 * kept with each game, so the rows hold just the card's summary.
 */
#include "historymodel.h"

#include "gamehistory.h"
#include "gamerecord.h"
#include "historyformat.h"
#include "platform/debuglog.h"
#include "platform/preferencestore.h"
#include "prefkeys.h"

#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

HistoryModel::HistoryModel(QObject *parent)
    : QAbstractListModel(parent), m_storeFilePath(PreferenceStore::defaultFilePath())
{
    // Connected once, before start() sets the first future, so that no finished signal can be
    // missed. The watcher belongs to the model's thread, which is where apply() therefore runs.
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &HistoryModel::apply);
}

HistoryModel::~HistoryModel()
{
    // A pending result is dropped with the watcher; the pool task finishes on its own.
    m_watcher.disconnect(this);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    // Also rejects rows left over from before a reset, since the row is compared with the current
    // rowCount(); at() below needs a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Game &game = m_games.at(index.row());
    switch (role) {
    case DateRole:
        return game.date;
    case WinnerRole:
        return game.winner;
    case WinnerScoreRole:
        return game.winnerScore;
    case DurationSecondsRole:
        return game.durationSeconds;
    case WonInPlayoffRole:
        return game.wonInPlayoff;
    case HoleCountRole:
        return game.holeCount;
    case PlayerCountRole:
        return int(game.players.size());
    case PlayersRole: {
        QVariantList players;
        players.reserve(game.players.size());
        for (const PlayerSummary &player : game.players) {
            players.append(QVariantMap{{u"name"_s, player.name},
                                       {u"score"_s, player.score},
                                       {u"shots"_s, player.shots},
                                       {u"hasShots"_s, player.hasShots}});
        }
        return players;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryModel::roleNames() const
{
    return {{DateRole, "date"},
            {WinnerRole, "winner"},
            {WinnerScoreRole, "winnerScore"},
            {DurationSecondsRole, "durationSeconds"},
            {WonInPlayoffRole, "wonInPlayoff"},
            {HoleCountRole, "holeCount"},
            {PlayerCountRole, "playerCount"},
            {PlayersRole, "players"}};
}

void HistoryModel::load()
{
    start(nullptr);
}

void HistoryModel::deleteGame(int index)
{
    // Rows exist only between loads, so a second click cannot hit a stale row.
    if (index < 0 || index >= m_games.size())
        return;
    // A copy, because start() takes a pointer to the game and empties m_games.
    const Game game = m_games.at(index);
    start(&game);
}

QVariantMap HistoryModel::playerDetail(int gameIndex, int playerIndex) const
{
    if (gameIndex < 0 || gameIndex >= m_games.size())
        return HistoryFormat::playerDetail(Json::object());
    try {
        // Parsed anew on each call instead of keeping a JSON tree per game. The position in
        // `players` matches the summary's position, as read() adds one summary for each entry. An
        // index out of range, in either list, gives the detail of an empty object.
        const Json record = Json::parse(m_games.at(gameIndex).text.toStdString(), nullptr, true);
        const Json &players = record.at("players");
        if (playerIndex >= 0 && size_t(playerIndex) < players.size())
            return HistoryFormat::playerDetail(players.at(size_t(playerIndex)));
    } catch (const std::exception &) {
        // The text was read once already; it cannot fail now.
    }
    return HistoryFormat::playerDetail(Json::object());
}

// Uses no member of the model, which lets the pool task run it even after the model is gone. A
// text that cannot be read costs its own game and no other: the exception is caught inside the
// loop and its message kept for apply() to log.
HistoryModel::LoadResult HistoryModel::read(const QString &storeFilePath)
{
    LoadResult result;
    const QStringList texts = PreferenceStore(storeFilePath)
                                  .getStringList(PrefKeys::gameHistory)
                                  .value_or(QStringList());
    result.games.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        try {
            const GameRecord record = GameRecord::fromText(texts.at(i));
            Game game;
            game.date = record.date;
            game.winner = record.winner;
            game.winnerScore = record.winnerScore;
            game.durationSeconds = record.durationSeconds;
            game.wonInPlayoff = record.wonInPlayoff;
            game.holeCount = HistoryFormat::cardHoles(record.totalRounds, record.winnerShots);
            game.players.reserve(qsizetype(record.players.size()));
            for (const Json &entry : record.players) {
                // Gives null for an absent key, and also when the entry is no object, since find()
                // then returns end(). Such an entry still gets a summary, which keeps the
                // positions in step with playerDetail().
                const auto value = [&entry](const char *key) -> const Json * {
                    const auto it = entry.find(key);
                    return it == entry.end() ? nullptr : &*it;
                };
                const Json *history = value("history");
                game.players.append({HistoryFormat::textValue(value("name")),
                                     HistoryFormat::intValue(value("score")),
                                     HistoryFormat::intValue(value("shots")),
                                     history && history->is_array() && !history->empty()});
            }
            // The place in the stored list, not the row. With three texts of which the second is
            // unreadable, row 0 has storedIndex 2 and row 1 has storedIndex 0.
            game.storedIndex = i;
            game.text = texts.at(i).toUtf8();
            result.games.append(std::move(game));
        } catch (const std::exception &e) {
            result.errors.append(QString::fromUtf8(e.what()));
        }
    }
    std::reverse(result.games.begin(), result.games.end());
    return result;
}

void HistoryModel::start(const Game *toDelete)
{
    std::optional<GameHistory::StoredGame> target;
    // The record stays empty because GameHistory::remove() looks at the place and the text alone.
    if (toDelete)
        target = GameHistory::StoredGame{GameRecord(), toDelete->storedIndex, QString::fromUtf8(toDelete->text)};

    // No cards while a load runs, not even the earlier ones.
    beginResetModel();
    QList<Game> previous = std::exchange(m_games, {});
    endResetModel();

    // If a second request starts while the first still reads, the numbers are 1 and 2; result 1
    // then differs from m_generation and apply() drops it.
    const quint64 generation = ++m_generation;
    // A QPromise can be moved but not copied; the shared pointer keeps the lambda that captures it
    // copyable.
    auto promise = std::make_shared<QPromise<LoadResult>>();
    promise->start();
    m_watcher.setFuture(promise->future());
    QThreadPool::globalInstance()->start(
        [promise, generation, target, path = m_storeFilePath, previous = std::move(previous)]() mutable {
            previous.clear(); // thousands of games are freed here, not on the interface thread
            // Removal comes before the read in the same task, so the fresh list already lacks the
            // game. If nothing was removed, the read shows what is stored all the same.
            if (target)
                GameHistory::remove(path, *target);
            LoadResult result = read(path);
            result.generation = generation;
            promise->addResult(std::move(result));
            promise->finish();
        });

    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged();
    }
}

void HistoryModel::apply()
{
    QFuture<LoadResult> future = m_watcher.future();
    // A future that ended without a result, such as a cancelled one, has nothing to take.
    if (future.resultCount() == 0)
        return;
    LoadResult result = future.takeResult();
    if (result.generation != m_generation)
        return; // a later load is under way and will be shown instead
    for (const QString &error : std::as_const(result.errors))
        debugLog(u"ERROR reading game: "_s + error);
    beginResetModel();
    m_games = std::move(result.games);
    endResetModel();
    // All state is set before the first signal, so a slot reading count, loaded or loading from
    // any of the three sees the finished load.
    m_count = int(m_games.size());
    m_loaded = true;
    m_loading = false;
    Q_EMIT countChanged();
    Q_EMIT loadingChanged();
    Q_EMIT loadFinished();
}
