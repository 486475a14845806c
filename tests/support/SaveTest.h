#pragma once

#include "core/save/SaveFields.h"
#include "core/save/UserDataService.h"
#include "support/EngineTest.h"

namespace fc {

/// A new player's save service, after its first write.
class SaveTest : public EngineTest {
protected:
    SaveTest()
    {
        engine.localization.AddTable("WarLocalization");
        Restart();
        save->Update(0);
        Land();
    }

    /// Lets the writes that the service has handed to the disk land, and tells it so.
    void Land()
    {
        engine.files.WaitForAll();
        engine.files.Collect();
    }

    /// Starts anew from the disk, as after a kill: the writes that have not landed are lost.
    void Restart()
    {
        engine.files.DropQueued();
        save.emplace(engine);
        save->ports = ports;
        save->Init(DataVersionType::China);
    }

    UserData& Record() { return save->GetUserData(); }
    std::string Live(std::string_view key) { return GetSaveValue(*save, key); }

    /// What the next start would load.
    std::string OnDisk(std::string_view key)
    {
        Land();
        UserDataService next(engine);
        next.Init(DataVersionType::China);
        return GetSaveValue(next, key);
    }

    /// What each start's service is given.
    SavePorts ports;
    std::optional<UserDataService> save;
};

} // namespace fc
