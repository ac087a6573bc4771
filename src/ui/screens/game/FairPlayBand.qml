pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// The fair-play warning's title band: a pulsing warning icon beside the title,
// on an orange gradient with rounded upper corners.
Item {
    id: root
    required property string title
    // The widest the title may be before it wraps.
    required property real titleWidth
    // The warning icon pulses while this holds (and the window shows it).
    required property bool pulsing

    implicitHeight: bandRow.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 27
        gradient: bandGradient
    }
    // Square lower corners.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height / 2
        gradient: bandGradient
    }
    Gradient {
        id: bandGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Theme.fairPlayBandStart }
        GradientStop { position: 1.0; color: Theme.fairPlayBandEnd }
    }
    Row {
        id: bandRow
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            id: pulsingIcon
            objectName: "pulsingIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: Theme.fairPlayIconDisc
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.warning
                size: 22
                color: Theme.onColor
            }
            // Rests while the window is hidden or minimised.
            ShownOnTop {
                id: iconShown
                screen: pulsingIcon
            }
            SequentialAnimation on scale {
                id: iconPulse
                running: root.pulsing
                paused: iconPulse.running && !iconShown.running
                loops: Animation.Infinite
                NumberAnimation { from: 1.0; to: 1.12; duration: 1400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
                NumberAnimation { from: 1.12; to: 1.0; duration: 1400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.titleWidth)
            text: root.title
            font.capitalization: Font.AllUppercase
            font.pixelSize: 16
            font.weight: Font.Black
            font.letterSpacing: 2.0
            color: Theme.onColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
