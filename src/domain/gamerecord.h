#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

struct ShotCategory;
struct ShotEntry;

// One shot of a finished game as stored. Older or hand-edited records may
// lack any field; a field reads as absent when it is not a number (or, for
// the label, not a text, number or boolean).
struct RecordedShot
{
    QString label;
    std::optional<int> points;
    std::optional<int> hole; // stored as "shot": the player's shot count after it
    bool isPlayoff = false;
    std::optional<int> playoffShot;
    // Stored as something other than an object: shown as a blank row and
    // counted by no statistic.
    bool blank = false;

    // The category of the points, nullptr when they are in none (or absent).
    const ShotCategory *category() const;
    // The category's key, empty when there is none.
    QString categoryKey() const;

    // A shot of the game in progress as written: label, points, shot.
    static RecordedShot of(const ShotEntry &entry);
    nlohmann::ordered_json toJson() const;
    static RecordedShot fromJson(const nlohmann::ordered_json &value);

    bool operator==(const RecordedShot &) const = default;
};

// One player entry of a finished game. `name` is empty for an entry that
// names nobody: the screens show it, the statistics leave it out.
struct PlayerResult
{
    QString name;
    int score = 0;
    int shots = 0;
    QList<RecordedShot> history; // as stored: game shots newest first, then playoff shots

    nlohmann::ordered_json toJson() const;
    // Any object reads; missing or odd members read as empty or 0.
    static PlayerResult fromJson(const nlohmann::ordered_json &object);

    bool operator==(const PlayerResult &) const = default;
};

// One finished game as kept in the history.
struct GameRecord
{
    QString date;
    QString winner;
    int winnerScore = 0;
    int winnerShots = 0;
    QList<PlayerResult> players;
    int durationSeconds = 0;
    bool wonInPlayoff = false;
    int totalRounds = 0;

    // Deeper texts cannot be read.
    static constexpr int maxNesting = 64;

    // Keys in the stored order; dump() of it is the stored text.
    nlohmann::ordered_json toJson() const;
    QString toText() const;
    // Throws GameRecordError (or a JSON error) when the object cannot be read.
    static GameRecord fromJson(const nlohmann::ordered_json &object);
    // Decodes one stored text: it must be a JSON object that fromJson reads.
    static GameRecord fromText(const QString &text);

    // For QML: the eight keys, `players` as a list of maps.
    QVariantMap toVariantMap() const;

    bool operator==(const GameRecord &) const = default;
};

// A game on its way to the store: the text to keep and, when the text reads
// as a game, its record, so that the store need not read the text again.
struct StoredGame
{
    QString text;
    std::optional<GameRecord> record;

    // The text a record is stored as.
    static StoredGame of(GameRecord record);
};

class GameRecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A JSON value as QML sees it. Nesting beyond a sane depth reads as null.
QVariant jsonToVariant(const nlohmann::ordered_json &value);
