#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration>

// What the scoring buttons show for each category of the points table: the
// category's points, the badge and subtitle written from them, its tone, the
// picture and the flag-circle marker. The screens hold no point value of their
// own: a press hands the engine the category, and the engine gives the points.
class ScoringButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Keys: points, badge, subtitle, tone, image, flagTone, flagSize, key
    // (tones are Tone::Value numbers; key the digit that records it).
    // An unknown key gives an empty map.
    Q_INVOKABLE QVariantMap button(const QString &key) const;

    // The category a key records: the digits 1 to 8, best first as the points
    // table runs, on the top row or the keypad; with Num Lock off the keypad's
    // End, Down, Page Down, Left, Clear, Right, Home and Up stand for them.
    // Empty for any other key. `key` is a Qt::Key.
    Q_INVOKABLE static QString categoryForKey(int key, bool keypad);
    // The digit that records `category`, 0 for none.
    Q_INVOKABLE static int keyOf(const QString &category);
};
