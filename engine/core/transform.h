#pragma once
// Position, rotation and scale of a game object relative to its parent.
//
// World axes: x right, y up, z forward (the direction a car drives). Angles are degrees; Euler angles
// apply z, then x, then y, and a positive x angle pitches the forward axis down (so a car's nose-up
// pitch is negative).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace td {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner(owner) {}

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  GameObject* gameObject() const { return owner; }
  Transform* parent() const;

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  void Translate(const glm::vec3& worldDelta) {
    if (parent())
      SetPosition(position() + worldDelta);
    else
      localPosition += worldDelta;
  }
  void Rotate(const glm::vec3& localEulerDegrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

  static glm::quat Euler(const glm::vec3& degrees);
  // Euler() from its three turns, for callers that change one angle often and keep the others.
  static glm::quat AxisTurn(int axis, float degrees);
  static glm::quat Euler(const glm::quat& turnX, const glm::quat& turnY, const glm::quat& turnZ);
  void Rotate(const glm::quat& localTurn) { localRotation = localRotation * localTurn; }
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  GameObject* owner;
};

}  // namespace td
