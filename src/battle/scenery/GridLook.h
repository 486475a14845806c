#pragma once

namespace fc {

class BattleZoneProp;

/// Gives the battlefield's grid and highlight quads their meshes.
void AddGridLook(BattleZoneProp& zone);

} // namespace fc
