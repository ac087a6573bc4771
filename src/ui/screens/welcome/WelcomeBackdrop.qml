pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The welcome picture (a golf icon on green without it) under a veil that
// darkens towards the bottom.
Item {
    id: root
    // The picture is decoded (or known to be missing).
    readonly property bool settled: picture.settled

    AssetImage {
        id: picture
        objectName: "welcomePicture"
        anchors.fill: parent
        name: "welcome.png"
        asynchronous: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.welcomeFallbackTop }
                GradientStop { position: 1.0; color: Theme.welcomeBackground }
            }
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 140
                color: Theme.glassBorder
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.welcomeVeilTop }
            GradientStop { position: 0.55; color: Theme.welcomeVeilMiddle }
            GradientStop { position: 1.0; color: Theme.welcomeVeilBottom }
        }
    }
}
