#pragma once
// Owns the root window "RootWindow", turns layout files into window trees and keeps the
// tree consistent while it is updated: windows opened or closed during the per-tick
// window pass are attached or deleted only after the update.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "gui/LayoutLanguage.h"

class vpCWindow;
class vpCPanel;
class vpCFadePanel;
class vpCButton;

class vpCWindowManager {
 public:
  vpCWindowManager();
  virtual ~vpCWindowManager();

  // Builds the layout's first element with its subtree and attaches it under the parent
  // (after the update while busy); null, with a message in the log, when the file is
  // missing or holds no known element type.
  vpCWindow* LoadLayout(const EngineString& resourceName, bool modal, vpCWindow* parent);
  // Builds from layout text (the file name is used in messages and for includes).
  vpCWindow* LoadLayoutText(const std::string& text, const EngineString& fileName, bool modal,
                            vpCWindow* parent);
  void CloseWindow(vpCWindow* window, bool afterFade);
  vpCWindow* FindWindowByName(const EngineString& name);
  // Never null: the root window blocks input.
  vpCWindow* FindTopModalWindow();
  void CancelDeferredAttach(vpCWindow* window);
  void ApplyDeferredAttaches();
  void AttachPendingChildren();
  // The per-tick window pass: update, close pass, deferred attaches.
  void Update(int ms);

  // Called by every window's destructor: drops its deferred attaches, and the windows
  // that were to be attached under it (they are deleted with it).
  void ForgetWindow(vpCWindow* window);

  vpCWindow* ParseLayoutElement(const std::vector<LayoutStatement>& statements, size_t& position,
                                LayoutStyleMap& styles, vpCWindow* parent, bool blocksInput,
                                LayoutReadContext& context);

  static vpCPanel* CreatePanel(vpCWindow* parent, const EngineString& name, const EngineString& image,
                               const vpPoint& position, bool hitMap, bool blocksInput, bool adjust,
                               bool topScreen, float depth);
  static vpCFadePanel* CreateFadePanel(vpCWindow* parent, const EngineString& name, const EngineString& image,
                                       const vpPoint& position, bool hitMap, bool blocksInput, bool adjust,
                                       bool topScreen, float depth);
  static vpCButton* CreateButton(const EngineString& name, const EngineString& imageUp,
                                 const EngineString& imageOver, const EngineString& imageDown,
                                 const vpPoint& position, vpCWindow* parent, bool blocksInput, bool adjust);

  // Whether the screen fade covers the screen (level and target 400). A missing fade
  // counts as covering, so a close waiting for it is not kept for ever.
  static bool IsScreenFadeCovering();
  // Run at every layout load: resets the misclick crack and the cursor.
  static std::function<void()> layoutLoadHook;

  // One window a line, indented by depth: name, type, position, visible or hidden, a button's
  // keys, and "top" on the window that takes the keys and clicks now (FindTopModalWindow).
  std::string DumpWindowTree();

  bool busy = false;
  vpCWindow* hotElement = nullptr;
  std::vector<std::pair<vpCWindow*, vpCWindow*>> deferredAttaches;
  std::vector<std::pair<vpCWindow*, vpCWindow*>> pendingChildren;
  vpCWindow* root = nullptr;

 private:
  void BeginLayoutLoad(bool modal);
  vpCWindow* BuildLayout(const std::string& text, const EngineString& fileName, bool modal,
                         vpCWindow* parent);
  [[nodiscard]] bool ReadLayoutFile(const EngineString& name, std::string& text);
  EngineString UseAdFreeLayout(const EngineString& path);
  // On the normal (4:3) screen a layout "<name>Narrow.txt" beside "<name>.txt" is used in its
  // place, for screens whose wide arrangement does not fit 4:3.
  static EngineString UseNarrowLayout(const EngineString& path);
};

// Makes the manager (and the root window) into the service globals.
void CreateWindowManager();
