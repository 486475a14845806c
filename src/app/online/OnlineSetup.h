#pragma once

namespace fc {

class Node;
struct AccountPorts;
struct GameOptions;
struct SavePorts;

/// Adds the online client and the account to the scene, on the back end that "onlineUrl" names or else the
/// embedded one, and connects the save, the outside login and the web clock to them.
void SetUpOnline(Node& parent, const GameOptions& options, SavePorts& savePorts, AccountPorts& accountPorts);

} // namespace fc
