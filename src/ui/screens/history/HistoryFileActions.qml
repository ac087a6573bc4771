pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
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

    function exportCsv() {
        exportDialog.selectedFile = transfer.suggestedFile("csv");
        exportDialog.open();
    }
    function backUp() {
        backupDialog.selectedFile = transfer.suggestedFile("sqlite");
        backupDialog.open();
    }
    function restore() {
        restoreDialog.open();
    }

    HistoryTransfer {
        id: transfer
        onExportFinished: (outcome, games) => {
            progressDialog.close();
            if (outcome === HistoryTransfer.Done)
                toast.show(qsTrId("export_done").arg(HistoryFormat.gamesCount(games, Qt.uiLanguage)));
            else if (outcome === HistoryTransfer.Cancelled)
                toast.show(qsTrId("export_cancelled"));
            else
                toast.show(qsTrId("export_failed"));
        }
        onBackupFinished: outcome => toast.show(outcome === HistoryTransfer.Done ? qsTrId("backup_done") : qsTrId("backup_failed"))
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

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [qsTrId("csv_file_type")]
        onAccepted: {
            if (transfer.exportCsv(exportDialog.selectedFile))
                progressDialog.open();
            else
                root.focusBack();
        }
        onRejected: root.focusBack()
    }
    FileDialog {
        id: backupDialog
        objectName: "backupDialog"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "sqlite"
        nameFilters: [qsTrId("backup_file_type")]
        onAccepted: {
            transfer.backUp(backupDialog.selectedFile);
            root.focusBack();
        }
        onRejected: root.focusBack()
    }
    FileDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTrId("backup_file_type")]
        onAccepted: {
            transfer.restore(restoreDialog.selectedFile);
            root.focusBack();
        }
        onRejected: root.focusBack()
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
