/*
 * Gives a test engine its theme files and builds canvases from snippets of markup. Assets are kept
 * by name as whole file contents, so a generated sprite goes in the same way as a theme sheet read
 * from disk.
 */
#include "support/engine/canvas_test.h"

#include <fmt/format.h>

#include "core/io/file.h"
#include "support/core/content_folders.h"
#include "support/core/temp_folder.h"

namespace velmor {

CanvasEngine::CanvasEngine(DisplayMode mode) : TestEngine(mode) {
  for (const auto& sheet : std::filesystem::directory_iterator(SourceFolder() / "content/templates/Theme")) {
    Assets.Files["Theme/" + sheet.path().filename().string()] = ReadFileText(sheet.path()).value();
  }
}

Node& CanvasEngine::Show(std::string_view elements) {
  Node& canvas = Build(fmt::format("<Canvas>{}</Canvas>", elements));
  Step();
  return canvas;
}

void CanvasEngine::AddSprite(const std::string& name, glm::ivec2 size, Color left, Color right) {
  Bitmap bitmap{.Size = size};
  for (int i = 0; i < size.x * size.y; ++i) {
    // Pixels run row by row. An odd width leaves the middle column to the right colour: of 5
    // columns, 0 and 1 are left.
    const Color32 pixel = ToColor32(i % size.x < size.x / 2 ? left : right);
    bitmap.Pixels.insert(bitmap.Pixels.end(), {pixel.R, pixel.G, pixel.B, pixel.A});
  }
  const TempFolder folder;
  bitmap.SavePng(folder.Path() / "sprite.png");
  // The folder goes when this call ends, so the file's bytes are read back here.
  Assets.Files[name + ".png"] = ReadFileText(folder.Path() / "sprite.png").value();
}

}  // namespace velmor
