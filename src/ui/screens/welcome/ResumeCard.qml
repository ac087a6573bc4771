pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// The game an earlier run left unfinished: who plays, where play stands,
// when it started, and the two ways on.
Rectangle {
    id: root
    objectName: "resumeCard"
    required property UnfinishedGameOffer offer
    readonly property alias resumeButton: resumeButton
    readonly property alias discardButton: discardButton
    readonly property string progressText: root.offer.isPlayoff
        ? qsTrId("resume_playoff").arg(root.offer.playoffRound)
        : qsTrId("hole") + " " + root.offer.hole + " / " + root.offer.holes
    readonly property string startedText: qsTrId("resume_started")
        .arg(HistoryFormat.formatDate(root.offer.started, Qt.uiLanguage))

    signal resumeRequested
    signal discardRequested

    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: Theme.glassDark
    border.width: 1
    border.color: Theme.glassBorder

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId("resume_title") + ": " + root.offer.names
                     + ", " + root.progressText + ", " + root.startedText

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        RowLayout {
            spacing: 8
            MaterialIcon {
                icon: Icons.timer
                size: 18
                color: Theme.accentOnDark
            }
            Text {
                objectName: "resumeTitle"
                Layout.fillWidth: true
                text: qsTrId("resume_title")
                color: Theme.accentOnDark
                font.pixelSize: 13
                font.bold: true
                font.letterSpacing: 1
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "resumeNames"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: root.offer.names
            color: Theme.onColor
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "resumeProgress"
            Layout.fillWidth: true
            text: root.progressText + "  ·  " + root.startedText
            color: Theme.onColorSecondary
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8

            Item { Layout.fillWidth: true }
            GhostButton {
                id: discardButton
                objectName: "discardButton"
                text: qsTrId("discard")
                onClicked: root.discardRequested()
            }
            AppButton {
                id: resumeButton
                objectName: "resumeButton"
                text: qsTrId("resume")
                Accessible.name: resumeButton.text
                onClicked: root.resumeRequested()

                background: Rectangle {
                    implicitHeight: 44
                    radius: 12
                    color: resumeButton.down ? Qt.darker(Theme.accentOnDark, 1.15) : Theme.accentOnDark
                    border.width: resumeButton.visualFocus ? 3 : 0
                    border.color: Theme.onColor
                }
                contentItem: Row {
                    spacing: 6
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: Icons.playArrow
                        size: 20
                        color: Theme.textPrimary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: resumeButton.text
                        color: Theme.textPrimary
                        font.pixelSize: 15
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
