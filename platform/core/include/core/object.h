#pragma once
// The root object with run-time class records: class names, the base chain, IsKindOf, and
// creation of dynamically creatable classes by name (archives create their objects so).
#include "core/wintypes.h"

class CObject;
class CArchive;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of this class, or nullptr when the class is not dynamically creatable.
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;

  // The registered class of that name, or nullptr; the match is exact.
  static const CRuntimeClass* FromName(const char* className);
  // A new object of the named class, or nullptr when there is none or it is not creatable.
  static CObject* CreateObject(const char* className);
};

// Adds a class record to the by-name registry; done once per class at load time.
struct CRuntimeClassRegistrar {
  explicit CRuntimeClassRegistrar(const CRuntimeClass* rc);
  ~CRuntimeClassRegistrar();

 private:
  const CRuntimeClass* rc_;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;

  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* rc) const;
  virtual bool IsSerializable() const { return false; }
  virtual void Serialize(CArchive&) {}
  virtual void AssertValid() const {}
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                   \
 public:                                              \
  static const CRuntimeClass class##class_name;       \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define VORN_IMPLEMENT_RUNTIMECLASS(class_name, base_name, create)                                          \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),   \
                                                       create, RUNTIME_CLASS(base_name)};                   \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }            \
  static const CRuntimeClassRegistrar vorn_registrar_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name) VORN_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                  \
  CObject* class_name::CreateObject() { return new class_name; }    \
  VORN_IMPLEMENT_RUNTIMECLASS(class_name, base_name, class_name::CreateObject)

// Casts to the class only when the object is of it or derives from it; else nullptr.
// (The class record is named after the class, so it has to come from the macro, not a template.)
inline CObject* AfxDynamicDownCast(const CRuntimeClass* rc, CObject* object) {
  return object && object->IsKindOf(rc) ? object : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) \
  static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object))
#define STATIC_DOWNCAST(class_name, object) static_cast<class_name*>(object)
