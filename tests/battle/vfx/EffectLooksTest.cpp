/*
 * Checks which particle transforms EffectRenderer collects from the effects in a VFXObjectPool,
 * without drawing a picture. The tests create effects, set age, stoppedAge or seed on them by hand
 * instead of running frames, and then call Particles(), which collects from one fixed viewpoint
 * and leaves the batch count of that call in batchCount. The last test builds further renderers
 * from faulty XML files and looks at the error text.
 */
#include "battle/vfx/VFXObjectPool.h"
#include "battle/vfx/looks/EffectRenderer.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class EffectLooksTest : public EngineTest {
protected:
    /// Where everything in the picture is.
    std::vector<Mat4> Particles()
    {
        DrawList batches;
        renderer.Collect(Viewpoint::LookAt({0, 30, -30}, Vec3(0), 45, 1), batches);
        batchCount = batches.size();
        std::vector<Mat4> particles;
        for (const InstanceBatch* batch : batches)
            for (const Instance& instance : batch->instances)
                particles.push_back(instance.transform);
        return particles;
    }

    Node& node = engine.scene.Root().AddChild();
    VFXObjectPool& pool = node.Add<VFXObjectPool>();
    EffectRenderer& renderer = node.Add<EffectRenderer>(pool);
    std::size_t batchCount = 0;
};

TEST_F(EffectLooksTest, EveryEffectShowsSoonAndLeavesNothingAfterItStops)
{
    for (const auto& entry : pool.dataBase.entries) {
        SCOPED_TRACE(entry.name);
        const EffectHandle handle = pool.Create(entry.name);
        pool.Find(handle)->age = 0.1f;
        const std::vector<Mat4> particles = Particles();
        EXPECT_FALSE(particles.empty());
        // The determinant draws on all sixteen elements, so a NaN or infinity anywhere in the
        // transform shows up here.
        for (const Mat4& particle : particles)
            EXPECT_TRUE(std::isfinite(glm::determinant(particle)));

        // Emission ends at 0.5 and the look is taken at 3, so a particle that is still there 2.5
        // seconds later fails its effect by name.
        pool.Find(handle)->stoppedAge = 0.5f;
        pool.Find(handle)->age = 3;
        EXPECT_TRUE(Particles().empty());
        pool.Release(handle);
    }
}

TEST_F(EffectLooksTest, AFrameDependsOnAgeAndSeedAlone)
{
    Effect& effect = *pool.Find(pool.Create("dianran"));
    effect.age = 100;
    const std::vector<Mat4> first = Particles();
    // The detour through age 1.2 would leave a trace if Collect() carried anything over from one
    // frame to the next.
    effect.age = 1.2f;
    EXPECT_NE(Particles(), first);
    effect.age = 100;
    EXPECT_EQ(Particles(), first);
    ++effect.seed;
    EXPECT_NE(Particles(), first);
}

TEST_F(EffectLooksTest, AVolleyTakesNoMoreDrawsThanOneArrow)
{
    pool.Create("GongJian");
    const std::size_t oneArrow = Particles().size();
    // Copied now, because the next Particles() call overwrites batchCount.
    const std::size_t draws = batchCount;
    for (int arrow = 1; arrow < 300; ++arrow)
        pool.Create("GongJian", Vec3(arrow), arrow % 2 == 0);
    EXPECT_EQ(Particles().size(), 300 * oneArrow);
    EXPECT_EQ(batchCount, draws);
}

TEST_F(EffectLooksTest, AFaultNamesItsFile)
{
    struct Case {
        std::string file;
        std::string content;
        std::string named;
    };
    const auto looks = [](const std::string& emitter) {
        return "<Looks backToFront='dot'><Look name='x'><Emitter " + emitter + "/></Look></Looks>";
    };
    // The fifth case has no bad attribute: it declares only the look x, and the error has to name
    // GongJian.
    const Case cases[] = {
        {"looks.xml", looks("shape='blob' life='1' size='1'"), "blob"},
        {"looks.xml", looks("shape='dot' life='0' size='1'"), "life"},
        {"looks.xml", looks("shape='dot' life='1' size='1' colour='#ffffff'"), "colour"},
        {"looks.xml", looks("shape='dot' life='1' size='1' color='#ffffff red'"), "color"},
        {"looks.xml", looks("shape='dot' life='1' size='1'"), "GongJian"},
        {"shapes.xml", "<Meshes><Mesh name='dot'><Rign radii='0 1'/></Mesh></Meshes>", "Rign"},
        {"shapes.xml", "<Meshes><Mesh name='dot'><Fan outline='0 1 2'/></Mesh></Meshes>", "outline"},
    };
    engine.assets.AddRoot(dataDir.Path());
    for (const Case& fault : cases) {
        // Files stay in place between cases, so those for shapes.xml come last; a bad one written
        // earlier would still be there for looks.xml.
        dataDir.Write("effects/" + fault.file, fault.content);
        EXPECT_THAT([&] { node.Add<EffectRenderer>(pool); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("effects/" + fault.file), HasSubstr(fault.named))));
    }
}

} // namespace
} // namespace fc
