pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// A short notice at the bottom of the window that goes by itself; screen
// readers announce it as it shows.
Popup {
    id: root
    objectName: "toast"
    property string text

    function show(message: string) {
        root.text = message;
        root.open();
        hideTimer.restart();
    }

    parent: Overlay.overlay
    x: Math.round(((root.parent ? root.parent.width : 424) - root.width) / 2)
    y: (root.parent ? root.parent.height : 960) - root.height - 32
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
        color: Theme.toastText
        font.pixelSize: 15
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text
    }
}
