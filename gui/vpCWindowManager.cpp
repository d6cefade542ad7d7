/*
 * Builds windows from layout text and runs the tree's update and close passes. A load picks the
 * file variant, parses it into statements, creates the elements recursively through the two
 * factories and notes their parent links, which are made once the whole layout is read. While
 * Update has busy set, attaching a loaded layout and closing a window are only recorded; the
 * closes and then the attaches follow after the walk. Windows waiting to be attached are also
 * covered by the searches and the dump.
 */
#include "gui/vpCWindowManager.h"

#include <algorithm>
#include <memory>

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "engine/EngineHarness.h"
#include "engine/EngineLog.h"
#include "gui/vpCButton.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpIHOGMenu.h"
#include "gui/vpIWindowElement.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIFile.h"
#include "platform/vpNScreenInfo.h"

std::function<void()> vpCWindowManager::layoutLoadHook;

// The root blocks input, so the search for the top modal window ends at the root when nothing
// above it blocks. Its sprite is hung on the screen, which makes it the top of the sprite tree.
vpCWindowManager::vpCWindowManager() {
  root = new vpCWindow(true);
  root->SetName("RootWindow");
  vpNGlobals::rootWindow = root;
  vpNScreenInfo::AttachRootSprite(root->GetSprite());
  int w = 0, h = 0;
  vpNScreenInfo::GetSceneSize(w, h);
  root->SetSize(w, h);
  // --dump-windows prints the real window tree.
  EngineHarness::SetWindowDumper([this] { return DumpWindowTree(); });
}

vpCWindowManager::~vpCWindowManager() {
  // The dumper holds this manager's pointer and must be gone before the windows are.
  EngineHarness::SetWindowDumper(nullptr);
  delete vpNGlobals::windowElementFactory;
  vpNGlobals::windowElementFactory = nullptr;
  // With busy set, CloseWindow would just mark the waiting windows, and the loop that empties
  // deferredAttaches below would never end.
  busy = false;
  delete root;
  root = nullptr;
  vpNGlobals::rootWindow = nullptr;
  while (!deferredAttaches.empty()) CloseWindow(deferredAttaches.front().first, false);
  hotElement = nullptr;
  // The global is cleared last because window destructors reach ForgetWindow through it.
  if (vpNGlobals::windowManager == this) vpNGlobals::windowManager = nullptr;
}

// When the marker file exists, "gui/menu.txt" becomes "gui/menuNoAd.txt", provided that file
// exists too; otherwise the path comes back unchanged.
EngineString vpCWindowManager::UseAdFreeLayout(const EngineString& path) {
  if (!FileExists("notPacked/noAds.txt", false)) return path;
  EngineString adFree = path;
  adFree.ReplaceAll(".txt", "NoAd.txt");
  return FileExists(adFree, false) ? adFree : path;
}

// On a screen that isn't wide, "gui/menu.txt" becomes "gui/menuNarrow.txt" if there is such a
// file. LoadLayout applies this to the ad-free choice, so "gui/menuNoAdNarrow.txt" is possible.
EngineString vpCWindowManager::UseNarrowLayout(const EngineString& path) {
  if (vpNScreenInfo::IsWide()) return path;
  EngineString narrow = path;
  narrow.ReplaceAll(".txt", "Narrow.txt");
  return FileExists(narrow, false) ? narrow : path;
}

// False means that the file can't be opened or gives no valid size. An empty file or a failed read
// returns true with empty text, which BuildLayout then reports as a layout without elements.
bool vpCWindowManager::ReadLayoutFile(const EngineString& name, std::string& text) {
  std::shared_ptr<vpIFile> file = OpenFile();
  if (!file || !file->Open(name, vpIFile::kReadAssets)) return false;
  const int size = file->Size();
  if (size < 0) {
    file->Close();
    return false;
  }
  text.assign(static_cast<size_t>(size), '\0');
  const int got = size > 0 ? file->Read(text.data(), size) : 0;
  file->Close();
  // A short read cuts the text to what arrived, and a negative result counts as 0.
  text.resize(static_cast<size_t>(std::max(got, 0)));
  // The reader stops at byte 0, as at the end of the text.
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return true;
}

vpCWindow* vpCWindowManager::LoadLayout(const EngineString& resourceName, bool modal, vpCWindow* parent) {
  // Runs before the file is read, so its effects, such as the dropped hot element, remain even
  // when the load fails.
  BeginLayoutLoad(modal);
  const EngineString path = vpCResourceFileName(UseNarrowLayout(UseAdFreeLayout(resourceName))).GetPath();
  std::string text;
  if (!ReadLayoutFile(path, text)) {
    EngineLog::Write(path.ToStd() + ": layout file cannot be read");
    return nullptr;
  }
  return BuildLayout(text, path, modal, parent);
}

vpCWindow* vpCWindowManager::LoadLayoutText(const std::string& text, const EngineString& fileName, bool modal,
                                            vpCWindow* parent) {
  BeginLayoutLoad(modal);
  return BuildLayout(text, fileName, modal, parent);
}

void vpCWindowManager::BeginLayoutLoad(bool modal) {
  // A modal layout blocks the windows below it, so the hot element among them is let go.
  if (modal) hotElement = nullptr;
  if (layoutLoadHook) layoutLoadHook();
  vpNScreenInfo::ShowDefaultCursor();
}

vpCWindow* vpCWindowManager::BuildLayout(const std::string& text, const EngineString& fileName, bool modal,
                                         vpCWindow* parent) {
  LayoutReadContext context;
  context.fileNames.push_back(fileName);
  // Files the parser asks for get the narrow variant but not the ad-free one.
  context.loader = [this](const EngineString& name, std::string& out) {
    return ReadLayoutFile(vpCResourceFileName(UseNarrowLayout(name)).GetPath(), out);
  };
  std::vector<LayoutStatement> statements;
  LayoutStyleMap styles;
  ParseLayoutStatements(text.c_str(), 0, statements, styles, context);
  if (statements.empty()) {
    context.Report(0, 0, "layout holds no element");
    return nullptr;
  }

  // A layout built from inside another build keeps its own parent links.
  std::vector<std::pair<vpCWindow*, vpCWindow*>> outerPending;
  // Each return below has to swap the outer links back, or the enclosing build would lose its own.
  outerPending.swap(pendingChildren);
  size_t position = 0;
  vpCWindow* element = ParseLayoutElement(statements, position, styles, nullptr, modal, context);
  if (context.failed) {
    // What was built is thrown away whole: its parent links are made so that deleting the
    // first element deletes every element with it.
    AttachPendingChildren();
    pendingChildren.swap(outerPending);
    delete element;
    return nullptr;
  }
  if (!element) {
    context.Report(statements.front().file, statements.front().line, "layout holds no known element type");
    pendingChildren.swap(outerPending);
    return nullptr;
  }
  // Braces and statements with a value are tolerated after the first element; the first other
  // statement is reported once, and the rest is ignored.
  for (size_t i = position; i < statements.size(); ++i) {
    if (!statements[i].HasValue() && statements[i].key != "}" && statements[i].key != "{") {
      context.Report(statements[i].file, statements[i].line,
                     "statements after the first element are ignored");
      break;
    }
  }
  AttachPendingChildren();
  pendingChildren.swap(outerPending);

  // Attaching now would change a child list that the update walk is going through, so the pair
  // waits for ApplyDeferredAttaches. The window is returned to the caller either way.
  if (busy)
    deferredAttaches.emplace_back(element, parent);
  else
    vpCWindow::SetParent(element, parent);
  // Runs after the layout's own links are made, so the menu's child windows are in place. The menu
  // itself may still be waiting for its parent.
  if (auto* menu = dynamic_cast<vpIHOGMenu*>(element)) menu->BindControls();
  return element;
}

// Reads one element with everything nested in it. The position is shared with the recursive calls,
// so each call goes on where the last one stopped. Null comes back when the nesting is too deep or
// the statements run out before a known type.
vpCWindow* vpCWindowManager::ParseLayoutElement(const std::vector<LayoutStatement>& statements,
                                                size_t& position, LayoutStyleMap& styles, vpCWindow* parent,
                                                bool blocksInput, LayoutReadContext& context) {
  if (context.depth >= kLayoutNestingLimit) {
    // The position may already be past the end, so the report falls back to the last statement.
    const LayoutStatement& s = statements[std::min(position, statements.size() - 1)];
    context.Report(s.file, s.line, "nesting too deep");
    context.failed = true;
    return nullptr;
  }
  // Lowers the depth again on every way out of the function.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(context.depth);
  vpCWindow* element = nullptr;
  // Looks for the next known type name, passing over braces, statements with a value and unknown
  // names. The menu factory is asked first, so it wins if both know an id.
  while (position < statements.size() && !element) {
    const LayoutStatement& s = statements[position++];
    if (s.HasValue()) continue;
    const uint32_t id = TypeIdHash(s.key.ToStd());
    if (vpNGlobals::menuFactory && vpNGlobals::menuFactory->IsRegistered(id))
      element = vpNGlobals::menuFactory->Create(id);
    else if (vpNGlobals::windowElementFactory && vpNGlobals::windowElementFactory->IsRegistered(id))
      element = vpNGlobals::windowElementFactory->Create(id, blocksInput);
    if (!element && s.key != "{" && s.key != "}")
      context.Report(s.file, s.line, "unknown element type \"" + s.key.ToStd() + "\" passed over");
  }
  if (!element) return nullptr;
  // The menu factory isn't given the flag, so it is set here for both kinds of element.
  element->blocksInput = blocksInput;

  LayoutPropertyMap properties;
  while (position < statements.size()) {
    const LayoutStatement& s = statements[position];
    if (s.key == "{") {
      ++position;
    } else if (s.key == "}") {
      ++position;
      break;
    } else if (!s.HasValue()) {
      // The result isn't needed because the nested element notes its own parent link. Nested
      // elements don't block input; the layout's modal flag goes to the outermost one.
      ParseLayoutElement(statements, position, styles, element, false, context);
      // Leaves the loop rather than the function, so that this half-read element still notes its
      // link and BuildLayout can delete it with the rest.
      if (context.failed) break;
    } else if (s.key == "styleUse") {
      ++position;
      auto style = styles.find(s.value);
      if (style == styles.end())
        context.Report(s.file, s.line, "style \"" + s.value.ToStd() + "\" is not defined");
      else
        MergeSettings(&properties, &style->second);
    } else {
      ++position;
      // A key given twice keeps its later value, and the empty mark is stored as an empty text.
      properties[s.key] = (s.value == LayoutEmptyMark) ? EngineString() : s.value;
    }
  }
  // Noted after the nested elements have noted theirs: for A holding B holding C the list is (C,
  // B), (B, A). Configure runs in the same inside-out order, before any of these links is made.
  if (parent) pendingChildren.emplace_back(element, parent);
  element->Configure(properties);
  return element;
}

void vpCWindowManager::AttachPendingChildren() {
  std::vector<std::pair<vpCWindow*, vpCWindow*>> pending;
  pending.swap(pendingChildren);
  // Siblings are attached in the order of the layout text, which also decides their stacking
  // within a layer.
  for (auto& [child, parent] : pending) vpCWindow::SetParent(child, parent);
}

// Deletes at once when it can; otherwise it marks the window and ClosePendingChildren deletes it
// during an Update. A later call replaces the fade flag, so closing again without the fade ends
// the wait for it. A null window is ignored.
void vpCWindowManager::CloseWindow(vpCWindow* window, bool afterFade) {
  if (busy || (afterFade && !IsScreenFadeCovering())) {
    if (window) {
      window->closePending = true;
      window->closeAfterFade = afterFade;
    }
    return;
  }
  CancelDeferredAttach(window);
  delete window;
}

// Attached windows win over waiting ones of the same name.
vpCWindow* vpCWindowManager::FindWindowByName(const EngineString& name) {
  if (root)
    if (vpCWindow* found = root->FindChildByName(name)) return found;
  for (auto& entry : deferredAttaches)
    if (vpCWindow* found = entry.first->FindChildByName(name)) return found;
  return nullptr;
}

// Waiting windows count as being above the tree, the latest first, and just their own flag is
// tested, not that of their children.
vpCWindow* vpCWindowManager::FindTopModalWindow() {
  for (auto it = deferredAttaches.rbegin(); it != deferredAttaches.rend(); ++it)
    if (it->first->blocksInput) return it->first;
  return root ? root->FindTopModalDescendant() : nullptr;
}

// Drops the waiting attach but leaves the window alive; the caller deals with it.
void vpCWindowManager::CancelDeferredAttach(vpCWindow* window) {
  deferredAttaches.erase(std::remove_if(deferredAttaches.begin(), deferredAttaches.end(),
                                        [window](const auto& e) { return e.first == window; }),
                         deferredAttaches.end());
}

void vpCWindowManager::ApplyDeferredAttaches() {
  std::vector<std::pair<vpCWindow*, vpCWindow*>> attaches;
  attaches.swap(deferredAttaches);
  for (auto& [window, newParent] : attaches) {
    // AttachChild doesn't detach, so the old link has to be undone here. A null new parent leaves
    // the window detached.
    if (window->parent) vpCWindow::RemoveChild(window->parent, window);
    if (newParent) vpCWindow::AttachChild(newParent, window);
  }
}

// Called from the window destructor, so that no list here keeps a pointer to the dead window.
void vpCWindowManager::ForgetWindow(vpCWindow* window) {
  if (hotElement == window) hotElement = nullptr;
  CancelDeferredAttach(window);
  pendingChildren.erase(
      std::remove_if(pendingChildren.begin(), pendingChildren.end(),
                     [window](const auto& e) { return e.first == window || e.second == window; }),
      pendingChildren.end());
  // A window waiting to be attached under a deleted parent goes with it.
  std::vector<vpCWindow*> orphans;
  for (auto it = deferredAttaches.begin(); it != deferredAttaches.end();) {
    if (it->second == window) {
      // Collected first and deleted after the loop, because each orphan's destructor calls
      // ForgetWindow again and would change the list under the iterator.
      orphans.push_back(it->first);
      it = deferredAttaches.erase(it);
    } else {
      ++it;
    }
  }
  for (vpCWindow* orphan : orphans) delete orphan;
}

// The closes come before the attaches, so a window opened and closed within one update is first
// attached and then deleted by the next pass. A newly attached window gets its first Update in the
// next call.
void vpCWindowManager::Update(int ms) {
  busy = true;
  root->Update(ms);
  root->ClosePendingChildren();
  ApplyDeferredAttaches();
  busy = false;
}

bool vpCWindowManager::IsScreenFadeCovering() {
  // Without a fade object the screen counts as covered, so closes that ask for the fade don't wait
  // forever.
  return !vpNGlobals::screenFade || vpNGlobals::screenFade->IsCovering();
}

vpCPanel* vpCWindowManager::CreatePanel(vpCWindow* parent, const EngineString& name,
                                        const EngineString& image, const vpPoint& position, bool hitMap,
                                        bool blocksInput, bool adjust, bool topScreen, float depth) {
  // The depth and the screen choice are stored before SetImage runs, so they are already in place
  // when the picture is set.
  auto* panel = new vpCPanel(parent, blocksInput);
  panel->stereoDepth = depth;
  panel->topScreen = topScreen;
  panel->SetName(name);
  panel->SetImage(image, hitMap);
  (void)adjust;  // the platform's coordinate adjustment changes nothing here
  panel->SetPosition(position);
  return panel;
}

vpCFadePanel* vpCWindowManager::CreateFadePanel(vpCWindow* parent, const EngineString& name,
                                                const EngineString& image, const vpPoint& position,
                                                bool hitMap, bool blocksInput, bool adjust, bool topScreen,
                                                float depth) {
  // Follows the same steps as CreatePanel with the fade type; vpCWindow::AddFadePanel relies on it
  // and then sets size and opacity.
  auto* panel = new vpCFadePanel(parent, blocksInput);
  panel->stereoDepth = depth;
  panel->topScreen = topScreen;
  panel->SetName(name);
  panel->SetImage(image, hitMap);
  (void)adjust;
  panel->SetPosition(position);
  return panel;
}

vpCButton* vpCWindowManager::CreateButton(const EngineString& name, const EngineString& imageUp,
                                          const EngineString& imageOver, const EngineString& imageDown,
                                          const vpPoint& position, vpCWindow* parent, bool blocksInput,
                                          bool adjust) {
  auto* button = new vpCButton(parent, blocksInput);
  button->SetName(name);
  button->SetImages(imageUp, imageOver, imageDown);
  (void)adjust;
  button->SetPosition(position);
  return button;
}

namespace {
// A button's line says its shortcut ("key=C") and whether Return presses it ("return"); the
// window that takes the keys and clicks now (the top-most input-blocking one) ends its line
// with "top".
void DumpWindow(const vpCWindow* w, const vpCWindow* top, int depth, std::string& out) {
  std::string type = "Window";
  // The type name getters aren't const, hence the cast; the dump changes nothing in the window.
  auto* mutableWindow = const_cast<vpCWindow*>(w);
  if (auto* element = dynamic_cast<vpIWindowElement*>(mutableWindow))
    type = element->GetTypeName();
  else if (auto* menu = dynamic_cast<vpIHOGMenu*>(mutableWindow))
    type = menu->GetClassName();
  out += std::string(static_cast<size_t>(depth) * 2, ' ');
  out += w->name.IsEmpty() ? std::string("(unnamed)") : w->name.ToStd();
  out += " " + type + " " + std::to_string(w->position.x) + "," + std::to_string(w->position.y);
  // Shows the window's own visibility, so a window inside a hidden parent can still read
  // "visible".
  out += w->sprite && w->sprite->IsVisible() ? " visible" : " hidden";
  if (const auto* button = dynamic_cast<const vpCButton*>(w)) {
    // Limited to printable characters other than the space, codes 33 to 126; other keys are left
    // out of the line.
    if (button->shortcutKey > 32 && button->shortcutKey < 127)
      out += std::string(" key=") + static_cast<char>(button->shortcutKey);
    if (button->answersReturn) out += " return";
  }
  out += w == top ? " top\n" : "\n";
  // Children follow in ascending layer order, two spaces further in, so the last sibling listed is
  // the top-most.
  for (const vpCWindow* child : w->children) DumpWindow(child, top, depth + 1, out);
}
}  // namespace

std::string vpCWindowManager::DumpWindowTree() {
  const vpCWindow* top = FindTopModalWindow();
  std::string out;
  if (root) DumpWindow(root, top, 0, out);
  // Waiting windows are printed after the tree at depth 1, as if they already hung under the root.
  for (const auto& entry : deferredAttaches) DumpWindow(entry.first, top, 1, out);
  return out;
}

// The global is set once the constructor has finished, so code run by the constructor can't reach
// the manager through it.
void CreateWindowManager() { vpNGlobals::windowManager = new vpCWindowManager(); }
