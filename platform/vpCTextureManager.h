#pragma once
// The texture cache: a permanent map filled at start-up and a scene map emptied when a
// scene ends. Keys order byte by byte; inserting a present key keeps the old entry.
#include <map>
#include <memory>

#include "engine/EngineString.h"

class vpITexture;
class vpCResourceFileName;

class vpCTextureManager {
 public:
  vpCTextureManager() = default;
  virtual ~vpCTextureManager();

  // The texture of a file: the scene map's, else the permanent map's, else loaded into
  // the scene map under the resolved path.
  std::shared_ptr<vpITexture> GetTexture(const vpCResourceFileName& name, bool buildHitMaskNow);
  // Loads a picture into the permanent map under the name as given.
  void PreloadTexture(const EngineString& name);
  // Reads a texture-page list (first line the page picture, then "name,x,y,w,h" lines)
  // and registers its sub-textures in the scene map.
  void LoadTexturePages(const EngineString& listFile);
  // The same from the list's text (the file's name is only for messages).
  void LoadTexturePagesFromText(EngineString text, const EngineString& listFile);
  void ClearSceneTextures();

  size_t GetSceneCount() const { return m_sceneTextures.size(); }
  size_t GetPermanentCount() const { return m_permanentTextures.size(); }
  // The scene map's texture under a key, or null (for tests and tools).
  std::shared_ptr<vpITexture> FindSceneTexture(const EngineString& key) const;

 private:
  std::map<EngineString, std::shared_ptr<vpITexture>> m_permanentTextures;
  std::map<EngineString, std::shared_ptr<vpITexture>> m_sceneTextures;
};
