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
    required property AppLocalizations l10n
    required property bool isPlayoff
    // The scheme colours of the mode (regular or playoff).
    required property color chevronColor
    required property color borderColor
    required property color footerColor
    required property color footerTextColor

    // A tap on a shot line of a regular game: correct entry k (0 is the newest).
    signal correctionRequested(Player player, int k)

    // A list longer than its space gets a scroll bar beside the columns, not over HIST.
    readonly property real scrollSpace: leaderboardBar.size < 1 ? leaderboardBar.width : 0

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: leaderboardTitle.implicitHeight + 16
        color: "#FF1976D2"
        Text {
            id: leaderboardTitle
            anchors.centerIn: parent
            text: root.l10n.t("leaderboard")
            color: "white"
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
                text: root.l10n.t("player_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "scoreHeading"
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
                text: root.l10n.t("score_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "holeHeading"
                Layout.preferredWidth: 50
                horizontalAlignment: Text.AlignHCenter
                text: root.l10n.t("hole_col")
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "histHeading"
                Layout.preferredWidth: 36
                horizontalAlignment: Text.AlignHCenter
                text: root.l10n.t("hist_col")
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
        delegate: LeaderboardEntry {}
    }

    // One leaderboard position: the row and, when open, the player's shots.
    // Everything it shows comes from the leaderboard model.
    component LeaderboardEntry: Column {
        id: entry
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

        width: ListView.view.width - root.scrollSpace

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
                    root.screenState.toggleRow(entry.index);
            }

            background: Rectangle {
                color: entry.inPlayoff ? "#12FF5722" : (rowButton.visualFocus ? "#FFF1F8E9" : "transparent")
                border.width: rowButton.visualFocus ? 1 : 0
                border.color: root.chevronColor
            }
            contentItem: RowLayout {
                spacing: 0
                MaterialIcon {
                    Layout.preferredWidth: 40
                    icon: entry.index < 3 ? Icons.emojiEvents : Icons.person
                    color: entry.index === 0 ? "#FFFFC107"
                         : entry.index === 1 ? "#FF9E9E9E"
                         : entry.index === 2 ? "#FF795548" : "#8A000000"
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
                        color: "#FFFFCCBC"
                        Text {
                            anchors.centerIn: parent
                            text: "PLAYOFF"
                            font.pixelSize: 9
                            font.bold: true
                            color: "#FFE64A19"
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
                    color: "#8A000000"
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
                        color: root.chevronColor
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
                color: "#FFF5F5F5"
                border.width: 1
                border.color: root.borderColor

                Column {
                    id: historyColumn
                    width: parent.width

                    Repeater {
                        model: entry.shots
                        delegate: ShotLine {
                            objectName: "shotLine" + index
                            player: entry.player
                        }
                    }
                    PlainButton {
                        id: footer
                        objectName: "historyFooter"
                        readonly property bool showAll: root.screenState.leaderboard.showAll
                        visible: entry.shotCount >= 2
                        width: parent.width
                        height: visible ? footerRow.implicitHeight + 12 : 0
                        text: footer.showAll ? root.l10n.t("close")
                                             : "+ " + (entry.shotCount - 1) + " " + root.l10n.t("hist_col").toLowerCase()
                        Accessible.name: footer.text
                        onClicked: root.screenState.leaderboard.showAll = !footer.showAll

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1
                            anchors.topMargin: 0
                            radius: 8
                            color: root.footerColor
                            Rectangle {
                                width: parent.width
                                height: 8
                                color: root.footerColor
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: footer.visualFocus ? root.footerTextColor : root.borderColor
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
                                color: root.footerTextColor
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: footer.text
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: root.footerTextColor
                            }
                        }
                    }
                }
            }
        }
    }

    component ShotLine: PlainButton {
        id: line
        required property int index
        required property var modelData
        property Player player

        width: parent ? parent.width : 0
        height: 32
        enabled: !root.isPlayoff
        focusPolicy: root.isPlayoff ? Qt.NoFocus : Qt.StrongFocus
        text: root.l10n.t("hole") + " " + line.modelData.shot + ", " + line.modelData.label + ", "
              + line.modelData.pointsText
        Accessible.name: line.text
        onClicked: root.correctionRequested(line.player, line.index)

        background: Rectangle {
            color: line.down || line.visualFocus ? "#14000000" : "transparent"
            radius: 8
        }
        contentItem: RowLayout {
            spacing: 8
            Text {
                Layout.leftMargin: 10
                text: root.l10n.t("hole") + " " + line.modelData.shot
                font.pixelSize: 13
                color: "#8A000000"
            }
            Text {
                Layout.fillWidth: true
                text: line.modelData.label
                textFormat: Text.PlainText
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            Text {
                text: line.modelData.pointsText
                font.pixelSize: 13
                font.bold: true
                color: Theme.shotColor(line.modelData.points)
            }
            MaterialIcon {
                Layout.rightMargin: 10
                visible: !root.isPlayoff
                icon: Icons.edit
                size: 14
                color: "#FFBDBDBD"
            }
            Item {
                visible: root.isPlayoff
                implicitWidth: 2
            }
        }
    }
}
