/*
 * Keeps the finished games as list rows and fills them from asynchronous storage reads. start()
 * empties the list and asks for the first page, fetchMore() appends further pages, and
 * deleteGame() removes a row once the storage has answered. These share m_generation: each load
 * raises it, and an answer carrying an older number leaves the rows alone. m_loaded, m_loading,
 * m_fetching and m_complete together decide in canFetchMore() whether another page may be asked
 * for.
 */
#include "historymodel.h"

#include "applicationlog.h"
#include "domain/gamerecord.h"
#include "historyformat.h"
#include "storage/storage.h"

using namespace Qt::StringLiterals;

HistoryModel::HistoryModel(QObject *parent) : QAbstractListModel(parent) {}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setStorage(Storage *storage)
{
    m_store.set(storage);
    this->storage();
}

Storage *HistoryModel::storage()
{
    Storage *storage = m_store.get();
    if (storage == m_watched)
        return storage;
    // The old storage must be let go, or its replacement signal would still reload this model. If
    // it was destroyed, the QPointer is null and there is nothing to disconnect.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = storage;
    // A damaged file was replaced by an empty history: show that.
    if (storage)
        connect(storage, &Storage::historyReplaced, this, [this] {
            // Before the first load nothing is shown, so there is nothing to refresh.
            if (m_loaded || m_loading)
                load();
        });
    return storage;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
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

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_loaded && !m_loading && !m_fetching && !m_complete;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    Storage *storage = this->storage();
    if (!canFetchMore(parent) || !storage)
        return;
    m_fetching = true;
    const quint64 generation = m_generation;
    // The last row's id marks where the next page begins, so rows deleted above do not shift it; 0
    // starts from the newest, as in start().
    const qint64 before = m_games.isEmpty() ? 0 : m_games.constLast().id;
    storage->readFinishedGames(
        this, before, pageSize, false, [this, generation](const FinishedGames::Page &page) {
            // m_fetching stays untouched here: start() has already cleared it, and it may now
            // belong to a newer fetch.
            if (generation != m_generation)
                return; // a load started since; its rows replace these
            m_fetching = false;
            const QList<Game> games = gamesOf(page);
            m_complete = page.complete;
            // An empty page must not reach beginInsertRows(), whose last row would then lie before
            // the first.
            if (games.isEmpty())
                return;
            // The last row is inclusive: 40 games after 12 become rows 12 to 51.
            beginInsertRows({}, int(m_games.size()), int(m_games.size() + games.size() - 1));
            m_games.append(games);
            endInsertRows();
        });
}

void HistoryModel::load()
{
    start();
}

int HistoryModel::rowOf(qint64 id) const
{
    for (qsizetype row = 0; row < m_games.size(); ++row)
        if (m_games.at(row).id == id)
            return int(row);
    return -1;
}

void HistoryModel::deleteGame(int index)
{
    Storage *storage = this->storage();
    if (!storage || index < 0 || index >= m_games.size())
        return;
    const qint64 id = m_games.at(index).id;
    if (m_deleting.contains(id))
        return; // already on its way
    m_deleting.append(id);
    const quint64 generation = m_generation;
    storage->deleteFinishedGame(this, id, [this, id, index, generation](const Storage::Deleted &result) {
        // Done before the generation check, so that the id is released even when a load has
        // started since; otherwise this game could not be deleted again after a failure.
        m_deleting.removeOne(id);
        if (generation != m_generation)
            return; // a load started since and shows the history as it is now
        // Looked up again because rows may have moved: with deletions of rows 2 and 5 under way,
        // the second game sits at 4 once the first is gone.
        const int row = rowOf(id);
        if (!result.error.isEmpty()) {
            qCWarning(lcGames).noquote() << u"ERROR saving history: "_s + result.error;
            Q_EMIT deleteFinished(row >= 0 ? row : index);
            return;
        }
        if (row >= 0) {
            beginRemoveRows({}, row, row);
            m_games.removeAt(row);
            endRemoveRows();
        }
        // A negative readableCount is not usable, so the known count is lowered by one instead, to
        // 0 at the least.
        m_count = result.readableCount >= 0 ? int(result.readableCount) : qMax(0, m_count - 1);
        Q_EMIT countChanged();
        Q_EMIT deleteFinished(row >= 0 ? row : qMin(index, int(m_games.size())));
        // Every row read so far was deleted: read the next page.
        if (m_games.isEmpty() && canFetchMore())
            fetchMore();
    });
}

void HistoryModel::start()
{
    Storage *storage = this->storage();
    if (!storage)
        return;
    // No cards while a load runs, not even the earlier ones.
    beginResetModel();
    m_games.clear();
    endResetModel();
    // A page still on its way will be dropped by its generation and never clears this flag itself.
    m_fetching = false;
    m_complete = false;
    const quint64 generation = ++m_generation;
    storage->readFinishedGames(this, 0, firstPageSize, true,
                               [this, generation](const FinishedGames::Page &page) {
                                   if (generation != m_generation)
                                       return; // a later load is under way and will be shown instead
                                   const QList<Game> games = gamesOf(page);
                                   // m_loading is still true during the reset, so canFetchMore()
                                   // refuses until m_complete and the count are in place.
                                   beginResetModel();
                                   m_games = games;
                                   endResetModel();
                                   m_complete = page.complete;
                                   m_count = int(qMax<qint64>(page.readableCount, 0));
                                   // Set before countChanged, which also announces loaded; a
                                   // failed read counts as loaded too.
                                   m_loaded = true;
                                   m_loading = false;
                                   Q_EMIT countChanged();
                                   Q_EMIT loadingChanged();
                                   Q_EMIT loadFinished();
                               });
    // A second load during the first keeps the flag up without a second signal; only the latest
    // load's answer lowers it.
    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged();
    }
}

QVariantMap HistoryModel::playerDetail(int gameIndex, int playerIndex) const
{
    if (gameIndex >= 0 && gameIndex < m_games.size()) {
        const QList<PlayerResult> &players = m_games.at(gameIndex).record.players;
        if (playerIndex >= 0 && playerIndex < players.size())
            return HistoryFormat::playerDetail(players.at(playerIndex));
    }
    // An index out of range gives the details of a default PlayerResult, so the sheet gets the
    // same keys as usual.
    return HistoryFormat::playerDetail(PlayerResult());
}

HistoryModel::Game HistoryModel::gameFrom(qint64 id, const GameRecord &record)
{
    Game game;
    game.date = record.date;
    game.winner = record.winner;
    game.winnerScore = record.winnerScore;
    game.durationSeconds = record.durationSeconds;
    game.wonInPlayoff = record.wonInPlayoff;
    game.holeCount = HistoryFormat::cardHoles(record.totalRounds, record.winnerShots);
    game.players.reserve(qsizetype(record.players.size()));
    // Whether a player has shots to show depends on the stored history, not on the shots number.
    for (const PlayerResult &entry : record.players)
        game.players.append({entry.name, entry.score, entry.shots, !entry.history.isEmpty()});
    game.id = id;
    game.record = record;
    return game;
}

QList<HistoryModel::Game> HistoryModel::gamesOf(const FinishedGames::Page &page)
{
    // A failed page is only logged; rows it still carries are turned into cards as usual.
    if (!page.ok)
        qCWarning(lcGames).noquote() << u"ERROR reading game: "_s + page.error;
    for (const QString &problem : page.unreadable)
        qCWarning(lcGames).noquote() << u"ERROR reading game: "_s + problem;
    QList<Game> games;
    games.reserve(page.rows.size());
    for (const FinishedGames::Row &row : page.rows)
        games.append(gameFrom(row.id, row.record));
    return games;
}
