#pragma once

namespace fc {

class Node;

/// One soldier of any type, close up on the meadow, with a button for each of its clips.
void BuildAnimationScene(Node& root);

} // namespace fc
