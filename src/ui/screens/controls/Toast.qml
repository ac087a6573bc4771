pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// A short notice at the bottom of the window that goes by itself; screen
// readers announce it as it shows. It never covers `keepClear`, a control at
// the bottom of the screen: it stands above it.
Popup {
    id: root
    objectName: "toast"
    property string text
    property Item keepClear: null

    function show(message: string) {
        root.text = message;
        root._placeAbove();
        root.open();
        hideTimer.restart();
    }

    // Where the control's top is now (its screen is at rest when a notice shows).
    property real _clearTop: Infinity
    function _placeAbove() {
        const control = root.keepClear;
        root._clearTop = control && control.visible && root.parent
            ? control.mapToItem(root.parent, 0, 0).y : Infinity;
    }

    parent: Overlay.overlay
    x: Math.round(((root.parent ? root.parent.width : 424) - root.width) / 2)
    y: Math.min((root.parent ? root.parent.height : 960) - 32, root._clearTop - 12) - root.height
    width: Math.min(implicitWidth, (root.parent ? root.parent.width : 424) - 32)
    modal: false
    focus: false
    closePolicy: Popup.CloseOnEscape
    padding: 14
    leftPadding: 20
    rightPadding: 20

    Timer {
        id: hideTimer
        interval: 4000
        onTriggered: root.close()
    }

    background: Rectangle {
        radius: 12
        color: Theme.toast
    }
    contentItem: Label {
        objectName: "toastText"
        text: root.text
        textFormat: Text.PlainText
        color: Theme.onColor
        font.pixelSize: 15
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text
    }
}
