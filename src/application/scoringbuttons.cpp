#include "scoringbuttons.h"

#include "application/tone.h"

#include "domain/playerlist.h"
#include "domain/pointstable.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

struct Look
{
    const char16_t *key;
    Tone::Value tone;
    const char16_t *image;
    Tone::Value flagTone; // None: no marker
    int flagSize;
};

constexpr Look looks[] = {
    {u"fairway", Tone::Neutral, u"fairway.png", Tone::None, 16},
    {u"bunker", Tone::Warning, u"bunker.png", Tone::None, 16},
    {u"water", Tone::Bad, u"lac.png", Tone::None, 16},
    {u"green_flag", Tone::Good, u"green1.png", Tone::InnerCircle, 16},
    {u"green_yellow", Tone::Best, u"green2.png", Tone::MiddleCircle, 24},
    {u"green_orange", Tone::Warning, u"green3.png", Tone::OuterCircle, 32},
    {u"green_out", Tone::Muted, u"green4.png", Tone::None, 16},
    {u"hole_in_one", Tone::Best, u"hole_in_one.png", Tone::None, 16},
};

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
        {u"tone"_s, int(look->tone)},
        {u"image"_s, QString::fromUtf16(look->image)},
        {u"flagTone"_s, int(look->flagTone)},
        {u"flagSize"_s, look->flagSize},
    };
}
