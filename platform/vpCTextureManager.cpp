/*
 * Hands out shared textures by key from two maps, making one on its first request and returning
 * the same object until the scene map is cleared. The scene map is asked first, so an entry there
 * hides a permanent one with the same key. A page list loads one page picture, and each accepted
 * line becomes a sub-texture holding that page by shared pointer. Clearing the scene map drops
 * only the map's references, so a texture still held elsewhere lives on.
 */
#include "platform/vpCTextureManager.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"

vpCTextureManager::~vpCTextureManager() {
  m_sceneTextures.clear();
  m_permanentTextures.clear();
}

std::shared_ptr<vpITexture> vpCTextureManager::GetTexture(const vpCResourceFileName& name,
                                                          bool buildHitMaskNow) {
  const EngineString& key = name.GetPath();
  if (auto it = m_sceneTextures.find(key); it != m_sceneTextures.end()) return it->second;
  if (auto it = m_permanentTextures.find(key); it != m_permanentTextures.end()) return it->second;
  auto texture = std::make_shared<vpCTexturePF>(name, buildHitMaskNow);
  // A preloaded picture is found above only if its name as given equals the resolved path;
  // otherwise the request ends here, and again after the scene map is cleared.
  m_sceneTextures.emplace(key, texture);
  return texture;
}

void vpCTextureManager::PreloadTexture(const EngineString& name) {
  auto texture = std::make_shared<vpCTexturePF>(vpCResourceFileName(name), true);
  m_permanentTextures.emplace(name, texture);
}

void vpCTextureManager::LoadTexturePages(const EngineString& listFile) {
  std::shared_ptr<vpIFile> file = OpenFile();
  if (!file->Open(listFile, vpIFile::kReadAssets)) {
    EngineLog::Write("texture pages: cannot open '" + listFile.ToStd() + "'");
    return;
  }
  EngineString text = file->ReadAllText();
  file->Close();
  LoadTexturePagesFromText(text, listFile);
}

void vpCTextureManager::LoadTexturePagesFromText(EngineString text, const EngineString& listFile) {
  // Split once: popping line by line would copy the rest of a long list for every entry.
  const std::vector<EngineString> lines = StrSplitTokens(text, "\n");
  EngineString pageName = lines.empty() ? EngineString() : lines.front();
  // Only a carriage return is cut from the page line, so lists with bare line feeds work.
  if (pageName.EndsWith("\r")) pageName = pageName.Left(pageName.Length() - 1);
  if (pageName.IsEmpty()) {
    EngineLog::Write("texture pages: '" + listFile.ToStd() + "' names no page picture");
    return;
  }
  // The page goes into neither map: its sub-textures keep it alive, and this reference ends on
  // return. Its hit mask waits until a hit test first needs it.
  auto page = std::make_shared<vpCTexturePF>(vpCResourceFileName(pageName), false);
  // Sixty-four bits keep the sums below from overflowing. On a page 256 wide, x = 200 with w = 56
  // ends at 256 and passes, while w = 57 is skipped.
  const int64_t pageWidth = page->GetWidth(), pageHeight = page->GetHeight();
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string where = listFile.ToStd() + ":" + std::to_string(i + 1) + ": ";
    EngineString line = lines[i];
    if (line.EndsWith("\r")) line = line.Left(line.Length() - 1);
    if (line.Trimmed().IsEmpty()) continue;  // blank lines add no entries
    // Each pop takes the front field off the line, so the order is fixed and the remainder is the
    // height: "door,10,20,64,32" leaves "32".
    EngineString name = StrPopToken(line, ",");
    const int x = StrPopToken(line, ",").ToInt();
    const int y = StrPopToken(line, ",").ToInt();
    const int w = StrPopToken(line, ",").ToInt();
    const int h = line.ToInt();
    if (w <= 0 || h <= 0) {
      EngineLog::Write(where + "entry '" + name.ToStd() + "' has no size; skipped");
      continue;
    }
    // A rectangle that leaves its page would draw and hit-test pixels the page does not have.
    if (x < 0 || y < 0 || int64_t(x) + w > pageWidth || int64_t(y) + h > pageHeight) {
      EngineLog::Write(where + "entry '" + name.ToStd() + "' (" + std::to_string(x) + "," +
                       std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h) +
                       ") is not inside the page picture '" + pageName.ToStd() + "' (" +
                       std::to_string(pageWidth) + "x" + std::to_string(pageHeight) + "); skipped");
      continue;
    }
    // The key is the name as written in the list, neither trimmed nor resolved to a path.
    m_sceneTextures.emplace(name, std::make_shared<vpCTexturePF>(x, y, page, w, h));
  }
}

void vpCTextureManager::ClearSceneTextures() { m_sceneTextures.clear(); }

std::shared_ptr<vpITexture> vpCTextureManager::FindSceneTexture(const EngineString& key) const {
  auto it = m_sceneTextures.find(key);
  return it == m_sceneTextures.end() ? nullptr : it->second;
}
