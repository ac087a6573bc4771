#pragma once

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QList>
#include <QStringList>

// The finished games for the history screen, newest first, one row per card.
// Reading and deleting run on a pool thread: a store of thousands of games
// takes seconds to parse. Results, log lines and state changes are applied
// on the model's own thread, and only the latest load's result is shown.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT
    // A load or a deletion is under way; the model is empty meanwhile.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // At least one load has finished, so `count` means something.
    Q_PROPERTY(bool loaded READ loaded NOTIFY countChanged)
    // Games of the latest finished load; kept while the next one runs.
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
        qsizetype storedIndex = -1;
        QByteArray text; // UTF-8: finds the game again to delete it, and feeds the sheet
    };
    struct LoadResult
    {
        quint64 generation = 0;
        QList<Game> games;
        QStringList errors;
    };

    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    void setStoreFilePath(const QString &path) { m_storeFilePath = path; }

    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    int count() const { return m_count; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Starts reading the store; the list empties until the result is in.
    Q_INVOKABLE void load();
    // Removes the stored text of the game in row `index`, then loads again.
    Q_INVOKABLE void deleteGame(int index);
    // The detail sheet's data for one player of one game (see HistoryFormat::playerDetail).
    Q_INVOKABLE QVariantMap playerDetail(int gameIndex, int playerIndex) const;

    // Reads every readable game, newest first; what load() runs off the thread.
    static LoadResult read(const QString &storeFilePath);

Q_SIGNALS:
    void loadingChanged();
    void countChanged();
    // A load's result is shown (also an empty one).
    void loadFinished();

private:
    void start(const Game *toDelete);
    void apply();

    QString m_storeFilePath;
    QList<Game> m_games;
    QFutureWatcher<LoadResult> m_watcher;
    quint64 m_generation = 0;
    bool m_loading = false;
    bool m_loaded = false;
    int m_count = 0;
};
