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
    required property AppLocalizations localizations
    readonly property alias resumeButton: resumeButton
    readonly property alias discardButton: discardButton
    readonly property string progressText: root.offer.isPlayoff
        ? root.localizations.t("resume_playoff").arg(root.offer.playoffRound)
        : root.localizations.t("hole") + " " + root.offer.hole + " / " + root.offer.holes
    readonly property string startedText: root.localizations.t("resume_started")
        .arg(root.localizations.formatDate(root.offer.started))

    signal resumeRequested
    signal discardRequested

    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: "#33000000"
    border.width: 1
    border.color: "#4DFFFFFF"

    Accessible.role: Accessible.Grouping
    Accessible.name: root.localizations.t("resume_title") + ": " + root.offer.names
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
                color: Theme.greenAccent
            }
            Text {
                objectName: "resumeTitle"
                Layout.fillWidth: true
                text: root.localizations.t("resume_title")
                color: Theme.greenAccent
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
            color: "white"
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
            color: "#B3FFFFFF"
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8

            Item { Layout.fillWidth: true }
            AppButton {
                id: discardButton
                objectName: "discardButton"
                flat: true
                text: root.localizations.t("discard")
                Accessible.name: discardButton.text
                onClicked: root.discardRequested()

                background: Rectangle {
                    radius: 8
                    color: discardButton.down ? "#1AFFFFFF" : "transparent"
                    border.width: discardButton.visualFocus ? 2 : 0
                    border.color: "#B3FFFFFF"
                }
                contentItem: Text {
                    text: discardButton.text
                    color: "#B3FFFFFF"
                    font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            AppButton {
                id: resumeButton
                objectName: "resumeButton"
                text: root.localizations.t("resume")
                Accessible.name: resumeButton.text
                onClicked: root.resumeRequested()

                background: Rectangle {
                    implicitHeight: 44
                    radius: 12
                    color: resumeButton.down ? Qt.darker(Theme.greenAccent, 1.15) : Theme.greenAccent
                    border.width: resumeButton.visualFocus ? 3 : 0
                    border.color: "white"
                }
                contentItem: Row {
                    spacing: 6
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: Icons.playArrow
                        size: 20
                        color: Theme.nearBlack
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: resumeButton.text
                        color: Theme.nearBlack
                        font.pixelSize: 15
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
