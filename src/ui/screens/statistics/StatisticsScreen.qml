pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// Who is the best of the group: one row per player of the stored games, best
// first; a row opens the player's detail with the total of each game over
// time and where their shots came to rest.
Page {
    id: root
    objectName: "statisticsScreen"
    required property LanguageProvider provider
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("stats_title")
    readonly property StatisticsModel statisticsModel: players

    // byKeyboard: the control that takes the focus below shows it.
    signal backRequested(bool byKeyboard)

    Keys.onEscapePressed: root.backRequested(true)

    function _openDetail(row: int, byKeyboard: bool) {
        players.openDetail(row);
        detailSheet.show(root.Window.activeFocusItem, byKeyboard);
    }

    StatisticsModel {
        id: players
    }
    Component.onCompleted: players.load()

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: ToolBar {
        Material.foreground: Theme.onColor
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconToolButton {
                id: backButton
                objectName: "backButton"
                text: qsTrId("back")
                glyph: Icons.arrowBack
                focus: true
                // Reached by the keyboard unless a click gave it the focus.
                onClicked: root.backRequested(backButton.focusReason !== Qt.MouseFocusReason)
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("stats_title")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
                verticalAlignment: Qt.AlignVCenter
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: players.loading && !players.loaded
        visible: running
    }

    ColumnLayout {
        objectName: "statisticsEmpty"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: players.loaded && list.count === 0
        spacing: 12
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: Icons.emojiEvents
            size: 64
            color: Theme.primaryLight
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("stats_empty")
            font.pixelSize: 16
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ListView {
        id: list
        objectName: "statisticsList"
        anchors.fill: parent
        topMargin: 12
        bottomMargin: 12
        spacing: 10
        clip: true
        model: players
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("stats_title")
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: PlayerStatsRow {
            id: row
            width: ListView.view.width - 24
            x: 12
            onDetailRequested: byKeyboard => root._openDetail(row.index, byKeyboard)
        }
    }

    StatisticsDetail {
        id: detailSheet
        detail: players.detail
        width: root.width
        maxHeight: root.height * 0.88
    }
}
