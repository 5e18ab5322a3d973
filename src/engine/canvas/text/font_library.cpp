/*
 * Opens the font files through FreeType and answers in ems, so that one result serves every text
 * size. Find picks the face for a character, falling back to other families, and keeps the glyph
 * for its family and weight. Kerning and Outline then work from the face and index stored in that
 * glyph. Changing the family raises the revision, by which labels notice that their lines are out
 * of date.
 */
#include "engine/canvas/text/font_library.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace velmor {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";

struct FaceFile {
  std::string_view Path;
  // A face lighter than the weight it stands for is drawn thicker, by so many ems.
  float Embolden = 0;
};

struct FamilyFiles {
  std::string_view Name;
  // In the order of FontWeight.
  std::array<FaceFile, 2> Weights;
};

// Also the order in which families fill in for what the one in use lacks.
constexpr std::array kFamilies{
    FamilyFiles{"Lato", {{{"lato/Lato-Bold.ttf"}, {"lato/Lato-Black.ttf"}}}},
    // It comes in one weight, lighter than either of ours.
    FamilyFiles{"NanumSquareRound",
                {{{"nanum/NanumSquareRoundB.ttf", 0.006f}, {"nanum/NanumSquareRoundB.ttf", 0.012f}}}},
};

// Two faces to a family, so the second family's weights are 2 and 3.
constexpr int FaceOf(size_t family, int weight) { return static_cast<int>(family) * 2 + weight; }

constexpr float kEdgesPerEm = 20;

// Receives an outline from FreeType and cuts its curves into straight edges.
struct Flattener {
  float EmsPerUnit;
  glm::vec2 Pen{0};
  std::vector<OutlineEdge> Edges;

  static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }
  glm::vec2 Point(const FT_Vector* point) const { return glm::vec2(point->x, point->y) * EmsPerUnit; }

  int LineTo(glm::vec2 point) {
    // An edge without length is dropped, as the distance field divides by the squared length.
    if (point != Pen) Edges.push_back({Pen, point});
    Pen = point;
    return 0;
  }

  int CubicTo(glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const glm::vec2 a = Pen;
    // The count follows the distance between the ends: half an em gives 10 edges. Short curves,
    // and those that end near their start, still get 3.
    const int steps = std::max(3, static_cast<int>(glm::distance(a, d) * kEdgesPerEm));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float s = 1 - t;
      LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
    return LineTo(d);
  }

  // A quadratic curve is exactly a cubic one whose control points lie two thirds of the way from
  // each end to the single control point.
  int ConicTo(glm::vec2 control, glm::vec2 end) {
    return CubicTo((Pen + 2.f * control) / 3.f, (end + 2.f * control) / 3.f, end);
  }
};

constexpr FT_Outline_Funcs kFlattenerCalls{
    .move_to =
        [](const FT_Vector* to, void* user) {
          // Only lifts the pen to a new contour; an edge here would join separate contours.
          Flattener::Of(user).Pen = Flattener::Of(user).Point(to);
          return 0;
        },
    .line_to = [](const FT_Vector* to,
                  void* user) { return Flattener::Of(user).LineTo(Flattener::Of(user).Point(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          Flattener& self = Flattener::Of(user);
          return self.ConicTo(self.Point(control), self.Point(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          Flattener& self = Flattener::Of(user);
          return self.CubicTo(self.Point(first), self.Point(second), self.Point(to));
        },
};

}  // namespace

struct FontLibrary::Faces {
  FT_Library Library = nullptr;
  // By `FaceOf`.
  std::array<FT_Face, kFamilies.size() * 2> List{};

  // This also closes the faces that were opened with the library.
  ~Faces() { FT_Done_FreeType(Library); }
};

// Opens the faces of all families at once and throws if one cannot be read, so the other methods
// can use any entry of the list unchecked.
FontLibrary::FontLibrary() : _faces(std::make_unique<Faces>()), _glyphs(kFamilies.size()) {
  if (FT_Init_FreeType(&_faces->Library)) throw std::runtime_error("Cannot start FreeType.");
  for (size_t family = 0; family < kFamilies.size(); ++family) {
    for (int weight = 0; weight < 2; ++weight) {
      const std::string path = fmt::format("{}{}", kFontFolder, kFamilies[family].Weights[weight].Path);
      if (FT_New_Face(_faces->Library, path.c_str(), 0, &_faces->List[FaceOf(family, weight)])) {
        throw std::runtime_error(fmt::format("Cannot read the font {}. Run scripts/setup.", path));
      }
    }
  }
}

// Defined here because destroying Faces needs its full definition.
FontLibrary::~FontLibrary() = default;

bool FontLibrary::SetFamily(std::string_view name) {
  const auto found = std::ranges::find(kFamilies, name, &FamilyFiles::Name);
  if (found == kFamilies.end()) return false;
  const auto family = static_cast<size_t>(found - kFamilies.begin());
  // The exchange returns the former family, so choosing the current one again leaves the revision
  // alone and no label is laid out anew.
  if (std::exchange(_family, family) != family) ++_revision;
  return true;
}

std::string_view FontLibrary::Family() const { return kFamilies[_family].Name; }

const Glyph& FontLibrary::Find(char32_t character, FontWeight weight) {
  const int wanted = static_cast<int>(weight);
  // Failures are kept too: a character that no family has, or that does not load, is not looked
  // for again.
  auto [entry, isNew] = _glyphs[_family][wanted].try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  // Changes the glyph only when that family has the character, so a failed try leaves the earlier
  // choice standing.
  const auto takeFrom = [&](size_t family) {
    const int face = FaceOf(family, wanted);
    const unsigned index = FT_Get_Char_Index(_faces->List[face], character);
    if (index) glyph = {.Face = face, .Index = index, .Embolden = kFamilies[family].Weights[wanted].Embolden};
    return index != 0;
  };
  if (!takeFrom(_family)) {
    // Index 0 is the font's sign for a missing character. It stays, in the current family's face,
    // if the others lack the character as well.
    glyph = {.Face = FaceOf(_family, wanted), .Embolden = kFamilies[_family].Weights[wanted].Embolden};
    for (size_t family = 0; family < kFamilies.size(); ++family) {
      if (family != _family && takeFrom(family)) break;
    }
  }
  const FT_Face face = _faces->List[glyph.Face];
  if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE)) return glyph;
  // Unscaled metrics come in font units: 600 of 1000 with a thickening of 0.012 make 0.612 ems.
  glyph.Advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM + glyph.Embolden;
  glyph.HasInk = face->glyph->outline.n_contours > 0;
  return glyph;
}

float FontLibrary::Kerning(const Glyph& left, const Glyph& right) {
  // Indices mean something only within their own face, so a pair that mixes faces gets no kerning.
  if (left.Face != right.Face) return 0;
  const FT_Face face = _faces->List[left.Face];
  FT_Vector kerning{};
  FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

std::vector<OutlineEdge> FontLibrary::Outline(const Glyph& glyph) {
  const FT_Face face = _faces->List[glyph.Face];
  // An empty outline becomes a fully transparent picture in DistanceField::Of.
  if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE)) return {};
  Flattener flattener{.EmsPerUnit = 1.f / face->units_per_EM};
  FT_Outline_Decompose(&face->glyph->outline, &kFlattenerCalls, &flattener);
  // A member of a local object is not moved by a plain return, so without the move the edges would
  // be copied.
  return std::move(flattener.Edges);
}

}  // namespace velmor
