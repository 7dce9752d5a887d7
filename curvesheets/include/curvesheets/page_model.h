#pragma once
// What the three pages share: the link, the Data Pool name, and the hints through which the
// pages and the bar keep each other current. A page ignores hints until it is loaded (its
// window made).
#include <functional>

#include "core/cstring.h"

class CDatabaseLink;
class CCurveObj;

class CSheetPageModel {
 public:
  using HintSender = std::function<void(CSheetPageModel* sender, long hint)>;

  CSheetPageModel(CDatabaseLink* link, const CString* dataPoolName) : link_(link), dataPoolName_(dataPoolName) {}
  virtual ~CSheetPageModel() = default;
  CSheetPageModel(const CSheetPageModel&) = delete;
  CSheetPageModel& operator=(const CSheetPageModel&) = delete;

  // Fills the page the first time it is shown.
  virtual void Load() = 0;
  virtual void OnUpdate(CSheetPageModel* sender, long hint) = 0;
  bool IsLoaded() const { return loaded_; }
  void SetHintSender(HintSender sender) { send_ = std::move(sender); }
  CDatabaseLink* GetLink() const { return link_; }
  const CString* GetDataPoolName() const { return dataPoolName_; }

 protected:
  void SendHint(long hint) {
    if (send_) send_(this, hint);
  }
  // Reads one curve of one identifier, offering to reconnect once after a lost connection: the
  // link's result.
  int ReadCurve(class CDBKeyID& id, const CString& name, CCurveObj& curve);
  // Shows the data dialog until the curve's dates follow their increments: FALSE when the
  // user gave up. The messages name "the new curve" or "the curve".
  static bool AcceptCurveData(CCurveObj& curve, bool newCurve);
  // The link's identifiers, "SINGLE" first; with completionsOnly, the intervals left out.
  void ListIdentifiers(class CSheetList& list, bool completionsOnly) const;

  CDatabaseLink* link_;
  const CString* dataPoolName_;
  bool loaded_ = false;

 private:
  HintSender send_;
};
