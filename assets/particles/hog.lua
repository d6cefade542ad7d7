-- The casual-mode glow over a way into a close-up that holds items of the list: warmer,
-- busier twinkles than hint_twinkle.lua, so the player sees there is something to find.
local page = "particles/particlePage.png"

Emitter {
  texture = page, cell = {0, 0, 64, 64},
  rate = 4, life = {1.2, 1.8}, spread = {40, 30},
  colour = {1, 0.8, 0.4}, alpha = {0, 0.45, 0}, scale = {0.9, 1.5},
}
Emitter {
  texture = page, cell = {64, 0, 64, 64},
  rate = 10, life = {0.7, 1.2}, spread = {55, 40},
  rotation = {0, 45}, spin = {-60, 60},
  colour = {{1, 1, 0.85}, {1, 0.75, 0.3}}, alpha = {0, 1, 0}, scale = {0.05, 0.5, 0.05},
}
Emitter {
  texture = page, cell = {0, 64, 32, 32},
  rate = 14, life = {1.0, 1.6}, spread = {50, 35}, speed = {4, 12}, gravity = {0, -12},
  colour = {1, 0.9, 0.6}, alpha = {0, 0.8, 0}, scale = {0.25, 0.1},
}
