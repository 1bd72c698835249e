/*
 * Builds the families of faces behind each Font and picks the face for a character. Families are
 * made once and shared by every Font that uses them: the built-in ones as statics, the others in a
 * map by path. A lookup walks the bold or the regular list and takes the first face that has the
 * character.
 */
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "engine/text/face.h"

namespace engine {
namespace {

using SharedFamily = std::shared_ptr<const Font::Family>;

// The later faces serve only what the Latin one lacks. All three names must be among the installed
// fonts, since FaceOf does not expect a null.
std::vector<Face*> WithFallbacks(std::string_view latin) {
  return {Face::Installed(latin), Face::Installed("NotoSansArabic-Bold.ttf"), Face::Installed("wqy-microhei.ttc")};
}

SharedFamily BuiltInFamily(std::string_view regular) {
  return std::make_shared<Font::Family>(Font::Family{WithFallbacks(regular), WithFallbacks("Dosis-ExtraBold.otf")});
}

// The installed fonts named on the line that starts with that word.
std::vector<Face*> FacesOnLine(const std::string& file, std::string_view weight) {
  std::vector<Face*> faces;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    // Skips blank lines and those of another weight. Lines that repeat the weight add to the same
    // list, in order.
    if (!(words >> word) || word != weight) continue;
    while (words >> word) {
      if (Face* face = Face::Installed(word)) faces.push_back(face);
    }
  }
  return faces;
}

SharedFamily ReadFamily(std::string_view path) {
  // A missing resource reads as empty text, names no faces and so ends in the error below.
  const std::string file = resources::Read(std::string(path) + ".font").value_or("");
  Font::Family family{FacesOnLine(file, "regular"), FacesOnLine(file, "bold")};
  if (!family.regular.empty() && !family.bold.empty()) return std::make_shared<Font::Family>(std::move(family));
  log::Error("The font resource {} is missing or names no installed font", path);
  return nullptr;
}

}  // namespace

Font::Font() {
  static const SharedFamily kLabel = BuiltInFamily("Dosis-SemiBold.otf");
  family_ = kLabel;
}

Font Font::Title() {
  static const SharedFamily kTitle = BuiltInFamily("Dosis-ExtraBold.otf");
  return Font(kTitle);
}

Font Font::Load(std::string_view path) {
  static std::map<std::string, SharedFamily, std::less<>> loaded;
  auto known = loaded.find(path);
  // A failure is kept as null, so a bad path is read and logged once and gives the label font from
  // then on.
  if (known == loaded.end()) known = loaded.emplace(path, ReadFamily(path)).first;
  return known->second ? Font(known->second) : Font();
}

const Glyph* Font::Family::Find(char32_t code, bool isBold) const {
  if (Face* face = FaceOf(code, isBold)) return face->Find(code);
  // The test for '?' ends the recursion when even the question mark has no face.
  return code == '?' ? nullptr : Find('?', isBold);
}

Face* Font::Family::FaceOf(char32_t code, bool isBold) const {
  for (Face* face : isBold ? bold : regular) {
    if (face->Has(code)) return face;
  }
  return nullptr;
}

}  // namespace engine
