pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// A rounded box filled with a top-left to bottom-right gradient.
Item {
    id: box
    property color startColor
    property color endColor
    property real radius
    property color borderColor: Theme.transparent
    property real borderWidth: 1

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: box.radius
        visible: false
    }
    LinearGradient {
        anchors.fill: parent
        source: shape
        start: Qt.point(0, 0)
        end: Qt.point(box.width, box.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: box.startColor }
            GradientStop { position: 1.0; color: box.endColor }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: box.radius
        color: Theme.transparent
        border.width: box.borderWidth
        border.color: box.borderColor
    }
}
