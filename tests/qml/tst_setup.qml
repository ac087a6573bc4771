import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The setup screen: holes stepper and field, name rows, PLAY and the last session.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: setupComponent
        SetupScreen {
            width: 424
            height: 960
        }
    }

    Component {
        id: shellComponent
        AppShell {
            width: 424
            height: 960
        }
    }

    SignalSpy {
        id: startSpy
        signalName: "startRequested"
    }

    TestCase {
        id: testCase
        name: "Setup"
        when: windowShown

        function open() {
            const app = TestSupport.createApp();
            const screen = createTemporaryObject(setupComponent, window, { provider: app.provider });
            startSpy.clear();
            startSpy.target = screen;
            waitForRendering(screen);
            return screen;
        }

        function field(screen, name) { return findChild(screen, name); }

        // Adds a row and waits until it has taken the focus, so later typing lands where meant.
        function addRow(screen) {
            mouseClick(field(screen, "addPlayerButton"));
            tryVerify(() => screen.nameField(screen.nameFieldTexts().length - 1).activeFocus);
        }

        function typeInto(item, text) {
            item.forceActiveFocus();
            item.selectAll();
            keyClick(Qt.Key_Delete);
            for (const c of text)
                keySequence(c);
        }

        function init() {
            TestSupport.clearStore();
            TestSupport.storeText("app_language", "en");
        }

        // On a freshly opened screen each instruction step is one line beside its
        // icon, and the steps are evenly spaced, in every language.
        function test_instructionSteps_data() {
            return [{ tag: "en", code: "en" }, { tag: "fr", code: "fr" }, { tag: "de", code: "de" }];
        }
        function test_instructionSteps(data) {
            TestSupport.storeText("app_language", data.code);
            // Opened the way START opens it, through the screen stack.
            const shell = createTemporaryObject(shellComponent, window, { app: TestSupport.createApp() });
            tryVerify(() => shell.stack.currentItem && shell.stack.currentItem.objectName === "welcomeScreen");
            mouseClick(findChild(shell.stack.currentItem, "startButton"));
            tryVerify(() => shell.stack.currentItem.objectName === "setupScreen" && !shell.stack.busy);
            const screen = shell.stack.currentItem;
            waitForRendering(screen);
            const tops = [];
            for (const n of [1, 2, 3]) {
                const step = findChild(screen, "instructionStep" + n);
                const text = findChild(step, "stepText");
                const icon = findChild(step, "stepIcon");
                const middle = item => item.mapToItem(screen, 0, item.height / 2).y;
                // The box is as tall as the text: one line for the short steps.
                fuzzyCompare(text.height, text.contentHeight, 1);
                if (n < 3)
                    compare(text.lineCount, 1, "step " + n + " on one line");
                fuzzyCompare(middle(text), middle(icon), 1);
                tops.push(step.mapToItem(screen, 0, 0).y);
            }
            fuzzyCompare(tops[2] - tops[1], tops[1] - tops[0], 1);
        }

        function test_freshStartAndArrows() {
            const screen = open();
            const holes = field(screen, "holesField");
            compare(holes.text, "9");
            compare(screen.nameField(0).text, "");
            compare(screen.nameField(0).Accessible.name, "Player name 1");
            verify(!screen.nameField(1));
            for (let i = 0; i < 10; ++i)
                mouseClick(field(screen, "holesDown"));
            compare(holes.text, "1");
            for (let i = 0; i < 40; ++i)
                mouseClick(field(screen, "holesUp"));
            compare(holes.text, "36");
        }

        function test_confirmHoles_data() {
            return [
                { tag: "above", typed: "50", expected: "36" },
                { tag: "zero", typed: "0", expected: "1" },
                { tag: "negative", typed: "-4", expected: "1" },
                { tag: "letters", typed: "ab", expected: "1" },
                { tag: "huge", typed: "99999999999999999999", expected: "36" },
                { tag: "in range", typed: "12", expected: "12" }
            ];
        }
        function test_confirmHoles(data) {
            const screen = open();
            const holes = field(screen, "holesField");
            typeInto(holes, data.typed);
            compare(holes.text, data.typed);
            keyClick(Qt.Key_Return);
            compare(holes.text, data.expected);
            verify(!holes.activeFocus);
        }

        function test_emptyFieldCountsAsNine() {
            const screen = open();
            const holes = field(screen, "holesField");
            typeInto(holes, "");
            mouseClick(field(screen, "addPlayerButton"));
            compare(screen.holes, 9);
            mouseClick(field(screen, "holesUp"));
            compare(holes.text, "10");
        }

        function test_play_data() {
            return [
                { tag: "trimmed, blanks left out", names: ["  ann  ", "", "bob"], expected: ["ann", "bob"], holes: "9", rounds: 9 },
                { tag: "duplicates kept", names: ["ann", "ann"], expected: ["ann", "ann"], holes: "3", rounds: 3 },
                { tag: "unconfirmed 50", names: ["ann"], expected: ["ann"], holes: "50", rounds: 36 },
                { tag: "unconfirmed 0", names: ["ann"], expected: ["ann"], holes: "0", rounds: 1 },
                { tag: "unconfirmed empty", names: ["ann"], expected: ["ann"], holes: "", rounds: 9 },
                { tag: "all blank", names: [" ", ""], expected: null, holes: "9", rounds: 9 }
            ];
        }
        function test_play(data) {
            const screen = open();
            for (let i = 1; i < data.names.length; ++i)
                addRow(screen);
            for (let i = 0; i < data.names.length; ++i)
                typeInto(screen.nameField(i), data.names[i]);
            typeInto(field(screen, "holesField"), data.holes);
            mouseClick(field(screen, "playButton"));
            if (data.expected === null) {
                compare(startSpy.count, 0);
                return;
            }
            compare(startSpy.count, 1);
            compare(startSpy.signalArguments[0][0], data.expected);
            compare(startSpy.signalArguments[0][1], data.rounds);
        }

        function test_removeRows() {
            const screen = open();
            mouseClick(findChild(screen, "deleteRow0"));
            verify(screen.nameField(0));
            addRow(screen);
            addRow(screen);
            typeInto(screen.nameField(0), "ann");
            typeInto(screen.nameField(1), "bob");
            typeInto(screen.nameField(2), "cy");
            mouseClick(findChild(screen, "deleteRow1"));
            compare(screen.nameField(0).text, "ann");
            compare(screen.nameField(1).text, "cy");
            compare(screen.nameField(1).Accessible.name, "Player name 2");
            verify(!screen.nameField(2));
        }

        function test_addPlayerFocusesNewRow() {
            const screen = open();
            mouseClick(field(screen, "addPlayerButton"));
            verify(!screen.nameField(1).activeFocus);
            tryVerify(() => screen.nameField(1).activeFocus);
            keySequence("z");
            compare(screen.nameField(1).text, "z");
        }

        // A name longer than its field shows its start once the field is left, and when restored.
        function test_longNameShowsItsStart() {
            const name = "Bartholomew Fitzgerald-Montgomery of Marrowby, the Third of that Name";
            TestSupport.storeList("last_player_names", [name, "Bob"]);
            const screen = open();
            const first = screen.nameField(0);
            // The first character under the field's left edge.
            const shownFrom = () => first.positionAt(first.leftPadding + 1, first.height / 2);
            tryVerify(() => first.activeFocus);
            compare(first.text, name);
            verify(first.contentWidth > first.width);
            screen.nameField(1).forceActiveFocus();
            tryVerify(() => shownFrom() === 0, 5000, "start shown, not " + shownFrom());
            first.forceActiveFocus();
            first.cursorPosition = first.length;
            keySequence("x");
            tryVerify(() => shownFrom() > 0, 5000, "the end shown while typing there");
            screen.nameField(1).forceActiveFocus();
            tryVerify(() => shownFrom() === 0, 5000, "start shown, not " + shownFrom());
        }

        function test_lastSessionRestored() {
            TestSupport.storeList("last_player_names", ["Ann", "Bob", "Cy"]);
            TestSupport.storeInt("last_total_rounds", 12);
            const screen = open();
            tryCompare(field(screen, "holesField"), "text", "12");
            compare(screen.nameField(0).text, "Ann");
            compare(screen.nameField(2).text, "Cy");
            tryVerify(() => screen.nameField(0).activeFocus);
        }

        function test_storedEmptyNamesKeepRows() {
            TestSupport.storeList("last_player_names", []);
            TestSupport.storeInt("last_total_rounds", 5);
            const screen = open();
            tryCompare(field(screen, "holesField"), "text", "5");
            verify(screen.nameField(0));
            verify(!screen.nameField(1));
        }
    }
}
