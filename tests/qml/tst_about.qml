import QtQuick
import QtQuick.Controls
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The about screen: back, the two links through a fake URL opener, exit.
Item {
    id: window
    width: 424
    height: 960

TestCase {
    id: testCase
    name: "About"
    when: windowShown

    Component {
        id: screenComponent
        InfoScreen {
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
        id: coverComponent
        Item {}
    }
    Component {
        id: openerComponent
        FakeUrlOpener {}
    }

    readonly property string mailto: "mailto:" + AboutInfo.contactAddress + "?subject=Marrowby%20Trevanto"
    readonly property string donationPage: "https://" + AboutInfo.donationHost + "/donate/?hosted_button_id="
                                           + AboutInfo.donationButtonId

    // A screen in the given language with a fake opener in place of the desktop's.
    function makeScreen(language, opener) {
        const app = TestSupport.createApp();
        app.provider.changeLanguage(language);
        tryCompare(app.provider, "languageCode", language);
        AboutInfo.urlOpener = opener;
        const screen = createTemporaryObject(screenComponent, window, { provider: app.provider });
        verify(screen);
        // The entry animation has run once the body is fully shown.
        tryCompare(findChild(screen, "aboutBody"), "opacity", 1, 3000);
        screen.forceActiveFocus();
        return screen;
    }

    // Clicks a row, scrolling it into view first as a user would.
    function activate(screen, name, how) {
        const row = findChild(screen, name);
        verify(row, name);
        if (how === "mouse") {
            const body = findChild(screen, "aboutBody");
            body.contentY = Math.max(0, Math.min(body.contentHeight - body.height,
                                                 row.mapToItem(body.contentItem, 0, 0).y - 100));
            wait(0);
            mouseClick(row);
        } else {
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(how === "space" ? Qt.Key_Space : Qt.Key_Return);
        }
    }

    function init() {
        TestSupport.clearStore();
    }
    function cleanup() {
        AboutInfo.urlOpener = null;
        TestSupport.stopLogCapture();
    }

    // The monogram pulses only while the about screen is on top.
    function test_pulseRestsWhenCovered() {
        const app = TestSupport.createApp();
        const stack = createTemporaryObject(stackComponent, window);
        stack.push(screenComponent, { provider: app.provider });
        const screen = stack.currentItem;
        tryVerify(() => !stack.busy && screen.pulsing);
        stack.push(coverComponent);
        tryVerify(() => !stack.busy);
        verify(!screen.pulsing);
        stack.pop();
        tryVerify(() => !stack.busy);
        verify(screen.pulsing);
    }

    function test_texts_data() {
        return [
            { tag: "en", title: "ABOUT", exit: "Exit the app?" },
            { tag: "fr", title: "À PROPOS", exit: "Quitter l'application ?" },
            { tag: "de", title: "ÜBER", exit: "App beenden?" }
        ];
    }
    function test_texts(data) {
        const screen = makeScreen(data.tag, createTemporaryObject(openerComponent, testCase));
        compare(findChild(screen, "aboutTitle").text, data.title);
        compare(findChild(screen, "exitRow").text, data.exit);
        compare(findChild(screen, "copyrightLine").text, AboutInfo.copyright);
        // Every other text stays English.
        const contact = findChild(screen, "contactRow");
        const fixed = [
            [screen, "authorRole", "Developer & Golf Enthusiast"], [screen, "productName", "Marrowby Trevanto"],
            [screen, "productTagline", "Score Tracker for Trevanto"], [screen, "productVersion", "v1.0"],
            [contact, "tileCaption", "Email"], [contact, "tileValue", AboutInfo.contactAddress],
            [screen, "donationTitle", "Support the app"], [screen, "donationSubtitle", "Make a donation via PayPal"],
            [screen, "donationBadge", "PayPal"], [screen, "authorName", AboutInfo.authorName],
            [screen, "authorInitials", AboutInfo.authorInitials]
        ];
        for (const [parent, name, text] of fixed) {
            const item = findChild(parent, name);
            verify(item && item.visible, name);
            compare(item.text, text, name);
        }
        compare(findChild(screen, "madeWith").text, "Made with ❤️ for Golf Simulators");
    }

    function test_links_data() {
        return [
            { tag: "email, mouse", row: "contactRow", how: "mouse", handler: true, asked: 1, opened: true },
            { tag: "email, Return", row: "contactRow", how: "return", handler: true, asked: 1, opened: true },
            { tag: "email, no mail program", row: "contactRow", how: "mouse", handler: false, asked: 1, opened: false },
            { tag: "donation, mouse", row: "donationRow", how: "mouse", handler: true, asked: 0, opened: true },
            { tag: "donation, Space", row: "donationRow", how: "space", handler: false, asked: 0, opened: true }
        ];
    }
    function test_links(data) {
        const opener = createTemporaryObject(openerComponent, testCase, { handlerExists: data.handler });
        const screen = makeScreen("en", opener);
        TestSupport.startLogCapture();
        const address = data.row === "contactRow" ? mailto : donationPage;
        activate(screen, data.row, data.how);
        compare(opener.asked, data.asked ? [address] : []);
        compare(opener.opened, data.opened ? [address] : []);
        compare(TestSupport.stopLogCapture(), []);
        // The screen stays as it was.
        verify(screen.visible);
        verify(findChild(screen, data.row).visible);
    }

    function test_donationFailureIsLogged() {
        const opener = createTemporaryObject(openerComponent, testCase, { error: "no browser found" });
        const screen = makeScreen("en", opener);
        const backSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'backRequested' }",
                                                 testCase);
        backSpy.target = screen;
        TestSupport.startLogCapture();
        activate(screen, "donationRow", "mouse");
        activate(screen, "donationRow", "return");
        compare(opener.opened, [donationPage, donationPage]);
        compare(TestSupport.stopLogCapture(), ["Could not launch PayPal: no browser found",
                                               "Could not launch PayPal: no browser found"]);
        compare(backSpy.count, 0);
    }

    function test_backAndExit_data() {
        return [
            { tag: "back arrow", row: "backButton", how: "mouse", signal: "backRequested" },
            { tag: "back arrow, Return", row: "backButton", how: "return", signal: "backRequested" },
            { tag: "Escape", row: "", how: "escape", signal: "backRequested" },
            { tag: "exit row", row: "exitRow", how: "mouse", signal: "exitRequested" },
            { tag: "exit row, Space", row: "exitRow", how: "space", signal: "exitRequested" }
        ];
    }
    function test_backAndExit(data) {
        const opener = createTemporaryObject(openerComponent, testCase);
        const screen = makeScreen("fr", opener);
        const spies = {};
        for (const name of ["backRequested", "exitRequested"]) {
            spies[name] = createTemporaryQmlObject("import QtTest; SignalSpy {}", testCase);
            spies[name].target = screen;
            spies[name].signalName = name;
        }
        if (data.how === "escape")
            keyClick(Qt.Key_Escape);
        else
            activate(screen, data.row, data.how);
        compare(spies[data.signal].count, 1);
        const other = data.signal === "backRequested" ? "exitRequested" : "backRequested";
        compare(spies[other].count, 0);
        compare(opener.opened, []);
    }

    function test_accessibility() {
        const screen = makeScreen("en", createTemporaryObject(openerComponent, testCase));
        const rows = [
            { name: "backButton", role: Accessible.Button, label: "Back" },
            { name: "contactRow", role: Accessible.Link, label: "Email, " + AboutInfo.contactAddress },
            { name: "donationRow", role: Accessible.Link, label: "Support the app, Make a donation via PayPal" },
            { name: "exitRow", role: Accessible.Button, label: "Exit the app?" }
        ];
        for (const row of rows) {
            const control = findChild(screen, row.name);
            compare(control.Accessible.role, row.role, row.name);
            compare(control.Accessible.name, row.label, row.name);
            verify(control.activeFocusOnTab, row.name);
        }
        // Tab walks the controls in order from the top.
        findChild(screen, "backButton").forceActiveFocus(Qt.TabFocusReason);
        for (const row of rows.slice(1)) {
            keyClick(Qt.Key_Tab);
            verify(findChild(screen, row.name).activeFocus, row.name);
        }
    }

    function test_animations() {
        const screen = makeScreen("en", createTemporaryObject(openerComponent, testCase));
        const monogram = findChild(screen, "monogram");
        // The pulse keeps going between 0.92 and 1.05.
        let low = 2, high = 0;
        tryVerify(() => {
            low = Math.min(low, monogram.scale);
            high = Math.max(high, monogram.scale);
            return high > 1.0;
        }, 5000);
        verify(low >= 0.92 - 1e-6 && high <= 1.05 + 1e-6, low + " " + high);
    }
}
}
