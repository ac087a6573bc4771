pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One leaderboard position: the row and, when open, the player's shots.
// Everything it shows comes from the leaderboard model.
Column {
    id: entry
    required property GameScreenState screenState
    required property bool isPlayoff
    // The colours of the mode (regular or playoff).
    required property GameScheme scheme
    // Room left for the list's scroll bar.
    required property real scrollSpace
    required property int index
    required property Player player
    required property string name
    required property string scoreText
    required property int holes
    required property bool canOpen
    required property bool inPlayoff
    required property bool open
    required property var shots
    required property int shotCount

    // A tap on a shot line of a regular game: correct entry k (0 is the newest).
    signal correctionRequested(Player player, int k)

    width: ListView.view.width - entry.scrollSpace

    PlainButton {
        id: rowButton
        objectName: "row" + entry.index
        width: entry.width
        height: 48
        text: entry.name
        Accessible.name: entry.name + ", " + entry.scoreText
        focusPolicy: entry.canOpen ? Qt.StrongFocus : Qt.NoFocus
        onClicked: {
            if (entry.canOpen)
                entry.screenState.toggleRow(entry.index);
        }

        background: Rectangle {
            color: entry.inPlayoff ? Theme.rowInPlayoff : (rowButton.visualFocus ? Theme.surfacePressed : Theme.transparent)
            border.width: rowButton.visualFocus ? 1 : 0
            border.color: entry.scheme.chevron
        }
        contentItem: RowLayout {
            spacing: 0
            MaterialIcon {
                Layout.preferredWidth: 40
                icon: entry.index < 3 ? Icons.emojiEvents : Icons.person
                color: entry.index === 0 ? Theme.firstPlace
                     : entry.index === 1 ? Theme.rankSilver
                     : entry.index === 2 ? Theme.rankBronze : Theme.rankOther
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "rowName"
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                    text: entry.name
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft // right-to-left names too
                    font.pixelSize: 16
                    font.bold: true
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "playoffTag"
                    visible: entry.inPlayoff
                    implicitWidth: 54
                    implicitHeight: 16
                    radius: 8
                    color: Theme.playoffTag
                    Text {
                        anchors.centerIn: parent
                        text: "PLAYOFF"
                        font.pixelSize: 9
                        font.bold: true
                        color: Theme.playoffMark
                    }
                }
                Item { Layout.fillWidth: true }
            }
            Text {
                objectName: "rowScore"
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
                text: entry.scoreText
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                objectName: "rowHoles"
                Layout.preferredWidth: 50
                horizontalAlignment: Text.AlignHCenter
                text: entry.holes
                font.pixelSize: 16
                color: Theme.textSecondary
            }
            // The column stays when there is no chevron, so the others keep their places.
            Item {
                objectName: "rowChevron"
                Layout.preferredWidth: 36
                Layout.fillHeight: true
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: entry.canOpen
                    icon: entry.open ? Icons.expandLess : Icons.expandMore
                    color: entry.scheme.chevron
                }
            }
        }
    }

    // The shots, newest first; one line until the footer asks for all.
    Item {
        width: entry.width
        height: visible ? historyBox.height + 6 : 0
        visible: entry.open && entry.shotCount > 0

        Rectangle {
            id: historyBox
            x: 40
            width: parent.width - 40 - 16
            height: historyColumn.implicitHeight
            radius: 8
            color: Theme.historyColumn
            border.width: 1
            border.color: entry.scheme.historyBorder

            Column {
                id: historyColumn
                width: parent.width

                Repeater {
                    model: entry.shots
                    delegate: ShotLine {
                        objectName: "shotLine" + index
                        isPlayoff: entry.isPlayoff
                        player: entry.player
                        onCorrectionRequested: (player, k) => entry.correctionRequested(player, k)
                    }
                }
                PlainButton {
                    id: footer
                    objectName: "historyFooter"
                    readonly property bool showAll: entry.screenState.leaderboard.showAll
                    visible: entry.shotCount >= 2
                    width: parent.width
                    height: visible ? footerRow.implicitHeight + 12 : 0
                    text: footer.showAll ? qsTrId("close")
                                         : "+ " + (entry.shotCount - 1) + " " + qsTrId("hist_col").toLowerCase()
                    Accessible.name: footer.text
                    onClicked: entry.screenState.leaderboard.showAll = !footer.showAll

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        anchors.topMargin: 0
                        radius: 8
                        color: entry.scheme.historyFooter
                        Rectangle {
                            width: parent.width
                            height: 8
                            color: entry.scheme.historyFooter
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: footer.visualFocus ? entry.scheme.historyFooterText : entry.scheme.historyBorder
                        }
                    }
                    Row {
                        id: footerRow
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: footer.showAll ? Icons.expandLess : Icons.expandMore
                            size: 16
                            color: entry.scheme.historyFooterText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: footer.text
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: entry.scheme.historyFooterText
                        }
                    }
                }
            }
        }
    }
}
