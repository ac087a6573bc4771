pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Choice of English, French or German. First-launch mode has no way back.
Page {
    id: root
    objectName: "settingsScreen"
    required property LanguageProvider provider
    property bool firstLaunch: false
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("settings")

    // The entry's code was handed to changeLanguage; the shell closes this screen.
    signal languageChosen(string code)
    signal backRequested

    readonly property var languages: [
        { code: "en", label: "English", flag: "flag_en.png" },
        { code: "fr", label: "Français", flag: "flag_fr.png" },
        { code: "de", label: "Deutsch", flag: "flag_de.png" }
    ]

    function choose(code: string) {
        root.provider.changeLanguage(code);
        root.languageChosen(code);
    }

    Keys.onEscapePressed: event => {
        if (!root.firstLaunch)
            root.backRequested();
    }

    header: ToolBar {
        Material.foreground: Theme.onColor
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconToolButton {
                objectName: "backButton"
                visible: !root.firstLaunch
                text: qsTrId("back")
                glyph: Icons.arrowBack
                onClicked: root.backRequested()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: root.firstLaunch ? 16 : 0
                text: qsTrId("settings")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
                verticalAlignment: Qt.AlignVCenter
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: Icons.language
            size: 64
            color: Theme.primaryLight
        }
        Label {
            objectName: "settingsTitle"
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: qsTrId("settings_title")
            font.pixelSize: 26
            font.bold: true
            color: Theme.primaryLight
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "settingsSubtitle"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: qsTrId("settings_subtitle")
            font.pixelSize: 15
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Repeater {
            model: root.languages
            delegate: LanguageButton {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: index === 0 ? 32 : 16
                objectName: "language_" + modelData.code
                code: modelData.code
                label: modelData.label
                flag: modelData.flag
                current: modelData.code === root.provider.languageCode
                focus: current || (index === 0 && root.languages.every(l => l.code !== root.provider.languageCode))
                onClicked: root.choose(code)
            }
        }

        VoiceSetting {
            objectName: "voiceSetting"
            Layout.fillWidth: true
            Layout.topMargin: 16
        }

        Item { Layout.fillHeight: true }
    }

    // One of three choices, the current one checked: a radio button to screen
    // readers (Qt 6.4 gives a control the role of its type, whatever
    // Accessible.role says). A press chooses; it never unchecks.
    component LanguageButton: RadioButton {
        id: button
        property string code
        property string label
        property string flag
        property bool current

        text: button.label
        checkable: false
        autoExclusive: false
        checked: button.current
        padding: 0
        topPadding: 16
        bottomPadding: 16
        spacing: 0
        indicator: null
        Accessible.onPressAction: button.clicked()
        Accessible.onToggleAction: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)

        background: Rectangle {
                radius: 12
                layer.enabled: true
                layer.effect: DropShadow {
                    transparentBorder: true
                    verticalOffset: button.current ? 3 : 1
                    radius: button.current ? 8 : 3
                    samples: button.current ? 17 : 7
                    color: button.current ? Theme.elevationHigh : Theme.elevationLow
                }
                border.width: button.visualFocus ? 3 : 2
                border.color: button.visualFocus ? Theme.primaryDark
                                                 : (button.current ? Theme.primary : Theme.outline)
                color: button.current ? (button.down ? Qt.darker(Theme.primary, 1.1) : Theme.primary)
                                      : (button.down ? Theme.surfacePressed : Theme.surface)
        }

        contentItem: Item {
            // The tallest piece is the 28-high flag.
            implicitHeight: 28
            Row {
                anchors.centerIn: parent
                spacing: 0
                AssetImage {
                    objectName: "flagPicture"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 28
                    name: button.flag
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.flag
                        size: 32
                        color: button.current ? Theme.onColor : Theme.textPrimary
                    }
                }
                Item { width: 16; height: 1 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.label
                    font.pixelSize: 20
                    font.bold: true
                    color: button.current ? Theme.onColor : Theme.textPrimary
                }
                Item { width: 12; height: 1; visible: button.current }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.current
                    icon: Icons.checkCircle
                    size: 22
                    color: Theme.onColor
                }
            }
        }
    }
}
