#pragma once

#include "domain/playerstatistics.h"
#include "enginestorage.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration>
#include <QVariantMap>

class Storage;

// The statistics screen's players, one row each, best first (most games won,
// then the lowest average per hole). Figures come from the lines the history
// database keeps for every readable game; they are read on the store thread
// and applied on the model's own.
class StatisticsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // The player opened with openDetail(): the row's figures plus `games`
    // (date, score, scoreText; oldest first), `trend` (score, first, last: the
    // games as at most trendPoints points, see PlayerStatistics::trend) and
    // `categories` (key, points, count, share; best first). Empty until it is read.
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY detailChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        GamesPlayedRole,
        GamesWonRole,
        PlayoffWinsRole,
        AverageRole,
        BestScoreRole,
        BestScoreTextRole,
        BestDateRole,
        HolesInOneRole,
        WaterShotsRole,
        PlayoffsPlayedRole,
    };

    // A few dozen points read as a line on a plot a few hundred pixels wide.
    static constexpr int trendPoints = 60;

    explicit StatisticsModel(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    QVariantMap detail() const { return m_detail; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void load();
    // Reads the games of the player in `row` into `detail`.
    Q_INVOKABLE void openDetail(int row);

    // One row's figures as a map with the role names as keys.
    static QVariantMap figures(const PlayerStatistics::Totals &player);

    // For tests: another storage than the engine's.
    void setStorage(Storage *storage) { m_store.set(storage); }

Q_SIGNALS:
    void loadingChanged();
    void loadedChanged();
    void detailChanged();

private:
    Storage *storage() const { return m_store.get(); }

    StoreLink m_store{this};
    QList<PlayerStatistics::Totals> m_players;
    QVariantMap m_detail;
    quint64 m_generation = 0;
    bool m_loading = false;
    bool m_loaded = false;
};
