#pragma once

namespace fc {

class Node;

/// Adds the developers' tools to the main scene, whose services must be running: the frame-rate display, the
/// capture key, the buttons at the screen's edge, and the debug panel, which is returned hidden.
Node& BuildDebugTools(Node& root);

} // namespace fc
