/*
 * Checks the hub's text tables, the choice of language at launch and the switch through the
 * dropdown. Stored choices are planted in the preferences before the first scene, and results are
 * read from the visible texts, the current language and the dropdown's value.
 */
#include "engine/scene/find.h"
#include "engine/storage/preferences.h"
#include "hub/core/language/game_multi_lang.h"
#include "hub/core/language/lang_drop_down.h"
#include "hub/core/language/tr.h"
#include "hub/core/loader/scene_loader.h"
#include "tests/hub/core/running_hub.h"

namespace hub {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using Languages = RunningHub;

engine::Dropdown& Chooser() { return *engine::Find<LangDropDown>()->drp; }

TEST_F(Languages, ATableIsReadAsWrittenUpToARepeatedKey) {
  // Comment lines, blank lines and lines without an equals sign are skipped. A value starts after
  // the first equals sign and keeps its spaces, and a written \n becomes a line break. The second
  // B ends the reading, so D is absent.
  EXPECT_THAT(GameMultiLang::ParseTable("#A=x\r\n\nno entry\nB= 1=2\r\nC=up\\ndown\nB=again\nD=late"),
              ElementsAre(Pair("B", " 1=2"), Pair("C", "up\ndown")));
  // Expected errors are taken out because the fixture's destructor fails a test that leaves any
  // behind.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(Languages, AMissingKeyIsReportedAndGivesNoText) {
  Launch();
  EXPECT_EQ(Tr("LEVEL_N", 12), "Level 12");
  EXPECT_EQ(Tr("NOPE", 12), "");
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("There is no key with name: [NOPE] in your text files"));
}

TEST_F(Languages, TheStoreChoosesUnlessThePlayerHasAndTheDropdownAgrees) {
  struct Case {
    AppStores store;
    const char* storedCode;
    int storedIndex;
    Language expected;
  };
  // Without a usable code the store decides, so the unknown "Xx" falls back to Farsi on bazar,
  // while "En" overrides that store. The stored index has no say: 7 and 2 both end as dropdown
  // entry 1.
  for (const Case& given :
       {Case{AppStores::playstore, "", -1, Language::English}, Case{AppStores::myket, "", 7, Language::Farsi},
        Case{AppStores::bazar, "Xx", 2, Language::Farsi}, Case{AppStores::bazar, "En", 0, Language::English}}) {
    settings.store = given.store;
    Launch([&] {
      engine::prefs::SetString("_language", given.storedCode);
      engine::prefs::SetInt("_language_index", given.storedIndex);
    });
    EXPECT_EQ(GameMultiLang::currentLanguage, given.expected);
    EXPECT_EQ(Chooser().Value(), given.expected == Language::English ? 0 : 1);
  }
}

TEST_F(Languages, TheDropdownSwitchesMenuAndHeaderAndIsRemembered) {
  const std::string persianScore = "امتیاز: 0";
  Launch();
  Tap("Language");
  Tap(Tr("LANGUAGE_FA"));
  Step();
  EXPECT_THAT(Texts(), Contains(persianScore));
  OpenGame();
  // Comparing with Tr alone would also pass if the title were still English, hence the second
  // condition.
  EXPECT_THAT(Texts(), ElementsAre(testing::AllOf(Tr("WINGHOOP"), testing::Ne("Wing Hoop"))));
  EXPECT_TRUE(SceneLoader::Instance->headerTitleText->font == engine::Font::Load("Font/SARBAZ"));

  Launch();
  EXPECT_THAT(Texts(), Contains(persianScore));
  GameMultiLang::ChangeLanguage("En");
  Step(2);
  EXPECT_THAT(Texts(), Contains("SCORE: 0"));
  EXPECT_EQ(Chooser().Value(), 0);
}

}  // namespace
}  // namespace hub
