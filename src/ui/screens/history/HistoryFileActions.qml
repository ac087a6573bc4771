pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The history's files: export as CSV (with its progress and Cancel), back up,
// restore from a backup. Each asks for its file first, and a notice tells
// how it went.
Item {
    id: root
    readonly property HistoryTransfer transfer: transfer
    readonly property alias toast: toast
    readonly property alias progressDialog: progressDialog

    // Games were taken from a backup: the list reads the history again.
    signal gamesAdded
    // A file dialog or the progress closed: the keyboard focus goes back to the menu's button.
    signal focusBack

    readonly property alias exportDialog: exportDialog
    readonly property alias backupDialog: backupDialog
    readonly property alias restoreDialog: restoreDialog

    function exportCsv() {
        exportDialog.selectedFile = transfer.suggestedFile("csv");
        exportDialog.open();
    }
    function backUp() {
        backupDialog.selectedFile = transfer.suggestedFile("sqlite");
        backupDialog.open();
    }
    function restore() {
        // Where the backups are written.
        restoreDialog.folder = FileDialogs.folderOf(transfer.suggestedFile("sqlite"));
        restoreDialog.open();
    }

    // The file of the export or backup under way, named in its notice.
    property url _file
    // A text with the file's name in it: the name is taken as it is, whatever it holds.
    function _naming(text: string, file: url): string {
        return text.replace("%1", () => FileDialogs.fileName(file));
    }

    HistoryTransfer {
        id: transfer
        onExportFinished: (outcome, games) => {
            progressDialog.close();
            if (outcome === HistoryTransfer.Done)
                toast.show(root._naming(qsTrId("export_done").replace("%2", () => HistoryFormat.gamesCount(games, Qt.uiLanguage)), root._file));
            else if (outcome === HistoryTransfer.Cancelled)
                toast.show(qsTrId("export_cancelled"));
            else
                toast.show(qsTrId("export_failed"));
        }
        onBackupFinished: outcome => toast.show(outcome === HistoryTransfer.Done ? root._naming(qsTrId("backup_done"), root._file) : qsTrId("backup_failed"))
        onRestoreFinished: (outcome, added) => {
            switch (outcome) {
            case HistoryTransfer.Done:
                toast.show(added > 0 ? qsTrId("restore_added").arg(added) : qsTrId("restore_nothing"));
                if (added > 0)
                    root.gamesAdded();
                break;
            case HistoryTransfer.NotABackup:
                toast.show(qsTrId("restore_not_backup"));
                break;
            case HistoryTransfer.Damaged:
                toast.show(qsTrId("restore_damaged"));
                break;
            case HistoryTransfer.Newer:
                toast.show(qsTrId("restore_newer"));
                break;
            default:
                toast.show(qsTrId("restore_failed"));
            }
        }
    }

    FileChooser {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTrId("export_csv_title")
        saving: true
        defaultSuffix: "csv"
        nameFilter: qsTrId("csv_file_type")
        onChosen: file => {
            root._file = file;
            if (transfer.exportCsv(file))
                progressDialog.open();
            else
                root.focusBack();
        }
        onDismissed: root.focusBack()
    }
    FileChooser {
        id: backupDialog
        objectName: "backupDialog"
        title: qsTrId("backup_title")
        saving: true
        defaultSuffix: "sqlite"
        nameFilter: qsTrId("backup_file_type")
        onChosen: file => {
            root._file = file;
            transfer.backUp(file);
            root.focusBack();
        }
        onDismissed: root.focusBack()
    }
    FileChooser {
        id: restoreDialog
        objectName: "restoreDialog"
        title: qsTrId("restore_title")
        nameFilter: qsTrId("backup_file_type")
        onChosen: file => {
            transfer.restore(file);
            root.focusBack();
        }
        onDismissed: root.focusBack()
    }

    // Only Cancel ends it early; a click outside does not.
    CenteredDialog {
        id: progressDialog
        objectName: "exportProgress"
        parent: Overlay.overlay
        title: qsTrId("export_progress")
        closePolicy: Popup.NoAutoClose
        width: Math.min(400, progressDialog.overlayWidth - 48)

        ProgressBar {
            objectName: "exportProgressBar"
            anchors.left: parent.left
            anchors.right: parent.right
            from: 0
            to: 1
            value: transfer.progress
            Accessible.name: qsTrId("export_progress")
        }

        footer: Item {
            implicitHeight: 56
            Button {
                id: cancelButton
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                objectName: "cancelExportButton"
                text: qsTrId("cancel")
                flat: true
                focus: true
                Accessible.name: cancelButton.text
                Keys.onReturnPressed: cancelButton.clicked()
                Keys.onEnterPressed: cancelButton.clicked()
                onClicked: transfer.cancel()
            }
        }
        onOpened: cancelButton.forceActiveFocus()
        onClosed: root.focusBack()
    }

    Toast {
        id: toast
    }
}
