/*
 * Keeps preferences in an INI file through one QSettings object. Each setter changes the value
 * there and then goes through commit(), which writes the file and turns the outcome into the
 * returned bool. The getters return std::nullopt for a missing key or a value of the wrong kind.
 * They also make up for the INI form, which does not record whether a text was meant as a number
 * or as a list of one.
 */
#include "preferencestore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/marrowby-trevanto/preferences.ini"_s;
}

QString PreferenceStore::filePath() const
{
    return m_settings->fileName();
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    // A missing key gives an invalid QVariant, and a value read back as a list has another type,
    // so both end here.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<int> PreferenceStore::getInt(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    // A number set through this object can still be held as an int, while one parsed from the file
    // arrives as text and is converted below: "12" gives 12, "12a" gives nothing.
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
    // Asked first because a missing key and a stored empty list both read as an invalid QVariant,
    // and only the second should return a list.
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

bool PreferenceStore::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool PreferenceStore::setInt(const QString &key, int value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool PreferenceStore::remove(const QString &key)
{
    m_settings->remove(key);
    return commit();
}

bool PreferenceStore::commit()
{
    // The result is not looked at here: whether the file could be written shows in status() after
    // sync().
    QDir().mkpath(QFileInfo(m_settings->fileName()).absolutePath());
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
