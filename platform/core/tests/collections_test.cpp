#include "core/collections.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct Thing : CObject {
  int id = 0;
};

// Distinct objects whose addresses serve as pointer elements and keys.
Thing* ThingAt(int i) {
  static std::vector<Thing> things = [] {
    std::vector<Thing> made(512);
    for (int k = 0; k < 512; ++k) made[k].id = k;
    return made;
  }();
  return &things.at(static_cast<std::size_t>(i));
}

// Runs the action and expects it to throw the invalid-argument exception.
::testing::AssertionResult ThrowsInvalidArg(const std::function<void()>& action) {
  try {
    action();
  } catch (CException* e) {
    const bool right = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
    e->Delete();
    if (right) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "threw another exception";
  }
  return ::testing::AssertionFailure() << "threw nothing";
}

// ------------------------------------------------------------------------------------------
// Arrays: every kind is checked by the same tests through a sample value per index.

template <class Array>
using ElementOf = std::decay_t<decltype(std::declval<const Array&>().GetAt(0))>;

template <class Element>
Element Sample(int i) {
  if constexpr (std::is_same_v<Element, CString>) {
    return FormatString("s%d", i);
  } else if constexpr (std::is_pointer_v<Element>) {
    return static_cast<Element>(ThingAt(i));
  } else {
    return static_cast<Element>(i + 1);
  }
}

// The index whose sample the value is, or -1 (a default element is no sample).
template <class Element>
int SampleIndex(const Element& value) {
  if (value == Element{}) return -1;
  for (int k = 0; k < 512; ++k) {
    if (value == Sample<Element>(k)) return k;
  }
  return -1;
}

template <class Array>
class ArrayKinds : public ::testing::Test {
 protected:
  using Element = ElementOf<Array>;

  static Array Filled(int count) {
    Array a;
    for (int i = 0; i < count; ++i) a.Add(Sample<Element>(i));
    return a;
  }
  // The samples the array holds, as their indices (-1 for a default element).
  static std::vector<int> Indices(const Array& a) {
    std::vector<int> result;
    for (int i = 0; i < a.GetSize(); ++i) result.push_back(SampleIndex<Element>(a.GetAt(i)));
    return result;
  }
};

using ArrayTypes = ::testing::Types<CObArray, CPtrArray, CStringArray, CByteArray, CWordArray, CDWordArray,
                                    CUIntArray, CArray<double, double>, CTypedPtrArray<CObArray, Thing*>,
                                    CTypedPtrArray<CPtrArray, Thing*>>;
TYPED_TEST_SUITE(ArrayKinds, ArrayTypes);

TYPED_TEST(ArrayKinds, IndexOutsideTheArrayThrowsAndChangesNothing) {
  using Element = typename TestFixture::Element;
  TypeParam a = TestFixture::Filled(3);
  const TypeParam& constant = a;
  const Element v = Sample<Element>(9);
  const std::vector<std::function<void()>> misuses = {
      [&] { a.GetAt(-1); },
      [&] { a.GetAt(3); },
      [&] { constant.GetAt(3); },
      [&] { a.SetAt(3, v); },
      [&] { a.SetAt(-1, v); },
      [&] { a.ElementAt(3); },
      [&] { a.ElementAt(-1); },
      [&] { a[3]; },
      [&] { a[-1]; },
      [&] { constant[3]; },
      [&] { a.RemoveAt(3); },
      [&] { a.RemoveAt(-1); },
      [&] { a.RemoveAt(1, 3); },
      [&] { a.RemoveAt(0, -1); },
      [&] { a.InsertAt(-1, v); },
      [&] { a.InsertAt(0, v, -1); },
      [&] { a.InsertAt(-1, &a); },
      [&] { a.InsertAt(0, static_cast<TypeParam*>(nullptr)); },
      [&] { a.SetAtGrow(-1, v); },
      [&] { a.SetSize(-1); },
      [&] { TypeParam().GetAt(0); },
  };
  for (std::size_t i = 0; i < misuses.size(); ++i) EXPECT_TRUE(ThrowsInvalidArg(misuses[i])) << "misuse " << i;
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 1, 2}));
}

TYPED_TEST(ArrayKinds, InsertAtAndRemoveAtShiftTheElements) {
  using Element = typename TestFixture::Element;
  TypeParam a = TestFixture::Filled(3);  // 0 1 2
  a.InsertAt(1, Sample<Element>(7), 2);
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 7, 7, 1, 2}));
  a.RemoveAt(1, 2);
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 1, 2}));
  a.InsertAt(3, Sample<Element>(8));  // at the end
  a.InsertAt(6, Sample<Element>(9));  // beyond the end: grows with default elements first
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 1, 2, 8, -1, -1, 9}));
  EXPECT_EQ(a.GetAt(4), Element{});
  a.RemoveAt(3, 4);
  a.RemoveAt(3, 0);  // nothing at the end is fine
  TypeParam other = TestFixture::Filled(2);  // 0 1
  a.InsertAt(1, &other);
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 0, 1, 1, 2}));
  a.InsertAt(0, &a);  // an array inserted into itself
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{0, 0, 1, 1, 2, 0, 0, 1, 1, 2}));
  a.RemoveAt(0, a.GetSize());
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
}

TYPED_TEST(ArrayKinds, SetAtGrowAndSetSizeFillWithDefaultElements) {
  using Element = typename TestFixture::Element;
  TypeParam a;
  a.SetAtGrow(3, Sample<Element>(5));
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{-1, -1, -1, 5}));
  a.SetAtGrow(1, Sample<Element>(6));  // inside: replaces
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{-1, 6, -1, 5}));
  a.SetSize(2, 16);
  EXPECT_EQ(TestFixture::Indices(a), (std::vector<int>{-1, 6}));
  a.SetSize(4);
  EXPECT_EQ(a.GetCount(), 4);
  EXPECT_EQ(a.GetAt(3), Element{});
  a.FreeExtra();
  EXPECT_EQ(a.GetSize(), 4);
}

TYPED_TEST(ArrayKinds, AddAppendAndCopyTakeTheirOwnElementsSafely) {
  using Element = typename TestFixture::Element;
  TypeParam a = TestFixture::Filled(2);
  // Adding an element of the array itself while it reallocates.
  for (int i = 0; i < 100; ++i) a.Add(a.GetAt(i % 2));
  EXPECT_EQ(a.GetSize(), 102);
  EXPECT_EQ(a.GetAt(101), Sample<Element>(1));
  TypeParam b = TestFixture::Filled(3);
  EXPECT_EQ(b.Append(b), 3);  // appending to itself doubles it
  EXPECT_EQ(TestFixture::Indices(b), (std::vector<int>{0, 1, 2, 0, 1, 2}));
  a.Copy(b);
  EXPECT_EQ(TestFixture::Indices(a), TestFixture::Indices(b));
  a.Copy(a);
  EXPECT_EQ(a.GetSize(), 6);
  a.SetAt(0, Sample<Element>(4));
  EXPECT_EQ(TestFixture::Indices(a)[0], 4);
  EXPECT_EQ(TestFixture::Indices(b)[0], 0);
  a.RemoveAll();
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(NamedArrays, AreRunTimeClassesOfTheirOwn) {
  CObArray obs;
  CStringArray strings;
  EXPECT_TRUE(obs.IsKindOf(RUNTIME_CLASS(CObArray)));
  EXPECT_TRUE(obs.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(obs.IsKindOf(RUNTIME_CLASS(CPtrArray)));
  EXPECT_STREQ(strings.GetRuntimeClass()->m_lpszClassName, "CStringArray");
  EXPECT_EQ(CRuntimeClass::FromName("CMapStringToOb"), RUNTIME_CLASS(CMapStringToOb));
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));
}

TEST(TypedPtrArray, ElementsReadAndAssignAsTheirOwnType) {
  CTypedPtrArray<CObArray, Thing*> a;
  a.Add(ThingAt(1));
  a[0] = ThingAt(2);
  EXPECT_EQ(a[0]->id, 2);
  Thing* first = a[0];
  for (int i = 0; i < 200; ++i) a.Add(ThingAt(3));  // the reference keeps working as the array grows
  auto element = a.ElementAt(0);
  a.InsertAt(0, ThingAt(4));
  EXPECT_EQ(static_cast<Thing*>(element)->id, 4);  // it names an index, not an address
  EXPECT_EQ(first, ThingAt(2));
  EXPECT_TRUE(a[1] == ThingAt(2));
  CObArray& untyped = a;
  EXPECT_EQ(untyped.GetAt(1), ThingAt(2));
  a.RemoveAll();
  EXPECT_TRUE(ThrowsInvalidArg([&] { (void)static_cast<Thing*>(element); }));
}

// ------------------------------------------------------------------------------------------
// Lists

template <class List>
using ListElementOf = std::decay_t<decltype(std::declval<const List&>().GetHead())>;

template <class List>
class ListKinds : public ::testing::Test {
 protected:
  using Element = ListElementOf<List>;
  static List Filled(int count) {
    List list;
    for (int i = 0; i < count; ++i) list.AddTail(Sample<Element>(i));
    return list;
  }
  static std::vector<int> Forward(const List& list) {
    std::vector<int> result;
    for (POSITION pos = list.GetHeadPosition(); pos;) result.push_back(IndexOf(list.GetNext(pos)));
    return result;
  }
  static std::vector<int> Backward(const List& list) {
    std::vector<int> result;
    for (POSITION pos = list.GetTailPosition(); pos;) result.push_back(IndexOf(list.GetPrev(pos)));
    return result;
  }
  static int IndexOf(const Element& e) { return SampleIndex<Element>(e); }
};

using ListTypes = ::testing::Types<CObList, CPtrList, CStringList, CList<int, int>, CTypedPtrList<CObList, Thing*>,
                                   CTypedPtrList<CPtrList, Thing*>>;
TYPED_TEST_SUITE(ListKinds, ListTypes);

TYPED_TEST(ListKinds, AddInsertAndRemoveKeepTheOrderBothWays) {
  using Element = typename TestFixture::Element;
  TypeParam list = TestFixture::Filled(3);  // 0 1 2
  list.AddHead(Sample<Element>(5));
  const POSITION one = list.Find(Sample<Element>(1));
  list.InsertBefore(one, Sample<Element>(6));
  list.InsertAfter(one, Sample<Element>(7));
  list.InsertBefore(nullptr, Sample<Element>(8));  // null: at the head
  list.InsertAfter(nullptr, Sample<Element>(9));   // null: at the tail
  EXPECT_EQ(TestFixture::Forward(list), (std::vector<int>{8, 5, 0, 6, 1, 7, 2, 9}));
  EXPECT_EQ(TestFixture::Backward(list), (std::vector<int>{9, 2, 7, 1, 6, 0, 5, 8}));
  EXPECT_EQ(list.GetCount(), 8);

  list.RemoveAt(one);
  list.SetAt(list.FindIndex(0), Sample<Element>(4));
  EXPECT_EQ(TestFixture::IndexOf(list.RemoveHead()), 4);
  EXPECT_EQ(TestFixture::IndexOf(list.RemoveTail()), 9);
  EXPECT_EQ(TestFixture::Forward(list), (std::vector<int>{5, 0, 6, 7, 2}));
  EXPECT_EQ(TestFixture::IndexOf(list.GetHead()), 5);
  EXPECT_EQ(TestFixture::IndexOf(list.GetTail()), 2);
  EXPECT_EQ(TestFixture::IndexOf(list.GetAt(list.FindIndex(2))), 6);
  EXPECT_EQ(list.FindIndex(5), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  EXPECT_EQ(list.Find(Sample<Element>(1)), nullptr);

  list.AddTail(Sample<Element>(5));
  const POSITION first = list.Find(Sample<Element>(5));
  EXPECT_EQ(first, list.GetHeadPosition());
  EXPECT_EQ(list.Find(Sample<Element>(5), first), list.GetTailPosition());
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TYPED_TEST(ListKinds, PositionMisuseAndEmptyEndsThrow) {
  using Element = typename TestFixture::Element;
  TypeParam list = TestFixture::Filled(2);
  TypeParam other = TestFixture::Filled(2);
  TypeParam empty;
  const TypeParam& constant = list;
  const POSITION foreign = other.GetHeadPosition();
  const Element v = Sample<Element>(3);
  const std::vector<std::function<void()>> misuses = {
      [&] { POSITION p = nullptr; list.GetNext(p); },
      [&] { POSITION p = nullptr; list.GetPrev(p); },
      [&] { POSITION p = nullptr; constant.GetNext(p); },
      [&] { list.GetAt(nullptr); },
      [&] { list.SetAt(nullptr, v); },
      [&] { list.RemoveAt(nullptr); },
      [&] { POSITION p = foreign; list.GetNext(p); },
      [&] { list.RemoveAt(foreign); },
      [&] { list.InsertAfter(foreign, v); },
      [&] { list.Find(v, foreign); },
      [&] { empty.GetHead(); },
      [&] { empty.GetTail(); },
      [&] { empty.RemoveHead(); },
      [&] { empty.RemoveTail(); },
      [&] { list.AddTail(static_cast<TypeParam*>(nullptr)); },
  };
  for (std::size_t i = 0; i < misuses.size(); ++i) EXPECT_TRUE(ThrowsInvalidArg(misuses[i])) << "misuse " << i;
  EXPECT_EQ(TestFixture::Forward(list), (std::vector<int>{0, 1}));
  EXPECT_EQ(TestFixture::Forward(other), (std::vector<int>{0, 1}));
}

TYPED_TEST(ListKinds, ListsAddedToListsAndCopiesAreIndependent) {
  TypeParam list = TestFixture::Filled(2);  // 0 1
  TypeParam more = TestFixture::Filled(3);  // 0 1 2
  list.AddTail(&more);
  list.AddHead(&more);
  EXPECT_EQ(TestFixture::Forward(list), (std::vector<int>{0, 1, 2, 0, 1, 0, 1, 2}));
  more.AddTail(&more);  // a list added to itself
  EXPECT_EQ(TestFixture::Forward(more), (std::vector<int>{0, 1, 2, 0, 1, 2}));
  more.AddHead(&more);
  EXPECT_EQ(more.GetCount(), 12);
  TypeParam copy(list);
  copy.RemoveHead();
  EXPECT_EQ(list.GetCount(), 8);
  EXPECT_EQ(copy.GetCount(), 7);
  copy = more;
  EXPECT_EQ(TestFixture::Forward(copy), TestFixture::Forward(more));
}

// ------------------------------------------------------------------------------------------
// Maps

template <class Map>
struct MapTraits;
template <>
struct MapTraits<CMapStringToString> {
  using Key = CString;
  using Value = CString;
};
template <>
struct MapTraits<CMapStringToOb> {
  using Key = CString;
  using Value = CObject*;
};
template <>
struct MapTraits<CMapStringToPtr> {
  using Key = CString;
  using Value = void*;
};
template <>
struct MapTraits<CMapPtrToPtr> {
  using Key = void*;
  using Value = void*;
};
template <>
struct MapTraits<CMapWordToPtr> {
  using Key = WORD;
  using Value = void*;
};
template <>
struct MapTraits<CMap<int, int, double, double>> {
  using Key = int;
  using Value = double;
};
template <>
struct MapTraits<CTypedPtrMap<CMapStringToOb, CString, Thing*>> {
  using Key = CString;
  using Value = Thing*;
};
template <>
struct MapTraits<CTypedPtrMap<CMapPtrToPtr, Thing*, Thing*>> {
  using Key = Thing*;
  using Value = Thing*;
};

template <class Map>
class MapKinds : public ::testing::Test {
 protected:
  using Key = typename MapTraits<Map>::Key;
  using Value = typename MapTraits<Map>::Value;
  static Key K(int i) { return Sample<Key>(i); }
  static Value V(int i) { return Sample<Value>(i + 100); }
  // Every entry as key index -> value index; fails when a key comes twice.
  static std::map<int, int> Visit(const Map& map) {
    std::map<int, int> seen;
    POSITION pos = map.GetStartPosition();
    while (pos) {
      Key key{};
      Value value{};
      map.GetNextAssoc(pos, key, value);
      const int k = SampleIndex<Key>(key);
      const int v = SampleIndex<Value>(value) - 100;
      EXPECT_TRUE(seen.emplace(k, v).second) << "key " << k << " visited twice";
    }
    return seen;
  }
};

using MapTypes = ::testing::Types<CMapStringToString, CMapStringToOb, CMapStringToPtr, CMapPtrToPtr, CMapWordToPtr,
                                  CMap<int, int, double, double>, CTypedPtrMap<CMapStringToOb, CString, Thing*>,
                                  CTypedPtrMap<CMapPtrToPtr, Thing*, Thing*>>;
TYPED_TEST_SUITE(MapKinds, MapTypes);

TYPED_TEST(MapKinds, IterationVisitsEveryKeyOnce) {
  TypeParam map;
  for (int i = 0; i < 300; ++i) map.SetAt(TestFixture::K(i), TestFixture::V(i));
  for (int i = 0; i < 300; i += 3) EXPECT_TRUE(map.RemoveKey(TestFixture::K(i)));
  for (int i = 1; i < 300; i += 3) map.SetAt(TestFixture::K(i), TestFixture::V(i + 1));  // overwrite
  std::map<int, int> expected;
  for (int i = 0; i < 300; ++i) {
    if (i % 3 != 0) expected[i] = i % 3 == 1 ? i + 1 : i;
  }
  EXPECT_EQ(TestFixture::Visit(map), expected);
  EXPECT_EQ(map.GetCount(), 200);
}

TYPED_TEST(MapKinds, LookupRemoveAndSubscript) {
  using Value = typename TestFixture::Value;
  TypeParam map;
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  map.SetAt(TestFixture::K(1), TestFixture::V(1));
  Value found = TestFixture::V(7);
  EXPECT_FALSE(map.Lookup(TestFixture::K(2), found));
  EXPECT_EQ(found, TestFixture::V(7));  // untouched when the key is missing
  EXPECT_TRUE(map.Lookup(TestFixture::K(1), found));
  EXPECT_EQ(found, TestFixture::V(1));
  EXPECT_FALSE(map.RemoveKey(TestFixture::K(2)));

  map[TestFixture::K(2)];  // a new key gets the default value
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_TRUE(map.Lookup(TestFixture::K(2), found));
  EXPECT_EQ(found, Value{});
  map[TestFixture::K(2)] = TestFixture::V(2);
  EXPECT_TRUE(map.Lookup(TestFixture::K(2), found));
  EXPECT_EQ(found, TestFixture::V(2));

  TypeParam copy(map);
  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(TestFixture::Visit(copy), (std::map<int, int>{{1, 1}, {2, 2}}));
}

TYPED_TEST(MapKinds, RemovingTheKeyJustVisitedKeepsTheIteration) {
  using Key = typename TestFixture::Key;
  using Value = typename TestFixture::Value;
  TypeParam map;
  for (int i = 0; i < 50; ++i) map.SetAt(TestFixture::K(i), TestFixture::V(i));
  int visited = 0;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    Key key{};
    Value value{};
    map.GetNextAssoc(pos, key, value);
    map.RemoveKey(key);
    ++visited;
  }
  EXPECT_EQ(visited, 50);
  EXPECT_TRUE(map.IsEmpty());
}

TYPED_TEST(MapKinds, NullOrForeignPositionThrows) {
  using Key = typename TestFixture::Key;
  using Value = typename TestFixture::Value;
  TypeParam map;
  TypeParam other;
  other.SetAt(TestFixture::K(1), TestFixture::V(1));
  Key key{};
  Value value{};
  EXPECT_TRUE(ThrowsInvalidArg([&] { POSITION p = nullptr; map.GetNextAssoc(p, key, value); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { POSITION p = other.GetStartPosition(); map.GetNextAssoc(p, key, value); }));
}

TEST(TypedPtrMap, SubscriptReadsAndAssignsTheTypedValue) {
  CTypedPtrMap<CMapStringToOb, CString, Thing*> map;
  map["north"] = ThingAt(4);
  EXPECT_EQ(map["north"]->id, 4);
  Thing* found = nullptr;
  EXPECT_TRUE(map.Lookup("north", found));
  EXPECT_EQ(found, ThingAt(4));
  EXPECT_EQ(static_cast<Thing*>(map["south"]), nullptr);
  EXPECT_EQ(map.GetCount(), 2);
}

TEST(StringMaps, KeysCompareWithCase) {
  CMapStringToString map;
  map["Key"] = "upper";
  map["key"] = "lower";
  CString value;
  EXPECT_TRUE(map.Lookup("Key", value));
  EXPECT_EQ(value, "upper");
  EXPECT_EQ(map.GetCount(), 2);
}

}  // namespace
