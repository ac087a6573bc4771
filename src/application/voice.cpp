/*
 * Brings together the stored switch, the current language and the speaker in use. Stored values
 * and user choices both pass through apply(), which notifies only on a real change, and the
 * speaker's last answer is cached in m_availability. While that is Unknown, a change of language
 * or speaker does not query anything, so speech is not started early. The first query comes from
 * turning the switch on, from say() or from a direct call.
 */
#include "voice.h"

#include "applicationlog.h"
#include "enginestorage.h"
#include "l10n/translations.h"
#include "storage/storage.h"
#include "texttospeechspeaker.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
// An engine's dynamic property: a speaker handed in before the voice is made.
constexpr char speakerProperty[] = "marrowbyTrevantoSpeaker";
} // namespace

Voice::Voice(Storage *storage, QObject *parent) : QObject(parent), m_storage(storage)
{
    // A voice for one language may be missing in another.
    connect(Translations::changes(), &TranslationChanges::installed, this, [this] {
        if (m_availability != Speaker::Availability::Unknown)
            checkAvailability();
    });
    load();
}

Voice *Voice::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *voice = new Voice(EngineStorage::of(qmlEngine));
    // With no speaker handed in, the property is invalid and this passes null, which equals
    // m_speaker, so nothing is emitted.
    voice->setSpeaker(qobject_cast<Speaker *>(qmlEngine->property(speakerProperty).value<QObject *>()));
    return voice;
}

void Voice::useSpeaker(QQmlEngine &engine, Speaker *speaker)
{
    // Stored as a QObject pointer because create() reads that exact type back before casting it to
    // Speaker.
    engine.setProperty(speakerProperty, QVariant::fromValue(static_cast<QObject *>(speaker)));
}

Voice *Voice::of(const QObject *object)
{
    QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    if (!engine)
        return nullptr;
    const int type = qmlTypeId("MarrowbyTrevanto.Application", 1, 0, "Voice");
    return type < 0 ? nullptr : engine->singletonInstance<Voice *>(type);
}

Speaker *Voice::speaker() const
{
    return m_speaker ? m_speaker.data() : m_platformSpeaker;
}

void Voice::setSpeaker(Speaker *speaker)
{
    if (speaker == m_speaker)
        return;
    m_speaker = speaker;
    Q_EMIT speakerChanged();
    if (m_availability != Speaker::Availability::Unknown)
        checkAvailability();
}

void Voice::load()
{
    Storage *store = m_storage;
    if (!store)
        return;
    store->readSpeakShots(this, [this](bool on) {
        if (!m_chosen)
            apply(on);
    });
}

void Voice::apply(bool on)
{
    if (on == m_speakShots)
        return;
    m_speakShots = on;
    Q_EMIT speakShotsChanged();
    // The service starts now rather than at the first shot.
    if (on && m_availability == Speaker::Availability::Unknown)
        checkAvailability();
}

void Voice::setSpeakShots(bool on)
{
    // Set before anything else, so a stored value that arrives later is dropped in load() instead
    // of undoing the choice.
    m_chosen = true;
    apply(on);
    Storage *store = m_storage;
    if (!store)
        return;
    store->keepSpeakShots(this, on, [this, path = store->preferencesPath(), on](bool stored) {
        if (stored)
            return;
        qCWarning(lcVoice).noquote() << u"ERROR saving the voice switch: "_s + path;
        apply(!on);
    });
}

void Voice::checkAvailability()
{
    // The platform's speaker is made only when no other is set; as a child it is deleted with the
    // voice.
    if (!m_platformSpeaker && !m_speaker)
        m_platformSpeaker = new TextToSpeechSpeaker(this);
    const Speaker::Availability now = speaker()->availability(Translations::languageCode());
    if (now == m_availability)
        return;
    m_availability = now;
    Q_EMIT availabilityChanged();
}

void Voice::say(const QString &text)
{
    if (!m_speakShots)
        return;
    // A speaker that last answered Unknown is asked again at the next text.
    if (m_availability == Speaker::Availability::Unknown)
        checkAvailability();
    if (m_availability == Speaker::Availability::Available)
        speaker()->say(text, Translations::languageCode());
}
