#pragma once
// Deletes an owned object and clears the pointer that held it, so that nothing reaches
// the object afterwards (the services are globals, read from everywhere).
template <class T>
void DeleteAndClear(T*& owned) {
  delete owned;
  owned = nullptr;
}
