// Builds the settings resources: each readable record (NAME.json) becomes its compact binary form
// (NAME.data).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: settings-builder OUT_FOLDER RECORD.json...\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  for (int i = 2; i < argc; ++i) {
    const fs::path source = argv[i];
    std::ifstream in(source);
    // Ordered, so the binary form keeps the keys in the order the record lists them.
    nlohmann::ordered_json record;
    // A source that could not be opened also ends up here, since parsing an empty stream throws.
    // Outputs of earlier records stay in place.
    try {
      record = nlohmann::ordered_json::parse(in);
    } catch (const std::exception& e) {
      std::cerr << source.string() << ": " << e.what() << "\n";
      return 1;
    }
    if (!record.is_object()) {
      std::cerr << source.string() << ": a settings record must be a JSON object\n";
      return 1;
    }
    const std::vector<uint8_t> bytes = nlohmann::ordered_json::to_cbor(record);
    // Only the file name survives: a/ui.json becomes ui.data in the output folder, and a later
    // b/ui.json would replace it.
    const fs::path target = out / source.filename().replace_extension(".data");
    const fs::path temporary = fs::path(target).concat(".tmp");
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the check below, before the
    // rename puts the finished file under its final name.
    file.close();
    if (!file) {
      std::cerr << target.string() << ": cannot write\n";
      return 1;
    }
    fs::rename(temporary, target);
  }
  return 0;
}
