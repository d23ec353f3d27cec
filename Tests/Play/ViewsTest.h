#pragma once

#include "Tests/Play/GameTest.h"

#include <fmt/format.h>

/// The booted game on a 1080 by 1920 screen at 400 dpi, with interface pieces of a test scene whose container is a
/// child of the core scene's, so that the core services reach them.
class ViewsTest : public GameTest {
protected:
    static constexpr Engine::Vector2 Centre{540, 960};
    static constexpr float Dpi = 400;

    std::unique_ptr<Engine::HeadlessHost> MakeHost() override {
        auto made = GameTest::MakeHost();
        made->screenInfo = {1080, 1920, Dpi};
        return made;
    }

    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
    }

    void TearDown() override;

    /// These objects (a JSON list) on a screen canvas that takes the pointer, in front of any other.
    void LoadUi(std::string_view children, std::string_view others = "") {
        LoadScene(
            fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
            {{"name": "Ui", "components": {{"RectTransform": {{}}, "Canvas": {{"sortingOrder": 100}},
              "GraphicRaycaster": {{}}}}, "children": {}}}{}{}])",
                        children, others.empty() ? "" : ",", others));
        RunFrames();
    }
};
