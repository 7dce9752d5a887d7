#include "core/resources.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct Modules {
  std::mutex lock;
  std::vector<const CResourceModule*> loaded;  // in load order
  HINSTANCE current = nullptr;
  std::atomic<std::uint64_t> generation{0};  // raised under the lock by every change
};

Modules& TheModules() {
  static Modules* modules = new Modules;
  return *modules;
}

// Walks the lookup order and returns the first module the test accepts.
template <class Test>
HINSTANCE FindInOrder(Test test) {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  if (m.current && test(m.current)) return m.current;
  for (auto it = m.loaded.rbegin(); it != m.loaded.rend(); ++it) {
    if (test(*it)) return *it;
  }
  return nullptr;
}

}  // namespace

const char* CResourceModule::FindString(UINT id) const {
  const CStringResource* end = strings + stringCount;
  const CStringResource* hit =
      std::lower_bound(strings, end, id, [](const CStringResource& s, UINT key) { return s.id < key; });
  return hit != end && hit->id == id ? hit->text : nullptr;
}

const CCustomResource* CResourceModule::FindResource(UINT type, UINT id) const {
  for (std::size_t i = 0; i < resourceCount; ++i) {
    if (resources[i].type == type && resources[i].id == id) return &resources[i];
  }
  return nullptr;
}

CResourceModuleRegistrar::CResourceModuleRegistrar(const CResourceModule* module) : module_(module) {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  m.loaded.push_back(module);
  ++m.generation;
}

CResourceModuleRegistrar::~CResourceModuleRegistrar() {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  m.loaded.erase(std::remove(m.loaded.begin(), m.loaded.end(), module_), m.loaded.end());
  if (m.current == module_) m.current = nullptr;
  ++m.generation;
}

HINSTANCE FindResourceModule(const char* name) {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  for (HINSTANCE module : m.loaded) {
    if (name && std::strcmp(module->name, name) == 0) return module;
  }
  return nullptr;
}

HINSTANCE AfxGetResourceHandle() {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  return m.current;
}

void AfxSetResourceHandle(HINSTANCE module) {
  Modules& m = TheModules();
  std::lock_guard guard(m.lock);
  m.current = module;
  ++m.generation;
}

HINSTANCE AfxFindStringModule(UINT id) {
  return FindInOrder([id](HINSTANCE module) { return module->FindString(id) != nullptr; });
}

HINSTANCE AfxFindResourceHandle(UINT id, UINT type) {
  return FindInOrder([id, type](HINSTANCE module) { return module->FindResource(type, id) != nullptr; });
}

bool LoadResourceString(UINT id, CString& text) {
  HINSTANCE module = AfxFindStringModule(id);
  text = module ? module->FindString(id) : "";
  return module != nullptr;
}

bool LoadCustomResource(UINT type, UINT id, std::string_view& data) {
  HINSTANCE module = AfxFindResourceHandle(id, type);
  if (!module) return false;
  const CCustomResource* r = module->FindResource(type, id);
  data = std::string_view(r->data, r->size);
  return true;
}

std::uint64_t ResourceLookupGeneration() { return TheModules().generation.load(std::memory_order_acquire); }

bool CString::LoadString(UINT id) { return LoadResourceString(id, *this); }
