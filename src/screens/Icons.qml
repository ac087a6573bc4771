pragma Singleton
import QtQml

// Code points of the Material Icons font used by the screens.
QtObject {
    readonly property string family: "Material Icons"

    readonly property string add: "\ue145"
    readonly property string arrowBack: "\ue5c4"
    readonly property string arrowForward: "\ue5c8"
    readonly property string checkCircle: "\ue86c"
    readonly property string chevronRight: "\ue5cc"
    readonly property string close: "\ue5cd"
    readonly property string deleteIcon: "\ue872"
    readonly property string emojiEvents: "\uea23"
    readonly property string exitToApp: "\ue879"
    readonly property string flag: "\ue153"
    readonly property string golfCourse: "\ueb45"
    readonly property string grass: "\uf205"
    readonly property string history: "\ue889"
    readonly property string info: "\ue88e"
    readonly property string language: "\ue894"
    readonly property string outlinedFlag: "\ue16e"
    readonly property string settings: "\ue8b8"
    readonly property string star: "\ue838"
    readonly property string warningAmber: "\uf083"
    readonly property string water: "\uf084"
}
