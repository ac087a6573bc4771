pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One player's shots of one game, from the bottom: dragging it down, a click
// outside and Escape close it.
Drawer {
    id: root
    objectName: "playerSheet"
    // What the history model gives for one player of one game.
    property var detail: ({})
    readonly property int score: root.detail.score ?? 0
    readonly property int rowCount: root.detail.rowCount ?? 0

    edge: Qt.BottomEdge
    modal: true
    focus: true
    // Opened only from a card, never by a swipe from the edge.
    dragMargin: 0
    topPadding: 0
    bottomPadding: 16
    leftPadding: 20
    rightPadding: 20

    PopupAccessibleName {
        popup: root
        name: root.detail.name ?? ""
    }

    background: Item {
        // Only the top corners show: the rest of the rounded box lies below the window.
        Rectangle {
            width: parent.width
            height: parent.height + 28
            radius: 28
            color: Theme.sheetBackground
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredWidth: 44
            Layout.preferredHeight: 4
            radius: 2
            color: Theme.sheetHandle
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.bottomMargin: 16
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                radius: 24
                color: Theme.primarySoft
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: Icons.person
                    size: 26
                    color: Theme.primary
                }
            }
            Label {
                objectName: "sheetName"
                Layout.fillWidth: true
                text: root.detail.name ?? ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft // right-to-left names too
                color: Theme.titleOnLight
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                readonly property bool above: root.score > 0
                implicitWidth: sheetScore.implicitWidth + 28
                implicitHeight: sheetScore.implicitHeight + 12
                radius: 14
                color: above ? Theme.scoreChipBad : Theme.primarySoft
                border.width: 1.5
                border.color: above ? Theme.scoreChipBadBorder : Theme.scoreChipGoodBorder
                Label {
                    id: sheetScore
                    objectName: "sheetScore"
                    anchors.centerIn: parent
                    text: root.detail.scoreText ?? ""
                    color: Theme.recordToneColor(root.detail.scoreTone ?? Tone.Neutral)
                    font.pixelSize: 20
                    font.weight: Font.Black
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.primarySoft
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "noShotText"
                anchors.centerIn: parent
                visible: root.rowCount === 0
                text: qsTrId("no_shot")
                color: Theme.textFaint
                font.pixelSize: 16
            }

            ListView {
                id: shotList
                objectName: "shotList"
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                visible: root.rowCount > 0
                clip: true
                model: root.detail.rows ?? []
                ScrollBar.vertical: ScrollBar {}
                // Tab reaches the list; the arrow keys go from shot to shot and scroll.
                activeFocusOnTab: true
                keyNavigationEnabled: true
                // The focused shot's ring, drawn over the current row rather than as the
                // view's highlight: a sheet reopened after a cut-short drag had the view
                // ask for its highlight from a component that was no longer ready.
                Rectangle {
                    parent: shotList.contentItem
                    z: 1
                    visible: shotList.activeFocus && shotList.currentItem !== null
                    x: shotList.currentItem ? shotList.currentItem.x : 0
                    y: shotList.currentItem ? shotList.currentItem.y : 0
                    width: shotList.currentItem ? shotList.currentItem.width : 0
                    height: shotList.currentItem ? shotList.currentItem.height : 0
                    radius: 12
                    color: Theme.transparent
                    border.width: 2
                    border.color: Theme.primary
                }
                Accessible.role: Accessible.List
                Accessible.name: root.detail.name ?? ""

                delegate: ShotRow {
                    width: shotList.width
                }
            }
        }

        AppButton {
            id: closeButton
            objectName: "sheetClose"
            Layout.fillWidth: true
            topInset: 0
            bottomInset: 0
            text: qsTrId("close")
            Accessible.name: closeButton.text
            // The sheet opens with the focus here.
            focus: true
            onClicked: root.close()
            background: Rectangle {
                implicitHeight: 50
                radius: 14
                color: Theme.primary
                border.width: closeButton.visualFocus ? 3 : 0
                border.color: Theme.primaryDark
            }
            contentItem: Label {
                text: closeButton.text
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
