import QtQuick
import QtQuick.Particles
import QtTest
import MarrowbyTrevanto
import MarrowbyTrevanto.Test

// The playoff and winner screens, created directly with a list of players.
Item {
    id: window
    width: 424
    height: 960

    Component {
        id: playoffComponent
        PlayoffScreen {
            width: 424
            height: 960
        }
    }
    Component {
        id: winnerComponent
        WinnerScreen {
            width: 424
            height: 960
        }
    }
    // Looks at every piece in the air: how many came before the start, and how
    // many are plain (unturned and unstretched, as Qt draws a piece emitted before
    // its painter was ready) or of a colour outside the palette.
    Component {
        id: probeComponent
        Affector {
            property var palette: []
            // Pieces seen while this is running come too early.
            property Timer startTimer: null
            property int early: 0
            property int seen: 0
            property int plain: 0
            property int offPalette: 0
            onAffectParticles: (particles, dt) => {
                for (const p of particles) {
                    if (p.t < 0)
                        continue;
                    if (startTimer.running)
                        ++early;
                    ++seen;
                    if (p.yDeformationVectorY !== 0.5 || (p.rotation === 0 && p.rotationVelocity === 0))
                        ++plain;
                    if (!palette.some(c => Math.abs(c.r - p.red) < 0.01 && Math.abs(c.g - p.green) < 0.01
                                          && Math.abs(c.b - p.blue) < 0.01))
                        ++offPalette;
                }
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Endings"
        when: windowShown

        property var app: null

        function initTestCase() {
            TestSupport.clearStore();
            TestSupport.storeText("app_language", "fr");
            app = TestSupport.createApp();
        }

        // Players with one shot each, worth `scores`, in entry order.
        function playersWith(names, scores) {
            const list = PlayerLists.fromNames(names);
            for (let i = 0; i < scores.length; ++i)
                TestSupport.addShot(list.at(i), scores[i]);
            return list;
        }

        function test_playoffScreen_data() {
            return [
                { tag: "first tie", round: 1, tied: [0, 1, 2], line: "Tie! These players continue:" },
                { tag: "tied again", round: 2, tied: [0, 2], line: "Still tied! Keep playing:" }
            ];
        }

        // Fixed English texts, also with French chosen; the tied players in entry order.
        function test_playoffScreen(data) {
            const players = playersWith(["Ann", "Bob", "<b>Cy</b>", "Dee"], [-9, -9, -9, 0]);
            const tied = data.tied.map(i => players.at(i));
            const screen = createTemporaryObject(playoffComponent, window, {
                provider: app.provider, players: players, tiedPlayers: tied, playoffRound: data.round
            });
            compare(findChild(screen, "tieLine").text, data.line);
            compare(findChild(screen, "roundPill").text, "Round " + data.round);
            compare(findChild(screen, "playoffNote").text,
                    "Each player will play 1 additional hole.\nThe lowest score wins.");
            for (let i = 0; i < data.tied.length; ++i) {
                const row = findChild(screen, "tiedRow" + i);
                const name = findChild(row, "tiedName");
                compare(name.text, players.at(data.tied[i]).name);
                compare(name.textFormat, Text.PlainText);
                compare(findChild(row, "tiedScore").text, "-9");
            }
            verify(!findChild(screen, "tiedRow" + data.tied.length));

            // Pressed twice before the shell replaces it: one playoff hole.
            const spy = createTemporaryObject(spyComponent, window, { target: screen, signalName: "startPlayoffRequested" });
            const button = findChild(screen, "startPlayoffButton");
            mouseClick(button);
            mouseClick(button);
            keyClick(Qt.Key_Return);
            compare(spy.count, 1);
        }

        function test_winnerScreen_data() {
            return [
                { tag: "one player", names: ["Solo"], scores: [-3], winner: -1,
                  podium: [], lines: [], name: "Solo", score: "Score : -3" },
                { tag: "two players", names: ["Ann", "Bob"], scores: [-1, -5], winner: -1,
                  podium: [["Ann", 70], ["Bob", 100]], lines: [], name: "Bob", score: "Score : -5" },
                { tag: "five players", names: ["Alexandrine", "Bob", "Cy", "Dee", "Eve"], scores: [2, -4, 0, 0, 0],
                  winner: -1, podium: [["Cy", 70], ["Bob", 100], ["Dee", 55]], lines: ["Eve  0", "Alexandrine  +2"],
                  name: "Bob", score: "Score : -4" },
                { tag: "playoff win", names: ["Alexandrine", "Bob", "Cy"], scores: [-9, -9, -4], winner: 1,
                  podium: [["Alexand…", 70], ["Bob", 100], ["Cy", 55]], lines: [], name: "Bob", score: "Score : -9" },
                { tag: "won by the first entered", names: ["Alexandrine", "Bob", "Cy"], scores: [-9, -9, -4], winner: 0,
                  podium: [["Bob", 70], ["Alexand…", 100], ["Cy", 55]], lines: [], name: "Alexandrine",
                  score: "Score : -9" }
            ];
        }

        function test_winnerScreen(data) {
            const players = playersWith(data.names, data.scores);
            const screen = createTemporaryObject(winnerComponent, window, {
                provider: app.provider, players: players, wonInPlayoff: data.winner >= 0,
                playoffWinner: data.winner >= 0 ? players.at(data.winner) : null
            });
            compare(findChild(screen, "winnerName").text, data.name);
            compare(findChild(screen, "winnerScore").text, data.score);
            compare(findChild(screen, "playoffPill").visible, data.winner >= 0);

            const podium = findChild(screen, "podium");
            compare(podium.visible, data.podium.length > 0);
            for (let i = 0; i < data.podium.length; ++i) {
                const block = findChild(podium, "podiumBlock" + i);
                compare(findChild(block, "podiumName").text, data.podium[i][0]);
                compare(findChild(block, "podiumName").textFormat, Text.PlainText);
                compare(findChild(block, "podiumColumn").height, data.podium[i][1]);
            }
            verify(!findChild(podium, "podiumBlock" + data.podium.length));
            // Bottoms aligned.
            for (let i = 1; i < data.podium.length; ++i) {
                const column = findChild(findChild(podium, "podiumBlock" + i), "podiumColumn");
                const first = findChild(findChild(podium, "podiumBlock0"), "podiumColumn");
                compare(column.mapToItem(screen, 0, column.height).y, first.mapToItem(screen, 0, first.height).y);
            }
            // First place stands in the middle of the screen.
            if (data.podium.length > 0) {
                const first = findChild(podium, "podiumBlock1");
                waitForRendering(screen);
                fuzzyCompare(first.mapToItem(screen, first.width / 2, 0).x, screen.width / 2, 1);
            }
            for (let i = 0; i < data.lines.length; ++i)
                compare(findChild(screen, "furtherLine" + i).text, data.lines[i]);
            verify(!findChild(screen, "furtherLine" + data.lines.length));
        }

        // The entry animation runs after 200 ms with the confetti, which stops
        // emitting on its own and stops its system once the last piece has landed.
        function test_timeline() {
            // A short screen, so that the last pieces land soon.
            const screen = createTemporaryObject(winnerComponent, window, {
                provider: app.provider, players: playersWith(["Ann", "Bob"], [-2, 1]), height: 300
            });
            const confetti = screen.confetti;
            confetti.emissionMs = 400;
            compare(screen.slideAnim, 0);
            compare(screen.fadeAnim, 0);
            verify(!confetti.emitting);
            tryVerify(() => confetti.running && confetti.emitting, 2000);
            findChild(confetti, "controllerTop").burst();
            tryVerify(() => !confetti.emitting, 1000);
            // Emission is over; the pieces in the air go on falling.
            verify(!confetti.empty);
            verify(confetti.running);
            tryCompare(screen, "slideAnim", 1, 1500);
            compare(screen.fadeAnim, 1);
            // No piece lives longer than 9 s.
            tryVerify(() => !confetti.running, 10000);

            const spy = createTemporaryObject(spyComponent, window, { target: screen, signalName: "clubhouseRequested" });
            const button = findChild(screen, "clubhouseButton");
            compare(button.text, qsTrId("clubhouse"));
            mouseClick(button);
            mouseClick(button);
            compare(spy.count, 1);
        }

        // The confetti starts 200 ms after the screen shows, and every piece is
        // coloured, turned and stretched: also with a burst at the very moment
        // the cannons start and a burst on every frame after it.
        function test_confettiColouredFromTheFirstPiece() {
            for (let run = 0; run < 3; ++run) {
                const screen = winnerComponent.createObject(window, {
                    provider: app.provider, players: playersWith(["Ann", "Bob"], [-2, 1])
                });
                const confetti = screen.confetti;
                const top = findChild(confetti, "controllerTop");
                for (const name of ["controllerLeft", "controllerRight", "controllerTop"])
                    findChild(confetti, name).frequency = 1;
                const startTimer = findChild(screen, "startTimer");
                verify(startTimer.running);
                startTimer.triggered.connect(() => top.burst());
                const palette = confetti.cornerColours.concat(confetti.centreColours).map(c => Qt.color(c));
                const probe = probeComponent.createObject(confetti, {
                    system: confetti, palette: palette, startTimer: startTimer
                });
                tryVerify(() => probe.seen >= 100, 5000);
                compare(probe.early, 0);
                compare(probe.plain, 0);
                compare(probe.offPalette, 0);
                screen.destroy();
            }
        }
    }
}
