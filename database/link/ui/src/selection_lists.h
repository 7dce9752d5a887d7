#pragma once
// What the selection dialogs share: rows of a list box chosen and shown, counts, the hint
// line, and a selection handed over to the caller's array.
#include <set>

#include "core/cstring.h"

class CDBKeyIDArray;
class CDialog;
class CListBox;

std::set<int> SelectedRows(const CListBox& list);
void ShowSelectedRows(CListBox& list, const std::set<int>& rows);
// The count, "%4d", in the static.
void ShowCount(CDialog& dialog, int id, int count);
void ShowHintInBlue(CDialog& dialog, int id);
// The caller's array takes the identifiers of `made` (which is left empty); its own are deleted.
void HandOver(CDBKeyIDArray& made, CDBKeyIDArray& target);
