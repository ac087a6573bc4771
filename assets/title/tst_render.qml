import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Renders the welcome title's disc glow and the shadow of "Marrowby", each
// alone on a transparent ground, into assets/ (at the screen's pixel ratio:
// "@2x" pictures at 2). Run by render.sh, not by the test suite.
Item {
    id: root
    width: 400
    height: 500

    // Room for the blur around what it blurs; the glow's drawing reaches its
    // radius plus its corner radius beyond its box.
    readonly property int margin: 12
    readonly property int glowMargin: 100

    Item {
        id: glowBox
        width: 120 + 2 * root.glowMargin
        height: width
        RectangularGlow {
            anchors.centerIn: parent
            width: 120
            height: 120
            glowRadius: 20
            spread: 0.2
            cornerRadius: width / 2 + glowRadius
            color: Theme.welcomeDiscGlow
        }
    }

    Item {
        id: shadowBox
        y: glowBox.height
        width: title.width + 2 * root.margin
        height: title.height + 2 * root.margin
        Text {
            id: title
            x: root.margin
            y: root.margin
            text: "Marrowby"
            color: Theme.onColor
            font.pixelSize: 48
            font.weight: Font.Black
            visible: false
        }
        // The drop shadow without the text over it: the blur a DropShadow
        // (vertical offset 3, radius 10, 21 samples) puts under its source.
        GaussianBlur {
            x: title.x
            y: title.y + 3
            width: title.width
            height: title.height
            source: title
            radius: 10 * Screen.devicePixelRatio
            samples: 21 * Screen.devicePixelRatio
            transparentBorder: true
            _color: Theme.titleShadow
            _alphaOnly: true
        }
    }

    TestCase {
        name: "RenderTitlePictures"
        when: windowShown

        function save(item, name) {
            const suffix = Screen.devicePixelRatio > 1 ? "@" + Screen.devicePixelRatio + "x" : "";
            const path = Qt.resolvedUrl("../" + name + suffix + ".png").toString().replace(/^file:\/\//, "");
            let saved = false;
            const ratio = Screen.devicePixelRatio;
            verify(item.grabToImage(result => { saved = result.saveToFile(path); },
                                    Qt.size(item.width * ratio, item.height * ratio)));
            tryVerify(() => saved, 5000, path);
            console.log("rendered", path);
        }

        function test_render() {
            waitForRendering(root);
            save(glowBox, "welcome-glow");
            save(shadowBox, "welcome-title-shadow");
        }
    }
}
