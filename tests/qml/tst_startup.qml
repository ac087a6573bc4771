import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The first screens: first launch, language changes and the first-screen rule.
Item {
    id: window
    width: 424
    height: 960

TestCase {
    id: testCase
    name: "Startup"
    when: windowShown

    Component {
        id: shellComponent
        AppShell {
            width: 424
            height: 960
        }
    }

    function startShell() {
        const app = TestSupport.createApp();
        const shell = createTemporaryObject(shellComponent, window, { app: app });
        verify(shell);
        return shell;
    }

    // The visible item showing exactly `text`: only for the few fixed texts of
    // the welcome and setup screens that carry no objectName.
    function findText(item, text) {
        if (!item || !item.visible)
            return null;
        if (item.text === text)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function languageButton(screen, code) {
        return findChild(screen, "language_" + code);
    }

    function waitForTop(shell, name) {
        tryVerify(() => shell.stack.currentItem && shell.stack.currentItem.objectName === name
                  && !shell.stack.busy, 3000, "top screen " + name);
        return shell.stack.currentItem;
    }

    function init() {
        TestSupport.clearStore();
        Theme.assetRoot = "qrc:/assets/";
    }

    function test_firstLaunchFlow() {
        const shell = startShell();
        const settings = waitForTop(shell, "settingsScreen");
        verify(settings.firstLaunch);
        compare(findChild(settings, "backButton").visible, false);
        const english = languageButton(settings, "en");
        verify(english.checked);
        verify(!languageButton(settings, "de").checked);
        compare(findChild(settings, "settingsSubtitle").text, "Choose your language");

        mouseClick(languageButton(settings, "de"));
        const welcome = waitForTop(shell, "welcomeScreen");
        tryCompare(findChild(welcome, "startButton"), "text", "STARTEN");
        compare(findChild(welcome, "changeLanguageButton").text, "Sprache ändern");
        compare(TestSupport.storedText("app_language"), "de");

        // The next start opens directly on the welcome screen in German.
        const next = startShell();
        const nextWelcome = waitForTop(next, "welcomeScreen");
        compare(findChild(nextWelcome, "startButton").text, "STARTEN");
        compare(next.stack.depth, 1);
    }

    function test_firstScreen_data() {
        return [
            { tag: "french", stored: "fr", start: "COMMENCER", change: "Changer de langue" },
            { tag: "unknown code", stored: "xx", start: "START", change: "Change language" }
        ];
    }
    function test_firstScreen(data) {
        TestSupport.storeText("app_language", data.stored);
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        compare(findChild(welcome, "startButton").text, data.start);
        compare(findChild(welcome, "changeLanguageButton").text, data.change);
        // Fixed texts stay as they are.
        verify(findText(welcome, "Marrowby"));
        compare(findChild(welcome, "welcomeSubtitle").text, "SCORE TRACKER");
    }

    // The centre block stands midway between the badge and START.
    function test_welcomeCentreBlock() {
        TestSupport.storeText("app_language", "en");
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        const top = item => item.mapToItem(welcome, 0, 0).y;
        const bottom = item => item.mapToItem(welcome, 0, item.height).y;
        const above = top(findChild(welcome, "welcomeDisc")) - bottom(findChild(welcome, "welcomeBadge"));
        const below = top(findChild(welcome, "startButton")) - bottom(findChild(welcome, "welcomeSubtitle"));
        verify(above > 0);
        fuzzyCompare(above, below, 1);
        // And across the middle of the screen.
        const middle = item => item.mapToItem(welcome, item.width / 2, 0).x;
        for (const name of ["welcomeDisc", "welcomeSubtitle"])
            fuzzyCompare(middle(findChild(welcome, name)), welcome.width / 2, 1, name);
    }

    // The title's glow and shadow are pictures rendered from the graphical
    // effects: drawn over the welcome green, they match the effects.
    Component {
        id: titlePair
        Rectangle {
            readonly property Item pictures: pictures
            readonly property Item effects: effects
            width: 300
            height: 2 * 340
            color: Theme.welcomeBackground
            WelcomeTitle { id: pictures; x: (300 - width) / 2; y: 110 }
            Loader {
                id: effects
                x: (300 - width) / 2
                y: 340 + 110
                source: Qt.resolvedUrl("../../assets/title/EffectTitle.qml")
            }
        }
    }
    function test_welcomeTitlePicturesMatchTheEffects() {
        const pair = createTemporaryObject(titlePair, window);
        tryVerify(() => pair.effects.status === Loader.Ready);
        tryVerify(() => pair.pictures.settled); // the pictures decode on a thread
        compare(pair.effects.width, pair.pictures.width);
        waitForRendering(pair);
        const image = grabImage(pair);
        // Compared in blocks of 4 × 4: the text itself is drawn by the same
        // Text in both, but at another sub-pixel phase through the effect's layer.
        let worst = 0;
        for (let top = 0; top < 340; top += 4) {
            for (let left = 0; left < 300; left += 4) {
                const sum = [0, 0, 0, 0, 0, 0];
                for (let y = top; y < top + 4; ++y) {
                    for (let x = left; x < left + 4; ++x) {
                        const a = image.pixel(x, y), b = image.pixel(x, 340 + y);
                        sum[0] += a.r; sum[1] += a.g; sum[2] += a.b;
                        sum[3] += b.r; sum[4] += b.g; sum[5] += b.b;
                    }
                }
                for (let c = 0; c < 3; ++c) {
                    const d = Math.abs(sum[c] - sum[c + 3]) / 16 * 255;
                    worst = Math.max(worst, d);
                }
            }
        }
        verify(worst <= 3, "largest difference " + worst.toFixed(1) + " of 255");
    }

    function test_unknownStoredCodeMarksNothing() {
        TestSupport.storeText("app_language", "xx");
        const shell = startShell();
        waitForTop(shell, "welcomeScreen");
        mouseClick(findChild(shell.stack.currentItem, "changeLanguageButton"));
        const settings = waitForTop(shell, "settingsScreen");
        for (const label of ["en", "fr", "de"])
            verify(!languageButton(settings, label).checked, label);
    }

    function test_backArrowStoresNothing() {
        TestSupport.storeText("app_language", "fr");
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        mouseClick(findChild(welcome, "changeLanguageButton"));
        const settings = waitForTop(shell, "settingsScreen");
        verify(!settings.firstLaunch);
        verify(languageButton(settings, "fr").checked);
        const back = findChild(settings, "backButton");
        verify(back.visible);
        mouseClick(back);
        waitForTop(shell, "welcomeScreen");
        compare(shell.stack.depth, 1);
        compare(TestSupport.storedText("app_language"), "fr");
        compare(findChild(welcome, "startButton").text, "COMMENCER");
    }

    function test_changeRedrawsScreensBelow() {
        TestSupport.storeText("app_language", "en");
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        mouseClick(findChild(welcome, "changeLanguageButton"));
        const settings = waitForTop(shell, "settingsScreen");
        // The hidden welcome screen follows while the language screen is still on top.
        shell.provider.changeLanguage("fr");
        tryCompare(findChild(welcome, "startButton"), "text", "COMMENCER");
        compare(shell.stack.currentItem, settings);
        const title = findChild(settings, "settingsTitle");
        verify(title.visible);
        compare(title.text, "Langue");
    }

    // The offered game's card follows a change of language at once, with no script error.
    function test_changeRedrawsOfferedGame() {
        TestSupport.storeText("app_language", "en");
        TestSupport.keepGameInProgress(["Ann", "Bob"], 3);
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        tryVerify(() => findChild(welcome, "resumeCard"), 3000, "the game offered");
        const card = findChild(welcome, "resumeCard");
        compare(findChild(card, "resumeTitle").text, "Game in progress");
        TestSupport.startLogCapture();
        shell.provider.changeLanguage("de");
        tryCompare(findChild(card, "resumeTitle"), "text", "Laufendes Spiel");
        verify(findChild(card, "resumeProgress").text.startsWith("Loch 1 / 3"));
        compare(findChild(card, "resumeButton").text, "Fortsetzen");
        compare(findChild(card, "discardButton").text, "Verwerfen");
        wait(0); // the old texts' object goes on the next turn of the event loop
        const log = TestSupport.stopLogCapture();
        compare(log.filter(line => line.indexOf("Error") >= 0 || line.indexOf("null") >= 0), []);
    }

    function test_changeFromSetupKeepsIt() {
        TestSupport.storeText("app_language", "en");
        const shell = startShell();
        waitForTop(shell, "welcomeScreen");
        keyClick(Qt.Key_Return); // the start button has the focus
        const setup = waitForTop(shell, "setupScreen");
        compare(shell.stack.depth, 1);
        mouseClick(findChild(setup, "settingsButton"));
        const settings = waitForTop(shell, "settingsScreen");
        mouseClick(languageButton(settings, "en"));
        waitForTop(shell, "setupScreen");
        compare(shell.stack.currentItem, setup);
        mouseClick(findChild(setup, "settingsButton"));
        mouseClick(languageButton(waitForTop(shell, "settingsScreen"), "de"));
        waitForTop(shell, "setupScreen");
        tryCompare(setup.provider, "languageCode", "de");
        verify(findText(setup, "Spielformat"));
    }

    function test_keyboardChoosesLanguage() {
        const shell = startShell();
        const settings = waitForTop(shell, "settingsScreen");
        // English has the focus; Down moves to Français and Space chooses it.
        keyClick(Qt.Key_Down);
        verify(languageButton(settings, "fr").activeFocus);
        keyClick(Qt.Key_Space);
        const welcome = waitForTop(shell, "welcomeScreen");
        tryCompare(findChild(welcome, "startButton"), "text", "COMMENCER");
    }

    function test_welcomeForgetsLastSession() {
        TestSupport.storeText("app_language", "en");
        TestSupport.storeList("last_player_names", ["Anna", "Ben"]);
        TestSupport.storeInt("last_total_rounds", 12);
        const shell = startShell();
        waitForTop(shell, "welcomeScreen");
        tryVerify(() => !TestSupport.hasKey("last_player_names") && !TestSupport.hasKey("last_total_rounds"));
    }

    function test_missingPictures() {
        TestSupport.storeText("app_language", "en");
        Theme.assetRoot = "qrc:/no-such-folder/";
        const shell = startShell();
        const welcome = waitForTop(shell, "welcomeScreen");
        tryVerify(() => findChild(welcome, "welcomePicture").failed);
        verify(findChild(welcome, "startButton").visible);
        mouseClick(findChild(welcome, "changeLanguageButton"));
        const settings = waitForTop(shell, "settingsScreen");
        const flag = findChild(languageButton(settings, "de"), "flagPicture");
        tryVerify(() => flag.failed);
        mouseClick(languageButton(settings, "de"));
        waitForTop(shell, "welcomeScreen");
        compare(TestSupport.storedText("app_language"), "de");
    }
}
}
