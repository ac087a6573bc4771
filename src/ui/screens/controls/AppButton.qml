pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A button that Enter and Return press as well as Space, and that a screen
// reader's press action presses too (Qt 6.4 buttons ignore that action).
Button {
    id: root
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }
}
