#include "preferencestore.h"

#include "debuglog.h"
#include "fileaside.h"
#include "storage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>

using namespace Qt::StringLiterals;

PreferenceStore::PreferenceStore() : PreferenceStore(defaultFilePath()) {}

PreferenceStore::PreferenceStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    // QSettings then writes through a temporary file and a rename, never in place.
    m_settings->setAtomicSyncRequired(true);
}

PreferenceStore::~PreferenceStore() = default;

QString PreferenceStore::defaultFilePath()
{
    return Storage::defaultFolder() + u"/preferences.ini"_s;
}

QString PreferenceStore::filePath() const
{
    return m_settings->fileName();
}

bool PreferenceStore::contains(const QString &key) const
{
    return m_settings->contains(key);
}

std::optional<QString> PreferenceStore::peekLeadingText(const QString &filePath, const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(256);
    const QByteArray prefix = "[General]\n" + key.toLatin1() + '=';
    if (!head.startsWith(prefix))
        return std::nullopt;
    const qsizetype end = head.indexOf('\n', prefix.size());
    if (end < 0)
        return std::nullopt;
    const QByteArray value = head.sliced(prefix.size(), end - prefix.size());
    // Anything QSettings would read specially goes the long way.
    for (const char c : value) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return std::nullopt;
    }
    return QString::fromLatin1(value);
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<int> PreferenceStore::getInt(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key) const
{
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QString: // how the INI form reads back a one-element list
        return QStringList{value.toString()};
    case QMetaType::UnknownType: // how it reads back an empty list
        return QStringList{};
    default:
        return std::nullopt;
    }
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const std::optional<QString> text = getString(key);
    if (text == u"true"_s || text == u"false"_s)
        return text == u"true"_s;
    return std::nullopt;
}

bool PreferenceStore::readable(const QString &key, Kind kind) const
{
    if (!m_settings->contains(key))
        return true;
    switch (kind) {
    case Kind::Text:
        return getString(key).has_value();
    case Kind::Integer:
        return getInt(key).has_value();
    case Kind::TextList:
        return getStringList(key).has_value();
    case Kind::Boolean:
        return getBool(key).has_value();
    }
    return false;
}

// This store writes lower-case keys holding texts, lists of texts and numbers
// (which read back as text); anything else came from elsewhere, or from damage.
QStringList PreferenceStore::foreignKeys() const
{
    static const QRegularExpression ownKey(u"^[a-z][a-z_]*$"_s);
    QStringList foreign;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        const int type = m_settings->value(key).typeId();
        if (!ownKey.match(key).hasMatch()
            || (type != QMetaType::QString && type != QMetaType::QStringList && type != QMetaType::Int
                && type != QMetaType::UnknownType))
            foreign << key;
    }
    return foreign;
}

bool PreferenceStore::setString(const QString &key, const QString &value)
{
    return write({{key, value}}, !readable(key, Kind::Text), [&] { return getString(key) == value; });
}

bool PreferenceStore::setInt(const QString &key, int value)
{
    return write({{key, value}}, !readable(key, Kind::Integer), [&] { return getInt(key) == value; });
}

bool PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    return write({{key, value}}, !readable(key, Kind::TextList),
                 [&] { return getStringList(key).value_or(QStringList()) == value; });
}

bool PreferenceStore::setBool(const QString &key, bool value)
{
    // As text, the form the file reads back, so the value is a text in memory too.
    return write({{key, value ? u"true"_s : u"false"_s}}, !readable(key, Kind::Boolean),
                 [&] { return getBool(key) == value; });
}

bool PreferenceStore::setStringListAndInt(const QString &listKey, const QStringList &list, const QString &intKey,
                                          int value)
{
    return write({{listKey, list}, {intKey, value}},
                 !readable(listKey, Kind::TextList) || !readable(intKey, Kind::Integer), [&] {
                     return getStringList(listKey).value_or(QStringList()) == list && getInt(intKey) == value;
                 });
}

bool PreferenceStore::remove(const QString &key, Kind expected)
{
    return write({{key, std::nullopt}}, !readable(key, expected), [&] { return !m_settings->contains(key); });
}

bool PreferenceStore::write(const QList<Change> &changes, bool replacesUnreadable, const std::function<bool()> &landed)
{
    const QString file = m_settings->fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Foreign content goes to the kept copy only, so the store is clean after one write.
    const QStringList foreign = foreignKeys();
    for (const QString &other : foreign)
        m_settings->remove(other);
    // Reading the keys above parsed the file: lines it could not parse are
    // known now. What the write would drop is copied aside before it, so a
    // write killed halfway loses nothing either.
    if (m_settings->status() == QSettings::FormatError || !foreign.isEmpty() || replacesUnreadable)
        keepAside(file, file, Keep::Copy);

    for (const Change &change : changes) {
        if (change.value)
            m_settings->setValue(change.key, *change.value);
        else
            m_settings->remove(change.key);
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::FormatError)
        return m_settings->status() == QSettings::NoError;
    // QSettings wrote what it could read but keeps reporting the parse
    // error, so look at what is on disk now instead.
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    m_settings->setAtomicSyncRequired(true);
    return m_settings->status() == QSettings::NoError && landed();
}

void PreferenceStore::keepAside(const QString &filePath, const QString &source, Keep how)
{
    const QString stem = FileAside::dated(filePath + u".unreadable-"_s);
    const FileAside::Kept kept = how == Keep::Move ? FileAside::move(source, stem) : FileAside::copy(source, stem);
    if (kept.ok) {
        qCWarning(lcStore).noquote() << u"Kept the unreadable store as "_s + kept.target;
        return;
    }
    qCWarning(lcStore).noquote() << u"ERROR keeping the unreadable store as "_s + kept.target;
    if (how == Keep::Move)
        QFile::remove(source);
}

namespace {

// Byte for byte: the leftover was a second name of the file or a copy of it.
bool sameContent(const QString &a, const QString &b)
{
    QFile one(a);
    QFile other(b);
    return one.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly) && one.size() == other.size()
        && one.readAll() == other.readAll();
}

} // namespace

void PreferenceStore::tidyAfterInterruptedWrites(const QString &filePath)
{
    // QSettings locks the file while it writes it.
    const QString lockPath = filePath + u".lock"_s;
    if (QFileInfo::exists(lockPath)) {
        QLockFile lock(lockPath);
        qint64 pid = 0;
        QString host;
        QString program;
        // A lock that names its process is stale exactly when that process is
        // gone. One left empty (killed before writing its name, which follows
        // within microseconds) would hold QSettings up for 30 s: a second will do.
        const bool named = lock.getLockInfo(&pid, &host, &program);
        lock.setStaleLockTime(named ? 0 : 1000);
        if (lock.tryLock(0)) {
            lock.unlock();
            qCInfo(lcStore).noquote() << u"Took over and removed the stale lock %1 (%2)"_s
                                    .arg(lockPath, named ? u"process %1 is gone"_s.arg(pid) : u"left empty"_s);
        }
    }

    const QFileInfo file(filePath);
    const QString prefix = file.fileName() + u".previous-"_s;
    // Newest first: the one to put back if the file itself is gone.
    const QFileInfoList found = file.dir().entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System,
                                                          QDir::Time);
    for (const QFileInfo &entry : found) {
        bool numbered = false;
        const qint64 pid = entry.fileName().sliced(prefix.size()).toLongLong(&numbered);
        // Written by earlier versions, which gave the file a second name while
        // they wrote it; this process's own id cannot be a dead writer.
        if (!numbered || pid == QCoreApplication::applicationPid())
            continue;
        const QString leftover = entry.absoluteFilePath();
        if (!QFileInfo::exists(filePath)) {
            if (QFile::rename(leftover, filePath))
                qCInfo(lcStore).noquote() << u"Restored %1 from %2, left by an interrupted write"_s.arg(filePath, leftover);
            else
                qCWarning(lcStore).noquote() << u"ERROR restoring %1 from %2"_s.arg(filePath, leftover);
            continue;
        }
        // Killed after the new file replaced it: what the write would have
        // kept aside is kept aside now.
        if (!sameContent(leftover, filePath)) {
            const PreferenceStore old(leftover);
            const bool foreign = !old.foreignKeys().isEmpty(); // reads the file, so first
            if (foreign || old.m_settings->status() != QSettings::NoError) {
                keepAside(filePath, leftover, Keep::Move);
                continue;
            }
        }
        if (QFile::remove(leftover))
            qCInfo(lcStore).noquote() << u"Removed %1, left by an interrupted write"_s.arg(leftover);
        else
            qCWarning(lcStore).noquote() << u"ERROR removing %1, left by an interrupted write"_s.arg(leftover);
    }
}
