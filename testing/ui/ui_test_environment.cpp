// Starts the toolkit once for the GUI tests (they run under Xvfb).
#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/image.h>

#include "ui/app.h"

#if defined(__SANITIZE_ADDRESS__)
// GTK, GLib, fontconfig and the X libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libgio-2.0.so\n"
         "leak:libgtk-3.so\n"
         "leak:libgdk-3.so\n"
         "leak:libpango-1.0.so\n"
         "leak:libpangocairo-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libcairo.so\n"
         "leak:libatk-1.0.so\n"
         "leak:libatk-bridge-2.0.so\n"
         "leak:libatspi.so\n"
         "leak:libdbus-1.so\n"
         "leak:libharfbuzz.so\n"
         "leak:libX11.so\n"
         "leak:libepoxy.so\n"
         "leak:libgdk_pixbuf-2.0.so\n";
}
#endif

namespace {

// A failed check inside the toolkit fails the test that caused it.
void FailOnToolkitAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                         const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line) << "toolkit check failed: " << condition.utf8_str().data() << " "
                                               << message.utf8_str().data();
}

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(AfxInitUi()) << "no display: run the GUI tests under xvfb-run";
    wxImage::AddHandler(new wxPNGHandler);
    wxSetAssertHandler(&FailOnToolkitAssert);
  }
  void TearDown() override { AfxTermUi(); }
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
