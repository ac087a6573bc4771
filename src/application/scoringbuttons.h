#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration>

// What the scoring buttons show for each category of the points table: the
// points a press records, the badge and subtitle written from them, the
// category's tone, the picture and the flag-circle marker. The screens hold
// no point value of their own.
class ScoringButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Keys: points, badge, subtitle, tone, image, flagTone, flagSize
    // (tones are Tone::Value numbers).
    // An unknown key gives an empty map.
    Q_INVOKABLE QVariantMap button(const QString &key) const;
};
