/*
 * Turns key presses into scoring signals by filtering the events of the window that holds the
 * target. setTarget() and watchWindow() keep the filter on the right window as the target changes
 * or moves. eventFilter() then takes a key only if it is enabled, the focus is inside the target
 * and a handler is connected.
 */
#include "scoringkeys.h"

#include "application/scoringbuttons.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QQuickWindow>

ScoringKeys::ScoringKeys(QObject *parent) : QObject(parent) {}

void ScoringKeys::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // Drops the old target's windowChanged connection, or its later moves would still switch the
    // watched window.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target)
        connect(m_target, &QQuickItem::windowChanged, this, &ScoringKeys::watchWindow);
    // windowChanged reports later moves only, so the window the target is in already is taken
    // here.
    watchWindow(m_target ? m_target->window() : nullptr);
    Q_EMIT targetChanged();
}

void ScoringKeys::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void ScoringKeys::watchWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ScoringKeys::focusWithinTarget() const
{
    if (!m_window || !m_target)
        return false;
    // Climbs from the focused item through its visual parents. A popup's items hang under the
    // window's overlay, so this climb misses the target and the popup keeps its keys.
    for (const QQuickItem *item = m_window->activeFocusItem(); item; item = item->parentItem()) {
        if (item == m_target)
            return true;
    }
    return false;
}

bool ScoringKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_window || !m_enabled || !focusWithinTarget())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
    // Shift is let through because many keyboards need it for "?". With Ctrl, Alt or Meta the key
    // is left alone, so Ctrl+1 can still be a shortcut.
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (others != Qt::NoModifier)
        return false;
    const QString category = ScoringButtons::categoryForKey(key->key(), keypad);
    bool taken = false;
    // A key whose signal has no handler is not swallowed but goes on to the focused control.
    if (!category.isEmpty())
        taken = isSignalConnected(QMetaMethod::fromSignal(&ScoringKeys::resultPressed));
    else if (key->key() == Qt::Key_Backspace)
        taken = isSignalConnected(QMetaMethod::fromSignal(&ScoringKeys::correctionPressed));
    else if (key->key() == Qt::Key_F1 || key->key() == Qt::Key_Question)
        taken = isSignalConnected(QMetaMethod::fromSignal(&ScoringKeys::overviewPressed));
    if (!taken)
        return false;
    // Held down, a key repeats: one press is one shot.
    if (key->isAutoRepeat())
        return true;
    if (!category.isEmpty())
        Q_EMIT resultPressed(category);
    else if (key->key() == Qt::Key_Backspace)
        Q_EMIT correctionPressed();
    else
        Q_EMIT overviewPressed();
    return true;
}
