pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// One finished game; opened, the final leaderboard whose rows open a player's
// shots. Invisible until startEntry() lets it fade in and rise into place.
FocusScope {
    id: root
    objectName: "gameCard"
    required property int index
    required property string date
    required property string winner
    required property int winnerScore
    required property int durationSeconds
    required property bool wonInPlayoff
    required property int holeCount
    required property int playerCount
    required property var players

    signal deleteRequested
    // Its result as a picture; the menu opens under `anchor`.
    signal shareRequested(Item anchor)
    signal playerChosen(int playerIndex)
    // A control of the card took the keyboard focus: the list shows `item`.
    signal revealRequested(Item item)

    // Only the newest game opens, and only as its card is made: a card that
    // moves up to the top when the one above is deleted keeps its state.
    property bool expanded: false
    Component.onCompleted: root.expanded = root.index === 0
    property real _slideAnim: 0.15

    // The card's first control, whichever of its controls had the focus before.
    function focusToggleBar() {
        toggleBar.focusToggle();
    }

    function startEntry(delay: int) {
        entryTimer.interval = delay;
        entryTimer.start();
    }

    height: box.height + 14
    opacity: 0

    Timer {
        id: entryTimer
        onTriggered: _controller.start()
    }
    ParallelAnimation {
        id: _controller
        NumberAnimation {
            id: _fadeAnim
            target: root
            property: "opacity"
            from: 0
            to: 1
            duration: 500
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: root
            property: "_slideAnim"
            from: 0.15
            to: 0
            duration: 500
            easing.type: Easing.OutQuad
        }
    }
    transform: Translate {
        y: root._slideAnim * box.height
    }

    RectangularGlow {
        anchors.fill: box
        anchors.topMargin: 5
        anchors.bottomMargin: -5
        glowRadius: 10
        spread: 0.1
        cornerRadius: 20 + glowRadius
        color: root.wonInPlayoff ? Theme.cardShadowPlayoff : Theme.cardShadow
    }

    Rectangle {
        id: box
        width: parent.width
        height: content.implicitHeight
        radius: 20
        color: Theme.surface
        border.width: 1.5
        border.color: root.wonInPlayoff ? Theme.playoffBorder : Theme.cardBorder

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            CardSummary {
                Layout.fillWidth: true
                Layout.margins: 16
                winner: root.winner
                winnerScore: root.winnerScore
                date: root.date
                durationSeconds: root.durationSeconds
                wonInPlayoff: root.wonInPlayoff
            }

            Row {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 10
                spacing: 8
                MetaBadge {
                    objectName: "playerBadge"
                    icon: Icons.group
                    text: HistoryFormat.playerCountText(root.playerCount, qsTrId("player_col"))
                }
                MetaBadge {
                    objectName: "holeBadge"
                    icon: Icons.golfCourse
                    text: HistoryFormat.holeCountText(root.holeCount, qsTrId("hole_col"), qsTrId("holes_col"))
                }
            }

            CardToggleBar {
                id: toggleBar
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                expanded: root.expanded
                winner: root.winner
                date: root.date
                onToggled: root.expanded = !root.expanded
                onDeleteRequested: root.deleteRequested()
                onShareRequested: anchor => root.shareRequested(anchor)
                onControlFocused: root.revealRequested(root)
            }

            Rectangle {
                objectName: "leaderboard"
                visible: root.expanded
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 12
                implicitHeight: rows.implicitHeight
                radius: 14
                color: Theme.primaryContainer
                border.width: 1
                border.color: Theme.cardBorder

                Column {
                    id: rows
                    width: parent.width

                    Repeater {
                        model: root.expanded ? root.players : []

                        delegate: CardPlayerRow {
                            id: playerRow
                            width: rows.width
                            last: playerRow.index >= root.playerCount - 1
                            onChosen: playerIndex => root.playerChosen(playerIndex)
                            onFocused: row => root.revealRequested(row)
                        }
                    }
                }
            }
        }
    }
}
