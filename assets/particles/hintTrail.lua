-- The hint's trail: a cool blue-white light that flies to something useful and circles
-- it. It never ends by itself; the hint hides it.
local page = "particles/particlePage.png"
local glow, spark, mote = {0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 32, 32}

-- The head.
Emitter {
  texture = page, cell = glow, follow = true,
  rate = 40, life = 0.16,
  colour = {0.7, 0.9, 1}, alpha = {0.95, 0}, scale = {1.0, 0.8},
}
Emitter {
  texture = page, cell = spark, follow = true,
  rate = 6, life = 0.5, rotation = {0, 90}, spin = {-60, 60},
  colour = {0.9, 0.97, 1}, alpha = {0, 0.9, 0}, scale = {0.5, 0.7},
}

-- The tail, fading from pale blue to violet.
Emitter {
  texture = page, cell = glow,
  rate = 170, life = {0.5, 0.9}, spread = 4, speed = {3, 15},
  colour = {{0.75, 0.92, 1}, {0.45, 0.55, 1}, {0.5, 0.3, 0.9}}, alpha = {0.5, 0.3, 0},
  scale = {0.45, 0.3, 0.05},
}

-- Motes that float up out of it.
Emitter {
  texture = page, cell = mote,
  rate = 30, life = {0.6, 1.2}, spread = 7, speed = {10, 30}, gravity = {0, -25},
  colour = {0.85, 0.95, 1}, alpha = {1, 0}, scale = {0.3, 0.1},
}
