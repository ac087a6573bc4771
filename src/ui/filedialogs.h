#pragma once

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

// What the file dialogs need from the system: whether the desktop has a file
// dialog of its own, and the files and folders the program's own dialog shows
// where it has none.
class FileDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The platform theme (a portal, GTK, KDE) offers its own file dialog; that one
    // asks before replacing a file itself.
    Q_PROPERTY(bool desktopOffersDialog READ desktopOffersDialog CONSTANT)

public:
    explicit FileDialogs(QObject *parent = nullptr);

    bool desktopOffersDialog() const;

    // A file (not a folder) is there.
    Q_INVOKABLE bool fileExists(const QUrl &file) const;
    Q_INVOKABLE bool isFolder(const QUrl &url) const;
    Q_INVOKABLE QUrl folderOf(const QUrl &file) const;
    // The folder above, or `folder` itself at the top.
    Q_INVOKABLE QUrl parentFolder(const QUrl &folder) const;
    Q_INVOKABLE QString fileName(const QUrl &file) const;
    // The folder as the system writes paths.
    Q_INVOKABLE QString folderText(const QUrl &folder) const;
    // What the user typed, in `folder` (unless it is a path of its own), with
    // `suffix` added when the name has none. Empty for an empty name.
    Q_INVOKABLE QUrl fileIn(const QUrl &folder, const QString &name, const QString &suffix) const;
    // A file's size and date the way `language` writes them.
    Q_INVOKABLE QString sizeText(qint64 bytes, const QString &language) const;
    Q_INVOKABLE QString dateText(const QDateTime &modified, const QString &language) const;
    // The patterns of a name filter: "CSV files (*.csv)" gives *.csv.
    Q_INVOKABLE QStringList patterns(const QString &nameFilter) const;
};
