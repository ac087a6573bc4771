pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// "Back to the Clubhouse": full width, a home icon, dark text on bright green.
AppButton {
    id: root
    objectName: "clubhouseButton"

    implicitHeight: 58
    Accessible.name: root.text

    background: Rectangle {
        radius: 16
        color: root.down ? Qt.darker(Theme.greenBright, 1.15) : Theme.greenBright
        border.width: root.visualFocus ? 3 : 0
        border.color: "white"
    }
    contentItem: Item {
        implicitHeight: 28
        Row {
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.home
                size: 24
                color: Theme.nearBlack
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: Theme.nearBlack
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }
    }
}
