#pragma once
// A camera on a game object: it looks down its object's forward (+z) axis. Enabled cameras render
// every frame in order of `depth`, into `targetTexture` or the window. The camera rig (follow and
// orbit cameras) moves the camera's object and sets its field of view.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/render_texture.h"

namespace td {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  // The narrowest viewport (width / height) that still sees the whole width of the view: a
  // narrower one (a 4:3 or an upright window) widens the vertical field of view to keep the sides
  // instead of cropping them. 0: the vertical field of view stays as it is.
  float minAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};  // sRGB
  // Anti-aliasing: 4x multisampling in the window (an edge filter on software GL); a render texture
  // gets its own antiAliasing samples.
  bool allowMSAA = true;
  float depth = 0;  // lower renders first
  RenderTexturePtr targetTexture;

  // The first enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
  static Camera* main();

  glm::mat4 ViewMatrix() const;
  // The vertical field of view used in a viewport of this shape.
  float VerticalFieldOfView(float aspect) const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  // The render position of the camera's object (after render interpolation).
  glm::mat4 CameraToWorld() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace td
