/*
 * Fills texts from the language table when they start and again at each language change. One
 * translator also sets the typeface, the other the size and alignment.
 */
#include "hub/core/language/text_translator.h"

#include "hub/core/language/game_multi_lang.h"

namespace hub {

void TextTranslator::OnStart() {
  // Applied by hand once, since the event reports only later changes.
  Apply();
  Subscribe(GameMultiLang::OnLanguageChanged, &TextTranslator::Apply);
}

void TextTranslator::Apply() {
  const auto text = Get<engine::Text>();
  // With translate off, the text keeps its words but still gets the typeface.
  if (translate) text->text = GameMultiLang::GetTraduction(key);
  text->SetTypeface(GameMultiLang::LoadFont());
}

void StyledTextTranslator::OnStart() {
  Apply();
  Subscribe(GameMultiLang::OnLanguageChanged, &StyledTextTranslator::Apply);
}

void StyledTextTranslator::Apply() {
  if (translateIt) myText->text = GameMultiLang::GetTraduction(key);
  const bool english = GameMultiLang::currentLanguage == Language::English;
  myText->size = english ? fontSizeEn : fontSizeFa;
  myText->align = english ? alignmentEn : alignmentFa;
}

}  // namespace hub
