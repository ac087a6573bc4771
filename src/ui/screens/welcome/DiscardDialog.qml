pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// Asks before the game in progress is thrown away. Meant to live on the
// window's overlay; open() it and wait for `answered`, which comes exactly
// once per opening: true for the red button, false for Cancel and for every
// way of closing without an answer (a click outside, Escape, close()).
Dialog {
    id: root
    objectName: "discardDialog"
    required property AppLocalizations localizations
    required property string body
    required property string confirmText

    signal answered(bool discard)

    property bool _answered: false

    function _answer(discard: bool) {
        if (root._answered)
            return;
        root._answered = true;
        root.close();
        root.answered(discard);
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Whole pixels: a fractional position smears the edges of the shadow layer.
    width: Math.min(400, (root.parent ? root.parent.width : 424) - 48)
    x: Math.round(((root.parent ? root.parent.width : 424) - root.width) / 2)
    y: Math.round(((root.parent ? root.parent.height : 960) - root.height) / 2)

    PopupAccessibleName {
        popup: root
        name: root.title
    }

    onAboutToShow: root._answered = false
    onAboutToHide: root._answer(false)

    Label {
        objectName: "discardBody"
        anchors.left: parent.left
        anchors.right: parent.right
        text: root.body
        wrapMode: Text.Wrap
    }

    footer: DialogFooter {
        rejectName: "discardCancelButton"
        rejectText: root.localizations.t("cancel")
        acceptName: "discardConfirmButton"
        acceptText: root.confirmText
        acceptColor: "#FFF44336"
        // The dialog's own text colour: the safe answer is not greyed.
        rejectColor: root.Material.foreground
        onRejected: root._answer(false)
        onAccepted: root._answer(true)
    }
}
