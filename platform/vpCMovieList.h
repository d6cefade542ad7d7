#pragma once
// Every movie that plays is registered here; one of them may be exclusive, and while it
// is, only that movie advances (and the scene stands still).
#include <vector>

class vpIMovie;

class vpCMovieList {
 public:
  // Appends a movie (not owned).
  void AddMovie(vpIMovie* movie);
  // Forgets the movie: the exclusive one is cleared, else the first equal entry goes.
  void RemoveMovie(vpIMovie* movie);

  std::vector<vpIMovie*> movies;
  vpIMovie* exclusiveMovie = nullptr;
};

// Makes the movie list into the service globals.
void CreateMovieList();
// Advances the exclusive movie alone when there is one, else every listed movie in order.
void UpdateMovies(vpCMovieList* list, unsigned elapsedMs);
