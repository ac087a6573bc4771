pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
    // The saved game's date, as stored ("dd/MM/yyyy HH:mm"): what Share shows.
    property string date: ""

    // Not drawn: the name screen readers give the screen (fixed English, as on the badge).
    title: "WINNER"
    readonly property alias board: board
    readonly property alias confetti: confetti

    // "Back to the Clubhouse": the shell replaces this screen with the history.
    signal clubhouseRequested
    // What takes the game back to correct its last shot ({ startTime, totalRounds });
    // null where that shot was a playoff's, which cannot be corrected.
    property var reopen: null
    // "Correct the last shot": the shell takes the game back from its end.
    signal correctLastShotRequested

    function _correctLastShot() {
        if (root._leaving || !root.reopen)
            return;
        root._leaving = true;
        root.correctLastShotRequested();
    }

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
    readonly property real _pulseAnim: _pulseController.value
    property real slideAnim: 0
    property real fadeAnim: 0

    // The pulse rests while the window is hidden or minimised.
    ShownOnTop {
        id: shown
        screen: root
    }
    readonly property bool pulsing: _pulseController.running

    // Forth and back without end, 1600 ms each way (ease-in-out); a new frame
    // only when the trophy visibly grows or shrinks.
    SlowPulse {
        id: _pulseController
        running: shown.running && !root._removed
        from: 0.85
        to: 1.05
        duration: 1600
        extent: 100
    }

    // One 1 s run: the scale overshoots a little, the fade eases in.
    ParallelAnimation {
        id: _slideController
        NumberAnimation {
            target: root
            property: "slideAnim"
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: root
            property: "fadeAnim"
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.InQuad
        }
    }

    // 200 ms after the screen shows: the confetti and the entry. The particle
    // system runs from the moment it shows, so that it is ready to draw by then.
    property bool _started: false
    property bool _removed: false
    Timer {
        id: startTimer
        objectName: "startTimer"
        interval: 200
        running: shown.running && !root._started && !root._removed
        onRunningChanged: {
            if (startTimer.running)
                confetti.prepare();
        }
        Component.onCompleted: {
            if (startTimer.running)
                confetti.prepare();
        }
        onTriggered: {
            root._started = true;
            confetti.fire();
            _slideController.start();
        }
    }

    // Also when the shell keeps the item after removing it.
    StackView.onRemoved: {
        root._removed = true;
        _slideController.stop();
        confetti.cease();
    }

    Keys.onReturnPressed: root._leave()
    Keys.onEnterPressed: root._leave()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Backspace && root.reopen) {
            event.accepted = true;
            root._correctLastShot();
        }
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.winnerBackgroundTop }
            GradientStop { position: 0.5; color: Theme.winnerBackgroundMiddle }
            GradientStop { position: 1.0; color: Theme.winnerBackgroundBottom }
        }
    }

    // A soft green glow behind the trophy, pulsing.
    RadialGradient {
        x: (root.width - width) / 2
        y: 30
        width: 220
        height: 220
        // Drawn once and reused: the pulse only scales it.
        cached: true
        scale: root._pulseAnim
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.winnerGlowCentre }
            GradientStop { position: 0.3; color: Theme.winnerGlowMiddle }
            GradientStop { position: 0.5; color: Theme.winnerGlowEdge }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        opacity: root.fadeAnim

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

                // Grows from nothing to full size with a slight overshoot.
                WinnerBlock {
                    Layout.fillWidth: true
                    transformOrigin: Item.Center
                    scale: root.slideAnim
                    name: board.winner ? board.winner.name : ""
                    scoreText: qsTrId("score_label") + " : "
                               + ScoreText.formatScore(board.winner ? board.winner.score : 0)
                    wonInPlayoff: root.wonInPlayoff
                    pulse: root._pulseAnim
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 20
                    implicitHeight: 1
                    color: Theme.lineOnDark
                }

                // Slides up into place from half its height below.
                Podium {
                    id: podium
                    visible: board.podiumCount > 0
                    Layout.alignment: Qt.AlignHCenter
                    board: root.board
                    transform: Translate {
                        y: (1 - root.slideAnim) * podium.height / 2
                    }
                }

                FurtherPlaces {
                    Layout.fillWidth: true
                    board: root.board
                }
            }
        }

        GhostButton {
            objectName: "correctLastShotButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: root.reopen !== null
            enabled: !root._leaving
            text: qsTrId("correct_last_shot")
            glyph: Icons.edit
            onClicked: root._correctLastShot()
        }

        ClubhouseButton {
            id: clubhouseButton
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 24
            text: qsTrId("clubhouse")
            focus: true
            enabled: !root._leaving
            onClicked: root._leave()
        }
    }

    Confetti {
        id: confetti
        anchors.fill: parent
    }

    // The result as a picture for the group's chat; after the button in the Tab order.
    IconToolButton {
        id: shareButton
        objectName: "shareButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        opacity: root.fadeAnim
        text: qsTrId("share")
        glyph: Icons.share
        onClicked: root.shareResult()
    }
    ShareResult {
        id: share
        keepClear: clubhouseButton
    }
    readonly property alias share: share

    function shareResult() {
        const ranking = board.ranking;
        const places = [];
        for (let i = 0; i < ranking.length; ++i)
            places.push({ name: ranking[i].name, score: ScoreText.formatScore(ranking[i].score), rank: i });
        const winner = board.winner;
        share.result = {
            brand: qsTrId("app_title"),
            title: "WINNER",
            winner: winner ? winner.name : "",
            scoreText: qsTrId("score_label") + " : " + ScoreText.formatScore(winner ? winner.score : 0),
            playoffTag: root.wonInPlayoff ? "Won in the playoff" : "",
            date: HistoryFormat.formatDate(root.date || Qt.formatDateTime(new Date(), "dd/MM/yyyy HH:mm"),
                                           Qt.uiLanguage),
            holes: HistoryFormat.holeCountText(winner ? winner.shots : 0, qsTrId("hole_col"), qsTrId("holes_col")),
            places: places
        };
        share.open(shareButton);
    }
}
