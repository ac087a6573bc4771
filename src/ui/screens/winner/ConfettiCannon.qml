pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles

// One emitter position: a burst of `burstSize` pieces with the chance
// `frequency` on each frame of a 60 Hz display (the same rain on a faster
// one), for 8 s. A piece's colour is drawn from
// `colours`; each colour is its own particle group.
Item {
    id: root
    required property ParticleSystem system
    required property string prefix
    required property var colours
    property real frequency
    property int burstSize
    property real minForce
    property real maxForce
    // 0 to 1, as the table gives it.
    property real gravity
    property bool allDirections
    readonly property bool emitting: frames.running
    // False until the system's painters can colour, turn and stretch a new piece.
    property bool ready: true
    property int emissionMs: 8000

    // One unit of launch force is this many pixels per second; gravity 1
    // pulls this many pixels per second squared.
    readonly property real pixelsPerForce: 25
    readonly property real pixelsPerGravity: 1000

    width: 1
    height: 1

    function start() {
        frames.start();
        emissionTimer.start();
    }
    function stop() {
        frames.stop();
        emissionTimer.stop();
    }
    function burst() {
        if (!root.ready)
            return;
        const counts = root.colours.map(() => 0);
        for (let i = 0; i < root.burstSize; ++i)
            ++counts[Math.floor(Math.random() * counts.length)];
        for (let c = 0; c < counts.length; ++c) {
            if (counts[c] > 0)
                (emitters.itemAt(c) as Emitter).burst(counts[c]);
        }
    }

    FrameAnimation {
        id: frames
        onTriggered: {
            if (Math.random() < 1 - Math.pow(1 - root.frequency, frames.frameTime * 60))
                root.burst();
        }
    }
    Timer {
        id: emissionTimer
        interval: root.emissionMs
        onTriggered: frames.stop()
    }

    Repeater {
        id: emitters
        model: root.colours
        delegate: Emitter {
            required property int index
            system: root.system
            group: root.prefix + index
            // Bursts only. (An emitRate of 0 would leave Qt 6.4's pieces uncoloured.)
            enabled: false
            // Room for every piece of this colour that can be in the air at once:
            // a full group grows, and each growth makes its painter start over,
            // drawing nothing for a few frames.
            maximumEmitted: 150
            lifeSpan: 9000
            size: 25
            sizeVariation: 5
            velocity: AngleDirection {
                angle: 90
                angleVariation: root.allDirections ? 180 : 0
                magnitude: (root.minForce + root.maxForce) / 2 * root.pixelsPerForce
                magnitudeVariation: (root.maxForce - root.minForce) / 2 * root.pixelsPerForce
            }
        }
    }
    Repeater {
        model: root.colours
        delegate: ImageParticle {
            required property int index
            required property color modelData
            system: root.system
            groups: [root.prefix + index]
            // A plain white square, tinted and stretched to a 2:1 strip.
            source: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAD0lEQVR4nGP4jwYYSBcAAHg8P8FY7imoAAAAAElFTkSuQmCC"
            color: modelData
            entryEffect: ImageParticle.None
            xVector: PointDirection { x: 1 }
            yVector: PointDirection { y: 0.5 }
            rotationVariation: 180
            rotationVelocityVariation: 360
        }
    }
    Gravity {
        system: root.system
        groups: root.colours.map((colour, i) => root.prefix + i)
        angle: 90
        magnitude: root.gravity * root.pixelsPerGravity
    }
}
