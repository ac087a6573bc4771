#include "historymodel.h"

#include "domain/gamerecord.h"
#include "enginestorage.h"
#include "historyformat.h"
#include "storage/debuglog.h"
#include "storage/historydatabase.h"
#include "storage/storage.h"

#include <exception>

using namespace Qt::StringLiterals;

HistoryModel::HistoryModel(QObject *parent) : QAbstractListModel(parent) {}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setStorage(Storage *storage)
{
    if (m_storage)
        disconnect(m_storage, nullptr, this, nullptr);
    m_storage = storage;
    // A damaged file was replaced by an empty history: show that.
    if (m_storage)
        connect(m_storage, &Storage::historyReplaced, this, [this] {
            if (m_loaded || m_loading)
                load();
        });
}

Storage *HistoryModel::storage()
{
    if (!m_storage)
        if (Storage *engines = EngineStorage::of(this))
            setStorage(engines);
    return m_storage;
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
    const qint64 before = m_games.isEmpty() ? 0 : m_games.constLast().id;
    storage->run(
        this, [before](HistoryDatabase &db) { return readPage(db, before, pageSize, false); },
        [this, generation](const PageResult &page) {
            if (generation != m_generation)
                return; // a load started since; its rows replace these
            m_fetching = false;
            for (const QString &error : page.errors)
                qCWarning(lcHistory).noquote() << u"ERROR reading game: "_s + error;
            m_complete = page.complete;
            if (page.games.isEmpty())
                return;
            beginInsertRows({}, int(m_games.size()), int(m_games.size() + page.games.size() - 1));
            m_games.append(page.games);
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
    storage->run(
        this,
        [id](HistoryDatabase &db) {
            DeleteResult result;
            // A row already gone (another instance deleted it) is no error.
            db.games().remove(id, &result.error);
            if (result.error.isEmpty())
                result.count = db.games().newest(0, 0, true).readableCount;
            return result;
        },
        [this, id, index, generation](const DeleteResult &result) {
            m_deleting.removeOne(id);
            if (generation != m_generation)
                return; // a load started since and shows the history as it is now
            const int row = rowOf(id);
            if (!result.error.isEmpty()) {
                qCWarning(lcHistory).noquote() << u"ERROR saving history: "_s + result.error;
                Q_EMIT deleteFinished(row >= 0 ? row : index);
                return;
            }
            if (row >= 0) {
                beginRemoveRows({}, row, row);
                m_games.removeAt(row);
                endRemoveRows();
            }
            m_count = result.count >= 0 ? int(result.count) : qMax(0, m_count - 1);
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
    m_fetching = false;
    m_complete = false;
    const quint64 generation = ++m_generation;
    storage->run(
        this, [](HistoryDatabase &db) { return readPage(db, 0, firstPageSize, true); },
        [this, generation](const PageResult &page) {
            if (generation != m_generation)
                return; // a later load is under way and will be shown instead
            for (const QString &error : page.errors)
                qCWarning(lcHistory).noquote() << u"ERROR reading game: "_s + error;
            beginResetModel();
            m_games = page.games;
            endResetModel();
            m_complete = page.complete;
            m_count = int(qMax<qint64>(page.count, 0));
            m_loaded = true;
            m_loading = false;
            Q_EMIT countChanged();
            Q_EMIT loadingChanged();
            Q_EMIT loadFinished();
        });
    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged();
    }
}

QVariantMap HistoryModel::playerDetail(int gameIndex, int playerIndex) const
{
    if (gameIndex < 0 || gameIndex >= m_games.size())
        return HistoryFormat::playerDetail(PlayerResult());
    try {
        const GameRecord record = GameRecord::fromText(QString::fromUtf8(m_games.at(gameIndex).text));
        if (playerIndex >= 0 && playerIndex < record.players.size())
            return HistoryFormat::playerDetail(record.players.at(playerIndex));
    } catch (const std::exception &) {
        // The text was read once already; it cannot fail now.
    }
    return HistoryFormat::playerDetail(PlayerResult());
}

HistoryModel::Game HistoryModel::gameFromText(qint64 id, const QString &text)
{
    const GameRecord record = GameRecord::fromText(text);
    Game game;
    game.date = record.date;
    game.winner = record.winner;
    game.winnerScore = record.winnerScore;
    game.durationSeconds = record.durationSeconds;
    game.wonInPlayoff = record.wonInPlayoff;
    game.holeCount = HistoryFormat::cardHoles(record.totalRounds, record.winnerShots);
    game.players.reserve(qsizetype(record.players.size()));
    for (const PlayerResult &entry : record.players)
        game.players.append({entry.name, entry.score, entry.shots, !entry.history.isEmpty()});
    game.id = id;
    game.text = text.toUtf8();
    return game;
}

HistoryModel::PageResult HistoryModel::readPage(HistoryDatabase &db, qint64 beforeId, int limit, bool first)
{
    PageResult result;
    const FinishedGames::Page page = db.games().newest(beforeId, limit, first);
    if (!page.ok) {
        result.errors.append(page.error);
        result.complete = true;
        return result;
    }
    result.count = page.readableCount;
    result.complete = page.rows.size() < limit;
    result.games.reserve(page.rows.size());
    for (const FinishedGames::Row &row : page.rows) {
        try {
            result.games.append(gameFromText(row.id, row.text));
        } catch (const std::exception &e) {
            result.errors.append(QString::fromUtf8(e.what()));
        }
    }
    return result;
}
