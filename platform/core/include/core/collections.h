#pragma once
// Arrays, lists and maps of values and of pointers, and the typed-pointer wrappers over them.
// An index or a position that does not belong to the collection throws CInvalidArgException;
// it is never undefined behaviour. Collections of pointers do not own what they point to.
// Sizes and indices are int, as on the 32-bit platform the system's code was written for.
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/cstring.h"
#include "core/exceptions.h"
#include "core/object.h"

// A place in a list or a map: opaque and pointer-sized; nullptr is past the end.
struct VornPositionTag;
using POSITION = VornPositionTag*;

namespace vorn::collections {

inline void Require(bool valid) {
  if (!valid) AfxThrowInvalidArgException();
}

inline void RequireIndex(int index, int size) { Require(index >= 0 && index < size); }

}  // namespace vorn::collections

// ---------------------------------------------------------------------------------------------
// Arrays

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
  static_assert(!std::is_same_v<TYPE, bool>, "CArray keeps its elements addressable: use BOOL");

 public:
  using BASE_TYPE = TYPE;
  using BASE_ARG_TYPE = ARG_TYPE;

  CArray() = default;

  int GetSize() const { return static_cast<int>(data_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return data_.empty(); }

  // New elements are value-initialised (zero for numbers and pointers). Storage grows
  // geometrically, so the growth step of the original is accepted and not needed.
  void SetSize(int newSize, [[maybe_unused]] int growBy = -1) {
    vorn::collections::Require(newSize >= 0);
    data_.resize(static_cast<std::size_t>(newSize));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  const TYPE& GetAt(int index) const { return data_[Checked(index)]; }
  TYPE& GetAt(int index) { return data_[Checked(index)]; }
  const TYPE& ElementAt(int index) const { return data_[Checked(index)]; }
  TYPE& ElementAt(int index) { return data_[Checked(index)]; }
  const TYPE& operator[](int index) const { return data_[Checked(index)]; }
  TYPE& operator[](int index) { return data_[Checked(index)]; }
  void SetAt(int index, ARG_TYPE newElement) { data_[Checked(index)] = newElement; }
  const TYPE* GetData() const { return data_.data(); }
  TYPE* GetData() { return data_.data(); }

  // The element may be one of this array's own: it is copied before the array grows.
  void SetAtGrow(int index, ARG_TYPE newElement) {
    vorn::collections::Require(index >= 0);
    TYPE value(newElement);
    if (index >= GetSize()) data_.resize(static_cast<std::size_t>(index) + 1);
    data_[static_cast<std::size_t>(index)] = std::move(value);
  }
  int Add(ARG_TYPE newElement) {
    TYPE value(newElement);
    data_.push_back(std::move(value));
    return GetSize() - 1;
  }
  // Returns the index of the first appended element; appending an array to itself doubles it.
  int Append(const CArray& src) {
    const int first = GetSize();
    if (&src == this) {
      const std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), src.data_.begin(), src.data_.end());
    }
    return first;
  }
  void Copy(const CArray& src) {
    if (&src != this) data_ = src.data_;
  }

  // Inserts count copies; an index beyond the end first grows the array up to it.
  void InsertAt(int index, ARG_TYPE newElement, int count = 1) {
    vorn::collections::Require(index >= 0 && count >= 0);
    TYPE value(newElement);
    GrowTo(index);
    data_.insert(data_.begin() + index, static_cast<std::size_t>(count), value);
  }
  void InsertAt(int startIndex, CArray* newArray) {
    vorn::collections::Require(newArray != nullptr && startIndex >= 0);
    const std::vector<TYPE> copy(newArray->data_);
    GrowTo(startIndex);
    data_.insert(data_.begin() + startIndex, copy.begin(), copy.end());
  }
  void RemoveAt(int index, int count = 1) {
    vorn::collections::Require(index >= 0 && index <= GetSize() && count >= 0 && count <= GetSize() - index);
    data_.erase(data_.begin() + index, data_.begin() + index + count);
  }

 private:
  std::size_t Checked(int index) const {
    vorn::collections::RequireIndex(index, GetSize());
    return static_cast<std::size_t>(index);
  }
  void GrowTo(int size) {
    if (size > GetSize()) data_.resize(static_cast<std::size_t>(size));
  }

  std::vector<TYPE> data_;
};

class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_DYNAMIC(CObArray)
};

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
};

class CStringArray : public CArray<CString, const CString&> {
  DECLARE_DYNAMIC(CStringArray)
};

class CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_DYNAMIC(CByteArray)
};

class CWordArray : public CArray<WORD, WORD> {
  DECLARE_DYNAMIC(CWordArray)
};

class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_DYNAMIC(CDWordArray)
};

class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};

// ---------------------------------------------------------------------------------------------
// Lists

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node {
    TYPE data;
    Node* prev;
    Node* next;
    const CList* owner;
  };

 public:
  using BASE_TYPE = TYPE;
  using BASE_ARG_TYPE = ARG_TYPE;

  // Nodes are allocated one by one; the block size of the original is accepted and not needed.
  explicit CList([[maybe_unused]] int blockSize = 10) {}
  CList(const CList& other) : CObject(other) { AppendNodesOf(other); }
  CList& operator=(const CList& other) {
    if (&other != this) {
      RemoveAll();
      AppendNodesOf(other);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  int GetCount() const { return count_; }
  int GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // The head and the tail of an empty list are invalid arguments.
  TYPE& GetHead() { return NonEmpty(head_)->data; }
  const TYPE& GetHead() const { return NonEmpty(head_)->data; }
  TYPE& GetTail() { return NonEmpty(tail_)->data; }
  const TYPE& GetTail() const { return NonEmpty(tail_)->data; }
  TYPE RemoveHead() { return Take(NonEmpty(head_)); }
  TYPE RemoveTail() { return Take(NonEmpty(tail_)); }

  POSITION AddHead(ARG_TYPE newElement) { return Link(newElement, nullptr, head_); }
  POSITION AddTail(ARG_TYPE newElement) { return Link(newElement, tail_, nullptr); }
  // Adding a list to itself adds a copy of each of its elements.
  void AddHead(CList* newList) {
    vorn::collections::Require(newList != nullptr);
    Node* node = newList->tail_;
    for (int left = newList->count_; left > 0; --left, node = node->prev) AddHead(node->data);
  }
  void AddTail(CList* newList) {
    vorn::collections::Require(newList != nullptr);
    Node* node = newList->head_;
    for (int left = newList->count_; left > 0; --left, node = node->next) AddTail(node->data);
  }
  void RemoveAll() {
    while (head_) {
      Node* next = head_->next;
      delete head_;
      head_ = next;
    }
    tail_ = nullptr;
    count_ = 0;
  }

  POSITION GetHeadPosition() const { return ToPosition(head_); }
  POSITION GetTailPosition() const { return ToPosition(tail_); }
  // Return the element at position and move position to the next (previous) one.
  TYPE& GetNext(POSITION& position) { return Step(position, &Node::next)->data; }
  const TYPE& GetNext(POSITION& position) const { return Step(position, &Node::next)->data; }
  TYPE& GetPrev(POSITION& position) { return Step(position, &Node::prev)->data; }
  const TYPE& GetPrev(POSITION& position) const { return Step(position, &Node::prev)->data; }
  TYPE& GetAt(POSITION position) { return NodeAt(position)->data; }
  const TYPE& GetAt(POSITION position) const { return NodeAt(position)->data; }
  void SetAt(POSITION position, ARG_TYPE newElement) { NodeAt(position)->data = newElement; }
  void RemoveAt(POSITION position) { Take(NodeAt(position)); }

  // A null position inserts at the head (before) or at the tail (after).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddHead(newElement);
    Node* at = NodeAt(position);
    return Link(newElement, at->prev, at);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddTail(newElement);
    Node* at = NodeAt(position);
    return Link(newElement, at, at->next);
  }

  // The first element equal to the value after startAfter (from the head when null), or nullptr.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
    for (Node* node = startAfter ? NodeAt(startAfter)->next : head_; node; node = node->next) {
      if (node->data == searchValue) return ToPosition(node);
    }
    return nullptr;
  }
  // The position of the element with that index, or nullptr when there is none.
  POSITION FindIndex(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* node = head_;
    while (index-- > 0) node = node->next;
    return ToPosition(node);
  }

 private:
  static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
  static Node* NonEmpty(Node* end) {
    vorn::collections::Require(end != nullptr);
    return end;
  }
  // Positions of other lists are refused as well as null ones.
  Node* NodeAt(POSITION position) const {
    Node* node = reinterpret_cast<Node*>(position);
    vorn::collections::Require(node != nullptr && node->owner == this);
    return node;
  }
  Node* Step(POSITION& position, Node* Node::*direction) const {
    Node* node = NodeAt(position);
    position = ToPosition(node->*direction);
    return node;
  }
  POSITION Link(ARG_TYPE newElement, Node* prev, Node* next) {
    Node* node = new Node{TYPE(newElement), prev, next, this};
    (prev ? prev->next : head_) = node;
    (next ? next->prev : tail_) = node;
    ++count_;
    return ToPosition(node);
  }
  TYPE Take(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    --count_;
    TYPE data(std::move(node->data));
    delete node;
    return data;
  }
  void AppendNodesOf(const CList& other) {
    for (Node* node = other.head_; node; node = node->next) AddTail(node->data);
  }

  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
};

class CObList : public CList<CObject*, CObject*> {
  DECLARE_DYNAMIC(CObList)
 public:
  explicit CObList(int blockSize = 10) : CList(blockSize) {}
};

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)
 public:
  explicit CPtrList(int blockSize = 10) : CList(blockSize) {}
};

class CStringList : public CList<CString, const CString&> {
  DECLARE_DYNAMIC(CStringList)
 public:
  explicit CStringList(int blockSize = 10) : CList(blockSize) {}
};

// ---------------------------------------------------------------------------------------------
// Maps. Iteration visits the entries in the order their keys were first added.

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASH = std::hash<KEY>>
class CMap : public CObject {
  struct Entry {
    VALUE value{};
    const KEY* key = nullptr;
    Entry* prev = nullptr;
    Entry* next = nullptr;
    const CMap* owner = nullptr;
  };

 public:
  using BASE_KEY = KEY;
  using BASE_ARG_KEY = ARG_KEY;
  using BASE_VALUE = VALUE;
  using BASE_ARG_VALUE = ARG_VALUE;

  explicit CMap([[maybe_unused]] int blockSize = 10) {}
  CMap(const CMap& other) : CObject(other) { AddEntriesOf(other); }
  CMap& operator=(const CMap& other) {
    if (&other != this) {
      RemoveAll();
      AddEntriesOf(other);
    }
    return *this;
  }

  int GetCount() const { return static_cast<int>(entries_.size()); }
  int GetSize() const { return GetCount(); }
  bool IsEmpty() const { return entries_.empty(); }

  // Sets value only when the key is there.
  bool Lookup(ARG_KEY key, VALUE& value) const {
    const auto it = entries_.find(KEY(key));
    if (it == entries_.end()) return false;
    value = it->second.value;
    return true;
  }
  // The value of the key, added with a value-initialised value when the key is new.
  VALUE& operator[](ARG_KEY key) { return EntryFor(KEY(key)).value; }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { EntryFor(KEY(key)).value = newValue; }
  bool RemoveKey(ARG_KEY key) {
    const auto it = entries_.find(KEY(key));
    if (it == entries_.end()) return false;
    Entry& entry = it->second;
    (entry.prev ? entry.prev->next : head_) = entry.next;
    (entry.next ? entry.next->prev : tail_) = entry.prev;
    entries_.erase(it);
    return true;
  }
  void RemoveAll() {
    entries_.clear();
    head_ = tail_ = nullptr;
  }

  // Removing the key just returned by GetNextAssoc leaves the position valid.
  POSITION GetStartPosition() const { return ToPosition(head_); }
  void GetNextAssoc(POSITION& nextPosition, KEY& key, VALUE& value) const {
    Entry* entry = reinterpret_cast<Entry*>(nextPosition);
    vorn::collections::Require(entry != nullptr && entry->owner == this);
    key = *entry->key;
    value = entry->value;
    nextPosition = ToPosition(entry->next);
  }

  void InitHashTable(UINT hashSize, bool allocNow = true) {
    if (allocNow) entries_.reserve(hashSize);
  }
  UINT GetHashTableSize() const { return static_cast<UINT>(entries_.bucket_count()); }

 private:
  static POSITION ToPosition(Entry* entry) { return reinterpret_cast<POSITION>(entry); }
  Entry& EntryFor(const KEY& key) {
    const auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    if (added) {
      entry.key = &it->first;
      entry.owner = this;
      entry.prev = tail_;
      (tail_ ? tail_->next : head_) = &entry;
      tail_ = &entry;
    }
    return entry;
  }
  void AddEntriesOf(const CMap& other) {
    for (const Entry* entry = other.head_; entry; entry = entry->next) EntryFor(*entry->key).value = entry->value;
  }

  // Entries stay where they are in an unordered_map, so they can be linked in order of addition.
  std::unordered_map<KEY, Entry, HASH> entries_;
  Entry* head_ = nullptr;
  Entry* tail_ = nullptr;
};

class CMapStringToString : public CMap<CString, const CString&, CString, const CString&> {
  DECLARE_DYNAMIC(CMapStringToString)
 public:
  explicit CMapStringToString(int blockSize = 10) : CMap(blockSize) {}
};

class CMapStringToOb : public CMap<CString, const CString&, CObject*, CObject*> {
  DECLARE_DYNAMIC(CMapStringToOb)
 public:
  explicit CMapStringToOb(int blockSize = 10) : CMap(blockSize) {}
};

class CMapStringToPtr : public CMap<CString, const CString&, void*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)
 public:
  explicit CMapStringToPtr(int blockSize = 10) : CMap(blockSize) {}
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
  DECLARE_DYNAMIC(CMapPtrToPtr)
 public:
  explicit CMapPtrToPtr(int blockSize = 10) : CMap(blockSize) {}
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
  DECLARE_DYNAMIC(CMapWordToPtr)
 public:
  explicit CMapWordToPtr(int blockSize = 10) : CMap(blockSize) {}
};

// ---------------------------------------------------------------------------------------------
// Typed pointers over the pointer collections

// What a typed collection's operator[] returns: reads and assigns the element as TYPE. It
// holds the collection and the index or key, not the element's address, so it never dangles
// when the collection grows; each use checks the index again.
template <class TYPE, class Collection, class Where>
class CTypedPtrRef {
 public:
  CTypedPtrRef(Collection& collection, Where where) : collection_(collection), where_(std::move(where)) {}
  CTypedPtrRef(const CTypedPtrRef&) = default;

  operator TYPE() const { return static_cast<TYPE>(collection_[where_]); }
  TYPE operator->() const { return static_cast<TYPE>(*this); }
  CTypedPtrRef& operator=(TYPE pointer) {
    collection_[where_] = pointer;
    return *this;
  }
  CTypedPtrRef& operator=(const CTypedPtrRef& other) { return *this = static_cast<TYPE>(other); }

 private:
  Collection& collection_;
  Where where_;
};

template <class BASE, class TYPE>
class CTypedPtrArray : public BASE {
 public:
  using Ref = CTypedPtrRef<TYPE, BASE, int>;

  TYPE GetAt(int index) const { return static_cast<TYPE>(BASE::GetAt(index)); }
  Ref ElementAt(int index) { return RefAt(index); }
  TYPE operator[](int index) const { return GetAt(index); }
  Ref operator[](int index) { return RefAt(index); }
  void SetAt(int index, TYPE pointer) { BASE::SetAt(index, pointer); }
  void SetAtGrow(int index, TYPE pointer) { BASE::SetAtGrow(index, pointer); }
  int Add(TYPE pointer) { return BASE::Add(pointer); }
  int Append(const CTypedPtrArray& src) { return BASE::Append(src); }
  void Copy(const CTypedPtrArray& src) { BASE::Copy(src); }
  void InsertAt(int index, TYPE pointer, int count = 1) { BASE::InsertAt(index, pointer, count); }
  void InsertAt(int startIndex, CTypedPtrArray* newArray) { BASE::InsertAt(startIndex, newArray); }

 private:
  Ref RefAt(int index) {
    vorn::collections::RequireIndex(index, BASE::GetSize());
    return Ref(*this, index);
  }
};

template <class BASE, class TYPE>
class CTypedPtrList : public BASE {
 public:
  explicit CTypedPtrList(int blockSize = 10) : BASE(blockSize) {}

  TYPE GetHead() const { return static_cast<TYPE>(BASE::GetHead()); }
  TYPE GetTail() const { return static_cast<TYPE>(BASE::GetTail()); }
  TYPE RemoveHead() { return static_cast<TYPE>(BASE::RemoveHead()); }
  TYPE RemoveTail() { return static_cast<TYPE>(BASE::RemoveTail()); }
  TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(BASE::GetNext(position)); }
  TYPE GetPrev(POSITION& position) const { return static_cast<TYPE>(BASE::GetPrev(position)); }
  TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE::GetAt(position)); }
  void SetAt(POSITION position, TYPE pointer) { BASE::SetAt(position, pointer); }
  POSITION AddHead(TYPE pointer) { return BASE::AddHead(pointer); }
  POSITION AddTail(TYPE pointer) { return BASE::AddTail(pointer); }
  void AddHead(CTypedPtrList* newList) { BASE::AddHead(newList); }
  void AddTail(CTypedPtrList* newList) { BASE::AddTail(newList); }
  POSITION InsertBefore(POSITION position, TYPE pointer) { return BASE::InsertBefore(position, pointer); }
  POSITION InsertAfter(POSITION position, TYPE pointer) { return BASE::InsertAfter(position, pointer); }
  POSITION Find(TYPE pointer, POSITION startAfter = nullptr) const { return BASE::Find(pointer, startAfter); }
};

template <class BASE, class KEY, class VALUE>
class CTypedPtrMap : public BASE {
  using BaseKey = typename BASE::BASE_KEY;
  using BaseArgKey = typename BASE::BASE_ARG_KEY;
  using BaseValue = typename BASE::BASE_VALUE;

 public:
  using Ref = CTypedPtrRef<VALUE, BASE, BaseKey>;

  explicit CTypedPtrMap(int blockSize = 10) : BASE(blockSize) {}

  bool Lookup(BaseArgKey key, VALUE& value) const {
    BaseValue found{};
    if (!BASE::Lookup(key, found)) return false;
    value = static_cast<VALUE>(found);
    return true;
  }
  // Adds the key with a null value when it is new, as the untyped map does.
  Ref operator[](BaseArgKey key) {
    BASE::operator[](key);
    return Ref(*this, BaseKey(key));
  }
  void SetAt(BaseArgKey key, VALUE newValue) { BASE::SetAt(key, newValue); }
  void GetNextAssoc(POSITION& nextPosition, KEY& key, VALUE& value) const {
    BaseKey baseKey{};
    BaseValue baseValue{};
    BASE::GetNextAssoc(nextPosition, baseKey, baseValue);
    key = static_cast<KEY>(baseKey);
    value = static_cast<VALUE>(baseValue);
  }
};

// The named classes' templates are compiled once, in the library (UINT and DWORD are one type).
extern template class CArray<CObject*, CObject*>;
extern template class CArray<void*, void*>;
extern template class CArray<CString, const CString&>;
extern template class CArray<BYTE, BYTE>;
extern template class CArray<WORD, WORD>;
extern template class CArray<DWORD, DWORD>;
extern template class CList<CObject*, CObject*>;
extern template class CList<void*, void*>;
extern template class CList<CString, const CString&>;
extern template class CMap<CString, const CString&, CString, const CString&>;
extern template class CMap<CString, const CString&, CObject*, CObject*>;
extern template class CMap<CString, const CString&, void*, void*>;
extern template class CMap<void*, void*, void*, void*>;
extern template class CMap<WORD, WORD, void*, void*>;
