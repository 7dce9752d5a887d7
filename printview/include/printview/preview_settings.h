#pragma once
// The Preview Options dialog's settings as the "PreviewSettings" section of an INI file keeps
// them: footer and header texts, placement, border, header and footer flags, the margins
// (bottom, left, right, top, in that order, six decimals each), the font's name, point size
// and style texts. Missing keys read as their defaults; numbers are read and written the same
// in every locale.
#include "core/cstring.h"

struct CPreviewSettings {
  CString footer;
  CString header;
  int placement = 0;
  int border = 0;
  int headerFlag = 0;
  int footerFlag = 0;
  double marginBottom = 0;
  double marginLeft = 0;
  double marginRight = 0;
  double marginTop = 0;
  CString fontName = "Times New Roman";
  CString pointSize = "12";
  CString style = "Regular";
};

constexpr const char* kPreviewSettingsSection = "PreviewSettings";

CPreviewSettings ReadPreviewSettings(const char* iniPath);
// False when a key could not be written (the file is left as the profile layer leaves it).
bool WritePreviewSettings(const CPreviewSettings& settings, const char* iniPath);

// The integer at the start of a text, as C's conversion reads it (0 when there is none).
int LeadingInt(const char* text);
// "%lf %lf %lf %lf" of the four margins, and their reading: the numbers that read, in order;
// the rest stay 0.
CString FormatMargins(double bottom, double left, double right, double top);
void ParseMargins(const char* text, double& bottom, double& left, double& right, double& top);
