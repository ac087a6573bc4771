pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// One podium place: icon, name, score and the numbered column.
ColumnLayout {
    id: root
    required property var modelData
    required property int index
    required property WinnerBoard board
    readonly property Player player: root.modelData.player
    readonly property int rank: root.modelData.rank
    readonly property int columnHeight: root.modelData.height
    readonly property color rankColor: Theme.podiumRank[root.rank]
    // The column's fill: the rank colour at alpha 217.
    readonly property color columnColor: Theme.podiumColumn[root.rank]

    objectName: "podiumBlock" + root.index
    Layout.alignment: Qt.AlignBottom
    Layout.preferredWidth: 104
    spacing: 2
    // Screen readers get the place with it, as the numbered column shows it;
    // the blocks stand second, first, third.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.player ? (root.rank + 1) + ". " + root.player.name + ", "
                                   + ScoreText.formatScore(root.player.score) : ""

    MaterialIcon {
        Layout.alignment: Qt.AlignHCenter
        icon: [Icons.emojiEvents, Icons.workspacePremium, Icons.militaryTech][root.rank]
        size: [28, 22, 20][root.rank]
        color: root.rankColor
    }
    Label {
        objectName: "podiumName"
        Accessible.ignored: true
        Layout.fillWidth: true
        text: root.player ? root.board.podiumName(root.player.name) : ""
        textFormat: Text.PlainText
        color: Theme.onColor
        font.pixelSize: root.rank === 0 ? 13 : 11
        font.weight: root.rank === 0 ? Font.Bold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    Label {
        objectName: "podiumScore"
        Accessible.ignored: true
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 6
        text: root.player ? ScoreText.formatScore(root.player.score) : ""
        color: root.rankColor
        font.pixelSize: root.rank === 0 ? 15 : 12
        font.weight: Font.Bold
    }
    Item {
        objectName: "podiumColumn"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 72
        implicitHeight: root.columnHeight

        // Drawn once and reused on the pulse's frames.
        RectangularGlow {
            anchors.fill: parent
            cached: true
            glowRadius: 10
            spread: 0.1
            cornerRadius: 8 + glowRadius
            color: root.rankColor
            opacity: 0.35
        }
        // Rounded top corners only: the lower rounding is cut off.
        Item {
            anchors.fill: parent
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height + 8
                radius: 8
                color: root.columnColor
            }
        }
        Text {
            anchors.centerIn: parent
            text: String(root.rank + 1)
            color: root.rank === 0 ? Theme.textPrimary : Theme.onColor
            font.pixelSize: 22
            font.weight: Font.Black
        }
    }
}
