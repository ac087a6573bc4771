#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

// Collects the lines written to one logging category, from any thread, while
// it lives; every message still goes on to the handler before it.
class LogCapture
{
public:
    explicit LogCapture(const char *category)
    {
        state().category = category;
        state().lines.clear();
        state().previous = qInstallMessageHandler(handle);
    }
    ~LogCapture() { qInstallMessageHandler(state().previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&state().mutex);
        return state().lines;
    }

private:
    struct State
    {
        QMutex mutex;
        const char *category = nullptr;
        QStringList lines;
        QtMessageHandler previous = nullptr;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && std::strcmp(context.category, state().category) == 0) {
            QMutexLocker lock(&state().mutex);
            state().lines << message;
        }
        state().previous(type, context, message);
    }
};
