/*
 * Paints a game's result as a picture of fixed size, then copies it to the clipboard or saves it
 * as PNG. render() works from the top down: background, brand, trophy, badge and name stand at
 * fixed heights, while a running `y` places the pills, the date line and the ranking below them.
 * Texts and colours come from two maps looked up by key, so the keys here must match those the
 * caller fills in.
 */
#include "sharepicture.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr int width = SharePicture::size.width();
constexpr int height = SharePicture::size.height();
constexpr int margin = 72;
// Covers y 372 to 491, since QRect::bottom() is top + height - 1.
constexpr QRect nameArea{margin, 372, width - 2 * margin, 120};

QFont font(int pixelSize, QFont::Weight weight, qreal letterSpacing = 0)
{
    // As the screens: Roboto, emoji from the bundled colour font.
    QFont f(QStringList{u"Roboto"_s, u"Marrowby Emoji"_s});
    // Pixels rather than points, so the layout does not depend on the screen's resolution.
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QFont iconFont(int pixelSize)
{
    QFont f(u"Marrowby Icons"_s);
    f.setPixelSize(pixelSize);
    return f;
}

// A centred pill of `text`, its top at `top`; returns its bottom.
int pill(QPainter &painter, int top, const QString &text, const QFont &textFont, const QColor &fill,
         const QColor &border, const QColor &ink, int hPad, int vPad)
{
    const QFontMetrics metrics(textFont);
    // A pixel of slack: eliding to the exact advance may cut the last glyph.
    const int textWidth = std::min(metrics.horizontalAdvance(text) + 2, width - 2 * margin - 2 * hPad);
    const QRect box((width - textWidth) / 2 - hPad, top, textWidth + 2 * hPad, metrics.height() + 2 * vPad);
    // A fully transparent border means no outline at all. The corner radius of half the height
    // below makes the ends round.
    painter.setPen(border.alpha() > 0 ? QPen(border, 3) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    painter.setFont(textFont);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, textWidth));
    return box.bottom();
}

} // namespace

SharePicture::SharePicture(QObject *parent) : QObject(parent) {}

QRect SharePicture::winnerNameArea()
{
    // The same rectangle render() draws the name in, so the two cannot drift apart.
    return nameArea;
}

QImage SharePicture::render(const QVariantMap &result, const QVariantMap &palette)
{
    // A palette entry may be a QColor or a text such as "#ffcc00"; both give a colour.
    const auto colour = [&palette](const char *name) {
        const QVariant value = palette.value(QLatin1String(name));
        return value.metaType().id() == QMetaType::QColor ? value.value<QColor>() : QColor::fromString(value.toString());
    };
    // A missing key reads as an empty text, which is how the play-off tag is left out.
    const auto text = [&result](const char *name) { return result.value(QLatin1String(name)).toString(); };

    // A new QImage starts with undefined pixels, so the background has to fill the whole image
    // before anything else is painted.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, colour("backgroundTop"));
    background.setColorAt(0.5, colour("backgroundMiddle"));
    background.setColorAt(1, colour("backgroundBottom"));
    painter.fillRect(image.rect(), background);
    // Centre 200 plus radius 260 is 460, the height of the filled strip, so the glow has faded out
    // where the strip ends and leaves no edge.
    QRadialGradient glow(width / 2.0, 200, 260);
    glow.setColorAt(0, colour("glow"));
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, width, 460), glow);

    // The product's name, small, at the top.
    painter.setFont(font(28, QFont::Medium, 6));
    painter.setPen(colour("muted"));
    painter.drawText(QRect(margin, 48, width - 2 * margin, 40), Qt::AlignCenter, text("brand").toUpper());

    // Trophy and badge.
    painter.setFont(iconFont(150));
    painter.setPen(colour("trophy"));
    painter.drawText(QRect(0, 100, width, 160), Qt::AlignCenter, u"\uea23"_s);
    {
        const QFont badgeFont = font(30, QFont::Black, 6);
        const QFontMetrics metrics(badgeFont);
        // 32 px of padding on each side. The badge is 64 px high with a radius of 32, which makes
        // its ends half circles, and it ends above the name area at 372.
        const int badgeWidth = metrics.horizontalAdvance(text("title")) + 64;
        const QRect badge((width - badgeWidth) / 2, 280, badgeWidth, 64);
        QLinearGradient fill(badge.topLeft(), badge.topRight());
        fill.setColorAt(0, colour("badgeStart"));
        fill.setColorAt(1, colour("badgeEnd"));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(badge, 32, 32);
        painter.setFont(badgeFont);
        painter.setPen(colour("badgeText"));
        painter.drawText(badge, Qt::AlignCenter, text("title"));
    }

    // The winner's name: as large as fits on one line, 96 px at most.
    {
        const QString name = text("winner").toUpper();
        int pixelSize = 96;
        // Shrinks in steps of 4 from 96 to 48 px. A name still too wide at 48 is elided when
        // drawn.
        while (pixelSize > 48 && QFontMetrics(font(pixelSize, QFont::Black)).horizontalAdvance(name) > nameArea.width())
            pixelSize -= 4;
        const QFont nameFont = font(pixelSize, QFont::Black);
        painter.setFont(nameFont);
        painter.setPen(colour("name"));
        painter.drawText(nameArea, Qt::AlignCenter,
                         QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameArea.width()));
    }

    // From here on `y` is the bottom of what was last drawn: 491 + 16 puts the first pill at 507.
    int y = nameArea.bottom() + 16;
    y = pill(painter, y, text("scoreText"), font(42, QFont::Bold), colour("scoreFill"), colour("scoreBorder"),
             colour("score"), 48, 14);
    // Without a play-off tag `y` stays at the score pill's bottom, and everything below moves up.
    if (!text("playoffTag").isEmpty())
        y = pill(painter, y + 18, text("playoffTag"), font(30, QFont::Bold), colour("playoffFill"),
                 colour("playoffBorder"), colour("name"), 32, 10);

    painter.setFont(font(32, QFont::Normal));
    painter.setPen(colour("muted"));
    painter.drawText(QRect(margin, y + 22, width - 2 * margin, 44), Qt::AlignCenter,
                     text("date") + u"  ·  "_s + text("holes"));
    // The date line takes y + 22 to y + 66, which leaves 30 px before the divider.
    y += 96;
    painter.fillRect(QRect(margin, y, width - 2 * margin, 2), colour("divider"));
    y += 26;

    // The ranking: every player, rows as tall as fit, 96 px at most.
    const QVariantList places = result.value(u"places"_s).toList();
    if (!places.isEmpty()) {
        // Shares the height left above a 48 px bottom margin. With 600 px free, 8 players get rows
        // of 75 px, while 3 players would get 200 and are held to 96. The test for an empty list
        // also prevents a division by zero.
        const int rowHeight = std::min(96, (height - 48 - y) / int(places.size()));
        // Text is 9/20 of the row: 75 px gives 33. A 96 px row gives 43, cut to 40, and rows under
        // 49 px are raised to 22.
        const int textSize = std::clamp(rowHeight * 9 / 20, 22, 40);
        const QFont rowFont = font(textSize, QFont::Bold);
        const QFont rankFont = font(textSize, QFont::Black);
        const QFontMetrics rowMetrics(rowFont);
        for (qsizetype i = 0; i < places.size(); ++i) {
            const QVariantMap place = places.at(i).toMap();
            // Ranks count from 0 and are printed plus one. An entry without a rank takes its
            // position in the list.
            const int rank = place.value(u"rank"_s, int(i)).toInt();
            // The row is drawn 8 px shorter than its share, which is the gap to the next one.
            const QRect row(margin, y + int(i) * rowHeight, width - 2 * margin, rowHeight - 8);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour("row"));
            painter.drawRoundedRect(row, 18, 18);
            const QColor rankColour = rank == 0 ? colour("gold")
                : rank == 1                     ? colour("silver")
                : rank == 2                     ? colour("bronze")
                                                : colour("muted");
            // 8 px of air above and below the disc: a row of 88 px holds a disc of 72.
            const int disc = row.height() - 16;
            const QRect discRect(row.left() + 12, row.top() + 8, disc, disc);
            painter.setBrush(rankColour);
            painter.drawEllipse(discRect);
            painter.setFont(rankFont);
            painter.setPen(colour("rankText"));
            painter.drawText(discRect, Qt::AlignCenter, QString::number(rank + 1));

            const QString score = place.value(u"score"_s).toString();
            // The score is measured first because it is shown whole; the name gets what is left
            // and is elided.
            const int scoreWidth = rowMetrics.horizontalAdvance(score);
            painter.setFont(rowFont);
            painter.setPen(rank < 3 ? rankColour : colour("name"));
            painter.drawText(QRect(row.right() - 24 - scoreWidth, row.top(), scoreWidth, row.height()),
                             Qt::AlignVCenter | Qt::AlignRight, score);
            // The name starts 24 px after the disc and ends 24 px before the score, which itself
            // stands 24 px from the row's right edge.
            const QRect nameRect(discRect.right() + 24, row.top(), row.right() - 48 - scoreWidth - discRect.right() - 24,
                                 row.height());
            painter.setPen(colour("name"));
            painter.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                             rowMetrics.elidedText(place.value(u"name"_s).toString(), Qt::ElideRight, nameRect.width()));
        }
    }
    // Ends painting before the image is handed out, so no painter is still active on it.
    painter.end();
    return image;
}

bool SharePicture::copy(const QVariantMap &result, const QVariantMap &palette)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setImage(render(result, palette));
    return true;
}

bool SharePicture::save(const QVariantMap &result, const QVariantMap &palette, const QUrl &file)
{
    // A URL without the file scheme, such as a bare "/tmp/a.png", is used as the path itself.
    QSaveFile out(file.isLocalFile() ? file.toLocalFile() : file.toString());
    // QSaveFile writes to a temporary file and replaces the target on commit(). A failure in an
    // earlier step skips the commit, so an existing file keeps its content.
    return out.open(QIODevice::WriteOnly) && render(result, palette).save(&out, "PNG") && out.commit();
}

QUrl SharePicture::suggestedFile(const QString &winner) const
{
    // Letters and digits of any script; everything else becomes a dash.
    QString name;
    // Works by UTF-16 unit, so an emoji made of two units gives two dashes, which the loop below
    // merges.
    for (const QChar c : winner.toLower())
        name += c.isLetterOrNumber() ? c : u'-';
    // One pass only halves a run, hence the loop: "zoë & max" gives "zoë---max", then "zoë--max",
    // then "zoë-max".
    while (name.contains(u"--"_s))
        name.replace(u"--"_s, u"-"_s);
    name = name.trimmed();
    // Runs are single dashes by now, so removing one at each end is enough.
    if (name.startsWith(u'-'))
        name.remove(0, 1);
    if (name.endsWith(u'-'))
        name.chop(1);
    // A name without letters or digits ends up empty, and the file is then "result-" and the date,
    // with no double dash.
    const QString file = u"result-"_s + (name.isEmpty() ? QString() : name + u'-')
        + QDate::currentDate().toString(Qt::ISODate) + u".png"_s;
    // The pictures folder where there is one, else the home folder.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (!folder.exists())
        folder.setPath(QDir::homePath());
    return QUrl::fromLocalFile(folder.filePath(file));
}
