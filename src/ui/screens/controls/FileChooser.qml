pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import MarrowbyTrevanto

// Asks for the file to save to or to open: the desktop's own dialog where the
// desktop has one (it asks before replacing a file itself), else the program's
// own (which asks too). `chosen` or `dismissed` comes once per opening.
Item {
    id: root
    property string title
    property bool saving: false
    // One filter, as "CSV files (*.csv)".
    property string nameFilter
    property string defaultSuffix
    // Where an open dialog starts.
    property url folder
    // What a save dialog offers; then the file chosen.
    property url selectedFile
    readonly property bool showing: desktopDialog.visible || picker.visible
    readonly property alias picker: picker

    signal chosen(url file)
    signal dismissed

    function open() {
        const start = root.saving && String(root.selectedFile) !== "" ? FileDialogs.folderOf(root.selectedFile) : root.folder;
        if (FileDialogs.desktopOffersDialog) {
            desktopDialog.currentFolder = start;
            if (root.saving)
                desktopDialog.selectedFile = root.selectedFile;
            desktopDialog.open();
        } else {
            picker.folder = start;
            picker.suggestedName = root.saving ? FileDialogs.fileName(root.selectedFile) : "";
            picker.open();
        }
    }

    FileDialog {
        id: desktopDialog
        title: root.title
        fileMode: root.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        acceptLabel: root.saving ? qsTrId("save") : qsTrId("open_file")
        nameFilters: [root.nameFilter]
        defaultSuffix: root.defaultSuffix
        onAccepted: {
            root.selectedFile = desktopDialog.selectedFile;
            root.chosen(desktopDialog.selectedFile);
        }
        onRejected: root.dismissed()
    }

    FilePickerDialog {
        id: picker
        objectName: root.objectName + "Picker"
        title: root.title
        saving: root.saving
        nameFilter: root.nameFilter
        defaultSuffix: root.defaultSuffix
        onChosen: file => {
            root.selectedFile = file;
            root.chosen(file);
        }
        onDismissed: root.dismissed()
    }
}
