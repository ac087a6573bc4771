pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A button that Enter and Return press as well as Space.
Button {
    id: root
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
