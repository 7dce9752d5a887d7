#pragma once
// The exception family. As on the platform the code was written for, exceptions are thrown
// as pointers made with new; the catcher calls Delete() when done with one.
#include "core/cstring.h"
#include "core/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(bool autoDelete = true) : m_bAutoDelete(autoDelete) {}
  // Frees an exception made with new; one the thrower owns is left alone.
  void Delete();
  // Copies the message into the buffer (always terminated); false when there is none.
  virtual bool GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  CString GetErrorMessage() const;
  // Shows the message through the message sink, or the text of messageId when there is none.
  virtual int ReportError(UINT type = 0, UINT messageId = 0) const;

 protected:
  virtual CString MessageText() const { return CString(); }
  bool m_bAutoDelete;
};

class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  CSimpleException() = default;
  explicit CSimpleException(const char* message) : m_strMessage(message) {}
  CString m_strMessage;

 protected:
  CString MessageText() const override { return m_strMessage; }
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  CMemoryException() : CSimpleException("Out of memory.") {}
};

class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  CInvalidArgException() : CSimpleException("Invalid argument.") {}
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  CNotSupportedException() : CSimpleException("Operation not supported.") {}
};

class CResourceException : public CSimpleException {
  DECLARE_DYNAMIC(CResourceException)
 public:
  CResourceException() : CSimpleException("A required resource was unavailable.") {}
};

class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)
 public:
  CUserException() = default;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  // The cause that fits an errno value.
  static int ErrnoToCause(int error);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;

 protected:
  CString MessageText() const override;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = none, const char* fileName = nullptr)
      : m_cause(cause), m_strFileName(fileName) {}

  int m_cause;
  CString m_strFileName;

 protected:
  CString MessageText() const override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, const char* fileName = nullptr);
