#pragma once
// The GL objects behind the CPU-side assets: programs per shader, buffers per mesh, textures per
// bitmap, framebuffers per render texture. Each is made on first use, remade when the asset's
// version changes, and deleted once the asset's last shared_ptr is gone (Sweep, every frame).
// Internal to the renderer; needs a current GL context.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace td {

struct GpuProgram {
  GLuint id = 0;
  struct Uniform {
    std::string name;
    GLenum type;
    GLint location;
    int textureUnit;  // samplers only
  };
  std::vector<Uniform> properties;  // uniforms named like material properties ("_BASE_COLOR")
  std::unordered_map<std::string, GLint> locations;
  unsigned sceneStamp = 0;  // which pass last set its scene uniforms
  GLint Loc(const char* name) const;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint32_t version = 0;
  Bounds bounds;  // of the uploaded vertices, in the mesh's own space
};

struct GpuTarget {
  GLuint fbo = 0, color = 0, depth = 0;          // single-sampled, readable
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  int width = 0, height = 0, samples = 1;
  GLuint DrawFbo() const { return msaaFbo ? msaaFbo : fbo; }
};

class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  bool gles() const { return isGles; }

  // `defines` ("#define NORMAL_MAP\n"...) picks a variant: software GL runs every branch of a
  // shader, so optional features are compiled in or out rather than switched by uniforms.
  GpuProgram* ProgramFor(const Shader& shader, const std::string& defines = "");
  GpuProgram* Program(const std::string& key, const char* vertexBody, const char* fragmentBody,
                      const std::string& defines = "");
  GpuMesh* MeshFor(const MeshPtr& mesh);
  GLuint TextureFor(const Texture& bitmap);
  GLuint white() const { return whiteTexture; }
  GLuint flatNormal() const { return flatNormalTexture; }
  GLuint emptyVao() const { return vao; }
  // A target for a render texture with that many samples (the window's own when texture is null).
  GpuTarget* TargetFor(const RenderTexturePtr& texture, int width, int height, int samples);
  // The existing target of a render texture, or nullptr.
  GpuTarget* FindTarget(const RenderTexture& texture);

  void Sweep();
  int textureCount() const { return static_cast<int>(textures.size()); }
  long textureUploads() const { return uploads; }

 private:
  GpuProgram* Link(const std::string& key, const std::string& vs, const std::string& fs, const std::string& defines);
  static void Build(GpuTarget& t, int width, int height, int samples, bool depth);
  static void Free(GpuTarget& t);

  bool isGles = false;
  GLuint vao = 0, whiteTexture = 0, flatNormalTexture = 0;
  std::unordered_map<std::string, std::unique_ptr<GpuProgram>> programs;
  struct MeshEntry {
    std::weak_ptr<Mesh> source;
    GpuMesh gpu;
  };
  std::unordered_map<const Mesh*, MeshEntry> meshes;
  struct TextureEntry {
    std::weak_ptr<const Bitmap> source;
    GLuint id = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
  };
  std::unordered_map<const Bitmap*, TextureEntry> textures;
  struct TargetEntry {
    std::weak_ptr<RenderTexture> source;
    unsigned releaseCount;
    GpuTarget gpu;
  };
  std::unordered_map<const RenderTexture*, TargetEntry> targets;
  GpuTarget screenTarget;
  long uploads = 0;
};

}  // namespace td
