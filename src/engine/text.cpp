#include "engine/text.h"

#include <thread>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/log.h"
#include "base/text.h"

namespace sixfold {
namespace {

constexpr const char* kFamilies =
    "Quicksand, Noto Sans, Noto Sans CJK JP, Noto Sans Arabic, Noto Sans Thai, "
    "Noto Sans Devanagari, Noto Sans Math, Noto Color Emoji";
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
    // Signs such as the tilde operator of a size range.
    "/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf",
    // Text from the server or a player may carry emoji.
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

PangoFontMap* g_font_map = nullptr;
int g_layouts = 0;
PangoContext* g_context = nullptr;

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '\'': out += "&apos;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
  }
}

bool IsHex6(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool HasHangul(std::string_view text) {
  // Hangul syllables (U+AC00 to U+D7A3) lie in the block whose UTF-8 lead bytes are 0xEA to 0xED.
  for (unsigned char c : text)
    if (c >= 0xEA && c <= 0xED) return true;
  return false;
}

// Marks each run of Hangul as one word, so that Korean breaks only between words.
void KeepKoreanWordsWhole(PangoLayout* layout, const std::string& plain) {
  PangoAttrList* list = pango_layout_get_attributes(layout);
  list = list ? pango_attr_list_copy(list) : pango_attr_list_new();
  size_t start = std::string::npos;
  for (size_t i = 0; i <= plain.size(); ++i) {
    const bool space = i == plain.size() || plain[i] == ' ' || plain[i] == '\n';
    if (!space && start == std::string::npos) start = i;
    if (space && start != std::string::npos) {
      PangoAttribute* word = pango_attr_word_new();
      word->start_index = guint(start);
      word->end_index = guint(i);
      pango_attr_list_insert(list, word);
      start = std::string::npos;
    }
  }
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

// Text is laid out at one size and drawn scaled to its own: each new size that the fonts were asked for would
// cost them a millisecond or more (their fallbacks sorted again on threads of their own, every glyph measured
// again), while the glyphs' advances, unhinted, grow in proportion to the size. It is drawn at whole pixel
// sizes, so that the rasterised glyphs of a size serve all the text of that size.
constexpr double kLayoutSize = 48;
double ScaleOf(const TextStyle& style) { return std::max(1.0, double(std::round(style.size))) / kLayoutSize; }

PangoLayout* BuildLayout(std::string_view text, const TextStyle& style, bool withColours);

PangoLayout* MakeLayout(std::string_view text, const TextStyle& style, bool withColours) {
  InitFonts();
  ++g_layouts;
  return BuildLayout(text, style, withColours);
}

PangoLayout* BuildLayout(std::string_view text, const TextStyle& style, bool withColours) {
  const double scale = ScaleOf(style);
  PangoLayout* layout = pango_layout_new(g_context);
  PangoFontDescription* font = pango_font_description_from_string(kFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  std::string markup;
  if (style.markup) {
    markup = MarkupToPango(text, withColours);
  } else {
    for (char c : text) AppendEscaped(markup, c);
  }
  pango_layout_set_markup(layout, markup.c_str(), int(markup.size()));
  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout, int(style.wrapWidth / scale * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (style.ellipsizeLines > 0) {
      pango_layout_set_height(layout, -style.ellipsizeLines);
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
  } else if (style.ellipsizeWidth > 0) {
    pango_layout_set_width(layout, int(style.ellipsizeWidth / scale * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  pango_layout_set_alignment(layout, style.align == TextStyle::Align::Left    ? PANGO_ALIGN_LEFT
                                     : style.align == TextStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                              : PANGO_ALIGN_CENTER);
  // Arabic fonts carry very tall line metrics: a fixed line height keeps Arabic labels the size of the
  // others.
  pango_layout_set_line_spacing(layout, style.language == "ar" ? 0.85f : style.lineSpacing);
  if (!style.language.empty()) {
    PangoAttrList* list = pango_layout_get_attributes(layout);
    list = list ? pango_attr_list_copy(list) : pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
  }
  if (style.language == "ko" || HasHangul(text)) KeepKoreanWordsWhole(layout, pango_layout_get_text(layout));
  return layout;
}

// The logical extents at the style's size, in pixels.
struct Extents {
  double x, y;
  int width, height;
};
Extents ExtentsOf(PangoLayout* layout, const TextStyle& style) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double scale = ScaleOf(style) / PANGO_SCALE;
  return {logical.x * scale, logical.y * scale, int(std::ceil(logical.width * scale - 0.01)),
          int(std::ceil(logical.height * scale - 0.01))};
}

// Whether a line starts where the language allows no break (a word too long for the width, cut inside), or
// the last line is one character torn from the text before it where no space parts them: a script that may
// break between any two characters ("アカウント削" over "除") reads as a word cut just the same.
bool BreaksAWord(PangoLayout* layout) {
  if (pango_layout_get_line_count(layout) < 2) return false;
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(l->data);
    if (line->start_index <= 0) continue;
    const long offset = g_utf8_pointer_to_offset(text, text + line->start_index);
    if (offset < count && !attrs[offset].is_line_break && !attrs[offset].is_mandatory_break) return true;
    const bool last = l->next == nullptr;
    const long end = g_utf8_pointer_to_offset(text, text + line->start_index + line->length);
    if (last && end - offset == 1 && offset > 0 && offset - 1 < count && !attrs[offset - 1].is_white &&
        !attrs[offset].is_mandatory_break)
      return true;
  }
  return false;
}

TextSize SizeOf(PangoLayout* layout, const TextStyle& style) {
  const Extents logical = ExtentsOf(layout, style);
  const int pad = int(std::ceil(style.outline)) * 2;
  TextSize size{logical.width + pad, logical.height + pad, pango_layout_get_line_count(layout), false};
  size.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout) > 0;
  size.brokenWord = style.wrapWidth > 0 && BreaksAWord(layout);
  return size;
}

}  // namespace

int TextLayoutCount() { return g_layouts; }

namespace {
std::thread g_font_thread;
// A start in the background that nobody waited for still ends before the program does.
struct FontThreadJoiner {
  ~FontThreadJoiner() {
    if (g_font_thread.joinable()) g_font_thread.join();
  }
} g_font_thread_joiner;

// Lays out a line in both weights, so that the first label does not pay for opening the fonts and sorting
// their fallbacks: done on the fonts' own thread while the window opens.
void WarmUp(const std::string& language) {
  for (const bool bold : {true, false}) {
    TextStyle style;
    style.bold = bold;
    style.language = language;
    PangoLayout* layout = BuildLayout("Sixfold 0123456789", style, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
  }
}

void MakeFontContext(const std::string& language) {
  FcConfig* config = FcConfigCreate();
  int added = 0;
  for (const char* file : kFontFiles)
    added += FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
  g_font_map = pango_cairo_font_map_new();
  if (added > 0) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(g_font_map), config);
  } else {
    LogWarning("the game's fonts are missing; using the system's");
  }
  FcConfigDestroy(config);
  g_context = pango_font_map_create_context(g_font_map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  // Advances in proportion to the size, not rounded to the pixels of the size the text is laid out at.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_context_set_round_glyph_positions(g_context, FALSE);
  pango_cairo_context_set_font_options(g_context, options);
  cairo_font_options_destroy(options);
  WarmUp(language);
}
}  // namespace

void PrepareFontsInBackground(const std::string& language) {
  if (g_context || g_font_thread.joinable()) return;
  g_font_thread = std::thread(MakeFontContext, language);
}

void InitFonts() {
  if (g_font_thread.joinable()) g_font_thread.join();
  if (!g_context) MakeFontContext("");
}

std::string MarkupToPango(std::string_view text, bool withColours) {
  std::string out;
  int open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      const size_t end = text.find(']', i);
      if (end != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        if (IsHex6(tag)) {
          out += withColours ? "<span foreground=\"#" + std::string(tag) + "\">" : "<span>";
          ++open;
          i = end;
          continue;
        }
        if (tag == "-") {
          if (open > 0) out += "</span>", --open;
          i = end;
          continue;
        }
        if (tag == "s" || tag == "/s") {
          out += tag == "s" ? "<s>" : "</s>";
          i = end;
          continue;
        }
      }
    }
    AppendEscaped(out, text[i]);
  }
  while (open-- > 0) out += "</span>";
  return out;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      const size_t end = text.find(']', i);
      if (end != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        if (IsHex6(tag) || tag == "-" || tag == "s" || tag == "/s") {
          i = end;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

TextSize MeasureText(std::string_view text, const TextStyle& style) {
  PangoLayout* layout = MakeLayout(text, style, false);
  const TextSize size = SizeOf(layout, style);
  g_object_unref(layout);
  return size;
}

TextImage RenderText(std::string_view text, const TextStyle& style) {
  TextImage image;
  Renderer* renderer = Renderer::Current();
  PangoLayout* layout = MakeLayout(text, style, true);
  image.size = SizeOf(layout, style);
  const int w = std::max(1, image.size.width), h = std::max(1, image.size.height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  const Extents logical = ExtentsOf(layout, style);
  const double pad = std::ceil(style.outline), scale = ScaleOf(style);
  cairo_translate(cr, pad - logical.x, pad - logical.y);
  cairo_scale(cr, scale, scale);
  if (style.outline > 0) {
    PangoLayout* plain = MakeLayout(text, style, false);
    pango_cairo_layout_path(cr, plain);
    const Color& o = style.outlineColor;
    cairo_set_source_rgba(cr, o.r, o.g, o.b, o.a);
    cairo_set_line_width(cr, style.outline * 2 / scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    g_object_unref(plain);
  }
  const Color& c = style.color;
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  pango_cairo_show_layout(cr, layout);
  cairo_surface_flush(surface);
  if (renderer) {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (stride == w * 4) {
      image.texture = renderer->MakeTexture(reinterpret_cast<const uint32_t*>(data), w, h);
    } else {
      std::vector<uint32_t> packed(size_t(w) * size_t(h));
      for (int y = 0; y < h; ++y)
        std::memcpy(&packed[size_t(y) * size_t(w)], data + y * stride, size_t(w) * 4);
      image.texture = renderer->MakeTexture(packed.data(), w, h);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(layout);
  return image;
}

}  // namespace sixfold
