#pragma once

#include "speaker.h"

#include <QQueue>

class QTextToSpeech;
class QTimer;

// The platform's speech service through Qt TextToSpeech (speech-dispatcher on
// Linux). Nothing is loaded until the first question or text: a program that
// never speaks never starts the service.
class TextToSpeechSpeaker : public Speaker
{
    Q_OBJECT

public:
    explicit TextToSpeechSpeaker(QObject *parent = nullptr);

    Availability availability(const QString &languageCode) override;
    void say(const QString &text, const QString &languageCode) override;

private:
    struct Utterance
    {
        QString text;
        QString languageCode;
    };

    // The service, made on first use; null when no speech plugin is installed.
    QTextToSpeech *speech();
    void sayNext();
    void finished();

    QTextToSpeech *m_speech = nullptr;
    bool m_looked = false;
    // QTextToSpeech::say() cuts off what is being said, so the next text
    // waits until the service is ready again.
    QQueue<Utterance> m_queue;
    bool m_speaking = false;
    // A text the service never reports done does not hold up the rest.
    QTimer *m_overdue;
};
