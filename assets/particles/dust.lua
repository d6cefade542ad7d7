-- Dust drifting in the study's light beam (the scene's "PAR-dust"): small soft specks that
-- catch the light, drift up and down slowly and fade in and out, over a faint haze. It
-- plays for as long as the scene shows it.
local page = "particles/particlePage.png"

-- The haze of the beam.
Emitter {
  texture = page, cell = {0, 0, 64, 64},
  rate = 0.35, burst = 2, life = {5, 7}, spread = {40, 80},
  colour = {1, 0.9, 0.7}, alpha = {0, 0.11, 0}, scale = {2.3, 2.8},
}

-- The motes.
Emitter {
  texture = page, cell = {0, 64, 32, 32},
  rate = 9, burst = 30, life = {4, 7}, spread = {70, 110},
  speed = {3, 10}, gravity = {0, 1.2},
  colour = {1, 0.93, 0.76}, alpha = {0, 0.8, 0.6, 0}, scale = {0.2, 0.28}, scaleFactor = {0.6, 1.4},
}
