pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The body without cards: the spinner while a load runs, else the empty text.
Item {
    id: root
    required property AppLocalizations l10n
    required property bool loading
    required property bool empty

    BusyIndicator {
        objectName: "historyBusy"
        anchors.centerIn: parent
        running: root.loading
        visible: root.loading
        Material.accent: "#FF388E3C"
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
            color: "#FFA5D6A7"
        }
        Label {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.l10n.t("no_game")
            color: "#FF81C784"
            font.pixelSize: 20
            font.weight: Font.Medium
        }
    }
}
