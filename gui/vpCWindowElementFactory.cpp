/*
 * Maps type ids to creator functions, so that the layout reader can make elements from the type
 * names in a layout. RegisterElementTypes has to run before Create can find the built-in types.
 */
#include "gui/vpCWindowElementFactory.h"

#include "gui/vpCAnimatedPanel.h"
#include "gui/vpCButton.h"
#include "gui/vpCCheckBox.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCMoveablePanel.h"
#include "gui/vpCMoviePanel.h"
#include "gui/vpCPanel.h"
#include "gui/vpCParticlePanel.h"
#include "gui/vpCRadioButton.h"
#include "gui/vpCRevealingTextBox.h"
#include "gui/vpCSlider.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCTextButton.h"

void vpCWindowElementFactory::RegisterElementTypes() {
  // In the order of the element type table; the element types of the other window
  // elements join here as they are written.
  Register(vpCPanel::StaticTypeID(), &CreateWindowElement<vpCPanel>);
  Register(vpCTextBox::StaticTypeID(), &CreateWindowElement<vpCTextBox>);
  Register(vpCButton::StaticTypeID(), &CreateWindowElement<vpCButton>);
  Register(vpCTextButton::StaticTypeID(), &CreateWindowElement<vpCTextButton>);
  Register(vpCDelayedTextButton::StaticTypeID(), &CreateWindowElement<vpCDelayedTextButton>);
  Register(vpCCheckBox::StaticTypeID(), &CreateWindowElement<vpCCheckBox>);
  Register(vpCRadioButton::StaticTypeID(), &CreateWindowElement<vpCRadioButton>);
  Register(vpCSlider::StaticTypeID(), &CreateWindowElement<vpCSlider>);
  Register(vpCAnimatedPanel::StaticTypeID(), &CreateWindowElement<vpCAnimatedPanel>);
  Register(vpCParticlePanel::StaticTypeID(), &CreateWindowElement<vpCParticlePanel>);
  Register(vpCMoviePanel::StaticTypeID(), &CreateWindowElement<vpCMoviePanel>);
  Register(vpCRevealingTextBox::StaticTypeID(), &CreateWindowElement<vpCRevealingTextBox>);
  Register(vpCMoveablePanel::StaticTypeID(), &CreateWindowElement<vpCMoveablePanel>);
  // The hook runs last, and Register keeps the first creator of an id, so a game can add types but
  // can't replace a built-in one.
  RegisterGameElementTypes();
}

bool vpCWindowElementFactory::Register(uint32_t typeId, ElementCreator creator) {
  // emplace leaves an existing entry alone and reports false in second, which becomes the result.
  return m_creators.emplace(typeId, creator).second;
}

vpIWindowElement* vpCWindowElementFactory::Create(uint32_t typeId, bool blocksInput) const {
  auto it = m_creators.find(typeId);
  // An id registered with a null creator is treated like an unknown one.
  if (it == m_creators.end() || !it->second) return nullptr;
  // The element starts without a parent; the caller links it into the tree later.
  return it->second(nullptr, blocksInput);
}
