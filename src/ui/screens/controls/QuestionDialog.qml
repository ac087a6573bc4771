pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// A yes-or-no question with a destructive yes. Meant to live on the window's
// overlay; open() it and wait for `answered`, which comes exactly once per
// opening: true for the red button, false for the other one and for every way
// of closing without an answer (a click outside, Escape, close()).
CenteredDialog {
    id: root
    property string body
    property string bodyName
    property string rejectText
    property string rejectName
    property string acceptText
    property string acceptName

    signal answered(bool yes)

    property bool _answered: false

    function _answer(yes: bool) {
        if (root._answered)
            return;
        root._answered = true;
        root.close();
        root.answered(yes);
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(400, root.overlayWidth - 48)

    onAboutToShow: root._answered = false
    onAboutToHide: root._answer(false)

    Label {
        objectName: root.bodyName
        anchors.left: parent.left
        anchors.right: parent.right
        text: root.body
        // It may name a file.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    footer: DialogFooter {
        rejectName: root.rejectName
        rejectText: root.rejectText
        acceptName: root.acceptName
        acceptText: root.acceptText
        acceptColor: Theme.destructive
        // The dialog's own text colour: the safe answer is not greyed.
        rejectColor: root.Material.foreground
        onRejected: root._answer(false)
        onAccepted: root._answer(true)
    }
}
