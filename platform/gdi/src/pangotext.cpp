// Text on pango. Faces are found by family name through fontconfig ("Arial", "Times New
// Roman" and "Courier New" resolve to their metric-compatible Liberation faces). Cell heights,
// ascents and the average character width follow the font's own Windows metrics (the OS/2
// and hhea tables), so layouts measure as they did on Windows.
#include <hb-ot.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "textengine.h"

namespace vorn::gdi {

std::string_view FaceName(const LOGFONT& font) {
  const std::size_t n = strnlen(font.lfFaceName, sizeof font.lfFaceName);
  return std::string_view(font.lfFaceName, n);
}

namespace {

constexpr BYTE kFamilyMask = 0xF0;
constexpr BYTE kRoman = 0x10;
constexpr BYTE kModern = 0x30;
constexpr BYTE kFixedPitch = 0x01;

// Faces of the Windows era that fontconfig does not know, by what stands in for them.
std::string FamilyOf(const LOGFONT& font) {
  const std::string face(FaceName(font));
  static const std::map<std::string, std::string> aliases = {
      {"MS Sans Serif", "Arial"}, {"MS Shell Dlg", "Arial"},      {"MS Shell Dlg 2", "Arial"},
      {"Microsoft Sans Serif", "Arial"}, {"System", "Arial"},    {"Tahoma", "Arial"},
      {"MS Serif", "Times New Roman"},   {"Courier", "Courier New"}, {"Fixedsys", "Courier New"},
      {"Terminal", "Courier New"}};
  if (const auto it = aliases.find(face); it != aliases.end()) return it->second;
  if (!face.empty()) return face;
  const BYTE family = font.lfPitchAndFamily & kFamilyMask;
  if (family == kRoman) return "Times New Roman";
  if (family == kModern || (font.lfPitchAndFamily & 0x03) == kFixedPitch) return "Courier New";
  return "Arial";
}

// A face's Windows metrics as fractions of its em.
struct FaceMetrics {
  double winAscent = 0.905;
  double winDescent = 0.212;
  double externalLeading = 0.033;
  double aveCharWidth = 0.441;
  double maxCharWidth = 1.0;
  bool fixedPitch = false;
};

std::uint16_t ReadU16(hb_blob_t* blob, unsigned offset, bool& ok) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  if (!data || offset + 2 > length) {
    ok = false;
    return 0;
  }
  return static_cast<std::uint16_t>((static_cast<unsigned char>(data[offset]) << 8) |
                                    static_cast<unsigned char>(data[offset + 1]));
}

// The average width by the weights of lowercase letters and the space that Windows used for
// TrueType faces; 0 when the face lacks one of them.
double WeightedAverageWidth(hb_font_t* font) {
  static constexpr std::array<int, 26> kWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                                   56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2};
  double sum = 0;
  for (int i = 0; i <= 26; ++i) {
    const hb_codepoint_t code = i < 26 ? 'a' + i : ' ';
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font, code, &glyph)) return 0;
    sum += double(hb_font_get_glyph_h_advance(font, glyph)) * (i < 26 ? kWeights[i] : 166);
  }
  return sum / 1000.0;
}

FaceMetrics ReadFace(PangoFont* pangoFont) {
  FaceMetrics m;
  hb_font_t* shared = pango_font_get_hb_font(pangoFont);
  if (!shared) return m;
  hb_face_t* face = hb_font_get_face(shared);
  const double upem = hb_face_get_upem(face);
  if (upem <= 0) return m;
  hb_font_t* font = hb_font_create(face);
  hb_font_set_scale(font, static_cast<int>(upem), static_cast<int>(upem));

  hb_position_t winAscent = 0, winDescent = 0, ascender = 0, descender = 0, lineGap = 0;
  const bool win = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &winAscent) &&
                   hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &winDescent);
  const bool hhea = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascender) &&
                    hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descender);
  hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &lineGap);
  if (win && winAscent + std::abs(winDescent) > 0) {
    m.winAscent = winAscent / upem;
    m.winDescent = std::abs(winDescent) / upem;
  } else if (hhea) {
    m.winAscent = ascender / upem;
    m.winDescent = std::abs(descender) / upem;
  }
  // Windows: the line gap less what the Windows ascent and descent already exceed the
  // typographic ones by.
  if (hhea) {
    const double extra = (m.winAscent + m.winDescent) - (ascender + std::abs(descender)) / upem;
    m.externalLeading = std::max(0.0, lineGap / upem - extra);
  }
  if (const double avg = WeightedAverageWidth(font); avg > 0) m.aveCharWidth = avg / upem;
  hb_blob_t* hheaTable = hb_face_reference_table(face, HB_TAG('h', 'h', 'e', 'a'));
  bool ok = true;
  const std::uint16_t maxAdvance = ReadU16(hheaTable, 10, ok);
  if (ok && maxAdvance > 0) m.maxCharWidth = maxAdvance / upem;
  hb_blob_destroy(hheaTable);
  hb_codepoint_t i = 0, w = 0;
  if (hb_font_get_nominal_glyph(font, 'i', &i) && hb_font_get_nominal_glyph(font, 'W', &w)) {
    m.fixedPitch = hb_font_get_glyph_h_advance(font, i) == hb_font_get_glyph_h_advance(font, w);
  }
  hb_font_destroy(font);
  return m;
}

class PangoEngine final : public TextEngine {
 public:
  PangoEngine() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics: a text measures the same on every surface and at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }
  ~PangoEngine() override {
    for (auto& [key, desc] : descriptions_) pango_font_description_free(desc);
    g_object_unref(context_);
    g_object_unref(fontMap_);
  }

  FontMetrics Metrics(const LOGFONT& font) override {
    std::lock_guard lock(mutex_);
    const FaceMetrics& face = Face(font);
    const double em = EmOf(font, face);
    FontMetrics m;
    m.ascent = static_cast<int>(std::lround(face.winAscent * em));
    if (font.lfHeight > 0) {
      m.height = font.lfHeight;
    } else {
      m.height = m.ascent + static_cast<int>(std::lround(face.winDescent * em));
    }
    m.ascent = std::min(m.ascent, m.height);
    m.descent = m.height - m.ascent;
    m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(em)));
    m.externalLeading = static_cast<int>(std::lround(face.externalLeading * em));
    m.aveCharWidth = std::max(1, static_cast<int>(std::lround(face.aveCharWidth * em)));
    m.maxCharWidth = std::max(m.aveCharWidth, static_cast<int>(std::lround(face.maxCharWidth * em)));
    m.fixedPitch = face.fixedPitch;
    return m;
  }

  double Width(const LOGFONT& font, std::string_view utf8) override {
    std::lock_guard lock(mutex_);
    PangoLayout* layout = Layout(font, utf8);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return double(logical.width) / PANGO_SCALE;
  }

  void Draw(cairo_t* cr, const LOGFONT& font, std::string_view utf8, double x, double top,
            const FontMetrics& metrics) override {
    std::lock_guard lock(mutex_);
    PangoLayout* layout = Layout(font, utf8);
    const double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    cairo_move_to(cr, x, top + metrics.ascent - baseline);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    g_object_unref(layout);
  }

 private:
  using Key = std::tuple<std::string, int, bool>;

  static Key KeyOf(const LOGFONT& font) {
    return {FamilyOf(font), font.lfWeight <= 0 ? 400 : std::clamp<int>(font.lfWeight, 100, 1000), font.lfItalic != 0};
  }

  // A description of the face at 100 pixels; sizes are set on copies.
  PangoFontDescription* Description(const LOGFONT& font) {
    const Key key = KeyOf(font);
    auto& desc = descriptions_[key];
    if (!desc) {
      desc = pango_font_description_new();
      pango_font_description_set_family(desc, std::get<0>(key).c_str());
      pango_font_description_set_weight(desc, static_cast<PangoWeight>(std::get<1>(key)));
      pango_font_description_set_style(desc, std::get<2>(key) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
      pango_font_description_set_absolute_size(desc, 100.0 * PANGO_SCALE);
    }
    return desc;
  }

  const FaceMetrics& Face(const LOGFONT& font) {
    const Key key = KeyOf(font);
    const auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    FaceMetrics metrics;
    if (PangoFont* loaded = pango_context_load_font(context_, Description(font))) {
      metrics = ReadFace(loaded);
      g_object_unref(loaded);
    }
    return faces_.emplace(key, metrics).first->second;
  }

  // The em size in device pixels: a positive height is the cell (ascent and descent), a
  // negative one the em itself. Bounded, so that absurd heights cannot exhaust memory.
  static double EmOf(const LOGFONT& font, const FaceMetrics& face) {
    const double cell = face.winAscent + face.winDescent;
    const double em = font.lfHeight > 0 ? font.lfHeight / (cell > 0 ? cell : 1.0) : -double(font.lfHeight);
    return std::clamp(em, 0.5, 20000.0);
  }

  PangoLayout* Layout(const LOGFONT& font, std::string_view utf8) {
    const FaceMetrics& face = Face(font);
    PangoFontDescription* desc = pango_font_description_copy(Description(font));
    pango_font_description_set_absolute_size(desc, EmOf(font, face) * PANGO_SCALE);
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    if (font.lfUnderline || font.lfStrikeOut) {
      PangoAttrList* attrs = pango_attr_list_new();
      if (font.lfUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (font.lfStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    return layout;
  }

  std::mutex mutex_;
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::map<Key, PangoFontDescription*> descriptions_;
  std::map<Key, FaceMetrics> faces_;
};

}  // namespace

std::shared_ptr<TextEngine> PangoTextEngine() {
  // Never destroyed: contexts may measure text while the program exits.
  static auto* engine = new std::shared_ptr<TextEngine>(std::make_shared<PangoEngine>());
  return *engine;
}

}  // namespace vorn::gdi
