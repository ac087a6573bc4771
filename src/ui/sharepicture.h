#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration>

// A finished game's result drawn for a group chat: a fixed portrait layout in
// the winner screen's look, independent of the window's size. Drawn with
// QPainter on an image, so that it needs no window and looks the same
// whatever the screen shows at the time.
//
// `result`: brand, title, winner, scoreText, playoffTag (empty without a
// playoff), date, holes (texts as shown), places (a list of {name, score,
// rank}: every player in ranking order, rank from 0).
// `palette`: the colours, handed in from the theme by name (see the .cpp).
class SharePicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QSize size{1080, 1350};

    explicit SharePicture(QObject *parent = nullptr);

    static QImage render(const QVariantMap &result, const QVariantMap &palette);
    // Where the winner's name is drawn.
    static QRect winnerNameArea();

    // Puts the picture on the clipboard.
    Q_INVOKABLE bool copy(const QVariantMap &result, const QVariantMap &palette);
    // Writes the picture as a PNG; the file is replaced only once complete.
    Q_INVOKABLE bool save(const QVariantMap &result, const QVariantMap &palette, const QUrl &file);
    // What the save dialog offers: result-anna-2026-12-17.png in the pictures folder.
    Q_INVOKABLE QUrl suggestedFile(const QString &winner) const;
};
