pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One game, or one playoff hole: whose turn, the scoring buttons and the live
// leaderboard. Every rule is the engine's; this screen shows it and forwards presses.
Page {
    id: root
    objectName: "gameScreen"
    required property LanguageProvider provider
    required property PlayerList players
    // A playoff hole as the engine that called it gave it: the screen plays
    // it as it is. Left unset otherwise.
    property gameStart playoffHole
    property int totalRounds: root.playoffHole.playoff ? root.playoffHole.holes : 9
    property bool isPlayoff: root.playoffHole.playoff
    property int playoffRound: root.playoffHole.playoffRound
    // A kept playoff hole taken up again: the tied players who play it; the
    // start of the regular game and its number of holes.
    property var activePlayers
    property var startTime
    property int regularTotalRounds: 0
    // A game in progress taken up again from an earlier run.
    property bool resumed: false
    // With resumed: a game taken back from its end to correct its last shot.
    // The correction opens at once; when it closes the game ends again.
    property bool reopened: false

    readonly property GameEngine engine: game.engine
    readonly property alias screenState: screenState
    readonly property string _titleText: root.isPlayoff ? "PLAYOFF – Round " + root.playoffRound
                                                        : qsTrId("app_title")
    // Not drawn: the name screen readers give the screen.
    title: root._titleText

    // The abandon question answered "leave": the shell pops this screen.
    signal leaveRequested
    // The end of play; the shell replaces this screen.
    // `date`: the saved game's, as stored ("dd/MM/yyyy HH:mm").
    signal winnerDecided(bool wonInPlayoff, Player playoffWinner, string date)
    // A tie: the shell replaces this screen with the announcement of `next`.
    signal playoffRequired(gameStart next)

    // Regular play in greens, playoff play in deep oranges.
    readonly property GameScheme scheme: Theme.scheme(root.isPlayoff)

    // Every way off this screen asks first.
    function _onWillPop() {
        const dialog = abandonComponent.createObject(root.Overlay.overlay) as AbandonDialog;
        dialog.answered.connect(leave => {
            if (!leave || !root || root.engine.finished)
                return;
            // Leaving wins over a turn that is about to pass: from here on
            // this screen ends, saves and moves nothing.
            game.abandon();
            root.leaveRequested();
        });
        root._showDialog(dialog);
    }

    // A dialog takes the keyboard focus while open; once closed, the focus goes
    // back where it was, or to the scoring buttons when that control is gone
    // (the leaderboard rows are made anew when the order changes).
    FocusReturn {
        id: focusReturn
        screen: root
        fallback: scoring.firstButton
    }
    function _showDialog(dialog: Popup) {
        focusReturn.remember();
        // The dialog goes by itself: this screen may be gone by the end of
        // the closing animation, and with it every function of this file.
        dialog.closed.connect(dialog, dialog.destroy);
        root.openDialog = dialog;
        dialog.open();
    }
    function _restoreFocus() {
        if (root.StackView.status !== StackView.Active && root.StackView.view)
            focusReturn.forget();
        else
            focusReturn.giveBack();
    }

    function _openCorrectScore(player: Player, k: int): ScoreCorrectionDialog {
        const entry = player.history[k];
        const dialog = correctionComponent.createObject(root.Overlay.overlay, {
            shot: entry.shot,
            previousPoints: entry.points
        }) as ScoreCorrectionDialog;
        dialog.corrected.connect(category => root.engine.correctShot(player, k, category));
        root._showDialog(dialog);
        return dialog;
    }
    // Backspace: the newest shot of the game, whoever made it; none in a playoff.
    function correctLastShot() {
        const shooter = root.engine.lastShooter;
        if (shooter && !root.openDialog)
            root._openCorrectScore(shooter, 0);
    }
    function openKeysOverview() {
        if (root.openDialog)
            return;
        root._showDialog(keysOverviewComponent.createObject(root.Overlay.overlay) as KeysOverview);
    }
    // A reopened game: its last shot's correction, then the end again, whatever the answer.
    property bool _reopenAsked: false
    StackView.onActivated: {
        if (!root.engine.reopened || root._reopenAsked)
            return;
        root._reopenAsked = true;
        const dialog = root._openCorrectScore(root.engine.lastShooter, 0);
        dialog.closed.connect(root.engine, root.engine.endReopened);
    }
    // The dialog on screen, if any. A correction still open when play ends is
    // closed without a change.
    property QtObject openDialog: null
    // Once the end has begun nothing may change the game any more: a
    // correction or abandon still open goes without a change.
    readonly property bool ended: root.engine.finished
    onEndedChanged: {
        const dialog = root.openDialog as Popup;
        if (root.ended && dialog)
            dialog.close();
    }
    Connections {
        target: root.openDialog
        ignoreUnknownSignals: true
        function onClosed() {
            root._restoreFocus();
        }
    }
    Component.onDestruction: {
        if (root.openDialog)
            root.openDialog.destroy();
    }

    function _showScoreAnimation(points: int) {
        // The pop-up lives in the window's overlay and goes after 1200 ms even
        // when this screen is gone by then.
        const popup = scorePopupComponent.createObject(root.Overlay.overlay, {
            points: points,
            text: ScoreText.signedPoints(points)
        });
        popup.destroy(1200);
    }

    GameController {
        id: game
        onScoreAnimationRequested: points => root._showScoreAnimation(points)
        onFairPlayCheckDue: frameWatch.enabled = true
        onFairPlayWarningRequested: {
            const dialog = fairPlayComponent.createObject(root.Overlay.overlay) as FairPlayDialog;
            root._showDialog(dialog);
        }
        onWinnerDecided: (wonInPlayoff, playoffWinner) => root.winnerDecided(wonInPlayoff, playoffWinner,
                                                                             game.finishedDate)
        onPlayoffRequired: next => root.playoffRequired(next)
    }
    // Which grid shows and which leaderboard row is open: the screen's own, beside the rules.
    GameScreenState {
        id: screenState
        engine: root.engine
    }
    Component.onCompleted: {
        if (root.playoffHole.playoff) {
            game.startWith(root.playoffHole);
            return;
        }
        game.start({
            players: root.players,
            totalRounds: root.totalRounds,
            isPlayoff: root.isPlayoff,
            playoffRound: root.playoffRound,
            activePlayers: root.activePlayers,
            startTime: root.startTime,
            regularTotalRounds: root.regularTotalRounds,
            resumed: root.resumed,
            reopened: root.reopened
        });
    }

    // The keys that score from the tee, while no dialog holds the keyboard.
    ScoringKeys {
        id: scoringKeys
        target: root
        enabled: !root.ended
        onCorrectionPressed: root.correctLastShot()
        onOverviewPressed: root.openKeysOverview()
    }

    // The fair-play rule is checked once the next frame is on screen.
    Connections {
        id: frameWatch
        target: root.Window.window
        enabled: false
        function onFrameSwapped() {
            frameWatch.enabled = false;
            root.engine.checkAndShowFairPlayWarning();
        }
    }

    Keys.onEscapePressed: root._onWillPop()
    // However the screen leaves the stack, its deferred steps end with it; the
    // game in progress stays kept unless the user abandoned it.
    StackView.onRemoved: game.stop()

    header: GameTitleBar {
        scheme: root.scheme
        isPlayoff: root.isPlayoff
        title: root._titleText
        backText: qsTrId("back")
        onBackRequested: root._onWillPop()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CurrentPlayerBar {
            Layout.fillWidth: true
            z: 1
            engine: root.engine
            scheme: root.scheme
            isPlayoff: root.isPlayoff
            totalRounds: root.totalRounds
        }

        ScoringGrids {
            id: scoring
            Layout.fillWidth: true
            Layout.preferredHeight: 440
            Layout.minimumHeight: 440
            Layout.maximumHeight: 440
            engine: root.engine
            screenState: root.screenState
            screen: root
            keys: scoringKeys
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 2
            color: Theme.divider
        }

        Leaderboard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            screenState: root.screenState
            isPlayoff: root.isPlayoff
            scheme: root.scheme
            onCorrectionRequested: (player, k) => root._openCorrectScore(player, k)
        }
    }

    Component {
        id: scorePopupComponent
        ScorePopup {}
    }
    Component {
        id: abandonComponent
        AbandonDialog {}
    }
    Component {
        id: correctionComponent
        ScoreCorrectionDialog {}
    }
    Component {
        id: fairPlayComponent
        FairPlayDialog {}
    }
    Component {
        id: keysOverviewComponent
        KeysOverview {}
    }
}
