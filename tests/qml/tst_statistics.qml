import QtQuick
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The statistics screen on its own: empty state, and the keyboard reaching a
// player's detail.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: statisticsComponent
        StatisticsScreen {
            width: 424
            height: 960
        }
    }

    TestCase {
        name: "Statistics"
        when: windowShown

        function init() {
            // A script error fails the test even where the screen still looks right.
            failOnWarning(/TypeError|ReferenceError|Component is not ready/);
        }

        function open() {
            const screen = createTemporaryObject(statisticsComponent, window, {
                provider: TestSupport.createApp().provider
            });
            verify(screen);
            tryCompare(screen.statisticsModel, "loaded", true);
            return screen;
        }

        function test_emptyHistory() {
            TestSupport.clearStore();
            const screen = open();
            compare(findChild(screen, "statisticsList").count, 0);
            verify(findChild(screen, "statisticsEmpty").visible);
        }

        function game(winner, score, loser, date) {
            return JSON.stringify({
                date: date || "01/12/2026 19:00", winner: winner, winnerScore: score, winnerShots: 1,
                players: [{ name: winner, score: score, shots: 1,
                            history: [{ label: "Green", points: score, shot: 1 }] },
                          { name: loser, score: 2, shots: 1,
                            history: [{ label: "Water", points: 2, shot: 1 }] }],
                durationSeconds: 10, wonInPlayoff: false, totalRounds: 1
            });
        }

        function openDetail(screen, row) {
            const list = findChild(screen, "statisticsList");
            tryCompare(list, "count", 2);
            mouseClick(list.itemAtIndex(row));
            const sheet = findChild(screen, "statisticsDetail");
            tryCompare(sheet, "opened", true);
            tryVerify(() => sheet.detail.name !== undefined);
            return sheet;
        }

        // One player's detail after another's: the figures are drawn anew
        // without a script error.
        function test_secondDetail() {
            TestSupport.clearStore();
            TestSupport.storeGames([game("Dora", -3, "Eli")]);
            const screen = open();
            TestSupport.startLogCapture();
            let sheet = openDetail(screen, 0);
            compare(sheet.detail.name, "Dora");
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            sheet = openDetail(screen, 1);
            compare(sheet.detail.name, "Eli");
            compare(findChild(sheet, "detailName").text, "Eli");
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            compare(TestSupport.stopLogCapture().filter(line => !line.startsWith("Statistics: ")), []);
        }

        // Back from the detail, the row that opened it shows its focus ring
        // whenever the keyboard took part.
        function test_focusRingAfterDetail_data() {
            return [{ tag: "clicked, closed with Escape", keyboardOpen: false, keyboardClose: true, ring: true },
                    { tag: "opened with Enter, closed with a click", keyboardOpen: true, keyboardClose: false, ring: true },
                    { tag: "mouse only", keyboardOpen: false, keyboardClose: false, ring: false }];
        }
        function test_focusRingAfterDetail(data) {
            TestSupport.clearStore();
            TestSupport.storeGames([game("Dora", -3, "Eli")]);
            const screen = open();
            const list = findChild(screen, "statisticsList");
            tryCompare(list, "count", 2);
            const row = list.itemAtIndex(0);
            const sheet = findChild(screen, "statisticsDetail");
            if (data.keyboardOpen) {
                findChild(screen, "backButton").forceActiveFocus();
                keyClick(Qt.Key_Tab);
                verify(row.activeFocus);
                keyClick(Qt.Key_Return);
            } else {
                mouseClick(row);
            }
            tryCompare(sheet, "opened", true);
            tryVerify(() => sheet.detail.name === "Dora");
            if (data.keyboardClose)
                keyClick(Qt.Key_Escape);
            else
                mouseClick(findChild(sheet, "detailClose"));
            tryCompare(sheet, "visible", false);
            tryVerify(() => row.activeFocus);
            compare(row.visualFocus, data.ring);
        }

        // Averages are written with the separator of the language.
        function test_averageInTheLanguage_data() {
            return [{ tag: "en", language: "en", average: "-3.00" },
                    { tag: "fr", language: "fr", average: "-3,00" },
                    { tag: "de", language: "de", average: "-3,00" }];
        }
        function test_averageInTheLanguage(data) {
            TestSupport.clearStore();
            TestSupport.storeText("app_language", data.language);
            TestSupport.storeGames([game("Dora", -3, "Eli")]);
            const screen = open();
            const list = findChild(screen, "statisticsList");
            tryCompare(list, "count", 2);
            const row = list.itemAtIndex(0);
            verify(row.Accessible.name.endsWith(" " + data.average), row.Accessible.name);
            const figures = [];
            const pending = [row];
            while (pending.length > 0) {
                const item = pending.pop();
                if (item.objectName === "figureValue")
                    figures.push(item.text);
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i]);
            }
            verify(figures.indexOf(data.average) >= 0, JSON.stringify(figures));
        }

        // Thousands of games: the plot draws a trend of a few dozen points, not one per game.
        function test_trendOfManyGames() {
            TestSupport.clearStore();
            const texts = [];
            for (let i = 0; i < 3000; ++i) {
                const month = 1 + Math.floor(i / 250) % 12;
                texts.push(game("Dora", -(i % 7), "Eli",
                                "01/" + (month < 10 ? "0" : "") + month + "/" + (2020 + Math.floor(i / 3000 * 4)) + " 19:00"));
            }
            TestSupport.storeGames(texts);
            const screen = open();
            const sheet = openDetail(screen, 0);
            compare(sheet.detail.games.length, 3000);
            const plot = findChild(sheet, "trendPlot");
            verify(plot.trend.length > 10 && plot.trend.length <= 60, plot.trend.length);
            // Each point stands for the mean of its games.
            for (const point of plot.trend)
                verify(point.score <= 0 && point.score >= -6, JSON.stringify(point));
        }

        function test_keyboardOpensDetail() {
            TestSupport.clearStore();
            TestSupport.storeGames([JSON.stringify({
                date: "01/12/2026 19:00", winner: "Dora", winnerScore: -3, winnerShots: 1,
                players: [{ name: "Dora", score: -3, shots: 1,
                            history: [{ label: "Green", points: -3, shot: 1 }] }],
                durationSeconds: 10, wonInPlayoff: false, totalRounds: 1
            })]);
            const screen = open();
            const list = findChild(screen, "statisticsList");
            tryCompare(list, "count", 1);
            verify(!findChild(screen, "statisticsEmpty").visible);
            findChild(screen, "backButton").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(list.itemAtIndex(0).activeFocus);
            keyClick(Qt.Key_Return);
            const sheet = findChild(screen, "statisticsDetail");
            tryCompare(sheet, "opened", true);
            tryCompare(sheet.detail, "name", "Dora");
            compare(sheet.detail.games.length, 1);
            keyClick(Qt.Key_Escape);
            tryCompare(sheet, "visible", false);
            verify(list.itemAtIndex(0).activeFocus);
        }
    }
}
