pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One entry of the file dialog's list: its whole name on the first line, and
// below it the size at the left and the date at the right, side by side so
// that a narrow window shortens the date instead of printing one over the other.
// A click or Space picks it; Enter, a double click or a screen reader's press
// action opens it (a folder) or takes it (a file).
ItemDelegate {
    id: root
    required property int index
    required property string fileName
    required property var fileSize
    required property date fileModified
    required property bool fileIsDir

    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    Accessible.role: Accessible.ListItem
    Accessible.name: root.fileIsDir ? qsTrId("folder_item").arg(root.fileName) : root.fileName
    Accessible.selected: root.highlighted
    Accessible.onPressAction: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    onDoubleClicked: root.activated()

    signal activated

    background: Rectangle {
        color: root.highlighted ? Theme.primarySoft
             : root.down ? Theme.surfacePressed
             : root.hovered ? Theme.surfaceHover : Theme.transparent
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary
    }
    contentItem: RowLayout {
        spacing: 14
        MaterialIcon {
            icon: root.fileIsDir ? Icons.folder : Icons.insertDriveFile
            size: 22
            color: root.fileIsDir ? Theme.primary : Theme.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "fileRowName"
                Layout.fillWidth: true
                text: root.fileName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: Theme.textPrimary
                font.pixelSize: 15
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Label {
                    objectName: "fileRowSize"
                    visible: !root.fileIsDir
                    text: FileDialogs.sizeText(root.fileSize, Qt.uiLanguage)
                    color: Theme.textSecondary
                    font.pixelSize: 12
                }
                Label {
                    objectName: "fileRowDate"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: FileDialogs.dateText(root.fileModified, Qt.uiLanguage)
                    color: Theme.textSecondary
                    font.pixelSize: 12
                }
            }
        }
    }
}
