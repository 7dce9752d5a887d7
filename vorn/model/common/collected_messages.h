#pragma once
// Messages of a calculation shown once, after it: while a collection lives every message box
// of the program is collected and answered with its default button; when the outermost one
// ends, each distinct message (text and caption) shows once, in the order first shown. A
// collection started inside another adds nothing of its own. Beeps pass through.
namespace vorn::model {

class CCollectedMessages {
 public:
  CCollectedMessages();
  ~CCollectedMessages();
  CCollectedMessages(const CCollectedMessages&) = delete;
  CCollectedMessages& operator=(const CCollectedMessages&) = delete;

  // True while some collection is under way.
  static bool IsCollecting();

 private:
  bool m_bOutermost;
};

}  // namespace vorn::model
