#pragma once
// What the main frame's openers, the child frames' titles and the case closers read of a view
// that shows something of one case (plots, analyses, results, reports). Those views implement
// it beside IProjectView; it lives with the model so that every window part can.
class CVornCase;

namespace vorn::model {

class ICaseWindow {
 public:
  virtual ~ICaseWindow() = default;
  // The case the window shows, or null while it shows none.
  virtual CVornCase* GetWindowCase() const = 0;
  // The plot, analysis or report id; the results view's analysis id.
  virtual int GetWindowId() const = 0;
  // Set by the main frame after the window's first update.
  virtual void SetWindowId(int id, int parameter) = 0;
  // What the window is called in its title: "Plot" or "Report".
  virtual const char* GetWindowWord() const { return "Plot"; }
};

}  // namespace vorn::model
