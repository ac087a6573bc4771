pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// "Share": a finished game's result as a picture for the group's chat,
// copied to the clipboard or saved as a PNG file. A notice says which.
Item {
    id: root
    // What the picture shows (see SharePicture); set before open().
    property var result: ({})
    readonly property alias menu: menu
    readonly property alias toast: toast
    readonly property alias saveDialog: saveDialog
    // A control the notice must leave visible (it stands above it).
    property alias keepClear: toast.keepClear

    // Opens the menu under `anchor`, where the focus goes back afterwards.
    function open(anchor: Item) {
        root._anchor = anchor;
        menu.parent = anchor;
        menu.x = anchor.width - menu.width;
        menu.y = anchor.height;
        menu.open();
    }
    function copyPicture() {
        toast.show(picture.copy(root.result, Theme.sharePicture) ? qsTrId("share_copied") : qsTrId("share_failed"));
    }
    function savePicture() {
        saveDialog.selectedFile = picture.suggestedFile(root.result.winner || "");
        saveDialog.open();
    }

    property Item _anchor: null
    function _returnFocus() {
        if (root._anchor && root._anchor.visible)
            root._anchor.forceActiveFocus();
    }

    SharePicture {
        id: picture
    }

    Menu {
        id: menu
        objectName: "shareMenu"
        onClosed: {
            if (!saveDialog.showing)
                root._returnFocus();
        }

        MenuItem {
            objectName: "copyPictureItem"
            text: qsTrId("share_copy")
            onTriggered: root.copyPicture()
        }
        MenuItem {
            objectName: "savePictureItem"
            text: qsTrId("share_save")
            onTriggered: root.savePicture()
        }
    }

    FileChooser {
        id: saveDialog
        objectName: "savePictureDialog"
        title: qsTrId("share_save_title")
        saving: true
        defaultSuffix: "png"
        nameFilter: qsTrId("share_file_type")
        onChosen: file => {
            const saved = picture.save(root.result, Theme.sharePicture, file);
            toast.show(saved ? qsTrId("share_saved").replace("%1", () => FileDialogs.fileName(file)) : qsTrId("share_failed"));
            root._returnFocus();
        }
        onDismissed: root._returnFocus()
    }

    Toast {
        id: toast
    }
}
