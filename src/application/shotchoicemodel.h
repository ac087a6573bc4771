#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration>

// The eight shot categories in table order as choices of the score
// correction: label, points, and the text the drop-down shows.
class ShotChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The points of the entry being corrected, and the line that shows them.
    Q_PROPERTY(int previousPoints READ previousPoints WRITE setPreviousPoints NOTIFY previousPointsChanged)
    Q_PROPERTY(QString currentValueText READ currentValueText NOTIFY currentValueTextChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, PointsRole, ChoiceRole };

    // Labels follow each change of language.
    explicit ShotChoiceModel(QObject *parent = nullptr);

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
    // The points table key of the choice in `row`, what a confirmed choice
    // hands the engine; empty outside the table.
    Q_INVOKABLE QString categoryAt(int row) const;
    // "Label  (+N)" as listed in the drop-down.
    QString choiceText(int points) const;

Q_SIGNALS:
    void previousPointsChanged();
    void currentValueTextChanged();

private:
    int m_previousPoints = 0;
};
