pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// Where a game is prepared.
Page {
    id: root
    objectName: "setupScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations

    signal languageRequested

    header: ToolBar {
        Material.foreground: "white"
        RowLayout {
            anchors.fill: parent
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: root.l10n.t("setup_title")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
            }
            ToolButton {
                objectName: "settingsButton"
                text: root.l10n.t("settings")
                focus: true
                contentItem: MaterialIcon {
                    icon: Icons.settings
                    color: "white"
                }
                onClicked: root.languageRequested()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                ToolTip.visible: hovered
                ToolTip.text: text
            }
        }
    }
}
