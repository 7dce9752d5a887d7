#pragma once
// The whole-number value types and their parsers: CByte (0 to 255), CShort (-32768 to 32767),
// CUShort (0 to 65535), CLong (32-bit signed) and CULong (32-bit unsigned). A parser accepts
// leading blanks, digits and, for the signed types, a leading '-'; an empty text reads as 0.
// Messages name the text and the limit it passes.
#include "core/cstring.h"
#include "core/wintypes.h"

// The members every whole-number type shares; X is the type, T its value.
template <class X, class T>
class CIntegerValue {
 public:
  using value_type = T;

  CIntegerValue() = default;
  CIntegerValue(T value) : m_value(value) {}
  // The text's value; 0 when the text is not a valid number of the type.
  CIntegerValue(const CString& text) { X::ValidateAndGet(text, m_value, nullptr); }

  X& operator=(T value) {
    m_value = value;
    return Self();
  }
  // The text's value; unchanged when the text is not a valid number of the type.
  X& operator=(const CString& text) {
    X::ValidateAndGet(text, m_value, nullptr);
    return Self();
  }

  operator T() const { return m_value; }
  operator CString() const { return X::Format(m_value); }

  static BOOL Validate(const CString& text, CString* message) {
    T ignored{};
    return X::ValidateAndGet(text, ignored, message);
  }
  BOOL ValidateAndSet(const CString& text, CString* message) { return X::ValidateAndGet(text, m_value, message); }

  // The decimal text of a value into `out`; returns its characters.
  static const char* Format(T value, CString& out) {
    out = X::Format(value);
    return out;
  }

 protected:
  X& Self() { return static_cast<X&>(*this); }

  T m_value = 0;
};

#define VORN_INTEGER_VALUE_MEMBERS(X, T)                                                 \
 public:                                                                                 \
  using CIntegerValue<X, T>::CIntegerValue;                                              \
  using CIntegerValue<X, T>::operator=;                                                  \
  using CIntegerValue<X, T>::Format;                                                     \
  static BOOL ValidateAndGet(const CString& text, T& value, CString* message = nullptr); \
  static CString Format(T value);

class CLong : public CIntegerValue<CLong, LONG> {
  VORN_INTEGER_VALUE_MEMBERS(CLong, LONG)
};

class CULong : public CIntegerValue<CULong, ULONG> {
  VORN_INTEGER_VALUE_MEMBERS(CULong, ULONG)
};

class CShort : public CIntegerValue<CShort, SHORT> {
  VORN_INTEGER_VALUE_MEMBERS(CShort, SHORT)
};

class CUShort : public CIntegerValue<CUShort, USHORT> {
  VORN_INTEGER_VALUE_MEMBERS(CUShort, USHORT)
};

class CByte : public CIntegerValue<CByte, BYTE> {
  VORN_INTEGER_VALUE_MEMBERS(CByte, BYTE)
};

#undef VORN_INTEGER_VALUE_MEMBERS
