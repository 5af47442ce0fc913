// Writes animation files byte by byte, field after field as the file layout lays them down, so that tests
// check the reader against the layout rather than against the game's own builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sixfold::test {

class SpbBytes {
 public:
  SpbBytes& I32(int64_t v) {
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i) m_bytes.push_back(char((u >> (8 * i)) & 255));
    return *this;
  }
  SpbBytes& Zeros(int n) {
    m_bytes.append(size_t(n), '\0');
    return *this;
  }
  SpbBytes& Tag() { return Zeros(4); }
  SpbBytes& Str(const std::string& s) {
    for (size_t n = s.size();; n >>= 7) {
      const auto low = char(n & 0x7F);
      if (n < 0x80) {
        m_bytes.push_back(low);
        break;
      }
      m_bytes.push_back(char(low | 0x80));
    }
    m_bytes += s;
    return *this;
  }
  // A module record of 40 bytes.
  SpbBytes& Module(int id, int x, int y, int w, int h, int cx, int cy) {
    return I32(0).I32(id).I32(x).I32(y).I32(w).I32(h).I32(cx).I32(cy).Zeros(8);
  }
  // A tick record of 44 bytes; positions, scales and rotation already multiplied by 1024.
  SpbBytes& Tick(int frame, int px, int py, int sx, int sy, int rot, uint32_t colour, int tag, int flags) {
    return I32(7).I32(frame).I32(px).I32(py).I32(sx).I32(sy).I32(rot).I32(0).I32(colour).I32(tag).I32(flags);
  }
  const std::string& bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

// Fixed point as the file stores it.
constexpr int Fx(double v) { return int(v * 1024); }
constexpr uint32_t kOpaqueWhite = 255;
constexpr int kLink = 1, kFlipX = 2, kFlipY = 4;

// The parts after the animations, with one named animation per (id, name).
inline void WriteTail(SpbBytes& b, const std::vector<std::pair<int, std::string>>& names, int w = 256,
                      int h = 128) {
  b.Tag().I32(0).Str("sheet.png");
  b.Tag().I32(0);
  b.Tag().I32(0).I32(0).I32(int(names.size()));
  for (const auto& [id, name] : names) b.I32(id).Str(name);
  b.Tag().I32(w).I32(h);
}

// The parts before the animations: the header, the modules and the two skipped tables.
struct ModuleSpec {
  int id, x, y, w, h, cx, cy;
};
inline void WriteHead(SpbBytes& b, const std::vector<ModuleSpec>& modules) {
  b.Zeros(12).I32(int(modules.size()));
  for (const auto& m : modules) b.Module(m.id, m.x, m.y, m.w, m.h, m.cx, m.cy);
  b.Tag().I32(0).Tag().I32(0);
}

}  // namespace sixfold::test
