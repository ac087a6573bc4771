#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The per-user key-value store: texts, integers and lists of texts in an INI
// file. Opening one is cheap, so every operation opens its own and reads what
// is on disk now. A write returns true only once the file is on disk.
//
// Nothing the store could not read is lost by a write: when the file holds
// lines it could not parse or content this store never writes, or the write
// replaces or removes a value of another type than the caller expects, the
// file as it is is first copied beside it as <file>.unreadable-<date and time>.
class PreferenceStore
{
public:
    // The user's store, in Storage::defaultFolder().
    PreferenceStore();
    explicit PreferenceStore(const QString &filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore &) = delete;
    PreferenceStore &operator=(const PreferenceStore &) = delete;

    static QString defaultFilePath();
    // A text stored as the file's first line in the plain form this store
    // writes, read without parsing the rest; std::nullopt means "not known
    // this way", and the caller reads the file properly.
    static std::optional<QString> peekLeadingText(const QString &filePath, const QString &key);
    QString filePath() const;

    // At start: what a process killed inside a write of `filePath` left behind.
    // A lock whose process is gone is taken over and removed (QLockFile's own
    // judgement, the same on every system). Earlier versions also gave the old
    // file a second name while they wrote (<file>.previous-<pid>): one of those
    // is removed when it holds nothing the file lacks, kept as
    // <file>.unreadable-<date and time> when it holds what the write would have
    // kept aside, and put back when the file itself is missing.
    static void tidyAfterInterruptedWrites(const QString &filePath);

    bool contains(const QString &key) const;
    // Absent keys and values of another type read as std::nullopt.
    std::optional<QString> getString(const QString &key) const;
    std::optional<int> getInt(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    // Written as "true" or "false".
    std::optional<bool> getBool(const QString &key) const;

    bool setString(const QString &key, const QString &value);
    bool setInt(const QString &key, int value);
    bool setStringList(const QString &key, const QStringList &value);
    bool setBool(const QString &key, bool value);
    // A list of texts and an integer in one write of the file.
    bool setStringListAndInt(const QString &listKey, const QStringList &list, const QString &intKey, int value);
    enum class Kind { Text, Integer, TextList, Boolean };
    // `expected` is what the caller would read there; another type is kept in the copy.
    bool remove(const QString &key, Kind expected);

private:
    // Sets (or with no value removes) each key and syncs once; `replacesUnreadable`
    // says the old value was not of the written type, `landed` checks the
    // value on disk after a sync that met unparsable lines.
    struct Change
    {
        QString key;
        std::optional<QVariant> value;
    };
    bool write(const QList<Change> &changes, bool replacesUnreadable, const std::function<bool()> &landed);
    enum class Keep { Copy, Move };
    // `source` (the store's file, or an old one) as <filePath>.unreadable-<date and time>.
    static void keepAside(const QString &filePath, const QString &source, Keep how);
    bool readable(const QString &key, Kind kind) const;
    QStringList foreignKeys() const;

    std::unique_ptr<QSettings> m_settings;
};
