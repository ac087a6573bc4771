pragma Singleton
import QtQuick

// Colours and asset locations shared by the screens.
QtObject {
    // Where the pictures are looked up; tests point it elsewhere to see the drawn replacements.
    property string assetRoot: "qrc:/assets/"
    function asset(name: string): url {
        return assetRoot + name;
    }

    // The colour of one shot's points: greens below 0, near-black for 0,
    // orange for +1, red above.
    function shotColor(points: int): color {
        if (points < 0)
            return "#FF388E3C";
        if (points === 0)
            return "#DD000000";
        return points === 1 ? "#FFF57C00" : "#FFD32F2F";
    }

    readonly property color green500: "#FF4CAF50"
    readonly property color green700: "#FF388E3C"
    readonly property color green800: "#FF2E7D32"
    readonly property color green900: "#FF1B5E20"
    readonly property color greenDeepest: "#FF0A2E0B"
    readonly property color greenAccent: "#FF69F0AE"
    readonly property color greenBright: "#FF00E676"
    readonly property color nearBlack: "#DE000000"
    readonly property color darkGrey: "#FF616161"
    readonly property color lightGrey: "#FFE0E0E0"
    // One game behind a statistics trend line: faint, so that thousands make a cloud, not a block.
    readonly property color trendGame: "#33388E3C"
}
