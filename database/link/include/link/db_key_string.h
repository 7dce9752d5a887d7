#pragma once
// Texts that name identifiers: new completion keys and the "key::zone" text of an interval.
#include <functional>

#include "core/cstring.h"
#include "core/datetime.h"

class CDBKeyIDArray;

// The local date and time as 14 digits: month, day, four-digit year, hour, minute, second.
void MakeTimeStamp(CString& stamp);
// A new completion key: "XXX", the time stamp and a five-digit count, 22 characters. Keys made
// in the same second differ in the count, and a key the list holds already is never given.
CString CreateNewDBKeyStr(const CDBKeyIDArray* known = nullptr);
// Replaces the clock of the time stamps (tests); an empty function restores the local time.
void SetTimeStampClock(std::function<COleDateTime()> clock);

// "key::zone" gives the key and the zone code; a text without "::" after its first character
// is a completion key, whose zone code is "N/A".
void BreakoutCompletionKeyZoneCode(const CString& text, CString& completionKey, CString& zoneCode);
