#pragma once

namespace fc {

class Node;

/// A dialog with a piece of everything in the style kit, and a choice of language.
void BuildKitScene(Node& root);

} // namespace fc
