#include "scoringbuttons.h"

#include "domain/playerlist.h"
#include "domain/pointstable.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

struct Look
{
    const char16_t *key;
    quint32 colour; // 0xAARRGGBB
    const char16_t *image;
    quint32 flagColour; // 0: no marker
    int flagSize;
};

constexpr Look looks[] = {
    {u"fairway", 0xFF90A4AE, u"fairway.png", 0, 16},
    {u"bunker", 0xFFFF6F00, u"bunker.png", 0, 16},
    {u"water", 0xFFD32F2F, u"lac.png", 0, 16},
    {u"green_flag", 0xFF00C853, u"green1.png", 0xFF4CAF50, 16},
    {u"green_yellow", 0xFFFFD600, u"green2.png", 0xFFFFEB3B, 24},
    {u"green_orange", 0xFFFF6F00, u"green3.png", 0xFFFF9800, 32},
    {u"green_out", 0xFF78909C, u"green4.png", 0, 16},
    {u"hole_in_one", 0xFFFFD600, u"hole_in_one.png", 0, 16},
};

// A colour as QML reads it: "#AARRGGBB".
QString colourText(quint32 argb)
{
    return u'#' + QString::number(argb, 16).rightJustified(8, u'0').toUpper();
}

} // namespace

QVariantMap ScoringButtons::button(const QString &key) const
{
    const ShotCategory *category = PointsTable::byKey(key);
    const auto look = std::find_if(std::begin(looks), std::end(looks),
                                   [&key](const Look &l) { return key == QStringView(l.key); });
    if (!category || look == std::end(looks))
        return {};
    const int points = category->points;
    // The one subtitle that is not "<points> point(s)".
    const QString subtitle = key == u"green_out"_s
        ? u"outside the circles  \u20131 pt"_s
        : formatScore(points) + (std::abs(points) > 1 ? u" points"_s : u" point"_s);
    return {
        {u"points"_s, points},
        {u"badge"_s, formatScore(points)},
        {u"subtitle"_s, subtitle},
        {u"colour"_s, colourText(look->colour)},
        {u"image"_s, QString::fromUtf16(look->image)},
        {u"flagColour"_s, colourText(look->flagColour)},
        {u"flagSize"_s, look->flagSize},
    };
}
