import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// What the welcome screen draws, with plain items and nothing else: no
// controls, no store, no texts table. Its first frame is the floor under the
// application's: the cost of drawing these pixels with this renderer.
ApplicationWindow {
    width: 424
    height: 960
    visible: false
    color: Theme.welcomeBackground
    Material.primary: Material.Green
    // Shown once the pictures are decoded, as the application's window is.
    readonly property bool ready: backdrop.settled && title.settled

    WelcomeBackdrop {
        id: backdrop
        anchors.fill: parent
    }
    WelcomeBadge {
        id: badge
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 20
    }
    WelcomeTitle {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 339
    }
    Rectangle {
        x: 32
        y: 816
        width: parent.width - 64
        height: 46
        radius: 16
        color: Theme.actionOnDark
        Row {
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "START"
                color: Theme.textPrimary
                font.pixelSize: 18
                font.weight: Font.Black
                font.letterSpacing: 2
            }
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.arrowForward
                color: Theme.textPrimary
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        spacing: 8
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: Icons.language
            size: 20
            color: Theme.onColorSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Change language"
            color: Theme.onColorSecondary
            font.pixelSize: 15
        }
    }
}
