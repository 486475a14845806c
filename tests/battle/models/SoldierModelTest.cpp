/*
 * Loads the soldier models from their XML files and checks the baked animation and the error
 * messages. Poses are compared by moving the mesh's vertices by hand with the matrices from the
 * pose texture. The error tests add a temporary asset folder and write a faulty model there, so
 * that loading the database must throw an error that names the file and the cause.
 */
#include "battle/models/SoldierAnimDataBase.h"
#include "battle/models/SoldierMesh.h"
#include "core/data/GameDataService.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SoldierModelTest = EngineTest;

// Returns the longest way any vertex travels between two frames. Each frame is one row of the
// texture, and each bone takes three texels in it, the rows of its matrix; uv.y holds the vertex's
// bone. Bone 5 in frame 2 thus starts at texel 2 * width + 15.
float FarthestMove(const BakedMesh& baked, int frameA, int frameB)
{
    const auto place = [&poses = *baked.poses](const MeshVertex& vertex, int frame) {
        const Vec4* rows = &poses.texels.at(frame * poses.width + 3 * static_cast<int>(vertex.uv.y));
        return Vec4(vertex.position, 1) * glm::mat3x4(rows[0], rows[1], rows[2]);
    };
    float farthest = 0;
    for (const MeshVertex& vertex : baked.mesh->vertices)
        farthest = std::max(farthest, glm::distance(place(vertex, frameA), place(vertex, frameB)));
    return farthest;
}

// Halfway through, a clip must differ visibly from its start, and at its end it must be back there
// so that it loops without a jump. The frame at start + frames is read too, so the last clip has
// to end before animFrameSum.
TEST_F(SoldierModelTest, EveryClipMovesAndThoseOnFootEndAsTheyBegan)
{
    for (const auto& [type, asset] : SoldierAnimDataBase(engine.assets).entries) {
        SCOPED_TRACE(NameOf(type));
        const BakedMesh& baked = asset.mesh.back()->Baked({Detail::Close});
        const auto isFinite = [](Vec4 texel) { return std::isfinite(texel.x + texel.y + texel.z + texel.w); };
        EXPECT_TRUE(std::ranges::all_of(baked.poses->texels, isFinite));
        EXPECT_LT(asset.winFrameStart + asset.winFrame, asset.animFrameSum);

        // Wheels end a run half a turn on, which looks the same.
        const bool rolls = type == SoldierType::TouShiChe || type == SoldierType::NuChe;
        for (const auto& [start, frames] : {std::pair(asset.idleFrameStart, asset.idleFrame),
                                            {asset.runFrameStart, asset.runFrame},
                                            {asset.attackFrameStart, asset.attackFrame},
                                            {asset.winFrameStart, asset.winFrame}}) {
            EXPECT_GT(FarthestMove(baked, start, start + frames / 2), 0.02f) << start;
            if (!rolls || start != asset.runFrameStart) {
                EXPECT_LT(FarthestMove(baked, start, start + frames), 0.001f) << start;
            }
        }
    }
}

// Damage timing comes from the statistics and the visible blow from the animation; if the two
// values drift apart, hits land before or after the strike.
TEST_F(SoldierModelTest, TheStatisticsHitWhenTheModelsStrike)
{
    GameDataService data(engine);
    data.Init();
    for (const SoldierType type : kSoldierTypes) {
        for (int level = 1; level <= kMaxSoldierLevel; ++level)
            EXPECT_EQ(data.GetSoldierProp(type, level)->attackTriggerPercent, GPUAnimationAsset::kHitMoment);
    }
}

TEST_F(SoldierModelTest, AFaultNamesItsFileItsLineAndTheCulprit)
{
    const std::pair<const char*, const char*> faults[]{
        {R"(<Use part="halberd"/>)", "halberd"},
        {R"(<Ball paint="mauve"/>)", "mauve"},
        {R"(<Ball paint="ink" bone="elbow"/>)", "elbow"},
        {R"(<Ball paint="ink" skins="silver"/>)", "silver"},
        {R"(<Ball paint="ink" sides="2"/>)", "sides"},
        {R"(<Ball paint="ink" sied="5"/>)", "sied"},
        {R"(<Ball/>)", "paint"},
        {R"(<Blob/>)", "Blob"},
        {R"(<Tube paint="ink" points="0 0 0 1; 0 1 0"/>)", "points"},
        {R"(<Lathe paint="ink" points="1 0"/>)", "points"},
        {R"(<Bone name="root"/>)", "root"},
        {R"(<Idle use="dance"/>)", "dance"},
        {R"(<Idle><Move bone="root" keys=".5: 0 1 0; .2: 0 0 0"/></Idle>)", "keys"},
        {R"(<Idle seconds="0"/>)", "seconds"},
        {R"(<Ball paint=ink/>)", "attribute"},
    };
    engine.assets.AddRoot(dataDir.Path());
    for (const auto& [line, culprit] : faults) {
        // The faulty element sits on the second line of the file, which is why the message must
        // contain ":2".
        dataDir.Write("models/NuBing.xml", fmt::format("<Model>\n{}\n</Model>", line));
        EXPECT_THAT([&] { SoldierAnimDataBase{engine.assets}; },
                    ThrowsMessage<Error>(AllOf(HasSubstr("models/NuBing.xml:2"), HasSubstr(culprit))));
    }
}

TEST_F(SoldierModelTest, AMissingClipAndAPartThatUsesItselfAreErrors)
{
    const auto load = [&] { SoldierAnimDataBase{engine.assets}; };
    engine.assets.AddRoot(dataDir.Path());

    dataDir.Write("models/NuBing.xml", "<Model><Idle/><Run/><Win/></Model>");
    EXPECT_THAT(load, ThrowsMessage<Error>(AllOf(HasSubstr("models/NuBing.xml"), HasSubstr("Attack"))));

    // The part is defined in the kit, so the error has to name that file and not the model using
    // it. Without such an error, expanding a part that contains itself would never end.
    dataDir.Write("models/kit/extra.xml", R"(<Kit><Part name="knot"><Use part="knot"/></Part></Kit>)");
    dataDir.Write("models/NuBing.xml", R"(<Model><Use part="knot"/></Model>)");
    EXPECT_THAT(load, ThrowsMessage<Error>(AllOf(HasSubstr("models/kit/extra.xml"), HasSubstr("knot"))));
}

} // namespace
} // namespace fc
