import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The game screen's dialogs: score correction, abandon question, fair-play warning.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: correctionComponent
        ScoreCorrectionDialog {}
    }
    Component {
        id: abandonComponent
        AbandonDialog {}
    }
    Component {
        id: fairPlayComponent
        FairPlayDialog {}
    }

    SignalSpy {
        id: spy
    }

    TestCase {
        id: testCase
        name: "Dialogs"
        when: windowShown

        // The texts follow the language of the application made last.
        function useLanguage(language) {
            TestSupport.storeText("app_language", language);
            TestSupport.createApp();
        }

        // Opens a dialog over the window and waits until it stands still.
        function open(component, properties, signalName) {
            useLanguage(properties.language ?? "en");
            delete properties.language;
            const dialog = createTemporaryObject(component, window, Object.assign({ parent: window }, properties));
            spy.target = null;
            spy.signalName = signalName;
            spy.target = dialog;
            spy.clear();
            dialog.open();
            tryCompare(dialog, "opened", true);
            return dialog;
        }

        function part(dialog, name) { return findChild(dialog.contentItem.parent, name); }

        // The popup item is what screen readers see.
        function accessibleName(dialog) { return dialog.contentItem.parent.Accessible.name; }

        function outsideClick() { mouseClick(window, 5, 5); }

        function init() {
            TestSupport.clearStore();
        }

        function test_choices_data() {
            const colours = ["#388e3c", "#388e3c", "#388e3c", "#388e3c", "#388e3c", "#dd000000", "#f57c00", "#d32f2f"];
            return [
                { tag: "en", language: "en", title: "Correct – Hole 3", current: "Current score : Bunker (+1)", colours: colours,
                  texts: ["Hole in One  (-8)", "Green – flag circle  (-4)", "Green – yellow circle  (-3)", "Green – orange circle  (-2)",
                          "Green outside circle  (-1)", "Fairway / Rough  (+0)", "Bunker  (+1)", "Water / Out of bounds  (+2)"] },
                { tag: "de", language: "de", title: "Korrigieren – Loch 3", current: "Aktueller Punktestand : Bunker (+1)", colours: colours,
                  texts: ["Hole in One  (-8)", "Green – Fahnenkreis  (-4)", "Green – gelber Kreis  (-3)", "Green – oranger Kreis  (-2)",
                          "Green außerhalb Kreis  (-1)", "Fairway / Rough  (+0)", "Bunker  (+1)", "Wasser / Aus  (+2)"] }
            ];
        }
        function test_choices(data) {
            const dialog = open(correctionComponent, { shot: 3, previousPoints: 1, language: data.language }, "corrected");
            compare(dialog.title, data.title);
            compare(accessibleName(dialog), data.title);
            compare(part(dialog, "currentValue").text, data.current);
            for (const name of ["cancelButton", "confirmButton"])
                compare(part(dialog, name).Accessible.name, part(dialog, name).text);
            const box = part(dialog, "choiceBox");
            verify(box.activeFocus);
            compare(box.currentIndex, 6);
            compare(box.Accessible.name, qsTrId("new_score"));
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            const list = box.popup.contentItem;
            compare(list.count, data.texts.length);
            for (let i = 0; i < data.texts.length; ++i) {
                const entry = list.itemAtIndex(i);
                compare(entry.text, data.texts[i], "entry " + i);
                compare(String(entry.contentItem.color), data.colours[i], "entry " + i);
                compare(entry.contentItem.font.weight, Font.Medium);
            }
        }

        function test_correction_data() {
            return [
                { tag: "other choice, Confirm", pick: 1, close: "confirm", expected: ["green_flag"] },
                { tag: "same choice, Confirm", pick: 5, close: "confirm", expected: [] },
                { tag: "other choice, Cancel", pick: 0, close: "cancel", expected: [] },
                { tag: "other choice, click outside", pick: 0, close: "outside", expected: [] },
                { tag: "other choice, Escape", pick: 7, close: "escape", expected: [] },
                { tag: "other choice, closed by the game screen", pick: 7, close: "dismiss", expected: [] },
                { tag: "Confirm twice while closing", pick: 7, close: "confirm twice", expected: ["water"] },
                { tag: "keyboard only", pick: -1, close: "keyboard", expected: ["green_out"] }
            ];
        }
        function test_correction(data) {
            const dialog = open(correctionComponent, { shot: 2, previousPoints: 0 }, "corrected");
            const box = part(dialog, "choiceBox");
            if (data.pick >= 0) {
                mouseClick(box);
                tryCompare(box.popup, "opened", true);
                mouseClick(box.popup.contentItem.itemAtIndex(data.pick));
                tryCompare(box.popup, "visible", false);
                compare(box.currentIndex, data.pick);
            }
            switch (data.close) {
            case "confirm":
                mouseClick(part(dialog, "confirmButton"));
                break;
            case "confirm twice":
                mouseClick(part(dialog, "confirmButton"));
                mouseClick(part(dialog, "confirmButton"));
                break;
            case "cancel":
                mouseClick(part(dialog, "cancelButton"));
                break;
            case "outside":
                outsideClick();
                break;
            case "escape":
                keyClick(Qt.Key_Escape);
                break;
            case "dismiss":
                dialog.close();
                break;
            case "keyboard":
                keyClick(Qt.Key_Up);
                keyClick(Qt.Key_Tab);
                verify(part(dialog, "cancelButton").activeFocus);
                keyClick(Qt.Key_Tab);
                verify(part(dialog, "confirmButton").activeFocus);
                keyClick(Qt.Key_Return);
                break;
            }
            tryCompare(dialog, "visible", false);
            compare(spy.count, data.expected.length);
            if (data.expected.length)
                compare(spy.signalArguments[0][0], data.expected[0]);
        }

        // Reopened on the corrected entry, the dialog starts from its new value.
        function test_reopenShowsNewValue() {
            const dialog = open(correctionComponent, { shot: 2, previousPoints: 0 }, "corrected");
            keyClick(Qt.Key_Down);
            dialog.close();
            tryCompare(dialog, "visible", false);
            dialog.previousPoints = -4;
            dialog.open();
            tryCompare(dialog, "opened", true);
            compare(part(dialog, "choiceBox").currentIndex, 1);
            compare(part(dialog, "currentValue").text, "Current score : Green – flag circle (-4)");
        }

        function test_abandon_data() {
            return [
                { tag: "Continue game", how: "continue", leave: false },
                { tag: "Abandon", how: "abandon", leave: true },
                { tag: "click outside", how: "outside", leave: false },
                { tag: "Escape", how: "escape", leave: false },
                { tag: "Enter on the first focus", how: "enter", leave: false },
                { tag: "Abandon by keyboard", how: "tab enter", leave: true }
            ];
        }
        function test_abandon(data) {
            const dialog = open(abandonComponent, {}, "answered");
            compare(accessibleName(dialog), "Abandon the game?");
            compare(part(dialog, "abandonBody").text, "The current game will be lost and not saved. Do you really want to quit?");
            verify(part(dialog, "continueButton").activeFocus);
            for (const name of ["continueButton", "abandonButton"])
                compare(part(dialog, name).Accessible.name, part(dialog, name).text);
            switch (data.how) {
            case "continue":
                mouseClick(part(dialog, "continueButton"));
                break;
            case "abandon":
                mouseClick(part(dialog, "abandonButton"));
                mouseClick(part(dialog, "abandonButton"));
                break;
            case "outside":
                outsideClick();
                break;
            case "escape":
                keyClick(Qt.Key_Escape);
                break;
            case "enter":
                keyClick(Qt.Key_Return);
                break;
            case "tab enter":
                keyClick(Qt.Key_Tab);
                verify(part(dialog, "abandonButton").activeFocus);
                keyClick(Qt.Key_Return);
                break;
            }
            tryCompare(dialog, "visible", false);
            wait(50);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], data.leave);

            // A second opening gets its own single answer.
            dialog.open();
            tryCompare(dialog, "opened", true);
            outsideClick();
            tryCompare(spy, "count", 2);
            compare(spy.signalArguments[1][0], false);
        }

        function test_fairPlay_data() {
            return [
                { tag: "mouse", language: "en", key: 0 },
                { tag: "Space", language: "fr", key: Qt.Key_Space },
                { tag: "Return", language: "de", key: Qt.Key_Return }
            ];
        }
        function test_fairPlay(data) {
            const dialog = open(fairPlayComponent, { language: data.language }, "closed");
            compare(accessibleName(dialog), qsTrId("fair_play_title"));
            const button = part(dialog, "understoodButton");
            compare(button.text, qsTrId("fair_play_understood"));
            // Line height 1.65 of the 14-pixel body: about 23 pixels a line.
            const body = part(dialog, "fairPlayBody");
            verify(body.lineCount > 2);
            fuzzyCompare(body.contentHeight / body.lineCount, 14 * 1.65, 1);
            compare(button.Accessible.name, button.text);
            verify(button.activeFocus);

            outsideClick();
            keyClick(Qt.Key_Escape);
            keyClick(Qt.Key_Tab);
            wait(100);
            verify(dialog.opened);
            compare(spy.count, 0);
            verify(button.activeFocus);

            if (data.key)
                keyClick(data.key);
            else
                mouseClick(button);
            tryCompare(dialog, "visible", false);
            compare(spy.count, 1);
        }

        // The button works while the card is still growing, and closes it at once.
        function test_fairPlayClosedDuringEntry() {
            useLanguage("en");
            const dialog = createTemporaryObject(fairPlayComponent, window, { parent: window });
            dialog.open();
            wait(100);
            verify(!dialog.opened);
            keyClick(Qt.Key_Space);
            verify(!dialog.visible);
        }
    }
}
