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
