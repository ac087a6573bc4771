pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Particles
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The end of a saved game: the winner, the podium, the other places and the
// way on to the history, with confetti.
Page {
    id: root
    objectName: "winnerScreen"
    required property LanguageProvider provider
    required property PlayerList players
    property bool wonInPlayoff: false
    // Given exactly when wonInPlayoff is true.
    property Player playoffWinner: null

    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen (fixed English, as on the badge).
    title: "WINNER"
    readonly property alias board: board
    readonly property alias confetti: confetti

    // "Back to the Clubhouse": the shell replaces this screen with the history.
    signal clubhouseRequested

    property bool _leaving: false
    function _leave() {
        if (root._leaving)
            return;
        root._leaving = true;
        root.clubhouseRequested();
    }

    WinnerBoard {
        id: board
        players: root.players
        wonInPlayoff: root.wonInPlayoff
        playoffWinner: root.playoffWinner
    }

    // Animation values, as the timeline drives them.
    property real _pulseAnim: 0.85
    property real _slideAnim: 0
    property real _fadeAnim: 0

    // Forth and back without end; InOutQuad is symmetric, so the way back
    // follows the same curve.
    SequentialAnimation {
        id: _pulseController
        running: true
        loops: Animation.Infinite
        NumberAnimation {
            target: root
            property: "_pulseAnim"
            from: 0.85
            to: 1.05
            duration: 1600
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: root
            property: "_pulseAnim"
            from: 1.05
            to: 0.85
            duration: 1600
            easing.type: Easing.InOutQuad
        }
    }

    // One 1 s run: the scale overshoots a little, the fade eases in.
    ParallelAnimation {
        id: _slideController
        NumberAnimation {
            target: root
            property: "_slideAnim"
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: root
            property: "_fadeAnim"
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.InQuad
        }
    }

    Timer {
        id: startTimer
        objectName: "startTimer"
        interval: 200
        running: true
        onTriggered: {
            confetti.fire();
            _slideController.start();
        }
    }

    // Also when the shell keeps the item after removing it.
    StackView.onRemoved: {
        startTimer.stop();
        _pulseController.stop();
        _slideController.stop();
        confetti.cease();
    }

    Keys.onReturnPressed: root._leave()
    Keys.onEnterPressed: root._leave()

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FF0A3D12" }
            GradientStop { position: 0.5; color: "#FF0D2B10" }
            GradientStop { position: 1.0; color: "#FF081A09" }
        }
    }

    // A soft green glow behind the trophy, pulsing.
    RadialGradient {
        x: (root.width - width) / 2
        y: 30
        width: 220
        height: 220
        scale: root._pulseAnim
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#5569F0AE" }
            GradientStop { position: 0.3; color: "#2E00E676" }
            GradientStop { position: 0.5; color: "#0000E676" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        opacity: root._fadeAnim

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            // Many players scroll; a few stay centred.
            contentHeight: Math.max(height, content.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: content
                width: flick.width - 48
                x: 24
                y: Math.max(24, (flick.contentHeight - content.implicitHeight) / 2)
                spacing: 0

                // Winner block
                ColumnLayout {
                    objectName: "winnerBlock"
                    Layout.fillWidth: true
                    spacing: 0
                    transformOrigin: Item.Center
                    scale: root._slideAnim

                    MaterialIcon {
                        objectName: "trophy"
                        Layout.alignment: Qt.AlignHCenter
                        icon: Icons.emojiEvents
                        size: 100
                        color: "#FFFFC107"
                        scale: root._pulseAnim
                        layer.enabled: true
                        layer.effect: Glow {
                            radius: 20
                            samples: 41
                            spread: 0.25
                            color: "#99FFC107"
                            transparentBorder: true
                        }
                    }

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 14
                        implicitWidth: badgeRow.implicitWidth + 32
                        implicitHeight: 34
                        radius: 17
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#FFFFA000" }
                            GradientStop { position: 1.0; color: "#FFFFCA28" }
                        }
                        Row {
                            id: badgeRow
                            anchors.centerIn: parent
                            spacing: 6
                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: Icons.golfCourse
                                size: 18
                                color: "#FF3E2A00"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "WINNER"
                                color: "#FF3E2A00"
                                font.pixelSize: 15
                                font.weight: Font.Black
                                font.letterSpacing: 3
                            }
                        }
                    }

                    Label {
                        objectName: "winnerName"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        text: board.winner ? board.winner.name : ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 38
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 10
                        implicitWidth: scoreLabel.implicitWidth + 36
                        implicitHeight: scoreLabel.implicitHeight + 14
                        radius: height / 2
                        color: "#1F69F0AE"
                        border.width: 1
                        border.color: "#6669F0AE"
                        Label {
                            id: scoreLabel
                            objectName: "winnerScore"
                            anchors.centerIn: parent
                            text: root.l10n.t("score_label") + " : "
                                  + board.formatScore(board.winner ? board.winner.score : 0)
                            color: Theme.greenAccent
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                    }

                    Rectangle {
                        objectName: "playoffPill"
                        visible: root.wonInPlayoff
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 10
                        implicitWidth: playoffRow.implicitWidth + 28
                        implicitHeight: 32
                        radius: 16
                        color: "#FFE64A19"
                        border.width: 1
                        border.color: "#FFFF8A65"
                        Row {
                            id: playoffRow
                            anchors.centerIn: parent
                            spacing: 6
                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: Icons.sportsGolf
                                size: 17
                                color: "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Won in the playoff"
                                color: "white"
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 20
                    implicitHeight: 1
                    color: "#26FFFFFF"
                }

                // Podium: second, first, third, bottoms aligned, sliding up into place.
                RowLayout {
                    id: podium
                    objectName: "podium"
                    visible: board.podiumCount > 0
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 4
                    transform: Translate {
                        y: (1 - root._slideAnim) * podium.height / 2
                    }
                    Repeater {
                        model: board.podium
                        delegate: PodiumBlock {}
                    }
                    // With two places the third stays empty, so that first place stands in the middle.
                    Item {
                        visible: board.podiumCount === 2
                        Layout.fillWidth: true
                        Layout.preferredWidth: 104
                    }
                }

                Repeater {
                    model: board.furtherPlayers
                    delegate: Label {
                        required property Player modelData
                        required property int index
                        objectName: "furtherLine" + index
                        Layout.fillWidth: true
                        Layout.topMargin: index === 0 ? 18 : 6
                        text: modelData ? modelData.name + "  " + board.formatScore(modelData.score) : ""
                        textFormat: Text.PlainText
                        color: "#8AFFFFFF"
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideMiddle
                    }
                }
            }
        }

        AppButton {
            id: clubhouseButton
            objectName: "clubhouseButton"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 24
            implicitHeight: 58
            text: root.l10n.t("clubhouse")
            focus: true
            enabled: !root._leaving
            Accessible.name: clubhouseButton.text
            onClicked: root._leave()
            background: Rectangle {
                radius: 16
                color: clubhouseButton.down ? Qt.darker(Theme.greenBright, 1.15) : Theme.greenBright
                border.width: clubhouseButton.visualFocus ? 3 : 0
                border.color: "white"
            }
            contentItem: Item {
                implicitHeight: 28
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: Icons.home
                        size: 24
                        color: Theme.nearBlack
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: clubhouseButton.text
                        color: Theme.nearBlack
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Confetti {
        id: confetti
        anchors.fill: parent
    }

    // One podium place: icon, name, score and the numbered column.
    component PodiumBlock: ColumnLayout {
        id: block
        required property var modelData
        required property int index
        readonly property Player player: block.modelData.player
        readonly property int rank: block.modelData.rank
        readonly property int columnHeight: block.modelData.height
        readonly property color rankColor: ["#FFFFD700", "#FFB0BEC5", "#FFBF8970"][block.rank]
        // The column's fill: the rank colour at alpha 217.
        readonly property color columnColor: ["#D9FFD700", "#D9B0BEC5", "#D9BF8970"][block.rank]

        objectName: "podiumBlock" + block.index
        Layout.alignment: Qt.AlignBottom
        Layout.preferredWidth: 104
        spacing: 2
        // Screen readers get the place with it, as the numbered column shows it;
        // the blocks stand second, first, third.
        Accessible.role: Accessible.StaticText
        Accessible.name: block.player ? (block.rank + 1) + ". " + block.player.name + ", "
                                        + board.formatScore(block.player.score) : ""

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: [Icons.emojiEvents, Icons.workspacePremium, Icons.militaryTech][block.rank]
            size: [28, 22, 20][block.rank]
            color: block.rankColor
        }
        Label {
            objectName: "podiumName"
            Accessible.ignored: true
            Layout.fillWidth: true
            text: block.player ? board.podiumName(block.player.name) : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: block.rank === 0 ? 13 : 11
            font.weight: block.rank === 0 ? Font.Bold : Font.Medium
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Label {
            objectName: "podiumScore"
            Accessible.ignored: true
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
            text: block.player ? board.formatScore(block.player.score) : ""
            color: block.rankColor
            font.pixelSize: block.rank === 0 ? 15 : 12
            font.weight: Font.Bold
        }
        Item {
            objectName: "podiumColumn"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: block.columnHeight

            RectangularGlow {
                anchors.fill: parent
                glowRadius: 10
                spread: 0.1
                cornerRadius: 8 + glowRadius
                color: block.rankColor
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
                    color: block.columnColor
                }
            }
            Text {
                anchors.centerIn: parent
                text: String(block.rank + 1)
                color: block.rank === 0 ? Theme.nearBlack : "white"
                font.pixelSize: 22
                font.weight: Font.Black
            }
        }
    }

    // Three confetti cannons: the top corners burst in every direction, the
    // top centre shoots straight down.
    component Confetti: ParticleSystem {
        id: system
        running: false
        clip: true

        // Emission has ended and the last particle has landed: nothing left to run.
        readonly property bool emitting: _controllerLeft.emitting || _controllerRight.emitting
                                         || _controllerTop.emitting
        onEmptyChanged: {
            if (system.empty && !system.emitting && system.running)
                system.stop();
        }
        onEmittingChanged: {
            if (!system.emitting && system.empty)
                system.stop();
        }

        function fire() {
            system.start();
            _controllerLeft.start();
            _controllerRight.start();
            _controllerTop.start();
        }
        function cease() {
            _controllerLeft.stop();
            _controllerRight.stop();
            _controllerTop.stop();
            system.stop();
        }

        // How long each cannon fires once started.
        property int emissionMs: 8000

        readonly property var cornerColours: ["#FFFFEB3B", "#FFFFFFFF", "#FFB2FF59", "#FFFF9800", "#FFE91E63",
                                              "#FF00BCD4"]
        readonly property var centreColours: ["#FFFFEB3B", "#FFFFFFFF", "#FF69F0AE", "#FFFF9800", "#FFFFC107"]

        Cannon {
            id: _controllerLeft
            objectName: "controllerLeft"
            x: 0
            y: 0
            system: system
            prefix: "left"
            colours: system.cornerColours
            frequency: 0.06
            burstSize: 18
            minForce: 12
            maxForce: 30
            gravity: 0.25
            allDirections: true
            emissionMs: system.emissionMs
        }
        Cannon {
            id: _controllerRight
            objectName: "controllerRight"
            x: system.width
            y: 0
            system: system
            prefix: "right"
            colours: system.cornerColours
            frequency: 0.06
            burstSize: 18
            minForce: 12
            maxForce: 30
            gravity: 0.25
            allDirections: true
            emissionMs: system.emissionMs
        }
        Cannon {
            id: _controllerTop
            objectName: "controllerTop"
            x: system.width / 2
            y: 0
            system: system
            prefix: "top"
            colours: system.centreColours
            frequency: 0.04
            burstSize: 12
            minForce: 8
            maxForce: 20
            gravity: 0.3
            allDirections: false
            emissionMs: system.emissionMs
        }

        // Slows fast pieces to a drifting fall, as paper does.
        Friction {
            system: system
            factor: 2.5
            threshold: 150
        }
        // Pieces that reach the bottom edge are gone.
        Age {
            system: system
            y: system.height
            width: system.width + 2000
            x: -1000
            height: 2000
            lifeLeft: 0
        }
    }

    // One emitter position: a burst of `burstSize` pieces with the chance
    // `frequency` on each frame, for 8 s. A piece's colour is drawn from
    // `colours`; each colour is its own particle group.
    component Cannon: Item {
        id: cannon
        required property ParticleSystem system
        required property string prefix
        required property var colours
        property real frequency
        property int burstSize
        property real minForce
        property real maxForce
        // 0 to 1, as the table gives it.
        property real gravity
        property bool allDirections
        readonly property bool emitting: frames.running
        property int emissionMs: 8000

        // One unit of launch force is this many pixels per second; gravity 1
        // pulls this many pixels per second squared.
        readonly property real pixelsPerForce: 25
        readonly property real pixelsPerGravity: 1000

        width: 1
        height: 1

        function start() {
            frames.start();
            emissionTimer.start();
        }
        function stop() {
            frames.stop();
            emissionTimer.stop();
        }
        function burst() {
            const counts = cannon.colours.map(() => 0);
            for (let i = 0; i < cannon.burstSize; ++i)
                ++counts[Math.floor(Math.random() * counts.length)];
            for (let c = 0; c < counts.length; ++c) {
                if (counts[c] > 0)
                    (emitters.itemAt(c) as Emitter).burst(counts[c]);
            }
        }

        FrameAnimation {
            id: frames
            onTriggered: {
                if (Math.random() < cannon.frequency)
                    cannon.burst();
            }
        }
        Timer {
            id: emissionTimer
            interval: cannon.emissionMs
            onTriggered: frames.stop()
        }

        Repeater {
            id: emitters
            model: cannon.colours
            delegate: Emitter {
                required property int index
                system: cannon.system
                group: cannon.prefix + index
                // Bursts only. (An emitRate of 0 would leave Qt 6.4's pieces uncoloured.)
                enabled: false
                lifeSpan: 9000
                size: 25
                sizeVariation: 5
                velocity: AngleDirection {
                    angle: 90
                    angleVariation: cannon.allDirections ? 180 : 0
                    magnitude: (cannon.minForce + cannon.maxForce) / 2 * cannon.pixelsPerForce
                    magnitudeVariation: (cannon.maxForce - cannon.minForce) / 2 * cannon.pixelsPerForce
                }
            }
        }
        Repeater {
            model: cannon.colours
            delegate: ImageParticle {
                required property int index
                required property color modelData
                system: cannon.system
                groups: [cannon.prefix + index]
                // A plain white square, tinted and stretched to a 2:1 strip.
                source: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAD0lEQVR4nGP4jwYYSBcAAHg8P8FY7imoAAAAAElFTkSuQmCC"
                color: modelData
                entryEffect: ImageParticle.None
                xVector: PointDirection { x: 1 }
                yVector: PointDirection { y: 0.5 }
                rotationVariation: 180
                rotationVelocityVariation: 360
            }
        }
        Gravity {
            system: cannon.system
            groups: cannon.colours.map((colour, i) => cannon.prefix + i)
            angle: 90
            magnitude: cannon.gravity * cannon.pixelsPerGravity
        }
    }
}
