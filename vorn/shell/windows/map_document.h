#pragma once
// CMapDoc: the document of the map window. It hands the map view the application's database
// link and the array the chosen wells go to, owns the map (the wells and their locations) and
// sends the selection to the application, which imports the wells' history.
#include <memory>

#include "maps/map_object.h"
#include "maps/map_select_view.h"
#include "ui/docview.h"

class CDatabaseLink;
class CDBKeyIDArray;
class CMultiDocTemplate;
class CWellLocationArray;

class CMapDoc : public CDocument, public vorn::maps::IMapDocument {
  DECLARE_DYNCREATE(CMapDoc)

 public:
  CMapDoc();
  ~CMapDoc() override;

  BOOL OnNewDocument() override;
  void OnCloseDocument() override;
  // Imports the chosen wells' history into the current case (CVornApp::ImportFromMapSelection).
  void NotifyApplication() override;

  vorn::maps::CMapObject* GetMapObject() override { return m_pMap.get(); }
  // The application's link now: an import that failed may have freed the one of the start.
  CDatabaseLink* GetMapDatabaseLink() override;
  CDBKeyIDArray* GetMapIdentifiers() override { return m_pIdentifiers; }
  CMultiDocTemplate* GetReportTemplate() const { return m_pReportTemplate; }

 private:
  CDatabaseLink* m_pDatabaseLink = nullptr;
  CDBKeyIDArray* m_pIdentifiers = nullptr;
  CMultiDocTemplate* m_pReportTemplate = nullptr;
  std::unique_ptr<CWellLocationArray> m_pLocations;
  std::unique_ptr<CDBKeyIDArray> m_pWellIds;
  std::unique_ptr<vorn::maps::CMapObject> m_pMap;
};
