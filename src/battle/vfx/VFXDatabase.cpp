/*
 * Turns the JSON text of the effect database into entries, all or nothing: the first fault in any
 * entry ends the parse with an Error. The optional blocks of an entry decide how its effects
 * behave, and a block that is absent leaves its part of the template empty. Faults thrown while
 * reading, by the JSON library or by the checks here, gain the file's path and the entry's name on
 * their way out through Parse.
 */
#include "battle/vfx/VFXDatabase.h"

#include "battle/projectiles/ProjectileFactory.h"
#include "engine/base/Error.h"

#include <nlohmann/json.hpp>

namespace fc {
namespace {

using nlohmann::json;

ProjectileTemplate ReadProjectile(const json& source)
{
    ProjectileTemplate projectile;
    // A key that is missing keeps the default that the template's field already holds, while a
    // value of the wrong type throws.
    const auto read = [&source](const char* key, auto& field) { field = source.value(key, field); };
    read("kind", projectile.kind);
    read("boomVFX", projectile.boomVFX);
    read("speed", projectile.speed);
    read("alignView", projectile.alignView);
    read("yStartOffset", projectile.yStartOffset);
    read("yEndOffset", projectile.yEndOffset);
    read("yOffset", projectile.yOffset);
    read("fireOffset", projectile.fireOffset);
    read("maxDamageNum", projectile.maxDamageNum);
    read("duration", projectile.duration);

    if (!IsProjectileKind(projectile.kind))
        throw Error("there is no projectile kind \"{}\"", projectile.kind);
    if (projectile.speed <= 0.0f)
        throw Error("its speed must be above 0");
    return projectile;
}

VFXDatabase::VFXDBEntry ReadEntry(const json& source)
{
    VFXDatabase::VFXDBEntry entry{.name = source.at("name")};
    entry.poolSize = source.value("poolSize", entry.poolSize);
    EffectTemplate& effect = entry.effectTemplate;
    if (source.contains("projectile"))
        effect.projectile = ReadProjectile(source["projectile"]);
    if (source.contains("autoRelease"))
        effect.autoRelease = VFXAutoRelease{source["autoRelease"].at("playTime")};
    if (source.contains("mergeTips")) {
        const json& offset = source["mergeTips"].at("worldOffset");
        effect.mergeTips =
            MergeTipsVFX{{offset.at(0).get<float>(), offset.at(1).get<float>(), offset.at(2).get<float>()}};
    }
    return entry;
}

} // namespace

VFXDatabase VFXDatabase::Parse(std::string_view text)
{
    VFXDatabase database;
    std::string place = "the list";
    try {
        const json document = json::parse(text);
        for (const json& source : document.get_ref<const json::array_t&>()) {
            // Set before the entry is read, so that a fault inside it is reported under its name.
            // Broken JSON, or a document that is no array, is blamed on "the list".
            place = source.value("name", "an entry without a name");
            database.entries.push_back(ReadEntry(source));
        }
    } catch (const std::exception& fault) {
        throw Error("{}: {}: {}", kPath, place, fault.what());
    }
    return database;
}

} // namespace fc
