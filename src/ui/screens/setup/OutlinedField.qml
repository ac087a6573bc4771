pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// A text field drawn with a rounded outline and its label on the border.
Item {
    id: outlinedRoot
    property string label
    property string text
    signal edited(string value)
    signal entered
    // Took the keyboard focus: the screen scrolls it into view.
    signal revealRequested

    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        radius: 8
        color: Theme.surface
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.primary : Theme.outlineStrong
    }
    TextField {
        id: input
        objectName: "nameField"
        anchors.fill: parent
        anchors.topMargin: 6
        leftPadding: 14
        rightPadding: 14
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 16
        text: outlinedRoot.text
        background: null
        Accessible.name: outlinedRoot.label
        onTextEdited: outlinedRoot.edited(input.text)
        Keys.onReturnPressed: outlinedRoot.entered()
        Keys.onEnterPressed: outlinedRoot.entered()
        // A name longer than the field shows its start whenever the field is not
        // being edited. The cursor goes to the start, not the view alone: the
        // field brings its cursor back into view at every later relayout.
        onActiveFocusChanged: {
            if (activeFocus)
                outlinedRoot.revealRequested();
            else
                input.cursorPosition = 0;
        }
        onTextChanged: if (!activeFocus) input.cursorPosition = 0
    }
    // The label sits inside while the field is empty and unfocused, on the border otherwise.
    Label {
        id: floatingLabel
        readonly property bool floating: input.activeFocus || input.text.length > 0
        x: 10
        y: floating ? -2 : 6 + (parent.height - 6 - height) / 2
        leftPadding: 4
        rightPadding: 4
        text: outlinedRoot.label
        font.pixelSize: floating ? 12 : 16
        color: input.activeFocus ? Theme.primary : Theme.fieldLabel
        background: Rectangle { color: Theme.surface; visible: floatingLabel.floating }
        Accessible.ignored: true
    }
}
