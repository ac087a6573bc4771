import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The history's files and the result picture: the dialogs that ask for a file,
// the menu that opens them and the notices that tell how it went.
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
        id: winnerComponent
        WinnerScreen {
            width: 424
            height: 960
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Files"
        when: windowShown

        function record(winner) {
            const player = (name, score) => ({ name: name, score: score, shots: 1,
                                               history: [{ label: "Bunker", points: score, shot: 1 }] });
            return JSON.stringify({
                date: "07/03/2026 18:05", winner: winner, winnerScore: -1, winnerShots: 1,
                players: [player(winner, -1), player("Runner", 1)],
                durationSeconds: 60, wonInPlayoff: false, totalRounds: 1
            });
        }

        function app(language) {
            TestSupport.storeText("app_language", language);
            return TestSupport.createApp();
        }
        function history(language) {
            const screen = createTemporaryObject(historyComponent, window, { provider: app(language).provider });
            tryVerify(() => screen.historyModel.loaded && !screen.historyModel.loading, 5000);
            return screen;
        }
        function winner(language) {
            const players = PlayerLists.fromNames(["Ann", "Bob"]);
            TestSupport.addShot(players.at(0), -4);
            const screen = createTemporaryObject(winnerComponent, window, {
                provider: app(language).provider, players: players, wonInPlayoff: false, playoffWinner: null
            });
            tryCompare(screen, "fadeAnim", 1, 5000);
            return screen;
        }
        // The dialog of each file action, on its screen.
        function chooser(kind, language) {
            if (kind === "picture") {
                const screen = winner(language);
                screen.shareResult();
                screen.share.menu.close();
                return { screen: screen, chooser: screen.share.saveDialog, toast: screen.share.toast };
            }
            const screen = history(language);
            const dialogs = { csv: "exportDialog", backup: "backupDialog", restore: "restoreDialog" };
            return { screen: screen, chooser: screen.fileActions[dialogs[kind]], toast: screen.fileActions.toast };
        }
        function openPicker(target, file) {
            if (file)
                target.selectedFile = file;
            target.open();
            tryCompare(target.picker, "opened", true);
            return target.picker;
        }
        function rectOf(item) {
            const p = item.mapToItem(null, 0, 0);
            return Qt.rect(p.x, p.y, item.width, item.height);
        }
        function luminance(c) {
            return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        }

        function init() {
            failOnWarning(/TypeError|ReferenceError|Component is not ready/);
            TestSupport.clearStore();
            TestSupport.storeGames([record("Ann")]);
        }

        // The history's menu is as wide as its longest item, in every language.
        function test_menuAsWideAsItsItems_data() {
            return [{ tag: "en" }, { tag: "fr" }, { tag: "de" }];
        }
        function test_menuAsWideAsItsItems(data) {
            const screen = history(data.tag);
            const header = findChild(screen, "historyHeader");
            mouseClick(header.moreButton);
            const menu = header.moreMenu;
            tryCompare(menu, "opened", true);
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i);
                verify(item.width >= item.implicitWidth, item.text + ": " + item.width + " < " + item.implicitWidth);
            }
            const box = rectOf(menu.contentItem);
            verify(box.x >= 0 && box.x + box.width <= window.width, JSON.stringify(box));
            keyClick(Qt.Key_Escape);
            tryCompare(menu, "visible", false);
        }
    }
}
