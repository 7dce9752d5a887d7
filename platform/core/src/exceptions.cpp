#include "core/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/messages.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

bool CException::GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  const CString text = MessageText();
  if (buffer && maxChars > 0) {
    const std::size_t n = std::min<std::size_t>(text.GetLength(), maxChars - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
  }
  return !text.IsEmpty();
}

CString CException::GetErrorMessage() const { return MessageText(); }

int CException::ReportError(UINT type, UINT messageId) const {
  const CString text = MessageText();
  if (!text.IsEmpty()) return AfxMessageBox(text, type == 0 ? MB_OK | MB_ICONEXCLAMATION : type);
  if (messageId != 0) return AfxMessageBox(messageId, type == 0 ? MB_OK | MB_ICONEXCLAMATION : type);
  return AfxMessageBox("An unknown error has occurred.", type == 0 ? MB_OK | MB_ICONEXCLAMATION : type);
}

int CFileException::ErrnoToCause(int error) {
  switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    default: return genericException;
  }
}

CString CFileException::MessageText() const {
  static const char* const kTexts[] = {
      "No error occurred.",
      "An unspecified error occurred while accessing %s.",
      "%s was not found.",
      "%s contains an invalid path.",
      "%s could not be opened because there are too many open files.",
      "Access to %s was denied.",
      "An unsupported or invalid file handle was associated with %s.",
      "%s could not be removed because it is the current directory.",
      "%s could not be created because the directory is full.",
      "Seek failed on %s.",
      "A hardware I/O error was reported while accessing %s.",
      "A sharing violation occurred while accessing %s.",
      "A locking violation occurred while accessing %s.",
      "Disk full while accessing %s.",
      "An attempt was made to access %s past its end.",
  };
  const int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
  const CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
  CString text;
  text.Format(kTexts[cause], name.GetString());
  if (m_lOsError > 0 && cause == genericException) text.AppendFormat(" (%s)", std::strerror(m_lOsError));
  return text;
}

CString CArchiveException::MessageText() const {
  static const char* const kTexts[] = {
      "No error occurred.",
      "An unexpected error occurred while reading %s.",
      "An attempt was made to write to %s while it was open for reading.",
      "An unexpected end of file was found while reading %s.",
      "An attempt was made to read from %s while it was open for writing.",
      "%s has an invalid format.",
      "%s contains an unexpected object.",
      "%s contains an incorrect schema.",
  };
  const int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
  const CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
  CString text;
  text.Format(kTexts[cause], name.GetString());
  return text;
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
  throw new CFileException(cause, osError, fileName);
}
void AfxThrowArchiveException(int cause, const char* fileName) { throw new CArchiveException(cause, fileName); }
