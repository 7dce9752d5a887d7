#pragma once
// The production history import through the application's database link: connecting on first
// use, choosing the wells by name (or on the map), reading their curves into the case.
class CDatabaseLink;
class CDBKeyIDArray;
class CVornCase;

namespace vorn::shell {

// Reads the identifiers' production and injection curves into the case: 1 after an import; 0
// when no identifiers were given, nothing could be read or a read failed (said so; the case
// unchanged). A failed read frees the application's link, so that the next import connects
// anew.
int ImportProductionHistory(CVornCase& vornCase, CDatabaseLink& link, CDBKeyIDArray& identifiers);

// The application's link, connected (made first when there is none); null after saying that it
// could not connect (the link then freed).
CDatabaseLink* ConnectDatabaseLink();

// What the production history sheet's Select starts, for the selection method (0 from the
// map, 1 by name): the application's link, connected (a failed connection is said and the link
// freed), then the wells; by name their history is imported and the sheet opens again at the
// table.
void ExtractProductionHistory(CVornCase& vornCase, int selectionMethod);

}  // namespace vorn::shell
