/*
 * Renders cubes without a window and checks pixels, draw counts and errors, then checks the
 * winding and normals of the solids that MeshBuilder makes. The fixture supplies a main camera
 * with a blue background, so blue in a screenshot means that no cube covers the pixel. Tests add
 * cubes to the scene and take a screenshot, which also refreshes the counts in Stats.
 */
#include "engine/render/Renderer.h"
#include "engine/base/Error.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlCommands.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/Camera.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBar{0, 0, 0, 255};

class RendererTest : public EngineTest {
protected:
    RendererTest()
    {
        engine.screen.Resize({90, 160});
        camera.background = ToColor(kBlue);
        engine.scene.mainCamera = &camera;
    }

    MeshRenderer& AddCube(Vec3 position, Rgba8 color, const std::string& shader = "unlit")
    {
        MeshBuilder builder;
        builder.Box(Vec3(2));
        Node& node = engine.scene.Root().AddChild();
        node.position = position;
        return node.Add<MeshRenderer>(std::make_shared<Mesh>(builder.Build()),
                                      Material{.shader = shader, .color = ToColor(color)});
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // renderer and outlives it.
    OffscreenContext context;
    Renderer renderer{engine};
    Camera& camera = engine.scene.Root().AddChild().Add<Camera>();
};

TEST_F(RendererTest, DrawsWhereTheCameraSaysBetweenBarsAtAnyQuality)
{
    engine.screen.Resize({240, 160});
    const Vec3 upperRight(2, 3, 14);
    AddCube(upperRight, kRed);
    // The green cube lies on the same line from the origin but 1.5 times as far away. It is added
    // last, so depth and not order must keep the red one in front.
    AddCube(upperRight * 1.5f, kGreen);
    const Vec2 point = Vec2(camera.WorldToScreenPoint(upperRight)) * engine.screen.PixelsPerUnit();
    const IVec2 pixel = engine.screen.ViewportOrigin() + IVec2(point);

    for (const auto& [scale, smooth] : {std::pair{1.0f, false}, {1.0f, true}, {0.5f, false}}) {
        engine.screen.renderScale = scale;
        renderer.smoothEdges = smooth;
        const Bitmap shot = renderer.Screenshot();
        // The projected y counts from the bottom and bitmap rows from the top, hence 159 - y in an
        // image 160 high. The unflipped point checked next must be empty, which catches a picture
        // drawn upside down.
        EXPECT_EQ(shot.At(pixel.x, 159 - pixel.y), kRed) << scale << smooth;
        EXPECT_EQ(shot.At(pixel.x, pixel.y), kBlue);
        EXPECT_EQ(shot.At(59, 80), kBar);
        EXPECT_EQ(shot.At(60, 80), kBlue);
        EXPECT_EQ(renderer.Stats().draws, 2);
        // Two cubes have six faces of two triangles each, 2 * 12 = 24, whatever the quality.
        EXPECT_EQ(renderer.Stats().triangles, 24);
    }
}

TEST_F(RendererTest, ACameraWithATextureDrawsOnlyItsLayerBeforeTheOverlay)
{
    AddCube({0, 0, 10}, kRed).layer = 1;
    AddCube({0, 0, 5}, kGreen).GetNode().SetActive(false);
    Camera& preview = engine.scene.Root().AddChild().Add<Camera>();
    preview.layer = 1;
    preview.targetTexture = std::make_shared<RenderTexture>(RenderTexture{32, 16});
    int textureWidth = 0;
    // The width stays 0 unless the preview's texture can already be found when the overlay runs.
    renderer.overlay = [&](const PixelRect&, DrawStats&) {
        textureWidth = renderer.FindTexture(preview.targetTexture)->Width();
    };

    EXPECT_EQ(renderer.Screenshot().At(45, 80), kBlue);
    EXPECT_EQ(textureWidth, 32);
    // The one draw is the red cube in the preview: the main camera does not show it, and the green
    // cube is inactive.
    EXPECT_EQ(renderer.Stats().draws, 1);
}

TEST_F(RendererTest, AFaultyShaderIsNamed)
{
    dataDir.Write("shaders/broken.glsl", "void main() { nonsense }");
    engine.assets.AddRoot(dataDir.Path());
    AddCube({0, 0, 10}, kRed, "broken");
    EXPECT_THAT([&] { renderer.Screenshot(); }, ThrowsMessage<Error>(HasSubstr("broken.glsl")));
}

TEST_F(RendererTest, AScreenshotSurvivesPngAndAFailedWriteIsReported)
{
    AddCube({0, 1, 10}, kRed);
    const Bitmap shot = renderer.Screenshot();
    shot.SavePng(dataDir.Path() / "shot.png");
    EXPECT_EQ(Bitmap::LoadPng(dataDir.Path() / "shot.png").pixels, shot.pixels);
    // The folder "nowhere" does not exist, so the file cannot be opened.
    EXPECT_THROW(shot.SavePng(dataDir.Path() / "nowhere/shot.png"), Error);
}

TEST(MeshBuilderTest, SolidsFaceOutwardEvenWhenMirrored)
{
    for (const float mirror : {1.0f, -1.0f}) {
        MeshBuilder builder;
        // Mirroring one axis reverses the winding of a triangle, so the builder has to turn it
        // back for the faces to point outward.
        builder.transform[0].x = mirror;
        builder.Box({1, 2, 3});
        builder.Wedge({1, 2, 3});
        builder.Cylinder(2, 1, 3, 5);
        builder.Cone(1, 2, 6);
        builder.Sphere(1, 6, 4);
        // Adds a copy of everything built so far, which passes through the transform a second
        // time.
        builder.Append(Mesh(builder.Peek()));

        const Mesh mesh = builder.Build();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 a = corner(0).position;
            const Vec3 facing = glm::normalize(glm::cross(corner(1).position - a, corner(2).position - a));
            // A face of a convex solid around the origin points away from it, so the dot product
            // with a corner is positive. This check suits only solids that contain the origin.
            ASSERT_GT(glm::dot(facing, a), 0) << i;
            // A limit of 0.99 allows about 8 degrees between the stored normal and the face.
            ASSERT_GT(glm::dot(facing, corner(0).normal), 0.99f) << i;
        }
    }
}

} // namespace
} // namespace fc
