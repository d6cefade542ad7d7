/*
 * Registers movies and passes each time step either to the exclusive movie alone or to the listed
 * ones in the order they were added.
 */
#include "platform/vpCMovieList.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "platform/vpIMovie.h"

void vpCMovieList::AddMovie(vpIMovie* movie) { movies.push_back(movie); }

void vpCMovieList::RemoveMovie(vpIMovie* movie) {
  if (movie == exclusiveMovie) {
    exclusiveMovie = nullptr;
    return;
  }
  auto it = std::find(movies.begin(), movies.end(), movie);
  if (it != movies.end()) movies.erase(it);
}

void CreateMovieList() {
  // The list holds plain pointers, so deleting it leaves the movies themselves alive.
  delete vpNGlobals::movieList;
  vpNGlobals::movieList = new vpCMovieList;
}

void UpdateMovies(vpCMovieList* list, unsigned elapsedMs) {
  if (!list) return;
  if (list->exclusiveMovie) {
    list->exclusiveMovie->Update(elapsedMs);
    return;
  }
  // The size is read again on each pass, so a movie appended during an Update call is reached in
  // the same step.
  for (size_t i = 0; i < list->movies.size(); ++i) list->movies[i]->Update(elapsedMs);
}
