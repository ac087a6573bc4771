pragma ComponentBehavior: Bound
import QtQuick

// The colours that mark a game screen's mode (regular play or a playoff).
QtObject {
    required property color titleBar
    required property color headerStart
    required property color headerEnd
    required property color headerShadow
    required property color headerScore
    required property color chevron
    required property color historyBorder
    required property color historyFooter
    required property color historyFooterText
}
