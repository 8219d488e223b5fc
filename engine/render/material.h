#pragma once
// A material: a shader plus named properties (colours, floats, textures). Copying a material makes an
// independent instance (the game paints a car part with a copy of a paint). Colours are sRGB with
// straight alpha, as authored.
//
// The built-in lit and unlit shaders read "_BASE_COLOR", "_BASE_COLOR_MAP", "_NORMAL_MAP",
// "_Metallic", "_Smoothness", "_ClearCoat", "_EMISSION_COLOR" and "_EmissionIntensity"; a material
// may hold any other property too (the game keeps spare textures under its own keys).
#include <map>
#include <memory>
#include <string>

#include "engine/render/shader.h"

namespace td {

class Material {
 public:
  explicit Material(ShaderPtr shader, std::string name = "");
  // A material of a built-in shader by name ("Lit" when the name is unknown).
  static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = "");

  std::string name;  // the asset name (a paint key is a paint material's name)
  BlendMode blend;   // starts as the shader's

  const ShaderPtr& shader() const { return shaderAsset; }
  void SetShader(ShaderPtr shader);

  bool HasProperty(const std::string& property) const;
  void SetColor(const std::string& property, const glm::vec4& color);
  // The set value, else the shader's default, else opaque white.
  glm::vec4 GetColor(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property) const;
  void SetTexture(const std::string& property, Texture texture);
  Texture GetTexture(const std::string& property) const;

  // The values set on this material (not the shader's defaults).
  const std::map<std::string, PropertyValue>& properties() const { return values; }

 private:
  const PropertyValue* Lookup(const std::string& property) const;
  ShaderPtr shaderAsset;
  std::map<std::string, PropertyValue> values;
};

using MaterialPtr = std::shared_ptr<Material>;

// The two looks most procedural objects use: lit paint, and an unlit glow (lamps, windows).
MaterialPtr LitMaterial(glm::vec4 color, float metallic, float smoothness, const char* name);
MaterialPtr GlowMaterial(glm::vec4 color, float intensity, const char* name);

}  // namespace td
