#pragma once

#include "domain/gamerecord.h"
#include "enginestorage.h"
#include "storage/finishedgames.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class Storage;

// The finished games for the history screen, newest first, one row per card.
// Rows come from the history database a page at a time as the list scrolls
// (canFetchMore/fetchMore); `count` is the number of readable games stored.
// Every read and delete runs on the store thread (see Storage); results are
// applied on the model's own thread, and only the latest load's are shown.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // A load or a deletion is under way; the model is empty meanwhile.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // At least one load has finished, so `count` means something.
    Q_PROPERTY(bool loaded READ loaded NOTIFY countChanged)
    // Readable games stored, as of the latest finished load.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        DateRole = Qt::UserRole + 1,
        WinnerRole,
        WinnerScoreRole,
        DurationSecondsRole,
        WonInPlayoffRole,
        HoleCountRole,
        PlayerCountRole,
        PlayersRole,
    };

    struct PlayerSummary
    {
        QString name;
        int score = 0;
        int shots = 0;
        bool hasShots = false;
    };
    struct Game
    {
        QString date;
        QString winner;
        int winnerScore = 0;
        int durationSeconds = 0;
        bool wonInPlayoff = false;
        int holeCount = 0;
        QList<PlayerSummary> players;
        qint64 id = 0;     // the row in the history database
        GameRecord record; // feeds the player sheet
    };

    // Cards in the first page, enough to fill the window; later pages are larger.
    static constexpr int firstPageSize = 12;
    static constexpr int pageSize = 40;

    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    // For tests: another storage than the engine's.
    void setStorage(Storage *storage);

    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    int count() const { return m_count; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

    // Starts reading the newest games; the list empties until they are in.
    Q_INVOKABLE void load();
    // Removes the stored game of row `index`; once it is gone from the store
    // its row goes too, and every other row stays as it is.
    Q_INVOKABLE void deleteGame(int index);
    // The detail sheet's data for one player of one game (see HistoryFormat::playerDetail).
    Q_INVOKABLE QVariantMap playerDetail(int gameIndex, int playerIndex) const;

    // One card's data from a stored game.
    static Game gameFrom(qint64 id, const GameRecord &record);

Q_SIGNALS:
    void loadingChanged();
    void countChanged();
    // A load's result is shown (also an empty one).
    void loadFinished();
    // A deletion asked for by deleteGame() is over: `row` is where the game
    // was (it now holds the next one) or, when it could not be deleted, where
    // it still is.
    void deleteFinished(int row);

private:
    // The storage handed in, else the engine's; watched for a replaced history.
    Storage *storage();
    void start();
    int rowOf(qint64 id) const;
    // The page's cards; its problems logged.
    static QList<Game> gamesOf(const FinishedGames::Page &page);

    StoreLink m_store{this};
    QPointer<Storage> m_watched;
    QList<Game> m_games;
    quint64 m_generation = 0;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_fetching = false;
    bool m_complete = false;
    int m_count = 0;
    QList<qint64> m_deleting; // ids asked to be deleted, not yet done
};
