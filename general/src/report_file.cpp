#include "general/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/file.h"

// Buffers the text and writes every '\n' as CR LF into the new version of the file.
class CReportFileStream::CrLfFileBuffer : public std::streambuf {
 public:
  // False when the new version cannot be started.
  bool Open(const std::filesystem::path& target) {
    m_buffer.reserve(kSize);
    return m_file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite);
  }
  ~CrLfFileBuffer() override { m_file.Abort(); }

  // Writes out and puts the new version in place; false, with the old file whole, when any
  // write failed or the new file cannot take its place.
  bool Commit() {
    if (!Flush()) {
      m_file.Abort();
      return false;
    }
    return Guarded([this] { m_file.Close(); });
  }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const char* end = s + n;
    while (s < end) {
      const void* lf = std::memchr(s, '\n', static_cast<std::size_t>(end - s));
      const char* stop = lf ? static_cast<const char*>(lf) : end;
      Put(s, static_cast<std::size_t>(stop - s));
      if (!lf) break;
      Put("\r\n", 2);
      s = stop + 1;
    }
    return m_failed ? 0 : n;
  }

  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }

  int sync() override { return Flush() ? 0 : -1; }

 private:
  static constexpr std::size_t kSize = 1 << 16;

  // Runs a file operation; a file error marks the stream failed.
  template <class Operation>
  bool Guarded(Operation operation) {
    try {
      operation();
      return true;
    } catch (CFileException* e) {
      e->Delete();
      m_failed = true;
      return false;
    }
  }

  void WriteOut(const char* data, std::size_t size) {
    if (m_failed || size == 0) return;
    Guarded([&] { m_file.Write(data, static_cast<UINT>(size)); });
  }

  void Put(const char* data, std::size_t size) {
    if (m_buffer.size() + size > kSize) Flush();
    if (size > kSize) {
      WriteOut(data, size);
      return;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
  }

  bool Flush() {
    WriteOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return !m_failed;
  }

  CAtomicFile m_file;
  bool m_failed = false;
  std::vector<char> m_buffer;
};

CReportFileStream::CReportFileStream(std::filesystem::path target)
    : std::ostream(nullptr), m_target(std::move(target)), m_buffer(std::make_unique<CrLfFileBuffer>()) {
  if (!m_buffer->Open(m_target)) {
    m_buffer.reset();
    return;  // no buffer: the stream stays bad and takes nothing
  }
  rdbuf(m_buffer.get());
}

CReportFileStream::~CReportFileStream() = default;

bool CReportFileStream::IsOpen() const { return m_buffer != nullptr; }

bool CReportFileStream::Commit() {
  if (!m_buffer) return false;
  const bool written = !fail() && m_buffer->Commit();
  rdbuf(nullptr);
  m_buffer.reset();
  return written;
}

std::filesystem::path CreateTemporaryReportFile() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::string name = (folder / "rptXXXXXX").string();
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  ::close(fd);
  return name;
}
