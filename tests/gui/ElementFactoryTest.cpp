// The element factory, the panel's keys and the menu factory.
#include <string>

#include "GuiTestSupport.h"
#include "game/vpCDemoPanelMenu.h"
#include "gui/vpCButton.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextButton.h"
#include "menus/vpNMenuRegistration.h"
#include "platform/vpISprite.h"

namespace {

using ElementFactoryTest = GuiTest;

// The tests work on the two factories behind layout types, one for window elements and one for
// menus, both keyed by the hash of a type name. Objects taken straight from a factory have no
// parent, so the test that asks for them deletes them, while Load returns windows built under the
// fixture's root. The last test enters one key in both tables, and this flag, set when the menu
// binds its controls, shows which creator the layout load used.
bool g_panelMenuBound = false;
struct PanelMenu : vpIHOGMenu {
  void BindControls() override { g_panelMenuBound = true; }
  uint32_t GetTypeID() override { return TypeIdHash("Panel"); }
  std::string GetClassName() override { return "Panel"; }
};

// Registered under the panel's key, this would yield an object that fails the cast to vpCPanel, so
// the cast after the refused registration proves that the first creator is still in place.
vpIWindowElement* MakeButtonInstead(vpCWindow* parent, bool blocks) { return new vpCButton(parent, blocks); }

TEST_F(ElementFactoryTest, MakesTheRegisteredTypesDetachedAndKeepsTheFirstCreator) {
  vpCWindowElementFactory& factory = *vpNGlobals::windowElementFactory;
  for (const char* type : {"Panel", "TextBox", "Button", "TextButton", "DelayedTextButton", "CheckBox",
                           "RadioButton", "Slider", "RevealingTextBox", "MoveablePanel"}) {
    vpIWindowElement* element = factory.Create(TypeIdHash(type), true);
    ASSERT_NE(element, nullptr) << type;
    EXPECT_EQ(element->GetTypeName(), type);
    EXPECT_EQ(element->GetTypeID(), TypeIdHash(type));
    EXPECT_EQ(element->parent, nullptr);
    EXPECT_TRUE(element->blocksInput);
    delete element;
  }
  // A misspelt name hashes to a key without a creator, and the answer is null instead of some
  // default element.
  EXPECT_EQ(factory.Create(TypeIdHash("Pannel"), false), nullptr);
  EXPECT_FALSE(factory.Register(vpCPanel::StaticTypeID(), &MakeButtonInstead));
  vpIWindowElement* panel = factory.Create(vpCPanel::StaticTypeID(), false);
  EXPECT_NE(dynamic_cast<vpCPanel*>(panel), nullptr);
  delete panel;
}

TEST_F(ElementFactoryTest, PanelKeys) {
  auto* sized = dynamic_cast<vpCPanel*>(Load("Panel { width=40 height=30 stereoDepthPercent=50 }", false));
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->width, 40);  // no picture: the keys give the size
  EXPECT_EQ(sized->height, 30);
  EXPECT_FLOAT_EQ(sized->stereoDepth, 0.0f);  // read only with a non-zero "topScreen"
  EXPECT_EQ(sized->image->GetWidth(), 2u);    // the blank picture
  // With topScreen set, the percentage is divided by 100: 50 becomes a depth of 0.5.
  auto* deep = dynamic_cast<vpCPanel*>(Load("Panel { topScreen=1 stereoDepthPercent=50 }", false));
  EXPECT_TRUE(deep->topScreen);
  EXPECT_FLOAT_EQ(deep->stereoDepth, 0.5f);
}

TEST_F(ElementFactoryTest, MenuTypeIdsFollowTheirClassNamesAndTheFirstCreatorStays) {
  vpCHOGMenuFactory& menus = *vpNGlobals::menuFactory;
  RegisterHOGMenus();
  EXPECT_EQ(menus.Create(TypeIdHash("vpCHOGNoSuchMenu")), nullptr);
  // RegisterHOGMenus has run by now, so the key is taken and a second registration returns false.
  EXPECT_FALSE(menus.RegisterMenu<vpCDemoPanelMenu>());
  vpIHOGMenu* made = menus.Create(vpCDemoPanelMenu::StaticTypeID());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetClassName(), "vpCDemoPanelMenu");
  // Layouts find a menu by hashing the type name they contain, so an id that differs from the hash
  // of the class name would make the menu unreachable from a layout.
  EXPECT_EQ(made->GetTypeID(), TypeIdHash(made->GetClassName()));
  EXPECT_FALSE(made->blocksInput);
  delete made;
  for (const char* name :
       {"vpCHOGConfirmMenu", "vpCHOGInfoBoxMenu", "vpCHOGSplashScreens", "vpCHOGScreenFade"}) {
    vpIHOGMenu* menu = menus.Create(TypeIdHash(name));
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(menu->GetClassName(), name);
    EXPECT_EQ(menu->GetTypeID(), TypeIdHash(name));
    delete menu;
  }
}

TEST_F(ElementFactoryTest, TheMenuFactoryIsAskedFirst) {
  // A menu registered under an element's type name wins over the element.
  vpNGlobals::menuFactory->Register(TypeIdHash("Panel"), []() -> vpIHOGMenu* { return new PanelMenu(); });
  vpCWindow* w = Load("Panel { name=M }", true);
  EXPECT_NE(dynamic_cast<PanelMenu*>(w), nullptr);
  EXPECT_TRUE(g_panelMenuBound);
  // A menu creator takes no blocking flag, so the loader itself has to pass on the modal argument
  // of Load.
  EXPECT_TRUE(w->blocksInput);
}

}  // namespace
