/*
 * Turns finished games into JSON text and back, and into variants for QML. Writing runs downwards:
 * GameRecord::toText dumps toJson, which asks each PlayerResult and each RecordedShot for its own
 * JSON. Reading takes the same path from fromText, strict at the top and lenient below: a wrongly
 * typed field of the record throws GameRecordError, while odd members of a player or shot read as
 * empty, zero or absent. Keys appear in the text in the order they are assigned, because
 * ordered_json keeps insertion order.
 */
#include "gamerecord.h"

#include "jsonvalue.h"
#include "player.h"
#include "pointstable.h"

#include <QVariantList>


using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Treats a JSON null like a missing key, so callers see one absent case. The pointer leads into
// `object` and is valid only while that value lives.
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

// Absent reads as 0, a non-number throws. Fractions pass the check and are cut by intValue, so
// 12.9 reads as 12.
int readNumber(const Json &object, const char *key)
{
    const Json *value = field(object, key);
    if (!value)
        return 0;
    if (!value->is_number())
        throw GameRecordError(std::string(key) + " is not a number");
    return JsonValue::intValue(value);
}

// The lenient counterpart of readNumber: a missing or wrongly typed value gives nullopt, so a shot
// worth 0 points stays distinct from one without points.
std::optional<int> numberOf(const Json &object, const char *key)
{
    const Json *value = JsonValue::member(object, key);
    if (!value || !value->is_number())
        return std::nullopt;
    return JsonValue::intValue(value);
}

QVariant toVariant(const Json &value, int depth)
{
    // The outermost value has depth 0 and each array or object adds 1, so values at depth 64 still
    // convert and deeper ones become null. This bounds the recursion also for values that did not
    // come through fromText.
    if (depth > GameRecord::maxNesting)
        return QVariant();
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        // Signed and unsigned integers keep separate 64-bit types, so a value above the qint64
        // range does not turn negative.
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

const ShotCategory *RecordedShot::category() const
{
    return points ? PointsTable::byPoints(*points) : nullptr;
}

QString RecordedShot::categoryKey() const
{
    const ShotCategory *found = category();
    return found ? found->key : QString();
}

// Leaves isPlayoff, playoffShot and blank at their defaults, so toJson writes just label, points
// and shot.
RecordedShot RecordedShot::of(const ShotEntry &entry)
{
    RecordedShot shot;
    shot.label = entry.label;
    shot.points = entry.points;
    shot.hole = entry.shot;
    return shot;
}

nlohmann::ordered_json RecordedShot::toJson() const
{
    // Written as JSON null, which fromJson reads as blank again, so the row keeps its place in the
    // history. Whatever non-object stood there before is not kept.
    if (blank)
        return nullptr;
    Json object = Json::object();
    object["label"] = label.toStdString();
    // Optional members are written only when present, so a record that lacked them gains no
    // invented zeros when written again.
    if (points)
        object["points"] = *points;
    if (hole)
        object["shot"] = *hole;
    if (isPlayoff)
        object["isPlayoff"] = true;
    if (playoffShot)
        object["playoffShot"] = *playoffShot;
    return object;
}

RecordedShot RecordedShot::fromJson(const nlohmann::ordered_json &value)
{
    RecordedShot shot;
    if (!value.is_object()) {
        shot.blank = true;
        return shot;
    }
    shot.label = JsonValue::textValue(JsonValue::member(value, "label"));
    shot.points = numberOf(value, "points");
    shot.hole = numberOf(value, "shot");
    const Json *playoff = JsonValue::member(value, "isPlayoff");
    // Only a JSON true counts; a 1 or the text "true" reads as false.
    shot.isPlayoff = playoff && playoff->is_boolean() && playoff->get<bool>();
    shot.playoffShot = numberOf(value, "playoffShot");
    return shot;
}

nlohmann::ordered_json PlayerResult::toJson() const
{
    Json shots = Json::array();
    for (const RecordedShot &shot : history)
        shots.push_back(shot.toJson());
    Json object = Json::object();
    object["name"] = name.toStdString();
    object["score"] = score;
    // `this->` is needed because the local array `shots` hides the member of the same name.
    object["shots"] = this->shots;
    object["history"] = std::move(shots);
    return object;
}

PlayerResult PlayerResult::fromJson(const nlohmann::ordered_json &object)
{
    PlayerResult player;
    player.name = JsonValue::textValue(JsonValue::member(object, "name"));
    player.score = JsonValue::intValue(JsonValue::member(object, "score"));
    player.shots = JsonValue::intValue(JsonValue::member(object, "shots"));
    if (const Json *history = JsonValue::member(object, "history"); history && history->is_array()) {
        player.history.reserve(qsizetype(history->size()));
        for (const Json &shot : *history)
            player.history.append(RecordedShot::fromJson(shot));
    }
    return player;
}

nlohmann::ordered_json GameRecord::toJson() const
{
    Json list = Json::array();
    for (const PlayerResult &player : players)
        list.push_back(player.toJson());
    Json object = Json::object();
    object["date"] = date.toStdString();
    object["winner"] = winner.toStdString();
    object["winnerScore"] = winnerScore;
    object["winnerShots"] = winnerShots;
    object["players"] = std::move(list);
    object["durationSeconds"] = durationSeconds;
    object["wonInPlayoff"] = wonInPlayoff;
    object["totalRounds"] = totalRounds;
    return object;
}

QString GameRecord::toText() const
{
    return QString::fromStdString(toJson().dump());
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
    const Json *players = field(object, "players");
    if (!players || !players->is_array())
        throw GameRecordError("players is not a list");
    // PlayerResult::fromJson would read a non-object as a nameless player with zeros, so such
    // entries are turned down here first.
    for (const Json &entry : *players) {
        if (!entry.is_object())
            throw GameRecordError("a player entry is not an object");
    }
    record.players.reserve(qsizetype(players->size()));
    for (const Json &entry : *players)
        record.players.append(PlayerResult::fromJson(entry));
    record.durationSeconds = readNumber(object, "durationSeconds");
    // Absent or null keeps the default false; a 0 or 1 in its place throws.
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
        // The parser calls this while it reads, so throwing here stops it before a deeper tree is
        // built.
        if (depth > maxNesting)
            throw GameRecordError("nested too deeply");
        return true;
    };
    return fromJson(Json::parse(text.toStdString(), limitDepth));
}

QVariantMap GameRecord::toVariantMap() const
{
    return {{u"date"_s, date},
            {u"winner"_s, winner},
            {u"winnerScore"_s, winnerScore},
            {u"winnerShots"_s, winnerShots},
            {u"players"_s, jsonToVariant(toJson()["players"])},
            {u"durationSeconds"_s, durationSeconds},
            {u"wonInPlayoff"_s, wonInPlayoff},
            {u"totalRounds"_s, totalRounds}};
}

StoredGame StoredGame::of(GameRecord record)
{
    StoredGame game;
    // The text must be made before the move, which may leave `record` without its contents.
    game.text = record.toText();
    game.record = std::move(record);
    return game;
}
