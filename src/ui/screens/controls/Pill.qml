pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A short text in a rounded, outlined chip that is as wide as its text.
Rectangle {
    id: root
    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font
    // The label's objectName, for tests that read what it shows.
    property alias labelName: label.objectName
    property real horizontalPadding: 32
    property real verticalPadding: 12
    property real minimumWidth: 0

    implicitWidth: Math.max(root.minimumWidth, label.implicitWidth + root.horizontalPadding)
    implicitHeight: label.implicitHeight + root.verticalPadding
    radius: height / 2
    border.width: 1

    Label {
        id: label
        anchors.centerIn: parent
    }
}
