#include "graphicsdriver.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

namespace {

bool sceneGraphUsesOpenGL()
{
    // Another adaptation (software, openvg), chosen in code or by the
    // environment, draws without this driver.
    QString backend = QQuickWindow::sceneGraphBackend();
    if (backend.isEmpty())
        backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (!backend.isEmpty() && backend != QLatin1String("rhi"))
        return false;
    return QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}

} // namespace

GraphicsDriverLoad::GraphicsDriverLoad()
{
    if (!sceneGraphUsesOpenGL())
        return;
    // Asking whether GL can render on a thread makes and drops a first
    // context, which loads the driver; the caller touches no GL meanwhile.
    m_thread.reset(QThread::create([] { QOpenGLContext::supportsThreadedOpenGL(); }));
    m_thread->start();
}

GraphicsDriverLoad::~GraphicsDriverLoad()
{
    wait();
}

void GraphicsDriverLoad::wait()
{
    if (m_thread)
        m_thread->wait();
}
