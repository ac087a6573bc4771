#pragma once

#include "speaker.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;
class Storage;

// The voice that confirms each shot: the switch the settings screen shows,
// kept under one preference, and the speaker it speaks through. One per QML
// engine, made when a screen first asks for it, so start-up never pays for
// it; the speech service itself starts only when the switch is on or the
// settings screen asks whether a voice exists.
class Voice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The switch, as stored; off until the store has answered.
    Q_PROPERTY(bool speakShots READ speakShots NOTIFY speakShotsChanged)
    // Unknown until checkAvailability() (or a switch that is on) asks the speaker.
    Q_PROPERTY(Speaker::Availability availability READ availability NOTIFY availabilityChanged)
    // Setting null goes back to the platform's speaker.
    Q_PROPERTY(Speaker *speaker READ speaker WRITE setSpeaker NOTIFY speakerChanged)

public:
    // `storage` null: the switch is kept in memory only. No default
    // constructor: QML would prefer it to create().
    explicit Voice(Storage *storage, QObject *parent = nullptr);
    static Voice *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    // The voice of the engine that made `object`, made now if need be; null
    // for an object made outside QML.
    static Voice *of(const QObject *object);
    // The speaker the voice of `engine` will use in place of the platform's
    // (tests); before the voice is first asked for.
    static void useSpeaker(QQmlEngine &engine, Speaker *speaker);

    bool speakShots() const { return m_speakShots; }
    Speaker::Availability availability() const { return m_availability; }
    Speaker *speaker() const;
    void setSpeaker(Speaker *speaker);

    // Turns the switch on or off at once and stores it; a failed write is
    // logged and the switch goes back.
    Q_INVOKABLE void setSpeakShots(bool on);
    // Asks the speaker whether the current language can be spoken.
    Q_INVOKABLE void checkAvailability();
    // Says `text` (in the current language) when the switch is on and a voice exists.
    void say(const QString &text);

Q_SIGNALS:
    void speakShotsChanged();
    void availabilityChanged();
    void speakerChanged();

private:
    void load();
    void apply(bool on);

    QPointer<Storage> m_storage;
    Speaker *m_platformSpeaker = nullptr; // made on first use
    QPointer<Speaker> m_speaker;
    bool m_speakShots = false;
    // The user chose before the stored value came back: the choice stands.
    bool m_chosen = false;
    Speaker::Availability m_availability = Speaker::Availability::Unknown;
};
