pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The live leaderboard under the scoring buttons: its band, column headings
// and one entry per position of the screen's leaderboard model.
ColumnLayout {
    id: root
    required property GameScreenState screenState
    required property bool isPlayoff
    // The colours of the mode (regular or playoff).
    required property GameScheme scheme

    // A tap on a shot line of a regular game: correct entry k (0 is the newest).
    signal correctionRequested(Player player, int k)

    // A list longer than its space gets a scroll bar beside the columns, not over HIST.
    readonly property real scrollSpace: leaderboardBar.size < 1 ? leaderboardBar.width : 0

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: leaderboardTitle.implicitHeight + 16
        color: Theme.info
        Text {
            id: leaderboardTitle
            anchors.centerIn: parent
            text: qsTrId("leaderboard")
            color: Theme.onColor
            font.pixelSize: 16
            font.bold: true
        }
    }

    // Sized by hand: the columns end where the rows end, left of a scroll bar.
    Item {
        Layout.fillWidth: true
        implicitHeight: headings.implicitHeight + 12
        RowLayout {
            id: headings
            objectName: "leaderboardHeadings"
            y: 6
            width: parent.width - root.scrollSpace
            spacing: 0
            Item { implicitWidth: 40 }
            Label {
                objectName: "playerHeading"
                Layout.fillWidth: true
                text: qsTrId("player_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "scoreHeading"
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("score_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "holeHeading"
                Layout.preferredWidth: 50
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("hole_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "histHeading"
                Layout.preferredWidth: 36
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("hist_col")
                font.bold: true
                font.pixelSize: 11
            }
        }
    }

    ListView {
        id: leaderboard
        objectName: "leaderboard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: root.screenState.leaderboard
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            id: leaderboardBar
            objectName: "leaderboardScrollBar"
        }
        delegate: LeaderboardEntry {
            screenState: root.screenState
            isPlayoff: root.isPlayoff
            scheme: root.scheme
            scrollSpace: root.scrollSpace
            onCorrectionRequested: (player, k) => root.correctionRequested(player, k)
        }
    }
}
