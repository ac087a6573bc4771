/*
 * Presents the domain's points table as a flat list in which a row number is a position in
 * PointsTable::categories(). No part of the table is copied, so every lookup reads the same
 * source. The only state is the previous points, from which the current value's text is written on
 * demand.
 */
#include "shotchoicemodel.h"

#include "domain/playerlist.h"

#include "domain/pointstable.h"
#include "l10n/translations.h"

using namespace Qt::StringLiterals;

ShotChoiceModel::ShotChoiceModel(QObject *parent) : QAbstractListModel(parent)
{
    // Labels are looked up on each data() call, so a new language only needs the view to ask
    // again. Points do not depend on the language and are left out of the roles.
    connect(Translations::changes(), &TranslationChanges::installed, this, [this] {
        emit dataChanged(index(0), index(rowCount() - 1), {LabelRole, ChoiceRole});
        emit currentValueTextChanged();
    });
}

void ShotChoiceModel::setPreviousPoints(int points)
{
    if (m_previousPoints == points)
        return;
    m_previousPoints = points;
    emit previousPointsChanged();
    emit currentValueTextChanged();
}

int ShotChoiceModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(PointsTable::categories().size());
}

QVariant ShotChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int points = PointsTable::categories()[size_t(index.row())].points;
    switch (role) {
    case LabelRole:
        return Translations::shotLabel(points);
    case PointsRole:
        return points;
    case ChoiceRole:
    case Qt::DisplayRole:
        return choiceText(points);
    default:
        return {};
    }
}

QHash<int, QByteArray> ShotChoiceModel::roleNames() const
{
    return {{LabelRole, "label"}, {PointsRole, "points"}, {ChoiceRole, "choice"}};
}

int ShotChoiceModel::indexOfPoints(int points) const
{
    const auto *category = PointsTable::byPoints(points);
    // byPoints() points into the same array, so the distance from its start is the row: the third
    // element gives 2.
    return category ? int(category - PointsTable::categories().data()) : -1;
}

int ShotChoiceModel::pointsAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return PointsTable::categories()[size_t(row)].points;
}

QString ShotChoiceModel::categoryAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return PointsTable::categories()[size_t(row)].key;
}

QString ShotChoiceModel::choiceText(int points) const
{
    return Translations::shotLabel(points) + u"  ("_s + signedPoints(points) + u')';
}

QString ShotChoiceModel::currentValueText() const
{
    return qtTrId("current_score") + u" : "_s + Translations::shotLabel(m_previousPoints) + u" ("_s +
           signedPoints(m_previousPoints) + u')';
}
