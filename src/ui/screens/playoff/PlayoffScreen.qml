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
    // The players of the next hole, in entry order.
    required property var tiedPlayers
    property int playoffRound: 1
    // Handed on unchanged to the playoff game screen.
    property var startTime
    property int regularTotalRounds: 0
    // Not drawn: the name screen readers give the screen.
    title: "PLAYOFF"

    // "START PLAYOFF": the shell replaces this screen with the playoff game screen.
    signal startPlayoffRequested

    // A second press while the screen is on its way out must not start a second hole.
    property bool _started: false
    function _start() {
        if (root._started)
            return;
        root._started = true;
        root.startPlayoffRequested();
    }

    readonly property color deepOrange: "#FFFF5722"
    readonly property color lightDeepOrange: "#FFFFAB91"

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FF1A0A00" }
            GradientStop { position: 0.5; color: "#FF2D1200" }
            GradientStop { position: 1.0; color: "#FF1A0A00" }
        }
        clip: true
        // Two faint discs, partly outside the corners.
        Rectangle {
            x: parent.width - 150
            y: -110
            width: 280
            height: 280
            radius: 140
            color: "#1AFF5722"
        }
        Rectangle {
            x: -130
            y: parent.height - 170
            width: 260
            height: 260
            radius: 130
            color: "#14FF7043"
        }
    }

    Keys.onReturnPressed: root._start()
    Keys.onEnterPressed: root._start()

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

                // Badge
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 90
                    implicitHeight: 90
                    RectangularGlow {
                        anchors.fill: badge
                        glowRadius: 18
                        spread: 0.15
                        cornerRadius: 45 + glowRadius
                        color: "#80FF5722"
                    }
                    Rectangle {
                        id: badge
                        anchors.fill: parent
                        radius: 45
                        layer.enabled: true
                        layer.effect: OpacityMask {
                            maskSource: Rectangle {
                                width: 90
                                height: 90
                                radius: 45
                            }
                        }
                        LinearGradient {
                            anchors.fill: parent
                            start: Qt.point(0, 0)
                            end: Qt.point(width, height)
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: "#FFFF7043" }
                                GradientStop { position: 1.0; color: "#FFD84315" }
                            }
                        }
                    }
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.sportsGolf
                        size: 48
                        color: "white"
                    }
                }

                Label {
                    objectName: "playoffTitle"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 20
                    text: "PLAYOFF"
                    color: "white"
                    font.pixelSize: 52
                    font.weight: Font.Black
                    font.letterSpacing: 8
                    layer.enabled: true
                    layer.effect: Glow {
                        radius: 14
                        samples: 29
                        spread: 0.2
                        color: "#B3FF5722"
                        transparentBorder: true
                    }
                }

                // Round pill
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    implicitWidth: roundText.implicitWidth + 32
                    implicitHeight: roundText.implicitHeight + 12
                    radius: height / 2
                    color: "#33FF7043"
                    border.width: 1
                    border.color: "#66FFAB91"
                    Label {
                        id: roundText
                        objectName: "roundPill"
                        anchors.centerIn: parent
                        text: "Round " + root.playoffRound
                        color: root.lightDeepOrange
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        font.letterSpacing: 1
                    }
                }

                // The tied players
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 28
                    implicitHeight: panel.implicitHeight + 40
                    radius: 20
                    color: "#14FFFFFF"
                    border.width: 1
                    border.color: "#26FFFFFF"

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
                                color: root.lightDeepOrange
                            }
                            Label {
                                objectName: "tieLine"
                                Layout.fillWidth: true
                                text: root.playoffRound > 1 ? "Still tied! Keep playing:" : "Tie! These players continue:"
                                color: "#E6FFFFFF"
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
                }

                Label {
                    objectName: "playoffNote"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    text: "Each player will play 1 additional hole.\nThe lowest score wins."
                    color: "#8CFFFFFF"
                    font.pixelSize: 15
                    lineHeight: 1.3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        AppButton {
            id: startButton
            objectName: "startPlayoffButton"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 24
            implicitHeight: 58
            text: "START PLAYOFF"
            focus: true
            enabled: !root._started
            Accessible.name: startButton.text
            onClicked: root._start()
            background: Rectangle {
                radius: 16
                color: startButton.down ? Qt.darker(root.deepOrange, 1.15) : root.deepOrange
                border.width: startButton.visualFocus ? 3 : 0
                border.color: "white"
            }
            contentItem: Item {
                implicitHeight: 28
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: Icons.playArrow
                        size: 26
                        color: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: startButton.text
                        color: "white"
                        font.pixelSize: 18
                        font.weight: Font.Black
                        font.letterSpacing: 2
                    }
                }
            }
        }
    }

    // One tied player: icon, name and game score.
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
            color: "#33FF7043"
            border.width: 1
            border.color: "#4DFF8A65"
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.person
                size: 22
                color: "#FFFF8A65"
            }
        }
        Label {
            objectName: "tiedName"
            Layout.fillWidth: true
            text: row.modelData ? row.modelData.name : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft // right-to-left names too
            color: "white"
            font.pixelSize: 18
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Rectangle {
            implicitWidth: Math.max(48, scoreText.implicitWidth + 24)
            implicitHeight: scoreText.implicitHeight + 10
            radius: height / 2
            color: "#1F69F0AE"
            border.width: 1
            border.color: "#5569F0AE"
            Label {
                id: scoreText
                objectName: "tiedScore"
                anchors.centerIn: parent
                text: row.modelData ? root.players.formatScore(row.modelData.score) : ""
                color: Theme.greenAccent
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }
}
