pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Announces a playoff hole: who is tied, with which game score, and the start
// button. Its texts are fixed English, whatever the chosen language.
Page {
    id: root
    objectName: "playoffScreen"
    required property LanguageProvider provider
    required property PlayerList players
    // The hole announced, as the engine gave it; handed on unchanged to the
    // playoff game screen.
    property gameStart playoffHole
    // The players of the next hole, in entry order.
    property var tiedPlayers: root.playoffHole.activePlayers
    property int playoffRound: root.playoffHole.playoffRound
    // Not drawn: the name screen readers give the screen.
    title: "PLAYOFF"

    // "START PLAYOFF": the shell replaces this screen with the playoff game screen.
    signal startPlayoffRequested
    // What takes the game back to correct its last shot ({ startTime, totalRounds });
    // null where that shot was a playoff's, which cannot be corrected.
    property var reopen: null
    // "Correct the last shot": the shell takes the game back from before the tie.
    signal correctLastShotRequested
    function _correctLastShot() {
        if (root._started || !root.reopen)
            return;
        root._started = true;
        root.correctLastShotRequested();
    }

    // A second press while the screen is on its way out must not start a second hole.
    property bool _started: false
    function _start() {
        if (root._started)
            return;
        root._started = true;
        root.startPlayoffRequested();
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.playoffBackgroundEdge }
            GradientStop { position: 0.5; color: Theme.playoffBackgroundMiddle }
            GradientStop { position: 1.0; color: Theme.playoffBackgroundEdge }
        }
        clip: true
        // Two faint discs, partly outside the corners.
        Rectangle {
            x: parent.width - 150
            y: -110
            width: 280
            height: 280
            radius: 140
            color: Theme.playoffDiscLarge
        }
        Rectangle {
            x: -130
            y: parent.height - 170
            width: 260
            height: 260
            radius: 130
            color: Theme.playoffDiscSmall
        }
    }

    Keys.onReturnPressed: root._start()
    Keys.onEnterPressed: root._start()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Backspace && root.reopen) {
            event.accepted = true;
            root._correctLastShot();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            // Many tied players scroll; a few stay centred.
            contentHeight: Math.max(height, content.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: content
                width: flick.width - 48
                x: 24
                y: Math.max(24, (flick.contentHeight - content.implicitHeight) / 2)
                spacing: 0

                PlayoffBadge {
                    Layout.alignment: Qt.AlignHCenter
                }

                Label {
                    objectName: "playoffTitle"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 20
                    text: "PLAYOFF"
                    color: Theme.onColor
                    font.pixelSize: 52
                    font.weight: Font.Black
                    font.letterSpacing: 8
                    layer.enabled: true
                    layer.effect: Glow {
                        radius: 14
                        samples: 29
                        spread: 0.2
                        color: Theme.playoffTitleGlow
                        transparentBorder: true
                    }
                }

                Pill {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    labelName: "roundPill"
                    text: "Round " + root.playoffRound
                    color: Theme.playoffPill
                    border.color: Theme.playoffPillBorder
                    textColor: Theme.playoffAccentLight
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    font.letterSpacing: 1
                }

                TiedPlayersPanel {
                    Layout.fillWidth: true
                    Layout.topMargin: 28
                    players: root.players
                    tiedPlayers: root.tiedPlayers
                    playoffRound: root.playoffRound
                }

                Label {
                    objectName: "playoffNote"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    text: "Each player will play 1 additional hole.\nThe lowest score wins."
                    color: Theme.playoffNote
                    font.pixelSize: 15
                    lineHeight: 1.3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        GhostButton {
            objectName: "correctLastShotButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: root.reopen !== null
            enabled: !root._started
            text: qsTrId("correct_last_shot")
            glyph: Icons.edit
            onClicked: root._correctLastShot()
        }

        BrightButton {
            id: startButton
            objectName: "startPlayoffButton"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 24
            text: "START PLAYOFF"
            focus: true
            enabled: !root._started
            fill: Theme.playoffAccent
            ink: Theme.onColor
            glyph: Icons.playArrow
            glyphSize: 26
            onClicked: root._start()
        }
    }
}
