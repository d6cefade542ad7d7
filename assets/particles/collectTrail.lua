-- The golden trail a found item leaves as it flies to its place in the list. The effect
-- never ends by itself: the flight takes it away when it arrives.
local page = "particles/particlePage.png"
local glow, star, mote = {0, 0, 64, 64}, {32, 64, 32, 32}, {0, 64, 32, 32}

-- The bright head, moving with the item.
Emitter {
  texture = page, cell = glow, follow = true,
  rate = 40, life = 0.15,
  colour = {1, 0.9, 0.6}, alpha = {0.9, 0}, scale = {0.8, 0.65},
}

-- The trail of light it leaves behind.
Emitter {
  texture = page, cell = glow,
  rate = 150, life = {0.35, 0.7}, spread = 4, speed = {4, 18},
  colour = {{1, 0.9, 0.55}, {1, 0.6, 0.2}}, alpha = {0.55, 0}, scale = {0.42, 0.06},
}

-- Stars shed along the way, drifting down.
Emitter {
  texture = page, cell = star,
  rate = 20, life = {0.5, 0.9}, spread = 6, speed = {15, 55}, gravity = {0, 70},
  rotation = {0, 90}, spin = {-200, 200},
  colour = {1, 0.95, 0.75}, alpha = {1, 0}, scale = {0.55, 0.15},
}

-- Fine glitter.
Emitter {
  texture = page, cell = mote,
  rate = 45, life = {0.4, 0.8}, spread = 8, speed = {5, 25},
  colour = {1, 1, 0.85}, alpha = {0.9, 0}, scale = {0.2, 0.05},
}
