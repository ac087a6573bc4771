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

        // A save over a file that is there asks first; no keeps the old file and
        // the dialog stays for another name or Cancel; yes replaces it.
        function test_askBeforeReplacing_data() {
            return [
                { tag: "csv", name: "evening.csv", marker: "date,game" },
                { tag: "backup", name: "evening.sqlite", marker: "SQLite format 3" },
                { tag: "picture", name: "evening.png", marker: "PNG" }
            ];
        }
        function test_askBeforeReplacing(data) {
            const file = TestSupport.scratchFile(data.name);
            verify(TestSupport.writeFile(file, "old text"));
            const target = chooser(data.tag, "en");
            const picker = openPicker(target.chooser, file);
            compare(picker.nameField.text, data.name);
            const question = picker.replaceQuestion;

            mouseClick(picker.acceptButton);
            tryCompare(question, "opened", true);
            compare(findChild(question, "replaceBody").text,
                    "A file named “" + data.name + "” is already in this folder. Replacing it overwrites what it holds.");
            mouseClick(findChild(question, "keepFileButton"));
            tryCompare(question, "visible", false);
            verify(picker.opened);
            tryVerify(() => picker.nameField.activeFocus);
            compare(TestSupport.fileStart(file), "old text");

            keyClick(Qt.Key_Return);
            tryCompare(question, "opened", true);
            mouseClick(findChild(question, "replaceFileButton"));
            tryCompare(picker, "visible", false);
            tryVerify(() => TestSupport.fileStart(file).indexOf(data.marker) >= 0, 5000);
        }

        // A new file is written without a question, and the notice names it.
        function test_noticeNamesTheFile_data() {
            return [
                { tag: "csv", kind: "csv", name: "export-1.csv", notice: "History exported to export-1.csv (1 game)" },
                { tag: "csv named without its suffix", kind: "csv", name: "export-2",
                  notice: "History exported to export-2.csv (1 game)" },
                { tag: "backup", kind: "backup", name: "copy <b>1.sqlite",
                  notice: "History backed up to copy <b>1.sqlite" },
                { tag: "picture", kind: "picture", name: "result $& 1.png", notice: "Picture saved as result $& 1.png" }
            ];
        }
        function test_noticeNamesTheFile(data) {
            const target = chooser(data.kind, "en");
            const picker = openPicker(target.chooser, TestSupport.scratchFile(data.name));
            mouseClick(picker.acceptButton);
            tryCompare(picker, "visible", false);
            verify(!picker.replaceQuestion.visible);
            tryCompare(target.toast, "text", data.notice, 5000);
            compare(findChild(target.toast, "toastText").textFormat, Text.PlainText);
        }

        // Each dialog says what it does, in the program's language, with Save
        // on a save dialog; the restore dialog starts where backups are written.
        function test_dialogTexts_data() {
            const rows = [];
            const titles = {
                fr: { csv: "Exporter l'historique en CSV", backup: "Sauvegarder l'historique",
                      restore: "Restaurer des parties depuis une sauvegarde", picture: "Enregistrer l'image du résultat" },
                de: { csv: "Verlauf als CSV exportieren", backup: "Verlauf sichern",
                      restore: "Partien aus einer Sicherung wiederherstellen", picture: "Ergebnisbild speichern" }
            };
            const words = { fr: ["Enregistrer", "Ouvrir", "Annuler", "Nom du fichier"],
                            de: ["Speichern", "Öffnen", "Abbrechen", "Dateiname"] };
            for (const language of ["fr", "de"]) {
                for (const kind of ["csv", "backup", "restore", "picture"]) {
                    const w = words[language];
                    rows.push({ tag: kind + " " + language, kind: kind, language: language,
                                title: titles[language][kind], accept: kind === "restore" ? w[1] : w[0],
                                cancel: w[2], fileName: w[3] });
                }
            }
            return rows;
        }
        function test_dialogTexts(data) {
            const target = chooser(data.kind, data.language);
            if (data.kind === "restore")
                target.screen.fileActions.restore();
            else
                target.chooser.open();
            const picker = target.chooser.picker;
            tryCompare(picker, "opened", true);
            compare(findChild(picker, "filePickerTitle").text, data.title);
            compare(picker.contentItem.parent.Accessible.name, data.title);
            compare(picker.acceptButton.text, data.accept);
            compare(findChild(picker, "fileCancelButton").text, data.cancel);
            compare(picker.nameField.Accessible.name, data.fileName);
            if (data.kind === "restore") {
                const backups = FileDialogs.folderOf(target.screen.fileActions.transfer.suggestedFile("sqlite"));
                compare(picker.folder.toString(), backups.toString());
            }
            mouseClick(findChild(picker, "fileCancelButton"));
            tryCompare(picker, "visible", false);
        }

        // In the narrow window every row reads: the size beside the date (never
        // over it), the date as the language writes it, the chosen row in dark
        // text on a light ground, and the name field from the name's start.
        function test_fileListInTheNarrowWindow_data() {
            return [
                { tag: "fr", date: /^\d\d\/\d\d\/\d{4} \d\d:\d\d$/ },
                { tag: "de", date: /^\d\d\.\d\d\.\d\d \d\d:\d\d$/ }
            ];
        }
        function test_fileListInTheNarrowWindow(data) {
            const name = "marrowby-history-of-a-long-evening-with-friends-2026-12-17.csv";
            const file = TestSupport.scratchFile(name);
            verify(TestSupport.writeFile(file, "x".repeat(123456)));
            const target = chooser("csv", data.tag);
            const picker = openPicker(target.chooser, TestSupport.scratchFile("new.csv"));
            const list = picker.fileList;
            let row = null;
            tryVerify(() => {
                for (let i = 0; i < list.count; ++i) {
                    const item = list.itemAtIndex(i);
                    if (item && item.fileName === name)
                        row = item;
                }
                return row !== null;
            }, 5000);
            const size = findChild(row, "fileRowSize");
            const date = findChild(row, "fileRowDate");
            verify(size.visible && size.text.length > 0);
            verify(date.text.match(data.date), date.text);
            verify(!date.truncated);
            const sizeBox = rectOf(size);
            const dateBox = rectOf(date);
            verify(sizeBox.x + size.contentWidth <= dateBox.x + dateBox.width - date.contentWidth,
                   "size " + JSON.stringify(sizeBox) + " date " + JSON.stringify(dateBox));
            verify(dateBox.x + dateBox.width <= rectOf(list).x + list.width);

            mouseClick(row);
            tryCompare(list, "currentIndex", row.index);
            verify(row.highlighted);
            const nameLabel = findChild(row, "fileRowName");
            verify(luminance(nameLabel.color) < 0.3);
            verify(luminance(row.background.color) > 0.6);
            compare(picker.nameField.text, name);
            verify(picker.nameField.positionToRectangle(0).x >= 0);
            compare(picker.nameField.cursorPosition, 0);
        }

        // Without a mouse: the list has the focus in an open dialog, the arrows
        // walk it, Enter takes a file, Escape leaves; the focus goes back to the menu's button.
        function test_pickerByKeyboard() {
            const file = TestSupport.scratchFile("a-backup.sqlite");
            verify(TestSupport.writeFile(file, "not a backup"));
            const target = chooser("restore", "en");
            const header = findChild(target.screen, "historyHeader");
            const chosen = createTemporaryObject(spyComponent, testCase, { target: target.chooser, signalName: "chosen" });
            target.chooser.folder = FileDialogs.folderOf(file);
            target.chooser.open();
            const picker = target.chooser.picker;
            tryCompare(picker, "opened", true);
            tryVerify(() => picker.fileList.activeFocus);
            tryVerify(() => picker.fileList.count > 0, 5000);
            let index = -1;
            for (let i = 0; i < picker.fileList.count; ++i) {
                keyClick(Qt.Key_Down);
                if (picker.nameField.text === "a-backup.sqlite") {
                    index = picker.fileList.currentIndex;
                    break;
                }
            }
            verify(index >= 0);
            keyClick(Qt.Key_Return);
            tryCompare(chosen, "count", 1);
            compare(chosen.signalArguments[0][0].toString(), file.toString());
            tryVerify(() => header.moreButton.activeFocus);
            tryCompare(target.toast, "text", "This file is not a history backup. Nothing was changed.", 5000);

            target.chooser.open();
            tryCompare(picker, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(picker, "visible", false);
            compare(chosen.count, 1);
            tryVerify(() => header.moreButton.activeFocus);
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

        // The notice after Copy picture stands above "Back to the Clubhouse".
        function test_noticeLeavesTheClubhouseButtonVisible() {
            const screen = winner("fr");
            screen.shareResult();
            screen.share.menu.close();
            screen.share.copyPicture();
            const toast = screen.share.toast;
            tryCompare(toast, "opened", true);
            const notice = rectOf(toast.contentItem);
            const button = rectOf(findChild(screen, "clubhouseButton"));
            verify(notice.y + toast.contentItem.height + toast.bottomPadding <= button.y,
                   "notice " + JSON.stringify(notice) + " button " + JSON.stringify(button));
        }
    }
}
