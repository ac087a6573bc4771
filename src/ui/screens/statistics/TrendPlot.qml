pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The total of each game, oldest left; lower (better) totals stand higher.
// When the games are more than the trend's points, each game is a faint dot
// and the line joins the means of runs of games, so the trend stays readable.
Canvas {
    id: plot
    property var games: []
    property var trend: []
    readonly property int _count: plot.games.length
    readonly property bool _grouped: plot.trend.length > 0 && plot.trend.length < plot._count
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTrId("stats_trend")
    onGamesChanged: plot.requestPaint()
    onTrendChanged: plot.requestPaint()
    onWidthChanged: plot.requestPaint()
    onHeightChanged: plot.requestPaint()

    onPaint: {
        const ctx = plot.getContext("2d");
        ctx.reset();
        if (plot._count === 0)
            return;
        let low = 0, high = 0;
        for (const game of plot.games) {
            low = Math.min(low, game.score);
            high = Math.max(high, game.score);
        }
        const left = 36, right = 8, top = 8, bottom = 8;
        const w = plot.width - left - right, h = plot.height - top - bottom;
        const span = Math.max(1, high - low);
        const xAt = i => left + (plot._count === 1 ? w / 2 : i * w / (plot._count - 1));
        const yAt = score => top + (score - low) / span * h;

        ctx.font = "11px Roboto";
        ctx.fillStyle = Theme.textMuted;
        ctx.textAlign = "right";
        ctx.textBaseline = "middle";
        for (const value of [low, 0, high]) {
            ctx.fillText(ScoreText.formatScore(value), left - 6, yAt(value));
        }
        // The zero line.
        ctx.strokeStyle = Theme.trendZeroLine;
        ctx.lineWidth = 1;
        ctx.beginPath();
        ctx.moveTo(left, yAt(0));
        ctx.lineTo(left + w, yAt(0));
        ctx.stroke();

        if (plot._grouped) {
            ctx.fillStyle = Theme.trendGame;
            for (let i = 0; i < plot._count; ++i)
                ctx.fillRect(xAt(i) - 1, yAt(plot.games[i].score) - 1, 2, 2);
        }
        const points = plot._grouped
            ? plot.trend.map(point => ({ x: xAt((point.first + point.last) / 2), y: yAt(point.score) }))
            : plot.games.map((game, i) => ({ x: xAt(i), y: yAt(game.score) }));
        ctx.strokeStyle = Theme.primary;
        ctx.lineWidth = 2;
        ctx.lineJoin = "round";
        ctx.beginPath();
        points.forEach((point, i) => {
            if (i === 0)
                ctx.moveTo(point.x, point.y);
            else
                ctx.lineTo(point.x, point.y);
        });
        ctx.stroke();
        ctx.fillStyle = Theme.primaryDark;
        const radius = points.length > 60 ? 1.5 : (plot._grouped ? 2 : 3);
        for (const point of points) {
            ctx.beginPath();
            ctx.arc(point.x, point.y, radius, 0, 2 * Math.PI);
            ctx.fill();
        }
    }
}
