import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The whole application played with the keyboard alone (Tab, Shift+Tab, Enter,
// Space, Escape, the arrows and typed names) through the real shell: no mouse,
// no direct calls into the screens. The test only looks at where the focus is.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: shellComponent
        AppShell {
            width: 424
            height: 960
        }
    }

    TestCase {
        id: testCase
        name: "Keyboard"
        when: windowShown

        // An older finished game, so that the history has one to delete.
        readonly property string olderGame: JSON.stringify({
            date: "01/03/2026 10:00", winner: "Zoe", winnerScore: -1, winnerShots: 1,
            players: [
                { name: "Zoe", score: -1, shots: 1, history: [{ label: "Green outside circle", points: -1, shot: 1 }] },
                { name: "Yan", score: 0, shots: 1, history: [{ label: "Fairway / Rough", points: 0, shot: 1 }] }
            ],
            durationSeconds: 60, wonInPlayoff: false, totalRounds: 1
        })

        function focused() {
            return window.Window.activeFocusItem;
        }

        function describe(item) {
            if (!item)
                return "nothing";
            return (item.objectName || String(item)) + (item.text !== undefined ? " '" + item.text + "'" : "");
        }

        // Presses Tab (or Shift+Tab) until the focused control is the one wanted:
        // an objectName or a test on the item.
        function tabTo(wanted, backwards) {
            const matches = typeof wanted === "function" ? wanted : item => item && item.objectName === wanted;
            for (let i = 0; i < 40; ++i) {
                if (matches(focused()))
                    return focused();
                keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier);
            }
            fail("Tab never reached " + wanted + "; the focus is on " + describe(focused()));
        }

        function waitForFocus(name) {
            tryVerify(() => focused() && focused().objectName === name, 3000,
                      "focus on " + name + ", not on " + describe(focused()));
            return focused();
        }

        function waitForTop(shell, name) {
            tryVerify(() => shell.stack.currentItem && shell.stack.currentItem.objectName === name
                      && !shell.stack.busy, 5000, "top screen " + name);
            return shell.stack.currentItem;
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character);
        }

        // Presses the focused scoring button and waits until the turn has passed.
        function shoot(game, key) {
            const before = game.engine.totalShots;
            keyClick(key);
            tryVerify(() => game.engine.totalShots === before + 1, 3000, "the shot counted");
        }

        function waitForDialog(game, name) {
            tryVerify(() => game.openDialog && game.openDialog.objectName === name && game.openDialog.opened,
                      3000, name);
            return game.openDialog;
        }

        function isInside(item, ancestor) {
            for (let parent = item; parent; parent = parent.parent) {
                if (parent === ancestor)
                    return true;
            }
            return false;
        }

        function isCardControl(item, name, cardIndex) {
            for (let parent = item; parent; parent = parent.parent) {
                if (parent.objectName === "gameCard")
                    return item.objectName === name && parent.index === cardIndex;
            }
            return false;
        }

        function init() {
            TestSupport.clearStore();
            TestSupport.storeGames([testCase.olderGame]);
        }

        function test_wholeFlowByKeyboard() {
            const shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });

            // First launch: the language screen, English focused; the arrows move between languages.
            waitForTop(shell, "settingsScreen");
            waitForFocus("language_en");
            keyClick(Qt.Key_Down);
            waitForFocus("language_fr");
            keyClick(Qt.Key_Up);
            waitForFocus("language_en");
            keyClick(Qt.Key_Space);
            waitForTop(shell, "welcomeScreen");
            compare(TestSupport.storedText("app_language"), "en");

            // Welcome: START has the focus.
            waitForFocus("startButton");
            keyClick(Qt.Key_Return);
            const setup = waitForTop(shell, "setupScreen");

            // Setup: three names typed, each new row focused by "Add a player".
            waitForFocus("nameField");
            typeText("Ann");
            tabTo("addPlayerButton");
            keyClick(Qt.Key_Space);
            tryVerify(() => setup.nameField(1) && setup.nameField(1).activeFocus, 3000, "second row focused");
            typeText("Bob");
            tabTo("addPlayerButton");
            keyClick(Qt.Key_Return);
            tryVerify(() => setup.nameField(2) && setup.nameField(2).activeFocus, 3000, "third row focused");
            typeText("Cy");
            // Holes: reached with Shift+Tab the number is selected, typing replaces it,
            // Down steps it, Enter confirms it.
            tabTo("holesField", true);
            typeText("3");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(findChild(setup, "holesField").text, "2");
            compare(setup.nameFieldTexts(), ["Ann", "Bob", "Cy"]);
            tabTo("playButton");
            keyClick(Qt.Key_Return);
            let game = waitForTop(shell, "gameScreen");

            // Hole 1. The screen opens on GREEN; Enter opens the green grid and takes
            // the focus along; the shot brings it back to GREEN.
            waitForFocus("btnGreen");
            keyClick(Qt.Key_Return);
            waitForFocus("btnFlag");
            shoot(game, Qt.Key_Return);                       // Ann −4
            waitForFocus("btnGreen");
            tabTo("btnFairway");
            shoot(game, Qt.Key_Space);                        // Bob 0
            shoot(game, Qt.Key_Space);                        // Cy 0

            // Hole 2: Ann leads by 4 and is warned; Escape does not close the warning, Enter does,
            // and the focus comes back to the button it left.
            const fairPlay = waitForDialog(game, "fairPlayDialog");
            keyClick(Qt.Key_Escape);
            verify(fairPlay.visible);
            keyClick(Qt.Key_Return);
            tryVerify(() => !game.openDialog, 3000, "fair-play dialog closed");
            waitForFocus("btnFairway");

            // Escape asks whether to abandon; Escape again keeps the game.
            keyClick(Qt.Key_Escape);
            waitForDialog(game, "abandonDialog");
            waitForFocus("continueButton");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !game.openDialog, 3000, "abandon dialog closed");
            waitForFocus("btnFairway");
            compare(shell.stack.currentItem, game);

            // Bob's recorded shot corrected from Fairway (0) to the flag circle (−4):
            // his row opens with Enter, his shot line opens the dialog, the arrows choose.
            tabTo(item => item && item.objectName === "row1" && item.text === "Bob");
            keyClick(Qt.Key_Return);
            tryCompare(game.screenState, "expandedIndex", 1);
            tabTo("shotLine0");
            keyClick(Qt.Key_Return);
            const correction = waitForDialog(game, "scoreCorrectionDialog");
            waitForFocus("choiceBox");
            // Space opens the list of choices, the arrows move in it and Enter takes one;
            // Escape closes only the list; Enter on the closed list confirms.
            const choiceBox = focused();
            compare(choiceBox.currentIndex, 5);
            keyClick(Qt.Key_Space);
            tryVerify(() => choiceBox.popup.opened, 3000, "choices open");
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Return);
            tryVerify(() => !choiceBox.popup.visible, 3000, "choices closed");
            compare(choiceBox.currentIndex, 1);
            keyClick(Qt.Key_Space);
            tryVerify(() => choiceBox.popup.opened, 3000, "choices open again");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !choiceBox.popup.visible, 3000, "choices closed again");
            verify(correction.visible);
            compare(choiceBox.currentIndex, 1);
            keyClick(Qt.Key_Return);
            tryVerify(() => !game.openDialog, 3000, "correction dialog closed");
            compare(game.players.at(1).score, -4);
            tryVerify(() => isInside(focused(), game), 3000,
                      "focus back on the game screen, not on " + describe(focused()));

            // Ann 0, Bob 0, Cy 0: Ann and Bob tie on −4.
            tabTo("btnFairway");
            shoot(game, Qt.Key_Space);
            shoot(game, Qt.Key_Space);
            keyClick(Qt.Key_Space);

            // Playoff round 1: both 0, still tied; round 2: Ann 0, Bob −3.
            let playoff = waitForTop(shell, "playoffScreen");
            waitForFocus("startPlayoffButton");
            keyClick(Qt.Key_Return);
            game = waitForTop(shell, "gameScreen");
            waitForFocus("btnGreen");
            tabTo("btnFairway");
            shoot(game, Qt.Key_Space);
            keyClick(Qt.Key_Space);
            playoff = waitForTop(shell, "playoffScreen");
            compare(findChild(playoff, "roundPill").text, "Round 2");
            waitForFocus("startPlayoffButton");
            keyClick(Qt.Key_Space);
            game = waitForTop(shell, "gameScreen");
            waitForFocus("btnGreen");
            tabTo("btnFairway");
            shoot(game, Qt.Key_Space);                        // Ann 0
            tabTo("btnGreen", true);
            keyClick(Qt.Key_Space);
            waitForFocus("btnFlag");
            tabTo("btnYellow");
            keyClick(Qt.Key_Return);                          // Bob −3 wins

            // Winner: "Back to the Clubhouse" has the focus.
            waitForTop(shell, "winnerScreen");
            waitForFocus("clubhouseButton");
            keyClick(Qt.Key_Return);

            // History: the game is stored with its winner and ranking.
            const history = waitForTop(shell, "historyScreen");
            waitForFocus("newGameButton");
            const stored = TestSupport.storedGames();
            compare(stored.length, 2);
            const record = JSON.parse(stored[1]);
            compare(record.winner, "Bob");
            compare(record.winnerScore, -4);
            compare(record.wonInPlayoff, true);
            compare(record.totalRounds, 2);
            compare(record.players.map(p => p.name), ["Bob", "Ann", "Cy"]);
            compare(record.players.map(p => p.score), [-4, -4, 0]);
            compare(record.players[0].history.find(h => h.shot === 1).points, -4);
            tryCompare(history.historyModel, "count", 2);

            // The newest card is open: Bob's row opens his sheet, which takes the focus;
            // Escape closes it and the focus goes back to his row.
            tabTo(item => isCardControl(item, "playerRow", 0) && item.text === "Bob");
            keyClick(Qt.Key_Return);
            const sheet = findChild(history, "playerSheet");
            tryVerify(() => sheet.opened, 3000, "sheet open");
            waitForFocus("sheetClose");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !sheet.visible, 3000, "sheet closed");
            tryVerify(() => isCardControl(focused(), "playerRow", 0) && focused().text === "Bob", 3000,
                      "focus back on Bob's row, not on " + describe(focused()));

            // The older card's bin asks first; Tab moves to Delete, Enter deletes.
            tabTo(item => isCardControl(item, "deleteButton", 1));
            keyClick(Qt.Key_Space);
            const question = findChild(history, "deleteDialog");
            tryVerify(() => question.opened, 3000, "delete question open");
            waitForFocus("deleteCancel");
            keyClick(Qt.Key_Tab);
            waitForFocus("deleteConfirm");
            keyClick(Qt.Key_Return);
            tryVerify(() => TestSupport.storedGames().length === 1, 5000, "older game deleted");
            compare(JSON.parse(TestSupport.storedGames()[0]).winner, "Bob");
            tryCompare(history.historyModel, "count", 1);
            tryVerify(() => isCardControl(focused(), "toggleBar", 0), 3000,
                      "focus on the remaining card, not on " + describe(focused()));

            // New game: the names and holes come back, the first name has the focus.
            tabTo("newGameButton", true);
            keyClick(Qt.Key_Return);
            const next = waitForTop(shell, "setupScreen");
            compare(shell.stack.depth, 1);
            tryCompare(findChild(next, "holesField"), "text", "2");
            compare(next.nameFieldTexts(), ["Ann", "Bob", "Cy"]);
            tryVerify(() => next.nameField(0).activeFocus, 3000, "first name focused");

            // About and back: the back arrow has the focus, Escape leaves.
            tabTo("aboutButton");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "infoScreen");
            waitForFocus("backButton");
            keyClick(Qt.Key_Escape);
            waitForTop(shell, "setupScreen");
            waitForFocus("aboutButton");
        }

        // One key per result, best first: the top row, the keypad with Num Lock
        // on, and with it off (the keypad's navigation keys); the mouse for comparison.
        function test_wholeGameByKeys_data() {
            const digits = [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_5, Qt.Key_6, Qt.Key_7, Qt.Key_8];
            return [
                { tag: "mouse", keys: null, modifier: Qt.NoModifier },
                { tag: "top row", keys: digits, modifier: Qt.NoModifier },
                { tag: "keypad, Num Lock on", keys: digits, modifier: Qt.KeypadModifier },
                { tag: "keypad, Num Lock off", modifier: Qt.KeypadModifier,
                  keys: [Qt.Key_End, Qt.Key_Down, Qt.Key_PageDown, Qt.Key_Left, Qt.Key_Clear, Qt.Key_Right,
                         Qt.Key_Home, Qt.Key_Up] }
            ];
        }

        // A whole game with a playoff and a correction, by the result keys, Enter
        // and Backspace alone (the mouse row clicks the result buttons instead):
        // every row stores the same game.
        function test_wholeGameByKeys(data) {
            TestSupport.storeText("app_language", "en");
            const shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });
            waitForTop(shell, "welcomeScreen");
            waitForFocus("startButton");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "setupScreen");
            shell.routes().startGame(["Ann", "Bob"], 2);
            let game = waitForTop(shell, "gameScreen");
            waitForFocus("btnGreen");
            const buttons = ["btnHoleInOne", "btnFlag", "btnYellow", "btnOrange", "btnGreenOut", "btnFairway",
                             "btnBunker", "btnWater"];
            // Result n (1 best … 8 worst) for the player to shoot.
            const result = n => {
                if (data.keys) {
                    keyClick(data.keys[n - 1], data.modifier);
                    return;
                }
                if (n >= 1 && n <= 5) {
                    mouseClick(findChild(game, "btnGreen"));
                    tryVerify(() => game.screenState.showGreenMenu && findChild(game, buttons[n - 1]).enabled, 3000);
                }
                mouseClick(findChild(game, buttons[n - 1]));
            };
            const play = n => {
                const before = game.engine.totalShots;
                result(n);
                tryVerify(() => game.engine.totalShots === before + 1, 3000, "the shot counted");
            };

            play(2);                                          // Ann −4
            play(6);                                          // Bob 0
            // Hole 2: Ann leads by 4 and is warned; Enter answers.
            waitForDialog(game, "fairPlayDialog");
            keyClick(Qt.Key_Return);
            tryVerify(() => !game.openDialog, 3000, "fair-play dialog closed");
            // Ann's bunker, and a result key while it locks the turn: nothing more is recorded.
            result(7);
            tryVerify(() => game.engine.inputLocked, 3000, "shot recorded");
            result(8);
            tryVerify(() => !game.engine.inputLocked, 3000, "turn passed");
            compare(game.players.at(0).history.length, 2);
            compare(game.players.at(0).score, -3);
            // Backspace corrects that last shot: a result key picks fairway, Enter confirms.
            keyClick(Qt.Key_Backspace);
            const correction = waitForDialog(game, "scoreCorrectionDialog");
            compare(correction.title, "Correct – Hole 2");
            keyClick(data.keys ? data.keys[5] : Qt.Key_6, data.modifier);
            keyClick(Qt.Key_Return);
            tryVerify(() => !game.openDialog, 3000, "correction dialog closed");
            compare(game.players.at(0).score, -4);
            play(2);                                          // Bob −4: a tie
            let playoff = waitForTop(shell, "playoffScreen");
            keyClick(Qt.Key_Return);
            game = waitForTop(shell, "gameScreen");
            play(7);                                          // Ann +1
            result(3);                                        // Bob −3 wins
            waitForTop(shell, "winnerScreen");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "historyScreen");

            // Beside the older game of init(), this one.
            const stored = TestSupport.storedGames();
            compare(stored.length, 2);
            const record = JSON.parse(stored[1]);
            // The moment of play aside, the record is the same whatever pressed the results.
            delete record.date;
            delete record.durationSeconds;
            compare(JSON.stringify(record), JSON.stringify({
                winner: "Bob", winnerScore: -4, winnerShots: 3,
                players: [
                    { name: "Bob", score: -4, shots: 3, history: [
                        { label: "Green – flag circle", points: -4, shot: 2 },
                        { label: "Fairway / Rough", points: 0, shot: 1 },
                        { label: "Green – yellow circle", points: -3, shot: 3, isPlayoff: true, playoffShot: 1 }] },
                    { name: "Ann", score: -4, shots: 3, history: [
                        { label: "Fairway / Rough", points: 0, shot: 2 },
                        { label: "Green – flag circle", points: -4, shot: 1 },
                        { label: "Bunker", points: 1, shot: 3, isPlayoff: true, playoffShot: 1 }] }
                ],
                wonInPlayoff: true, totalRounds: 2
            }));
        }

        // Deleting the only game leaves no card to land on: the focus goes to "New game".
        // A game left by closing the window comes back by keyboard alone: the
        // card's buttons stand in the Tab chain just above START, and its
        // question answers to Tab and Enter like every other.
        function test_resumeByKeyboard() {
            TestSupport.storeText("app_language", "en");
            // Made here rather than as a temporary object, so that it can be closed.
            let shell = shellComponent.createObject(window, { app: TestSupport.createApp() });
            waitForTop(shell, "welcomeScreen");
            waitForFocus("startButton");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "setupScreen");
            shell.routes().startGame(["Ann", "Bob"], 3);
            let game = waitForTop(shell, "gameScreen");
            waitForFocus("btnGreen");
            tabTo("btnFairway");
            shoot(game, Qt.Key_Space);                        // Ann 0
            const closed = shell;
            closed.destroy();                                 // the window closed mid-game
            wait(50);

            shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });
            shell.stack.forceActiveFocus();
            const welcome = waitForTop(shell, "welcomeScreen");
            waitForFocus("startButton");
            tryVerify(() => welcome.offer.available, 3000, "the game offered");
            const card = findChild(welcome, "resumeCard");
            verify(card.Accessible.name.startsWith("Game in progress: Ann, Bob, Hole 1 / 3"), card.Accessible.name);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            compare(focused().objectName, "resumeButton");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            compare(focused().objectName, "discardButton");
            // Discard asks; Enter on the focused Cancel keeps the game and the focus comes back.
            keyClick(Qt.Key_Return);
            waitForFocus("discardCancelButton");
            keyClick(Qt.Key_Return);
            waitForFocus("discardButton");
            verify(welcome.offer.available);
            tabTo("resumeButton");
            keyClick(Qt.Key_Return);
            game = waitForTop(shell, "gameScreen");
            compare(game.engine.currentPlayer.name, "Bob");
            compare(game.engine.totalShots, 1);
            waitForFocus("btnGreen");
        }

        function test_deletingLastGameFocusesNewGame() {
            TestSupport.storeText("app_language", "en");
            const shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });
            waitForTop(shell, "welcomeScreen");
            waitForFocus("startButton");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "setupScreen");
            waitForFocus("nameField");
            tabTo("historyButton");
            keyClick(Qt.Key_Return);
            const history = waitForTop(shell, "historyScreen");
            tryCompare(history.historyModel, "count", 1);
            tabTo(item => isCardControl(item, "deleteButton", 0));
            keyClick(Qt.Key_Return);
            waitForFocus("deleteCancel");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            waitForFocus("deleteConfirm");
            keyClick(Qt.Key_Space);
            tryVerify(() => TestSupport.storedGames().length === 0, 5000, "game deleted");
            waitForFocus("newGameButton");
            keyClick(Qt.Key_Return);
            waitForTop(shell, "setupScreen");
        }
    }
}
