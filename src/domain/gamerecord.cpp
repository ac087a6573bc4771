/*
 * Converts a finished game between GameRecord, its JSON object and the map that QML reads. Stored
 * text enters through fromText, which parses it under a depth limit and hands the result to
 * fromJson, where a value of the wrong type throws. On the way out, toJson fixes the key order of
 * the stored text, while toVariantMap turns the player entries into nested lists and maps. Those
 * entries pass through as raw JSON: reading only makes sure that they are objects.
 */
#include "gamerecord.h"

#include "jsonvalue.h"

#include <QVariantList>


using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A key holding JSON null counts as absent, so callers need a single test. The pointer leads into
// `object` and is valid only while that stays alive and unchanged.
const Json *field(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

QString readText(const Json &object, const char *key)
{
    const Json *value = field(object, key);
    if (!value)
        return QString();
    if (!value->is_string())
        throw GameRecordError(std::string(key) + " is not a string");
    return QString::fromStdString(value->get_ref<const std::string &>());
}

// Absent gives 0 and a non-number throws, but an odd number does not: 3.7 reads as 3, and
// 3000000000 is held at 2147483647.
int readNumber(const Json &object, const char *key)
{
    const Json *value = field(object, key);
    if (!value)
        return 0;
    if (!value->is_number())
        throw GameRecordError(std::string(key) + " is not a number");
    return JsonValue::intValue(value);
}

QVariant toVariant(const Json &value, int depth)
{
    // Depth 64 is still converted. A list at that depth keeps its length, but its elements, at
    // depth 65, become invalid variants, which bounds the recursion.
    if (depth > GameRecord::maxNesting)
        return QVariant();
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        // The cast picks QVariant's long long constructor; where int64_t is plain long, the call
        // would be ambiguous without it.
        return qint64(value.get<Json::number_integer_t>());
    case Json::value_t::number_unsigned:
        return quint64(value.get<Json::number_unsigned_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json &element : value)
            list.append(toVariant(element, depth + 1));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto &[key, element] : value.items())
            map.insert(QString::fromStdString(key), toVariant(element, depth + 1));
        return map;
    }
    default:
        return QVariant();
    }
}

} // namespace

QVariant jsonToVariant(const nlohmann::ordered_json &value)
{
    return toVariant(value, 0);
}

nlohmann::ordered_json GameRecord::toJson() const
{
    Json object = Json::object();
    // ordered_json keeps insertion order, so moving one of these assignments changes the stored
    // text.
    object["date"] = date.toStdString();
    object["winner"] = winner.toStdString();
    object["winnerScore"] = winnerScore;
    object["winnerShots"] = winnerShots;
    object["players"] = players;
    object["durationSeconds"] = durationSeconds;
    object["wonInPlayoff"] = wonInPlayoff;
    object["totalRounds"] = totalRounds;
    return object;
}

GameRecord GameRecord::fromJson(const nlohmann::ordered_json &object)
{
    if (!object.is_object())
        throw GameRecordError("not a JSON object");
    GameRecord record;
    record.date = readText(object, "date");
    record.winner = readText(object, "winner");
    record.winnerScore = readNumber(object, "winnerScore");
    record.winnerShots = readNumber(object, "winnerShots");
    // The one required key: absent, null or another type throws, while an empty list passes. The
    // other keys fall back to empty text, 0 or false.
    const Json *players = field(object, "players");
    if (!players || !players->is_array())
        throw GameRecordError("players is not a list");
    for (const Json &entry : *players) {
        if (!entry.is_object())
            throw GameRecordError("a player entry is not an object");
    }
    record.players = *players;
    record.durationSeconds = readNumber(object, "durationSeconds");
    if (const Json *won = field(object, "wonInPlayoff")) {
        if (!won->is_boolean())
            throw GameRecordError("wonInPlayoff is not a boolean");
        record.wonInPlayoff = won->get<bool>();
    }
    record.totalRounds = readNumber(object, "totalRounds");
    return record;
}

GameRecord GameRecord::fromText(const QString &text)
{
    // Copying and writing JSON recurse, so a garbled text nested thousands of
    // levels deep would overflow the stack; a real record is five levels deep.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json &) {
        // The parser calls this while it reads, so a text that is too deep is given up before its
        // whole tree exists. Returning true keeps the value.
        if (depth > maxNesting)
            throw GameRecordError("nested too deeply");
        return true;
    };
    // Malformed text throws the JSON library's own parse error, not a GameRecordError, so a caller
    // has to catch both.
    return fromJson(Json::parse(text.toStdString(), limitDepth));
}

QVariantMap GameRecord::toVariantMap() const
{
    return {{u"date"_s, date},
            {u"winner"_s, winner},
            {u"winnerScore"_s, winnerScore},
            {u"winnerShots"_s, winnerShots},
            {u"players"_s, jsonToVariant(players)},
            {u"durationSeconds"_s, durationSeconds},
            {u"wonInPlayoff"_s, wonInPlayoff},
            {u"totalRounds"_s, totalRounds}};
}
