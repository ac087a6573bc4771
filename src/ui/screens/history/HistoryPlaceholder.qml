pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The body without cards: the spinner while a load runs, else the empty text.
Item {
    id: root
    required property bool loading
    required property bool empty

    BusyIndicator {
        objectName: "historyBusy"
        anchors.centerIn: parent
        running: root.loading
        visible: root.loading
        Material.accent: Theme.primary
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        visible: !root.loading && root.empty
        spacing: 16
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: Icons.golfCourse
            size: 80
            color: Theme.historyEmptyIcon
        }
        Label {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("no_game")
            color: Theme.historyEmptyText
            font.pixelSize: 20
            font.weight: Font.Medium
        }
    }
}
