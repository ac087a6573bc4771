/*
 * Holds the fixed table of shot categories, built on first use, and searches it by points or key.
 * Returned pointers lead into that static table, so callers must not delete them.
 */
#include "pointstable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PointsTable {

const std::array<ShotCategory, 8> &categories()
{
    // No point value occurs twice, so byPoints is unambiguous. Statistics count by position, so
    // reordering rows also reorders their counters.
    static const std::array<ShotCategory, 8> table = {{
        {u"hole_in_one"_s, -8},
        {u"green_flag"_s, -4},
        {u"green_yellow"_s, -3},
        {u"green_orange"_s, -2},
        {u"green_out"_s, -1},
        {u"fairway"_s, 0},
        {u"bunker"_s, 1},
        {u"water"_s, 2},
    }};
    return table;
}

const ShotCategory *byPoints(int points)
{
    const auto &table = categories();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [points](const ShotCategory &c) { return c.points == points; });
    return it != table.end() ? &*it : nullptr;
}

const ShotCategory *byKey(const QString &key)
{
    const auto &table = categories();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&key](const ShotCategory &c) { return c.key == key; });
    return it != table.end() ? &*it : nullptr;
}

} // namespace PointsTable
