pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// Changes the category of one recorded shot. Meant to live on the window's
// overlay; set `shot` and `previousPoints`, then open(). A result's key picks
// that result, Enter confirms. Only Confirm with a different choice says
// `corrected`; Cancel, a click outside, Escape or a close() from the game
// screen change nothing.
CenteredDialog {
    id: root
    objectName: "scoreCorrectionDialog"
    // The entry's hole number, for the title.
    property int shot: 0
    property int previousPoints: 0

    // The category (a points table key) the shot now falls in.
    signal corrected(string category)

    // Set once an answer is taken, so a second click while the dialog fades
    // out cannot apply the same correction twice.
    property bool _answered: false

    function _answer(confirmed: bool) {
        if (root._answered)
            return;
        root._answered = true;
        const index = choiceBox.currentIndex;
        if (!confirmed) {
            root.reject();
            return;
        }
        root.accept();
        if (index >= 0 && choices.pointsAt(index) !== root.previousPoints)
            root.corrected(choices.categoryAt(index));
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.round(Math.min(Math.max(root.implicitWidth, 320), root.overlayWidth - 48))
    title: qsTrId("correct_hole") + " " + root.shot

    onAboutToShow: {
        root._answered = false;
        choiceBox.currentIndex = choices.indexOfPoints(root.previousPoints);
    }
    onAboutToHide: root._answered = true

    ShotChoiceModel {
        id: choices
        previousPoints: root.previousPoints
    }

    // A result's key picks that result, as on the game screen.
    ScoringKeys {
        target: root.contentItem ? root.contentItem.parent : null
        onResultPressed: category => choiceBox.currentIndex = ScoringButtons.keyOf(category) - 1
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Label {
            objectName: "currentValue"
            Layout.fillWidth: true
            text: choices.currentValueText
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: qsTrId("new_score")
            font.bold: true
            wrapMode: Text.Wrap
        }
        ComboBox {
            id: choiceBox
            objectName: "choiceBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            focus: true
            model: choices
            textRole: "choice"
            valueRole: "points"
            implicitContentWidthPolicy: ComboBox.WidestText
            topInset: 0
            bottomInset: 0
            padding: 12
            topPadding: 10
            bottomPadding: 10
            Accessible.name: qsTrId("new_score")
            // Its list of choices opens as a popup of its own, which screen readers name too.
            Component.onCompleted: choiceBox.popup.contentItem.parent.Accessible.name
                                   = Qt.binding(() => qsTrId("new_score"))
            KeyNavigation.tab: answers.rejectControl
            KeyNavigation.backtab: answers.acceptControl
            // Enter on the closed box confirms, on release (a release whose press went
            // elsewhere, such as the Enter that opened this dialog, is left alone); Space
            // opens the list, and in the open list Enter takes the choice.
            property bool _enterHeld: false
            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                    return;
                event.accepted = !choiceBox.popup.visible;
                choiceBox._enterHeld = event.accepted;
            }
            Keys.onReleased: event => {
                if ((event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) || !choiceBox._enterHeld)
                    return;
                event.accepted = true;
                if (event.isAutoRepeat)
                    return;
                choiceBox._enterHeld = false;
                root._answer(true);
            }

            contentItem: Text {
                text: choiceBox.displayText
                color: Theme.shotColor(choices.pointsAt(choiceBox.currentIndex))
                font.pixelSize: 15
                font.weight: Font.Medium
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 44
                radius: 8
                color: Theme.surface
                border.width: choiceBox.activeFocus ? 2 : 1
                border.color: choiceBox.activeFocus ? Theme.primary : Theme.outlineStrong
            }
            delegate: MenuItem {
                id: choiceItem
                required property int index
                required property int points
                required property string choice
                width: choiceBox.width
                text: choiceItem.choice
                highlighted: choiceBox.highlightedIndex === choiceItem.index
                contentItem: Text {
                    text: choiceItem.choice
                    color: Theme.shotColor(choiceItem.points)
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }

    footer: DialogFooter {
        id: answers
        rejectName: "cancelButton"
        rejectText: qsTrId("cancel")
        rejectColor: root.Material.foreground
        acceptName: "confirmButton"
        acceptText: qsTrId("confirm")
        acceptColor: Theme.primary
        acceptBold: true
        chainStart: choiceBox
        onRejected: root._answer(false)
        onAccepted: root._answer(true)
    }
}
