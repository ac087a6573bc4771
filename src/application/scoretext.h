#pragma once

#include "domain/playerlist.h"

#include <QObject>
#include <QtQmlIntegration>

// How every screen writes a score and a shot's points, as the singleton ScoreText.
class ScoreText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "+3", "0", "-2".
    Q_INVOKABLE QString formatScore(int score) const { return ::formatScore(score); }
    // "+0", "+2", "-4".
    Q_INVOKABLE QString signedPoints(int points) const { return ::signedPoints(points); }
};
