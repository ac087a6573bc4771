#pragma once

#include "l10n/applocalizations.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration>

// The eight shot categories in table order as choices of the score
// correction: label, points, and the text the drop-down shows.
class ShotChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppLocalizations *localizations READ localizations WRITE setLocalizations NOTIFY localizationsChanged)
    // The points of the entry being corrected, and the line that shows them.
    Q_PROPERTY(int previousPoints READ previousPoints WRITE setPreviousPoints NOTIFY previousPointsChanged)
    Q_PROPERTY(QString currentValueText READ currentValueText NOTIFY currentValueTextChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, PointsRole, ChoiceRole };

    using QAbstractListModel::QAbstractListModel;

    AppLocalizations *localizations() const { return m_localizations; }
    void setLocalizations(AppLocalizations *localizations);
    int previousPoints() const { return m_previousPoints; }
    void setPreviousPoints(int points);
    // "Current score : Label (+N)"
    QString currentValueText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Row of the category worth `points`, or -1 when none is.
    Q_INVOKABLE int indexOfPoints(int points) const;
    // Points of the choice in `row`; 0 outside the table.
    Q_INVOKABLE int pointsAt(int row) const;
    // "Label  (+N)" as listed in the drop-down.
    QString choiceText(int points) const;

    // One shot's points: signed from 0 up ("+0", "+2"), bare below ("-4").
    static QString signedPoints(int points);

Q_SIGNALS:
    void localizationsChanged();
    void previousPointsChanged();
    void currentValueTextChanged();

private:
    QString label(int points) const;
    QString text(const QString &key) const;

    // Replaced on every language change; the old one may go first.
    QPointer<AppLocalizations> m_localizations;
    int m_previousPoints = 0;
};
