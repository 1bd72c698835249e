/*
 * Tests a stack of menus whose buttons slide in and out, along with the warnings given on misuse.
 * Pages are built and added to the stack's list first, then registered together, and after that
 * opened and closed by kind. Opening and closing take several frames, so the tests look both
 * during the movement and after it.
 */
#include <gmock/gmock.h>

#include "engine/frame/engine.h"
#include "engine/scene/spawn.h"
#include "kits/menus/level_loader.h"
#include "kits/menus/menu_motions.h"
#include "kits/menus/menu_stack.h"

namespace kits {
namespace {

using namespace engine;

enum class Kind { None, Main, Pause, Rate };

// Looks the name up by the enum's position, so the array must keep the order of Kind and grow with
// it. The warnings print these names.
std::string_view NameOf(Kind kind) { return std::array{"None", "Main", "Pause", "Rate"}[static_cast<int>(kind)]; }

struct Page : CanvasMenu {
  Kind _type = Kind::None;
  Handle<Button> button;

  bool IsShown() const { return Get<Canvas>()->IsEnabled(); }
};

constexpr Vec2 kButtonPlace{10, 20};

class Menus : public testing::Test {
 protected:
  // A page whose one button slides in and out.
  Page& AddPage(Kind kind) {
    Page& page = Spawn([kind](Object& root) -> Page& {
      Object& sheet = NewCanvas(root, "Page").Owner();
      Object& element = NewBox(sheet, "Button", Place::Centered({200, 200}, kButtonPlace));
      Page& made = sheet.Add<Page>();
      made._type = kind;
      made.button = element.Add<Button>();
      Animate(sheet.Add<MenuAnimation>(), element.Add<TweenUI>(), Sliding({500, 0}));
      return made;
    });
    // Has to happen before RegisterAllMenus, which works on the pages in this list.
    stack._menus.emplace_back(page);
    return page;
  }

  void Run(int frames) {
    while (frames-- > 0) engine.RunFrame();
  }

  Engine engine;
  MenuStack<Page> stack;
};

TEST_F(Menus, AButtonIsLockedWhileItComesAndGoesAndTheMenuHidesAfterIt) {
  const Page& page = AddPage(Kind::Main);
  stack.RegisterAllMenus();
  EXPECT_FALSE(page.IsShown());

  stack.OpenMenu(Kind::Main);
  EXPECT_FALSE(page.button->IsUsable());
  Run(30);
  EXPECT_TRUE(page.button->IsUsable());

  stack.CloseMenu();
  Run(2);
  // Two frames into closing, the page is still visible with its button locked; it hides once the
  // slide is over.
  EXPECT_TRUE(page.IsShown());
  EXPECT_FALSE(page.button->IsUsable());
  Run(30);
  EXPECT_FALSE(page.IsShown());
  // A closed last menu remains the current one.
  EXPECT_EQ(stack.GetCurrentMenu(), Kind::Main);
}

TEST_F(Menus, ReopeningInMidTweenKeepsTheMenuAndItsLayout) {
  const Page& page = AddPage(Kind::Main);
  stack.RegisterAllMenus();
  stack.OpenMenu(Kind::Main);
  // Three frames are too few for the slide to finish, so the closing and the reopening both
  // interrupt a movement.
  Run(3);
  stack.CloseMenu();
  Run(3);
  stack.OpenMenu(Kind::Main);
  Run(60);
  EXPECT_TRUE(page.IsShown());
  EXPECT_TRUE(page.button->IsUsable());
  // A tween that took an interrupted position for the resting place would leave the button shifted
  // from here.
  EXPECT_EQ(page.button->Get<Box>()->offset, kButtonPlace);
}

TEST_F(Menus, MisuseOnlyWarns) {
  std::vector<std::string> warnings;
  const log::Listener listener([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning) warnings.emplace_back(line);
  });
  // The None page and the second Main are refused at registration, with one warning each.
  for (const Kind kind : {Kind::None, Kind::Main, Kind::Main}) AddPage(kind);
  stack.RegisterAllMenus();
  stack.CloseMenu();
  // Opening None is ignored silently: six misuses, five warnings.
  stack.OpenMenu(Kind::None);
  stack.OpenMenu(Kind::Rate);
  LevelLoader::LoadLevel(-1);

  EXPECT_EQ(stack.GetCurrentMenu(), Kind::None);
  EXPECT_THAT(warnings, testing::ElementsAre("You are trying to register a None type menu that has not allowed.",
                                             "You are trying to register a Menu Main that has already been registered.",
                                             "MenuController CloseMenu ERROR: No menus in stack!",
                                             "You are trying to open a Menu Rate that has not been registered.",
                                             "LEVELLOADER LoadLevel Error: invalid scene specified"));
}

}  // namespace
}  // namespace kits
