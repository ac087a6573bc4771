pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The fair-play warning's emblem: a glowing orange disc with a golf icon and a
// small flag badge at its lower right.
Item {
    id: root
    implicitWidth: 90
    implicitHeight: 90

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: 45
        verticalRadius: 45
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.withAlpha(Theme.fairPlayGlow, 50) }
            GradientStop { position: 1.0; color: Theme.transparent }
        }
    }
    RectangularGlow {
        anchors.fill: emblemCircle
        anchors.margins: -3
        glowRadius: 14
        spread: 0.2
        cornerRadius: 35 + 3 + 14
        color: Theme.withAlpha(Theme.fairPlayGlow, 100)
    }
    Rectangle {
        id: emblemCircle
        anchors.centerIn: parent
        width: 70
        height: 70
        radius: 35
        visible: false
    }
    LinearGradient {
        anchors.fill: emblemCircle
        source: emblemCircle
        start: Qt.point(0, 0)
        end: Qt.point(70, 70)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.fairPlayEmblemStart }
            GradientStop { position: 1.0; color: Theme.fairPlayEmblemEnd }
        }
    }
    MaterialIcon {
        anchors.centerIn: parent
        icon: Icons.sportsGolf
        size: 36
        color: Theme.onColor
    }
    Rectangle {
        x: parent.width - 10 - width
        y: parent.height - 2 - height
        width: 24
        height: 24
        radius: 12
        color: Theme.fairPlayFlagDisc
        border.width: 2
        border.color: Theme.fairPlayCardEnd
        MaterialIcon {
            anchors.centerIn: parent
            icon: Icons.flag
            size: 13
            color: Theme.textPrimary
        }
    }
}
