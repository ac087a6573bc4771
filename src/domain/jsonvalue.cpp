/*
 * Reads single JSON values leniently, giving a default where the type does not fit. member()
 * yields a null pointer for a missing key, and intValue and textValue accept that null, so the
 * calls chain without checks between them.
 */
#include "jsonvalue.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

using Json = nlohmann::ordered_json;

namespace JsonValue {

const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int intValue(const Json *value)
{
    if (!value)
        return 0;
    // This also holds for unsigned values, which are told apart first: read as qint64, a huge one
    // could turn negative and end at the wrong limit.
    if (value->is_number_integer()) {
        // Unsigned and 64-bit values beyond int are held at its ends.
        if (value->is_number_unsigned())
            return int(qMin<quint64>(value->get<quint64>(), quint64(std::numeric_limits<int>::max())));
        return int(qBound(qint64(std::numeric_limits<int>::min()), value->get<qint64>(),
                          qint64(std::numeric_limits<int>::max())));
    }
    if (value->is_number_float()) {
        // Converting a double outside int's range is undefined, so bound it first.
        const double cut = std::trunc(value->get<double>());
        // NaN and infinities read as 0, while a finite 1e12 is held at the largest int.
        if (!std::isfinite(cut))
            return 0;
        return int(qBound(double(std::numeric_limits<int>::min()), cut,
                          double(std::numeric_limits<int>::max())));
    }
    return 0;
}

QString textValue(const Json *value)
{
    if (!value)
        return {};
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number() || value->is_boolean())
        return QString::fromStdString(value->dump());
    return {};
}

} // namespace JsonValue
