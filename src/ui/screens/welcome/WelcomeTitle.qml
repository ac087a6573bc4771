pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// The glowing golf disc over the product's name and "SCORE TRACKER". The glow
// and the title's shadow are pictures rendered once from the graphical
// effects (assets/title/), so the first screen loads no effect at start.
ColumnLayout {
    id: root
    spacing: 0
    // Both pictures are decoded (or known to be missing); read beside the
    // welcome picture, off the thread that builds the screen.
    readonly property bool settled: root._settled(glow) && root._settled(shadow)
    function _settled(image: Image): bool {
        return image.status === Image.Ready || image.status === Image.Error;
    }

    Item {
        objectName: "welcomeDisc"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100

        Image {
            id: glow
            anchors.centerIn: parent
            source: Theme.asset("welcome-glow.png")
            asynchronous: true
            Accessible.ignored: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.welcomeDisc
        }
        MaterialIcon {
            anchors.centerIn: parent
            icon: Icons.golfCourse
            size: 54
            color: Theme.onColor
        }
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 20
        implicitWidth: title.implicitWidth
        implicitHeight: title.implicitHeight

        // The shadow's picture has a margin of 12 around the text.
        Image {
            id: shadow
            x: -12
            y: -12
            source: Theme.asset("welcome-title-shadow.png")
            asynchronous: true
            Accessible.ignored: true
        }
        Text {
            id: title
            text: "Marrowby"
            color: Theme.onColor
            font.pixelSize: 48
            font.weight: Font.Black
        }
    }
    Text {
        objectName: "welcomeSubtitle"
        Layout.alignment: Qt.AlignHCenter
        text: "SCORE TRACKER"
        color: Theme.accentOnDark
        font.pixelSize: 13
        font.letterSpacing: 5
        font.weight: Font.Medium
    }
}
