#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>

// Hands an address to an outside application (the browser for https, the mail
// program for mailto). The application uses the desktop's; tests put a fake in
// its place.
class UrlOpener : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Replaced through AboutInfo.urlOpener")

public:
    struct Result
    {
        bool opened = false;
        // Empty unless the attempt failed with an error.
        QString error;
    };

    using QObject::QObject;
    ~UrlOpener() override;

    // Whether something on this system handles the address's scheme.
    virtual bool canOpen(const QUrl &url) = 0;
    // `external`: in an outside application rather than inside this one.
    virtual Result open(const QUrl &url, bool external) = 0;
};
