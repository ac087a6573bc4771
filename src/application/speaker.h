#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// Says short texts aloud, one after the other. The application speaks through
// the platform's speech service; tests put a fake in its place, which records
// what would have been said.
class Speaker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Replaced through Voice.speaker")

public:
    enum class Availability {
        Unknown, // not asked yet
        Available,
        NoService, // no speech service, or it does not answer
        NoVoice, // the service has no voice for the language
    };
    Q_ENUM(Availability)

    using QObject::QObject;
    ~Speaker() override;

    // Whether `languageCode` ("en", "fr", "de") can be spoken. The first call
    // may start the speech service, which can take a moment.
    virtual Availability availability(const QString &languageCode) = 0;
    // Says `text` in `languageCode` once what is being said, and what was
    // handed in before it, has been said.
    virtual void say(const QString &text, const QString &languageCode) = 0;
};
