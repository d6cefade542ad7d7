-- The wave of light of sparkle.lua: one soft ring that widens and fades.
Emitter {
  texture = "particles/particlePage.png", cell = {128, 0, 64, 64},
  burst = 1, duration = 0, life = 0.55,
  colour = {1, 0.88, 0.55}, alpha = {0.85, 0}, scale = {0.3, 2.1},
}
