// Serialisable objects and the array that saves and loads them as one section.
#include <gtest/gtest.h>

#include "archive/object_ex.h"
#include "archive_fixture.h"
#include "test_point.h"

namespace vorn::archive::testing {
namespace {

using ObjectArrayTest = ArchiveTest;

TEST_F(ObjectArrayTest, EmptyArrayWritesItsEmptyLineSectionAndSizeAndLoadsEmpty) {
  CObExArray points;
  const std::string bytes = Written([&](CArchiveEx& ar) { points.Serialize(ar, RUNTIME_CLASS(CTestPoint)); });
  EXPECT_EQ(bytes, "\r\n[CTestPoint Array]\r\nSize=0\r\n");
  Reading(bytes, [&](CArchiveEx& ar) { points.Serialize(ar, RUNTIME_CLASS(CTestPoint)); });
  EXPECT_EQ(points.GetSize(), 0);
}

TEST_F(ObjectArrayTest, ElementsRoundTripAsNewObjectsOfTheGivenClass) {
  CObExArray stored;
  stored.Add(new CTestPoint(3000.5, RGB(255, 128, 0)));
  stored.Add(new CTestPoint(-1.25, RGB(1, 2, 3)));
  stored.Add(new CTestPoint(DBL_MIN, 0));
  const std::string bytes = Written([&](CArchiveEx& ar) { stored.Serialize(ar, RUNTIME_CLASS(CTestPoint)); });
  EXPECT_EQ(bytes,
            "\r\n[CTestPoint Array]\r\nSize=3\r\n"
            "\r\nPressure=3000.5\r\nColour=255 128 0\r\n"
            "\r\nPressure=-1.25\r\nColour=1 2 3\r\n"
            "\r\nPressure=??\r\nColour=0 0 0\r\n");
  CObExArray loaded;
  // Anything between the discarded first line and the section line is skipped.
  Reading("anything\r\nskipped\r\n" + bytes.substr(2), [&](CArchiveEx& ar) {
    loaded.Serialize(ar, RUNTIME_CLASS(CTestPoint));
  });
  ASSERT_EQ(loaded.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* original = static_cast<CTestPoint*>(stored.GetAt(i));
    auto* copy = DYNAMIC_DOWNCAST(CTestPoint, loaded.GetAt(i));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->pressure, original->pressure);
    EXPECT_EQ(copy->colour, original->colour);
  }
}

TEST_F(ObjectArrayTest, WithoutTheEmptyLineTheSectionLineIsDiscardedAndTheSearchFails) {
  CObExArray points;
  Reading("[CTestPoint Array]\r\nSize=0\r\n", [&](CArchiveEx& ar) {
    EXPECT_TRUE(ThrowsArchiveError([&] { points.Serialize(ar, RUNTIME_CLASS(CTestPoint)); }));
  });
  EXPECT_EQ(sink_.LastText(), CString(ReadErrorText(2, "CTestPoint Array")));
}

TEST_F(ObjectArrayTest, GetAtGivesNullPastTheEndAndThrowsForANegativeIndex) {
  CObExArray points;
  points.Add(new CTestPoint);
  EXPECT_NE(points.GetAt(0), nullptr);
  EXPECT_EQ(points.GetAt(1), nullptr);
  try {
    points.GetAt(-1);
    ADD_FAILURE() << "no exception";
  } catch (CInvalidArgException* e) {
    e->Delete();
  }
}

TEST_F(ObjectArrayTest, CleanDeletesEveryElementAndSkipsEmptySlots) {
  const int before = CTestPoint::alive;
  CObExArray points;
  points.Clean();
  points.Add(new CTestPoint);
  points.Add(nullptr);
  points.Add(new CTestPoint);
  EXPECT_EQ(CTestPoint::alive, before + 2);
  points.Clean();
  EXPECT_EQ(points.GetSize(), 0);
  EXPECT_EQ(CTestPoint::alive, before);
}

TEST_F(ObjectArrayTest, AnEmptySlotIsRefusedBeforeAnythingIsWritten) {
  CObExArray points;
  points.Add(new CTestPoint);
  points.Add(nullptr);
  const std::string bytes = Written([&](CArchiveEx& ar) {
    try {
      points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
      ADD_FAILURE() << "no exception";
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  });
  EXPECT_EQ(bytes, "");
}

TEST_F(ObjectArrayTest, ClassesThatCannotMakeArchivedElementsAreRefused) {
  const std::string bytes = "\r\n[CObject Array]\r\nSize=1\r\n\r\n";
  CObExArray points;
  Reading(bytes, [&](CArchiveEx& ar) {
    try {
      points.Serialize(ar, RUNTIME_CLASS(CObject));
      ADD_FAILURE() << "no exception";
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  });
  EXPECT_EQ(points.GetSize(), 0);
}

TEST_F(ObjectArrayTest, RuntimeClassesAreRegisteredByName) {
  EXPECT_EQ(CRuntimeClass::FromName("CObjectEx"), RUNTIME_CLASS(CObjectEx));
  EXPECT_EQ(CRuntimeClass::FromName("CObExArray"), RUNTIME_CLASS(CObExArray));
  CObject* created = CRuntimeClass::CreateObject("CTestPoint");
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CObjectEx)));
  delete created;
  EXPECT_EQ(CObjectEx::VERSION, 1u);
  EXPECT_STREQ(CObExArray::lpszSIZE, "Size");
}

}  // namespace
}  // namespace vorn::archive::testing
