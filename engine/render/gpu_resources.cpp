/*
 * Builds, caches and deletes the GL objects the renderer draws with. The mesh, texture and target
 * lookups find an asset's entry, drop it if it no longer belongs to that asset, then build or
 * refresh it. Their maps are keyed by raw address with a weak_ptr beside it, so the cache keeps no
 * asset alive and can tell a reused address from the old owner. A changed version leads to a new
 * upload, a changed releaseCount to a new target. Sweep clears entries whose asset is gone, while
 * programs stay until the destructor.
 */
#include "engine/render/gpu_resources.h"

#include "engine/core/log.h"

#include <algorithm>

namespace td {
namespace {

// Null pixels allocate storage without filling it, which is how Build makes a colour attachment.
// There are no mipmaps, so the min filter has to be set: GL's default one needs them and would
// leave the texture incomplete. The new texture stays bound to the active unit.
GLuint MakeTexture(int w, int h, const void* pixels, bool linear) {
  GLuint id;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Returns 0 after logging when compilation fails; the failed shader object is already deleted
// then, so Link has only the other one to clean up.
GLuint Compile(GLenum type, const std::string& source, const std::string& key) {
  GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("Shader " + key + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " failed to compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// An unknown or optimised-out uniform gives -1, which glUniform calls silently ignore, so callers
// can set uniforms that a variant lacks.
GLint GpuProgram::Loc(const char* name) const {
  auto it = locations.find(name);
  return it == locations.end() ? -1 : it->second;
}

GpuResources::GpuResources() {
  isGles = !epoxy_is_desktop_gl();
  glGenVertexArrays(1, &vao);
  const uint8_t white[4] = {255, 255, 255, 255};
  const uint8_t flat[4] = {128, 128, 255, 255};
  whiteTexture = MakeTexture(1, 1, white, false);
  flatNormalTexture = MakeTexture(1, 1, flat, false);
}

// The GL context must still be current here. Zero ids, as in programs that failed to build or
// depth buffers that were not made, are ignored by the glDelete calls.
GpuResources::~GpuResources() {
  for (auto& [k, p] : programs) glDeleteProgram(p->id);
  for (auto& [k, m] : meshes) {
    glDeleteVertexArrays(1, &m.gpu.vao);
    glDeleteBuffers(1, &m.gpu.vbo);
    glDeleteBuffers(1, &m.gpu.ibo);
  }
  for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
  for (auto& [k, t] : targets) Free(t.gpu);
  Free(screenTarget);
  glDeleteTextures(1, &whiteTexture);
  glDeleteTextures(1, &flatNormalTexture);
  glDeleteVertexArrays(1, &vao);
}

// ---- Programs ----

GpuProgram* GpuResources::Link(const std::string& name, const std::string& vsBody, const std::string& fsBody,
                               const std::string& defines) {
  // The defines are part of the key, so each variant of a shader is a program of its own.
  const std::string key = name + "|" + defines;
  auto& slot = programs[key];
  if (slot) return slot->id ? slot.get() : nullptr;
  slot = std::make_unique<GpuProgram>();
  // The defines go ahead of the body so that its #ifdef tests see them.
  const std::string pre = ShaderPreamble(isGles) + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, pre + vsBody, key);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, pre + fsBody, key);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return nullptr;  // logged once; the program stays empty so it is not retried every draw
  }
  GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    Log::Error("Shader " + key + " failed to link: " + log);
    glDeleteProgram(id);
    return nullptr;
  }
  slot->id = id;
  // glUniform1i below writes to the program in use, so this one must be made current first. It is
  // still current on return.
  glUseProgram(id);
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLint size;
    GLenum type;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    const GLint loc = glGetUniformLocation(id, name);
    slot->locations[name] = loc;
    int texUnit = -1;
    // Each 2D sampler gets the next texture unit, once: the program keeps the value, so drawing
    // only has to bind a texture to that unit. With two such samplers the units are 0 and 1; other
    // uniforms get -1.
    if (type == GL_SAMPLER_2D) {
      texUnit = unit++;
      glUniform1i(loc, texUnit);
    }
    if (name[0] == '_') slot->properties.push_back({name, type, loc, texUnit});
  }
  return slot.get();
}

GpuProgram* GpuResources::ProgramFor(const Shader& shader, const std::string& defines) {
  return Link("shader:" + shader.name, shader.vertexSource, shader.fragmentSource, defines);
}

GpuProgram* GpuResources::Program(const std::string& key, const char* vertexBody, const char* fragmentBody,
                                  const std::string& defines) {
  return Link(key, vertexBody, fragmentBody, defines);
}

// ---- Meshes ----

GpuMesh* GpuResources::MeshFor(const MeshPtr& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  auto it = meshes.find(mesh.get());
  if (it != meshes.end() && it->second.source.lock() != mesh) {
    // The address was reused by a new mesh after the old one died.
    glDeleteVertexArrays(1, &it->second.gpu.vao);
    glDeleteBuffers(1, &it->second.gpu.vbo);
    glDeleteBuffers(1, &it->second.gpu.ibo);
    meshes.erase(it);
    it = meshes.end();
  }
  if (it == meshes.end()) {
    MeshEntry e{mesh, {}};
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(1, &e.gpu.vbo);
    glGenBuffers(1, &e.gpu.ibo);
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    // The vertex array records this binding, so it must be bound first. The vertex buffer is
    // recorded through the glVertexAttribPointer calls instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    e.gpu.version = mesh->version + 1;  // forces the first upload below
    it = meshes.emplace(mesh.get(), e).first;
  }
  GpuMesh& g = it->second.gpu;
  if (g.version != mesh->version) {
    // The index upload goes to whichever index buffer the bound vertex array holds; without this
    // line it could overwrite another mesh's indices.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    g.version = mesh->version;
    // Bounds are refreshed only with an upload, so they match the vertices on the GPU even if the
    // mesh was edited without a version bump.
    g.bounds = mesh->bounds();
  }
  // Entries of an unordered_map don't move on insertion, so the pointer holds until this mesh's
  // entry is erased.
  return &g;
}

// ---- Textures ----

GLuint GpuResources::TextureFor(const Texture& bitmap) {
  // Returns 0 for a missing or empty bitmap, or one with too few bytes, since GL would read past
  // the end of the buffer: 2x2 needs 16. The cast widens the product before it can overflow int.
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
      bitmap->pixels.size() < static_cast<size_t>(bitmap->width) * bitmap->height * 4)
    return 0;
  auto it = textures.find(bitmap.get());
  // A dead bitmap's address can be handed to a new one, whose version may match by chance, so the
  // owner is compared too.
  if (it != textures.end() && it->second.source.lock() != bitmap) {
    glDeleteTextures(1, &it->second.id);
    textures.erase(it);
    it = textures.end();
  }
  if (it == textures.end()) {
    ++uploads;
    TextureEntry e{bitmap, MakeTexture(bitmap->width, bitmap->height, bitmap->pixels.data(), bitmap->linearFilter),
                   bitmap->version, bitmap->width, bitmap->height};
    // The whole bitmap has been sent, so older row marks are dropped; left in place, they would
    // widen the next partial upload.
    bitmap->changedTop = bitmap->changedBottom = 0;
    return textures.emplace(bitmap.get(), e).first->second.id;
  }
  TextureEntry& e = it->second;
  if (e.version != bitmap->version) {
    ++uploads;
    // Marks are cut to the bitmap: rows 5 to 9 of a height of 8 become 5 to 8, three rows. Using
    // top as the lower limit for bottom keeps the range from turning negative.
    const int top = std::clamp(bitmap->changedTop, 0, bitmap->height);
    const int bottom = std::clamp(bitmap->changedBottom, top, bitmap->height);
    if (bottom > top && e.width == bitmap->width && e.height == bitmap->height) {
      glBindTexture(GL_TEXTURE_2D, e.id);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // The source pointer skips the rows above: top 3 at width 256 starts 3 * 256 * 4 = 3072
      // bytes in.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap->width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                      bitmap->pixels.data() + static_cast<size_t>(top) * bitmap->width * 4);
    } else {
      // Without marks, or after a size change, the texture is replaced and its id changes, so ids
      // must not be kept across calls.
      glDeleteTextures(1, &e.id);
      e.id = MakeTexture(bitmap->width, bitmap->height, bitmap->pixels.data(), bitmap->linearFilter);
      e.width = bitmap->width;
      e.height = bitmap->height;
    }
    e.version = bitmap->version;
    bitmap->changedTop = bitmap->changedBottom = 0;
  }
  return e.id;
}

// ---- Targets ----

void GpuResources::Build(GpuTarget& t, int width, int height, int samples, bool depth) {
  t.width = width;
  t.height = height;
  t.samples = samples;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  t.color = MakeTexture(width, height, nullptr, true);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  // With multisampling, drawing goes to the second framebuffer, which has its own depth buffer, so
  // this one needs none.
  if (depth && samples <= 1) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (samples > 1) {
    glGenFramebuffers(1, &t.msaaFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
    glGenRenderbuffers(1, &t.msaaColor);
    glBindRenderbuffer(GL_RENDERBUFFER, t.msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msaaColor);
    if (depth) {
      glGenRenderbuffers(1, &t.msaaDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.msaaDepth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.msaaDepth);
    }
  }
  // Checks the framebuffer bound last, which is the one DrawFbo returns. A failure is logged and
  // the target is kept.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Render target " + std::to_string(width) + "x" + std::to_string(height) + " is incomplete");
}

void GpuResources::Free(GpuTarget& t) {
  glDeleteFramebuffers(1, &t.fbo);
  glDeleteTextures(1, &t.color);
  glDeleteRenderbuffers(1, &t.depth);
  glDeleteFramebuffers(1, &t.msaaFbo);
  glDeleteRenderbuffers(1, &t.msaaColor);
  glDeleteRenderbuffers(1, &t.msaaDepth);
  // Resetting the ids prevents a second delete and makes fbo 0, which TargetFor reads as a screen
  // target not yet built.
  t = GpuTarget{};
}

// Width and height apply to the window's target only; a render texture brings its own size.
GpuTarget* GpuResources::TargetFor(const RenderTexturePtr& texture, int width, int height, int samples) {
  if (!texture) {
    // The window's multisampled stand-in (the default framebuffer itself is single-sampled).
    if (screenTarget.fbo && (screenTarget.width != width || screenTarget.height != height ||
                             screenTarget.samples != samples))
      Free(screenTarget);
    if (!screenTarget.fbo) Build(screenTarget, width, height, samples, true);
    return &screenTarget;
  }
  auto it = targets.find(texture.get());
  // Rebuilds when the address has a new owner, the sample count differs or the texture was
  // released since the target was built.
  if (it != targets.end() && (it->second.source.lock() != texture || it->second.gpu.samples != samples ||
                              it->second.releaseCount != texture->releaseCount)) {
    Free(it->second.gpu);
    targets.erase(it);
    it = targets.end();
  }
  if (it == targets.end()) {
    TargetEntry e{texture, texture->releaseCount, {}};
    Build(e.gpu, texture->width, texture->height, samples, texture->depth);
    it = targets.emplace(texture.get(), e).first;
    texture->created = true;
  }
  return &it->second.gpu;
}

// Builds nothing: a texture without a target, or one released since, gives nullptr.
GpuTarget* GpuResources::FindTarget(const RenderTexture& texture) {
  auto it = targets.find(&texture);
  if (it == targets.end() || it->second.releaseCount != texture.releaseCount) return nullptr;
  return &it->second.gpu;
}

// Each loop advances either by ++it or by the iterator erase returns, because erasing invalidates
// the current one.
void GpuResources::Sweep() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &it->second.gpu.vao);
    glDeleteBuffers(1, &it->second.gpu.vbo);
    glDeleteBuffers(1, &it->second.gpu.ibo);
    it = meshes.erase(it);
  }
  for (auto it = textures.begin(); it != textures.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = textures.erase(it);
  }
  for (auto it = targets.begin(); it != targets.end();) {
    auto tex = it->second.source.lock();
    if (tex && tex->releaseCount == it->second.releaseCount) {
      ++it;
      continue;
    }
    Free(it->second.gpu);
    // A released texture can still be alive here and has to learn that its target is gone; an
    // expired one has no flag to clear.
    if (tex) tex->created = false;
    it = targets.erase(it);
  }
}

}  // namespace td
