#pragma once
// Puts the menu lessons into the menu scene: one for the first step of each menu part of the
// tutorial, begun on the screen the part is about, and the hand.
namespace td {

void BuildMenuLessons();

}  // namespace td
