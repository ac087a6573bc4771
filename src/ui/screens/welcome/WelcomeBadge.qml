pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// "Trevanto Add-on" on a glass tile at the top right.
Rectangle {
    objectName: "welcomeBadge"
    width: badgeRow.implicitWidth + 24
    height: badgeRow.implicitHeight + 14
    radius: 12
    color: Theme.glass
    border.width: 1
    border.color: Theme.glassBorder

    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: Icons.golfCourse
            size: 18
            color: Theme.accentOnDark
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: "Trevanto"
                color: Theme.accentOnDark
                font.pixelSize: 13
                font.bold: true
            }
            Text {
                text: "Add-on"
                color: Theme.onColorSecondary
                font.pixelSize: 10
            }
        }
    }
}
