pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The green grid's way back to the main grid.
PlainButton {
    id: root
    Accessible.name: root.text

    background: Item {
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            glowRadius: 5
            cornerRadius: 14 + 5
            color: Theme.gridBackGlow
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.surface
            border.width: root.visualFocus ? 3 : 1.5
            border.color: root.visualFocus ? Theme.primaryStrong : Theme.primarySoftBorder
        }
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 16
                color: Theme.primaryStrong
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: Icons.arrowBack
                    size: 18
                    color: Theme.onColor
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text.toUpperCase()
                color: Theme.primaryStrong
                font.pixelSize: 14
                font.weight: Font.ExtraBold
                font.letterSpacing: 1.5
            }
        }
    }
}
