pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Whether a screen is seen: the top of its stack (or in no stack at all) in a
// window that is neither hidden nor minimised. Endless animations run only
// then, so that a still screen, or one covered by another, costs nothing.
QtObject {
    id: root
    required property Item screen

    readonly property bool onTop: root.screen.StackView.view === null
                                  || root.screen.StackView.status === StackView.Active
                                  || root.screen.StackView.status === StackView.Activating
    readonly property bool windowShown: root.screen.Window.window !== null
                                        && root.screen.Window.visibility !== Window.Hidden
                                        && root.screen.Window.visibility !== Window.Minimized
    readonly property bool running: root.onTop && root.windowShown
}
