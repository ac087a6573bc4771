pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import MarrowbyTrevanto

// The program's own file dialog, for desktops that offer none: a folder's
// files of one type, the folder above, a name field, and Cancel beside Save or
// Open. Saving over a file that is there asks first; declining comes back here.
// `chosen` or `dismissed` comes once per opening.
CenteredDialog {
    id: root
    property bool saving: false
    // One filter, as "CSV files (*.csv)".
    property string nameFilter
    property string defaultSuffix
    property url folder
    // The name offered in the field when the dialog opens.
    property string suggestedName
    readonly property alias fileList: fileList
    readonly property alias nameField: nameField
    readonly property alias acceptButton: footerButtons.acceptControl
    readonly property alias replaceQuestion: replaceQuestion

    signal chosen(url file)
    signal dismissed

    property bool _chose: false

    // The file the field names; a folder is entered instead of chosen.
    function choose() {
        const file = FileDialogs.fileIn(root.folder, nameField.text, root.saving ? root.defaultSuffix : "");
        if (String(file) === "")
            return;
        if (FileDialogs.isFolder(file)) {
            root._enter(file);
            return;
        }
        if (root.saving && FileDialogs.fileExists(file)) {
            replaceQuestion.file = file;
            replaceQuestion.body = qsTrId("replace_body").arg(FileDialogs.fileName(file));
            replaceQuestion.open();
            return;
        }
        if (!root.saving && !FileDialogs.fileExists(file))
            return;
        root._finish(file);
    }
    function _finish(file: url) {
        root._chose = true;
        root.close();
        root.chosen(file);
    }
    function _enter(folder: url) {
        root.folder = folder;
        fileList.currentIndex = -1;
        if (!root.saving)
            nameField.text = "";
    }
    function _goUp() {
        const above = FileDialogs.parentFolder(root.folder);
        if (String(above) !== String(root.folder))
            root._enter(above);
    }
    // A row chosen with Enter or a double click: a folder opens, a file is taken.
    function _activate(index: int) {
        if (index < 0 || index >= folderModel.count)
            return;
        if (folderModel.get(index, "fileIsDir")) {
            root._enter(folderModel.get(index, "fileUrl"));
        } else {
            root._showName(folderModel.get(index, "fileName"));
            root.choose();
        }
    }
    function _showName(name: string) {
        nameField.text = name;
        // The start of the name is what tells files apart.
        nameField.cursorPosition = 0;
    }

    parent: Overlay.overlay
    width: Math.min(560, root.overlayWidth - 24)
    height: Math.min(680, root.overlayHeight - 48)
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onAboutToShow: {
        root._chose = false;
        fileList.currentIndex = -1;
        root._showName(root.suggestedName);
    }
    onOpened: {
        if (root.saving)
            nameField.forceActiveFocus();
        else
            fileList.forceActiveFocus();
    }
    onClosed: {
        if (!root._chose && !replaceQuestion.visible)
            root.dismissed();
    }

    header: ColumnLayout {
        spacing: 2
        Label {
            objectName: "filePickerTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 20
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.titleOnLight
            font.bold: true
            font.pixelSize: 19
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 24
            spacing: 4
            IconToolButton {
                id: upButton
                objectName: "parentFolderButton"
                text: qsTrId("parent_folder")
                glyph: Icons.arrowUpward
                iconColor: Theme.primary
                enabled: String(FileDialogs.parentFolder(root.folder)) !== String(root.folder)
                KeyNavigation.tab: fileList
                onClicked: root._goUp()
            }
            Label {
                objectName: "folderPath"
                Layout.fillWidth: true
                // The end of a path is the folder itself.
                text: FileDialogs.folderText(root.folder)
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: Theme.textSecondary
                font.pixelSize: 13
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.divider
        }
    }

    ListView {
        id: fileList
        objectName: "fileList"
        anchors.fill: parent
        clip: true
        currentIndex: -1
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        KeyNavigation.tab: nameField
        KeyNavigation.backtab: upButton
        Accessible.role: Accessible.List
        Accessible.name: FileDialogs.folderText(root.folder)
        ScrollBar.vertical: ScrollBar {}

        model: FolderListModel {
            id: folderModel
            folder: root.folder
            nameFilters: FileDialogs.patterns(root.nameFilter)
            showDirsFirst: true
            showDotAndDotDot: false
            sortCaseSensitive: false
        }
        delegate: FileRow {
            id: row
            width: ListView.view.width
            highlighted: ListView.isCurrentItem
            focusPolicy: Qt.NoFocus
            onClicked: {
                fileList.currentIndex = row.index;
                fileList.forceActiveFocus();
            }
            onActivated: root._activate(row.index)
        }
        // A file taken from the list shows in the name field.
        onCurrentIndexChanged: {
            if (fileList.currentIndex >= 0 && !folderModel.get(fileList.currentIndex, "fileIsDir"))
                root._showName(folderModel.get(fileList.currentIndex, "fileName"));
        }
        Keys.onReturnPressed: root._activate(fileList.currentIndex)
        Keys.onEnterPressed: root._activate(fileList.currentIndex)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Backspace) {
                root._goUp();
                event.accepted = true;
            }
        }

        Label {
            objectName: "folderEmpty"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: folderModel.status === FolderListModel.Ready && fileList.count === 0
            text: qsTrId("folder_empty")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textHint
        }
    }

    footer: ColumnLayout {
        spacing: 4
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.divider
        }
        Label {
            Layout.leftMargin: 24
            Layout.topMargin: 8
            text: qsTrId("file_name")
            color: Theme.textSecondary
            font.pixelSize: 12
        }
        TextField {
            id: nameField
            objectName: "fileNameField"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            selectByMouse: true
            Material.accent: Theme.primary
            Accessible.name: qsTrId("file_name")
            KeyNavigation.tab: footerButtons.rejectControl
            KeyNavigation.backtab: fileList
            onAccepted: root.choose()
        }
        Label {
            objectName: "fileType"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.nameFilter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textHint
            font.pixelSize: 12
        }
        DialogFooter {
            id: footerButtons
            Layout.fillWidth: true
            rejectName: "fileCancelButton"
            rejectText: qsTrId("cancel")
            acceptName: "fileAcceptButton"
            acceptText: root.saving ? qsTrId("save") : qsTrId("open_file")
            acceptColor: Theme.primary
            rejectColor: Theme.textSecondary
            chainStart: upButton
            onRejected: root.close()
            onAccepted: root.choose()
            // Nothing to take without a name.
            Component.onCompleted: footerButtons.acceptControl.enabled = Qt.binding(() => nameField.text.trim().length > 0)
        }
    }

    // Saving over a file that is there: yes replaces it, no comes back to the list.
    QuestionDialog {
        id: replaceQuestion
        objectName: "replaceQuestion"
        property url file
        parent: Overlay.overlay
        title: qsTrId("replace_title")
        bodyName: "replaceBody"
        rejectName: "keepFileButton"
        rejectText: qsTrId("cancel")
        acceptName: "replaceFileButton"
        acceptText: qsTrId("replace")
        onAnswered: yes => {
            if (yes) {
                root._finish(replaceQuestion.file);
            } else {
                nameField.forceActiveFocus();
                nameField.selectAll();
            }
        }
    }
}
