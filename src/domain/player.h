#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// One recorded shot. `shot` is the player's shot count just after it, which
// with one shot per hole is the 1-based hole number.
struct ShotEntry
{
    QString label;
    int points = 0;
    int shot = 0;

    bool operator==(const ShotEntry &) const = default;
};

// Everything a player holds, as kept for a game in progress.
struct PlayerState
{
    QString name;
    int score = 0;
    int shots = 0;
    QList<ShotEntry> history; // newest first
    int playoffScore = 0;
    int playoffShots = 0;
    QList<ShotEntry> playoffHistory; // newest first

    bool operator==(const PlayerState &) const = default;
};

// One participant of the current game. The same object is shared by every
// screen of that game, so it is never copied.
class Player : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int shots READ shots NOTIFY changed)
    Q_PROPERTY(QVariantList history READ historyForQml NOTIFY changed)
    Q_PROPERTY(int playoffScore READ playoffScore NOTIFY changed)
    Q_PROPERTY(int playoffShots READ playoffShots NOTIFY changed)
    Q_PROPERTY(QVariantList playoffHistory READ playoffHistoryForQml NOTIFY changed)

public:
    explicit Player(const QString &name, QObject *parent = nullptr);
    // A player of a game in progress, as it was kept.
    explicit Player(const PlayerState &state, QObject *parent = nullptr);

    PlayerState state() const;

    QString name() const { return m_name; }
    int score() const { return m_score; }
    int shots() const { return m_shots; }
    // Newest first.
    const QList<ShotEntry> &history() const { return m_history; }
    int playoffScore() const { return m_playoffScore; }
    int playoffShots() const { return m_playoffShots; }
    const QList<ShotEntry> &playoffHistory() const { return m_playoffHistory; }

    void addShot(int points, const QString &label);
    void addPlayoffShot(int points, const QString &label);
    // Starts a new playoff hole: only the latest one is ever kept.
    void resetPlayoff();
    // Replaces the points and label of the game shot numbered `shot`; the
    // score moves by the difference. Returns false when there is no such shot.
    bool correctShot(int shot, int points, const QString &label);

    static QVariantList toVariantList(const QList<ShotEntry> &entries);

Q_SIGNALS:
    void changed();

private:
    QVariantList historyForQml() const { return toVariantList(m_history); }
    QVariantList playoffHistoryForQml() const { return toVariantList(m_playoffHistory); }

    const QString m_name;
    int m_score = 0;
    int m_shots = 0;
    QList<ShotEntry> m_history;
    int m_playoffScore = 0;
    int m_playoffShots = 0;
    QList<ShotEntry> m_playoffHistory;
};
