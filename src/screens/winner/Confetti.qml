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

    // Emission has ended and the last particle has landed: nothing left to run.
    readonly property bool emitting: _controllerLeft.emitting || _controllerRight.emitting
                                     || _controllerTop.emitting
    onEmptyChanged: {
        if (root.empty && !root.emitting && root.running)
            root.stop();
    }
    onEmittingChanged: {
        if (!root.emitting && root.empty)
            root.stop();
    }

    function fire() {
        root.start();
        _controllerLeft.start();
        _controllerRight.start();
        _controllerTop.start();
    }
    function cease() {
        _controllerLeft.stop();
        _controllerRight.stop();
        _controllerTop.stop();
        root.stop();
    }

    // How long each cannon fires once started.
    property int emissionMs: 8000

    readonly property var cornerColours: ["#FFFFEB3B", "#FFFFFFFF", "#FFB2FF59", "#FFFF9800", "#FFE91E63",
                                          "#FF00BCD4"]
    readonly property var centreColours: ["#FFFFEB3B", "#FFFFFFFF", "#FF69F0AE", "#FFFF9800", "#FFFFC107"]

    ConfettiCannon {
        id: _controllerLeft
        objectName: "controllerLeft"
        x: 0
        y: 0
        system: root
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
