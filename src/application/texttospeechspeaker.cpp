/*
 * Queues texts and feeds them to QTextToSpeech one at a time. say() starts the queue when nothing
 * is being spoken; finished(), reached from a state change or from the timer, releases the next
 * text through sayNext(). m_speaking is true from the hand-over of a text until its end.
 */
#include "texttospeechspeaker.h"

#include "applicationlog.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Longer than any text the game says.
constexpr int overdueMs = 15000;
} // namespace

TextToSpeechSpeaker::TextToSpeechSpeaker(QObject *parent) : Speaker(parent), m_overdue(new QTimer(this))
{
    m_overdue->setSingleShot(true);
    m_overdue->setInterval(overdueMs);
    // Running out of time counts as the end of the text, so the queue moves on.
    connect(m_overdue, &QTimer::timeout, this, &TextToSpeechSpeaker::finished);
}

QTextToSpeech *TextToSpeechSpeaker::speech()
{
    // The search for a plugin happens once; a null result is remembered as well.
    if (m_looked)
        return m_speech;
    m_looked = true;
    if (QTextToSpeech::availableEngines().isEmpty()) {
        qCInfo(lcVoice) << "No speech plugin installed: shots are not spoken";
        return nullptr;
    }
    m_speech = new QTextToSpeech(this);
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
            finished();
    });
    if (m_speech->state() == QTextToSpeech::Error)
        qCWarning(lcVoice).noquote() << u"The speech service does not answer: "_s + m_speech->errorString();
    return m_speech;
}

Speaker::Availability TextToSpeechSpeaker::availability(const QString &languageCode)
{
    QTextToSpeech *service = speech();
    if (!service || service->state() == QTextToSpeech::Error)
        return Availability::NoService;
    // Only the language is compared, not the country: a voice for en_GB serves "en".
    const QLocale::Language language = QLocale(languageCode).language();
    const QList<QLocale> locales = service->availableLocales();
    const bool spoken = std::any_of(locales.cbegin(), locales.cend(),
                                    [language](const QLocale &locale) { return locale.language() == language; });
    return spoken ? Availability::Available : Availability::NoVoice;
}

void TextToSpeechSpeaker::say(const QString &text, const QString &languageCode)
{
    m_queue.enqueue({text, languageCode});
    if (!m_speaking)
        sayNext();
}

void TextToSpeechSpeaker::sayNext()
{
    QTextToSpeech *service = speech();
    if (!service || service->state() == QTextToSpeech::Error) {
        // Waiting texts are dropped, so they are not spoken late if the service recovers.
        m_queue.clear();
        return;
    }
    if (m_queue.isEmpty())
        return;
    const Utterance next = m_queue.dequeue();
    const QLocale locale(next.languageCode);
    // A locale that already has the right language is kept, whatever its country.
    if (service->locale().language() != locale.language())
        service->setLocale(locale);
    // Set before the call, so that a state change during say() already finds a text to finish.
    m_speaking = true;
    m_overdue->start();
    service->say(next.text);
}

void TextToSpeechSpeaker::finished()
{
    // The service also becomes ready when no text is under way; such changes must not advance the
    // queue.
    if (!m_speaking)
        return;
    m_speaking = false;
    m_overdue->stop();
    sayNext();
}
