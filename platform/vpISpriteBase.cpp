/*
 * Keeps the game's tree of raw parent and child links and walks it. Adding a child first takes it
 * out of its old parent, then links it and calls the new parent's attach hook; removing unlinks
 * it, calls the detach hook and clears the parent link last. The overloads differ only in the
 * hook, so the static type of the shared pointer decides which one runs. The recursive calls
 * handle a sprite before its children.
 */
#include "platform/vpISpriteBase.h"

#include <algorithm>

#include "engine/TLimits.h"
#include "engine/TSprite.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"

// The links are raw, so both directions are cut here, or the parent and the children would keep
// pointers to a dead sprite. The children live on without a parent, and no detach hook is called.
vpISpriteBase::~vpISpriteBase() {
  if (parent) {
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent = nullptr;
  }
  for (vpISpriteBase* child : children) child->parent = nullptr;
  children.clear();
}

void vpISpriteBase::LinkChild(vpISpriteBase* child) {
  children.push_back(child);
  child->parent = this;
}

// Leaves the child's own parent link set; the callers clear it after the detach hook, which can
// therefore still read it.
void vpISpriteBase::UnlinkChild(vpISpriteBase* parent, vpISpriteBase* child) {
  auto& list = parent->children;
  list.erase(std::remove(list.begin(), list.end(), child), list.end());
}

void vpISpriteBase::AddChild(std::shared_ptr<vpIEmptySprite> child) {
  if (!child) return;
  // Linking overwrites the parent link, so the old parent must let go first. Adding a child again
  // to the same parent moves it to the end of the list instead of listing it twice.
  if (child->parent) RemoveChild(child->parent, child);
  LinkChild(child.get());
  AttachEmptySprite(child);
}

void vpISpriteBase::AddChild(std::shared_ptr<vpISprite> child) {
  if (!child) return;
  if (child->parent) RemoveChild(child->parent, child);
  LinkChild(child.get());
  AttachImageSprite(child);
}

void vpISpriteBase::AddChild(std::shared_ptr<vpITextSprite> child) {
  if (!child) return;
  if (child->parent) RemoveChild(child->parent, child);
  LinkChild(child.get());
  AttachTextSprite(child);
}

void vpISpriteBase::AddChild(std::shared_ptr<vpIParticleSprite> child) {
  if (!child) return;
  if (child->parent) RemoveChild(child->parent, child);
  LinkChild(child.get());
  AttachParticleSprite(child);
}

void vpISpriteBase::AddChild(std::shared_ptr<vpIAnimatingSprite> child) {
  if (!child) return;
  if (child->parent) RemoveChild(child->parent, child);
  LinkChild(child.get());
  AttachAnimatingSprite(child);
}

void vpISpriteBase::RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIEmptySprite> child) {
  // The parent passed in should be the child's own, because the child's parent link is cleared
  // whichever parent is given.
  if (!parent || !child) return;
  UnlinkChild(parent, child.get());
  parent->DetachEmptySprite(child);
  child->parent = nullptr;
}

void vpISpriteBase::RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpISprite> child) {
  if (!parent || !child) return;
  UnlinkChild(parent, child.get());
  parent->DetachImageSprite(child);
  child->parent = nullptr;
}

void vpISpriteBase::RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpITextSprite> child) {
  if (!parent || !child) return;
  UnlinkChild(parent, child.get());
  parent->DetachTextSprite(child);
  child->parent = nullptr;
}

void vpISpriteBase::RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIParticleSprite> child) {
  if (!parent || !child) return;
  UnlinkChild(parent, child.get());
  parent->DetachParticleSprite(child);
  child->parent = nullptr;
}

void vpISpriteBase::RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIAnimatingSprite> child) {
  if (!parent || !child) return;
  UnlinkChild(parent, child.get());
  parent->DetachAnimatingSprite(child);
  child->parent = nullptr;
}

bool vpISpriteBase::IsVisibleWithParents() {
  for (vpISpriteBase* s = this; s; s = s->parent)
    if (!s->IsVisible()) return false;
  return true;
}

void vpISpriteBase::SetActiveRecursive(bool active) {
  SetActive(active);
  // A child's SetActive may not change the tree, but copy the list to be safe.
  std::vector<vpISpriteBase*> list = children;
  for (vpISpriteBase* child : list) child->SetActiveRecursive(active);
}

void vpISpriteBase::UpdateRecursive(int elapsedMs) {
  Update(elapsedMs);
  // The copy keeps the loop valid when an update changes the child list. It is taken after this
  // sprite's own Update, so children added there are updated in the same pass, while those added
  // by a sibling wait for the next.
  std::vector<vpISpriteBase*> list = children;
  for (vpISpriteBase* child : list) child->UpdateRecursive(elapsedMs);
}

vpPoint vpISpriteBase::ScreenPositionOf(const TSprite* node) {
  if (!node) return vpPoint();
  TMat3 m = node->GetMatrix();
  for (const TSprite* a = node->GetParent(); a; a = a->GetParent()) {
    // With the chain node, A, B, window sprite, top sprite, A and B are multiplied in, and the
    // loop stops at the window sprite because its parent has no parent. The node's own matrix
    // counts however short the chain is.
    if (!a->GetParent() || !a->GetParent()->GetParent()) break;
    m *= a->GetMatrix();
  }
  const TVec3 t = m.GetTranslation();
  return vpPoint(TLimits::ToInt(double(t.x)), TLimits::ToInt(double(t.y)));
}
