#pragma once

#include <QString>

#include <array>

// One of the eight places a shot can come to rest. The key doubles as the
// text key of its label.
struct ShotCategory
{
    QString key;
    int points;
};

namespace PointsTable {

// Best to worst; the correction dialog lists them in this order.
const std::array<ShotCategory, 8> &categories();

// The category worth `points`, or nullptr when no category has that value.
const ShotCategory *byPoints(int points);
const ShotCategory *byKey(const QString &key);

} // namespace PointsTable
