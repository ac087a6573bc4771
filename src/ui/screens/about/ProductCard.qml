pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The application's name, what it is for and its version.
Item {
    id: root
    implicitHeight: cardRow.implicitHeight + 36

    RectangularGlow {
        x: 0
        y: 6
        width: parent.width
        height: parent.height
        glowRadius: 8
        spread: 0
        cornerRadius: 20 + 8
        color: "#4D000000"
    }
    GradientBox {
        anchors.fill: parent
        radius: 20
        startColor: "#FF1C3320"
        endColor: "#FF142718"
        borderColor: "#12FFFFFF"
    }
    RowLayout {
        id: cardRow
        anchors.fill: parent
        anchors.margins: 18
        spacing: 14

        Rectangle {
            implicitWidth: 56
            implicitHeight: 56
            radius: 16
            color: "#FF388E3C"
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 30
                color: "white"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                objectName: "productName"
                text: "Marrowby Trevanto"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 18
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                objectName: "productTagline"
                text: "Score Tracker for Trevanto"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: "#61FFFFFF"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Rectangle {
            implicitWidth: versionText.implicitWidth + 20
            implicitHeight: versionText.implicitHeight + 10
            radius: 12
            color: "#1FFFC107"
            border.width: 1
            border.color: "#4DFFC107"
            Text {
                id: versionText
                anchors.centerIn: parent
                objectName: "productVersion"
                text: "v1.0"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: "#FFFFD54F"
                font.pixelSize: 12
                font.bold: true
            }
        }
    }
}
