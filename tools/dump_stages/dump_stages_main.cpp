// dump-stages: prints every stage of normal play as one JSON line (DESIGN section 7).
#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/log.h"
#include "core/model/chapter_list.h"
#include "core/model/map_creator.h"
#include "core/model/stage_dump.h"
#include "platform/files/path_helper.h"

int main(int argc, char** argv) {
  CLI::App app{"Prints every stage of normal play, one JSON line each."};
  std::string dataDir;
  int chapterOnly = 0;
  app.add_option("--data-dir", dataDir, "a data folder whose GameData/Chapter.json replaces the built-in one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--chapter", chapterOnly, "only this chapter id");
  CLI11_PARSE(app, argc, argv);

  // Set before the catalogue is first asked for, so that a Chapter.json in that folder can take
  // the place of the built-in table.
  sixfold::PathHelper::SetDataFolder(dataDir);
  const auto& catalogue = sixfold::ChapterList::Get();
  if (catalogue.empty()) {
    std::fprintf(stderr, "dump-stages: no chapter table could be read\n");
    return 1;
  }
  sixfold::MapCreator creator;
  for (const auto& chapter : catalogue) {
    // The default of 0 lets every chapter through.
    if (chapterOnly && chapter->m_Id != chapterOnly) continue;
    // Stage numbers start at 1 and include the last, and lines come out in catalogue order.
    for (int32_t stage = 1; stage <= chapter->AllStageCount(); ++stage) {
      const std::string line =
          sixfold::StageJsonLine(chapter->m_Id, stage, creator.CreateStage(*chapter, stage));
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
    }
  }
  // Output may still sit in the buffer here. If this last flush fails, as on a full disk, the exit
  // code is 1, so that a script does not take a cut-off dump for a whole one.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
