#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class QQuickWindow;

// The keys that score from the tee, taken before the focused control sees them
// (a list would take the keypad's arrows for itself), and only while the
// keyboard focus is within `target`: a dialog above it keeps its keys.
// A held key is one press.
class ScoringKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ScoringKeys(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void targetChanged();
    void enabledChanged();
    // A digit 1 to 8 (top row or keypad, Num Lock on or off): the category it records.
    void resultPressed(const QString &category);
    // Backspace.
    void correctionPressed();
    // F1 or "?".
    void overviewPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    bool focusWithinTarget() const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = true;
};
