pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The playoff screen's badge: a glowing deep-orange disc holding a golf icon.
Item {
    implicitWidth: 90
    implicitHeight: 90
    RectangularGlow {
        anchors.fill: badge
        glowRadius: 18
        spread: 0.15
        cornerRadius: 45 + glowRadius
        color: Theme.playoffBadgeGlow
    }
    Rectangle {
        id: badge
        anchors.fill: parent
        radius: 45
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: 90
                height: 90
                radius: 45
            }
        }
        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.playoffBadgeStart }
                GradientStop { position: 1.0; color: Theme.playoffBadgeEnd }
            }
        }
    }
    MaterialIcon {
        anchors.centerIn: parent
        icon: Icons.sportsGolf
        size: 48
        color: Theme.onColor
    }
}
