// Print jobs on GTK's print framework through wx's GTK printer: to a printer with or without
// the print dialog, and to a PDF file on a fixed page (GTK's export), which drives the same
// printer object and printout page by page.
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cstdio>
#include <string>

#include <wx/gtk/print.h>
#include <wx/paper.h>

#include "print_job.h"

namespace vorn::ui {

namespace {

CPrinterPage PageOfSetup(GtkPageSetup* setup, int dpi) {
  CPrinterPage page;
  page.dpi = dpi;
  if (!setup) return page;
  page.paperWidthInches = gtk_page_setup_get_paper_width(setup, GTK_UNIT_INCH);
  page.paperHeightInches = gtk_page_setup_get_paper_height(setup, GTK_UNIT_INCH);
  page.marginLeftInches = gtk_page_setup_get_left_margin(setup, GTK_UNIT_INCH);
  page.marginTopInches = gtk_page_setup_get_top_margin(setup, GTK_UNIT_INCH);
  page.marginRightInches = gtk_page_setup_get_right_margin(setup, GTK_UNIT_INCH);
  page.marginBottomInches = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_INCH);
  return page;
}

GtkPageSetup* SetupOfPage(const CPrinterPage& page) {
  GtkPageSetup* setup = gtk_page_setup_new();
  GtkPaperSize* paper = gtk_paper_size_new_custom("vorn_fixed", "Fixed page", page.paperWidthInches,
                                                  page.paperHeightInches, GTK_UNIT_INCH);
  gtk_page_setup_set_paper_size(setup, paper);
  gtk_paper_size_free(paper);
  gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_left_margin(setup, page.marginLeftInches, GTK_UNIT_INCH);
  gtk_page_setup_set_top_margin(setup, page.marginTopInches, GTK_UNIT_INCH);
  gtk_page_setup_set_right_margin(setup, page.marginRightInches, GTK_UNIT_INCH);
  gtk_page_setup_set_bottom_margin(setup, page.marginBottomInches, GTK_UNIT_INCH);
  return setup;
}

// The page setup of the job the printer is running.
CViewPrintout::PageOfJob PageOfPrinter(wxGtkPrinter& printer) {
  return [&printer](int dpi) {
    GtkPrintContext* context = printer.GetPrintContext();
    return PageOfSetup(context ? gtk_print_context_get_page_setup(context) : nullptr, dpi);
  };
}

// The print settings the user chose last, kept for the next job.
wxPrintDialogData& KeptDialogData() {
  static wxPrintDialogData data = [] {
    wxPrintDialogData initial;
    initial.GetPrintData().SetQuality(static_cast<wxPrintQuality>(600));
    return initial;
  }();
  return data;
}

// wx's GTK printer makes a context for the job and leaves it to the caller.
void FinishJob(CViewPrintout& printout, PrintJobOutcome& outcome) {
  if (printout.Begun() && !printout.Ended()) printout.OnEndPrinting();
  delete printout.GetDC();
  printout.SetDC(nullptr);
  outcome.begun = printout.Begun();
  outcome.pages = printout.PagesPrinted();
  outcome.page = printout.Page();
}

struct ExportBinding {
  wxGtkPrinter* printer;
  CViewPrintout* printout;
};

void OnBeginExport(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
  auto* binding = static_cast<ExportBinding*>(data);
  binding->printer->BeginPrint(binding->printout, operation, context);
}

void OnDrawExport(GtkPrintOperation* operation, GtkPrintContext* context, gint page, gpointer data) {
  auto* binding = static_cast<ExportBinding*>(data);
  binding->printer->DrawPage(binding->printout, operation, context, page);
}

void OnEndExport(GtkPrintOperation*, GtkPrintContext*, gpointer data) {
  static_cast<ExportBinding*>(data)->printout->OnEndPrinting();
}

gboolean NoteRealPrinter(GtkPrinter* printer, gpointer data) {
  if (gtk_printer_is_virtual(printer)) return FALSE;
  *static_cast<bool*>(data) = true;
  return TRUE;
}

}  // namespace

PrintJobOutcome RunOnPrinter(CView* view, CPrintInfo& info, wxWindow* parent, bool prompt) {
  wxGtkPrinter printer(&KeptDialogData());
  CViewPrintout printout(view, info, PageOfPrinter(printer));
  PrintJobOutcome outcome;
  outcome.completed = printer.Print(parent, &printout, prompt);
  if (wxPrinter::GetLastError() != wxPRINTER_CANCELLED) KeptDialogData() = printer.GetPrintDialogData();
  FinishJob(printout, outcome);
  outcome.completed = outcome.completed && outcome.begun;
  return outcome;
}

PrintJobOutcome RunToFile(CView* view, CPrintInfo& info, const CString& pdfPath, const CPrinterPage& page) {
  PrintJobOutcome outcome;
  if (pdfPath.IsEmpty() || page.dpi <= 0) return outcome;
  wxPrintDialogData data;
  data.GetPrintData().SetQuality(static_cast<wxPrintQuality>(page.dpi));
  wxGtkPrinter printer(&data);
  CViewPrintout printout(view, info, PageOfPrinter(printer));

  GtkPrintOperation* operation = gtk_print_operation_new();
  GtkPrintSettings* settings = gtk_print_settings_new();
  gtk_print_settings_set_resolution(settings, page.dpi);
  gtk_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);
  GtkPageSetup* setup = SetupOfPage(page);
  gtk_print_operation_set_default_page_setup(operation, setup);
  g_object_unref(setup);
  // Written beside the target and put in place only when complete.
  const std::string target(static_cast<LPCTSTR>(pdfPath));
  const std::string temporary = target + ".printing";
  gtk_print_operation_set_export_filename(operation, temporary.c_str());

  ExportBinding binding{&printer, &printout};
  g_signal_connect(operation, "begin-print", G_CALLBACK(OnBeginExport), &binding);
  g_signal_connect(operation, "draw-page", G_CALLBACK(OnDrawExport), &binding);
  g_signal_connect(operation, "end-print", G_CALLBACK(OnEndExport), &binding);
  GError* error = nullptr;
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
  if (error) g_error_free(error);
  g_object_unref(operation);

  FinishJob(printout, outcome);
  outcome.completed = result == GTK_PRINT_OPERATION_RESULT_APPLY && outcome.begun &&
                      std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!outcome.completed) std::remove(temporary.c_str());
  return outcome;
}

void KeepPrinterPaper(const CPrinterPage& page) {
  wxPrintData& data = KeptDialogData().GetPrintData();
  const bool landscape = page.paperWidthInches > page.paperHeightInches;
  const double shortSide = landscape ? page.paperHeightInches : page.paperWidthInches;
  const double longSide = landscape ? page.paperWidthInches : page.paperHeightInches;
  // A paper of a known size goes by its name (the dialog then shows "US Letter", not a custom
  // size); sizes are in tenths of a millimetre there.
  const wxSize tenths(static_cast<int>(shortSide * 254 + 0.5), static_cast<int>(longSide * 254 + 0.5));
  const wxPaperSize known = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->GetSize(tenths) : wxPAPER_NONE;
  data.SetPaperId(known);
  data.SetPaperSize(wxSize((tenths.x + 5) / 10, (tenths.y + 5) / 10));
  data.SetOrientation(landscape ? wxLANDSCAPE : wxPORTRAIT);
  if (page.dpi > 0) data.SetQuality(static_cast<wxPrintQuality>(page.dpi));
}

bool HavePrinter() {
  bool found = false;
  gtk_enumerate_printers(NoteRealPrinter, &found, nullptr, TRUE);
  return found;
}

}  // namespace vorn::ui
