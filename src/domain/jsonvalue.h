#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// Values of a stored game as the rules and the screens read them, whatever
// an older or hand-edited record holds.
namespace JsonValue {

// The member of an object, or null when absent or when this is no object.
const nlohmann::ordered_json *member(const nlohmann::ordered_json &object, const char *key);
// Numbers cut toward zero and held within int, anything else 0.
int intValue(const nlohmann::ordered_json *value);
// Texts as stored, numbers and booleans as written, anything else "".
QString textValue(const nlohmann::ordered_json *value);

} // namespace JsonValue
