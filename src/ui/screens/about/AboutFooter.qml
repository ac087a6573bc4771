pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// Below the links: a separator with a small flag, the copyright line and where the app comes from.
ColumnLayout {
    id: root
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separatorLine
        }
        MaterialIcon {
            icon: Icons.golfCourse
            size: 16
            color: Theme.separatorIcon
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separatorLine
        }
    }

    Text {
        objectName: "copyrightLine"
        Layout.fillWidth: true
        Layout.topMargin: 20
        text: AboutInfo.copyright
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        textFormat: Text.PlainText
        color: Theme.onColorSecondary
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    // Three pieces: font fallback would take a plain black-and-white
    // heart from a system font, so the heart names the bundled colour
    // emoji font itself.
    Row {
        objectName: "madeWith"
        readonly property string text: "Made with ❤️ for Golf Simulators"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Text {
            anchors.baseline: heart.baseline
            text: "Made with "
            textFormat: Text.PlainText
            color: Theme.onColorSecondary
            font.pixelSize: 11
            Accessible.ignored: true
        }
        Text {
            id: heart
            text: "❤️"
            textFormat: Text.PlainText
            font.family: "Marrowby Emoji"
            font.pixelSize: 11
            opacity: 0.7
            Accessible.ignored: true
        }
        Text {
            anchors.baseline: heart.baseline
            text: " for Golf Simulators"
            textFormat: Text.PlainText
            color: Theme.onColorSecondary
            font.pixelSize: 11
            Accessible.ignored: true
        }
    }
}
