#pragma once

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace fc {

/// An engine that builds templates from strings, and fingers to touch them with.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { engine.assets.AddRoot(dataDir.Path()); }

    /// Gives the resource path of a new template.
    std::string Template(std::string_view xml)
    {
        const std::string path = fmt::format("UI/Test{}", m_templates++);
        dataDir.Write(path + ".xml", xml);
        return path;
    }

    Widget& Build(std::string_view xml)
    {
        Widget& root = engine.views.Instantiate(Template(xml), layer);
        RunFrames();
        return root;
    }

    static Vec2 Middle(const Widget& widget) { return widget.WorldRect().Center(); }

    void Tap(Vec2 point)
    {
        engine.input.QueueDown(0, point);
        engine.input.QueueUp(0, point);
        RunFrames(2);
    }

    /// Without stopping before the finger lifts.
    void Swipe(Vec2 from, Vec2 to)
    {
        engine.input.QueueDown(0, from);
        for (float step = 0; step <= 5; ++step) {
            engine.input.QueueMove(0, glm::mix(from, to, step / 5));
            RunFrames();
        }
        engine.input.QueueUp(0, to);
        RunFrames();
    }

    Widget& layer = engine.canvas.AddLayer("test");

private:
    int m_templates = 0;
};

} // namespace fc
