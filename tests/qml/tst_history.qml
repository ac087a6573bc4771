import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The history screen: counts, cards, deletion with its question, a player's sheet.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: historyComponent
        HistoryScreen {
            width: 424
            height: 960
        }
    }

    Component {
        id: stackComponent
        StackView {
            width: 424
            height: 960
        }
    }
    Component {
        id: statisticsComponent
        StatisticsScreen {}
    }

    SignalSpy {
        id: newGameSpy
        signalName: "newGameRequested"
    }
    SignalSpy {
        id: aboutSpy
        signalName: "aboutRequested"
    }

    TestCase {
        id: testCase
        name: "History"
        when: windowShown

        function player(name, score, shots) {
            const history = [];
            for (let shot = shots; shot >= 1; --shot)
                history.push({ label: "Fairway / Rough", points: 0, shot: shot });
            return { name: name, score: score, shots: shots, history: history };
        }

        function record(winner, extra) {
            const game = {
                date: "07/03/2026 18:05",
                winner: winner,
                winnerScore: -3,
                winnerShots: 9,
                players: [player(winner, -3, 9), player("Runner", 2, 9)],
                durationSeconds: 125,
                wonInPlayoff: false,
                totalRounds: 9
            };
            for (const key in extra)
                game[key] = extra[key];
            return JSON.stringify(game);
        }

        function open() {
            const app = TestSupport.createApp();
            const screen = createTemporaryObject(historyComponent, window, { provider: app.provider });
            newGameSpy.clear();
            newGameSpy.target = screen;
            aboutSpy.clear();
            aboutSpy.target = screen;
            tryVerify(() => screen.historyModel.loaded && !screen.historyModel.loading, 5000);
            return screen;
        }

        function card(screen, index) {
            const list = findChild(screen, "historyList");
            const items = list.contentItem.children;
            for (let i = 0; i < items.length; ++i)
                if (items[i].objectName === "gameCard" && items[i].index === index)
                    return items[i];
            return null;
        }

        function text(item, name) {
            return findChild(item, name).text;
        }

        function init() {
            // A script error fails the test even where the screen still looks right.
            failOnWarning(/TypeError|ReferenceError|Component is not ready/);
            TestSupport.clearStore();
            TestSupport.storeText("app_language", "en");
        }

        function test_counts_data() {
            return [
                { tag: "none", games: 0, count: "0 games", empty: true },
                { tag: "one", games: 1, count: "1 game", empty: false },
                { tag: "three", games: 3, count: "3 games", empty: false }
            ];
        }
        function test_counts(data) {
            const texts = [];
            for (let i = 0; i < data.games; ++i)
                texts.push(record("P" + i));
            TestSupport.storeGames(texts);
            const screen = open();
            compare(text(screen, "countLine"), data.count);
            compare(findChild(screen, "emptyState").visible, data.empty);
            compare(text(screen, "emptyText"), "No game recorded");
            verify(!findChild(screen, "historyBusy").visible);
            if (data.games > 0) {
                // Newest first, only the first card open, the others fading in 70 ms apart.
                compare(text(card(screen, 0), "cardWinner"), "P" + (data.games - 1));
                verify(findChild(card(screen, 0), "leaderboard").visible);
                if (data.games > 1)
                    verify(!findChild(card(screen, 1), "leaderboard").visible);
                tryCompare(card(screen, data.games - 1), "opacity", 1, 2000);
            }
        }

        // The overflow menu and a card's Share, without a mouse: opened with
        // Space, walked with the arrows, closed with Escape back to their button.
        function test_fileMenuByKeyboard() {
            TestSupport.storeGames([record("Ann")]);
            const screen = open();
            const header = findChild(screen, "historyHeader");
            const more = findChild(header, "moreButton");
            compare(more.Accessible.name, "More options");
            more.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(header.moreMenu, "opened", true);
            const texts = [];
            for (let i = 0; i < header.moreMenu.count; ++i)
                texts.push(header.moreMenu.itemAt(i).text);
            compare(texts, ["Export as CSV", "Back up history", "Restore from a backup"]);
            keyClick(Qt.Key_Escape);
            tryCompare(header.moreMenu, "visible", false);
            tryVerify(() => more.activeFocus);
        }
        function test_shareCardByKeyboard() {
            TestSupport.storeGames([record("Ann")]);
            const screen = open();
            const share = findChild(card(screen, 0), "shareButton");
            compare(share.Accessible.name, "Share – Ann, 03/07/2026 6:05 PM");
            share.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(screen.share.menu, "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(screen.share.toast, "opened", true);
            compare(screen.share.toast.text, "Picture copied to the clipboard");
            tryVerify(() => share.activeFocus);
        }

        function test_cardTexts_data() {
            return [
                { tag: "duration without hours", extra: { durationSeconds: 3725 }, name: "cardDuration", expected: "62m 05s" },
                { tag: "zero score", extra: { winnerScore: 0 }, name: "cardScore", expected: "0", color: "#8a000000" },
                { tag: "plus score", extra: { winnerScore: 3 }, name: "cardScore", expected: "+3", color: "#ffe53935" },
                { tag: "minus score", extra: { winnerScore: -12 }, name: "cardScore", expected: "-12", color: "#ff388e3c" },
                { tag: "one hole", extra: { totalRounds: 1 }, name: "holeBadge", expected: "1 hole" },
                { tag: "no rounds: winner's shots", extra: { totalRounds: 0, winnerShots: 7 }, name: "holeBadge", expected: "7 holes" },
                { tag: "player count singular", extra: {}, name: "playerBadge", expected: "2 player" },
                { tag: "markup stays text", extra: { winner: "<b>x</b>" }, name: "cardWinner", expected: "<b>x</b>" }
            ];
        }
        function test_cardTexts(data) {
            TestSupport.storeGames([record("Anna", data.extra)]);
            const screen = open();
            compare(text(card(screen, 0), data.name), data.expected);
            if (data.color)
                verify(Qt.colorEqual(findChild(card(screen, 0), data.name).color, data.color), data.color);
            verify(!findChild(card(screen, 0), "playoffTag").visible);
        }

        function test_deleteNewestOfThree() {
            const texts = [record("Oldest"), record("Middle"), record("Newest")];
            TestSupport.storeGames(texts);
            const screen = open();
            // The bin of a closed card asks and leaves it closed.
            mouseClick(findChild(card(screen, 1), "deleteButton"));
            const dialog = findChild(screen, "deleteDialog");
            tryCompare(dialog, "opened", true);
            verify(!findChild(card(screen, 1), "leaderboard").visible);
            mouseClick(findChild(dialog, "deleteCancel"));
            tryCompare(dialog, "visible", false);

            mouseClick(findChild(card(screen, 0), "deleteButton"));
            tryCompare(dialog, "opened", true);
            mouseClick(findChild(dialog, "deleteConfirm"));
            tryCompare(screen.historyModel, "count", 2);
            compare(TestSupport.storedGames(), texts.slice(0, 2));
            compare(text(screen, "countLine"), "2 games");
            tryVerify(() => card(screen, 0) !== null);
            compare(text(card(screen, 0), "cardWinner"), "Middle");
            // The card keeps its state: it was closed, it stays closed.
            verify(!findChild(card(screen, 0), "leaderboard").visible);
            tryVerify(() => card(screen, 0).activeFocus);
        }

        // Deep in a long history, a deletion takes out that card only: the list
        // stays where it was, the other cards keep their state, the header stays
        // collapsed and the next card (or the one before the last) takes the focus.
        function test_deleteKeepsThePlace_data() {
            return [{ tag: "a card in the middle", index: 22, focused: 22, keepsY: true },
                    // The list ends there, so it closes up from above instead.
                    { tag: "the oldest card", index: 29, focused: 28, keepsY: false }];
        }
        function test_deleteKeepsThePlace(data) {
            const texts = [];
            for (let i = 0; i < 30; ++i)
                texts.push(record("P" + i));
            TestSupport.storeGames(texts);
            const screen = open();
            const list = findChild(screen, "historyList");
            // Scrolling down brings the older cards in, a page at a time.
            tryVerify(() => {
                list.positionViewAtEnd();
                return list.count === 30;
            }, 5000);
            list.positionViewAtIndex(data.index, ListView.Center);
            tryVerify(() => card(screen, data.index) !== null);
            const before = card(screen, data.index - 1);
            mouseClick(findChild(before, "toggleBar"));
            verify(findChild(before, "leaderboard").visible);
            list.positionViewAtIndex(data.index, ListView.Center);
            tryCompare(card(screen, data.index), "opacity", 1, 2000);
            const contentY = list.contentY;
            const header = findChild(screen, "historyHeader");
            compare(header.height, 80);
            const next = data.index + 1 < 30 ? text(card(screen, data.index + 1), "cardWinner") : "";

            mouseClick(findChild(card(screen, data.index), "deleteButton"));
            const dialog = findChild(screen, "deleteDialog");
            tryCompare(dialog, "opened", true);
            mouseClick(findChild(dialog, "deleteConfirm"));
            tryCompare(screen.historyModel, "count", 29);
            tryVerify(() => !dialog.visible);
            compare(TestSupport.storedGames().length, 29);
            verify(TestSupport.storedGames().indexOf(texts[29 - data.index]) < 0);
            verify(!findChild(screen, "historyBusy").visible);
            if (data.keepsY)
                compare(list.contentY, contentY);
            else
                verify(Math.abs(list.contentY - contentY) < 300, list.contentY + " vs " + contentY);
            compare(header.height, 80);
            verify(findChild(card(screen, data.index - 1), "leaderboard").visible, "the opened card stays open");
            if (next !== "")
                compare(text(card(screen, data.index), "cardWinner"), next);
            tryVerify(() => card(screen, data.focused).activeFocus);
        }

        function test_questionKeepsTheGame_data() {
            return [{ tag: "cancel" }, { tag: "outside" }, { tag: "escape" }];
        }
        function test_questionKeepsTheGame(data) {
            const texts = [record("Oldest"), record("Middle"), record("Newest")];
            TestSupport.storeGames(texts);
            const screen = open();
            mouseClick(findChild(card(screen, 0), "deleteButton"));
            const dialog = findChild(screen, "deleteDialog");
            tryCompare(dialog, "opened", true);
            if (data.tag === "cancel")
                mouseClick(findChild(dialog, "deleteCancel"));
            else if (data.tag === "outside")
                mouseClick(screen, screen.width / 2, screen.height - 10);
            else
                keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            wait(50);
            verify(!screen.historyModel.loading);
            compare(TestSupport.storedGames(), texts);
            compare(screen.historyModel.count, 3);
            compare(newGameSpy.count, 0);
        }

        function test_playoffSheet_data() {
            return [{ tag: "close button" }, { tag: "escape" }, { tag: "outside" }, { tag: "drag down" },
                    { tag: "drag the list down" }, { tag: "drag down slowly" }];
        }
        function test_playoffSheet(data) {
            const ben = player("<i>Ben</i>", -6, 10);
            // The game shots newest first, then the playoff shot.
            ben.history.shift();
            for (let i = 0; i < 9; ++i)
                ben.history[i] = { label: "Green", points: i === 4 ? 1 : -1, shot: 9 - i };
            ben.history.push({ label: "Hole in One", points: -8, shot: 10, isPlayoff: true, playoffShot: 1 });
            const empty = { name: "Carl", score: 0, shots: 0, history: [] };
            TestSupport.storeGames([record("<i>Ben</i>", {
                winnerScore: -6, winnerShots: 10, wonInPlayoff: true, players: [ben, player("Anna", -6, 9), empty]
            })]);
            const screen = open();
            const first = card(screen, 0);
            verify(findChild(first, "playoffTag").visible);
            // Clicks land where the card ends up once it has risen into place.
            tryCompare(first, "opacity", 1, 2000);

            const rows = [];
            const leaderboard = findChild(first, "leaderboard");
            tryVerify(() => {
                rows.length = 0;
                const pending = [leaderboard];
                while (pending.length > 0) {
                    const item = pending.pop();
                    if (item.objectName === "playerRow")
                        rows[item.index] = item;
                    for (let i = 0; i < item.children.length; ++i)
                        pending.push(item.children[i]);
                }
                return rows.length === 3;
            });
            // A player without shots opens nothing.
            verify(!rows[2].enabled);
            mouseClick(rows[2]);
            wait(50);
            const unopened = findChild(screen, "playerSheet");
            verify(!unopened || !unopened.visible);

            mouseClick(rows[0]);
            const sheet = findChild(screen, "playerSheet");
            tryCompare(sheet, "position", 1);
            fuzzyCompare(sheet.height, window.Window.height * 0.78, 1);
            compare(text(sheet, "sheetName"), "<i>Ben</i>");
            compare(findChild(sheet, "sheetName").textFormat, Text.PlainText);
            compare(text(sheet, "sheetScore"), "-6");
            verify(Qt.colorEqual(findChild(sheet, "sheetScore").color, "#ff388e3c"));
            verify(!findChild(sheet, "noShotText").visible);

            const list = findChild(sheet, "shotList");
            const shown = [];
            for (let i = 0; i < 10; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                const items = list.contentItem.children;
                for (let j = 0; j < items.length; ++j)
                    if (items[j].objectName === "shotRow" && items[j].index === i)
                        shown.push({
                            shot: text(items[j], "shotNumber"),
                            tag: findChild(items[j], "playoffTag").visible ? text(items[j], "playoffTag") : "",
                            points: text(items[j], "shotPoints"),
                            color: findChild(items[j], "shotPoints").color
                        });
            }
            compare(shown.map(row => row.shot), ["10", "1", "2", "3", "4", "5", "6", "7", "8", "9"]);
            compare(shown[0].tag, "Playoff 1");
            compare(shown[1].tag, "");
            compare(shown[0].points, "-8");
            compare(shown[5].points, "+1");
            // The history's own shot colours: green below 0, orange for +1.
            verify(Qt.colorEqual(shown[0].color, "#ff388e3c"));
            verify(Qt.colorEqual(shown[5].color, "#fff57c00"));

            // Closing writes nothing to the log: not a warning, not an error.
            TestSupport.startLogCapture();
            if (data.tag === "close button")
                mouseClick(findChild(sheet, "sheetClose"));
            else if (data.tag === "escape")
                keyClick(Qt.Key_Escape);
            else if (data.tag === "outside")
                mouseClick(window, window.width / 2, 40);
            else if (data.tag === "drag down")
                mouseDrag(findChild(sheet, "sheetName"), 10, 10, 0, 600, Qt.LeftButton, Qt.NoModifier, 20);
            else if (data.tag === "drag the list down")
                mouseDrag(list, list.width / 2, 30, 0, 600, Qt.LeftButton, Qt.NoModifier, 20);
            else {
                const handle = findChild(sheet, "sheetName");
                mousePress(handle, 10, 10);
                for (let step = 1; step <= 30; ++step)
                    mouseMove(handle, 10, 10 + step * 20, 16);
                mouseRelease(handle, 10, 10 + 600);
            }
            tryCompare(sheet, "visible", false);
            wait(100);
            compare(TestSupport.stopLogCapture(), []);
            compare(newGameSpy.count, 0);
        }

        // Sheets opened, dragged and closed in every way, one after the other,
        // twice: the log stays clean (a script error fails the test by itself).
        function test_sheetOpenedAgainAndAgain() {
            const first = player("Anna", -3, 9);
            const second = player("Ben", 2, 9);
            TestSupport.storeGames([record("Anna", { players: [first, second] })]);
            const screen = open();
            const gameCard = card(screen, 0);
            tryCompare(gameCard, "opacity", 1, 2000);
            const rows = [];
            tryVerify(() => {
                rows.length = 0;
                const pending = [findChild(gameCard, "leaderboard")];
                while (pending.length > 0) {
                    const item = pending.pop();
                    if (item.objectName === "playerRow")
                        rows[item.index] = item;
                    for (let i = 0; i < item.children.length; ++i)
                        pending.push(item.children[i]);
                }
                return rows.length === 2 && rows[0] && rows[1];
            });
            let sheet = null;
            function openSheet(row) {
                mouseClick(rows[row]);
                sheet = findChild(screen, "playerSheet");
                tryCompare(sheet, "position", 1);
            }
            function dragSheet(distance, steps) {
                const handle = findChild(sheet, "sheetName");
                mousePress(handle, 10, 10);
                for (let step = 1; step <= steps; ++step)
                    mouseMove(handle, 10, 10 + step * distance / steps, steps > 5 ? 16 : -1);
                mouseRelease(handle, 10, 10 + distance);
            }
            TestSupport.startLogCapture();
            for (let pass = 0; pass < 2; ++pass) {
                openSheet(0);
                dragSheet(600, 3);
                tryCompare(sheet, "visible", false);
                mouseClick(screen, screen.width / 2, screen.height - 20);
                keyClick(Qt.Key_Escape);
                openSheet(1);
                compare(text(sheet, "sheetName"), "Ben");
                dragSheet(600, 30);
                tryCompare(sheet, "visible", false);
                openSheet(1);
                dragSheet(80, 4);
                keyClick(Qt.Key_Escape);
                tryCompare(sheet, "visible", false);
            }
            wait(100);
            compare(TestSupport.stopLogCapture(), []);
        }

        function test_unreadableSkippedAndKept() {
            const texts = [record("Anna"), "{not json", JSON.stringify({ winner: 5, players: [] }), record("Ben")];
            // Logged once, as the texts are stored; the screen never reads them.
            TestSupport.startLogCapture();
            TestSupport.storeGames(texts);
            const screen = open();
            const log = TestSupport.stopLogCapture().filter(line => line.startsWith("ERROR reading game: "));
            compare(log.length, 2);
            compare(text(screen, "countLine"), "2 games");
            compare(text(card(screen, 0), "cardWinner"), "Ben");
            compare(TestSupport.storedGames(), texts);
        }

        function test_headerControls() {
            const screen = open();
            mouseClick(findChild(screen, "exitButton"));
            compare(aboutSpy.count, 1);
            mouseClick(findChild(screen, "newGameButton"));
            // Once the store has said whether a game is kept (none here).
            tryCompare(newGameSpy, "count", 1);
            // No way back: Escape does nothing.
            keyClick(Qt.Key_Escape);
            compare(newGameSpy.count + aboutSpy.count, 2);
        }

        // "New game" pulses only while the history is the top screen: the
        // statistics screen over it stops the pulse, going back starts it again.
        function test_pulseRestsWhenCovered() {
            const app = TestSupport.createApp();
            const stack = createTemporaryObject(stackComponent, window);
            stack.push(historyComponent, { provider: app.provider });
            const screen = stack.currentItem;
            tryVerify(() => !stack.busy && screen.pulsing);
            stack.push(statisticsComponent, { provider: app.provider });
            tryVerify(() => !stack.busy);
            verify(!screen.pulsing);
            stack.pop();
            tryVerify(() => !stack.busy);
            verify(screen.pulsing);
        }

        // The header shrinks to its pinned bar as the list scrolls under it.
        function test_headerCollapses() {
            const texts = [];
            for (let i = 0; i < 12; ++i)
                texts.push(record("P" + i));
            TestSupport.storeGames(texts);
            const screen = open();
            const header = findChild(screen, "historyHeader");
            compare(header.height, 170);
            const list = findChild(screen, "historyList");
            list.contentY = -list.topMargin + 400;
            compare(header.height, 80);
            compare(findChild(screen, "headerBackground").opacity, 0);
            list.contentY = -list.topMargin + 45;
            compare(header.height, 125);
            // Part-way, the fading title shows only below the bar, clear of "New game".
            const area = findChild(screen, "headerTitleArea");
            const button = findChild(screen, "newGameButton");
            verify(area.clip);
            verify(area.mapToItem(screen, 0, 0).y >= button.mapToItem(screen, 0, button.height).y);
            const title = findChild(screen, "historyTitle");
            verify(title.mapToItem(screen, 0, 0).y < area.mapToItem(screen, 0, 0).y, "the title slides under the edge");
            // The header never covers the list's scroll bar.
            const bar = findChild(screen, "historyScrollBar");
            verify(bar.visible);
            compare(bar.mapToItem(screen, 0, 0).y, header.height);
        }
    }
}
