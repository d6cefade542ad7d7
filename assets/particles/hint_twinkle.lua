-- The casual-mode glow over a way into a close-up whose items are not on the list: a few
-- slow twinkles over the entrance. It plays for as long as it is shown.
local page = "particles/particlePage.png"

Emitter {
  texture = page, cell = {0, 0, 64, 64},
  rate = 3, life = {1.4, 2.0}, spread = {40, 30},
  colour = {0.75, 0.85, 1}, alpha = {0, 0.35, 0}, scale = {0.8, 1.3},
}
Emitter {
  texture = page, cell = {64, 0, 64, 64},
  rate = 5, life = {0.9, 1.4}, spread = {55, 40},
  rotation = {0, 45}, spin = {-40, 40},
  colour = {0.9, 0.95, 1}, alpha = {0, 0.9, 0}, scale = {0.05, 0.45, 0.05},
}
