pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
import MarrowbyTrevanto

// Three confetti cannons: the top corners burst in every direction, the
// top centre shoots straight down.
ParticleSystem {
    id: root
    running: false
    clip: true

    readonly property bool emitting: _controllerLeft.emitting || _controllerRight.emitting
                                     || _controllerTop.emitting

    // An ImageParticle settles how it colours, turns and stretches its pieces
    // the first time it draws with its system running; a piece emitted before
    // that stays a white, unturned square for its whole life. So the system
    // runs a few frames before the cannons may fire (three drawn frames
    // settle them; one more for a frame already under way).
    property int _framesDrawn: 0
    readonly property bool ready: root._framesDrawn >= 4
    Connections {
        target: root.Window.window
        enabled: root.running && !root.ready
        function onFrameSwapped() {
            ++root._framesDrawn;
        }
    }

    property bool _armed: false
    property bool _fired: false
    function _fireWhenReady() {
        if (!root._armed || !root.ready || root._fired)
            return;
        _controllerLeft.start();
        _controllerRight.start();
        _controllerTop.start();
        root._fired = true;
    }
    onReadyChanged: root._fireWhenReady()

    // Emission has ended and the last piece has landed: nothing left to run.
    readonly property bool finished: root._fired && !root.emitting && root.empty
    onFinishedChanged: {
        if (root.finished)
            root.stop();
    }

    // Runs the system without emitting, so that the painters are ready by the time
    // the cannons fire.
    function prepare() {
        if (!root._fired)
            root.start();
    }
    // The cannons fire as soon as the painters are ready (at once when prepared early enough).
    function fire() {
        root.prepare();
        root._armed = true;
        root._fireWhenReady();
    }
    function cease() {
        root._armed = false;
        _controllerLeft.stop();
        _controllerRight.stop();
        _controllerTop.stop();
        root.stop();
    }

    // How long each cannon fires once started.
    property int emissionMs: 8000

    readonly property var cornerColours: Theme.confettiCorners
    readonly property var centreColours: Theme.confettiCentre

    ConfettiCannon {
        id: _controllerLeft
        objectName: "controllerLeft"
        x: 0
        y: 0
        system: root
        ready: root.ready
        prefix: "left"
        colours: root.cornerColours
        frequency: 0.06
        burstSize: 18
        minForce: 12
        maxForce: 30
        gravity: 0.25
        allDirections: true
        emissionMs: root.emissionMs
    }
    ConfettiCannon {
        id: _controllerRight
        objectName: "controllerRight"
        x: root.width
        y: 0
        system: root
        ready: root.ready
        prefix: "right"
        colours: root.cornerColours
        frequency: 0.06
        burstSize: 18
        minForce: 12
        maxForce: 30
        gravity: 0.25
        allDirections: true
        emissionMs: root.emissionMs
    }
    ConfettiCannon {
        id: _controllerTop
        objectName: "controllerTop"
        x: root.width / 2
        y: 0
        system: root
        ready: root.ready
        prefix: "top"
        colours: root.centreColours
        frequency: 0.04
        burstSize: 12
        minForce: 8
        maxForce: 20
        gravity: 0.3
        allDirections: false
        emissionMs: root.emissionMs
    }

    // Slows fast pieces to a drifting fall, as paper does.
    Friction {
        system: root
        factor: 2.5
        threshold: 150
    }
    // Pieces that reach the bottom edge are gone.
    Age {
        system: root
        y: root.height
        width: root.width + 2000
        x: -1000
        height: 2000
        lifeLeft: 0
    }
}
