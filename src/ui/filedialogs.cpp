/*
 * Answers the file dialogs' questions about paths, with URLs at the QML side and local paths
 * inside. The methods keep no state: each call works from its arguments and, where needed, looks
 * at the disk anew, so an answer can be out of date by the next call.
 */
#include "filedialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

using namespace Qt::StringLiterals;

FileDialogs::FileDialogs(QObject *parent) : QObject(parent) {}

bool FileDialogs::desktopOffersDialog() const
{
    // The question Qt Quick Dialogs asks before it falls back to its own dialog.
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        return false;
    // The theme lives behind Qt's private headers, and the pointer may be null, hence the test
    // before use.
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

bool FileDialogs::fileExists(const QUrl &file) const
{
    const QFileInfo info(file.toLocalFile());
    return file.isLocalFile() && info.exists() && !info.isDir();
}

bool FileDialogs::isFolder(const QUrl &url) const
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
}

QUrl FileDialogs::folderOf(const QUrl &file) const
{
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}

QUrl FileDialogs::parentFolder(const QUrl &folder) const
{
    // cdUp() fails where there is no parent to enter, and the folder then comes back unchanged.
    QDir dir(folder.toLocalFile());
    if (!dir.cdUp())
        return folder;
    return QUrl::fromLocalFile(dir.absolutePath());
}

QString FileDialogs::fileName(const QUrl &file) const
{
    return QFileInfo(file.toLocalFile()).fileName();
}

QString FileDialogs::folderText(const QUrl &folder) const
{
    return QDir::toNativeSeparators(folder.toLocalFile());
}

QUrl FileDialogs::fileIn(const QUrl &folder, const QString &name, const QString &suffix) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    // absoluteFilePath() leaves an absolute name as it is, so a typed full path overrides
    // `folder`.
    QString path = QDir(folder.toLocalFile()).absoluteFilePath(QDir::fromNativeSeparators(trimmed));
    const QFileInfo info(path);
    // With suffix "csv", "scores" becomes "scores.csv" while "scores.txt" stays. The name of an
    // existing folder gets no suffix.
    if (!suffix.isEmpty() && info.suffix().isEmpty() && !info.isDir())
        path += u'.' + suffix;
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QString FileDialogs::sizeText(qint64 bytes, const QString &language) const
{
    // Traditional format divides by 1024 but writes kB: 1536 bytes read "1.5 kB" in English.
    return QLocale(language).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FileDialogs::dateText(const QDateTime &modified, const QString &language) const
{
    return QLocale(language).toString(modified, QLocale::ShortFormat);
}

QStringList FileDialogs::patterns(const QString &nameFilter) const
{
    static const QRegularExpression inBrackets(u"\\(([^)]*)\\)"_s);
    const QRegularExpressionMatch match = inBrackets.match(nameFilter);
    // A filter without brackets matches every file.
    if (!match.hasMatch())
        return {u"*"_s};
    return match.captured(1).split(u' ', Qt::SkipEmptyParts);
}
