#include "Measurement.h"

#include "battle/models/SoldierAnimDataBase.h"
#include "battle/models/SoldierMesh.h"
#include "battle/preview/SoldierPicture.h"
#include "engine/base/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/gl/GlContext.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

constexpr int kCellPixels = 240;
constexpr int kTypesAcross = 3;
constexpr Color kSheetColor = Rgb(0xa9dcf7);

template <class Work>
double Milliseconds(Work work)
{
    FrameCosts costs;
    costs.Measure(work);
    return costs.milliseconds.Median();
}

double BakeAll(const SoldierAnimDataBase& models, Detail detail)
{
    return Milliseconds([&] {
        for (const auto& entry : models.entries)
            for (const auto& mesh : entry.asset.mesh)
                mesh->Baked({detail});
    });
}

void DrawSheet(const Assets& assets, const SoldierAnimDataBase& models, const std::string& file)
{
    const OffscreenContext context;
    BatchRenderer renderer(assets);
    const int columns = kTypesAcross * kSkinCount;
    Bitmap sheet(columns * kCellPixels, static_cast<int>(models.entries.size()) / kTypesAcross * kCellPixels);

    int cell = 0;
    for (const auto& entry : models.entries) {
        for (int skin = 0; skin < kSkinCount; ++skin, ++cell) {
            const ModelFraming& framing = entry.asset.mesh[skin]->Model().preview;
            sheet.Paste(PaintSoldier(renderer, entry.asset, skin, framing, kCellPixels, kSheetColor),
                        cell % columns * kCellPixels, cell / columns * kCellPixels);
        }
    }
    sheet.SavePng(file);
}

void MeasureModels(const std::string& sheetFile)
{
    const Assets assets;
    std::optional<SoldierAnimDataBase> models;
    const double readMs = Milliseconds([&] { models.emplace(assets); });
    const double crowdMs = BakeAll(*models, Detail::Crowd);
    const double closeMs = BakeAll(*models, Detail::Close);

    for (const auto& [type, asset] : models->entries) {
        const auto triangles = [&mesh = *asset.mesh.back()](Detail detail) {
            return mesh.Baked({detail, false}).mesh->TriangleCount();
        };
        fmt::print("{:<18} {:>4} triangles in a crowd, {:>4} close, without outlines\n", NameOf(type),
                   triangles(Detail::Crowd), triangles(Detail::Close));
    }
    if (!sheetFile.empty())
        DrawSheet(assets, *models, sheetFile);
    fmt::print("read_ms={:.1f} bake_crowd_ms={:.1f} bake_close_ms={:.1f}\n", readMs, crowdMs, closeMs);
}

const Measurement kModels("models", "Reads all soldier models and bakes them in every skin",
                          [](CLI::App& command) {
                              CLI::Option* sheet =
                                  command.add_option("--sheet", "Also draws them all into this PNG file");
                              command.callback([sheet] { MeasureModels(sheet->as<std::string>()); });
                          });

} // namespace
} // namespace fc
