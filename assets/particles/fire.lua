-- A small open fire: a warm light, flames that rise and cool from yellow to deep red,
-- sparks, and a little smoke drawn over it. The scene's "PAR-fire" plays it.
local page = "particles/particlePage.png"
local glow, puff, mote = {0, 0, 64, 64}, {192, 0, 64, 64}, {0, 64, 32, 32}

-- The light the fire throws around it.
Emitter {
  texture = page, cell = glow,
  rate = 3, life = {0.6, 1.0}, offset = {0, -16}, spread = {6, 2},
  colour = {1, 0.5, 0.18}, alpha = {0, 0.34, 0}, scale = {2.0, 2.4},
}

-- The flames: wide and hot at the base, narrowing and cooling as they rise. Each is
-- faint; where many overlap the light adds up to yellow.
Emitter {
  texture = page, cell = glow,
  rate = 80, life = {0.45, 0.8}, spread = {13, 2},
  speed = {70, 125}, cone = 12, gravity = {0, -120}, drag = 1.2,
  colour = {{1, 0.8, 0.35}, {1, 0.42, 0.07}, {0.75, 0.13, 0.02}, {0.3, 0.03, 0.01}},
  alpha = {0, 0.42, 0.3, 0}, scale = {0.6, 0.4, 0.14}, scaleFactor = {0.75, 1.2},
}

-- The hot heart at the base of the flames.
Emitter {
  texture = page, cell = glow,
  rate = 30, life = {0.25, 0.4}, offset = {0, -4}, spread = {7, 1}, speed = {15, 30}, cone = 10,
  colour = {1, 0.92, 0.6}, alpha = {0, 0.5, 0}, scale = {0.45, 0.3},
}

-- Sparks that fly up and go out.
Emitter {
  texture = page, cell = mote,
  rate = 8, life = {1.0, 1.8}, spread = {10, 2}, speed = {50, 120}, cone = 50,
  gravity = {0, -25}, drag = 0.6,
  colour = {{1, 0.85, 0.45}, {1, 0.4, 0.1}}, alpha = {1, 1, 0}, scale = {0.35, 0.12},
}

-- Smoke, drawn normally so that it darkens what lies behind it.
Emitter {
  texture = page, cell = puff, blend = "normal",
  rate = 4, life = {1.8, 2.6}, offset = {0, -70}, spread = {10, 3},
  speed = {22, 38}, cone = 24, velocity = {7, 0}, rotation = {0, 360}, spin = {-25, 25},
  colour = {0.3, 0.28, 0.27}, alpha = {0, 0.26, 0.19, 0}, scale = {0.3, 0.8, 1.3},
}
