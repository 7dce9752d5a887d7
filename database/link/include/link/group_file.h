#pragma once
// Group files: a named selection of identifiers kept on disk so that it can be selected again,
// here or in another program of the family. Text, CR LF lines: "GROUPFILE 5.0", the
// description, the number of identifier lines, then one "key,zone" line per identifier
// (files of version 4.0 or below hold the key alone; their zone code is "N/A"). Nothing is
// quoted, so a key or zone code with a comma cannot be stored.
#include <utility>
#include <vector>

#include "core/cstring.h"

class CDBKeyIDArray;

// What a group file holds, as written.
struct CGroupFileContents {
  double version = 0;
  CString description;
  std::vector<std::pair<CString, CString>> identifiers;  // completion key, zone code
};

// The identifiers of a read file that the known list holds, appended to `out` as copies of the
// known ones (database number included); the others are passed over.
void AppendKnownIdentifiers(const CGroupFileContents& contents, const CDBKeyIDArray& known, CDBKeyIDArray& out);

// Whether a file's first line starts a group file: its first word, blanks before it skipped,
// is exactly "GROUPFILE".
bool IsGroupFileHeader(const CString& line);

// Reads the file. False when it cannot be opened or is not a group file. Reading ends at the end
// of the file whatever count the file gives.
bool ReadGroupFileContents(const CString& path, CGroupFileContents& contents);
// The description of a group file (its second line, empty when it has none); false when the
// file cannot be read or is not a group file.
bool ReadGroupFileDescription(const CString& path, CString& description);

// Writes the identifiers under the description (through a temporary file, so a failure leaves
// an existing file whole). False, with the reason, when an identifier holds a comma, the
// description a line break, or the file cannot be written; nothing is written then.
bool WriteGroupFile(const CString& path, const CString& description, const CDBKeyIDArray& ids, CString& reason);

// The name the file is saved under: ".grp" appended unless the name holds it in any case.
CString GroupFileSaveName(const CString& chosen);
