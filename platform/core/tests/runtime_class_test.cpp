#include "core/object.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/exceptions.h"

// A small class tree: creatable shapes, a shape that is only dynamic, and an unrelated class.
class CRtcShape : public CObject {
  DECLARE_DYNCREATE(CRtcShape)
 public:
  int m_nSides = 0;
};

class CRtcSquare : public CRtcShape {
  DECLARE_DYNCREATE(CRtcSquare)
 public:
  CRtcSquare() { m_nSides = 4; }
};

class CRtcFixedShape : public CRtcShape {
  DECLARE_DYNAMIC(CRtcFixedShape)
 public:
  explicit CRtcFixedShape(int sides) { m_nSides = sides; }
};

class CRtcOther : public CObject {
  DECLARE_DYNAMIC(CRtcOther)
};

IMPLEMENT_DYNCREATE(CRtcShape, CObject)
IMPLEMENT_DYNCREATE(CRtcSquare, CRtcShape)
IMPLEMENT_DYNAMIC(CRtcFixedShape, CRtcShape)
IMPLEMENT_DYNAMIC(CRtcOther, CObject)

TEST(RuntimeClassCreation, CreatesADynCreateClassByItsName) {
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CRtcSquare"));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CRtcSquare));
  EXPECT_EQ(static_cast<CRtcSquare*>(object.get())->m_nSides, 4);

  const CRuntimeClass* rc = CRuntimeClass::FromName("CRtcShape");
  ASSERT_EQ(rc, RUNTIME_CLASS(CRtcShape));
  EXPECT_STREQ(rc->m_lpszClassName, "CRtcShape");
  EXPECT_EQ(rc->m_nObjectSize, static_cast<int>(sizeof(CRtcShape)));
  std::unique_ptr<CObject> shape(rc->CreateObject());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->GetRuntimeClass(), RUNTIME_CLASS(CRtcShape));
}

TEST(RuntimeClassCreation, UnknownNamesAndDynamicOnlyClassesGiveNull) {
  EXPECT_EQ(CRuntimeClass::CreateObject("CRtcNoSuchClass"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject(""), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject(static_cast<const char*>(nullptr)), nullptr);
  // Names match exactly, as the archives wrote them.
  EXPECT_EQ(CRuntimeClass::CreateObject("crtcsquare"), nullptr);
  // Known by name, but it has no way to be made without arguments.
  EXPECT_EQ(CRuntimeClass::FromName("CRtcFixedShape"), RUNTIME_CLASS(CRtcFixedShape));
  EXPECT_EQ(CRuntimeClass::CreateObject("CRtcFixedShape"), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CRtcFixedShape)->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("CObject"), nullptr);
}

TEST(RuntimeClassKinds, IsKindOfFollowsTheBaseChainOnly) {
  const CRtcSquare square;
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CRtcSquare)));
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CRtcShape)));
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CRtcFixedShape)));
  EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CRtcOther)));

  const CRtcShape shape;
  EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CRtcSquare)));
  EXPECT_EQ(RUNTIME_CLASS(CRtcSquare)->m_pBaseClass, RUNTIME_CLASS(CRtcShape));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);

  // The library's own classes carry the same records.
  const CFileException fileError(CFileException::fileNotFound);
  EXPECT_TRUE(fileError.IsKindOf(RUNTIME_CLASS(CException)));
  EXPECT_FALSE(fileError.IsKindOf(RUNTIME_CLASS(CSimpleException)));
  EXPECT_EQ(CRuntimeClass::FromName("CFileException"), RUNTIME_CLASS(CFileException));
}

TEST(RuntimeClassKinds, DynamicDowncastChecksTheRealClass) {
  CRtcSquare square;
  CRtcFixedShape triangle(3);
  CRtcOther other;
  CObject* asObject = &square;
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcSquare, asObject), &square);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcShape, asObject), &square);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcFixedShape, asObject), nullptr);
  asObject = &triangle;
  ASSERT_NE(DYNAMIC_DOWNCAST(CRtcShape, asObject), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcShape, asObject)->m_nSides, 3);
  asObject = &other;
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcShape, asObject), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtcShape, static_cast<CObject*>(nullptr)), nullptr);
}
