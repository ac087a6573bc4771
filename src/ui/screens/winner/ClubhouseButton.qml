pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// "Back to the Clubhouse": full width, a home icon, dark text on bright green.
BrightButton {
    objectName: "clubhouseButton"
    fill: Theme.actionOnDark
    ink: Theme.textPrimary
    glyph: Icons.home
    textWeight: Font.Bold
    textSpacing: 0
}
