/*
 * Stores a material's shader and its named property values. Reads go through Lookup, which tries
 * the material's own values and then the shader's defaults; setters write only to the material, so
 * materials sharing a shader don't affect each other.
 */
#include "engine/render/material.h"

namespace td {

Material::Material(ShaderPtr shader, std::string name)
    : name(std::move(name)), blend(shader ? shader->blend : BlendMode::Opaque), shaderAsset(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, std::string name) {
  ShaderPtr s = Shader::Find(shaderName);
  // An unknown shader name falls back to Lit. If that is not found either, the material has no
  // shader and is opaque.
  if (!s) s = Shader::Find("Lit");
  return std::make_shared<Material>(std::move(s), std::move(name));
}

// Property values survive the change, while blend is overwritten by the new shader's. A null
// shader leaves blend as it was.
void Material::SetShader(ShaderPtr shader) {
  shaderAsset = std::move(shader);
  if (shaderAsset) blend = shaderAsset->blend;
}

// The pointer leads into one of the maps, so use it before that property is changed or removed.
const PropertyValue* Material::Lookup(const std::string& property) const {
  if (auto it = values.find(property); it != values.end()) return &it->second;
  if (shaderAsset)
    if (auto it = shaderAsset->defaults.find(property); it != shaderAsset->defaults.end()) return &it->second;
  return nullptr;
}

bool Material::HasProperty(const std::string& property) const { return Lookup(property) != nullptr; }

void Material::SetColor(const std::string& property, const glm::vec4& color) { values[property] = color; }

glm::vec4 Material::GetColor(const std::string& property) const {
  // A property that is missing or holds another type reads as white.
  if (const PropertyValue* v = Lookup(property))
    if (auto* c = std::get_if<glm::vec4>(v)) return *c;
  return glm::vec4(1.0f);
}

void Material::SetFloat(const std::string& property, float value) { values[property] = value; }

float Material::GetFloat(const std::string& property) const {
  if (const PropertyValue* v = Lookup(property))
    if (auto* f = std::get_if<float>(v)) return *f;
  return 0.0f;
}

void Material::SetTexture(const std::string& property, Texture texture) { values[property] = std::move(texture); }

Texture Material::GetTexture(const std::string& property) const {
  if (const PropertyValue* v = Lookup(property))
    if (auto* t = std::get_if<Texture>(v)) return *t;
  return nullptr;
}

MaterialPtr LitMaterial(glm::vec4 color, float metallic, float smoothness, const char* name) {
  auto m = Material::Create("Lit", name);
  m->SetColor("_BASE_COLOR", color);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Smoothness", smoothness);
  return m;
}

MaterialPtr GlowMaterial(glm::vec4 color, float intensity, const char* name) {
  auto m = Material::Create("Unlit", name);
  // Black base colour leaves the glow to the emission properties.
  m->SetColor("_BASE_COLOR", {0, 0, 0, 1});
  m->SetColor("_EMISSION_COLOR", color);
  m->SetFloat("_EmissionIntensity", intensity);
  return m;
}

}  // namespace td
