pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The simulator's settings screen with rounded corners, darkened towards the
// bottom under its caption; a grey box with a broken-image icon when it cannot be read.
Item {
    id: root
    implicitHeight: 160

    Item {
        id: pictureBox
        anchors.fill: parent
        visible: !picture.failed
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: pictureBox.width
                height: pictureBox.height
                radius: 16
            }
        }
        Rectangle { anchors.fill: parent; color: Theme.pictureBackdrop }
        AssetImage {
            id: picture
            objectName: "instructionPicture"
            anchors.fill: parent
            name: "instruction.png"
            asynchronous: true
            // The simulator's settings screen, named by the caption drawn over it.
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("instructions_gps_title")
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.transparent }
                GradientStop { position: 1.0; color: Theme.pictureVeil }
            }
        }
        Rectangle {
            x: 16
            y: parent.height - height - 14
            width: badgeText.implicitWidth + 20
            height: badgeText.implicitHeight + 10
            radius: height / 2
            color: Theme.primary
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: qsTrId("instructions_gps_title")
                color: Theme.onColor
                font.pixelSize: 13
                font.bold: true
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: picture.failed
        radius: 16
        color: Theme.pictureMissing
        MaterialIcon {
            anchors.centerIn: parent
            icon: Icons.brokenImage
            size: 48
            color: Theme.pictureMissingIcon
        }
    }
}
