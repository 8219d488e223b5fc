#pragma once
// Every safe area and layout group alive, in any scene. They are all the layout there is (a node's
// box is worked out from its anchors whenever it is read), so a layout pass need only go down the
// branches of the UI that lead to one of them.
#include <vector>

namespace td {

class Component;
class GameObject;

namespace layout_work {

// A safe area or layout group joins when it is made and leaves when it goes.
void Add(const Component* part);
void Remove(const Component* part);

// The nodes holding a live safe area or layout group and every node above them, sorted (for
// std::binary_search).
void Branches(std::vector<const GameObject*>& out);

}  // namespace layout_work
}  // namespace td
