pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One player of a card's leaderboard: rank mark, name, holes and score; a
// player with shots opens them.
AppItemDelegate {
    id: root
    objectName: "playerRow"
    required property var modelData
    required property int index
    // No divider under the last row.
    required property bool last
    readonly property var look: HistoryFormat.rankIconData(root.index)
    readonly property bool hasShots: root.modelData.hasShots

    // One of the rows asked for this player's shots.
    signal chosen(int playerIndex)
    signal focused(Item row)

    enabled: root.hasShots
    hoverEnabled: root.hasShots
    focusPolicy: root.hasShots ? Qt.StrongFocus : Qt.NoFocus
    topPadding: 12
    bottomPadding: 12
    leftPadding: 14
    rightPadding: 12
    text: root.modelData.name
    Accessible.name: root.text
    onClicked: root.chosen(root.index)
    onActiveFocusChanged: if (activeFocus) root.focused(root)

    background: Rectangle {
        radius: 14
        color: root.down ? Theme.playerRowPressed : root.hovered || root.visualFocus ? Theme.playerRowHover : Theme.transparent
        Rectangle {
            visible: !root.last
            x: 52
            width: parent.width - 52
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.primarySoft
        }
    }
    contentItem: RowLayout {
        spacing: 10
        MaterialIcon {
            icon: root.look.icon === "trophy" ? Icons.emojiEvents : Icons.personOutline
            size: 24
            color: Theme.recordRankColor(root.look.place)
        }
        Label {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft // right-to-left names too
            color: Theme.titleOnLight
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
        }
        HoleChip {
            text: HistoryFormat.holeCountText(root.modelData.shots, qsTrId("hole_col"), qsTrId("holes_col"))
        }
        Label {
            objectName: "rowScore"
            text: ScoreText.formatScore(root.modelData.score)
            color: Theme.recordToneColor(HistoryFormat.scoreTone(root.modelData.score))
            font.pixelSize: 18
            font.bold: true
        }
        MaterialIcon {
            visible: root.hasShots
            icon: Icons.chevronRight
            size: 18
            color: Theme.chevronSoft
        }
    }

    // The player's hole count.
    component HoleChip: Rectangle {
        id: chip
        property string text

        implicitWidth: chipText.implicitWidth + 16
        implicitHeight: chipText.implicitHeight + 6
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.primaryContainerBorder
        Label {
            id: chipText
            anchors.centerIn: parent
            text: chip.text
            color: Theme.primary
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
}
