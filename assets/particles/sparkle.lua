-- A burst of golden twinkles over a finished or chosen puzzle piece. It ends by itself
-- (after about 1.3 s), so whoever shows it can tell when it is over. The wave of light
-- is a child effect (sparkleRing.lua), drawn over the piece.
local page = "particles/particlePage.png"
local glow, spark, mote = {0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 32, 32}

-- The flash at the heart of the burst.
Emitter {
  texture = page, cell = glow,
  burst = 1, duration = 0, life = 0.5,
  colour = {1, 0.92, 0.7}, alpha = {1, 0.6, 0}, scale = {1.0, 2.2},
}

-- Twinkles flung outwards, slowing, turning, cooling from white to amber.
Emitter {
  texture = page, cell = spark,
  burst = 22, duration = 0, life = {0.7, 1.2},
  speed = {130, 330}, drag = 2.8, gravity = {0, 40},
  rotation = {0, 45}, spin = {-140, 140},
  colour = {{1, 1, 0.9}, {1, 0.85, 0.4}, {1, 0.55, 0.15}},
  alpha = {1, 1, 0}, scale = {0.2, 0.55, 0.05}, scaleFactor = {0.6, 1.3},
}

-- Glitter that lingers where the piece is.
Emitter {
  texture = page, cell = mote,
  burst = 36, duration = 0, life = {0.5, 1.3},
  spread = 30, speed = {10, 60}, drag = 1.5,
  colour = {1, 0.95, 0.75}, alpha = {0, 1, 0}, scale = {0.25, 0.45},
}

CreateFx { x = 0, y = 0, layer = 1, spec = "sparkleRing.lua" }
