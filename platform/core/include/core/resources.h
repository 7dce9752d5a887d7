#pragma once
// Resources compiled into each module: its string table and its custom resources (report
// templates and the like). A lookup asks the current resource module first, then every
// registered module, the one loaded last first.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cstring.h"

struct CStringResource {
  UINT id;
  const char* text;
};

struct CCustomResource {
  UINT type;
  UINT id;
  const char* data;
  std::size_t size;
};

struct CResourceModule {
  const char* name;
  const CStringResource* strings;  // sorted by id
  std::size_t stringCount;
  const CCustomResource* resources;
  std::size_t resourceCount;

  const char* FindString(UINT id) const;
  const CCustomResource* FindResource(UINT type, UINT id) const;
};

using HINSTANCE = const CResourceModule*;

// Registers a module's resources for the lifetime of the object (one per module, made by the
// generated resource source of that module at load time).
class CResourceModuleRegistrar {
 public:
  explicit CResourceModuleRegistrar(const CResourceModule* module);
  ~CResourceModuleRegistrar();
  CResourceModuleRegistrar(const CResourceModuleRegistrar&) = delete;
  CResourceModuleRegistrar& operator=(const CResourceModuleRegistrar&) = delete;

 private:
  const CResourceModule* module_;
};

// The registered module of that name, or nullptr.
HINSTANCE FindResourceModule(const char* name);

// The module asked first; nullptr means none in particular.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// The module that holds string `id` (or custom resource type/id), in lookup order; nullptr if none.
HINSTANCE AfxFindStringModule(UINT id);
HINSTANCE AfxFindResourceHandle(UINT id, UINT type);

// The text of string `id` in lookup order; false and empty when no module has it.
bool LoadResourceString(UINT id, CString& text);
// The bytes of custom resource type/id in lookup order; false when no module has it.
bool LoadCustomResource(UINT type, UINT id, std::string_view& data);
// Counts the changes of the lookup order (a module registered or gone, the current module
// set): what a lookup found holds while the count stays the same.
std::uint64_t ResourceLookupGeneration();

// Makes a module current for the lifetime of the object and restores the previous one after
// (a library's dialogs and templates are its own resources).
class CResourceModuleScope {
 public:
  explicit CResourceModuleScope(HINSTANCE module) : previous_(AfxGetResourceHandle()) { AfxSetResourceHandle(module); }
  ~CResourceModuleScope() { AfxSetResourceHandle(previous_); }
  CResourceModuleScope(const CResourceModuleScope&) = delete;
  CResourceModuleScope& operator=(const CResourceModuleScope&) = delete;

 private:
  HINSTANCE previous_;
};
