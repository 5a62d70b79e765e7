/*
 * Checks that every key has a text in every language that the fonts can show, and that labels
 * follow the chosen language. The tests switch the current language, which is shared by the whole
 * app, and then read translations, the log or a label.
 */
#include "platform/localization/Localization.h"

#include "platform/core/Format.h"
#include "platform/widgets/Font.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using Translation = AppTest;

TEST_F(Translation, EveryTextIsInEveryLanguageAndInTheFont) {
  for (const Localization::Language& language : Localization::LANGUAGES) {
    Localization::SetCurrentLanguage(language.name);
    for (const std::string& key : Localization::Keys()) {
      for (const char32_t character : DecodeUtf8(Localization::Translate(key))) {
        const bool isInFont = Font::Get(FontWeight::Bold).Has(character) && Font::Get(FontWeight::Black).Has(character);
        EXPECT_TRUE(character == U'\n' || isInFont) << key << " in " << language.name;
      }
    }
  }
  // Has to come before the unknown key, which adds a line of its own to the log.
  EXPECT_THAT(log, testing::IsEmpty());
  EXPECT_EQ(Localization::Translate("no.such.key"), "no.such.key");
  EXPECT_EQ(Logged("no.such.key"), 1);
}

TEST_F(Translation, LabelsFollowTheLanguageWhichIsRemembered) {
  GameObject& label = GameObject::Create("label");
  const Text& text = label.Add<Text>();
  label.Add<LocalizedText>().SetKey("common.level", {"7"});
  EXPECT_EQ(text.GetText(), "Level 7");
  Localization::SetCurrentLanguage("French (Canada)");
  EXPECT_EQ(text.GetText(), "Niveau 7");

  // While inactive the label misses both changes and catches up when activated. The unknown Latin
  // leaves Spanish in force.
  label.SetActive(false);
  Localization::SetCurrentLanguage("Spanish");
  Localization::SetCurrentLanguage("Latin");
  label.SetActive(true);
  EXPECT_EQ(text.GetText(), "Nivel 7");
  Relaunch();
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
}

}  // namespace
}  // namespace sky
