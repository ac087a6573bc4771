#pragma once

#include <QObject>
#include <QString>

// Reads the shared text table for one language. Made anew on every language
// change, so QML bindings on the provider's `localizations` re-evaluate.
class AppLocalizations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString languageCode READ languageCode CONSTANT)

public:
    explicit AppLocalizations(const QString &languageCode, QObject *parent = nullptr);

    QString languageCode() const { return m_languageCode; }

    Q_INVOKABLE QString t(const QString &key) const;
    Q_INVOKABLE QString labelFromPoints(int points) const;
    Q_INVOKABLE QString gamesCount(int n) const;
    Q_INVOKABLE QString formatDate(const QString &date) const;

    // The same rules without an object, for C++ callers that only hold a code.
    static QString text(const QString &languageCode, const QString &key);
    static QString labelFromPoints(const QString &languageCode, int points);
    static QString formatDate(const QString &languageCode, const QString &date);

    // Every key of the table, in table order; the languages it holds.
    static QStringList keys();
    static QStringList languages();

private:
    const QString m_languageCode;
};
