#pragma once
// A painted part of a car body. Painting gives the part a copy of the paint material but keeps the
// part's own colour and normal textures (decals, panel lines), which its current material holds
// under customBaseColorMapKey and customNormalMapKey.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace td {

class MeshRenderer;

class ColorableElement : public Component {
 public:
  // Shader properties: the paint's colour, its surface, and the texture slots painting fills.
  static constexpr const char* colorString = "_BASE_COLOR";
  static constexpr const char* smoothnessName = "_Smoothness";
  static constexpr const char* metallic = "_Metallic";
  static constexpr const char* baseColorMap = "_BASE_COLOR_MAP";
  static constexpr const char* normalMap = "_NORMAL_MAP";

  Ref<MeshRenderer> bodyRenderer;
  int materialIndex = 0;  // the renderer's slot that is the paint
  std::string customBaseColorMapKey = "_BaseMap";
  std::string customNormalMapKey = "_BumpMap";

  void SetNewMaterial(const MaterialPtr& paint);
};

}  // namespace td
