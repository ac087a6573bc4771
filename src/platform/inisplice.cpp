#include "inisplice.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace IniSplice {

namespace {

// As long as GameHistory waits for its own lock.
constexpr int lockTimeoutMs = 10000;

// The bytes QSettings reads specially inside a value line.
constexpr std::array<bool, 256> specialBytes = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\\', '"', ',', '\n', '\r', ';'})
        table[c] = true;
    return table;
}();

bool isKeyByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.';
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

struct Value
{
    qsizetype start = -1;
    qsizetype end = -1; // the line's '\n'
    qsizetype elements = 0;
};

// Walks one value the way QSettings reads it (a backslash takes the next
// byte, quotes group, ", " separates list elements) up to the end of its
// line. False for anything QSettings' writer would not have produced: a line
// continuation, a comment, a carriage return, a newline inside quotes, an
// element that would read as another type ('@'), no final newline.
bool scanValue(QByteArrayView data, qsizetype i, Value *value)
{
    const char *p = data.data();
    const qsizetype n = data.size();
    value->start = i;
    if (data.sliced(i).startsWith("@Invalid()\n")) { // the empty list
        value->end = i + 10;
        value->elements = 0;
        return true;
    }
    bool inQuotes = false;
    bool elementStart = true;
    qsizetype elements = 1;
    while (i < n) {
        if (elementStart) {
            if (p[i] == '@' || p[i] == '\\' || (p[i] == '"' && i + 1 < n && p[i + 1] == '@'))
                return false;
            elementStart = false;
        }
        while (i < n && !specialBytes[static_cast<unsigned char>(p[i])])
            ++i;
        if (i == n)
            return false;
        const char c = p[i];
        if (c == '\\') {
            if (i + 1 >= n || p[i + 1] == '\n' || p[i + 1] == '\r')
                return false;
            i += 2;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            ++i;
        } else if (inQuotes) {
            if (c != ',' && c != ';')
                return false; // a line break inside quotes
            ++i;
        } else if (c == ',') {
            if (i + 1 >= n || p[i + 1] != ' ')
                return false;
            ++elements;
            i += 2;
            elementStart = true;
        } else if (c == '\n') {
            value->end = i;
            value->elements = elements;
            return true;
        } else {
            return false; // a comment or a carriage return
        }
    }
    return false;
}

bool encode(const QVariant &value, QByteArray &out)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return escapeText(value.toString(), out);
    case QMetaType::Int:
        out += QByteArray::number(value.toInt());
        return true;
    case QMetaType::QStringList:
        return escapeList(value.toStringList(), out);
    default:
        return false;
    }
}

} // namespace

bool escapeText(QStringView text, QByteArray &out)
{
    if (text.startsWith(u'@') || text.contains(QChar(0)) || !text.isValidUtf16())
        return false;
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After a \x escape a hex digit would join it, so it is escaped too.
        if (escapeNextHexDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (ch) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextHexDigit = true;
            } else if (ch < 0x7F) {
                out += char(ch);
            } else {
                const qsizetype length = QChar::isHighSurrogate(ch) ? 2 : 1;
                out += text.sliced(i, length).toUtf8();
                i += length - 1;
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
    return true;
}

bool escapeList(const QStringList &texts, QByteArray &out)
{
    if (texts.isEmpty()) {
        out += "@Invalid()";
        return true;
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ", ";
        if (!escapeText(texts.at(i), out))
            return false;
    }
    return true;
}

Outcome appendToList(const QString &filePath, const QList<std::pair<QString, QVariant>> &values,
                     const QString &listKey, const QString &text, qsizetype *listSize)
{
    struct Change
    {
        QByteArray key;
        QByteArray encoded;
        Value found;
    };
    // The values in the order they are set, then the list.
    QList<Change> changes;
    for (const auto &[key, value] : values) {
        Change change{key.toLatin1(), {}, {}};
        if (!encode(value, change.encoded))
            return Outcome::Unsupported;
        changes.append(change);
    }
    changes.append({listKey.toLatin1(), {}, {}});
    if (!escapeText(text, changes.last().encoded))
        return Outcome::Unsupported;
    for (const Change &change : std::as_const(changes)) {
        if (change.key.isEmpty() || !std::all_of(change.key.begin(), change.key.end(), isKeyByte))
            return Outcome::Unsupported;
    }

    // QSettings' own lock: no other writer of the store runs meanwhile.
    QLockFile lock(filePath + u".lock"_s);
    if (!lock.tryLock(lockTimeoutMs))
        return Outcome::Failed;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Unsupported; // a new store is QSettings' to create
    const QByteArray data = file.readAll();
    file.close();

    static constexpr QByteArrayView header = "[General]\n";
    if (!data.startsWith(header))
        return Outcome::Unsupported;
    for (qsizetype pos = header.size(); pos < data.size();) {
        qsizetype equals = pos;
        while (equals < data.size() && isKeyByte(data.at(equals)))
            ++equals;
        if (equals == pos || equals == data.size() || data.at(equals) != '=')
            return Outcome::Unsupported;
        const QByteArrayView key = QByteArrayView(data).sliced(pos, equals - pos);
        Value value;
        if (!scanValue(data, equals + 1, &value))
            return Outcome::Unsupported;
        for (Change &change : changes) {
            if (key.compare(change.key, Qt::CaseInsensitive) != 0)
                continue;
            if (key != change.key || change.found.start >= 0)
                return Outcome::Unsupported; // another casing, or twice
            change.found = value;
        }
        pos = value.end + 1;
    }

    Change &list = changes.last();
    *listSize = list.found.start < 0 ? 1 : list.found.elements + 1;
    if (list.found.elements > 0) {
        list.encoded.prepend(", ");
        list.found.start = list.found.end; // appended after the last element
    }

    QList<const Change *> inPlace;
    QByteArray added;
    for (const Change &change : std::as_const(changes)) {
        if (change.found.start >= 0)
            inPlace.append(&change);
        else // QSettings adds new keys at the end, in the order they were set
            added += change.key + '=' + change.encoded + '\n';
    }
    std::sort(inPlace.begin(), inPlace.end(),
              [](const Change *a, const Change *b) { return a->found.start < b->found.start; });

    // Written piece by piece: no second copy of a large file in memory.
    QSaveFile out(filePath);
    if (!out.open(QIODevice::WriteOnly))
        return Outcome::Failed;
    const auto write = [&out](QByteArrayView bytes) {
        return out.write(bytes.data(), bytes.size()) == bytes.size();
    };
    bool ok = true;
    qsizetype copied = 0;
    for (const Change *change : std::as_const(inPlace)) {
        ok = ok && write(QByteArrayView(data).sliced(copied, change->found.start - copied)) && write(change->encoded);
        copied = change->found.end;
    }
    ok = ok && write(QByteArrayView(data).sliced(copied)) && write(added);
    if (!ok || !out.commit())
        return Outcome::Failed;
    return Outcome::Written;
}

} // namespace IniSplice
