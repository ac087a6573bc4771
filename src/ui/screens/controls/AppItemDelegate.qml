pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A list row that Enter and Return press as well as Space, and that a screen
// reader's press action presses too (Qt 6.4 delegates ignore that action).
ItemDelegate {
    id: root
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }
}
