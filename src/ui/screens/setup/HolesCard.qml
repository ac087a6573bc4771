pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// How many holes: the question and a stepper, an arrow either side of the typed number.
Rectangle {
    id: root
    // The number of holes as typed.
    property alias text: holesField.text

    signal stepRequested(int delta)
    // The text changed by typing.
    signal edited
    // Enter in the field.
    signal confirmRequested
    // Took the keyboard focus: the screen scrolls it into view.
    signal revealRequested(Item item)

    function releaseFocus() {
        holesField.focus = false;
    }

    implicitHeight: 84
    radius: 16
    color: Theme.surface
    layer.enabled: true
    layer.effect: DropShadow {
        transparentBorder: true
        verticalOffset: 1
        radius: 6
        samples: 13
        color: Theme.elevationLow
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Theme.primaryLight
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 22
                color: Theme.onColor
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("how_many_holes")
            font.pixelSize: 15
            font.weight: Font.Medium
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        Rectangle {
            implicitWidth: 40 + 1 + 56 + 1 + 40
            implicitHeight: 52
            radius: 12
            color: Theme.stepperFill
            border.color: Theme.primarySoft

            Row {
                anchors.fill: parent
                StepButton {
                    objectName: "holesDown"
                    glyph: Icons.chevronLeft
                    text: qsTrId("how_many_holes") + " −1"
                    onClicked: root.stepRequested(-1)
                }
                Rectangle { width: 1; height: 52; color: Theme.primarySoft }
                TextField {
                    id: holesField
                    objectName: "holesField"
                    width: 56
                    height: 52
                    padding: 0
                    text: "9"
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.primaryDark
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    background: null
                    Accessible.name: qsTrId("how_many_holes")
                    onTextEdited: root.edited()
                    Keys.onReturnPressed: root.confirmRequested()
                    Keys.onEnterPressed: root.confirmRequested()
                    // The arrow keys step like the buttons beside the field.
                    Keys.onUpPressed: root.stepRequested(1)
                    Keys.onDownPressed: root.stepRequested(-1)
                    // Reached with Tab, the number is selected so that typing replaces it.
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            return;
                        root.revealRequested(holesField);
                        if (holesField.focusReason === Qt.TabFocusReason
                                || holesField.focusReason === Qt.BacktabFocusReason)
                            holesField.selectAll();
                    }
                }
                Rectangle { width: 1; height: 52; color: Theme.primarySoft }
                StepButton {
                    objectName: "holesUp"
                    glyph: Icons.chevronRight
                    text: qsTrId("how_many_holes") + " +1"
                    onClicked: root.stepRequested(1)
                }
            }
        }
    }

    component StepButton: PlainButton {
        id: step
        property string glyph
        width: 40
        height: 52
        Accessible.name: step.text
        background: Rectangle {
            color: step.down ? Theme.primarySoft : Theme.transparent
            border.width: step.visualFocus ? 2 : 0
            border.color: Theme.primary
            radius: 4
        }
        contentItem: MaterialIcon {
            icon: step.glyph
            size: 26
            color: Theme.primary
        }
    }
}
