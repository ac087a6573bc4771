#pragma once

#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <stdexcept>

// One finished game as kept in the history. Player entries are kept as the
// JSON objects they were stored as; only the history screens look inside.
struct GameRecord
{
    QString date;
    QString winner;
    int winnerScore = 0;
    int winnerShots = 0;
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    int durationSeconds = 0;
    bool wonInPlayoff = false;
    int totalRounds = 0;

    // Deeper texts cannot be read.
    static constexpr int maxNesting = 64;

    // Keys in the stored order; dump() of it is the stored text.
    nlohmann::ordered_json toJson() const;
    // Throws GameRecordError (or a JSON error) when the object cannot be read.
    static GameRecord fromJson(const nlohmann::ordered_json &object);
    // Decodes one stored text: it must be a JSON object that fromJson reads.
    static GameRecord fromText(const QString &text);

    // For QML: the eight keys, `players` as a list of maps.
    QVariantMap toVariantMap() const;
};

class GameRecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A JSON value as QML sees it. Nesting beyond a sane depth reads as null.
QVariant jsonToVariant(const nlohmann::ordered_json &value);
