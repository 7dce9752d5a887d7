#pragma once
// The plot builders of one plot family by kind: the plot modules register theirs, the case
// hands each plot data object to the builder of its kind.
#include <functional>
#include <map>
#include <utility>

class CVornCase;

namespace vorn::model {

template <class PlotData>
class CPlotBuilderRegistry {
 public:
  using Builder = std::function<void(CVornCase& vornCase, PlotData* data)>;

  static CPlotBuilderRegistry& Instance() {
    static CPlotBuilderRegistry registry;
    return registry;
  }

  // An empty builder removes the kind's.
  void Set(int kind, Builder builder) {
    if (builder)
      m_Builders[kind] = std::move(builder);
    else
      m_Builders.erase(kind);
  }

  // FALSE when the kind has no builder.
  bool Build(int kind, CVornCase& vornCase, PlotData* data) const {
    const auto found = m_Builders.find(kind);
    if (found == m_Builders.end()) return false;
    found->second(vornCase, data);
    return true;
  }

 private:
  std::map<int, Builder> m_Builders;
};

}  // namespace vorn::model
