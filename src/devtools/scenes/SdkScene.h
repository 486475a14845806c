#pragma once

namespace fc {

class Node;

/// A button for each call of the maker's SDK and of its game services.
void BuildSdkScene(Node& root);

} // namespace fc
