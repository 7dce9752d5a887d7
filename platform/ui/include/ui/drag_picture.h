#pragma once
// What a window shows while something is dragged over it. The picture is taken when the drag
// starts; every frame is that picture with the moving outline (or the moving curves) drawn
// over it, and the window shows the last frame instead of painting itself until the drag
// ends. Nothing is drawn with raster operations, so nothing has to be drawn twice to go away.
#include <functional>
#include <memory>

class CDC;
class CImageDC;
class CWnd;

class CDragPicture {
 public:
  // The window as its own paint handler draws it now.
  explicit CDragPicture(CWnd* wnd);
  // The window as paint draws it, on a picture of the window's client size.
  CDragPicture(CWnd* wnd, const std::function<void(CDC*)>& paint);
  // The window paints itself again.
  ~CDragPicture();
  CDragPicture(const CDragPicture&) = delete;
  CDragPicture& operator=(const CDragPicture&) = delete;

  // A new frame holding the picture, for the caller to draw the moving parts on.
  CDC* NewFrame();
  // Puts the frame on the screen now.
  void ShowFrame();

  // The picture taken at the start, and the frame being shown.
  CImageDC& Picture() const;
  CImageDC& Frame() const;

 private:
  struct Showing;
  std::unique_ptr<Showing> m_showing;
};
