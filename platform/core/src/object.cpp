#include "core/object.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, const CRuntimeClass*> byName;
};

// Built on first use, so registrars of any library can run in any load order.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
static const CRuntimeClassRegistrar vorn_registrar_CObject(&CObject::classCObject);

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* rc) const { return GetRuntimeClass()->IsDerivedFrom(rc); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* rc = this; rc; rc = rc->m_pBaseClass) {
    if (rc == base) return true;
  }
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  const auto it = r.byName.find(className);
  return it == r.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(const char* className) {
  const CRuntimeClass* rc = FromName(className);
  return rc ? rc->CreateObject() : nullptr;
}

CRuntimeClassRegistrar::CRuntimeClassRegistrar(const CRuntimeClass* rc) : rc_(rc) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  r.byName[rc->m_lpszClassName] = rc;
}

CRuntimeClassRegistrar::~CRuntimeClassRegistrar() {
  // A library being unloaded takes its classes with it.
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  const auto it = r.byName.find(rc_->m_lpszClassName);
  if (it != r.byName.end() && it->second == rc_) r.byName.erase(it);
}
