pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A button the screens draw themselves. Like AppButton, Enter and Return press
// it as well as Space, and so does a screen reader's press action, which Qt
// 6.4 buttons ignore.
AbstractButton {
    id: root
    // What screen readers get in any case (Qt 6.4 gives a control its type's role).
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }
}
