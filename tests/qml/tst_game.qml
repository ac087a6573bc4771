import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// Games played through the real screens, from the setup screen to the stored record.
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
        name: "Game"
        when: windowShown

        // A game screen for `names` over `holes`, pushed above the setup screen as PLAY does.
        function startGame(names, holes) {
            const shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });
            tryVerify(() => shell.stack.currentItem && shell.stack.currentItem.objectName === "welcomeScreen");
            mouseClick(findChild(shell.stack.currentItem, "startButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "setupScreen" && !shell.stack.busy);
            shell.routes().startGame(names, holes);
            tryVerify(() => shell.stack.currentItem.objectName === "gameScreen" && !shell.stack.busy);
            return shell;
        }

        // One shot for the current player; waits until the turn has passed.
        function shoot(game, points) {
            const engine = game.engine;
            const before = engine.totalShots;
            const names = { "-8": "btnHoleInOne", "-4": "btnFlag", "-3": "btnYellow", "-2": "btnOrange",
                            "-1": "btnGreenOut", "0": "btnFairway", "1": "btnBunker", "2": "btnWater" };
            if (points < 0) {
                mouseClick(findChild(game, "btnGreen"));
                tryCompare(game.screenState, "showGreenMenu", true);
            }
            const button = findChild(game, names[String(points)]);
            tryVerify(() => button.visible && button.enabled);
            mouseClick(button);
            verify(engine.inputLocked);
            tryCompare(engine, "inputLocked", false, 2000);
            compare(engine.totalShots, before + 1);
        }

        function init() {
            TestSupport.clearStore();
            TestSupport.storeText("app_language", "en");
        }

        function test_gamePlayedToItsEnd() {
            const shell = startGame(["Ann", "Bob"], 3);
            const game = shell.stack.currentItem;
            compare(findChild(game, "holeLine").text, "Hole 1 / 3");
            for (const points of [-1, 0, 1, -1, -2, 0])
                shoot(game, points);
            // The last shot saves the game, then the winner screen replaces the game screen.
            tryVerify(() => shell.stack.currentItem.objectName === "winnerScreen" && !shell.stack.busy);
            compare(shell.stack.depth, 2);
            const history = TestSupport.storedGames();
            compare(history.length, 1);
            const record = JSON.parse(history[0]);
            compare(Object.keys(record), ["date", "winner", "winnerScore", "winnerShots", "players",
                                          "durationSeconds", "wonInPlayoff", "totalRounds"]);
            compare(record.winner, "Ann");
            compare(record.winnerScore, -2);
            compare(record.winnerShots, 3);
            compare(record.wonInPlayoff, false);
            compare(record.totalRounds, 3);
            compare(record.players.map(p => p.name), ["Ann", "Bob"]);
            compare(record.players[1].score, -1);
            compare(record.players[0].history.map(h => h.points), [-2, 1, -1]);
            compare(record.players[0].history[0].label, "Green – orange circle");
            compare(TestSupport.storedList("last_player_names"), ["Ann", "Bob"]);
        }

        function test_pressWithinTurnDelayIgnored() {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            mouseClick(findChild(game, "btnFairway"));
            mouseClick(findChild(game, "btnWater"));
            wait(300);
            mouseClick(findChild(game, "btnBunker"));
            compare(game.players.at(0).shots, 1);
            compare(game.engine.currentPlayer.name, "Ann");
            tryCompare(game.engine, "inputLocked", false, 2000);
            compare(game.engine.currentPlayer.name, "Bob");
            compare(game.players.at(0).score, 0);
            compare(game.players.at(1).shots, 0);
        }

        function test_greenBackGreenRecordsNothing() {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            mouseClick(findChild(game, "btnGreen"));
            tryCompare(findChild(game, "btnBack"), "visible", true);
            mouseClick(findChild(game, "btnBack"));
            tryCompare(game.screenState, "showGreenMenu", false);
            mouseClick(findChild(game, "btnGreen"));
            compare(game.screenState.showGreenMenu, true);
            compare(game.engine.totalShots, 0);
            compare(game.engine.currentPlayer.name, "Ann");
        }

        // Two-line titles of the green grid: 13 px type, baselines 1.25 × 13 px apart.
        function test_twoLineTitleSpacing() {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            mouseClick(findChild(game, "btnGreen"));
            // The second line adds one line's height to a one-line title's.
            const oneLine = findChild(findChild(game, "btnHoleInOne"), "buttonTitle");
            tryCompare(oneLine, "lineCount", 1);
            for (const name of ["btnFlag", "btnYellow", "btnOrange"]) {
                const title = findChild(findChild(game, name), "buttonTitle");
                tryCompare(title, "lineCount", 2);
                fuzzyCompare(title.contentHeight - oneLine.contentHeight, 13 * 1.25, 1);
            }
        }

        function test_keyboardScoring() {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            const fairway = findChild(game, "btnFairway");
            fairway.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(game.players.at(0).shots, 1);
            tryCompare(game.engine, "inputLocked", false, 2000);
            fairway.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(game.players.at(1).shots, 1);
            compare(fairway.Accessible.name, "Fairway / Rough, 0 point");
        }

        function test_markupNamesShownAsText() {
            const shell = startGame(["<b>Bob</b>", "Ann"], 1);
            const game = shell.stack.currentItem;
            const header = findChild(game, "currentPlayerName");
            compare(header.text, "<B>BOB</B>");
            compare(header.textFormat, Text.PlainText);
        }

        // Every row's score, holes and chevron stand under their headings, whether the
        // row can open or not, and a scroll bar never covers the last column.
        function test_leaderboardColumns_data() {
            return [
                { tag: "two players, no shot yet", names: ["Ann", "Bob"], shots: [] },
                { tag: "one row can open", names: ["Ann", "Bob"], shots: [-1] },
                { tag: "list taller than its space", names: ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J"],
                  shots: [0, 1] }
            ];
        }
        function test_leaderboardColumns(data) {
            const shell = startGame(data.names, 2);
            const game = shell.stack.currentItem;
            for (const points of data.shots)
                shoot(game, points);
            const centre = item => item.mapToItem(game, item.width / 2, 0).x;
            const rightEdge = item => item.mapToItem(game, item.width, 0).x;
            const list = findChild(game, "leaderboard");
            for (let i = 0; i < data.names.length; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                const row = findChild(game, "row" + i);
                verify(row, "row " + i);
                fuzzyCompare(centre(findChild(row, "rowScore")), centre(findChild(game, "scoreHeading")), 0.5);
                fuzzyCompare(centre(findChild(row, "rowHoles")), centre(findChild(game, "holeHeading")), 0.5);
                fuzzyCompare(centre(findChild(row, "rowChevron")), centre(findChild(game, "histHeading")), 0.5);
            }
            const bar = findChild(game, "leaderboardScrollBar");
            if (list.contentHeight > list.height)
                verify(rightEdge(findChild(game, "histHeading")) <= bar.mapToItem(game, 0, 0).x,
                       "the scroll bar covers the HIST column");
        }

        // The open row lists the newest shot until its footer asks for all; the
        // next shot returns it to the newest only.
        function test_historyFooter() {
            const shell = startGame(["Ann", "Bob"], 3);
            const game = shell.stack.currentItem;
            for (const points of [0, 1, 2, 1])
                shoot(game, points);
            // Bob's row (second) is open on his newest shot.
            compare(game.screenState.expandedIndex, 1);
            const row = findChild(game, "row1");
            const footer = findChild(row.parent, "historyFooter");
            compare(footer.text, "+ 1 hist.");
            verify(findChild(row.parent, "shotLine0"));
            verify(!findChild(row.parent, "shotLine1"));
            mouseClick(footer);
            tryVerify(() => findChild(row.parent, "shotLine1"));
            compare(footer.text, "Close");
            shoot(game, -1); // Ann's third shot
            const reopened = findChild(game, "row" + game.screenState.expandedIndex);
            compare(reopened.text, "Ann");
            tryCompare(findChild(reopened.parent, "historyFooter"), "text", "+ 2 hist.");
            verify(!findChild(reopened.parent, "shotLine1"));
        }

        function test_tiesAndPlayoffs() {
            const shell = startGame(["Ann", "Bob", "Cy"], 3);
            let game = shell.stack.currentItem;
            for (const points of [-4, -4, -4, -4, -4, 0, -1, -1, 0])
                shoot(game, points);
            // Ann and Bob tie on -9: nothing is saved, the playoff screen names them in entry order.
            tryVerify(() => shell.stack.currentItem.objectName === "playoffScreen" && !shell.stack.busy);
            let playoff = shell.stack.currentItem;
            compare(findChild(playoff, "tieLine").text, "Tie! These players continue:");
            compare(findChild(findChild(playoff, "tiedRow0"), "tiedName").text, "Ann");
            compare(findChild(findChild(playoff, "tiedRow1"), "tiedName").text, "Bob");
            verify(!findChild(playoff, "tiedRow2"));
            compare(TestSupport.storedGames().length, 0);

            mouseClick(findChild(playoff, "startPlayoffButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "gameScreen" && !shell.stack.busy);
            game = shell.stack.currentItem;
            compare(findChild(game, "gameTitle").text, "PLAYOFF – Round 1");
            compare(findChild(game, "holeLine").text, "Playoff – Hole 1 / 1");
            shoot(game, -2);
            shoot(game, -2);
            tryVerify(() => shell.stack.currentItem.objectName === "playoffScreen" && !shell.stack.busy);
            playoff = shell.stack.currentItem;
            compare(findChild(playoff, "tieLine").text, "Still tied! Keep playing:");
            compare(findChild(playoff, "roundPill").text, "Round 2");

            mouseClick(findChild(playoff, "startPlayoffButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "gameScreen" && !shell.stack.busy);
            game = shell.stack.currentItem;
            compare(findChild(game, "gameTitle").text, "PLAYOFF – Round 2");
            shoot(game, 0);
            shoot(game, -3);
            tryVerify(() => shell.stack.currentItem.objectName === "winnerScreen" && !shell.stack.busy);
            const winner = shell.stack.currentItem;
            verify(findChild(winner, "playoffPill").visible);
            // Only the setup screen stays below: no way back into the game.
            compare(shell.stack.depth, 2);

            const history = TestSupport.storedGames();
            compare(history.length, 1);
            const record = JSON.parse(history[0]);
            compare(record.winner, "Bob");
            compare(record.winnerScore, -9);
            compare(record.winnerShots, 4);
            compare(record.wonInPlayoff, true);
            compare(record.players.map(p => p.name), ["Bob", "Ann", "Cy"]);
            const bobLast = record.players[0].history[3];
            compare(bobLast, { label: "Green – yellow circle", points: -3, shot: 4, isPlayoff: true, playoffShot: 1 });
            compare(record.players[2].history.length, 3);

            // On to the history, then a new game with the names restored.
            mouseClick(findChild(winner, "clubhouseButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "historyScreen" && !shell.stack.busy);
            mouseClick(findChild(shell.stack.currentItem, "newGameButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "setupScreen" && !shell.stack.busy);
            compare(shell.stack.depth, 1);
            const setup = shell.stack.currentItem;
            tryCompare(findChild(setup, "holesField"), "text", "3");
            compare(setup.nameField(0).text, "Ann");
            compare(setup.nameField(2).text, "Cy");
        }

        // Names of any length and script are stored and shown exactly, never as markup.
        function test_unusualNames() {
            const names = ["W".repeat(10000), "Zoë 👨‍👩‍👧 🇫🇷", "שלום עולם", "Quote \"q\" \\ back\\slash",
                           "<b>Bold</b> &amp; <img src=x>"];
            const shell = startGame(names, 1);
            const game = shell.stack.currentItem;
            for (let i = 0; i < names.length; ++i) {
                compare(findChild(game, "row" + i).text, names[i]);
                compare(findChild(game, "currentPlayerName").text, names[i].toUpperCase());
                shoot(game, i === 1 ? -1 : 0);
            }
            tryVerify(() => shell.stack.currentItem.objectName === "winnerScreen" && !shell.stack.busy);
            const record = JSON.parse(TestSupport.storedGames()[0]);
            compare(record.winner, names[1]);
            compare(record.players.map(p => p.name), [names[1], names[0], names[2], names[3], names[4]]);
            compare(TestSupport.storedList("last_player_names"), names);

            mouseClick(findChild(shell.stack.currentItem, "clubhouseButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "historyScreen" && !shell.stack.busy);
            const history = shell.stack.currentItem;
            tryVerify(() => findChild(history, "cardWinner") !== null);
            compare(findChild(history, "cardWinner").text, names[1]);
            compare(findChild(history, "cardWinner").textFormat, Text.PlainText);
        }

        // The buttons of a dialog live in its popup item, next to its content.
        function dialogPart(dialog, name) {
            return findChild(dialog.contentItem.parent, name);
        }

        function openDialogNamed(game, name) {
            tryVerify(() => game.openDialog && game.openDialog.objectName === name && game.openDialog.opened, 3000);
            return game.openDialog;
        }

        function test_abandon_data() {
            return [
                { tag: "continue", button: "continueButton", leaves: false },
                { tag: "abandon", button: "abandonButton", leaves: true },
                { tag: "outside click", button: "", leaves: false }
            ];
        }
        function test_abandon(data) {
            TestSupport.storeGames(["{}"]);
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            shoot(game, 1);
            mouseClick(findChild(game, "backButton"));
            const dialog = openDialogNamed(game, "abandonDialog");
            if (data.button === "")
                mouseClick(window, 5, 5);
            else
                mouseClick(dialogPart(dialog, data.button));
            if (data.leaves) {
                tryVerify(() => shell.stack.currentItem.objectName === "setupScreen" && !shell.stack.busy);
            } else {
                tryVerify(() => !game.openDialog || !game.openDialog.visible);
                compare(shell.stack.currentItem, game);
                compare(game.engine.currentPlayer.name, "Bob");
                compare(game.players.at(0).score, 1);
            }
            compare(TestSupport.storedGames(), ["{}"]);
        }

        function test_correction_data() {
            return [
                { tag: "confirmed", action: "confirm", choice: 0, score: -8, order: ["Ann", "Bob"] },
                { tag: "same choice", action: "confirm", choice: 7, score: 2, order: ["Bob", "Ann"] },
                { tag: "cancel", action: "cancel", choice: 0, score: 2, order: ["Bob", "Ann"] },
                { tag: "outside click", action: "outside", choice: 0, score: 2, order: ["Bob", "Ann"] }
            ];
        }
        function test_correction(data) {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            shoot(game, 2);
            shoot(game, 0);
            compare(game.engine.sortedPlayers.map(p => p.name), ["Bob", "Ann"]);
            // Ann's row is second; open it and press her only shot.
            const row = findChild(game, "row1");
            mouseClick(row);
            tryCompare(game.screenState, "expandedIndex", 1);
            const line = findChild(row.parent, "shotLine0");
            verify(line);
            mouseClick(line);
            const dialog = openDialogNamed(game, "scoreCorrectionDialog");
            compare(dialog.title, "Correct – Hole 1");
            const box = dialogPart(dialog, "choiceBox");
            box.currentIndex = data.choice;
            box.activated(data.choice);
            if (data.action === "confirm")
                mouseClick(dialogPart(dialog, "confirmButton"));
            else if (data.action === "cancel")
                mouseClick(dialogPart(dialog, "cancelButton"));
            else
                mouseClick(window, 5, 5);
            tryVerify(() => !game.openDialog);
            compare(game.players.at(0).score, data.score);
            compare(game.players.at(0).shots, 1);
            compare(game.engine.sortedPlayers.map(p => p.name), data.order);
            compare(game.engine.currentPlayer.name, "Ann");
        }

        // A correction still open when the end begins goes without a change:
        // the winner screen and the stored record agree.
        function test_correctionOpenAtTheEnd() {
            const shell = startGame(["Ann", "Bob"], 1);
            const game = shell.stack.currentItem;
            const ann = game.players.at(0);
            shoot(game, -4);
            const row = findChild(game, "row0"); // Ann's, open on her shot
            tryCompare(game.screenState, "expandedIndex", 0);
            mouseClick(findChild(row.parent, "shotLine0"));
            const dialog = openDialogNamed(game, "scoreCorrectionDialog");
            dialogPart(dialog, "choiceBox").currentIndex = 7; // Water, +2
            game.engine.recordShot("fairway"); // Bob's last shot, taken as the dialog stays open
            tryCompare(game.engine, "finished", true, 3000);
            tryVerify(() => !game || !game.openDialog);
            compare(ann.score, -4);
            tryVerify(() => shell.stack.currentItem.objectName === "winnerScreen" && !shell.stack.busy);
            const stored = TestSupport.storedGames();
            compare(stored.length, 1);
            compare(JSON.parse(stored[0]).winner, "Ann");
            compare(TestSupport.keptGameInProgress(), "");
        }

        // A right-to-left name stands at the left like its neighbours, in the header and the leaderboard.
        function test_rightToLeftNameLinesUp() {
            const shell = startGame(["שרה", "Bob"], 2);
            const game = shell.stack.currentItem;
            const name = findChild(game, "currentPlayerName");
            compare(name.text, "שרה");
            compare(name.effectiveHorizontalAlignment, Text.AlignLeft);
            compare(findChild(game, "holeLine").effectiveHorizontalAlignment, Text.AlignLeft);
            compare(findChild(findChild(game, "row0"), "rowName").effectiveHorizontalAlignment, Text.AlignLeft);
        }

        function test_fairPlay_data() {
            return [
                { tag: "lead of 4", first: -4, shown: true },
                { tag: "lead of 3", first: -3, shown: false }
            ];
        }
        function test_fairPlay(data) {
            const shell = startGame(["Ann", "Bob"], 2);
            const game = shell.stack.currentItem;
            shoot(game, data.first);
            shoot(game, 0);
            // Ann leads by the first shot and is about to play the last hole.
            if (!data.shown) {
                wait(300);
                verify(!game.openDialog);
                return;
            }
            const dialog = openDialogNamed(game, "fairPlayDialog");
            compare(dialog.title, "Fair Play Alert");
            keyClick(Qt.Key_Escape);
            mouseClick(window, 5, 5);
            wait(200);
            verify(dialog.visible);
            mouseClick(dialogPart(dialog, "understoodButton"));
            tryVerify(() => !game.openDialog);
        }

        // Each category keeps its own colour and flag-circle marker.
        function test_scoringColours_data() {
            return [
                { tag: "green", button: "btnGreen", tint: Tone.Good, flag: Tone.None },
                { tag: "fairway", button: "btnFairway", tint: Tone.Neutral, flag: Tone.None },
                { tag: "bunker", button: "btnBunker", tint: Tone.Warning, flag: Tone.None },
                { tag: "water", button: "btnWater", tint: Tone.Bad, flag: Tone.None },
                { tag: "flag circle", button: "btnFlag", tint: Tone.Good, flag: Tone.InnerCircle },
                { tag: "yellow circle", button: "btnYellow", tint: Tone.Best, flag: Tone.MiddleCircle },
                { tag: "orange circle", button: "btnOrange", tint: Tone.Warning, flag: Tone.OuterCircle },
                { tag: "on the green", button: "btnGreenOut", tint: Tone.Muted, flag: Tone.None },
                { tag: "hole in one", button: "btnHoleInOne", tint: Tone.Best, flag: Tone.None }
            ];
        }
        function test_scoringColours(data) {
            const game = startGame(["Ann", "Bob"], 1).stack.currentItem;
            const button = findChild(game, data.button);
            verify(button);
            verify(Qt.colorEqual(button.tint, Theme.toneColor(data.tint)), String(button.tint));
            verify(Qt.colorEqual(button.flagColor, Theme.toneColor(data.flag)), String(button.flagColor));
        }
    }
}
