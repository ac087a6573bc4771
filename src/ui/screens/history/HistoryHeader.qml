pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Collapses from its expanded height to a bar pinned at the top as the list
// scrolls under it; the bar's controls work in every state, during a load too.
Item {
    id: root
    objectName: "historyHeader"
    required property int expandedHeight
    required property int collapsedHeight
    // How far the list has scrolled from its top.
    required property real scrolled
    // Shown once a load has finished.
    required property bool countKnown
    required property int count
    // The fade-in of the expanded look and the pulse of "New game".
    required property real fade
    required property real pulse
    readonly property alias newGameButton: newGameButton
    readonly property alias moreMenu: moreMenu
    readonly property alias moreButton: moreButton

    signal newGameRequested
    signal statisticsRequested
    signal aboutRequested
    // The overflow menu: the history's files.
    signal exportRequested
    signal backupRequested
    signal restoreRequested

    height: Math.max(root.collapsedHeight, Math.min(root.expandedHeight, root.expandedHeight - root.scrolled))
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.primaryStrong
    }

    // The expanded look: gradient, circles, title and count; fades as the bar collapses.
    Item {
        objectName: "headerBackground"
        width: parent.width
        height: root.expandedHeight
        anchors.bottom: parent.bottom
        opacity: root.fade * (root.height - root.collapsedHeight) / (root.expandedHeight - root.collapsedHeight)

        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.primary }
                GradientStop { position: 1; color: Theme.primaryDark }
            }
        }
        Rectangle {
            x: parent.width - 120
            y: -50
            width: 180
            height: 180
            radius: 90
            color: Theme.historyHeaderCircle
        }
        Rectangle {
            x: parent.width - 230
            y: 100
            width: 110
            height: 110
            radius: 55
            color: Theme.historyHeaderCircleFaint
        }

        // The title and count stay below the bar: collapsing, they slide under
        // its edge instead of over "New game".
        Item {
            objectName: "headerTitleArea"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: root.height - root.collapsedHeight
            clip: true

            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 14
                spacing: 12

                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 12
                    color: Theme.tileOnColor
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.history
                        size: 26
                        color: Theme.onColor
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "historyTitle"
                        Layout.fillWidth: true
                        text: qsTrId("history").toUpperCase()
                        color: Theme.onColor
                        font.pixelSize: 26
                        font.weight: Font.Black
                        font.letterSpacing: 1.5
                    }
                    Label {
                        objectName: "countLine"
                        Layout.fillWidth: true
                        visible: root.countKnown
                        text: HistoryFormat.gamesCount(root.count, Qt.uiLanguage)
                        color: Theme.onColor
                        opacity: 0.7
                        font.pixelSize: 14
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: root.collapsedHeight

        AppButton {
            id: newGameButton
            objectName: "newGameButton"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(230 - 12, newGameButton.implicitWidth)
            topInset: 0
            bottomInset: 0
            leftPadding: 12
            rightPadding: 12
            topPadding: 10
            bottomPadding: 10
            scale: root.pulse
            text: qsTrId("new_game")
            Accessible.name: newGameButton.text
            // The screen opens with the focus here.
            focus: true
            onClicked: root.newGameRequested()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                radius: 14
                color: Theme.newGameButton
                border.width: newGameButton.visualFocus ? 2 : 1
                border.color: newGameButton.visualFocus ? Theme.onColor : Theme.newGameButtonBorder
            }
            contentItem: RowLayout {
                spacing: 8
                MaterialIcon {
                    icon: Icons.golfCourse
                    size: 22
                    color: Theme.onColor
                }
                Label {
                    Layout.fillWidth: true
                    text: newGameButton.text
                    color: Theme.onColor
                    font.bold: true
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    icon: Icons.playArrow
                    size: 16
                    color: Theme.onColor
                }
            }
        }

        IconToolButton {
            id: moreButton
            objectName: "moreButton"
            anchors.right: statisticsButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("history_more")
            glyph: Icons.moreVert
            Accessible.role: Accessible.ButtonMenu
            // Not over the menu it opened.
            ToolTip.visible: (moreButton.hovered || moreButton.visualFocus) && !moreMenu.visible
            onClicked: moreMenu.open()

            Menu {
                id: moreMenu
                objectName: "historyMenu"
                x: moreButton.width - moreMenu.width
                y: moreButton.height
                // As wide as its longest item in every language, within the window.
                width: Math.min(Math.max(exportCsvItem.implicitWidth, backupItem.implicitWidth, restoreItem.implicitWidth)
                                + moreMenu.leftPadding + moreMenu.rightPadding,
                                (moreMenu.parent && moreMenu.parent.Window.window ? moreMenu.parent.Window.width : 424) - 16)
                onClosed: {
                    if (!moreMenu.chosen)
                        moreButton.forceActiveFocus();
                    moreMenu.chosen = false;
                }
                // An item was taken: the file dialog it opens has the focus now.
                property bool chosen: false

                MenuItem {
                    id: exportCsvItem
                    objectName: "exportCsvItem"
                    text: qsTrId("export_csv")
                    onTriggered: {
                        moreMenu.chosen = true;
                        root.exportRequested();
                    }
                }
                MenuItem {
                    id: backupItem
                    objectName: "backupItem"
                    text: qsTrId("backup")
                    onTriggered: {
                        moreMenu.chosen = true;
                        root.backupRequested();
                    }
                }
                MenuItem {
                    id: restoreItem
                    objectName: "restoreItem"
                    text: qsTrId("restore")
                    onTriggered: {
                        moreMenu.chosen = true;
                        root.restoreRequested();
                    }
                }
            }
        }

        IconToolButton {
            id: statisticsButton
            objectName: "statisticsButton"
            anchors.right: exitButton.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("stats_title")
            glyph: Icons.barChart
            onClicked: root.statisticsRequested()
        }

        AppButton {
            id: exitButton
            objectName: "exitButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            topInset: 0
            bottomInset: 0
            leftPadding: 18
            rightPadding: 18
            text: qsTrId("exit")
            Accessible.name: exitButton.text
            onClicked: root.aboutRequested()

            background: Rectangle {
                implicitHeight: 40
                radius: 12
                color: Theme.danger
                border.width: exitButton.visualFocus ? 2 : 0
                border.color: Theme.onColor
            }
            contentItem: Label {
                text: exitButton.text
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
