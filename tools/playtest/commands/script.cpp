/*
 * Reads commands from standard input, one a line, plays them on a single Player and prints a JSON
 * answer to each. RunScript hands the line to Script::Answer, which takes the first word as the
 * command and lets that command's method draw its arguments from the same Words, left to right.
 * The app and any finger held down carry over between lines, so a command acts on what earlier
 * ones left. A failed command is answered with its error and does not end the loop.
 */
#include <charconv>
#include <iostream>
#include <map>

#include "engine/scene/scenes.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/driver/player.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr char kSpaces[] = " \t";

// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Gives an empty word at the end of the line, which Number and OneOf then turn down with a
  // Failure. The space after the word stays in rest_, where Rest relies on it.
  std::string_view Next() {
    SkipSpaces();
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
    rest_.remove_prefix(word.size());
    return word;
  }

  // All after the one space that follows the last word.
  std::string_view Rest() {
    // After the command in "type  a" the rest is "  a", and dropping one space leaves " a", so
    // text can begin with spaces. Fewer than two characters means that nothing follows the space.
    if (rest_.size() < 2) throw Failure("a name or text is missing");
    return std::exchange(rest_, {}).substr(1);
  }

  template <class T>
  T Number() {
    const std::string_view word = Next();
    T number{};
    const auto [end, failure] = std::from_chars(word.begin(), word.end(), number);
    // from_chars stops at the first character it cannot use, so "1.5" read as an int ends early
    // and is refused. For a float it also accepts "inf" and "nan", which only the last test
    // catches.
    if (failure != std::errc() || end != word.end() || !std::isfinite(number)) {
      throw Failure(fmt::format("expected a number, not \"{}\"", word));
    }
    return number;
  }

  // Braces evaluate from left to right, so x is read before y.
  engine::Vec2 Point() { return {Number<float>(), Number<float>()}; }

  int Count() {
    const int count = Number<int>();
    if (count < 0) throw Failure("a count cannot be negative");
    return count;
  }

  template <class T>
  T OneOf(const std::map<std::string_view, T>& choices, std::string_view kind) {
    const std::string_view word = Next();
    const auto choice = choices.find(word);
    if (choice == choices.end()) throw Failure(fmt::format("unknown {} \"{}\"", kind, word));
    return choice->second;
  }

  bool Switch() { return OneOf<bool>({{"0", false}, {"1", true}}, "setting"); }

 private:
  void SkipSpaces() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kSpaces))); }

  std::string_view rest_;
};

// The corner min comes first, then width and height, not the corner max.
Json ToJson(const engine::Rect& rect) {
  return {Rounded(rect.min.x), Rounded(rect.min.y), Rounded(rect.Size().x), Rounded(rect.Size().y)};
}

// A float as it would be written by hand: 0.1, not 0.10000000149.
Json ToJson(float number) { return std::isfinite(number) ? Json(std::stod(fmt::format("{}", number))) : Json(); }
Json ToJson(int number) { return number; }
Json ToJson(const std::string& text) { return text; }

class Script {
 public:
  explicit Script(const Options& options) : player_(options) {
    player_.closesInterstitials = false;
    player_.limitsPresses = false;
    player_.frameSeconds = kFrameSeconds;
  }

  bool IsOver() const { return over_; }

  Json Answer(std::string_view line) {
    static const std::map<std::string_view, Command> kCommands{
        {"step", &Script::Step},   {"down", &Script::Down},   {"move", &Script::Move},   {"up", &Script::Up},
        {"tap", &Script::Tap},     {"drag", &Script::Drag},   {"press", &Script::Press}, {"key", &Script::Key},
        {"type", &Script::Type},   {"focus", &Script::Focus}, {"pause", &Script::Pause}, {"open", &Script::Open},
        {"leave", &Script::Leave}, {"look", &Script::Look},   {"shot", &Script::Shot},   {"pref", &Script::Pref},
        {"calls", &Script::Calls}, {"hash", &Script::Hash},   {"quit", &Script::Quit},
    };
    answer_ = {{"ok", true}};
    try {
      Words words(line);
      (this->*words.OneOf(kCommands, "command"))(words);
    } catch (const std::exception& failure) {
      // Replaces the whole answer, so nothing that a command had filled in before it failed is
      // sent.
      answer_ = {{"ok", false}, {"error", failure.what()}};
    }
    // Added to failed answers too. When the app quits by itself, the script still goes on until
    // "quit" or the end of the input.
    if (player_.App().HasQuit()) answer_["quit"] = true;
    return answer_;
  }

 private:
  using Command = void (Script::*)(Words&);

  void Step(Words& words) { player_.Step(words.Count()); }
  void Down(Words& words) { player_.Down(words.Point()); }
  void Move(Words& words) { player_.Move(words.Point()); }
  void Up(Words&) { player_.Up(); }
  void Tap(Words& words) { player_.Tap(words.Point()); }
  void Press(Words& words) { player_.TapControl(words.Rest()); }
  void Type(Words& words) { player_.Type(words.Rest()); }
  void Open(Words& words) { player_.Open(words.Next()); }
  void Leave(Words&) { player_.Leave(); }
  void Shot(Words& words) { player_.App().SavePicture(words.Rest()); }
  void Calls(Words&) { answer_["calls"] = player_.App().TakeCalls(); }
  void Hash(Words&) { answer_["hash"] = StateHash(); }

  void Drag(Words& words) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed and the two points could change places.
    const engine::Vec2 from = words.Point();
    player_.Drag(from, words.Point());
  }

  void Key(Words& words) {
    using enum engine::Key;
    player_.Press(words.OneOf<engine::Key>(
        {{"back", Back}, {"space", Space}, {"p", P}, {"r", R}, {"backspace", Backspace}, {"enter", Enter}}, "key"));
  }

  void Focus(Words& words) {
    player_.App().Engine().SetFocus(words.Switch());
    player_.Step();
  }

  void Pause(Words& words) {
    player_.App().Engine().SetPaused(words.Switch());
    player_.Step();
  }

  void Look(Words&) {
    answer_["scene"] = engine::scenes::ActiveName();
    answer_["timeScale"] = ToJson(engine::time::Scale());
    answer_["texts"] = Json::array();
    answer_["controls"] = Json::array();
    for (const auto& seen : engine::VisibleTexts()) {
      answer_["texts"].push_back({{"text", seen.text}, {"rect", ToJson(seen.rect)}});
    }
    for (const auto& seen : engine::ReachableControls()) {
      answer_["controls"].push_back({{"name", seen.name}, {"rect", ToJson(seen.rect)}});
    }
  }

  void Pref(Words& words) {
    const auto& stored = engine::prefs::All();
    const auto entry = stored.find(words.Rest());
    const auto toJson = [](const auto& value) { return ToJson(value); };
    // A name that is not stored is answered with null, not with an error.
    answer_["value"] = entry == stored.end() ? Json() : std::visit(toJson, entry->second);
  }

  void Quit(Words&) {
    player_.App().Quit();
    over_ = true;
  }

  Player player_;
  Json answer_;
  bool over_ = false;
};

}  // namespace

bool RunScript(const Options& options) {
  Script script(options);
  for (std::string line; !script.IsOver() && std::getline(std::cin, line);) {
    // Lines that end in \r\n keep the \r after getline, and it would become part of the last word.
    if (line.ends_with('\r')) line.pop_back();
    Print(script.Answer(line));
  }
  return true;
}

}  // namespace playtest
