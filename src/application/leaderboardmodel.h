#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration>

class GameEngine;
class Player;

// The game screen's leaderboard: one row per position of the engine's
// sorted players, with everything a row shows, and the open row's shots. It
// follows the engine's state and the open row by itself and tells the view
// which rows changed, so nothing repaints by hand.
// A row is a position, not a player: when the order changes the rows keep
// their places and show other players.
class LeaderboardModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read through GameScreenState.leaderboard")
    // Whether the open row lists every shot or only the newest. Any change of
    // the engine's state returns it to the newest shot only.
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)

public:
    enum Role {
        PlayerRole = Qt::UserRole + 1,
        NameRole,
        ScoreTextRole,
        HolesRole,
        CanOpenRole,
        InPlayoffRole,
        OpenRole,
        // The shots of the open column, newest first; each has label, points, shot and pointsText.
        ShotsRole,
        ShotCountRole,
    };

    explicit LeaderboardModel(QObject *parent = nullptr);

    void setEngine(GameEngine *engine);
    // The position whose shots show; -1 for none.
    void setOpenRow(int position);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showAll() const { return m_showAll; }
    void setShowAll(bool all);

    // Reads the engine again and signals the rows that changed.
    void refresh();

Q_SIGNALS:
    void showAllChanged();

private:
    struct Row
    {
        QPointer<Player> player;
        QString name;
        QString scoreText;
        int holes = 0;
        bool canOpen = false;
        bool inPlayoff = false;
        bool open = false;
        QVariantList shots;

        bool operator==(const Row &other) const
        {
            return player == other.player && name == other.name && scoreText == other.scoreText
                && holes == other.holes && canOpen == other.canOpen && inPlayoff == other.inPlayoff
                && open == other.open && shots == other.shots;
        }
    };
    Row rowFor(Player *player, int position) const;

    QPointer<GameEngine> m_engine;
    int m_openRow = -1;
    QList<Row> m_rows;
    bool m_showAll = false;
};
