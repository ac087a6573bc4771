pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The welcome title as the graphical effects draw it: what the pictures
// rendered from this folder must reproduce (tests/qml/tst_startup.qml).
ColumnLayout {
    spacing: 0

    Item {
        objectName: "welcomeDisc"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100

        RectangularGlow {
            anchors.centerIn: parent
            width: 120
            height: 120
            glowRadius: 20
            spread: 0.2
            cornerRadius: width / 2 + glowRadius
            color: Theme.welcomeDiscGlow
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.welcomeDisc
        }
        MaterialIcon {
            anchors.centerIn: parent
            icon: Icons.golfCourse
            size: 54
            color: Theme.onColor
        }
    }

    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 20
        text: "Marrowby"
        color: Theme.onColor
        font.pixelSize: 48
        font.weight: Font.Black
        layer.enabled: true
        layer.effect: DropShadow {
            verticalOffset: 3
            radius: 10
            samples: 21
            color: Theme.titleShadow
        }
    }
    Text {
        objectName: "welcomeSubtitle"
        Layout.alignment: Qt.AlignHCenter
        text: "SCORE TRACKER"
        color: Theme.accentOnDark
        font.pixelSize: 13
        font.letterSpacing: 5
        font.weight: Font.Medium
    }
}
