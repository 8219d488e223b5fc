#pragma once
// A shader asset: GLSL sources (written once for GL 3.3 core and GLES 3.0; the #version line is
// added at load), the blend mode its materials start with, and the defaults of its named properties.
// Uniforms named after a property ("_BASE_COLOR", "_Metallic") are fed from the material; a
// material that does not set one gets the shader's default.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace td {

using Texture = std::shared_ptr<const Bitmap>;
using PropertyValue = std::variant<float, glm::vec4, Texture>;

enum class BlendMode { Opaque, Transparent, Additive };

class Shader {
 public:
  std::string name;
  std::string vertexSource;    // without the #version line
  std::string fragmentSource;  // without the #version line
  BlendMode blend = BlendMode::Opaque;
  std::map<std::string, PropertyValue> defaults;

  // The built-in shaders: "Lit" (sun, ambient, specular, fresnel, sky reflection, fog), "Unlit"
  // (flat or emissive colour, fog), "Sky" (a procedural gradient for skybox materials). nullptr for
  // any other name.
  static std::shared_ptr<const Shader> Find(const std::string& name);
};

using ShaderPtr = std::shared_ptr<const Shader>;

// The #version line and precision for the running context, in front of a shader body.
std::string ShaderPreamble(bool gles);

}  // namespace td
