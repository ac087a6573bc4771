/*
 * Joins the points of a shot category with a fixed table of looks to give a scoring button
 * everything it displays, and translates between keyboard keys and categories. Both directions of
 * the key mapping rest on the order of PointsTable::categories(): the first category is key 1.
 * Moving a category there therefore moves its shortcut, in categoryForKey() and in the key that
 * button() reports through keyOf().
 */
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

// Found by key, so the order here is free, but each key has to match one in PointsTable or
// button() returns an empty map for it.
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
    // The plural goes by the absolute value: -2 and 2 take "points", while -1, 0 and 1 take
    // "point". The green_out text is fixed and does not follow the table's points.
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
        {u"key"_s, keyOf(key)},
    };
}

QString ScoringButtons::categoryForKey(int key, bool keypad)
{
    // The keypad with Num Lock off, laid out as its digits: 1 End … 8 Up.
    static constexpr int keypadNavigation[] = {Qt::Key_End,  Qt::Key_Down,  Qt::Key_PageDown, Qt::Key_Left,
                                               Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,     Qt::Key_Up};
    // 0 means no match. Digit keys count wherever they are pressed, but End, Left and the like
    // only from the keypad, because elsewhere they are ordinary navigation keys. Left on the
    // keypad is at index 3, so it becomes digit 4 and picks the category at index 3.
    int digit = 0;
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        digit = key - Qt::Key_0;
    } else if (keypad) {
        const auto found = std::find(std::begin(keypadNavigation), std::end(keypadNavigation), key);
        if (found != std::end(keypadNavigation))
            digit = int(found - std::begin(keypadNavigation)) + 1;
    }
    const auto &categories = PointsTable::categories();
    // at() needs a category for each digit up to 8.
    return digit > 0 ? categories.at(std::size_t(digit - 1)).key : QString();
}

// The reverse of categoryForKey(): the position counted from 1, or 0 for an unknown category.
int ScoringButtons::keyOf(const QString &category)
{
    const auto &categories = PointsTable::categories();
    const auto found = std::find_if(categories.cbegin(), categories.cend(),
                                    [&category](const ShotCategory &c) { return c.key == category; });
    return found == categories.cend() ? 0 : int(found - categories.cbegin()) + 1;
}
