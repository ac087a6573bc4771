pragma ComponentBehavior: Bound
import QtQuick

// A value that goes from `from` to `to` and back without end, `duration` ms
// each way on an ease-in-out (quadratic) curve, as a looping pair of
// NumberAnimations would, but given out only when the item it scales would
// visibly move: once the edge of an item `extent` pixels across has moved by
// `step` pixels, and at each turn. An animation redraws the whole window on
// every frame; a slow pulse needs a few frames a second, and the rest of the
// time nothing is drawn at all.
QtObject {
    id: root

    property real from: 0
    property real to: 1
    property int duration: 1000
    // The pulsing item's largest size in pixels, and the smallest move of its
    // edge worth a frame (under a pixel, so the motion still reads as smooth).
    property real extent: 100
    property real step: 0.5
    // Paused, not reset, while false: it goes on from where it stood.
    property bool running: false

    readonly property real value: root._value

    property real _value: root.from
    // Time into the current cycle (forth then back), in ms.
    property real _phase: 0
    property real _lastTick: 0
    property int _turn: 0

    // The change of value that moves the edge by `step`.
    readonly property real _quantum: root.step * 2 / Math.max(1, root.extent)
    // Often enough that at the curve's steepest a step overshoots by a quarter at most.
    readonly property int _tickMs: {
        const steepest = 2 * Math.abs(root.to - root.from) / Math.max(1, root.duration);
        return Math.max(16, Math.min(100, Math.floor(root._quantum / 4 / Math.max(1e-9, steepest))));
    }

    function _eased(t: real): real {
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }

    function _tick() {
        const now = Date.now();
        let elapsed = now - root._lastTick;
        root._lastTick = now;
        // A clock set back or forward, or a long stall: go on by one tick.
        if (elapsed < 0 || elapsed > 1000)
            elapsed = root._tickMs;
        const cycle = 2 * root.duration;
        root._phase = (root._phase + elapsed) % cycle;
        const forth = root._phase < root.duration;
        const t = forth ? root._phase / root.duration : 2 - root._phase / root.duration;
        const value = root.from + (root.to - root.from) * root._eased(t);
        // At a turn the curve stands at its end: give that end exactly.
        const turn = forth ? 0 : 1;
        if (turn !== root._turn) {
            root._turn = turn;
            root._value = forth ? root.from : root.to;
        } else if (Math.abs(value - root._value) >= root._quantum) {
            root._value = value;
        }
    }

    readonly property Timer _ticker: Timer {
        id: ticker
        interval: root._tickMs
        repeat: true
        running: root.running
        onRunningChanged: {
            if (ticker.running)
                root._lastTick = Date.now();
        }
        onTriggered: root._tick()
    }
}
