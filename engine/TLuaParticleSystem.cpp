/*
 * Runs a Lua effect script, then moves and draws the particles of the emitters it declares. Load
 * and LoadSource run the script, whose calls to the global Emitter come back to AddEmitter and
 * fill m_emitters; Update moves the emitters on within the particle budget, and Draw gathers one
 * batch of triangles per emitter. Functions the script names must be registered before it runs.
 * Effects may share one Budget, which holds the live particle count and the area drawn this frame,
 * so a change in the number of particles has to be followed by CountParticles.
 */
#include "engine/TLuaParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <lua.hpp>

#include "engine/EngineLog.h"
#include "engine/TDrawItem.h"
#include "engine/TFile.h"
#include "engine/TParticleFunction.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"

// Kept between draws: clearing a vector keeps its capacity, so a steady effect stops allocating.
struct TLuaParticleSystem::DrawBuffers {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

namespace {

constexpr float kPi = 3.14159265f;

// The value of a curve of evenly spaced keys at t in [0, 1].
float CurveAt(const std::vector<float>& keys, float t) {
  // Needs at least one key. Keys 0, 1, 0 at t = 0.75 give at = 1.5, so halfway from the second key
  // to the third: 0.5.
  if (keys.size() == 1) return keys[0];
  const float at = t * float(keys.size() - 1);
  // At t = 1 the position is the last key itself; holding i one below it keeps keys[i + 1] in
  // range and gives f = 1.
  const size_t i = std::min(size_t(at), keys.size() - 2);
  const float f = at - float(i);
  return keys[i] + (keys[i + 1] - keys[i]) * f;
}

TColor ColourAt(const std::vector<TColor>& keys, float t) {
  if (keys.size() == 1) return keys[0];
  const float at = t * float(keys.size() - 1);
  const size_t i = std::min(size_t(at), keys.size() - 2);
  const float f = at - float(i);
  const TColor& a = keys[i];
  const TColor& b = keys[i + 1];
  return TColor(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f);
}

// Cuts a convex polygon (at most 4 corners) to the screen rectangle, texture places
// following, and adds it as a fan of triangles. The software renderer pays for a
// triangle's whole bounding box, on the screen or off it, so no particle may reach far
// beyond the screen.
void AddClipped(const SDL_Vertex* corners, int count, float width, float height,
                std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  // Cutting a convex polygon by one edge adds at most one corner, so four corners and four edges
  // need at most eight places.
  SDL_Vertex a[8], b[8];
  int n = count;
  for (int i = 0; i < n; ++i) a[i] = corners[i];
  // Each edge: the distance of a point inside it (>= 0 inside).
  auto clip = [&](auto inside) {
    int m = 0;
    for (int i = 0; i < n && m < 8; ++i) {
      const SDL_Vertex& p = a[i];
      const SDL_Vertex& q = a[(i + 1) % n];
      const float dp = inside(p.position), dq = inside(q.position);
      if (dp >= 0.0f) b[m++] = p;
      // The side from p to q crosses the edge, so a corner is put at the crossing. The signs
      // differ, so the divisor is not zero: distances -10 and 30 give t = 0.25.
      if ((dp >= 0.0f) != (dq >= 0.0f) && m < 8) {
        const float t = dp / (dp - dq);
        SDL_Vertex r = p;
        r.position.x = p.position.x + (q.position.x - p.position.x) * t;
        r.position.y = p.position.y + (q.position.y - p.position.y) * t;
        r.tex_coord.x = p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t;
        r.tex_coord.y = p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t;
        b[m++] = r;
      }
    }
    n = m;
    for (int i = 0; i < n; ++i) a[i] = b[i];
  };
  clip([](const SDL_FPoint& v) { return v.x; });
  clip([width](const SDL_FPoint& v) { return width - v.x; });
  clip([](const SDL_FPoint& v) { return v.y; });
  clip([height](const SDL_FPoint& v) { return height - v.y; });
  // Nothing with an area is left on the screen.
  if (n < 3) return;
  const int base = int(vertices.size());
  for (int i = 0; i < n; ++i) vertices.push_back(a[i]);
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; a fan is enough because the polygon is
  // convex.
  for (int i = 1; i + 1 < n; ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
}

// Rounds to the nearest step: 0.5 becomes 128.
Uint8 Channel(float v) { return Uint8(v <= 0.0f ? 0 : v >= 1.0f ? 255 : int(v * 255.0f + 0.5f)); }

// An FNV-1a hash. The cast to uint8_t gives the same seed whether char is signed or not.
uint32_t NameSeed(const EngineString& name) {
  uint32_t h = 2166136261u;
  for (char c : name.ToStd()) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

}  // namespace

TLuaParticleSystem::TLuaParticleSystem()
    : m_buffers(std::make_unique<DrawBuffers>()), m_budget(std::make_shared<Budget>()) {
  RegisterOwnFunctions();
}

// Clearing through ClearEmitters gives this effect's particles back to a budget that other effects
// may still use.
TLuaParticleSystem::~TLuaParticleSystem() { ClearEmitters(); }

void TLuaParticleSystem::ClearEmitters() {
  m_emitters.clear();
  CountParticles();
}

// Adds only the difference since the last count, so effects sharing the budget do not overwrite
// each other: 100 counted before and 140 now adds 40.
void TLuaParticleSystem::CountParticles() {
  const int count = int(GetParticleCount());
  m_budget->particles += count - m_counted;
  m_counted = count;
}

// Takes this effect's share out of the old budget before adding it to the new one. Effects that
// shared the old budget stay with it.
void TLuaParticleSystem::ShareBudgetWith(TLuaParticleSystem& root) {
  if (m_budget == root.m_budget) return;
  m_budget->particles -= m_counted;
  m_budget = root.m_budget;
  m_budget->particles += m_counted;
  m_script.ShareMemoryWith(root.m_script);
}

void TLuaParticleSystem::BeginFrame() { m_budget->areaDrawn = 0.0; }

int TLuaParticleSystem::GetBudgetParticleCount() const { return m_budget->particles; }

void TLuaParticleSystem::RegisterOwnFunctions() {
  m_script.SetGlobalFunction("Emitter", [this](TScript& script) { return AddEmitter(script); });
}

// The emitters go before the functions they point to, and Emitter is registered again because the
// new script environment lacks it.
void TLuaParticleSystem::Reset() {
  ClearEmitters();
  m_functions.clear();
  m_loaded = false;
  m_script.Reset();
  RegisterOwnFunctions();
}

// A name registered twice keeps its place and takes the new function. Emitters already declared
// keep the default point and direction they found at that time.
void TLuaParticleSystem::RegisterFunction(const EngineString& name, TParticleFunction* function) {
  if (!function || name.IsEmpty()) return;
  auto it =
      std::find_if(m_functions.begin(), m_functions.end(), [&](const auto& f) { return f.first == name; });
  if (it != m_functions.end())
    it->second = function;
  else
    m_functions.emplace_back(name, function);
  m_script.SetGlobalPointer(name.c_str(), function);
}

// Compares the handle from the script with the registered pointers without ever following it; an
// unknown one gives null.
TParticleFunction* TLuaParticleSystem::FindFunction(void* handle) const {
  for (const auto& [name, function] : m_functions)
    if (function == handle) return function;
  return nullptr;
}

TParticleFunction* TLuaParticleSystem::FindFunctionByName(const char* name) const {
  for (const auto& [registered, function] : m_functions)
    if (registered == name) return function;
  return nullptr;
}

int TLuaParticleSystem::AddEmitter(TScript& script) {
  if (int(m_emitters.size()) >= kMaxEmitters) {
    script.SetError("Emitter: an effect has at most " + std::to_string(kMaxEmitters) + " emitters");
    return -1;
  }
  auto emitter = std::make_unique<TParticleEmitter>();
  // The point and direction the host feeds the effect, unless the script names others.
  emitter->at = FindFunctionByName("dLocus");
  emitter->up = FindFunctionByName("dUp");
  std::string error;
  const TLuaTable table = script.GetArgumentTable(1);
  if (!emitter->Configure(
          script.GetState(), table.IsValid() ? table.GetIndex() : 1,
          [this](void* handle) { return FindFunction(handle); }, error)) {
    script.SetError(error);
    return -1;
  }
  // Reached only after Configure succeeded, so a half-configured emitter never joins the effect.
  m_emitters.push_back(std::move(emitter));
  return 0;
}

// Clears first, so every failure below leaves an empty, unloaded effect. Registered functions
// survive; only Reset drops them.
bool TLuaParticleSystem::Load(const EngineString& scriptName) {
  ClearEmitters();
  m_loaded = false;
  if (scriptName.StartsWith("user:")) {
    EngineLog::Writef("particles: \"%s\" is not a file of the asset tree; the effect is empty",
                      scriptName.c_str());
    return false;
  }
  std::string source;
  if (!TFile::ReadWholeFile(scriptName, source)) {
    EngineLog::Writef("particles: cannot read the script \"%s\"; the effect is empty", scriptName.c_str());
    return false;
  }
  return LoadSource(scriptName, source);
}

bool TLuaParticleSystem::LoadSource(const EngineString& scriptName, const std::string& source) {
  ClearEmitters();
  m_loaded = false;
  // Each effect loaded has numbers of its own, so two fires side by side do not flicker
  // alike; the same run in the same order gives the same effects.
  static uint32_t loads = 0;
  // The load count is mixed in with an odd multiplier, so two loads of the same name get different
  // seeds until the counter wraps.
  m_random = TParticleEmitter::Random(NameSeed(scriptName) ^ (++loads * 0x9e3779b9u));
  m_script.SetName(scriptName);
  std::string error;
  if (!m_script.Run(source, error)) {
    // The script may have declared some emitters before it failed; they are dropped too.
    ClearEmitters();
    EngineLog::Write("particles: " + error + "; the effect is empty");
    return false;
  }
  m_loaded = true;
  return true;
}

void TLuaParticleSystem::Update(uint32_t ms) {
  const float dt = float(ms) / 1000.0f;
  CountParticles();
  // What is left for the whole budget, other effects' particles included.
  int budget = std::max(0, kMaxParticles - m_budget->particles);
  for (auto& emitter : m_emitters) {
    const int before = int(emitter->particles.size());
    // The limit passed is the emitter's total, so its present particles are added to the room
    // left. With room for 100 and 50 alive it may reach 150; ending at 120 leaves 30 for the next
    // emitter, and one that shrinks gives room back.
    emitter->Update(dt, m_random, m_spaceScale, budget + before);
    budget = std::max(0, budget - (int(emitter->particles.size()) - before));
  }
  CountParticles();
}

// A loaded script that declared no emitters is done at once.
bool TLuaParticleSystem::IsDone() const {
  if (!m_loaded) return false;
  for (const auto& emitter : m_emitters)
    if (!emitter->IsDone()) return false;
  return true;
}

size_t TLuaParticleSystem::GetParticleCount() const {
  size_t count = 0;
  for (const auto& emitter : m_emitters) count += emitter->particles.size();
  return count;
}

// NaN, zero, negative and extreme scales fall back to 1.
void TLuaParticleSystem::SetSpaceScale(float scale) {
  m_spaceScale = std::isfinite(scale) && scale > 1.0e-4f && scale < 1.0e4f ? scale : 1.0f;
}

void TLuaParticleSystem::Draw(const TVec3& offset, const TColor& colour, float alpha) {
  TRenderer* renderer = TRenderer::Get();
  if (!renderer || renderer->IsDiscarding()) return;
  SDL_Renderer* sdl = renderer->GetSDLRenderer();
  std::vector<SDL_Vertex>& vertices = m_buffers->vertices;
  std::vector<int>& indices = m_buffers->indices;
  // With a shared budget, starting a frame here would forget the area the other effects have
  // already drawn.
  if (m_budget.use_count() == 1) BeginFrame();
  // The software renderer pays for every pixel a particle covers: the effects of one budget
  // cover at most so many a frame, and the particles past that are left out.
  bool full = false;
  for (const auto& emitter : m_emitters) {
    if (full) break;
    if (emitter->particles.empty() || !emitter->texture) continue;
    TTexture& texture = *emitter->texture;
    SDL_Texture* drawable = texture.GetSDLTexture(sdl);
    if (!drawable) continue;

    const float tw = float(texture.GetWidth()), th = float(texture.GetHeight());
    const TRect& cell = emitter->cell;
    // Turns the cell from pixels into fractions of the texture: 32 to 64 of 128 becomes 0.25 to
    // 0.5.
    const float u0 = float(cell.left) / tw, v0 = float(cell.top) / th;
    const float u1 = float(cell.right) / tw, v1 = float(cell.bottom) / th;
    const float halfW = float(cell.Width()) * 0.5f, halfH = float(cell.Height()) * 0.5f;
    // Particles of a following emitter are shifted by its present point at draw time, so they all
    // move along with it.
    const TVec2 origin = emitter->follow ? emitter->GetPoint() : TVec2();
    const bool turns = emitter->rotation.low != 0.0f || emitter->rotation.high != 0.0f ||
                       emitter->spin.low != 0.0f || emitter->spin.high != 0.0f;

    const float width = float(renderer->GetLogicalWidth()), height = float(renderer->GetLogicalHeight());
    vertices.clear();
    indices.clear();
    for (const TParticleEmitter::Particle& p : emitter->particles) {
      const float t = std::min(1.0f, p.age / p.life);
      TColor c = ColourAt(emitter->colours, t) * colour;
      c.a *= CurveAt(emitter->alphas, t) * alpha;
      const Uint8 a = Channel(c.a);
      if (a == 0) continue;
      const float s = CurveAt(emitter->scales, t) * p.size;
      if (s <= 0.0f) continue;
      const float cx = p.x + origin.x + offset.x, cy = p.y + origin.y + offset.y;
      float ax = halfW * s, ay = 0.0f, bx = 0.0f, by = halfH * s;  // the quad's half axes
      // At 90 degrees a 32 x 16 cell at scale 1 has the half axes (0, 16) and (-8, 0), so it
      // reaches 8 sideways and 16 up and down.
      if (turns) {
        const float r = p.rotation * (kPi / 180.0f);
        const float cs = std::cos(r), sn = std::sin(r);
        ax = halfW * s * cs, ay = halfW * s * sn;
        bx = -halfH * s * sn, by = halfH * s * cs;
      }
      // Off the screen it is not drawn; reaching over the edge it is cut to it.
      const float reachX = std::fabs(ax) + std::fabs(bx), reachY = std::fabs(ay) + std::fabs(by);
      // Has to come before the screen test: comparisons with NaN are false, so such a particle
      // would pass as visible and spoil the area sum.
      if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(reachX) || !std::isfinite(reachY))
        continue;
      if (cx + reachX <= 0.0f || cx - reachX >= width || cy + reachY <= 0.0f || cy - reachY >= height)
        continue;
      // The area of the bounding box within the screen, which for a turned quad is more than the
      // quad itself. A centre at x = 5 reaching 10 counts 15 wide, from 0 to 15.
      const double area = (double(std::min(cx + reachX, width)) - double(std::max(cx - reachX, 0.0f))) *
                          (double(std::min(cy + reachY, height)) - double(std::max(cy - reachY, 0.0f)));
      if (m_budget->areaDrawn + area > kMaxAreaDrawn) {
        full = true;
        if (!m_budget->areaSaid)
          EngineLog::Writef(
              "particles: %s: the effect (with the effects it started) covers more than %.0f pixels with "
              "particles in one frame; the rest is left out",
              m_script.GetName().c_str(), kMaxAreaDrawn);
        m_budget->areaSaid = true;
        // Leaves only the particle loop: what this emitter has gathered is still submitted below,
        // and the outer loop then stops at the next emitter.
        break;
      }
      m_budget->areaDrawn += area;
      const SDL_Color tint{Channel(c.r), Channel(c.g), Channel(c.b), a};
      // The corners go round the quad in order, as AddClipped and the two triangles below need.
      const SDL_Vertex quad[4] = {
          SDL_Vertex{SDL_FPoint{cx - ax - bx, cy - ay - by}, tint, SDL_FPoint{u0, v0}},
          SDL_Vertex{SDL_FPoint{cx + ax - bx, cy + ay - by}, tint, SDL_FPoint{u1, v0}},
          SDL_Vertex{SDL_FPoint{cx + ax + bx, cy + ay + by}, tint, SDL_FPoint{u1, v1}},
          SDL_Vertex{SDL_FPoint{cx - ax + bx, cy - ay + by}, tint, SDL_FPoint{u0, v1}}};
      if (cx - reachX < 0.0f || cx + reachX > width || cy - reachY < 0.0f || cy + reachY > height) {
        AddClipped(quad, 4, width, height, vertices, indices);
        continue;
      }
      const int base = int(vertices.size());
      vertices.insert(vertices.end(), quad, quad + 4);
      for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    if (indices.empty()) continue;

    // The vertex colours carry tint and alpha; the texture's own modulation stays neutral.
    // Particles are drawn at any size; sampled smoothly where the renderer can.
    TDrawItem item;
    item.texture = &texture;
    item.drawable = drawable;
    item.blend = emitter->additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    item.scaleMode = int8_t(SDL_ScaleModeLinear);
    renderer->SubmitGeometry(item, vertices.data(), int(vertices.size()), indices.data(),
                             int(indices.size()));
  }
}
