#include "shell/app/frame_titles.h"

namespace vorn::shell {

CString FormatString1(const CString& text, const CString& argument) {
  CString result = text;
  result.Replace("%1", argument);
  return result;
}

CString MainFrameTitle(const CString& frameTitle, const CString& projectTitle) {
  if (projectTitle.IsEmpty()) return frameTitle;
  return frameTitle + " - " + projectTitle;
}

CString CaseWindowTitle(const CString& titleFormat, const char* windowKind, const CString& caseName) {
  if (caseName.IsEmpty()) return CString();
  CString title;
  title.Format("%s - %s", FormatString1(titleFormat, windowKind).GetString(), caseName.GetString());
  return title;
}

CString OutlineWindowTitle(const CString& newFileName, const CString& projectTitle) {
  CString title;
  title.Format("%s - %s", newFileName.GetString(), projectTitle.GetString());
  return title;
}

}  // namespace vorn::shell
