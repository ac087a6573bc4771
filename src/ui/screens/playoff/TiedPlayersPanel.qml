pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The tied players on a faint panel: the tie line, then one row per player
// with icon, name and game score.
Rectangle {
    id: root
    required property PlayerList players
    // In entry order.
    required property var tiedPlayers
    required property int playoffRound

    implicitHeight: panel.implicitHeight + 40
    radius: 20
    color: Theme.playoffPanel
    border.width: 1
    border.color: Theme.lineOnDark

    ColumnLayout {
        id: panel
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 10
            MaterialIcon {
                icon: Icons.balance
                size: 22
                color: Theme.playoffAccentLight
            }
            Label {
                objectName: "tieLine"
                Layout.fillWidth: true
                text: root.playoffRound > 1 ? "Still tied! Keep playing:" : "Tie! These players continue:"
                color: Theme.playoffPanelTitle
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            objectName: "tiedRows"
            model: root.tiedPlayers
            delegate: TiedRow {}
        }
    }

    component TiedRow: RowLayout {
        id: row
        required property Player modelData
        required property int index
        objectName: "tiedRow" + row.index
        Layout.fillWidth: true
        Layout.topMargin: 10
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Theme.playoffPill
            border.width: 1
            border.color: Theme.playoffAvatarBorder
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.person
                size: 22
                color: Theme.playoffAvatarIcon
            }
        }
        Label {
            objectName: "tiedName"
            Layout.fillWidth: true
            text: row.modelData ? row.modelData.name : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft // right-to-left names too
            color: Theme.onColor
            font.pixelSize: 18
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Pill {
            labelName: "tiedScore"
            minimumWidth: 48
            horizontalPadding: 24
            verticalPadding: 10
            text: row.modelData ? ScoreText.formatScore(row.modelData.score) : ""
            color: Theme.scoreChipOnDark
            border.color: Theme.scoreChipOnDarkBorder
            textColor: Theme.accentOnDark
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }
}
