pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// The switch for the voice that confirms each shot, and, where no voice can be
// used, why, beside it.
Rectangle {
    id: root

    readonly property bool usable: Voice.availability === Speaker.Available
    readonly property bool known: Voice.availability !== Speaker.Unknown

    implicitHeight: content.implicitHeight
    radius: 12
    color: Theme.surface
    border.width: toggle.visualFocus ? 3 : 1
    border.color: toggle.visualFocus ? Theme.primaryDark : Theme.outline

    // Asked once the screen has been drawn: starting the speech service can
    // take a moment, and on a first launch this is the first screen.
    Connections {
        target: root.Window.window
        enabled: !root.known
        function onFrameSwapped() {
            Voice.checkAvailability();
        }
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        SwitchDelegate {
            id: toggle
            objectName: "voiceSwitch"
            Layout.fillWidth: true
            text: qsTrId("voice_switch")
            enabled: root.usable
            checked: Voice.speakShots && root.usable
            Accessible.name: toggle.text
            Accessible.description: root.usable || !root.known ? qsTrId("voice_switch_hint") : reason.text
            background: null

            function choose() {
                Voice.setSpeakShots(toggle.checked);
                // The user's toggle broke the binding; the voice stays the source.
                toggle.checked = Qt.binding(() => Voice.speakShots && root.usable);
            }
            onToggled: toggle.choose()
            Keys.onReturnPressed: { toggle.toggle(); toggle.choose(); }
            Keys.onEnterPressed: { toggle.toggle(); toggle.choose(); }
            // Up goes back to the languages, as the arrows move between them.
            Keys.onUpPressed: toggle.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    Layout.rightMargin: toggle.indicator.width + toggle.spacing
                    text: toggle.text
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    color: toggle.enabled ? Theme.textPrimary : Theme.textHint
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    Layout.rightMargin: toggle.indicator.width + toggle.spacing
                    text: qsTrId("voice_switch_hint")
                    font.pixelSize: 13
                    color: toggle.enabled ? Theme.textMuted : Theme.textHint
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            visible: root.known && !root.usable
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 14
            spacing: 8
            MaterialIcon {
                Layout.alignment: Qt.AlignTop
                icon: Icons.infoOutline
                size: 18
                color: Theme.textMuted
            }
            Label {
                id: reason
                objectName: "voiceUnavailableReason"
                Layout.fillWidth: true
                text: Voice.availability === Speaker.NoVoice ? qsTrId("voice_no_voice") : qsTrId("voice_no_service")
                font.pixelSize: 14
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }
    }
}
