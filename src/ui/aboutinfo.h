#pragma once

#include "application/urlopener.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

// What the about screen shows and opens: the settings fixed at build time and
// the two links, through a URL opener that tests replace.
class AboutInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString authorName READ authorName CONSTANT)
    Q_PROPERTY(QString authorInitials READ authorInitials CONSTANT)
    Q_PROPERTY(QString contactAddress READ contactAddress CONSTANT)
    Q_PROPERTY(QString donationHost READ donationHost CONSTANT)
    Q_PROPERTY(QString donationButtonId READ donationButtonId CONSTANT)
    // A product setting, the same line in every language.
    Q_PROPERTY(QString copyright READ copyright CONSTANT)
    // The version as the product card states it: "v1.0" for 1.0.0.
    Q_PROPERTY(QString version READ version CONSTANT)
    // Setting null goes back to the desktop's opener.
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY urlOpenerChanged)

public:
    explicit AboutInfo(QObject *parent = nullptr);

    QString authorName() const;
    QString authorInitials() const;
    QString contactAddress() const;
    QString donationHost() const;
    QString donationButtonId() const;
    QString copyright() const;
    QString version() const;

    UrlOpener *urlOpener() const;
    void setUrlOpener(UrlOpener *opener);

    Q_INVOKABLE void launchEmail();
    Q_INVOKABLE void launchPayPal();

Q_SIGNALS:
    void urlOpenerChanged();

private:
    UrlOpener *m_desktopOpener;
    QPointer<UrlOpener> m_opener;
};
