/*
 * Reads an emitter's Lua table into range-checked fields and then simulates its particles step by
 * step. Configure works through FieldReader, whose readers share one error string and stop at the
 * first field refused; fields read before that keep their new values. Update finds the emission
 * point, moves the living particles, works out how many births the step owes and hands them to
 * Emit, which spreads them over the step. Between steps the emitter carries its time, the unpaid
 * fraction of a particle, whether the burst has gone off, and the last point.
 */
#include "engine/TParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <lua.hpp>

#include "engine/TParticleFunction.h"
#include "engine/TTexture.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMaxCoordinate = 1.0e6f;
constexpr size_t kMaxCurveKeys = 16;

// The keys Configure accepts. A field that gets a reader must be listed here too, or the table is
// refused before that reader runs.
const char* const kFields[] = {
    "texture", "cell",     "blend",  "rate",   "burst", "delay",     "duration", "max",         "life",
    "at",      "up",       "offset", "spread", "speed", "direction", "cone",     "velocity",    "gravity",
    "drag",    "rotation", "spin",   "colour", "color", "alpha",     "scale",    "scaleFactor", "follow"};

// Reads the fields of one emitter table; each reader leaves a missing field unchanged and
// fails with a message naming a field of the wrong kind.
class FieldReader {
 public:
  // The table index must be absolute: Push uses it after pushing the key, when an index of -1
  // would mean the key itself.
  FieldReader(lua_State* L, int table, std::string& error) : m_lua(L), m_table(table), m_error(error) {}

  // Returns false whatever the message, so a reader can record the error and fail in one
  // expression.
  bool Fail(const char* key, const char* what) {
    m_error = std::string("Emitter: \"") + key + "\" " + what;
    return false;
  }
  // Pushes the field; false (nothing pushed) when it is missing.
  bool Push(const char* key) {
    lua_pushstring(m_lua, key);
    lua_rawget(m_lua, m_table);
    // lua_rawget has replaced the key with the value, so one pop restores the stack. After true,
    // the caller owes that pop.
    if (!lua_isnil(m_lua, -1)) return true;
    lua_pop(m_lua, 1);
    return false;
  }
  // The finite number at the stack index, within [low, high].
  bool ValueAt(int index, const char* key, float low, float high, float& out) {
    // The exact type is tested because Lua's own number check would also take a string such as
    // "5".
    if (lua_type(m_lua, index) != LUA_TNUMBER) return Fail(key, "must be a number");
    const double v = lua_tonumber(m_lua, index);
    // NaN compares false with both bounds, so only the isfinite test stops it.
    if (!std::isfinite(v) || v < low || v > high) {
      m_error = std::string("Emitter: \"") + key + "\" must lie between " + Text(low) + " and " + Text(high);
      return false;
    }
    out = static_cast<float>(v);
    return true;
  }
  // Element i of the table at the stack top, as a number.
  bool Element(int i, const char* key, float low, float high, float& out) {
    lua_rawgeti(m_lua, -1, i);
    const bool ok = ValueAt(-1, key, low, high, out);
    lua_pop(m_lua, 1);
    return ok;
  }
  // Measures whatever is on the stack top, so it may be called only while the table in question
  // lies there.
  int Length() { return static_cast<int>(lua_objlen(m_lua, -1)); }

  bool Number(const char* key, float low, float high, float& out) {
    if (!Push(key)) return true;
    const bool ok = ValueAt(-1, key, low, high, out);
    lua_pop(m_lua, 1);
    return ok;
  }
  // Reads through a float and drops the fraction: 2.9 gives 2. The limits used here stay at 100000
  // or below, where a float holds whole numbers exactly.
  bool Integer(const char* key, int low, int high, int& out) {
    if (!Push(key)) return true;
    float v = 0.0f;
    const bool ok = ValueAt(-1, key, float(low), float(high), v);
    lua_pop(m_lua, 1);
    if (ok) out = static_cast<int>(v);
    return ok;
  }
  bool Bool(const char* key, bool& out) {
    if (!Push(key)) return true;
    const bool ok = lua_isboolean(m_lua, -1);
    if (ok) out = lua_toboolean(m_lua, -1) != 0;
    lua_pop(m_lua, 1);
    return ok || Fail(key, "must be true or false");
  }
  bool String(const char* key, std::string& out) {
    if (!Push(key)) return true;
    const bool ok = lua_type(m_lua, -1) == LUA_TSTRING;
    if (ok) {
      size_t length = 0;
      const char* text = lua_tolstring(m_lua, -1, &length);
      out.assign(text, length);
    }
    lua_pop(m_lua, 1);
    return ok || Fail(key, "must be a string");
  }
  // A number (low = high) or {low, high}.
  bool RangeOf(const char* key, float low, float high, TParticleEmitter::Range& out) {
    if (!Push(key)) return true;
    bool ok = true;
    if (lua_type(m_lua, -1) == LUA_TNUMBER) {
      ok = ValueAt(-1, key, low, high, out.low);
      out.high = out.low;
    } else if (lua_istable(m_lua, -1) && (Length() == 1 || Length() == 2)) {
      // A single entry serves as both ends. The two are not sorted: {10, 2} passes, and
      // Random::Pick then draws values above 2 and up to 10.
      ok = Element(1, key, low, high, out.low);
      out.high = out.low;
      if (ok && Length() == 2) ok = Element(2, key, low, high, out.high);
    } else {
      ok = Fail(key, "must be a number or {low, high}");
    }
    lua_pop(m_lua, 1);
    return ok;
  }
  bool Vector(const char* key, float limit, TVec2& out) {
    if (!Push(key)) return true;
    bool ok = lua_istable(m_lua, -1) && Length() == 2;
    if (!ok)
      Fail(key, "must be {x, y}");
    else
      ok = Element(1, key, -limit, limit, out.x) && Element(2, key, -limit, limit, out.y);
    lua_pop(m_lua, 1);
    return ok;
  }
  // A number or a list of up to 16 numbers.
  bool Curve(const char* key, float low, float high, std::vector<float>& out) {
    if (!Push(key)) return true;
    bool ok = true;
    // Keys gather in a local list, so a bad element leaves the curve in out as it was. At least
    // one key is required, so a curve that is read is not empty.
    std::vector<float> keys;
    if (lua_type(m_lua, -1) == LUA_TNUMBER) {
      keys.resize(1);
      ok = ValueAt(-1, key, low, high, keys[0]);
    } else if (lua_istable(m_lua, -1) && Length() >= 1 && size_t(Length()) <= kMaxCurveKeys) {
      keys.resize(size_t(Length()));
      for (int i = 1; ok && i <= Length(); ++i) ok = Element(i, key, low, high, keys[size_t(i - 1)]);
    } else {
      ok = Fail(key, "must be a number or a list of 1 to 16 numbers");
    }
    lua_pop(m_lua, 1);
    if (ok) out = keys;
    return ok;
  }
  // {r, g, b[, a]}, or a list of up to 16 of them.
  bool Colours(const char* key, std::vector<TColor>& out) {
    if (!Push(key)) return true;
    std::vector<TColor> keys;
    bool ok = lua_istable(m_lua, -1) && Length() >= 1;
    if (!ok) {
      Fail(key, "must be {r, g, b, a} or a list of them");
    } else {
      // The first element decides the form: {1, 0.5, 0} starts with a number and is one colour,
      // {{1, 0, 0}, {0, 0, 1}} is a list of two.
      lua_rawgeti(m_lua, -1, 1);
      const bool single = lua_type(m_lua, -1) == LUA_TNUMBER;
      lua_pop(m_lua, 1);
      if (single) {
        keys.emplace_back();
        ok = OneColour(key, keys.back());
      } else if (size_t(Length()) > kMaxCurveKeys) {
        ok = Fail(key, "may hold at most 16 colours");
      } else {
        const int count = Length();
        for (int i = 1; ok && i <= count; ++i) {
          // The inner table becomes the stack top, where OneColour's calls to Length and Element
          // look for it.
          lua_rawgeti(m_lua, -1, i);
          keys.emplace_back();
          ok = lua_istable(m_lua, -1) ? OneColour(key, keys.back())
                                      : Fail(key, "must be a list of {r, g, b, a}");
          lua_pop(m_lua, 1);
        }
      }
    }
    lua_pop(m_lua, 1);
    if (ok) out = keys;
    return ok;
  }
  // A registered particle function, or a fixed {x, y}.
  bool Point(const char* key, const TParticleEmitter::FunctionLookup& lookup, TParticleFunction*& function,
             TVec2& fixed) {
    if (!Push(key)) return true;
    bool ok = true;
    // The script's handle is a light userdata, used only as a key for the lookup. The fixed point
    // keeps its value here, and Update falls back on it when the function yields nothing.
    if (lua_type(m_lua, -1) == LUA_TLIGHTUSERDATA) {
      TParticleFunction* found = lookup ? lookup(lua_touserdata(m_lua, -1)) : nullptr;
      ok = found && found->OutputCount() >= 2;
      if (ok)
        function = found;
      else
        Fail(key, "names no particle function of two values");
    } else if (lua_istable(m_lua, -1) && Length() == 2) {
      ok = Element(1, key, -kMaxCoordinate, kMaxCoordinate, fixed.x) &&
           Element(2, key, -kMaxCoordinate, kMaxCoordinate, fixed.y);
      // Update prefers a function whenever one is set, so a fixed point has to clear it.
      if (ok) function = nullptr;
    } else {
      ok = Fail(key, "must be a particle function (such as dLocus) or {x, y}");
    }
    lua_pop(m_lua, 1);
    return ok;
  }

 private:
  static std::string Text(float v) {
    char buffer[32];
    // %g keeps the limits short: 0.001 stays "0.001" and a million reads "1e+06".
    std::snprintf(buffer, sizeof buffer, "%g", double(v));
    return buffer;
  }
  bool OneColour(const char* key, TColor& out) {
    const int count = Length();
    if (count != 3 && count != 4) return Fail(key, "colours are {r, g, b} or {r, g, b, a}");
    // Three components mean an opaque colour; a fourth overwrites this.
    out.a = 1.0f;
    return Element(1, key, 0.0f, 1.0f, out.r) && Element(2, key, 0.0f, 1.0f, out.g) &&
           Element(3, key, 0.0f, 1.0f, out.b) && (count == 3 || Element(4, key, 0.0f, 1.0f, out.a));
  }

  lua_State* m_lua;
  int m_table;
  std::string& m_error;
};

bool IsKnownField(const char* name) {
  for (const char* field : kFields)
    if (std::strcmp(field, name) == 0) return true;
  return false;
}

}  // namespace

// The state cannot become 0, where xorshift would stick: the constructor turns a seed of 0 into 1,
// and the three steps map no other value to 0. The top 24 bits divided by 2^24 fit a float
// exactly, so the largest result is 16777215/16777216 and does not round up to 1.
float TParticleEmitter::Random::Next() {
  // xorshift32: small, quick, and the same on every machine.
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  return static_cast<float>(m_state >> 8) * (1.0f / 16777216.0f);
}

// The table index must be absolute, since values are pushed above it. Keys are checked first, then
// the texture name and blend, then the plain fields, and last "spread" and "cell", whose readings
// depend on the value's type or on the loaded picture.
bool TParticleEmitter::Configure(lua_State* L, int table, const FunctionLookup& lookup, std::string& error) {
  if (!lua_istable(L, table)) {
    error = "Emitter takes a table: Emitter{ texture = ..., ... }";
    return false;
  }
  // Misspelt fields would pass unnoticed; every key must be one of the format's.
  lua_pushnil(L);
  while (lua_next(L, table) != 0) {
    // Only the value is popped; lua_next needs the key to find the next one. The type test comes
    // before lua_tostring, which would turn a numeric key into a string in place and upset the
    // walk.
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TSTRING || !IsKnownField(lua_tostring(L, -1))) {
      error = lua_type(L, -1) == LUA_TSTRING
                  ? std::string("Emitter: unknown field \"") + lua_tostring(L, -1) + "\""
                  : std::string("Emitter: fields are named, not numbered");
      // Leaving the loop early means the key is still on the stack; at a normal end lua_next has
      // removed it.
      lua_pop(L, 1);
      return false;
    }
  }

  FieldReader read(L, table, error);
  std::string textureName;
  if (!read.String("texture", textureName)) return false;
  // A missing texture leaves the name empty, so it fails here just like an empty one.
  if (textureName.empty()) return read.Fail("texture", "must name a picture");
  if (textureName.compare(0, 5, "user:") == 0)
    return read.Fail("texture", "must be a picture of the asset tree");

  std::string blend = "additive";
  if (!read.String("blend", blend)) return false;
  if (blend == "additive" || blend == "kBlendAdditiveAlpha")
    additive = true;
  else if (blend == "normal")
    additive = false;
  else
    return read.Fail("blend", "must be \"additive\" or \"normal\"");

  const float big = kMaxCoordinate;
  // The && chain stops at the first refused field, so the message names that one. A given duration
  // must be 0 or more; leaving it out keeps the negative default that emits without end. If both
  // "colour" and "color" are given, the second is read last and wins.
  bool ok =
      read.Number("rate", 0.0f, 1.0e6f, rate) && read.Integer("burst", 0, kMaxBurst, burst) &&
      read.Number("delay", 0.0f, 1.0e6f, delay) && read.Number("duration", 0.0f, 1.0e6f, duration) &&
      read.Integer("max", 0, kMaxParticles, maxParticles) && read.RangeOf("life", 0.001f, 3600.0f, life) &&
      read.Point("at", lookup, at, atPoint) && read.Point("up", lookup, up, upDirection) &&
      read.Vector("offset", big, offset) && read.RangeOf("speed", -big, big, speed) &&
      read.Number("direction", -36000.0f, 36000.0f, direction) && read.Number("cone", 0.0f, 360.0f, cone) &&
      read.Vector("velocity", big, velocity) && read.Vector("gravity", big, gravity) &&
      read.Number("drag", 0.0f, 1000.0f, drag) && read.RangeOf("rotation", -36000.0f, 36000.0f, rotation) &&
      read.RangeOf("spin", -36000.0f, 36000.0f, spin) && read.Curve("alpha", 0.0f, 1.0f, alphas) &&
      read.Curve("scale", 0.0f, 1000.0f, scales) && read.RangeOf("scaleFactor", 0.0f, 1000.0f, scaleFactor) &&
      read.Bool("follow", follow) && read.Colours("colour", colours) && read.Colours("color", colours);
  if (!ok) return false;

  // "spread": a radius (a disc) or {x, y} (half the sides of a box).
  if (read.Push("spread")) {
    // The value is pushed only to learn its type; Number or Vector then fetches it again. Emit
    // uses the box only while the radius is 0.
    const bool disc = lua_type(L, -1) == LUA_TNUMBER;
    lua_pop(L, 1);
    if (disc ? !read.Number("spread", 0.0f, big, spreadRadius) : !read.Vector("spread", big, spreadBox))
      return false;
  }

  // The picture is loaded before "cell" is read because the cell is checked against its size.
  texture = TTexture::Load(textureName);
  if (read.Push("cell")) {
    bool cellOk = lua_istable(L, -1) && read.Length() == 4;
    float v[4] = {0, 0, 0, 0};
    for (int i = 0; cellOk && i < 4; ++i) cellOk = read.Element(i + 1, "cell", 0.0f, 65536.0f, v[i]);
    lua_pop(L, 1);
    // A bad element has already left its own message through Element; the general one is for a
    // value of the wrong shape.
    if (!cellOk) return error.empty() ? read.Fail("cell", "must be {x, y, width, height}") : false;
    // The script gives a size, the rectangle holds edges: {32, 0, 16, 16} becomes left 32, top 0,
    // right 48, bottom 16. Fractions are dropped, so a width of 0.5 becomes 0 and is refused
    // below. Element has already kept x and y from being negative, so only the far edges need a
    // test against the picture.
    cell = TRect(int(v[0]), int(v[1]), int(v[0]) + int(v[2]), int(v[1]) + int(v[3]));
    if (cell.Width() <= 0 || cell.Height() <= 0 || cell.right > texture->GetWidth() ||
        cell.bottom > texture->GetHeight())
      return read.Fail("cell", "must lie inside the picture and have a size");
  } else {
    cell = TRect(0, 0, texture->GetWidth(), texture->GetHeight());
  }
  return true;
}

TVec2 TParticleEmitter::GetPoint() const { return currentPoint; }

// A negative duration does not finish. The burst is tested as well because time alone can be too
// early: with delay 0, duration 0 and a burst of 20, the time condition already holds before the
// first Update has released anything.
bool TParticleEmitter::IsFinished() const {
  return duration >= 0.0f && time >= double(delay) + double(duration) && (burstDone || burst == 0);
}

void TParticleEmitter::Update(float dt, Random& random, float spaceScale, int particleBudget) {
  // Point and direction of this step.
  TVec2 point = atPoint;
  TVec2 upVector = upDirection;
  TParticleEvalStack stack;
  // Both functions share one stack, so it is cleared before each. If a function gives fewer than
  // two values, the fixed point or direction stays in use.
  if (at && (stack.Clear(), at->Evaluate(stack)) && stack.GetSize() >= 2)
    point = TVec2(stack.Get(0), stack.Get(1));
  if (up && (stack.Clear(), up->Evaluate(stack)) && stack.GetSize() >= 2)
    upVector = TVec2(stack.Get(0), stack.Get(1));
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) point = TVec2();
  const float upLength = std::sqrt(upVector.x * upVector.x + upVector.y * upVector.y);
  // Emit needs a direction of length 1. One too short or not finite is replaced by straight up on
  // the screen, where y grows downwards.
  upVector =
      upLength > 1.0e-6f && std::isfinite(upLength) ? upVector * (1.0f / upLength) : TVec2(0.0f, -1.0f);
  currentPoint = point;
  // On the first step both ends of the path coincide, so no particles are strewn from a point the
  // emitter was never at.
  if (!hasLastPoint) lastPoint = point;

  // The particles there are move first; those emitted now are aged by their share of dt.
  const float gx = gravity.x * spaceScale, gy = gravity.y * spaceScale;
  // Share of the speed left after this step: drag 2 over 0.1 s keeps 0.8. Stopping at 0 keeps a
  // long step from reversing the motion.
  const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
  size_t alive = 0;
  // Survivors are packed towards the front in their old order. alive is at most i, so no particle
  // is overwritten before it has been read.
  for (size_t i = 0; i < particles.size(); ++i) {
    Particle p = particles[i];
    p.age += dt;
    if (p.age >= p.life) continue;
    p.vx = (p.vx + gx * dt) * keep;
    p.vy = (p.vy + gy * dt) * keep;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.rotation += p.spin * dt;
    particles[alive++] = p;
  }
  particles.resize(alive);

  const double start = time;
  time += dt;
  // The budget is what the emitter may hold after the step, those alive included.
  const int room = std::max(0, std::min(maxParticles, particleBudget) - int(particles.size()));
  int owed = 0;
  // The burst goes off once, in the first step whose end reaches the delay, whatever the rate or
  // duration.
  if (!burstDone && time >= delay) {
    burstDone = true;
    owed = burst;
  }
  const double end = duration < 0.0f ? std::numeric_limits<double>::infinity() : double(delay) + duration;
  // The part of this step that lies between delay and end. With delay 0.5 and a step from 0.25 to
  // 0.75, active is 0.25; a rate of 10 then owes 2.5, so two are born now and 0.5 waits in
  // pending.
  const double active = std::min(time, end) - std::max(start, double(delay));
  if (active > 0.0 && rate > 0.0f) {
    pending += rate * active;
    const double whole = std::floor(pending);
    pending -= whole;
    // Capped while still a double, since converting a value beyond the range of int is undefined.
    owed += int(std::min(whole, double(kMaxParticles)));
  }
  // Births that find no room are dropped, not put off: pending has already given them up.
  Emit(std::min(owed, room), lastPoint, point, upVector, dt, random, spaceScale);
  lastPoint = point;
  hasLastPoint = true;
}

void TParticleEmitter::Emit(int count, const TVec2& from, const TVec2& to, const TVec2& upVector, float dt,
                            Random& random, float spaceScale) {
  const float gx = gravity.x * spaceScale, gy = gravity.y * spaceScale;
  for (int k = 0; k < count; ++k) {
    // Births are spaced evenly through the step: four get the shares 0.25, 0.5, 0.75 and 1, the
    // last at the current point with age 0.
    const float share = float(k + 1) / float(count);
    const TVec2 base = from + (to - from) * share;
    float sx = 0.0f, sy = 0.0f;
    if (spreadRadius > 0.0f) {
      // The square root spreads points evenly over the disc's area: a quarter of the draws fall
      // within half the radius, which is a quarter of the area. Without it they would crowd the
      // centre. Disc and box both take two draws, so the draws that follow keep their place in the
      // sequence.
      const float r = spreadRadius * std::sqrt(random.Next());
      const float a = 2.0f * kPi * random.Next();
      sx = r * std::cos(a);
      sy = r * std::sin(a);
    } else {
      sx = spreadBox.x * (2.0f * random.Next() - 1.0f);
      sy = spreadBox.y * (2.0f * random.Next() - 1.0f);
    }
    // Clockwise on screen (y grows downwards) from the up direction.
    const float turn = (direction + (random.Next() - 0.5f) * cone) * (kPi / 180.0f);
    const float c = std::cos(turn), s = std::sin(turn);
    // With up (0, -1) and a turn of 90 degrees this gives (1, 0), to the right.
    const float dx = upVector.x * c - upVector.y * s, dy = upVector.x * s + upVector.y * c;
    const float v = random.Pick(speed) * spaceScale;

    Particle p;
    // A following particle is stored relative to the emitter, so the emission point is left out
    // here.
    p.x = (offset.x + sx) * spaceScale + (follow ? 0.0f : base.x);
    p.y = (offset.y + sy) * spaceScale + (follow ? 0.0f : base.y);
    p.vx = dx * v + velocity.x * spaceScale;
    p.vy = dy * v + velocity.y * spaceScale;
    p.life = random.Pick(life);
    p.rotation = random.Pick(rotation);
    p.spin = random.Pick(spin);
    // Lengths and speeds take spaceScale; angles and times do not.
    p.size = random.Pick(scaleFactor) * spaceScale;
    // Born at its share of the step: moved on by the part of the step after its birth.
    const float age = (1.0f - share) * dt;
    p.age = age;
    // Position comes before velocity because the formula needs the velocity at birth. Drag starts
    // with the particle's next Update.
    p.x += p.vx * age + 0.5f * gx * age * age;
    p.y += p.vy * age + 0.5f * gy * age * age;
    p.vx += gx * age;
    p.vy += gy * age;
    p.rotation += p.spin * age;
    // A life shorter than the rest of the step is already over, so the particle is not stored.
    if (p.age < p.life) particles.push_back(p);
  }
}
