#pragma once

#include <memory>

class QThread;

// Loading the graphics driver on a thread of its own while the program does
// other work (compiling its QML), where the scene graph draws with OpenGL:
// Mesa's drivers alone take tens of milliseconds to link. Where it draws
// with Direct3D, Metal or in software there is nothing to load early.
class GraphicsDriverLoad
{
public:
    GraphicsDriverLoad(); // starts loading, where there is something to load
    ~GraphicsDriverLoad(); // waits for it
    GraphicsDriverLoad(const GraphicsDriverLoad &) = delete;
    GraphicsDriverLoad &operator=(const GraphicsDriverLoad &) = delete;

    void wait();

private:
    std::unique_ptr<QThread> m_thread;
};
