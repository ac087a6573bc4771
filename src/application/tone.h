#pragma once

#include <QObject>
#include <QtQmlIntegration>

// What a value means to the eye. The C++ side hands QML a tone; the theme
// turns it into a colour, so that every colour lives in one place.
namespace Tone {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    None, // nothing drawn
    Good,
    Best,
    Neutral,
    Muted,
    Warning,
    Bad,
    // The three circles round the flag on the green, innermost first.
    InnerCircle,
    MiddleCircle,
    OuterCircle,
};
Q_ENUM_NS(Value)

} // namespace Tone
