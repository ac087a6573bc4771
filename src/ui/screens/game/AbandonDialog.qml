pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// Asks before a game is left. Meant to live on the window's overlay; open()
// it and wait for `answered`, which comes exactly once per opening: true for
// Abandon, false for Continue game and for every way of closing without an
// answer (a click outside, Escape, close()).
Dialog {
    id: root
    objectName: "abandonDialog"
    required property AppLocalizations localizations

    signal answered(bool leave)

    property bool _answered: false

    function _answer(leave: bool) {
        if (root._answered)
            return;
        root._answered = true;
        root.close();
        root.answered(leave);
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Whole pixels: a fractional position smears the edges of the shadow layer.
    width: Math.min(400, (root.parent ? root.parent.width : 424) - 48)
    x: Math.round(((root.parent ? root.parent.width : 424) - root.width) / 2)
    y: Math.round(((root.parent ? root.parent.height : 960) - root.height) / 2)
    title: root.localizations.t("abandon_title")

    // Screen readers announce the title; Qt itself names the popup only once
    // accessibility is switched on, and not again when the title changes.
    PopupAccessibleName {
        popup: root
        name: root.title
    }

    onAboutToShow: root._answered = false
    onAboutToHide: root._answer(false)

    Label {
        objectName: "abandonBody"
        anchors.left: parent.left
        anchors.right: parent.right
        text: root.localizations.t("abandon_body")
        wrapMode: Text.Wrap
    }

    footer: DialogFooter {
        rejectName: "continueButton"
        rejectText: root.localizations.t("continue_game")
        acceptName: "abandonButton"
        acceptText: root.localizations.t("abandon")
        acceptColor: "#FFF44336"
        // The dialog's own text colour: the safe answer is not greyed.
        rejectColor: root.Material.foreground
        onRejected: root._answer(false)
        onAccepted: root._answer(true)
    }
}
